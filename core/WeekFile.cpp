// The week file: the shared state copied into one week's value and out of it (the text form
// itself is formats/WeekText.cpp), and the services around it.
//
// A load reads the whole file into a scratch week first and puts it into the shared state only
// when every part was read: a file that fails (RetCode 2733) leaves the loaded week as it was,
// so the callers never see a half-read week presented as good.
#include "core/WeekFile.h"
#include "BuildConfig.h"

#include "core/Dates.h"

#include "core/Averages.h"
#include "core/Constants.h"
#include "core/FileMessages.h"
#include "core/LeagueRepair.h"
#include "core/Notifier.h"
#include "core/Requests.h"
#include "core/State.h"
#include "core/CombinedHalves.h"
#include "core/UiServices.h"
#include "formats/WeekText.h"

#include "platform/Files.h"
#include "platform/Messages.h"
#include "platform/OldRuntime.h"
#include "platform/TextWriter.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <array>
#include <optional>

namespace {

constexpr char kCrLf[] = "\r\n";
constexpr int kReservedPosition = 26;

QString currentFolder() { return QDir::currentPath(); }

// ---- Header values of line 2 ----

// Where each Integer position of line 2 lives; the positions not listed hold constants.
struct IntPosition {
    int position;
    int16_t* value;
};

constexpr std::array<IntPosition, 22> kIntPositions = {{
    {1, &NumTeams},
    {2, &BowlersPerTeam},
    {3, &LineupSize},
    {4, &NumSubs},
    {5, &WeekNo},
    {6, &WeekNo2},
    {7, &StartLane},
    {8, &BowlerHdcpHighGames},
    {10, &NextToNameItem},
    {11, &ScoreSheetType},
    {12, &ScoreSheetOptions},
    {13, &ScoreSheetLines},
    {14, &ScoreSheetBowlers},
    {15, &TotalAverages},
    {16, &TotalHandicaps},
    {17, &ShowAwardsAfterInput},
    {18, &TeamHighsCode},
    {19, &DoubleSpaceTeams},
    {20, &TeamHdcpHighGames},
    {24, &ReInputMode},
    {25, &ByeDraw},
    {kReservedPosition, &WeekFileReserved},
}};

struct FloatPosition {
    int position;
    float* value;
};

constexpr std::array<FloatPosition, 3> kFloatPositions = {{
    {21, &ChargesInitialized},
    {22, &FiftyFiftyToday},
    {23, &FiftyFiftyToDate},
}};

// The places above are the text form's Integer and Single positions, one for one.
constexpr bool samePositions()
{
    for (size_t i = 0; i < kIntPositions.size(); ++i)
        if (kIntPositions[i].position != kWeekIntegerPositions[i])
            return false;
    for (size_t i = 0; i < kFloatPositions.size(); ++i)
        if (kFloatPositions[i].position != kWeekSinglePositions[i])
            return false;
    return kIntPositions.size() == kWeekIntegerPositions.size() && kFloatPositions.size() == kWeekSinglePositions.size();
}
static_assert(samePositions());

int teamRows() { return std::clamp<int>(NumTeams, 0, kMaxTeams); }
int positionRows() { return std::clamp<int>(BowlersPerTeam, 0, kMaxPositions); }
int subRows() { return std::clamp<int>(NumSubs, 0, kMaxSubs); }

// Whether the file at `path` holds exactly `bytes` (false when it cannot be read).
bool holdsExactly(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly) || f.size() != bytes.size())
        return false;
    return f.readAll() == bytes && f.error() == QFileDevice::NoError;
}

// After a week file was replaced: the prize fund's unsaved grid belongs to the week replaced.
void weekReplaced()
{
    if (plat::fileExists(currentFolder(), QStringLiteral("Prize.$$$")))
        QFile::remove(plat::findFile(currentFolder(), QStringLiteral("Prize.$$$")));
}

// ---- Weeks saved together (JointWeekSave) ----

// The files an open JointWeekSave holds, by path, in the order first saved.
struct PendingFiles {
    QList<plat::FileReplacement> files;
    void put(const QString& path, const QByteArray& bytes)
    {
        for (plat::FileReplacement& f : files)
            if (f.path == path) {
                f.bytes = bytes;
                return;
            }
        files.append({path, bytes});
    }
    const QByteArray* find(const QString& path) const
    {
        for (const plat::FileReplacement& f : files)
            if (f.path == path)
                return &f.bytes;
        return nullptr;
    }
};
PendingFiles* g_joint = nullptr;

// ---- The shared state as one week ----

const auto kStep = [] { StepProgress(); };

