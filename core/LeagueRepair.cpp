// Repairs and season-wide recomputations over the loaded league.
#include "core/LeagueRepair.h"

#include "core/Averages.h"
#include "core/FileMessages.h"
#include "core/MasterRecords.h"
#include "core/Requests.h"
#include "core/State.h"
#include "core/UiServices.h"
#include "core/WeekFile.h"

#include "formats/RecordFieldLookup.h"
#include "platform/Files.h"
#include "platform/Messages.h"
#include "platform/RecordCodec.h"
#include "platform/RecordFile.h"

#include <QDir>

#include <algorithm>
#include <cmath>

namespace {

constexpr int fieldWidth(const char* name)
{
    return tnx::layout::field(kBowlerRecFields, name).width;
}

constexpr int kRecNoOffset = tnx::layout::field(kBowlerRecFields, "RecNo").offset;
constexpr int kSexCodeOffset = tnx::layout::field(kBowlerRecFields, "SexCode").offset;

// The class a league of one sex forces on everybody; 0 in a mixed league or when no rule fits.
// The rules are applied in turn and a later one wins, as the league-type boxes were read.
int forcedClass(const ConstantRec& c)
{
    const bool mixed = (c.AdultMale == 1 && c.AdultFemale == 1) || (c.JrMale == 1 && c.JrFemale == 1);
    if (mixed)
        return 0;
    int forced = 0;
    if (c.AdultMale == 1 && c.JrMale == 0)
        forced = 1;
    if (c.AdultMale == 2 && c.JrMale == 1)
        forced = 3;
    if (c.AdultFemale == 1 && c.JrFemale == 0)
        forced = 2;
    if (c.AdultFemale == 2 && c.JrFemale == 1)
        forced = 4;
    return forced;
}

// Week-row values the repairs read and write.
constexpr int kPins = 10;
constexpr int kGames = 11;
constexpr int kSubStatus = 34;
constexpr float kSubDeleted = 2.0f;

const QString kCrLf = QStringLiteral("\r\n");

QString blanks(const char* field)
{
    return QString(fieldWidth(field), u' ');
}

// The name fields of BowlerRecBuf blank, the first name set to `first`.
void setBowlerNames(const QString& first)
{
    BowlerRecBuf.FirstName = first.leftJustified(fieldWidth("FirstName"), u' ', true);
    BowlerRecBuf.LastName = blanks("LastName");
    BowlerRecBuf.MidInit = blanks("MidInit");
    BowlerRecBuf.NickName = blanks("NickName");
    BowlerRecBuf.Suffix = blanks("Suffix");
}

int teamCount()
{
    return std::clamp<int>(NumTeams, 0, kMaxTeams);
}

int positionCount()
{
    return std::clamp<int>(BowlersPerTeam, 0, kMaxPositions);
}

int subCount()
{
    return std::clamp<int>(NumSubs, 0, kMaxSubs);
}

// The record number a row's value 0 names; 0 for none (also for a value no record can have).
int16_t recordNumber(float value)
{
    const float v = std::nearbyint(value);
    return v >= 1.0f && v <= 32767.0f ? static_cast<int16_t>(v) : int16_t(0);
}

} // namespace

