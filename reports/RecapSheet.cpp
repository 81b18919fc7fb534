/*
 * Writes two bowling recap reports line by line into the shared ScreenTxt writer, from the loaded
 * week's team, bowler and sub rows. Names come from master records: a row's record number goes
 * into the global RecNo, GetBowlerRec or GetTeamRec is called, and the name globals are read
 * before the next lookup replaces them. The classic recap streams its fields straight to tab
 * columns, while the true recap lays each line out in a FixedLine first, so that overlapping
 * fields resolve by order of placement. Both load the week's pairing before they walk the teams,
 * and both leave opening and closing the text to the caller.
 */
#include "reports/RecapSheet.h"

#include "core/Averages.h"
#include "core/Dates.h"
#include "core/LineupEntry.h"
#include "core/MasterRecords.h"
#include "core/Requests.h"
#include "core/Schedule.h"
#include "core/State.h"
#include "core/UiServices.h"
#include "platform/OldRuntime.h"
#include "platform/ReportLine.h"
#include "reports/ReportBuffer.h"
#include "reports/StandingSheet.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace {

// Row values read here.
constexpr size_t kRecNo = 0;
// The six games take values 3 to 8, directly before the series at 9, and a team's game handicaps
// take 23 to 28, directly before the night's at 29. A game index above 5 would therefore read a
// total as if it were a game.
constexpr size_t kGame1 = 3;
constexpr size_t kSeries = 9;
constexpr size_t kPins = 10;
constexpr size_t kGames = 11;
constexpr size_t kPriorAvg = 13;
constexpr size_t kCurAvg = 14;
constexpr size_t kNextHandicap = 15;
constexpr size_t kHandicap = 16;
constexpr size_t kTeamGames = 17;
constexpr size_t kPointsToDate = 21;
constexpr size_t kTeamGameHcp1 = 23;
constexpr size_t kTeamNightHcp = 29;
constexpr size_t kSexCode = 31;
constexpr size_t kStatus = 34;     // a sub's status (0 active); a team's points won that night
constexpr size_t kNightPoints = 40;

// First columns of four-wide, right-aligned game fields: game 1 of the classic recap covers 42 to
// 45, that of the true recap 32 to 35.
constexpr int kGameColumns[6] = {42, 47, 52, 57, 62, 67};
constexpr int kTrueGameColumns[6] = {32, 37, 42, 47, 52, 57};

// The upper bound keeps the game loops inside the six-entry column tables and the six game values
// of a row.
int GamesPerNight()
{
    return std::clamp<int>(LeagueConst.GamesPerSession, 0, 6);
}

// One positive base is enough when the others are 0, because only the sum of the three is tested.
bool UsesHandicaps()
{
    const ConstantRec& c = LeagueConst;
    return c.MaleHndcpBase + c.FemaleHndcpBase + c.JrHndcpBase > 0;
}

// The name of the bowler read last as the recaps print it; empty for a record without a name.
QString RecapName()
{
    if (BowlerName.isEmpty())
        return QString();
    return LeagueConst.UseNicknames == 1 && !BowlerNickName.isEmpty() ? BowlerNickName : BowlerName;
}

// Odd codes 1 to 5 are male and even codes 2 to 6 female, after the fraction is dropped. Any other
// code gives an empty name, which callers must handle.
QString VacantName(float sexCode)
{
    const int code = plat::TruncInteger(sexCode);
    if (code == 1 || code == 3 || code == 5)
        return QStringLiteral("Vacant Male");
    if (code == 2 || code == 4 || code == 6)
        return QStringLiteral("Vacant Female");
    return QString();
}

// "[5] " and the 30-character team name of the master record (none without a record number).
QString TeamTag(int team)
{
    // The name stays empty unless a record is read, so a team without a record number does not
    // inherit the name left in TeamRecBuf by the previous team.
    QString name;
    RecNo = plat::TruncInteger(TeamWeek[static_cast<size_t>(team)][kRecNo]);
    if (RecNo > 0) {
        GetTeamRec();
        name = TeamRecBuf.TeamName;
    }
    return u'[' + plat::TrimmedNumber(team) + QStringLiteral("] ") + plat::LeftIn(30, name);
}