WeekText weekOfState()
{
    WeekText week;
    week.version = VersionText;
    week.date = WeekDate;
    for (const auto& p : kIntPositions)
        week.integers[p.position] = *p.value;
    for (const auto& p : kFloatPositions)
        week.singles[p.position] = *p.value;
    week.teams.assign(TeamWeek.begin() + 1, TeamWeek.begin() + 1 + teamRows());
    week.bowlers.reserve(size_t(teamRows()) * positionRows());
    for (int t = 1; t <= teamRows(); ++t)
        for (int p = 1; p <= positionRows(); ++p)
            week.bowlers.push_back(BowlerWeek[p][t]);
    week.subs.assign(SubWeek.begin() + 1, SubWeek.begin() + 1 + subRows());
    week.highs = HiScores;
    week.comments = WeekComments;
    return week;
}

WeekTextRead readWeek(const QString& path, WeekText& week)
{
    if (const QByteArray* kept = g_joint ? g_joint->find(path) : nullptr)
        return DecodeWeekText(*kept, week, kStep);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return WeekTextRead::Failed;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return WeekTextRead::Failed;
    return DecodeWeekText(bytes, week, kStep);
}

// Puts a week that was read whole into the shared state.
void commitWeek(const WeekText& week, bool keepHighs, bool makeupMode)
{
    for (const auto& p : kIntPositions)
        *p.value = week.integers[p.position];
    for (const auto& p : kFloatPositions)
        *p.value = week.singles[p.position];
    LeagueConst.WeekFileVersion = week.versionNumber;
    WeekDate = week.date;

    for (int t = 1; t <= NumTeams; ++t)
        TeamWeek[t] = week.teams[t - 1];
    for (int t = 1; t <= NumTeams; ++t) {
        for (int p = 1; p <= BowlersPerTeam; ++p) {
            WeekRow& row = BowlerWeek[p][t];
            const WeekRow& read = week.bowlers[size_t(t - 1) * BowlersPerTeam + (p - 1)];
            // A makeup keeps each row's team and lineup position of the week in memory.
            const float team = row[1], slot = row[2];
            row = read;
            if (makeupMode) {
                row[1] = team;
                row[2] = slot;
            }
        }
    }
    for (int s = 1; s <= NumSubs; ++s) {
        WeekRow& row = SubWeek[s];
        const float team = row[1], slot = row[2];
        row = week.subs[s - 1];
        if (makeupMode) {
            row[1] = team;
            row[2] = slot;
        }
    }
    if (!keepHighs)
        HiScores = week.highs;
    WeekComments = week.comments;
}

// ---- Dates of older editions ----

// A dashed date in a field of the configuration record; true when the field changed.
bool repairDateField(QString& field)
{
    QString text = field;
    TrimNull(text);
    if (!text.contains(u'-'))
        return false;
    const QString repaired = SlashDate(text);
    if (repaired == text)
        return false;
    field = repaired;
    return true;
}

void repairOldDates()
{
    if (WeekDate.contains(u'-')) {
        WeekDate = SlashDate(WeekDate);
        LeagueConst.PrintIniState = 1;
    }
    bool changed = repairDateField(LeagueConst.StartDate);
    changed |= repairDateField(LeagueConst.WeekDate);
    changed |= repairDateField(LeagueConst.AwardsText1);
    if (!LeagueConst.WeekDate.contains(u'/')) {
        LeagueConst.WeekDate = QStringLiteral("00/00/0000");
        changed = true;
    }
    if (LeagueConst.EuroDates != 0 && LeagueConst.EuroDates != -1) {
        LeagueConst.EuroDates = -1;
        changed = true;
    }
    if (changed) {
        LeagueConst.PrintIniState = 1;
        // A league whose configuration file is lost must not get one of zeros written in its
        // place: opening the league has told the user, and a backup may still bring it back.
        if (plat::fileExists(currentFolder(), QStringLiteral("Constant.Tqk")))
            SaveConstants();
    }
}

// What a normal load refreshes from the master records and the configuration.
void refreshAfterLoad()
{
    EnableDataMenus();
    MakeVersionText();
    RefreshSexCodes();
    SumTeamHandicap();
    // A league whose high-score options were never set gets the usual ones.
    if (WeekNo > 0 && LeagueConst.TeamPrecedence + LeagueConst.BowlerPrecedence < 2) {
        LeagueConst.TeamPrecedence = 1;
        LeagueConst.BowlerPrecedence = 1;
        LeagueConst.SeriesGames = 3;
        LeagueConst.HighsToPrint = 3;
        TeamHighsCode = 2;
        LeagueConst.BowlerHighsCode = 2;
        TeamHdcpHighGames = 0;
        BowlerHdcpHighGames = 0;
    }
    if (WeekNo == 0)
        WeekNo2 = 0;
    NewLeagueFlag = 0;
    repairOldDates();
    ShowStatusLine();
    if (RebuildSched == -1) {
        LeagueConst.PrintIniState = 1;
        ShowScheduleDialog();
    }
}

} // namespace

