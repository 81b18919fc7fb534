/*
 * Prints the score sheets of the week's matches, either as fixed-column text into the report
 * buffer or drawn by position on the printer. Each entry routine walks the slots of MatchOrder,
 * one team or one pair at a time, and fills the sheet from the week rows and the master records.
 * Text goes through SheetWriter, which counts lines so that sheets land at fixed places, and
 * drawing goes through SheetDrawing, which stops at the first printer failure. Values 29 and 31 of
 * the team rows serve as working space on the way, so every entry routine holds a KeptTeamValues
 * that puts them back. Team averages must stand in value 31 before pair handicaps are calculated
 * from them.
 */
#include "reports/ScoreSheets.h"

#include "core/Averages.h"
#include "core/Dates.h"
#include "core/FileMessages.h"
#include "core/MasterRecords.h"
#include "core/PairHandicaps.h"
#include "core/State.h"
#include "platform/Files.h"
#include "platform/Messages.h"
#include "platform/OldRuntime.h"
#include "platform/ReportLine.h"
#include "platform/Win1252.h"
#include "reports/ReportBuffer.h"

#include <QDir>
#include <QFile>
#include <QStringList>

#include <algorithm>
#include <array>
#include <utility>

namespace {

// Bowler row values read here.
enum : int {
    kRecNo = 0,
    kGames = 11,
    kCurAvg = 14,
    kCurHcp = 15,
    kHighGame = 17,
    kHighGameHcp = 18,
    kHighSeries = 19,
    kHighSeriesHcp = 20,
};
// Team row values.
enum : int {
    kTeamHcp = 29,
    kTeamAvg = 31,
};

// Stands in for a position or team that does not exist. Its record number is zero, so the name
// lookup gives an empty name, and its zero average and handicap add nothing to a total.
const WeekRow kNoRow {};

bool IsTeam(int team)
{
    return team >= 1 && team <= kMaxTeams;
}

// Slots count from 1, and slots 1 and 2 form the first match, 3 and 4 the second. A slot outside
// MatchOrder gives team 0, which IsTeam refuses, so callers can go on without a check of their
// own.
int SlotTeam(int slot)
{
    return slot >= 0 && slot < static_cast<int>(MatchOrder.size()) ? MatchOrder[slot] : 0;
}

int SlotLane(int slot)
{
    return slot >= 0 && slot <= kMaxTeams ? LaneNos[slot] : 0;
}

// Returns a reference into the live table, or to the shared empty row, so nothing is copied. The
// position is the first index and the team the second, the reverse of the parameter order many
// calls suggest.
const WeekRow& BowlerRow(int position, int team)
{
    return IsTeam(team) && position >= 1 && position <= kMaxPositions ? BowlerWeek[position][team] : kNoRow;
}

// The team's 30-character name of its master record; blanks for a slot without a team.
QString TeamName(int team)
{
    // The record number is passed through the shared RecNo, which this call therefore changes. The
    // name is returned as a string of its own, so a later lookup into TeamRecBuf does not disturb
    // it.
    RecNo = IsTeam(team) ? plat::TruncInteger(TeamWeek[team][kRecNo]) : int16_t(0);
    if (RecNo <= 0)
        return QString(30, u' ');
    GetTeamRec();
    return plat::LeftIn(30, TeamRecBuf.TeamName);
}

// The display name of the bowler of the row (nicknames as the league chose); empty for none.
QString BowlerDisplayName(const WeekRow& row)
{
    // Works through the shared RecNo and BowlerName like the team lookup. An empty position has
    // record number 0 and is answered before any record is read, so the name of the bowler looked
    // up before cannot show up in its place.
    RecNo = plat::TruncInteger(row[kRecNo]);
    if (RecNo <= 0)
        return {};
    GetBowlerRec();
    return BowlerName;
}

bool Has(int bit)
{
    // Tests ScoreSheetOptions, the stored option bits. Several printers also take switches from
    // ScoreSheetChoice, so a column can depend on one, on the other or on both.
    return (ScoreSheetOptions & bit) != 0;
}

// Whole averages and handicaps of a team's lineup positions.
struct TeamTotals {
    float averages = 0;
    float handicaps = 0;
};

// Adds up positions 1 to LineupSize only, so roster positions after the lineup do not count. Slots
// without a team add zeros and give zero totals.
TeamTotals LineupTotals(int team)
{
    TeamTotals t;
    for (int h = 1; h <= LineupSize; ++h) {
        const WeekRow& row = BowlerRow(h, team);
        // Each average is cut to a whole number before it is added: 150.7 and 160.6 give 310, not
        // 311.3. The total thus agrees with the whole averages printed above it. Handicaps are
        // added as they are stored.
        t.averages += plat::Fix(row[kCurAvg]);
        t.handicaps += row[kCurHcp];
    }
    return t;
}

// The pair's team averages into value 31 of both rows, then their team handicaps (value 29).
void PairHandicaps(int left, const TeamTotals& l, int right, const TeamTotals& r)
{
    // The averages have to be stored first, because the pair calculation takes them from value 31.
    // If only one side is a real team, its average is still stored but value 29 stays as it was.
    if (IsTeam(left))
        TeamWeek[left][kTeamAvg] = l.averages;
    if (IsTeam(right))
        TeamWeek[right][kTeamAvg] = r.averages;
    if (IsTeam(left) && IsTeam(right))
        CalcPairHandicaps(static_cast<int16_t>(left), static_cast<int16_t>(right));
}

// "Team Hndcp" and the team handicap in 4 columns; the blind team has none to give.
QString TeamHandicapText(int team)
{
    // The blind team is tested first, so whatever value 29 holds for it is never printed.
    if (team == LeagueConst.BlindTeamNo)
        return QStringLiteral("Team Handicap   0");
    return QStringLiteral("Team Hndcp") + plat::RightIn(4, IsTeam(team) ? TeamWeek[team][kTeamHcp] : 0.0f);
}

// The comment is printed when, control characters taken as blanks, it holds anything else.
bool CommentHasText(const QString& comment)
{
    for (const QChar c : comment)
        if (c.unicode() > 32)
            return true;
    return false;
}

// Lines of the comment as written (its own line ends and the one after it).
int CommentLines(const QString& comment)
{
    // Two lines joined by one CR LF count as 2. A comment that itself ends in CR LF also counts
    // one more, because the writer adds another line end after it.
    return static_cast<int>(comment.count(QLatin1String("\r\n"))) + 1;
}

// A fixed-width line filled field by field; a field overwrites what stands under it and never
// makes the line longer.
class FixedLine {
public:
    explicit FixedLine(int width) : text_(width, u' ') {}
    void put(int column, const QString& field)
    {
        // Columns count from 1 and string positions from 0. The field is clipped at the right
        // edge: a 5-character field at column 78 of an 80-wide line keeps 3 characters. A column
        // before 1 or past the end writes nothing.
        const int at = column - 1;
        const int n = std::min(static_cast<int>(field.size()), static_cast<int>(text_.size()) - at);
        if (at >= 0 && n > 0)
            text_.replace(at, n, field.left(n));
    }
    const QString& text() const { return text_; }

private:
    QString text_;
};

// Writes the report's lines and counts them, for the padding of a sheet.
class SheetWriter {
public:
    // Refers to the shared text channel, so several writers would write into the same file. The
    // channel must be open when lines are written, since text sent to a closed one is lost.
    plat::ReportLineWriter& out = ScreenTxt();
    int lines = 0;
    // Lines have to end here to be counted. Ending one directly on the channel leaves the count
    // short, and the padding that relies on it would then push the next sheet too far down.
    void end()
    {
        out.endLine();
        ++lines;
    }
    void blank(int n = 1)
    {
        for (int i = 0; i < n; ++i)
            end();
    }
    void line(const QString& text)
    {
        out.text(text);
        end();
    }
    void comment(const QString& text)
    {
        if (!CommentHasText(text))
            return;
        // The text may hold line ends of its own, which the channel call does not report back, so
        // the whole comment is counted at once instead of through end().
        out.text(text);
        out.endLine();
        lines += CommentLines(text);
    }
};

// "Screen.Txt" afresh behind the dark-red prefix of the rich text.
void StartTextSheets()
{
    SetBlackPars();
    WriteScreenRtf(ParDarkRed);
    OpenScreenTxt();
    // The value -1 makes the program's own viewer and the editor take "Screen.Txt" instead of the
    // rich text.
    ReportIsText = -1;
}

// Yes skips the match. Form A's question names the left team by the 27 characters its box holds.
bool SkipMatch(int left, int right, int leftWidth = 30)
{
    const QString prompt = QStringLiteral("Skip these two teams?\r\n\r\n") + TeamName(left).left(leftWidth) + u' ' +
                           TeamName(right);
    // No is the default button, so pressing Enter prints the match.
    return plat::MsgBox(prompt, plat::MB_YESNO | plat::MB_DEFBUTTON2, QStringLiteral("[ Selectively print sheets ]")) ==
           plat::IDYES;
}

// Team values 29 and 31 of every team, put back when the writer ends.
class KeptTeamValues {
public:
    // Must be created before the first handicap calculation of a run, otherwise it would keep
    // values that are already overwritten.
    KeptTeamValues()
    {
        for (int team = 0; team <= kMaxTeams; ++team)
            kept_[team] = {TeamWeek[team][kTeamHcp], TeamWeek[team][kTeamAvg]};
    }
    // Runs on every way out of the printing routine, including the early return when the user
    // cancels, so the week's own figures survive the handicaps worked out for the sheets.
    ~KeptTeamValues()
    {
        for (int team = 0; team <= kMaxTeams; ++team) {
            TeamWeek[team][kTeamHcp] = kept_[team].first;
            TeamWeek[team][kTeamAvg] = kept_[team].second;
        }
    }
    // A copy would write the values back a second time, at the end of its own life, over whatever
    // was calculated since.
    KeptTeamValues(const KeptTeamValues&) = delete;
    KeptTeamValues& operator=(const KeptTeamValues&) = delete;

private:
    std::array<std::pair<float, float>, kMaxTeams + 1> kept_;
};

// ---- Types 1 and 2 ----

void CarbonBowlerBlock(SheetWriter& w, int left, int right, bool fullSheet)
{
    // Prints one row per roster position for both teams side by side. The full sheet takes one
    // line per position. The other form always takes two, even when the upper one is blank, so
    // five positions fill ten lines whichever columns are switched on.
    const bool handicap = Has(kSheetHandicap);
    const bool average = Has(kSheetAverage);
    const bool names = LeagueConst.NoBowlerName != 1;
    const int rightHcpColumn = fullSheet ? 56 : 59;
    for (int h = 1; h <= BowlersPerTeam; ++h) {
        const WeekRow& l = BowlerRow(h, left);
        const WeekRow& r = BowlerRow(h, right);
        FixedLine upper(80);
        FixedLine lower(80);
        if (names) {
            lower.put(1, BowlerDisplayName(l).left(14));
            // A 17-character name covers columns 40 to 56. On the full sheet the handicap starts
            // at column 56 and is put afterwards, so it takes over the last of those columns.
            // Changing the order of the puts would let the name cover the handicap.
            lower.put(40, BowlerDisplayName(r).left(17));
        }
        // When average and handicap are both wanted on the two-line form, this step leaves the
        // handicap to the last case below, which prints the average above it.
        if (handicap && (!average || fullSheet)) {
            lower.put(16, plat::RightIn(3, l[kCurHcp]));
            lower.put(rightHcpColumn, plat::RightIn(3, r[kCurHcp]));
        }
        if (fullSheet) {
            if (handicap) {
                // With the average option on, the high game and series come from values 17 and 19.
                // Without it they come from 18 and 20, their handicap counterparts.
                const int game = average ? kHighGame : kHighGameHcp;
                const int series = average ? kHighSeries : kHighSeriesHcp;
                // The same four fields for each side at steps of four columns: average at 21,
                // games at 25, high game at 29 and series at 33, and for the right side 61, 65, 69
                // and 73. These match the heading line written by CarbonSheet and must move
                // together with it.
                for (const auto& [row, at] : {std::pair {&l, 21}, std::pair {&r, 61}}) {
                    lower.put(at, plat::RightIn(3, plat::Fix((*row)[kCurAvg])));
                    lower.put(at + 4, plat::RightIn(3, (*row)[kGames]));
                    lower.put(at + 8, plat::RightIn(3, (*row)[game]));
                    lower.put(at + 12, plat::RightIn(3, (*row)[series]));
                }
            }
            w.line(lower.text());
            continue;
        }
        if (average && !handicap) {
            lower.put(16, plat::RightIn(3, plat::Fix(l[kCurAvg])));
            lower.put(59, plat::RightIn(3, plat::Fix(r[kCurAvg])));
        }
        if (average && handicap) {
            upper.put(16, plat::RightIn(3, plat::Fix(l[kCurAvg])));
            upper.put(59, plat::RightIn(3, plat::Fix(r[kCurAvg])));
            lower.put(16, plat::RightIn(3, l[kCurHcp]));
            lower.put(59, plat::RightIn(3, r[kCurHcp]));
        }
        // In this form the upper line carries only averages, and only when handicaps are printed
        // too. With a single figure per bowler it is written blank and the figure stands beside
        // the name.
        w.line(upper.text());
        w.line(lower.text());
    }
}

// Writes one match: heading, teams and lanes, the bowler block, the totals and the comment. Its
// line count is left in the writer, where the caller uses it to place the next match.
void CarbonSheet(SheetWriter& w, int slot, const QString& date, bool fullSheet, const ScoreSheetChoice& choice)
{
    const int left = SlotTeam(slot);
    const int right = SlotTeam(slot + 1);
    plat::ReportLineWriter& out = w.out;
    out.tab(7).text(plat::LeftIn(30, LeagueConst.LeagueName)).tab(43).text(u"Week #");
    out.tab(50).text(plat::LeftIn(2, LaneRecord.WeekNo)).tab(60).text(date);
    w.end();
    w.blank();
    out.tab(5).text(TeamName(left).left(27)).tab(34).text(plat::RightIn(2, SlotLane(slot)));
    out.tab(48).text(TeamName(right).left(27)).tab(76).text(plat::RightIn(2, SlotLane(slot + 1)));
    w.end();
    w.blank(fullSheet ? 27 : 2);

    const TeamTotals l = LineupTotals(left);
    const TeamTotals r = LineupTotals(right);
    const bool handicapTotals = Has(kSheetTotalHandicaps) && Has(kSheetHandicap);
    if (fullSheet) {
        PairHandicaps(left, l, right, r);
        w.blank(3);
        w.line(QStringLiteral("Bowler's Name Hndcp Avg Gms HiG HiS    Bowler's Name  Hndcp Avg Gms HiG HiS"));
        w.line(QString(79, u'='));
        CarbonBowlerBlock(w, left, right, true);
        if (l.averages > 0) {
            out.tab(15).text(plat::RightIn(4, l.averages)).tab(55).text(plat::RightIn(4, r.averages));
            w.end();
        }
        if (handicapTotals && l.handicaps + r.handicaps > 0) {
            out.tab(16).text(plat::RightIn(3, l.handicaps)).tab(56).text(plat::RightIn(3, r.handicaps));
            w.end();
        }
    } else {
        CarbonBowlerBlock(w, left, right, false);
        w.blank();
        // Has to come before the team handicap line below, which reads the value 29 calculated
        // here.
        PairHandicaps(left, l, right, r);
        if (Has(kSheetTotalAverages)) {
            // With the average option off the line is still ended, only empty, so the handicap
            // lines that follow keep their place on the form.
            if (Has(kSheetAverage))
                out.tab(15).text(plat::RightIn(4, l.averages)).tab(58).text(plat::RightIn(4, r.averages));
            w.end();
        }
        if (Has(kSheetTeamHandicaps) && LeagueConst.TeamHndcpOnSheet == 1) {
            out.tab(5).text(TeamHandicapText(left)).tab(48).text(TeamHandicapText(right));
            w.end();
        }
        if (handicapTotals) {
            out.tab(16).text(plat::RightIn(3, l.handicaps)).tab(59).text(plat::RightIn(3, r.handicaps));
            w.end();
        }
    }
    // The comment's lines are counted as well, so a longer comment shortens the padding after the
    // sheet instead of moving the next one.
    w.comment(choice.Comment);
}

// ---- Type 7 ----

// The sheet's date from the characters of WeekDate: month, day, the last four as the year.
QString FormCDate()
{
    // Takes the characters by position and ignores the separators: "09-05-1998" gives 09/05/1998,
    // or 05/09/1998 when EuroDates is set.
    const QString month = WeekDate.mid(0, 2);
    const QString day = WeekDate.mid(3, 2);
    const QString year = WeekDate.right(4);
    return LeagueConst.EuroDates != 0 ? day + u'/' + month + u'/' + year : month + u'/' + day + u'/' + year;
}

// Where one side's handicap, name and average stand on a row of form C.
struct FormCColumns {
    int handicap, name, average;
};
// The left side has its handicap in columns 1 to 3, a name of up to 16 characters from 5 and the
// average from 22. The right side repeats this from column 52, where the average follows the name
// without a gap.
constexpr FormCColumns kFormCLeft {1, 5, 22};
constexpr FormCColumns kFormCRight {52, 56, 72};

void FormCSide(FixedLine& line, const WeekRow& row, bool names, bool handicap, const FormCColumns& at)
{
    const QString name = names ? BowlerDisplayName(row) : QString();
    // A row without a name prints nothing at all, so switching the names off also removes the
    // handicap and average of every row.
    if (name.trimmed().isEmpty())
        return;
    if (handicap)
        line.put(at.handicap, plat::RightIn(3, row[kCurHcp]));
    line.put(at.name, name.left(16));
    line.put(at.average, plat::RightIn(3, plat::Fix(row[kCurAvg])));
}

// Writes one match on form C and keeps a line counter of its own, because the lower part of the
// form has to start at a fixed line however many bowler rows were printed.
void FormCSheet(SheetWriter& w, int slot, const QString& date, int rows, const ScoreSheetChoice& choice)
{
    const int left = SlotTeam(slot);
    const int right = SlotTeam(slot + 1);
    plat::ReportLineWriter& out = w.out;
    out.tab(9).text(plat::LeftIn(30, LeagueConst.LeagueName));
    out.tab(79).text(plat::LeftIn(2, LaneRecord.WeekNo)).tab(91).text(date);
    w.end();
    w.blank(2);
    out.tab(5).text(TeamName(left)).tab(48).text(plat::RightIn(2, SlotLane(slot)));
    out.tab(58).text(TeamName(right)).tab(98).text(plat::RightIn(2, SlotLane(slot + 1)));
    w.end();
    w.blank(2);

    TeamTotals l = LineupTotals(left);
    TeamTotals r = LineupTotals(right);
    PairHandicaps(left, l, right, r);
    // Done after the pair calculation, which uses only the averages. Zero handicaps here suppress
    // the totals further down, choose the shorter spacing after them and put zeros into the
    // handicap box.
    if (!(Has(kSheetTotalHandicaps) && Has(kSheetHandicap)))
        l.handicaps = r.handicaps = 0;

    const bool names = !choice.NoNames;
    for (int i = 1; i <= rows; ++i) {
        // Each bowler takes two lines, a blank one and the printed one, which is the 2 * rows in
        // the counter below.
        w.blank();
        FixedLine line(85);
        FormCSide(line, BowlerRow(i, left), names, choice.Handicap, kFormCLeft);
        FormCSide(line, BowlerRow(i, right), names, choice.Handicap, kFormCRight);
        w.line(line.text());
    }

    w.blank();
    bool written = false;
    if (l.handicaps + r.handicaps > 0) {
        out.tab(1).text(plat::RightIn(3, l.handicaps));
        written = true;
    }
    if (l.averages > 0) {
        out.tab(21).text(plat::RightIn(4, l.averages));
        written = true;
    }
    if (r.handicaps > 0) {
        out.tab(52).text(plat::RightIn(3, r.handicaps));
        written = true;
    }
    if (r.averages > 0) {
        out.tab(71).text(plat::RightIn(4, r.averages));
        written = true;
    }
    if (written)
        w.end();

    // Where the sheet stands on the form: the handicap box has its own place near the foot.
    int counter = 6 + 2 * rows;
    if (l.handicaps == 0 && r.handicaps == 0) {
        counter += 1;
    } else {
        w.blank(2);
        counter += 3;
    }
    // Each branch raises the counter by one more than the lines it writes. That extra one accounts
    // for the totals line above, which the counter has not included yet.
    if (choice.TeamHandicaps) {
        if (LeagueConst.TeamHndcpOnSheet == 1) {
            out.tab(11).text(TeamHandicapText(left)).tab(61).text(TeamHandicapText(right));
            w.end();
            counter += 2;
        } else {
            counter += 1;
        }
    } else {
        w.blank();
        counter += 2;
    }
    for (; counter <= 22; ++counter)
        w.blank();

    if (choice.HandicapInBox) {
        const int games = LeagueConst.GamesPerSession;
        // Only one to four games have boxes on this form. They start at columns 27, 32, 37 and 42
        // on the left and 77, 82, 87 and 92 on the right. Any other number writes no box line.
        if (games >= 1 && games <= 4) {
            for (int g = 0; g < games; ++g) {
                out.tab(27 + 5 * g).text(plat::RightIn(3, l.handicaps));
            }
            for (int g = 0; g < games; ++g)
                out.tab(77 + 5 * g).text(plat::RightIn(3, r.handicaps));
            w.end();
        }
        w.blank();
    } else {
        // Takes the same two lines as the box line and its blank, so the comment starts at the
        // same height with or without the box.
        w.blank(2);
    }
    w.comment(choice.Comment);
}

// ---- Types 3 and 4 ----

// The fixed pieces of a plain-paper sheet for a number of games a night.
struct PlainPieces {
    const char* cells;      // the game cells, from column 49 of every row
    const char* heading;    // the column heading from column 38, without and with the handicap
    const char* headingHcp;
    const char* subRow;     // the whole sub row
    const char* won;        // "Won / Lost" and its boxes, from column 38
    const char* underTotals; // type 4: from column 50 under the totals; empty for none
    int handicapCells;      // cells of the handicap box line and their width
    int handicapWidth;
    const char* handicapBar; // what closes each of them
    int totalWidth;         // the total cell's width and its closing bar
    const char* totalBar;
};

// The four entries serve up to three, four, five and six games, in that order. In each one the
// handicap cells with their bars and the total cell add up to 32 columns, for instance 4 * (5 + 1)
// + 6 + 2 for four games, which fills the line from column 51 to the right border at 82. A changed
// width has to keep that sum.
const PlainPieces kPlainPieces[4] = {
    {" |       |       |       |       |", "| Avg |     | Game1 | Game2 | Game3 | Total |",
        "| Avg |Hndcp| Game1 | Game2 | Game3 | Total |",
        "       | |Sub|                       |     |     |       |       |       |       |",
        "Won / Lost       [ ]     [ ]     [ ]    [ ]  ", "|_______|_______|_______|_______|", 3, 6, " |", 6, " |"},
    {" |     |     |     |     |       |", "| Avg |     |Game1|Game2|Game3|Game4| Total |",
        "| Avg |Hndcp|Game1|Game2|Game3|Game4| Total |",
        "       | |Sub|                       |     |     |     |     |     |     |       |",
        "Won / Lost     [ ]   [ ]   [ ]   [ ]    [ ]  ", "|_____|_____|_____|_____|_______|", 4, 5, "|", 6, " |"},
    {" |    |    |    |    |    |      |", "| Avg |     |Gam1|Gam2|Gam3|Gam4|Gam5|Total |",
        "| Avg |Hndcp|Gam1|Gam2|Gam3|Gam4|Gam5|Total |",
        "       | |Sub|                       |     |     |    |    |    |    |    |      |",
        "Won / Lost    [ ]  [ ]  [ ]  [ ]  [ ]   [ ]  ", "|____|____|____|____|____|______|", 5, 4, "|", 6, "|"},
    {" |   |   |   |   |   |   |       |", "| Avg |     |Gm1|Gm2|Gm3|Gm4|Gm5|Gm6| Total |",
        "| Avg |Hndcp|Gm1|Gm2|Gm3|Gm4|Gm5|Gm6| Total |",
        "       | |Sub|                       |     |     |   |   |   |   |   |   |       |",
        "Won / Lost   [ ] [ ] [ ] [ ] [ ] [ ]    [ ]  ", "", 6, 3, "|", 6, " |"},
};

// The pieces of the league's games a night; none outside 1 to 6, which leaves the heading, the
// game cells and the handicap cells out.
const PlainPieces* PlainPiecesOf(int games)
{
    if (games >= 1 && games <= 3)
        return &kPlainPieces[0];
    // Four games take entry 1, five entry 2 and six entry 3.
    if (games >= 4 && games <= 6)
        return &kPlainPieces[games - 3];
    return nullptr;
}

const QString kOrLine =
    QStringLiteral("       |----------or-------------------------------------------------------------|");
// Seven blanks and 75 dashes make 82 columns. The row rule has 8 + 73 + 1, so both end under the
// border in column 82.
const QString kTopRule = QString(7, u' ') + QString(75, u'-');
const QString kRowRule = QStringLiteral("       |") + QString(73, u'-') + u'|';
const QString kTotalRule =
    QStringLiteral("       |                 |-------------------------------------------------------|");
const QStringList kHandicapCalculationBox = {QStringLiteral("|---HANDICAP CALCULATION---|"),
    QStringLiteral("| Team Number |      |     |"), QStringLiteral("|--------------------------|"),
    QStringLiteral("| Team Number |      |     |"), QStringLiteral("|--------------------------|"),
    QStringLiteral("| Difference  |            |"), QStringLiteral("|--------------------------|")};

// The date of the text sheets: the league's order, or the stored date month first.
QString SheetDate()
{
    if (LeagueConst.EuroDates != 0) {
        // Leaves its result in the shared DateText, which is therefore read straight away.
        FormatWeekDate();
        return DateText;
    }
    return FormatDateText(WeekDate);
}

// Yes skips the team, No prints it, Cancel ends the run.
int AskSkipTeam(int team)
{
    const QString prompt = QStringLiteral("Skip this team?\r\n\r\n") + TeamName(team);
    return plat::MsgBox(prompt, plat::MB_YESNOCANCEL | plat::MB_DEFBUTTON2,
                        QStringLiteral("[ Selectively print sheets ]"));
}

// The team of a slot's opponent: the other slot of its match.
int OpponentSlot(int slot)
{
    // Slot 3 gives 4 and slot 4 gives 3.
    return slot % 2 == 1 ? slot + 1 : slot - 1;
}

// The pair's team handicaps for the team in `slot`, from the team averages already in value 31.
float PairTeamHandicap(int slot)
{
    // Calculates the pair anew on each call and then reads this team's value. Without a real
    // opponent nothing is calculated and the value already in the row is returned.
    const int team = SlotTeam(slot);
    const int other = SlotTeam(OpponentSlot(slot));
    if (!IsTeam(team))
        return 0;
    if (IsTeam(other)) {
        // The team of the odd slot is passed as the left one, whichever of the two is asked for.
        // Both sheets of a match thus rest on the same calculation.
        const int left = slot % 2 == 1 ? team : other;
        const int right = slot % 2 == 1 ? other : team;
        CalcPairHandicaps(static_cast<int16_t>(left), static_cast<int16_t>(right));
    }
    return TeamWeek[team][kTeamHcp];
}

// Writes the sheet of one team, 82 columns wide: heading, bowler rows, the result lines and the
// foot. The ruled form adds dashed lines between them, and without table pieces for the number of
// games the cells are left out while the rest is still printed.
void PlainSheet(SheetWriter& w, int slot, bool ruled, const QString& date, const ScoreSheetChoice& choice)
{
    const ConstantRec& c = LeagueConst;
    const int team = SlotTeam(slot);
    const PlainPieces* pieces = PlainPiecesOf(c.GamesPerSession);
    const QString cells = pieces ? QString::fromLatin1(pieces->cells) : QString();
    plat::ReportLineWriter& out = w.out;

    w.line(ruled ? kTopRule : QString(82, u' '));
    {
        FixedLine name(82);
        name.put(1, QStringLiteral("       |"));
        name.put(82, QStringLiteral("|"));
        // Centres the name about column 40. A 20-character name has half 10 and starts at column
        // 30, and one of 30 characters starts at 25. The width comes from the trimmed name, as
        // trailing blanks would pull it to the left.
        const double half = LeagueConst.LeagueName.trimmed().size() / 2.0;
        name.put(40 - plat::CInt(half), plat::LeftIn(30, LeagueConst.LeagueName));
        w.line(name.text());
    }
    out.text(u"       |").text(u"  Team  ").text(plat::NumberForm(static_cast<float>(team)));
    out.tab(22).text(u"Date:").tab(27).text(date.trimmed());
    out.tab(49).text(u"Week #").tab(57).text(plat::RightIn(2, static_cast<float>(plat::Val(LaneRecord.WeekNo))));
    out.tab(65).text(u"Lane").tab(72).text(plat::RightIn(2, SlotLane(slot))).tab(82).text(u"|");
    w.end();
    if (ruled)
        w.line(kRowRule);

    out.text(u"       |");
    if (c.ScoreSheetPoints == 1) {
        // Prints the team's value 14 when SortOnCurrent is 1, otherwise value 12. The name is cut
        // to 23 characters here, ending in column 31, because this number fills columns 32 to 37
        // just before the heading.
        const float points = IsTeam(team) ? TeamWeek[team][c.SortOnCurrent == 1 ? 14 : 12] : 0.0f;
        out.text(TeamName(team).left(23)).tab(32).text(plat::RightIn(6, plat::Format(points, "####.0")));
    } else {
        out.text(TeamName(team).left(26));
    }
    if (pieces)
        out.tab(38).text(QString::fromLatin1(choice.Handicap ? pieces->headingHcp : pieces->heading));
    w.end();
    if (ruled)
        w.line(kRowRule);

    // Rows: the number typed, else the whole roster empty; one more for the totals.
    const int typed = plat::CInt(plat::Val(choice.Bowlers));
    int rows = typed != 0 ? typed : BowlersPerTeam;
    // The totals get a row after the bowlers. With no number typed this row exists as well, but
    // stays empty like the others.
    if (Has(kSheetTotalAverages) || Has(kSheetTotalHandicaps))
        ++rows;
    float averages = 0;
    float handicaps = 0;
    for (int i = 1; i <= rows; ++i) {
        const WeekRow& row = BowlerRow(i, team);
        // With nothing typed no row is a bowler row, so the sheet comes out as an empty form to be
        // filled in by hand.
        const bool bowlerRow = typed > 0 && i <= typed;
        QString name;
        if (bowlerRow) {
            TempStr = BowlerDisplayName(row).trimmed();
            // Takes no argument and works on the shared TempStr, which is why the name passes
            // through that variable.
            TrimNullTemp();
            name = TempStr.left(20);
        }
        const bool named = bowlerRow && !name.isEmpty();
        // Only rows that are both printed and in the lineup are summed. With 3 typed and a lineup
        // of 5 the totals cover three bowlers, so they can be lower than those of LineupTotals.
        if (bowlerRow && i <= LineupSize) {
            averages += plat::Fix(row[kCurAvg]);
            handicaps += row[kCurHcp];
        }
        out.text(u"       |");
        // Leaves out the name alone. The average and handicap depend on whether the bowler has a
        // name, not on whether it is shown, so they still appear.
        if (!choice.NoNames)
            out.text(name);
        out.tab(38).text(u"|");
        if (Has(kSheetAverage) && named)
            out.tab(40).text(plat::RightIn(3, plat::Fix(row[kCurAvg])));
        // The total starts one column before the averages because it is four wide, so that the
        // units stand under each other in column 42.
        if (Has(kSheetTotalAverages) && Has(kSheetAverage) && typed > 0 && i == typed + 1)
            out.tab(39).text(plat::RightIn(4, averages));
        out.tab(44).text(u"|");
        if (choice.Handicap && named)
            out.tab(46).text(plat::RightIn(3, row[kCurHcp]));
        if (Has(kSheetTotalHandicaps) && choice.TotalHandicaps && typed > 0 && i == typed + 1)
            out.tab(46).text(plat::RightIn(3, handicaps));
        if (pieces)
            out.tab(49).text(cells);
        w.end();
        // The extra pair of lines is for roster positions. A totals row that comes after the whole
        // roster gets none.
        if (c.ExtraSubLine == 1 && i <= BowlersPerTeam) {
            w.line(kOrLine);
            if (pieces)
                w.line(QString::fromLatin1(pieces->subRow));
        }
        if (ruled)
            w.line(kRowRule);
    }

    w.line(QStringLiteral("       |     Won:_______ | Sub Total |     |    ") + cells);
    if (ruled)
        w.line(kTotalRule);
    if (!choice.HandicapInBox) {
        w.line(QStringLiteral("       |    Lost:_______ | Handicap  |     |    ") + cells);
    } else {
        // The handicap method decides the figure: 3 and 4 compare the two teams, 2 takes the sum
        // of the lineup's handicaps, and any other method prints zeros.
        float h = 0;
        if (c.TeamHndcpType == 3 || c.TeamHndcpType == 4)
            h = PairTeamHandicap(slot);
        else if (c.TeamHndcpType == 2)
            h = LineupTotals(team).handicaps;
        QString line = QStringLiteral("       |    Lost:_______ | Handicap              |");
        if (pieces) {
            // The same handicap goes into each game cell and its multiple into the total: 12 with
            // four cells gives 12 four times and then 48. The factor is the number of cells on the
            // form, which is three for one or two games as well.
            for (int cell = 0; cell < pieces->handicapCells; ++cell)
                line += plat::RightIn(pieces->handicapWidth, h) + QLatin1String(pieces->handicapBar);
            line += plat::RightIn(pieces->totalWidth, h * static_cast<float>(pieces->handicapCells)) +
                    QLatin1String(pieces->totalBar);
        }
        w.line(line);
    }
    if (ruled)
        w.line(kTotalRule);
    w.line(QStringLiteral("       | Opp Int:_______ | Totals               ") + cells);
    if (ruled)
        w.line(kTopRule);

    // The line is not ended here. The team handicap shares it with the bar under the totals on the
    // ruled form, or with "Won / Lost" when there is no such bar.
    if (Has(kSheetTeamHandicaps)) {
        if (c.TeamHndcpType == 2) {
            out.tab(9).text(u"Team Handicap").text(plat::RightIn(4, LineupTotals(team).handicaps));
        } else if (c.TeamHndcpType == 3 || c.TeamHndcpType == 4) {
            if (team == c.BlindTeamNo)
                out.tab(9).text(u"Team Handicap   0");
            else
                out.tab(9).text(u"Team Handicap").text(plat::RightIn(4, PairTeamHandicap(slot)));
        }
    }
    // The six-game entry has an empty string here, and its first character, the terminator, makes
    // the test false.
    if (ruled && pieces && *pieces->underTotals) {
        out.tab(50).text(QString::fromLatin1(pieces->underTotals));
        w.end();
    }
    // Only the first team of a match gets the calculation box, since the box covers both teams.
    if (ruled && c.TeamHndcpType == 4 && slot % 2 == 1 && c.TeamHndcpBox == 1)
        for (const QString& line : kHandicapCalculationBox) {
            out.tab(8).text(line);
            w.end();
        }
    if (pieces)
        out.tab(38).text(QString::fromLatin1(pieces->won));
    w.end();
}

} // namespace