// Slots count from 1 in the callers. A slot outside the order gives 0, which they skip as no team.
int SlotTeam(const std::vector<int16_t>& order, int slot)
{
    return slot >= 0 && static_cast<size_t>(slot) < order.size() ? order[static_cast<size_t>(slot)] : 0;
}

// ---- The classic recap ----

struct ClassicRecap {
    int kind = 0;
    bool scoresIfZero = false;
    bool byNumber = false;
    bool winsToDate = false;
    bool handicaps = false;
    int games = 0;
    // Running sum for the team being printed; team() resets it, figures() adds to it and
    // teamLines() prints it.
    float teamAverages = 0;

    // The point column of a bowler or sub line.
    void pointColumn(plat::ReportLineWriter& out, const WeekRow& row) const
    {
        // Match points take the column ahead of any handicap. Kind 3 matches neither handicap
        // branch, so its column stays blank.
        if (winsToDate) {
            out.tab(37).text(plat::RightIn(5, plat::Format(row[kPointsToDate], "###.0")));
        } else if (handicaps) {
            if (kind == 1 || kind == 4)
                out.tab(37).text(plat::RightIn(4, row[kHandicap]));
            else if (kind == 2)
                out.tab(37).text(plat::RightIn(4, row[kNextHandicap]));
        }
    }

    // Games, series, pins, games bowled and average; the average counts for the team.
    void figures(plat::ReportLineWriter& out, const WeekRow& row, bool countsForTeam)
    {
        pointColumn(out, row);
        for (int g = 0; g < games; ++g)
            out.tab(kGameColumns[g]).text(plat::RightIn(4, row[kGame1 + static_cast<size_t>(g)]));
        // The fraction is dropped before the sum, so the team figure equals the total of the
        // printed averages: 150.7 and 160.6 print as 150 and 160 and add up to 310, not 311. Kind
        // 4 shows the average the bowler came in with.
        const float average = std::trunc(kind == 4 ? row[kPriorAvg] : row[kCurAvg]);
        out.tab(73).text(plat::RightIn(4, row[kSeries]));
        out.tab(79).text(plat::RightIn(5, row[kPins]));
        out.tab(86).text(plat::RightIn(4, row[kGames]));
        out.tab(92).text(plat::RightIn(4, average));
        out.endLine();
        if (countsForTeam)
            teamAverages += average;
    }

    void bowlerLine(const WeekRow& row)
    {
        RecNo = plat::TruncInteger(row[kRecNo]);
        GetBowlerRec();
        QString name = RecapName();
        if (name.isEmpty()) {
            // A nameless record is printed as vacant only if its first three games add up to more
            // than 0. Leaving here also keeps its average out of the team's sum.
            if (!(row[kGame1] + row[kGame1 + 1] + row[kGame1 + 2] > 0))
                return;
            name = VacantName(row[kSexCode]);
        }
        plat::ReportLineWriter& out = ScreenTxt();
        // A vacant place with an unknown sex code still gets its figures, just without a name.
        if (!name.isEmpty())
            out.tab(2).text(name);
        figures(out, row, true);
    }

    void subLine(const WeekRow& row, bool countsForTeam)
    {
        RecNo = plat::TruncInteger(row[kRecNo]);
        GetBowlerRec();
        // The tag fills columns 1 to 3, so a nickname ends at column 20 at the latest and a full
        // name at 21, well before the point column at 37.
        const QString name = LeagueConst.UseNicknames == 1 && !BowlerName.isEmpty() && !BowlerNickName.isEmpty()
                                 ? BowlerNickName.left(17)
                                 : BowlerName.left(18);
        plat::ReportLineWriter& out = ScreenTxt();
        out.tab(1).text(u"[S]").text(name);
        figures(out, row, countsForTeam);
    }

