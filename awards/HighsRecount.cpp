// The season-wide recount of the high scores over the week files.
#include "awards/HighsRecount.h"

#include "core/Constants.h"
#include "core/HiScores.h"
#include "core/State.h"
#include "core/UiServices.h"
#include "core/WeekFile.h"
#include "core/WeekFileActions.h"
#include "platform/Files.h"
#include "platform/Messages.h"
#include "platform/OldRuntime.h"
#include "platform/RecordFile.h"
#include "reports/Highs.h"
#include "reports/ReportBuffer.h"
#include "reports/ThresholdCounts.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <array>
#include <map>
#include <vector>

namespace {

// Week-row values used here.
enum : int {
    kGame1 = 3,
    kTeamSeasonWon = 12,
    kTeamSeasonLost = 13,
    kTeamWon = 14,
    kTeamLost = 15,
    kTeamFirstHigh = 18, // 18..21
    kBowlerFirstHigh = 17, // 17..20
    kBowlerWon = 21,
    kBowlerLost = 22,
    kFirstCount = 24, // 24..29
};

int teamCount() { return std::clamp<int>(NumTeams, 0, kMaxTeams); }
int positionCount() { return std::clamp<int>(BowlersPerTeam, 0, kMaxPositions); }
int subCount() { return std::clamp<int>(NumSubs, 0, kMaxSubs); }

QString folder() { return QDir::currentPath(); }

// Whether the recount walks this week of the season: never the start week ("00..."), nor a week
// before the start week.
bool walked(const QString& name, int startWeek)
{
    if (name.startsWith(QLatin1String("00")))
        return false;
    return plat::Val(name.left(2)) >= startWeek;
}

void removeScratchFiles()
{
    CloseReportFiles();
    for (const char* name : {"UpdateT.$$$", "UpdateB.$$$", "UpdateS.$$$"})
        if (plat::fileExists(folder(), QLatin1String(name)))
            QFile::remove(plat::findFile(folder(), QLatin1String(name)));
    ShowStatusLine();
}

void zeroWeek(bool counts)
{
    for (int t = 1; t <= teamCount(); ++t)
        std::fill_n(TeamWeek[t].begin() + kTeamFirstHigh, 4, 0.0f);
    auto zeroRow = [counts](WeekRow& row) {
        std::fill_n(row.begin() + kBowlerFirstHigh, 4, 0.0f);
        if (counts)
            std::fill_n(row.begin() + kFirstCount, 6, 0.0f);
    };
    for (int t = 1; t <= teamCount(); ++t)
        for (int p = 1; p <= positionCount(); ++p)
            zeroRow(BowlerWeek[p][t]);
    for (int s = 1; s <= subCount(); ++s)
        zeroRow(SubWeek[s]);
    HiScores = {};
}

// The season counts of the snapshots (kinds 5..10) into values 24..29 of every bowler and sub,
// without counting the week's games again.
void takeSeasonCounts()
{
    auto take = [](WeekRow& row) {
        const int n = static_cast<int>(row[0]);
        if (n <= 0)
            return;
        for (int k = 0; k < 6; ++k) {
            const std::vector<int16_t>& season = BowlerHighSnap[static_cast<size_t>(5 + k)];
            if (static_cast<size_t>(n) < season.size())
                row[static_cast<size_t>(kFirstCount + k)] = season[static_cast<size_t>(n)];
        }
    };
    for (int t = 1; t <= teamCount(); ++t)
        for (int p = 1; p <= positionCount(); ++p)
            take(BowlerWeek[p][t]);
    for (int s = 1; s <= subCount(); ++s)
        take(SubWeek[s]);
}

} // namespace

// What both walks of one recount share: the weeks and the master records they saved, kept in
// memory until the recount walk writes them at once.
struct HighsRecount::Walk {
    Walk()
        : mastersPath(plat::findFile(folder(), QStringLiteral("BowlrRec.Tqk")))
        , masters(mastersPath)
    {
    }
    JointWeekSave joint;
    // The loader's refresh reads the master records of every week and writes the ones it mends:
    // the file is read once for the whole recount and written with the weeks.
    QString mastersPath;
    plat::RecordBatch masters;
};