// Prints one sheet per team, two to a page. The text channel is not opened here, so it must be
// open already, and it stays open at the normal end for the caller to close or copy.
void PrintPlainScoreSheets(const ScoreSheetChoice& choice)
{
    const KeptTeamValues kept;
    // Comes before the first sheet because the pair handicaps are worked out from the team
    // averages in value 31.
    CalcTeamAverages();
    const bool ruled = ScoreSheetType == 4;
    ReportName = ruled ? QStringLiteral("Score Sheet Text") : QStringLiteral("Score Sheet Graphic");
    PrintoutNo = ruled ? 6 : 5;
    const QString date = SheetDate();
    const int typed = plat::CInt(plat::Val(choice.Bowlers));
    // Must follow the row count in PlainSheet, as it serves to pad the upper sheet of a page.
    const int rows = (typed != 0 ? typed : BowlersPerTeam) +
                     (Has(kSheetTotalAverages) || Has(kSheetTotalHandicaps) ? 1 : 0);

    SheetWriter w;
    for (int k = 1; k <= NumTeams; ++k) {
        if (choice.Selective) {
            const int answer = AskSkipTeam(SlotTeam(k));
            // Cancel ends the whole run. RetCode 27 reports it and the buffer's files are closed,
            // while the kept team values are restored by the return.
            if (answer == plat::IDCANCEL) {
                RetCode = 27;
                CloseReportFiles();
                return;
            }
            if (answer == plat::IDYES)
                continue;
        }
        PlainSheet(w, k, ruled, date, choice);
        if (k % 2 == 1) {
            if (!ruled) {
                w.blank(6);
            } else if (LeagueConst.ExtraSubLine != 1) {
                // Adds a blank line for each limit the row count stays under. Five rows give three
                // lines, eight or more give none, and four or fewer give four, so the lower sheet
                // starts at the same line for four to eight rows.
                for (const int below : {8, 7, 6, 5})
                    if (rows < below)
                        w.blank();
            }
        } else {
            // The comment is printed once per page, under the second sheet. Its line ends become
            // blanks, so it always takes a single line and cannot push text over the end of the
            // page.
            QString comment = choice.Comment;
            for (QChar& ch : comment)
                if (ch.unicode() < 32)
                    ch = u' ';
            comment = comment.trimmed();
            if (!comment.isEmpty())
                w.line(comment);
            // No form feed follows the last team, which would otherwise leave an empty page at the
            // end.
            if (k != NumTeams)
                w.out.formFeed();
        }
    }
}