    void teamLines(int team)
    {
        plat::ReportLineWriter& out = ScreenTxt();
        // The handicap sums are brought up to date before the row is read, since the lines below
        // print the team's game and night handicaps from it.
        if (kind == 4)
            SumTeamHandicap();
        const WeekRow& row = TeamWeek[static_cast<size_t>(team)];
        if (kind == 4 && LeagueConst.TeamHndcpType > 1 && row[kTeamNightHcp] > 0) {
            // Left open: the totals' first game starts a line of its own.
            for (int g = 0; g < games; ++g)
                out.tab(kGameColumns[g]).text(plat::RightIn(4, row[kTeamGameHcp1 + static_cast<size_t>(g)]));
        }
        // One choice governs both the games and the series, so the totals agree across the line: a
        // game of 800 with 45 handicap prints as 800 when scratch and as 845 otherwise.
        const bool scratch = LeagueConst.RecapTeamTotalsScratch == 1;
        for (int g = 0; g < games; ++g) {
            const size_t v = static_cast<size_t>(g);
            const float score = scratch ? row[kGame1 + v] : row[kGame1 + v] + row[kTeamGameHcp1 + v];
            out.tab(kGameColumns[g]).text(plat::RightIn(4, score));
        }
        out.tab(73).text(plat::RightIn(4, scratch ? row[kSeries] : row[kSeries] + row[kTeamNightHcp]));
        out.tab(79).text(plat::RightIn(5, row[kPins]));
        out.tab(86).text(plat::RightIn(4, row[kTeamGames]));
        out.tab(92).text(plat::RightIn(4, teamAverages));
        out.endLine();
    }

    void team(int team)
    {
        // Must come before the first bowler line, or the previous team's averages would carry
        // over.
        teamAverages = 0;
        for (int i = 1; i <= kMaxPositions; ++i) {
            // Kind 4 follows the lineup as bowled, so borrowed bowlers and subs appear in their
            // positions. FillLineupSlot has to run before the slot is read, and Lineup is indexed
            // by position first, then team.
            if (kind == 4) {
                FillLineupSlot(team, i);
                const int entry = Lineup[static_cast<size_t>(i)][static_cast<size_t>(team)];
                if (IsRosterEntry(entry) || IsBorrowedEntry(entry)) {
                    if (const WeekRow* row = LineupMemberRow(team, entry))
                        bowlerLine(*row);
                } else if (IsSubEntry(entry)) {
                    // A sub's lineup entry is its SubWeek index plus kLineupSubBase. An active sub
                    // here counts toward the team's averages, unlike in the closing subs section.
                    const WeekRow& row = SubWeek[static_cast<size_t>(entry - kLineupSubBase)];
                    if (row[kStatus] == 0)
                        subLine(row, true);
                }
            } else {
                // The other kinds list the roster by position, and a bowler whose series is 0 is
                // left out unless zero scores were asked for.
                const WeekRow& row = BowlerWeek[static_cast<size_t>(i)][static_cast<size_t>(team)];
                if (row[kSeries] > 0 || scoresIfZero)
                    bowlerLine(row);
            }
        }
        teamLines(team);
    }
};

// Heading and body each build their options here, so the caption and the column under it follow
// the same settings. The two option bits are independent: a RecapOptions value of 3 turns both on.
ClassicRecap ClassicRecapOptions()
{
    ClassicRecap recap;
    recap.kind = LeagueConst.RecapHndcpKind;
    recap.scoresIfZero = (LeagueConst.RecapOptions & 1) != 0;
    recap.byNumber = (LeagueConst.RecapOptions & 2) != 0;
    recap.winsToDate = RecapWinsToDate != 0;
    recap.handicaps = UsesHandicaps();
    recap.games = GamesPerNight();
    return recap;
}

// ---- The true recap ----