QByteArray RedoSnapshotOfWeek(const QByteArray& snapshot, const QString& weekFileName)
{
    plat::TextWriter out;
    out.endLine();
    out.writeText(weekFileName);
    out.endRecord();
    return snapshot + out.take();
}

bool RenameRedoSnapshotWeek(const QString& oldName, const QString& newName)
{
    const QString path = plat::findFile(currentFolder(), QLatin1String(kRedoSnapshotName));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return true;
    const QByteArray bytes = file.readAll();
    file.close();
    const QByteArray named = RedoSnapshotOfWeek(QByteArray(), oldName);
    if (!bytes.toLower().endsWith(named.toLower()))
        return true;
    return plat::replaceFile(path, RedoSnapshotOfWeek(bytes.left(bytes.size() - named.size()), newName));
}

QStringList WeekFileList()
{
    return plat::listFiles(currentFolder(), QStringLiteral("*.tql"));
}

bool IsPendingWeek(const QString& name)
{
    return name.compare(QLatin1String(kPendingWeekName), Qt::CaseInsensitive) == 0;
}

QStringList SeasonWeekList()
{
    QStringList weeks = WeekFileList();
    weeks.removeIf([](const QString& name) { return IsPendingWeek(name); });
    return weeks;
}

QString PendingWeekFile()
{
    for (const QString& name : WeekFileList())
        if (IsPendingWeek(name))
            return name;
    return QString();
}

QStringList SeasonWeeksAndPending()
{
    const QStringList all = WeekFileList();
    QStringList weeks;
    QString pending;
    for (const QString& name : all) {
        if (IsPendingWeek(name))
            pending = name;
        else
            weeks << name;
    }
    if (!pending.isEmpty())
        weeks << pending;
    return weeks;
}

QString VersionTextOf(int major, int minor, int revision)
{
    return plat::Format(major, u"##") + plat::Format(minor * 0.1, u".#") + plat::Format(revision * 0.01, u".00");
}

void MakeVersionText()
{
    VersionText = VersionTextOf(TNX_VERSION_MAJOR, TNX_VERSION_MINOR, TNX_VERSION_PATCH);
}

QByteArray WeekFileBytes()
{
    // Makes the individual recaps rebuild their cache; the record on disk keeps its value until
    // the next configuration write.
    LeagueConst.RecapWeeksCached = 0;
    MakeVersionText();
    return EncodeWeekText(weekOfState(), kStep);
}

bool SaveWeekFile()
{
    // Combined halves are a printout's totals: saved, they would be counted again at every
    // later combine and posting.
    if (SplitCombined == -1) {
        plat::MsgBox(QStringLiteral("Scores are combined, do not save this file") + QLatin1String(kCrLf)
                         + QStringLiteral("Reload last weeks data before saving"),
                     plat::MB_OK | plat::MB_ICONEXCLAMATION);
        return false;
    }
    QString configPath;
    QByteArray configBytes;
    if (!ConstantsFileBytes(configPath, configBytes))
        return false;
    RetCode = 0;
    const QByteArray bytes = WeekFileBytes();
    // The configuration and the week are written whole beside their old files and renamed over
    // them only when both were written: a failure leaves both old files, so the two never
    // disagree on disk. A configuration the file already holds is not written again (a walk over
    // the season saves a hundred weeks under one configuration).
    const QString path = plat::findFile(currentFolder(), WeekFile);
    if (WeekFile.isEmpty()) {
        ShowNotSaved(path, QString());
        return false;
    }
    // The old program could not open a read-only week for output; replacing it through a rename
    // would pass over its owner's choice.
    if (plat::isReadOnlyFile(path)) {
        ShowNotSaved(WeekFile, plat::permissionDeniedText());
        return false;
    }
    // A posted week carries the snapshot of the season before it: the two go to disk together, so
    // a re-input never finds the snapshot of a night that was not saved, nor a saved night without
    // its snapshot.
    std::optional<plat::FileReplacement> snapshot;
    if (!PendingRedoSnapshot.isEmpty())
        snapshot = plat::FileReplacement{plat::findFile(currentFolder(), QLatin1String(kRedoSnapshotName)),
                                         RedoSnapshotOfWeek(PendingRedoSnapshot, QFileInfo(path).fileName())};
    if (g_joint) {
        g_joint->put(configPath, configBytes);
        g_joint->put(path, bytes);
        if (snapshot)
            g_joint->put(snapshot->path, snapshot->bytes);
    } else {
        QString error;
        QString failed;
        QList<plat::FileReplacement> files;
        if (!holdsExactly(configPath, configBytes))
            files.append({configPath, configBytes});
        files.append({path, bytes});
        if (snapshot)
            files.append(*snapshot);
        if (!plat::replaceFiles(files, &error, &failed)) {
            ShowNotSaved(failed == path ? WeekFile : QFileInfo(failed).fileName(), error);
            return false;
        }
        weekReplaced();
    }
    PendingRedoSnapshot.clear();

    DataChanged = 0;
    // The week in memory is now the one on disk: "File Saved" says so after every save.
    ShowFileSaved();
    EnableDataMenus();
    if (WeekNo == 0)
        WeekNo2 = 0;
    return true;
}