namespace {

} // namespace

QString ScoreSheetTypeCaption(int type)
{
    static const std::array<const char*, 7> kCaptions = {"Pre printed score sheets B", "Pre printed full sheet",
        "Plain paper graphic score sheets", "Plain paper score sheets, text", "Pre printed score sheets A",
        "Card stock score sheets", "Pre printed score sheets C"};
    // Types count from 1 and the captions from 0. An unknown type gives an empty caption.
    return type >= 1 && type <= 7 ? QString::fromLatin1(kCaptions[type - 1]) : QString();
}

// Prints types 1 and 2 match by match. It opens and closes the text channel itself, so
// "Screen.Txt" is complete when it returns, and then names the report and its print settings for
// the viewer.
void PrintCarbonScoreSheets(const ScoreSheetChoice& choice)
{
    const KeptTeamValues kept;
    StartTextSheets();
    const bool fullSheet = ScoreSheetType == 2;
    QString date;
    if (LeagueConst.EuroDates != 0) {
        FormatWeekDate();
        date = DateText;
    } else {
        date = FormatDateText(WeekDate);
    }
    // A value above 30 is treated as none, and the shared setting itself is changed, not just a
    // local copy.
    if (ScoreSheetLines > 30)
        ScoreSheetLines = 0;

    SheetWriter w;
    int printed = 0;
    // Takes two slots at a time, so with an odd number of teams the last slot has no partner and
    // gets no sheet.
    for (int k = 1; k + 1 <= NumTeams; k += 2) {
        if (choice.Selective && SkipMatch(SlotTeam(k), SlotTeam(k + 1)))
            continue;
        // The count starts again for each match, because the padding below measures from the top
        // of the sheet.
        w.lines = 0;
        CarbonSheet(w, k, date, fullSheet, choice);
        ++printed;
        const bool last = k + 2 > NumTeams;
        // A full sheet has a page to itself. Otherwise the first match of a page is filled up to
        // 33 lines plus ScoreSheetLines, so the second begins at a fixed line, and the page ends
        // after that one. Printed matches are counted, not slots, so a skipped match leaves no
        // gap.
        if (fullSheet) {
            w.out.formFeed();
        } else if (printed % 2 == 1) {
            while (w.lines < 33 + ScoreSheetLines)
                w.end();
        } else if (!last) {
            w.out.formFeed();
        }
    }
    CloseScreenTxt();
    ReportName = QStringLiteral("Score Sheet Carbon");
    PrintoutNo = 4;
}