// A line of 70 blanks into which fields are laid at their columns; a later field overwrites what
// an earlier one put under it, and nothing goes past column 70.
class FixedLine {
public:
    // Columns count from 1, so column 1 is index 0. Blanks in the text overwrite too, which means
    // a padded field clears whatever lay under its whole width.
    void put(int column, const QString& text)
    {
        for (qsizetype i = 0; i < text.size(); ++i) {
            const qsizetype at = column - 1 + i;
            if (at >= 0 && at < line_.size())
                line_[at] = text[i];
        }
    }
    // Both ends are inclusive and must lie within 1 to 70, as the index is not checked here.
    bool blank(int from, int to) const
    {
        for (int c = from; c <= to; ++c)
            if (line_[c - 1] != u' ')
                return false;
        return true;
    }
    const QString& text() const { return line_; }

private:
    QString line_ = QString(70, u' ');
};

// Entries 0 to 5 are the games and entry 6 is the series. Games are made whole by CInt before they
// are compared, while the series keeps any fraction. Handicap is included only for team handicap
// types 2 and up.
std::array<float, 7> MatchScores(int team)
{
    const WeekRow& row = TeamWeek[static_cast<size_t>(team)];
    const bool handicapTeams = LeagueConst.TeamHndcpType >= 2;
    std::array<float, 7> scores {};
    for (size_t g = 0; g < 6; ++g) {
        const float game = handicapTeams ? row[kGame1 + g] + row[kTeamGameHcp1 + g] : row[kGame1 + g];
        scores[g] = static_cast<float>(plat::CInt(game));
    }
    scores[6] = handicapTeams ? row[kSeries] + row[kTeamNightHcp] : row[kSeries];
    return scores;
}

// "Lost" has one letter more and starts a column earlier, so every mark ends under the last digit
// of the score: with wonColumn 33, "Won" and "Tie" cover 33 to 35 and "Lost" 32 to 35.
void MarkResults(FixedLine& left, FixedLine& right, float l, float r, int wonColumn)
{
    if (l > r) {
        left.put(wonColumn, QStringLiteral("Won"));
        right.put(wonColumn - 1, QStringLiteral("Lost"));
    } else if (l < r) {
        left.put(wonColumn - 1, QStringLiteral("Lost"));
        right.put(wonColumn, QStringLiteral("Won"));
    } else {
        left.put(wonColumn, QStringLiteral("Tie"));
        right.put(wonColumn, QStringLiteral("Tie"));
    }
}

void WriteLine(const QString& line)
{
    ScreenTxt().text(line).endLine();
}