HighsRecount::HighsRecount(const HighsRecountOptions& options)
    : options_(options)
    , walk_(std::make_unique<Walk>())
{
}

HighsRecount::~HighsRecount() = default;

bool HighsRecount::walk(const std::function<void()>& perWeek)
{
    if (!walk_)
        return false;
    QString lastLoaded;
    bool saved = true;
    for (const QString& name : SeasonWeekList()) {
        if (!walked(name, options_.startWeek) || skipped_.contains(name, Qt::CaseInsensitive))
            continue;
        WeekFile = name;
        RetCode = 1444;
        LoadWeekFile();
        if (RetCode == 2733 || RetCode == 27) {
            // Nothing of it was taken: it is left as it is, never saved under another week's rows.
            ShowBadWeekFile();
            skipped_ << name;
            continue;
        }
        RetCode = 0;
        loaded_ = true;
        lastLoaded = name;
        // The week is saved with its own code, whatever the recount shows.
        const int16_t teamHighsCode = TeamHighsCode;
        perWeek();
        TeamHighsCode = teamHighsCode;
        if (!SaveWeekFile()) {
            saved = false;
            break;
        }
    }
    // A week that did not load last must not leave its name on the week in memory.
    if (!lastLoaded.isEmpty() && WeekFile != lastLoaded) {
        WeekFile = lastLoaded;
        EnableDataMenus();
    }
    HideProgress();
    return saved;
}

bool HighsRecount::walkPending(const std::function<bool()>& perWeek)
{
    const QString pending = PendingWeekFile();
    if (!walk_ || pending.isEmpty() || skipped_.contains(pending, Qt::CaseInsensitive))
        return true;
    const QString before = WeekFile;
    WeekFile = pending;
    // With its own lists: a pending week that is not recounted stays in memory as its file holds it.
    RetCode = 0;
    LoadWeekFile();
    if (RetCode == 2733 || RetCode == 27) {
        ShowBadWeekFile();
        skipped_ << pending;
        WeekFile = before;
        RetCode = 0;
        return true;
    }
    RetCode = 0;
    loaded_ = true;
    const int16_t teamHighsCode = TeamHighsCode;
    const bool recounted = perWeek();
    TeamHighsCode = teamHighsCode;
    const bool saved = !recounted || SaveWeekFile();
    HideProgress();
    return saved;
}

bool ZeroHiScoresAllWeeks(HighsRecount& run)
{
    const bool counts = run.options_.recountCounts;
    const bool saved = run.walk([counts] { zeroWeek(counts); });
    if (!saved)
        run.walk_.reset();
    return saved;
}