void PrintFormCScoreSheets(const ScoreSheetChoice& choice)
{
    const KeptTeamValues kept;
    StartTextSheets();
    const QString date = FormCDate();
    // A roster of nine or more gets 8 rows whatever was typed. Otherwise the typed number counts,
    // and 0 prints no bowler rows.
    int rows = BowlersPerTeam >= 9 ? 8 : plat::CInt(plat::Val(choice.Bowlers));
    // The box holds 0 to 15 once it was left; a roster has no more positions.
    rows = std::clamp(rows, 0, kMaxPositions);
    if (ScoreSheetLines > 30)
        ScoreSheetLines = 0;

    SheetWriter w;
    int offered = 0;
    for (int k = 1; k + 1 <= NumTeams; k += 2) {
        // A match left out still takes its place on the page.
        if (!(choice.Selective && SkipMatch(SlotTeam(k), SlotTeam(k + 1))))
            FormCSheet(w, k, date, rows, choice);
        // Counts skipped matches too, unlike the carbon sheets, so whether a match is upper or
        // lower on the page depends on its slots alone.
        ++offered;
        const bool last = k + 2 > NumTeams;
        if (offered % 2 == 1)
            w.blank(17);
        else if (!last)
            w.out.formFeed();
    }
    CloseScreenTxt();
    ReportName = QStringLiteral("Score Sheet 7");
    PrintoutNo = 30;
}