void TrueRecapTeam(int team, int slot, const FixedLine& results)
{
    const int games = GamesPerNight();
    const bool handicaps = UsesHandicaps();

    FixedLine teamLine;
    // The tag starts at column 30 and with a one-digit team number reaches column 63, so the lane
    // caption placed next at 61 overwrites its tail. Reversing the two would damage the caption.
    teamLine.put(1, QString(29, u' ') + TeamTag(team));
    teamLine.put(61, QStringLiteral("Lane No"));
    // The lane belongs to the slot in the week's order, not to the team number, and a slot outside
    // the table prints 0.
    teamLine.put(68, plat::RightIn(3, slot >= 0 && slot <= kMaxTeams ? LaneNos[static_cast<size_t>(slot)] : 0));
    WriteLine(teamLine.text());
    PrintTrueRecapHeading();

    float teamAverages = 0;
    std::vector<FixedLine> players;
    // Call this after the name is placed: points at 19 to 22 and the average at 24 to 26 overwrite
    // the end of a long name. Each call also adds the average to the team's sum, so it must run
    // once per player.
    auto figures = [&](FixedLine& line, const WeekRow& row) {
        const float average = std::trunc(row[kPriorAvg]);
        line.put(24, plat::RightIn(3, average));
        teamAverages += average;
        if (handicaps)
            line.put(28, plat::RightIn(3, row[kHandicap]));
        line.put(19, plat::RightIn(4, row[kNightPoints]));
        for (int g = 0; g < games; ++g)
            line.put(kTrueGameColumns[g], plat::RightIn(4, row[kGame1 + static_cast<size_t>(g)]));
    };

    // The lineup of this week only: entries left from another week would print a bowler twice.
    for (size_t i = 0; i <= kMaxPositions; ++i)
        Lineup[i][static_cast<size_t>(team)] = 0;
    for (int i = 1; i <= kMaxPositions; ++i) {
        FillLineupSlot(team, i);
        const int entry = Lineup[static_cast<size_t>(i)][static_cast<size_t>(team)];
        if (IsRosterEntry(entry) || IsBorrowedEntry(entry)) {
            // A member without a row this week is skipped and adds nothing to the team's averages.
            const WeekRow* row = LineupMemberRow(team, entry);
            if (!row)
                continue;
            RecNo = plat::TruncInteger((*row)[kRecNo]);
            GetBowlerRec();
            // The series is rebuilt from the sizes of all six games, so a negative score counts in
            // full: 150, -160 and 170 give 480 rather than 160.
            float series = 0;
            for (size_t g = 0; g < 6; ++g)
                series += std::fabs((*row)[kGame1 + g]);
            FixedLine line;
            if (!BowlerName.isEmpty()) {
                if (LeagueConst.UseNicknames == 1)
                    line.put(2, plat::LeftIn(23, (BowlerNickName.isEmpty() ? BowlerName : BowlerNickName).left(25)));
                else
                    line.put(2, plat::LeftIn(25, BowlerName.left(25)));
            } else {
                // A nameless place where nothing was bowled is dropped before figures(), so its
                // average does not count either.
                if (!(series > 0))
                    continue;
                line.put(2, plat::LeftIn(20, VacantName((*row)[kSexCode])));
            }
            // Tested before figures() puts the points at column 19, which would make the range
            // look filled. A place with no printable name gets no line, but its average still
            // counts for the team.
            const bool printed = !line.blank(2, 21);
            figures(line, *row);
            line.put(67, plat::RightIn(4, series));
            if (printed)
                players.push_back(line);
        } else if (IsSubEntry(entry)) {
            const WeekRow& row = SubWeek[static_cast<size_t>(entry - kLineupSubBase)];
            if (row[kStatus] != 0)
                continue;
            RecNo = plat::TruncInteger(row[kRecNo]);
            GetBowlerRec();
            const QString name = LeagueConst.UseNicknames == 1 && !BowlerName.isEmpty() && !BowlerNickName.isEmpty()
                                     ? BowlerNickName
                                     : BowlerName;
            FixedLine line;
            // The tag is part of the 23 characters, which leaves 20 for the name.
            line.put(2, plat::LeftIn(23, QStringLiteral("[S]") + name.left(25)));
            figures(line, row);
            line.put(67, plat::RightIn(4, row[kSeries]));
            players.push_back(line);
        }
    }

    const WeekRow& row = TeamWeek[static_cast<size_t>(team)];
    FixedLine scratch;
    // One column wider to the left than a player's average, so a four-digit sum such as 1012 still
    // ends at column 26 beneath them.
    scratch.put(23, plat::RightIn(4, teamAverages));
    for (int g = 0; g < games; ++g)
        scratch.put(kTrueGameColumns[g], plat::RightIn(4, row[kGame1 + static_cast<size_t>(g)]));
    scratch.put(67, plat::RightIn(4, row[kSeries]));
    const bool handicapTeams = LeagueConst.TeamHndcpType > 1;
    FixedLine handicapLine, handicapScores;
    if (handicapTeams) {
        for (int g = 0; g < games; ++g) {
            const size_t v = static_cast<size_t>(g);
            handicapLine.put(kTrueGameColumns[g], plat::RightIn(4, row[kTeamGameHcp1 + v]));
            handicapScores.put(kTrueGameColumns[g], plat::RightIn(4, row[kGame1 + v] + row[kTeamGameHcp1 + v]));
        }
        handicapLine.put(67, plat::RightIn(4, row[kTeamNightHcp]));
        handicapScores.put(67, plat::RightIn(4, row[kSeries] + row[kTeamNightHcp]));
        // In a team row this value holds the points won that night. They go on the last of the
        // team lines: the handicap scores if there are any, otherwise the scratch line.
        handicapScores.put(19, plat::RightIn(4, row[kStatus]));
    } else {
        scratch.put(19, plat::RightIn(4, row[kStatus]));
    }

    for (const FixedLine& line : players)
        WriteLine(line.text());
    WriteLine(scratch.text());
    if (handicapTeams) {
        WriteLine(handicapLine.text());
        WriteLine(handicapScores.text());
    }
    WriteLine(results.text());
}

} // namespace

