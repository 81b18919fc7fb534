/*
 * Takes a league night from the loaded week to the start of score entry and keeps a way back for
 * the schedule. PrepareLineups either rolls the shared week rows over or, for a re-input, restores
 * the snapshot; BeginScoreEntry then sets the globals the entry forms start from. The steps signal
 * each other through shared state: RetCode 27 stops the entry, and ScheduleCopyMade -1 marks
 * "Lanes.$$$" as made by this input. SaveScheduleCopy has to run before the schedule is changed,
 * or there is nothing older to put back.
 */
#include "scoring/WeekInput.h"

#include "core/Constants.h"
#include "core/MasterRecords.h"
#include "core/Schedule.h"
#include "core/State.h"
#include "core/UiServices.h"
#include "core/WeekFile.h"
#include "platform/Files.h"
#include "platform/Messages.h"
#include "platform/OldRuntime.h"
#include "scoring/RedoSnapshot.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <cmath>
#include <random>

namespace {

// Team rows and member rows use the same columns differently: 14 is a member's current average but
// a team's points won, so each constant fits only its own kind of row.
enum : int {
    kRecNo = 0,
    kTeam = 1,
    kSlot = 2,
    kGame1 = 3,
    kGame6 = 8,
    kSeries = 9,
    kPriorAvg = 13,
    kCurAvg = 14,
    kManualWins = 30,
    kExtraLineup = 32,
    kPrebowl = 33,
    kPaidToday = 35,
    kPaidToDate = 37,
    kPaidBefore = 38,
    kWonToday = 40,
    kPointsWon = 14, // team rows: points won and lost this week
    kPointsLost = 15,
};

constexpr int kDefaultLineupPositions = 10;
constexpr unsigned kEntryRandomSeed = 1;

QString ScheduleCopyPath()
{
    return plat::findFile(QDir::currentPath(), QStringLiteral("Lanes.$$$"));
}

// Whether the member of the row's record keeps its games from week to week: the stand-in
// bowlers, whose games are the fixed scores entered for them.
bool KeepsGames(const WeekRow& row)
{
    // The lookup goes through the shared RecNo and BowlerName, so a caller loses whichever record
    // was current before.
    RecNo = plat::TruncInteger(row[kRecNo]);
    GetBowlerRec();
    const QString name = BowlerName.trimmed().toUpper();
    return name.startsWith(QLatin1String("BLIND")) || name.startsWith(QLatin1String("VACANT"));
}

void RollOverMember(WeekRow& row, bool isSub)
{
    const bool keepGames = KeepsGames(row);
    row[kTeam] = 0;
    row[kSlot] = 0;
    if (!keepGames)
        for (int v = kGame1; v <= kGame6; ++v)
            row[static_cast<size_t>(v)] = 0;
    row[kSeries] = 0;
    row[kPrebowl] = 0;
    row[kPriorAvg] = row[kCurAvg];
    if (isSub)
        row[kPaidToday] = 0;
    else
        row[kPaidBefore] = row[kPaidToDate];
    row[kWonToday] = 0;
}

std::minstd_rand& Generator()
{
    static std::minstd_rand generator(kEntryRandomSeed);
    return generator;
}

} // namespace

void RollOverWeek()
{
    FiftyFiftyToday = 0;
    for (int t = 1; t <= NumTeams && t <= kMaxTeams; ++t) {
        WeekRow& row = TeamWeek[static_cast<size_t>(t)];
        row[kExtraLineup] = 0;
        for (int v = kGame1; v <= kSeries; ++v)
            row[static_cast<size_t>(v)] = 0;
        row[kManualWins] = 0;
    }
    for (int t = 1; t <= NumTeams && t <= kMaxTeams; ++t)
        for (int p = 1; p <= BowlersPerTeam && p <= kMaxPositions; ++p)
            RollOverMember(BowlerWeek[static_cast<size_t>(p)][static_cast<size_t>(t)], false);
    for (int s = 1; s <= NumSubs && s <= kMaxSubs; ++s)
        RollOverMember(SubWeek[static_cast<size_t>(s)], true);
    // Has to follow the member loops: RollOverMember zeroes the team and slot set here, so in the
    // other order every bowler would end up out of the lineup.
    SetDefaultLineup();
    ChargesInitialized = 0;
}

void SetDefaultLineup()
{
    for (int t = 1; t <= NumTeams && t <= kMaxTeams; ++t)
        for (int p = 1; p <= kDefaultLineupPositions; ++p) {
            WeekRow& row = BowlerWeek[static_cast<size_t>(p)][static_cast<size_t>(t)];
            // With LineupSize 4, position 4 gets lineup entry 4 and slot 4, while position 5 gets
            // 0 for entry, team and slot.
            const bool bowls = p <= LineupSize;
            Lineup[static_cast<size_t>(p)][static_cast<size_t>(t)] = static_cast<int16_t>(bowls ? p : 0);
            row[kTeam] = bowls ? static_cast<float>(t) : 0.0f;
            row[kSlot] = bowls ? static_cast<float>(p) : 0.0f;
        }
}