// ---- Drawn on the printer: types 5 and 6 ----

namespace {

// One print job of positioned drawing. The first step the printer refuses is told and throws the
// job away; every later step does nothing, so the reason is told once and nothing more is sent.
class SheetDrawing {
public:
    explicit SheetDrawing(const QString& title) : surface_(plat::currentPrinterBackend(), title, plat::PageSetup()) {}
    plat::PrintSurface& surface() { return surface_; }
    bool failed() const { return failed_; }

    void text(double x, double y, const QString& text)
    {
        // Empty text is not sent, so callers can pass the name of an empty position as it is.
        if (!failed_ && !text.isEmpty())
            check(surface_.printAt(plat::inches(x, y), text));
    }
    void line(double x1, double y1, double x2, double y2)
    {
        if (!failed_)
            check(surface_.drawLine(plat::inches(x1, y1), plat::inches(x2, y2)));
    }
    void square(double x, double y, double side)
    {
        if (!failed_)
            check(surface_.drawBox(plat::inches(x, y), QSizeF(side * 1440.0, side * 1440.0)));
    }
    void newPage()
    {
        if (!failed_)
            check(surface_.newPage());
    }
    bool finish()
    {
        // Ending the job can fail as well, so the flag is read again afterwards. The result is
        // true only if every step succeeded.
        if (!failed_)
            check(surface_.endDoc());
        return !failed_;
    }

private:
    void check(bool ok)
    {
        if (ok)
            return;
        // The flag is set and the job thrown away before the message appears, so no unfinished job
        // waits on the printer while the user reads it.
        failed_ = true;
        surface_.killDoc();
        plat::MsgBox(surface_.error(), plat::MB_OK | plat::MB_ICONEXCLAMATION, QStringLiteral("Printer Error"));
    }