void PrintRecapSheet()
{
    if (RetCode == 27)
        return;
    LeagueConst.LaneWeeksToShow = 0;
    if (LaneNos[1] == 0)
        ShowScheduleDialog();
    RestoreDefaultPointer();
    // Only the dialog of this recap can ask for the match points to date.
    RecapWinsToDate = 0;
    // With the dialog bypassed the stored options apply and match points to date stay off, because
    // they were just reset.
    if (LeagueConst.BypassRecapOptions == 0) {
        ShowRecapOptionsDialog();
        if (RetCode == 27)
            return;
    }
    // The offset is set before the pairing is loaded and before any heading is written.
    SchedWeekOffset = 1;
    LoadWeekPairing();
    PrintLeagueHeading();
    PrintRecapHeading();
    PrintRecapBody();
}

void PrintRecapHeading()
{
    const ClassicRecap recap = ClassicRecapOptions();
    plat::ReportLineWriter& out = ScreenTxt();
    out.text(u"Bowler");
    if (recap.winsToDate) {
        out.tab(14).text(u"Match Point");
    } else if (recap.handicaps) {
        // The three captions start at different columns so that each ends at column 40, the last
        // column of the handicap field that starts at 37.
        switch (recap.kind) {
        case 1: out.tab(30).text(u"Prior Hndcp"); break;
        case 2: out.tab(32).text(u"Cur Hndcp"); break;
        case 4: out.tab(36).text(u"Hndcp"); break;
        default: break;
        }
    }
    // G1 is printed even when the league has no games set. Each label sits two columns into its
    // field, above the last two digits.
    for (int g = 0; g < std::max(recap.games, 1); ++g)
        out.tab(kGameColumns[g] + 2).text(u'G' + QString::number(g + 1));
    // The spacing inside this text is part of the layout: the words end at columns 76, 83, 89 and
    // 95, exactly where the series, pins, games and average fields end.
    out.tab(72).text(u"Total Gtotal Games   Avg").endLine();
    if (ReportName == u"Recap Sheet")
        out.text(QString(95, u'=')).endLine();
}

void PrintRecapBody()
{
    // Cleared for all teams at once, so the slots filled for kind 4 start without entries from an
    // earlier run.
    for (auto& position : Lineup)
        position.fill(0);
    LoadWeekPairing();
    ClassicRecap recap = ClassicRecapOptions();
    plat::ReportLineWriter& out = ScreenTxt();

    const int teams = std::clamp<int>(NumTeams, 0, kMaxTeams);
    for (int k = 1; k <= teams; ++k) {
        const int team = recap.byNumber ? k : SlotTeam(MatchOrder, k);
        if (team < 1 || team > kMaxTeams)
            continue;
        out.text(TeamTag(team)).endLine();
        recap.team(team);
    }
    // As-bowled recaps have already shown their subs within the lineups, so listing them again
    // would duplicate them.
    if (recap.kind == 4)
        return;

    const int subs = std::clamp<int>(NumSubs, 0, kMaxSubs);
    bool anyActive = false;
    for (int s = 1; s <= subs; ++s)
        anyActive = anyActive || SubWeek[static_cast<size_t>(s)][kStatus] == 0;
    // Without an active sub the report ends here, also without the two closing line ends.
    if (!anyActive)
        return;
    bool first = true;
    for (int s = 1; s <= subs; ++s) {
        const WeekRow& row = SubWeek[static_cast<size_t>(s)];
        if (row[kStatus] != 0 || (row[kSeries] == 0 && !recap.scoresIfZero))
            continue;
        // The banner waits for the first sub that is really printed, so active subs who did not
        // bowl cause no empty section.
        if (first) {
            out.text(QString(35, u'=') + QStringLiteral("[ Subs ]") + QString(36, u'=')).endLine();
            first = false;
        }
        recap.subLine(row, false);
    }
    out.endLine().endLine();
}

