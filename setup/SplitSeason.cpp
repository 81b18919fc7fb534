#include "setup/SplitSeason.h"

#include "core/State.h"
#include "core/CombinedHalves.h"
#include "core/WeekFile.h"
#include "formats/WeekText.h"
#include "platform/Files.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <optional>
#include <vector>

namespace {

size_t at(int index) { return static_cast<size_t>(index); }
int teamCount() { return std::clamp<int>(NumTeams, 0, kMaxTeams); }
int positionCount() { return std::clamp<int>(BowlersPerTeam, 0, kMaxPositions); }

// The two won-lost sides mirror each other: exchange "current" with "season" and "Zero every
// weekly" with "Freeze this column".
struct Side {
    int show, sort, lock, zero; // lock: "Zero every weekly" / "Freeze this column"
    int sortOnThis;             // SortOnCurrent when this side is sorted on
};
constexpr Side kCurrent {kShowCurrentWins, kSortCurrentWins, kZeroEveryWeekly, kZeroCurrentWonLost, 1};
constexpr Side kSeason {kShowSeasonWins, kSortSeasonWins, kFreezeSeasonColumn, kZeroSeasonWonLost, 0};

// A rule that sets a box runs that box's rule before it goes on; a loop among the rules would
// be a fault of the rules, and this bound keeps it from hanging the dialog.
int g_depth = 0;

void enable(SplitBoxes& b, int box, bool on) { b.enabled[at(box)] = on; }

void wonLostRule(SplitBoxes& b, int box, const Side& me, const Side& other)
{
    ConstantRec& c = LeagueConst;
    const bool mine = b.ticked[at(me.show)];
    const bool theirs = b.ticked[at(other.show)];
    if (mine && theirs) {
        c.SortedWonLostOnly = 0;
    } else {
        c.SortedWonLostOnly = 1;
        if (mine)
            c.SortOnCurrent = static_cast<int16_t>(me.sortOnThis);
        else if (theirs)
            c.SortOnCurrent = static_cast<int16_t>(other.sortOnThis);
        else
            c.SortOnCurrent = static_cast<int16_t>(other.sortOnThis);
    }
    const bool on = b.ticked[at(box)];
    if (box == me.show) {
        if (!on) {
            SetSplitBox(b, me.sort, false);
            enable(b, me.sort, false);
            SetSplitBox(b, me.lock, false);
            enable(b, me.lock, false);
            SetSplitBox(b, other.show, true);
            SetSplitBox(b, other.sort, true);
            enable(b, other.sort, true);
            enable(b, other.lock, false);
        } else {
            enable(b, me.sort, true);
            enable(b, me.lock, true);
            if (b.ticked[at(other.show)])
                SetSplitBox(b, kSortOnPercentages, false);
        }
    } else if (box == me.sort) {
        if (on) {
            SetSplitBox(b, other.sort, false);
            enable(b, me.lock, false);
            enable(b, other.lock, true);
            c.SortOnCurrent = static_cast<int16_t>(me.sortOnThis);
        } else if (!b.ticked[at(other.show)]) {
            SetSplitBox(b, other.sort, false);
            enable(b, me.lock, false);
            SetSplitBox(b, me.sort, true);
            c.SortOnCurrent = static_cast<int16_t>(me.sortOnThis);
        } else {
            enable(b, me.lock, true);
            enable(b, other.sort, true);
            enable(b, other.lock, true);
            if (!b.ticked[at(kSortOnPercentages)])
                SetSplitBox(b, other.sort, true);
            c.SortOnCurrent = static_cast<int16_t>(other.sortOnThis);
        }
    } else if (box == me.lock) {
        if (on) {
            SetSplitBox(b, me.sort, false);
            enable(b, me.sort, false);
            // The other column is the one left to sort on (it carries the percentages too). Taking
            // the percentage box's state instead unticked it, and the cascade then sorted on this
            // column again and left the box ticked but disabled, out of the user's reach.
            SetSplitBox(b, other.sort, true);
            SetSplitBox(b, other.lock, false);
            enable(b, other.lock, false);
        } else {
            enable(b, me.sort, true);
            enable(b, other.lock, true);
        }
    }
    b.lastOptionGroup = 1;
}

void percentRule(SplitBoxes& b)
{
    ConstantRec& c = LeagueConst;
    b.lastOptionGroup = 1;
    if (b.ticked[at(kSortOnPercentages)]) {
        SetSplitBox(b, kShowCurrentWins, false);
        SetSplitBox(b, kSortCurrentWins, false);
        SetSplitBox(b, kShowSeasonWins, true);
        SetSplitBox(b, kSortSeasonWins, true);
        enable(b, kShowSeasonWins, true);
        enable(b, kSortSeasonWins, false);
        enable(b, kFreezeSeasonColumn, false);
        c.NoPctColumn = 0;
        c.PctColumn = 2;
    } else {
        enable(b, kSortCurrentWins, true);
        enable(b, kShowSeasonWins, true);
        enable(b, kSortSeasonWins, true);
        enable(b, kFreezeSeasonColumn, true);
        SetSplitBox(b, kShowCurrentWins, true);
        SetSplitBox(b, kShowSeasonWins, true);
        c.NoPctColumn = 1;
        // No longer sorted on the percentages: the sort goes back to the won-lost column the
        // dialog opened with, or the sheet would go on sorting on a column it hides.
        c.PctColumn = 0;
    }
}

void runRule(SplitBoxes& b, int box)
{
    switch (box) {
    case kShowCurrentWins:
    case kSortCurrentWins:
    case kZeroEveryWeekly:
    case kZeroCurrentWonLost: wonLostRule(b, box, kCurrent, kSeason); break;
    case kShowSeasonWins:
    case kSortSeasonWins:
    case kFreezeSeasonColumn:
    case kZeroSeasonWonLost: wonLostRule(b, box, kSeason, kCurrent); break;
    case kSortOnPercentages: percentRule(b); break;
    case kZeroPinsGames:
    case kZeroStandingHighs: b.lastOptionGroup = 1; break;
    case kZeroTeamLists: b.lastOptionGroup = 2; break;
    case kZeroBowlerLists: b.lastOptionGroup = 3; break;
    case kZeroBowlerPoints: b.lastOptionGroup = 4; break;
    default: break;
    }
}

void clearTeamValues(int first, int last)
{
    for (int t = 1; t <= teamCount(); ++t)
        for (int v = first; v <= last; ++v)
            TeamWeek[at(t)][at(v)] = 0;
}

void clearLists(int first, int last)
{
    for (int place = 1; place <= kHiScorePlaces; ++place)
        for (int list = first; list <= last; ++list) {
            HiScores[at(place)][at(list)].RecNo = 0;
            HiScores[at(place)][at(list)].Score = 0;
        }
}

constexpr int kTeamGames = 17;

std::vector<int> valuesOf(int choice)
{
    switch (choice) {
    case kCombineAll: return {10, 11, 12, 13, 14, 15, kTeamGames};
    case kCombineCurrentAndPins: return {10, 11, 14, 15};
    case kCombineSeasonAndPins: return {10, 11, 12, 13};
    case kCombineCurrentOnly: return {14, 15};
    case kCombineSeasonOnly: return {12, 13};
    default: return {};
    }
}

std::optional<int16_t> sortOf(int choice)
{
    switch (choice) {
    case kCombineCurrentAndPins:
    case kCombineCurrentOnly: return int16_t {1};
    case kCombineSeasonAndPins:
    case kCombineSeasonOnly: return int16_t {0};
    default: return std::nullopt;
    }
}

} // namespace