    plat::PrintSurface surface_; // letter paper; positions from the corner of its margins
    bool failed_ = false;
};

QString TruncatedNumber(float value)
{
    // Cuts the fraction off without rounding: 12.7 is printed as 12.
    return plat::NumberForm(plat::Fix(value));
}

// Form A: the names, averages and handicaps of one side of a match.
struct FormASide {
    int team;
    double nameX, numberX, totalX;
    bool names;
};

void FormASideRows(SheetDrawing& d, const FormASide& side, double y0, bool handicap, bool average, bool cutNames)
{
    // The form has room for nine bowlers. The ninth stands at 0.999 + 8 * 0.333 = 3.663 inches,
    // just above the totals at 4.
    const int rows = std::min<int>(BowlersPerTeam, 9);
    for (int i = 1; i <= rows; ++i) {
        const WeekRow& row = BowlerRow(i, side.team);
        const double y = y0 + 0.999 + 0.333 * (i - 1);
        if (side.names) {
            const QString name = BowlerDisplayName(row);
            d.text(side.nameX, y, cutNames ? name.left(17) : name);
        }
        const QString averageText = plat::RightIn(3, plat::Fix(row[kCurAvg])) + u'A';
        const QString handicapText = TruncatedNumber(row[kCurHcp]) + u'H';
        if (handicap && average) {
            // With both figures the average moves up by half the row height of 0.333, so each
            // stands in its own half of the box and the handicap stays level with the name.
            d.text(side.numberX, y - 0.1665, averageText);
            d.text(side.numberX, y, handicapText);
        } else if (handicap) {
            d.text(side.numberX, y, handicapText);
        } else if (average) {
            d.text(side.numberX, y, averageText);
        }
    }
}

// Draws one match on half a page. Every height is relative to y0, so the same code serves the
// upper and the lower half.
void FormAMatch(SheetDrawing& d, int slot, double y0, const QString& date, const ScoreSheetChoice& choice)
{
    const int left = SlotTeam(slot);
    const int right = SlotTeam(slot + 1);
    d.text(0.875, y0, plat::LeftIn(30, LeagueConst.LeagueName));
    d.text(4.5, y0, QStringLiteral("Week #"));
    d.text(5.25, y0, plat::RightIn(2, static_cast<float>(plat::Val(LaneRecord.WeekNo))));
    d.text(6.25, y0, date);
    d.text(0.75, y0 + 0.333, TeamName(left).left(27));
    d.text(3.5, y0 + 0.333, plat::RightIn(2, SlotLane(slot)));
    d.text(4.875, y0 + 0.333, TeamName(right).left(27));
    d.text(7.75, y0 + 0.333, plat::RightIn(2, SlotLane(slot + 1)));

    // From size 12 on, names are cut to 17 characters, since the larger type would run into the
    // figures to their right.
    const bool cutNames = FormAFont().size >= 12;
    FormASideRows(d, {left, 0, 1.6, 1.6, LeagueConst.NoBowlerName != 1}, y0, choice.Handicap, choice.Average,
                  cutNames);
    FormASideRows(d, {right, 4.25, 5.875, 6.0, !choice.NoNames}, y0, choice.Handicap, choice.Average, cutNames);

    const TeamTotals l = LineupTotals(left);
    const TeamTotals r = LineupTotals(right);
    if (Has(kSheetTotalAverages) && Has(kSheetAverage)) {
        d.text(1.6, y0 + 4, plat::RightIn(4, l.averages));
        d.text(6.0, y0 + 4, plat::RightIn(4, r.averages));
    }
    // Must precede the team handicaps drawn next, which are read from the rows it fills.
    PairHandicaps(left, l, right, r);
    if (Has(kSheetTeamHandicaps) && LeagueConst.TeamHndcpOnSheet == 1) {
        for (const auto& [team, x] : {std::pair {left, 1.6}, std::pair {right, 6.0}}) {
            const QString text = team == LeagueConst.BlindTeamNo
                                     ? QStringLiteral("   0")
                                     : plat::RightIn(4, IsTeam(team) ? TeamWeek[team][kTeamHcp] : 0.0f);
            d.text(x, y0 + 4.1875, text);
        }
    }
    if (Has(kSheetTotalHandicaps) && Has(kSheetHandicap)) {
        d.text(1.6, y0 + 4.5, plat::RightIn(4, l.handicaps));
        d.text(6.0, y0 + 4.5, plat::RightIn(4, r.handicaps));
    }
}

// Card stock: the rules, boxes and labels of one card, its top at y0.
void CardForm(SheetDrawing& d, double y0)
{
    // Changes the font and pen of the shared surface and does not put them back, so whoever draws
    // after it has to set its own font.
    plat::PrintSurface& s = d.surface();
    s.font = plat::PrinterFont {QStringLiteral("System"), 7};
    s.penWidth = 1;
    d.line(0.5, y0, 3.875, y0);
    d.line(4.25, y0, 5.625, y0);
    d.line(6.0, y0, 8.25, y0);
    d.text(0.0625, y0 - 0.09375, QStringLiteral("LEAGUE"));
    d.text(3.9375, y0 - 0.09375, QStringLiteral("DATE"));
    d.text(5.625, y0 - 0.09375, QStringLiteral("LANES"));
    d.text(0.0625, y0 + 0.15625, QStringLiteral("TEAM"));
    d.text(3.125, y0 + 0.15625, QStringLiteral("POINTS WON"));
    d.text(4.125, y0 + 0.15625, QStringLiteral("TEAM"));
    d.text(7.125, y0 + 0.15625, QStringLiteral("POINTS WON"));
    for (const auto& [x1, x2] : {std::pair {0.375, 3.0625}, {3.75, 4.0625}, {4.375, 7.125}, {7.75, 8.0625}})
        d.line(x1, y0 + 0.25, x2, y0 + 0.25);
    static const std::pair<const char*, double> kColumns[] = {{"AVG", 0.0625}, {"PLAYERS", 1.0}, {"HNDCP", 1.8125},
        {"1", 2.375}, {"2", 2.8125}, {"3", 3.2625}, {"TOTALS", 3.625}, {"AVG", 4.1875}, {"PLAYERS", 5.0},
        {"HNDCP", 5.9375}, {"1", 6.5}, {"2", 6.9375}, {"3", 7.375}, {"TOTALS", 7.6875}};
    for (const auto& [label, x] : kColumns)
        d.text(x, y0 + 0.34375, QString::fromLatin1(label));
    for (const double x : {1.125, 5.25}) {
        d.text(x, y0 + 1.875, QStringLiteral("SCRATCH"));
        d.text(x, y0 + 2.125, QStringLiteral("HANDICAP"));
    }
    for (const double x : {1.25, 5.375})
        d.text(x, y0 + 2.375, QStringLiteral("TOTALS"));
    s.penWidth = 3;
    for (const double x : {2.3125, 2.75, 3.1875, 3.625, 6.4375, 6.875, 7.3125, 7.75})
        d.square(x, y0 + 2.5625, 0.1875);
    s.penWidth = 1;
    s.font.size = 10;
    d.text(0, y0 + 2.625, QStringLiteral("Approved______________________"));
    d.text(4.09375, y0 + 2.625, QStringLiteral("Approved______________________"));
    // Thick rules frame the column labels and the lower rows, thin ones separate the rest. From
    // 0.5 to 1.75 inches they enclose five bowler rows, followed by the rows for SCRATCH, HANDICAP
    // and TOTALS, each a quarter inch high.
    for (const auto& [at, pen] : {std::pair {0.3125, 4}, {0.5, 4}, {0.75, 1}, {1.0, 1}, {1.25, 1}, {1.5, 1},
             {1.75, 1}, {2.0, 4}, {2.25, 4}, {2.5, 4}}) {
        s.penWidth = pen;
        d.line(0, y0 + at, 8.25, y0 + at);
    }
    // The last horizontal rule left the pen at 4, which would make the column lines just as thick.
    s.penWidth = 1;
    for (const double x : {0.375, 1.75, 2.1875, 2.625, 3.0625, 3.5, 4.0625, 4.09375, 4.5, 5.875, 6.3125, 6.75,
             7.1875, 7.625})
        d.line(x, y0 + 0.3125, x, y0 + 2.5);
}

// Where one side of a card stands.
struct CardSide {
    int team;
    double labelX, averageX, nameX, handicapX, totalAverageX, totalHandicapX;
    // The boxes of the three games, then the one of the total.
    std::array<double, 4> handicapBoxX;
};

void CardSideFill(SheetDrawing& d, const CardSide& side, double y0)
{
    d.text(side.labelX, y0 + 0.125,
           u'#' + plat::NumberForm(static_cast<float>(side.team)) + u' ' + TeamName(side.team).left(20));
    for (int i = 1; i <= LineupSize; ++i) {
        const WeekRow& row = BowlerRow(i, side.team);
        const double y = y0 + 0.625 + 0.25 * (i - 1);
        // A zero handicap leaves its box empty instead of showing 0, while averages are drawn even
        // when zero.
        if (Has(kSheetHandicap) && row[kCurHcp] > 0)
            d.text(side.handicapX, y, TruncatedNumber(row[kCurHcp]));
        if (Has(kSheetAverage))
            d.text(side.averageX, y, TruncatedNumber(row[kCurAvg]));
        d.text(side.nameX, y, BowlerDisplayName(row));
    }
    const TeamTotals totals = LineupTotals(side.team);
    // Both totals stand at 2.0625 inches, inside the HANDICAP row, but in different columns.
    if (Has(kSheetTotalAverages))
        d.text(side.totalAverageX, y0 + 2.0625, plat::RightIn(4, totals.averages));
    if (Has(kSheetTotalHandicaps))
        d.text(side.totalHandicapX, y0 + 2.0625, plat::RightIn(4, totals.handicaps));
}

// The team handicap in the handicap boxes of each game and of the total.
void CardHandicapBoxes(SheetDrawing& d, const CardSide& side, float handicap, double y0)
{
    // With three games a handicap of 15 gives 15 in each box and 45 in the total. The card always
    // has three game boxes, whereas the total uses the league's own number of games.
    for (int g = 0; g < 3; ++g)
        d.text(side.handicapBoxX[g], y0 + 2.0625, plat::TrimmedNumber(handicap));
    d.text(side.handicapBoxX[3], y0 + 2.0625,
           plat::TrimmedNumber(handicap * static_cast<float>(LeagueConst.GamesPerSession)));
}

void CardMatch(SheetDrawing& d, int slot, double y0)
{
    // The form is drawn first because it leaves its small font behind. The entries then get their
    // own.
    CardForm(d, y0);
    plat::PrintSurface& s = d.surface();
    s.font = plat::PrinterFont {QStringLiteral("Arial"), 10};
    // Refreshes the averages in value 31, from which the pair handicaps further down are
    // calculated.
    CalcTeamAverages();
    const QString date = SheetDate().trimmed();
    const int left = SlotTeam(slot);
    const int right = SlotTeam(slot + 1);
    d.text(0.5, y0 - 0.125, plat::LeftIn(30, LeagueConst.LeagueName));
    d.text(4.25, y0 - 0.125, date);
    d.text(6.0, y0 - 0.125,
           plat::RightIn(2, SlotLane(slot)) + QStringLiteral(" and ") + plat::RightIn(2, SlotLane(slot + 1)));
    const CardSide l {left, 0.375, 0, 0.375, 1.96875, 0, 1.875, {2.375, 2.8125, 3.25, 3.8125}};
    const CardSide r {right, 4.4375, 4.125, 4.5, 6.09375, 4.1875, 6.03125, {6.5, 6.9375, 7.375, 7.75}};
    CardSideFill(d, l, y0);
    CardSideFill(d, r, y0);
    // Both options are needed before the boxes are filled. The card printer receives no
    // ScoreSheetChoice, so everything it prints is ruled by the stored options.
    if (Has(kSheetHandicapInBox) && Has(kSheetTeamHandicaps)) {
        // Method 2 gives each team the sum of its own lineup's handicaps, while 3 and 4 compare
        // the two teams. Any other method leaves the boxes empty for writing in.
        const int method = LeagueConst.TeamHndcpType;
        if (method == 2) {
            CardHandicapBoxes(d, l, LineupTotals(left).handicaps, y0);
            CardHandicapBoxes(d, r, LineupTotals(right).handicaps, y0);
        } else if (method == 3 || method == 4) {
            if (IsTeam(left) && IsTeam(right))
                CalcPairHandicaps(static_cast<int16_t>(left), static_cast<int16_t>(right));
            CardHandicapBoxes(d, l, IsTeam(left) ? TeamWeek[left][kTeamHcp] : 0.0f, y0);
            CardHandicapBoxes(d, r, IsTeam(right) ? TeamWeek[right][kTeamHcp] : 0.0f, y0);
        }
    }
}

} // namespace

