#pragma once
// The season-wide recount of the high scores over the week files: every week from a start week
// on has its season highs (and, when asked, its threshold counts) and its 20 high-score lists
// zeroed, then the same weeks are walked again in order, each week's highs and lists counted
// from its own scores with the lists of the week before carried in, and every week saved.
//
// Both walks of one recount keep what they save in one joint save (core/WeekFile.h) together
// with the master records the week loader changed, and write them all at the end of the recount
// walk: a failure leaves every file of the league as it was. Each week is saved with the team
// highs code it was loaded with.
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

// The choices of "Update High Games" that are not stored in the configuration.
struct HighsRecountOptions {
    int startWeek = 0;          // "Start tracking high games from week"
    bool recountCounts = false; // "Re count number of 175 200's": the six threshold counts too
    bool copyWins = false;      // "Make bowlers wins same as teams"
};

// One recount: what its zeroing walk hands to its recount walk. Closed before the recount walk
// wrote, nothing of either walk reaches the disk.
class HighsRecount {
public:
    explicit HighsRecount(const HighsRecountOptions& options = {});
    ~HighsRecount();
    HighsRecount(const HighsRecount&) = delete;
    HighsRecount& operator=(const HighsRecount&) = delete;

    const HighsRecountOptions& options() const { return options_; }
    // Whether a walk loaded a week: the week in memory is then no longer the one loaded before.
    bool weeksLoaded() const { return loaded_; }

private:
    friend bool ZeroHiScoresAllWeeks(HighsRecount& run);
    friend bool UpdateHiScoresAllWeeks(HighsRecount& run);
    struct Walk;
    // Loads and handles every week of the recount in name order; false when a save failed.
    bool walk(const std::function<void()>& perWeek);
    // Loads the pending team-count week, when there is one that loads, and saves it when
    // `perWeek` says it was recounted; false when that save failed.
    bool walkPending(const std::function<bool()>& perWeek);

    HighsRecountOptions options_;
    std::unique_ptr<Walk> walk_;
    QStringList skipped_; // the weeks that did not load, told once and left alone by both walks
    bool loaded_ = false;
};

// The zeroing walk: the four team highs, the four highs of every bowler and sub (with the
// recount of counts, also their six threshold counts) and all 20 lists of every week from the
// start week on set to 0 and the week saved. "00" weeks and the pending team-count week are never
// walked; a week that does not load is told once (ShowBadWeekFile) and skipped. False when a save
// failed (the user was told).
bool ZeroHiScoresAllWeeks(HighsRecount& run);
// The recount walk, after the zeroing walk: each week from the start week on loaded keeping the
// lists in memory (emptied first when LeagueConst.ZeroYearlyHighs is 1), the bowlers' wins copied
// when asked, its season highs, lists (and counts) counted, the week saved; then everything both
// walks saved written at once and the combined high-score table (and the counts listing) written
// into "Screen.Txt" afresh. The pending team-count week "99xxxxx.Tql" is kept in step: it takes
// the lists, season highs (and counts) the recount gave the week it was saved from (the week of
// its WeekNo), its own rows zeroed and merged again, and is saved with the others; when that week
// was not walked (before the start week, or it did not load) the pending week is left as it is.
// The pending week, when there is one, else the last week walked, stays loaded, RetCode 0. Without any week file it
// says "Can't update 00start.tql" and changes nothing; when the files could not be written (the
// user was told) no file changed, no report is written and RetCode is 27: false in both cases.
bool UpdateHiScoresAllWeeks(HighsRecount& run);

// The bowlers of the loaded week who bowled (games 1 to 3 add up to anything but 0) take their
// team's won and lost (values 21 and 22): the team's current pair when its current won is above
// its season won, else its season pair. Subs keep theirs.
void CopyTeamWonLost();

// Both walks with the default options, as the standing sheet's "&Recompute High Games" runs them.
// When they failed after loading weeks, the week loaded before is loaded again.
void RecomputeSeasonHighs();