void SetSplitBox(SplitBoxes& boxes, int box, bool ticked)
{
    if (box < 0 || box >= kSplitBoxCount || boxes.ticked[at(box)] == ticked || g_depth > 64)
        return;
    boxes.ticked[at(box)] = ticked;
    ++g_depth;
    runRule(boxes, box);
    --g_depth;
}

SplitBoxes OpeningSplitBoxes()
{
    SplitBoxes b;
    b.lastOptionGroup = 1;
    runRule(b, kZeroCurrentWonLost);
    SetSplitBox(b, kSortSeasonWins, true);
    LeagueConst.PctColumn = 0;
    LeagueConst.SortOnCurrent = 0;
    LeagueConst.SortedWonLostOnly = 0;
    SetSplitBox(b, kShowCurrentWins, true);
    SetSplitBox(b, kShowSeasonWins, true);
    SetSplitBox(b, kZeroBowlerLists, LeagueConst.ZeroYearlyHighs == 1);
    b.lastOptionGroup = 1;
    return b;
}

void ActivateSplitBoxes(SplitBoxes& boxes)
{
    SetSplitBox(boxes, kSortCurrentWins, true);
    SetSplitBox(boxes, kZeroCurrentWonLost, true);
}

void ApplySplitZeroing(const SplitBoxes& b)
{
    SplitOpt1 = SplitOpt2 = SplitOpt3 = SplitOpt4 = SplitOpt5 = SplitOpt6 = SplitOpt7 = 0;
    const auto ticked = [&b](int box) { return b.ticked[at(box)]; };
    if (ticked(kZeroCurrentWonLost)) {
        clearTeamValues(14, 15);
        SplitOpt1 = -1;
    }
    if (ticked(kZeroPinsGames)) {
        clearTeamValues(10, 11);
        clearTeamValues(kTeamGames, kTeamGames);
        SplitOpt2 = -1;
    }
    if (ticked(kZeroSeasonWonLost)) {
        clearTeamValues(12, 13);
        SplitOpt3 = -1;
    }
    if (ticked(kZeroStandingHighs)) {
        clearTeamValues(18, 21);
        SplitOpt4 = -1;
    }
    if (ticked(kZeroTeamLists)) {
        clearLists(1, 4);
        SplitOpt5 = -1;
    }
    if (ticked(kZeroBowlerPoints)) {
        // The roster's members only: the subs keep theirs.
        for (int t = 1; t <= teamCount(); ++t)
            for (int p = 1; p <= positionCount(); ++p) {
                BowlerWeek[at(p)][at(t)][21] = 0;
                BowlerWeek[at(p)][at(t)][22] = 0;
            }
        SplitOpt6 = -1;
    }
    if (ticked(kZeroBowlerLists)) {
        clearLists(5, kHiScoreLists);
        SplitOpt7 = -1;
    }
    LeagueConst.FreezeSeason = ticked(kFreezeSeasonColumn) ? 1 : 0;
    LeagueConst.ZeroWeekly = ticked(kZeroEveryWeekly) ? 1 : 0;
}