plat::PrinterFont FormAFont()
{
    plat::PrinterFont font;
    font.name = ScoreSheetFontName.isEmpty() ? QStringLiteral("Arial") : ScoreSheetFontName;
    // Without a stored size the font falls back to 12 points and bold together. The stored bold
    // setting counts only when a size is stored as well.
    font.size = LeagueConst.ScoreSheetFontSize > 0 ? LeagueConst.ScoreSheetFontSize : 12;
    font.bold = LeagueConst.ScoreSheetFontSize > 0 ? LeagueConst.ScoreSheetFontBold != 0 : true;
    // The style is a sum of bits, 1 for italic, 2 for underline and 4 for strikeout, so 5 means
    // italic and struck out.
    font.italic = (ScoreSheetFontStyle & 1) != 0;
    font.underline = (ScoreSheetFontStyle & 2) != 0;
    font.strikeout = (ScoreSheetFontStyle & 4) != 0;
    return font;
}

bool DrawFormAScoreSheets(const ScoreSheetChoice& choice)
{
    const KeptTeamValues kept;
    SheetDrawing d(QStringLiteral("Score Sheet A"));
    d.surface().font = FormAFont();
    const QString date = SheetDate();
    // The loop also stops after a printer failure, so the user is not asked about matches that can
    // no longer be printed.
    for (int k = 1; k + 1 <= NumTeams && !d.failed(); k += 2) {
        // Slots 1, 5 and 9 start a page and 3, 7 and 11 go to the lower half at 5.5 inches. The
        // place follows from the slot, so a skipped match leaves its half empty.
        const bool top = (k - 1) % 4 == 0;
        // A match for the top half begins a page, unless nothing has been drawn on this one.
        if (top)
            d.newPage();
        if (choice.Selective && SkipMatch(SlotTeam(k), SlotTeam(k + 1), 27))
            continue;
        FormAMatch(d, k, top ? 0.0 : 5.5, date, choice);
    }
    return d.finish();
}