JointWeekSave::JointWeekSave()
    : outer_(g_joint == nullptr)
{
    if (outer_)
        g_joint = new PendingFiles;
}

JointWeekSave::~JointWeekSave()
{
    if (outer_) {
        delete g_joint;
        g_joint = nullptr;
    }
}

bool JointWeekSave::commit()
{
    if (!outer_ || !g_joint)
        return true;
    PendingFiles pending = std::move(*g_joint);
    g_joint->files.clear();
    QList<plat::FileReplacement> files;
    for (const plat::FileReplacement& f : pending.files)
        if (!holdsExactly(f.path, f.bytes))
            files.append(f);
    QString error;
    QString failed;
    if (!plat::replaceFiles(files, &error, &failed)) {
        ShowNotSaved(QFileInfo(failed).fileName(), error);
        DataChanged = -1;
        return false;
    }
    weekReplaced();
    return true;
}

void JointWeekSave::keepFile(const QString& path, const QByteArray& bytes)
{
    if (g_joint)
        g_joint->put(path, bytes);
}

void LoadWeekFile()
{
    const QString path = plat::findFile(currentFolder(), WeekFile);
    const bool keepHighs = RetCode == 1444;
    const bool makeupMode = MakeupMode == 1;
    WeekText week;
    const WeekTextRead result = WeekFile.isEmpty() ? WeekTextRead::Failed : readWeek(path, week);

    if (result == WeekTextRead::Refused) {
        plat::MsgBox(QStringLiteral("This file cannot be loaded, it needs to be converted to TenvoraNx format or deleted"));
        // A cancel before the load (RetCode 27) must not keep the menus on over a refused file.
        RetCode = 0;
        DisableDataMenus();
        AskYesNo(QString(), QStringLiteral(" Delete this file now?"));
        if (MsgAnswer == plat::IDYES)
            QFile::remove(path);
        RetCode = 27;
        return;
    }
    if (result == WeekTextRead::Failed) {
        // Nothing of the file is taken, and nothing may be saved over it from the menus.
        RetCode = 0;
        DisableDataMenus();
        RetCode = 2733;
        return;
    }

    if (!keepHighs)
        RetCode = 0;
    commitWeek(week, keepHighs, makeupMode);
    // The week as stored: whatever halves were combined into the one before are gone.
    SplitCombined = 0;
    DataChanged = 0;
    // The posted week that waited for its save is gone, and its snapshot with it.
    PendingRedoSnapshot.clear();
    emit LeagueNotifier().weekReplaced();

    if (MakeupMode == 1 || WeeksBatch == 1)
        return;
    ResetMatchOrder();
    if (WeekFile == QLatin1String("00Start.$$$"))
        return;
    refreshAfterLoad();
}

void LoadNewestWeek()
{
    WeekDate.clear();
    WeekNo = 0;
    const QStringList weeks = WeekFileList();
    WeekFile = weeks.isEmpty() ? QString() : weeks.last();
    LoadConstants();
    LoadWeekFile();
    // The default mouse pointer again, whatever busy pointers were set on the way here.
    RestoreDefaultPointer();
    HideProgress();
}

void FindPrevWeekFile(const QStringList& weeks, int selected)
{
    PrevWeekFile.clear();
    if (selected > 0 && selected < weeks.size())
        PrevWeekFile = weeks[selected - 1];
    // Names are compared ignoring case, as the folder resolves them.
    for (const QString& name : weeks) {
        if (name.compare(WeekFile, Qt::CaseInsensitive) == 0)
            break;
        PrevWeekFile = name;
    }
}

void FindPrevWeekFile()
{
    FindPrevWeekFile(WeekFileList(), -1);
}

void ShowBadWeekFile()
{
    const QString crlf = QLatin1String(kCrLf);
    plat::MsgBox(WeekFile + QStringLiteral("will not load properly") + crlf
                 + QStringLiteral("We will skip this file and try to continue") + crlf
                 + QStringLiteral("Your options are as follows") + crlf
                 + QStringLiteral("1. Delete the file, load in the prior week and enter that week again") + crlf
                 + QStringLiteral("2. Restore the files from your backup") + crlf
                 + QStringLiteral("3. Go to internet Utilities and email and send me your league") + crlf
                 + QStringLiteral("Leave a message on how you got this message") + crlf);
}