void RefreshSexCodes()
{
    const ConstantRec& c = LeagueConst;
    if (c.AdultMale != 1 && c.AdultFemale != 1 && c.JrMale != 1 && c.JrFemale != 1)
        ShowLeagueTypeDialog();
    const int forced = forcedClass(LeagueConst);
    // The season-wide recount of the highs may clear the scores of rows nobody is named for.
    const bool zeroUnnamed = ReportName == QLatin1String("UpdateHighs") && ZeroScoresIfNoName();

    // Every week load runs this over up to 970 bowlers and 100 subs; one read of the master file
    // in place of a read per row keeps the season-wide walks fast (a walk that holds the file in a
    // record batch is read from memory). A record is written back only when it changed, which
    // gives the same files as writing every one.
    const QString masterPath = plat::findFile(QDir::currentPath(), QStringLiteral("BowlrRec.Tqk"));
    QByteArray master;
    QString readError;
    if (!plat::readRecords(masterPath, master, &readError)) {
        ShowNotRead(masterPath, readError);
        return;
    }
    // Every record that changes is written in one replacement of the file.
    plat::RecordBatch batch(masterPath);
    const qsizetype recLen = BowlerRec::kSize;

    int16_t lastRecNo = 0;
    bool any = false;
    bool failed = false;
    auto refresh = [&](WeekRow& row) {
        const int16_t recNo = recordNumber(row[0]);
        lastRecNo = recNo;
        any = true;
        if (recNo < 1) {
            // No master record: the cleared buffer's class and no name, and nothing to write.
            row[31] = static_cast<float>(forced);
            if (zeroUnnamed)
                std::fill(row.begin() + 3, row.begin() + 10, 0.0f);
            return;
        }
        const qsizetype at = qsizetype(recNo - 1) * recLen;
        // A record past the end of the file reads as zero bytes.
        auto stored = [&](int offset) {
            return at + offset + 2 <= master.size() ? plat::getInt16(master, int(at + offset)) : int16_t(0);
        };
        const int16_t storedSex = stored(kSexCodeOffset);
        const int16_t sex = forced != 0 ? static_cast<int16_t>(forced) : SexCodeAsRead(storedSex);
        row[31] = sex;
        bool changed = storedSex != sex || stored(kRecNoOffset) != recNo;
        // A row naming a record the file does not hold (a damaged or foreign week) is refreshed in
        // memory only: reading a week never creates master records.
        const bool onFile = master.size() >= at + recLen;
        RecNo = recNo;
        if (zeroUnnamed) {
            // The display name is the one every printout shows, so it is built as they build it.
            GetBowlerRec();
            if (BowlerName.isEmpty()) {
                setBowlerNames(QString());
                std::fill(row.begin() + 3, row.begin() + 10, 0.0f);
                changed = true;
            }
        } else if (changed && onFile) {
            BowlerRecBuf = decodeBowlerRec(master.mid(at, recLen));
        }
        if (!changed || !onFile)
            return;
        BowlerRecBuf.SexCode = sex;
        // A failed write has told the user; one message is enough for the whole league.
        if (!PutBowlerRec()) {
            failed = true;
            return;
        }
        // Later rows with the same record number see what was written.
        if (master.size() < at + recLen)
            master.append(QByteArray(at + recLen - master.size(), '\0'));
        master.replace(at, recLen, encodeBowlerRec(BowlerRecBuf));
    };

    for (int t = 1; t <= teamCount() && !failed; ++t)
        for (int p = 1; p <= positionCount() && !failed; ++p)
            refresh(BowlerWeek[p][t]);
    for (int s = 1; s <= subCount() && !failed; ++s)
        refresh(SubWeek[s]);
    QString error;
    if (!failed && !batch.commit(&error))
        ShowNotSaved(masterPath, error);

    // The buffer and the display names end as a read of every row would leave them: on the last
    // row's record.
    if (any) {
        RecNo = lastRecNo;
        GetBowlerRec();
    }
}

void RecomputeAllHandicaps()
{
    AskYesNo(QStringLiteral("Recompute Bowler's Handicaps"),
        QStringLiteral("             Do you want to") + kCrLf + QStringLiteral("Update the bowler's handicaps?"));
    if (MsgAnswer != plat::IDYES)
        return;
    RetCode = 0;
    AskSaveData();
    if (RetCode == 27)
        return;

    // The high-score lists are read with each week, so every week keeps its own. The master
    // records are read once for the whole walk: each week's load refreshes its rows from them,
    // which would otherwise read the bowler file again for every week.
    const MasterRecordsInMemory records;
    bool newestFailed = false;
    bool saved = true;
    // The pending team-count week last: it is recomputed too and stays loaded as the newest week.
    for (const QString& name : SeasonWeeksAndPending()) {
        WeekFile = name;
        RetCode = 0;
        LoadWeekFile();
        newestFailed = RetCode == 2733 || RetCode == 27;
        if (RetCode == 2733)
            ShowBadWeekFile();
        if (RetCode == 2733 || RetCode == 27)
            continue;
        for (TeamIdx = 1; TeamIdx <= teamCount(); ++TeamIdx)
            for (BowlerIdx = 1; BowlerIdx <= positionCount(); ++BowlerIdx)
                ComputeBowlerHandicap();
        for (SubIdx = 1; SubIdx <= subCount(); ++SubIdx)
            ComputeSubHandicap();
        // A week that cannot be written has been reported and keeps its old file; the weeks after
        // it are left as they are rather than reported done.
        if (!SaveWeekFile()) {
            saved = false;
            break;
        }
        StepProgress();
    }
    HideProgress();
    ShowFileSaved();
    if (saved)
        plat::MsgBox(QStringLiteral("All bowlers and subs handicaps have been re calculated"));
    // The newest week did not load: nothing may be saved over it, but another week may be opened.
    if (newestFailed)
        AllowLoadingAnotherWeek();
}