bool OffersCombineSplit()
{
    return SplitWeek == -1 && !WeekFile.contains(u"99");
}

bool CombineSplitHalves(int choice, const QStringList& files, QString* badFile)
{
    // Everything is read first: a damaged file must not leave half the halves added.
    std::vector<WeekText> weeks;
    for (const QString& name : files) {
        if (name.compare(WeekFile, Qt::CaseInsensitive) == 0)
            continue;
        WeekText week;
        QFile file(plat::findFile(QDir::currentPath(), name));
        const bool read = file.open(QIODevice::ReadOnly)
                          && DecodeWeekText(file.readAll(), week) == WeekTextRead::Read
                          && file.error() == QFileDevice::NoError;
        if (!read) {
            if (badFile)
                *badFile = name;
            return false;
        }
        weeks.push_back(std::move(week));
    }
    const std::vector<int> values = valuesOf(choice);
    bool added = false;
    for (const WeekText& week : weeks) {
        if (const auto sort = sortOf(choice))
            LeagueConst.SortOnCurrent = *sort;
        for (const WeekRow& row : week.teams) {
            const float recNo = row[0];
            if (recNo == 0)
                continue;
            for (int t = 1; t <= teamCount(); ++t) {
                WeekRow& mine = TeamWeek[at(t)];
                if (mine[0] != recNo)
                    continue;
                for (int v : values) {
                    mine[at(v)] += row[at(v)];
                    added = true;
                }
                break;
            }
        }
    }
    LeagueConst.SortedWonLostOnly = 0;
    if (added)
        SplitCombined = -1;
    return true;
}