bool DrawCardScoreSheets()
{
    const KeptTeamValues kept;
    SheetDrawing d(QStringLiteral("Score Sheet Cards"));
    // The tops lie 3.25 inches apart. The match of slot 7 is card 3, which starts the second page
    // at 0.5 again.
    static constexpr double kCardTops[3] = {0.5, 3.75, 7.0};
    int card = 0;
    for (int k = 1; k + 1 <= NumTeams && !d.failed(); k += 2, ++card) {
        // Three cards a page; a page is begun only for a card that goes on it.
        if (card > 0 && card % 3 == 0)
            d.newPage();
        CardMatch(d, k, kCardTops[card % 3]);
    }
    const bool printed = d.finish();
    // Set after success too, so only the returned value tells whether the cards were printed.
    RetCode = 27;
    return printed;
}

// ---- "Comment2.txt" ----

namespace {

const QString kCommentFile = QStringLiteral("Comment2.txt");

} // namespace

QString LoadScoreSheetComment()
{
    // A missing file simply means that there is no comment. The message below is kept for a file
    // that exists but cannot be opened.
    if (!plat::fileExists(QDir::currentPath(), kCommentFile))
        return {};
    QFile file(plat::findFile(QDir::currentPath(), kCommentFile));
    if (!file.open(QIODevice::ReadOnly)) {
        ShowNotRead(file.fileName(), file.errorString());
        return {};
    }
    QString all = plat::fromWin1252(file.readAll());
    // CR LF has to be replaced before a single CR, otherwise each CR LF would turn into two line
    // ends and double the spacing.
    all.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    all.replace(u'\r', u'\n');
    QStringList lines = all.split(u'\n');
    // The line end after the last line closes it and starts no line of its own.
    if (!lines.isEmpty() && lines.back().isEmpty())
        lines.removeLast();
    // Joined with CR LF again because CommentLines counts exactly that pair. A file holding "a"
    // and "b", each with its line end, comes back as two lines without a third, empty one.
    return lines.join(QLatin1String("\r\n"));
}

bool SaveScoreSheetComment(const QString& comment)
{
    // Finds an existing file whatever the case of its name, so saving replaces it instead of
    // adding a second one beside it.
    const QString path = plat::findFile(QDir::currentPath(), kCommentFile);
    QString error;
    // The line end added here is the one that loading takes off again, so a comment returns
    // unchanged. An empty comment is stored as a single line end and loads as empty.
    if (!plat::replaceFile(path, plat::toWin1252(comment + QLatin1String("\r\n")), &error)) {
        ShowNotSaved(path, error);
        return false;
    }
    return true;
}