bool PrepareLineups()
{
    // A re-input must not pass through RollOverWeek, which would clear the posted games and the
    // extra lineup counts that size the snapshot's lineups.
    if (ReInputMode == -1) {
        // The season values go back to where they stood before the week; a snapshot that cannot
        // be read leaves the week as posted and the entry does not start.
        if (!RestoreRedoSnapshot()) {
            RetCode = 27;
            return false;
        }
        // The count can be negative: LineupSize 5 with -1 gives 4. A slot past the end of
        // MatchOrder falls back to team row 0.
        auto extra = [](int slot) {
            const int team = slot < static_cast<int>(MatchOrder.size()) ? MatchOrder[static_cast<size_t>(slot)] : 0;
            return team >= 0 && team <= kMaxTeams ? TeamWeek[static_cast<size_t>(team)][kExtraLineup] : 0.0f;
        };
        LineupCount[0] = static_cast<int16_t>(LineupSize + extra(1));
        LineupCount[1] = static_cast<int16_t>(LineupSize + extra(2));
    } else {
        LineupCount[0] = LineupCount[1] = LineupSize;
        RollOverWeek();
    }
    RestoreDefaultPointer();
    ResetEntryRandom();
    return true;
}

// Shifts the draw to start at 0 and divides by the number of possible draws. The first draw after
// a reset is 48271, so r is 48270 / 2147483646, about 0.0000225.
float EntryRandom()
{
    std::minstd_rand& g = Generator();
    const float r = static_cast<float>(static_cast<double>(g() - g.min()) / (static_cast<double>(g.max() - g.min()) + 1.0));
    // Near its top the fraction rounds up to 1 in single precision, which would give a game of 201.
    return std::min(r, std::nextafter(1.0f, 0.0f));
}

void ResetEntryRandom()
{
    Generator().seed(kEntryRandomSeed);
}

void SaveScheduleCopy()
{
    // Cleared first, so that after an early return PutScheduleCopyBack ignores a "Lanes.$$$" left
    // by an earlier input.
    ScheduleCopyMade = 0;
    QFile schedule(SchedulePath());
    if (!schedule.exists() || !schedule.open(QIODevice::ReadOnly))
        return;
    const QByteArray bytes = schedule.readAll();
    if (schedule.error() != QFileDevice::NoError)
        return;
    if (!plat::replaceFile(ScheduleCopyPath(), bytes))
        return;
    ScheduleCopyMade = -1;
    ScheduleCopyRows = LeagueConst.SchedRows;
    ScheduleCopyCols = LeagueConst.SchedCols;
}

void TakeConfirmedSchedule()
{
    if (ScheduleCopyMade != -1)
        return;
    QFile schedule(SchedulePath());
    if (!schedule.open(QIODevice::ReadOnly))
        return;
    const QByteArray bytes = schedule.readAll();
    // A copy that cannot be brought up to date stays as it was: Cancel then puts back the older
    // schedule rather than none.
    if (schedule.error() != QFileDevice::NoError || !plat::replaceFile(ScheduleCopyPath(), bytes))
        return;
    // The size changes only together with the file; a mismatch would make PutScheduleCopyBack
    // restore rows and columns that do not fit the schedule.
    ScheduleCopyRows = LeagueConst.SchedRows;
    ScheduleCopyCols = LeagueConst.SchedCols;
}

void PutScheduleCopyBack()
{
    if (ScheduleCopyMade != -1)
        return;
    // Forgotten before the attempt, so a second call does nothing, even when this one fails.
    ScheduleCopyMade = 0;
    QFile copy(ScheduleCopyPath());
    if (!copy.open(QIODevice::ReadOnly))
        return;
    const QByteArray bytes = copy.readAll();
    copy.close();
    // A copy that could not be read whole stays, so the old schedule is not lost with it.
    if (copy.error() != QFileDevice::NoError || !plat::replaceFile(SchedulePath(), bytes))
        return;
    QFile::remove(copy.fileName());
    if (LeagueConst.SchedRows != ScheduleCopyRows || LeagueConst.SchedCols != ScheduleCopyCols) {
        LeagueConst.SchedRows = ScheduleCopyRows;
        LeagueConst.SchedCols = ScheduleCopyCols;
        if (SaveConstants())
            LoadNewestWeek();
    }
}

void DropScheduleCopy()
{
    QFile::remove(ScheduleCopyPath());
    ScheduleCopyMade = 0;
}

void AbandonNewWeekInput()
{
    // Comes before the schedule is put back, because PutScheduleCopyBack compares the copy's size
    // with the configuration as it stands after this reload.
    LoadNewestWeek();
    PutScheduleCopyBack();
    RetCode = 27;
}

bool BeginScoreEntry()
{
    if (LeagueConst.ZeroWeekly == 1)
        for (int t = 1; t <= NumTeams && t <= kMaxTeams; ++t) {
            TeamWeek[static_cast<size_t>(t)][kPointsWon] = 0;
            TeamWeek[static_cast<size_t>(t)][kPointsLost] = 0;
        }
    if (RetCode == 27 || PairingDone != -1)
        return false;
    TeamIdx = 1;
    // PairFormNo and LeftSlot must agree: form j starts at slot 2j + 1, so form 0 goes with slot 1
    // and form 2 with slot 5.
    PairFormNo = 0;
    LeftSlot = 1;
    TestScore = 100;
    LineupFillCount = 1;
    DataChanged = -1;
    return true;
}