void RepairLeagueRecords()
{
    const int16_t entryCode = RetCode;
    const bool silent = RetCode == 333;
    if (!silent)
        plat::MsgBox(
            QStringLiteral("This routine will remove all deleted subs or any sub with a blank name and zero scores"));
    const int subsBefore = subCount();
    bool rowsChanged = false;

    // Roster slots without a record number get the next free one and a blank record.
    int emptySlots = 0;
    for (int t = 1; t <= teamCount(); ++t) {
        for (int p = 1; p <= positionCount(); ++p) {
            if (recordNumber(BowlerWeek[p][t][0]) != 0)
                continue;
            FindNextBowlerNo();
            TeamIdx = static_cast<int16_t>(t);
            BowlerIdx = static_cast<int16_t>(p);
            ClearBowlerRec();
            ClearBowlerRow();
            BowlerWeek[p][t][0] = LeagueConst.BowlerSlots;
            RecNo = LeagueConst.BowlerSlots;
            PutBowlerRec();
            ++emptySlots;
        }
    }
    if (emptySlots == 1)
        plat::MsgBox(QStringLiteral("We found an empty record and correct it"));
    else if (emptySlots > 1)
        plat::MsgBox(QStringLiteral("We found ") + QString::number(emptySlots)
            + QStringLiteral(" empty record's and correct them"));
    rowsChanged = emptySlots > 0;

    // Subs without a record, or with no name, pins or games, are deleted; deleted subs leave.
    for (int s = 1; s <= subsBefore; ++s) {
        WeekRow& row = SubWeek[s];
        RecNo = recordNumber(row[0]);
        if (RecNo != 0)
            GetBowlerRec();
        if (RecNo == 0 || (row[kPins] == 0 && row[kGames] == 0 && BowlerName.isEmpty()))
            row[kSubStatus] = kSubDeleted;
    }
    int removed = 0;
    for (int s = 1; s <= subsBefore; ++s)
        if (SubWeek[s][kSubStatus] == kSubDeleted)
            ++removed;
    NumSubs = static_cast<int16_t>(subsBefore - removed);
    // Each deleted row is swapped with every later row in turn while it is still a deleted one:
    // the kept rows move up in their order and the deleted ones end behind them.
    bool moved = false;
    for (int i = 1; i <= subsBefore; ++i) {
        for (int j = i + 1; j <= subsBefore && SubWeek[i][kSubStatus] == kSubDeleted; ++j) {
            std::swap(SubWeek[i], SubWeek[j]);
            moved = true;
        }
    }
    if (moved && !silent)
        plat::MsgBox(QStringLiteral("Removed ") + QString::number(removed) + QStringLiteral(" Deleted Subs"));
    rowsChanged = rowsChanged || removed > 0;

    // A team number held twice: the later team gets a new number and a record to rename.
    bool numbersRepaired = false;
    for (int i = 1; i <= teamCount(); ++i) {
        for (int j = i + 1; j <= teamCount(); ++j) {
            if (TeamWeek[i][0] != TeamWeek[j][0])
                continue;
            FindLastTeamNo();
            ++LeagueConst.TeamSlots;
            TeamWeek[j][0] = LeagueConst.TeamSlots;
            plat::MsgBox(QStringLiteral("Tenvora has found a corrupted Team record number, and corrected, it, please "
                                        "replace the team name"));
            RecNo = LeagueConst.TeamSlots;
            GetTeamRec();
            TeamRecBuf.TeamName = QStringLiteral("What's my name").leftJustified(30, u' ');
            PutTeamRec();
            OpenEditTeams();
            numbersRepaired = true;
        }
    }

    // A bowler number held twice among the roster slots and the active subs: the last active sub
    // holding it, else the last slot, gets a new number and a record to rename. Every number the
    // league's limits allow is checked.
    std::vector<const float*> numbers;
    for (int t = 1; t <= teamCount(); ++t)
        for (int p = 1; p <= positionCount(); ++p)
            numbers.push_back(&BowlerWeek[p][t][0]);
    for (int s = 1; s <= subCount(); ++s)
        if (SubWeek[s][kSubStatus] == 0)
            numbers.push_back(&SubWeek[s][0]);
    auto holderOf = [](float number) -> float* {
        for (int s = subCount(); s >= 1; --s)
            if (SubWeek[s][kSubStatus] == 0 && SubWeek[s][0] == number)
                return &SubWeek[s][0];
        for (int t = teamCount(); t >= 1; --t)
            for (int p = positionCount(); p >= 1; --p)
                if (BowlerWeek[p][t][0] == number)
                    return &BowlerWeek[p][t][0];
        return nullptr;
    };
    for (size_t j = 0; j < numbers.size(); ++j) {
        for (size_t k = j + 1; k < numbers.size(); ++k) {
            // The holder is the last of the list with the number, so repeating the pair takes
            // every further holder in turn and the first one keeps the number.
            while (*numbers[j] == *numbers[k]) {
                float* holder = holderOf(*numbers[j]);
                if (!holder)
                    break;
                FindNextBowlerNo();
                *holder = LeagueConst.BowlerSlots;
                RecNo = LeagueConst.BowlerSlots;
                GetBowlerRec();
                setBowlerNames(QStringLiteral("Who Am I"));
                PutBowlerRec();
                numbersRepaired = true;
            }
        }
    }

    if (!silent) {
        if (numbersRepaired)
            plat::MsgBox(QStringLiteral("Tenvora has found one or more corrupted bowler or sub records") + kCrLf
                + QStringLiteral("          We replaced the name with Who am I. ") + kCrLf + kCrLf
                + QStringLiteral(" From the edit menu, replace this name with the correct one"));
        else
            plat::MsgBox(QStringLiteral("All Team and bowler records were correct"));
    }
    // Every change to the rows is kept only by the next save of the week.
    if (numbersRepaired || rowsChanged) {
        DataChanged = -1;
        ShowFileSaved();
    }
    RetCode = entryCode;
}