void PrintTrueRecapHeading()
{
    const int games = GamesPerNight();
    plat::ReportLineWriter& out = ScreenTxt();
    // The captions end where the fields below them end: "Points Won" at 22, "Avg" at 26, "Hnd" at
    // 30 and G1 at 35.
    out.text(u" Bowler").tab(13).text(u"Points Won").tab(24).text(u"Avg").tab(28).text(u"Hnd").tab(34).text(u"G1");
    for (int g = 2; g <= games; ++g)
        out.tab(34 + 5 * (g - 1)).text(u'G' + QString::number(g));
    out.tab(65).text(u"Series").endLine();
}

void PrintTrueRecap()
{
    LoadWeekPairing();
    // The team handicaps are summed once for the whole report, before MatchScores and the team
    // lines read them.
    SumTeamHandicap();
    const ConstantRec& c = LeagueConst;
    plat::ReportLineWriter& out = ScreenTxt();
    out.text(plat::LeftIn(30, c.LeagueName))
        .tab(33)
        .text(QStringLiteral("Week  [ ") + plat::TrimmedNumber(WeekNo) + QStringLiteral(" ]"))
        .tab(61);
    if (c.EuroDates != 0) {
        FormatWeekDate();
        out.text(DateText);
    } else {
        out.text(FormatDateText(WeekDate));
    }
    out.endLine();

    const int teams = std::clamp<int>(NumTeams, 0, kMaxTeams);
    // Week 0 has no match order to follow, so the slot number itself serves as the team number.
    auto slotTeam = [&](int slot) { return WeekNo == 0 ? slot : SlotTeam(MatchOrder, slot); };
    // Indexed by slot from 1. A line that is never marked stays blank, as for all teams in week 0.
    std::vector<FixedLine> results(static_cast<size_t>(teams) + 2);
    if (WeekNo > 0) {
        const int games = GamesPerNight();
        // Slots 1 and 2 meet, then 3 and 4, and so on. With five teams the loop stops after slot
        // 4, and the fifth team keeps a blank results line. All matches are decided before
        // printing starts, because a team's line depends on its opponent's scores.
        for (int j = 1; j + 1 <= teams; j += 2) {
            const int left = slotTeam(j), right = slotTeam(j + 1);
            if (left < 1 || left > kMaxTeams || right < 1 || right > kMaxTeams)
                continue;
            const std::array<float, 7> l = MatchScores(left), r = MatchScores(right);
            FixedLine& leftLine = results[static_cast<size_t>(j)];
            FixedLine& rightLine = results[static_cast<size_t>(j) + 1];
            for (int g = 1; g <= games; ++g)
                MarkResults(leftLine, rightLine, l[static_cast<size_t>(g - 1)], r[static_cast<size_t>(g - 1)],
                            28 + 5 * g);
            // The series is marked only when the league awards points for it. Column 68 makes the
            // marks end at 70, under the series total.
            if (c.SeriesPoints > 0)
                MarkResults(leftLine, rightLine, l[6], r[6], 68);
        }
    }
    for (int j = 1; j <= teams; ++j) {
        const int team = slotTeam(j);
        if (team < 1 || team > kMaxTeams)
            continue;
        if (j > 1)
            out.endLine();
        TrueRecapTeam(team, j, results[static_cast<size_t>(j)]);
    }
}