bool UpdateHiScoresAllWeeks(HighsRecount& run)
{
    const HighsRecountOptions& options = run.options_;
    DimHighSnapshots();
    const QStringList weeks = SeasonWeekList();
    const int16_t teamPrecedence = LeagueConst.TeamPrecedence;
    const int16_t bowlerPrecedence = LeagueConst.BowlerPrecedence;
    const int16_t bowlerHdcpHighGames = BowlerHdcpHighGames;
    const int16_t teamHdcpHighGames = TeamHdcpHighGames;
    if (weeks.isEmpty()) {
        plat::MsgBox(QStringLiteral("Can't update 00start.tql"));
        RetCode = 27;
        return false;
    }
    removeScratchFiles();

    // What the recount gave each week, by its WeekNo, for the pending team-count week saved from
    // one of them.
    struct Counted {
        HiScoreTable lists;
        std::array<std::vector<float>, 5> teamSnap;
        std::array<std::vector<int16_t>, 11> bowlerSnap;
    };
    std::map<int, Counted> counted;
    const bool keepCounted = !PendingWeekFile().isEmpty();

    bool saved = run.walk([&] {
        if (LeagueConst.ZeroYearlyHighs == 1)
            HiScores = {};
        TeamHighsCode = 3;
        // The week file's header brought its own.
        BowlerHdcpHighGames = bowlerHdcpHighGames;
        TeamHdcpHighGames = teamHdcpHighGames;
        if (options.copyWins)
            CopyTeamWonLost();
        MergeSeasonGames();
        MergeSeasonSeries();
        UpdateHiScores();
        TidyHiScores();
        if (options.recountCounts)
            CountOverThresholds();
        const int16_t bowlerSlots = static_cast<int16_t>(std::min(NumTeams * BowlersPerTeam, 32767));
        if (LeagueConst.BowlerSlots < bowlerSlots)
            LeagueConst.BowlerSlots = bowlerSlots;
        if (keepCounted)
            counted[WeekNo] = {HiScores, TeamHighSnap, BowlerHighSnap};
    });
    // The pending week holds the scores of the week it was saved from, with the teams changed:
    // it takes that week's lists and season, never counting its scores a second time.
    if (saved)
        saved = run.walkPending([&] {
            const auto found = counted.find(WeekNo);
            if (found == counted.end())
                return false;
            zeroWeek(options.recountCounts);
            HiScores = found->second.lists;
            TeamHighSnap = found->second.teamSnap;
            BowlerHighSnap = found->second.bowlerSnap;
            TeamHighsCode = 3;
            BowlerHdcpHighGames = bowlerHdcpHighGames;
            TeamHdcpHighGames = teamHdcpHighGames;
            if (options.copyWins)
                CopyTeamWonLost();
            MergeSeasonGames();
            MergeSeasonSeries();
            if (options.recountCounts)
                takeSeasonCounts();
            return true;
        });

    bool written = false;
    if (saved && run.walk_) {
        HighsRecount::Walk& walk = *run.walk_;
        QByteArray masters;
        if (plat::readRecords(walk.mastersPath, masters) && plat::fileExists(folder(), QStringLiteral("BowlrRec.Tqk")))
            walk.joint.keepFile(walk.mastersPath, masters);
        written = walk.joint.commit();
    }
    // Closed either way: what was not written is dropped with it.
    run.walk_.reset();
    if (!written) {
        removeScratchFiles();
        RetCode = 27;
        return false;
    }

    LeagueConst.TeamPrecedence = teamPrecedence;
    LeagueConst.BowlerPrecedence = bowlerPrecedence;
    // The table shows scratch and handicap team highs; the week keeps its own code.
    const int16_t teamHighsCode = TeamHighsCode;
    TeamHighsCode = 3;
    OpenScreenTxt();
    PrintHighsHeading();
    PrintHighsTable();
    if (options.recountCounts) {
        const int16_t altStandingsSet = LeagueConst.AltStandingsSet;
        LeagueConst.AltStandingsSet = 1;
        PrintCountsHeading();
        PrintCounts();
        LeagueConst.AltStandingsSet = altStandingsSet;
    }
    CloseScreenTxt();
    TeamHighsCode = teamHighsCode;
    removeScratchFiles();
    RetCode = 0;
    return true;
}

void CopyTeamWonLost()
{
    for (int t = 1; t <= teamCount(); ++t) {
        const WeekRow& team = TeamWeek[t];
        const bool current = team[kTeamWon] > team[kTeamSeasonWon];
        const float won = current ? team[kTeamWon] : team[kTeamSeasonWon];
        const float lost = current ? team[kTeamLost] : team[kTeamSeasonLost];
        for (int p = 1; p <= positionCount(); ++p) {
            WeekRow& row = BowlerWeek[p][t];
            if (row[kGame1] + row[kGame1 + 1] + row[kGame1 + 2] == 0)
                continue;
            row[kBowlerWon] = won;
            row[kBowlerLost] = lost;
        }
    }
}

void RecomputeSeasonHighs()
{
    const QString week = WeekFile;
    bool done = false;
    bool loaded = false;
    {
        HighsRecount run;
        ZeroHiScoresAllWeeks(run);
        done = UpdateHiScoresAllWeeks(run);
        loaded = run.weeksLoaded();
    }
    if (!done && loaded) {
        WeekFile = week;
        RetCode = 0;
        ReloadWeek();
    }
}
