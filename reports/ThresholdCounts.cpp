/*
 * Prints the alternate standings, a bowler list that shows how often scores reached the league's
 * thresholds, and runs the recount of those thresholds. The head section comes first: it may ask
 * for the configuration, and its RetCode decides whether the list section prints at all. The list
 * is built as finished text lines, passed through a scratch file, and then either sorted by
 * figures read back from the text or kept in team order. Headings, lines and sort key therefore
 * depend on the same fixed columns. The recount changes two league codes for its duration and puts
 * them back at the end.
 */
#include "reports/ThresholdCounts.h"

#include "core/Constants.h"
#include "core/MasterRecords.h"
#include "core/Requests.h"
#include "core/Standings.h"
#include "core/State.h"
#include "core/UiServices.h"
#include "core/WeekFileActions.h"
#include "platform/Files.h"
#include "platform/Messages.h"
#include "platform/OldRuntime.h"
#include "platform/ReportLine.h"
#include "platform/Win1252.h"
#include "reports/ExchangeSort.h"
#include "reports/ReportBuffer.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace {

// Row values read here.
enum : int {
    kRecNo = 0,
    kSeries = 9,
    kPins = 10,
    kGames = 11,
    kBookAvg = 12,
    kPriorAvg = 13,
    kCurAvg = 14,
    kHandicap = 15,
    kHighGame = 17,
    kHighSeries = 19,
    kWon = 21,
    kLost = 22,
    kCount1 = 24, // the first of the six counts, 24 to 29
};

constexpr char kScratchFile[] = "Temp.$$$";

// Heading and listing columns of thresholds 2 to 6.
constexpr int kThresholdHeadColumn[5] = {77, 81, 85, 89, 93};
constexpr int kCountColumn[5] = {76, 80, 84, 88, 92};
constexpr int kGamesColumn = 44;

struct ExtraKind {
    const char16_t* caption; // nullptr: none
    int captionColumn;
    int valueColumn; // where the column's first character stands (the games for "blank")
};
// By ConstantRec.AltExtraColumn 1 to 10.
constexpr ExtraKind kExtra[11] = {
    {nullptr, 0, kGamesColumn},
    {nullptr, 0, kGamesColumn},
    {u"Hndcp", 39, 40},
    {u"Percent", 37, 39},
    {u"Ent Avg", 37, 39},
    {u"Last wk Ser", 33, 39},
    {u"Pts+Hndcp", 35, 36},
    {u"Ser+1", 39, 39},
    {u"+/-Over Avg", 33, 39},
    {u"Ser+1 Hndcp", 33, 36},
    {u"Points", 38, 38},
};

// A setting outside 1 to 10 counts as 1, no extra column, which also keeps the index into kExtra
// in range.
int ExtraColumnKind()
{
    const int kind = LeagueConst.AltExtraColumn;
    return kind >= 1 && kind <= 10 ? kind : 1;
}

// A setting outside 1 to 5 counts as 1, the count of the first threshold.
int LastColumnKind()
{
    const int kind = LeagueConst.AltLastColumn;
    return kind >= 1 && kind <= 5 ? kind : 1;
}

// The index is not checked, so callers must stay within 1 to 6.
int Threshold(int i) // 1 to 6
{
    const ConstantRec& c = LeagueConst;
    const int16_t values[6] = {c.Threshold1, c.Threshold2, c.Threshold3, c.Threshold4, c.Threshold5, c.Threshold6};
    return values[i - 1];
}

QString Won(const WeekRow& row)
{
    return plat::Format(row[kWon], u"###.0");
}

// The pins needed in the next session to lift the whole-pin average by one. With 30 games, 5400
// pins, an average of 180 and 3 games a session: 33 * 181 - 5400 = 573.
double SeriesToBump(const WeekRow& row)
{
    const double games = row[kGames] + LeagueConst.GamesPerSession;
    return plat::Fix(games * (plat::Fix(row[kCurAvg]) + 1.0) - row[kPins]);
}

// How far the last series lies above the prior average, taken in whole pins. A series of 550 after
// an average of 180.67 over 3 games gives 550 - 540, printed as " +10". Stars stand for no series,
// and a bowler with no more than one session's games gets 0, having no earlier session to compare
// with.
QString PinsOverLastWeek(const WeekRow& row)
{
    const float series = row[kSeries];
    if (series == 0)
        return QStringLiteral("****");
    if (row[kGames] <= LeagueConst.GamesPerSession)
        return QStringLiteral("   0");
    const double over = series - plat::Fix(row[kPriorAvg]) * static_cast<double>(LeagueConst.GamesPerSession);
    if (over >= 1)
        return plat::RightIn(4, QString(u'+' + plat::TrimmedNumber(static_cast<float>(over))));
    return plat::RightIn(4, static_cast<float>(over));
}

// The columns used here must not start before the valueColumn of the same kind in kExtra, since
// CountsLine cuts the name by that value.
void WriteExtraColumn(plat::ReportLineWriter& out, const WeekRow& row)
{
    switch (ExtraColumnKind()) {
    case 2: out.tab(40).text(plat::RightIn(4, row[kHandicap])); break;
    case 3: {
        QString percent;
        WinPercent(row[kWon], row[kLost], percent);
        out.tab(39).text(percent);
        break;
    }
    case 4: out.tab(39).text(plat::RightIn(3, row[kBookAvg])); break;
    case 5: out.tab(39).text(plat::RightIn(4, row[kSeries])); break;
    case 6:
        // Two values share the column: points won in 36 to 40 and the handicap directly behind in
        // 41 to 43.
        out.tab(36).text(plat::RightIn(5, Won(row)));
        out.tab(41).text(plat::RightIn(3, plat::Format(row[kHandicap], u"###")));
        break;
    case 7: out.tab(39).text(plat::NumberForm(static_cast<float>(SeriesToBump(row)))); break;
    case 8: out.tab(39).text(PinsOverLastWeek(row)); break;
    case 9:
        out.tab(36).text(plat::RightIn(3, static_cast<float>(SeriesToBump(row))));
        out.tab(39).text(plat::RightIn(4, row[kHandicap]));
        break;
    case 10: out.tab(38).text(plat::RightIn(5, Won(row))); break;
    default: break;
    }
}

void WriteLastColumn(plat::ReportLineWriter& out, const WeekRow& row)
{
    switch (LastColumnKind()) {
    case 2: out.tab(72).text(plat::RightIn(4, row[kBookAvg])); break;
    case 3: out.tab(71).text(plat::RightIn(5, Won(row))); break;
    // Both averages lose their fraction before the subtraction: 185.9 against 180.2 gives 5.
    case 4: out.tab(72).text(plat::RightIn(4, plat::Fix(row[kCurAvg]) - plat::Fix(row[kBookAvg]))); break;
    // Kinds 1 and 5 print the same count; they differ in their headings alone.
    default: out.tab(72).text(plat::RightIn(4, row[kCount1])); break;
    }
}

// The full word "VACANT" is needed here, so a name such as "Vacancy" is listed.
bool IsListed(const QString& name)
{
    if (name.trimmed().isEmpty())
        return false;
    const QString upper = name.toUpper();
    return !upper.startsWith(u"BLIND") && !upper.startsWith(u"VACANT");
}

// The line end is taken off because the callers store bare lines and add their own ends.
QString LineText(plat::ReportLineWriter& out)
{
    QByteArray bytes = out.take();
    while (bytes.endsWith('\n') || bytes.endsWith('\r'))
        bytes.chop(1);
    return plat::fromWin1252(bytes);
}

// The lines in team and slot order, each team's behind its header when grouped by team.
QStringList WrittenLines()
{
    QStringList lines;
    const bool byTeam = LeagueConst.AltGroupByTeam == 1;
    // The week's arrays have fixed sizes, so both counts are held within them before they serve as
    // indexes.
    const int teams = std::clamp<int>(NumTeams, 0, kMaxTeams);
    const int positions = std::clamp<int>(BowlersPerTeam, 0, kMaxPositions);
    for (int team = 1; team <= teams; ++team) {
        if (byTeam) {
            // GetTeamRec takes the team from RecNo and leaves the name in TempStr. The leading "#"
            // is how PrintCounts later recognises a team header.
            RecNo = static_cast<int16_t>(team);
            GetTeamRec();
            lines << u'#' + QString::number(team) + u' ' + plat::LeftIn(30, TempStr);
        }
        for (int position = 1; position <= positions; ++position) {
            RecNo = plat::TruncInteger(BowlerWeek[position][team][kRecNo]);
            GetBowlerRec();
            if (IsListed(BowlerName))
                lines << CountsLine(team, position, BowlerName);
        }
    }
    return lines;
}

// The lines through the scratch file, as the listing has always passed them: written, read back
// whole and deleted. It lives for a moment and is read back at once, so it is not synced. False
// (the user told) when the file could not be written or read.
bool PassThroughScratchFile(QStringList& lines)
{
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += plat::toWin1252(line) + "\r\n";
    const QString path = QDir::current().filePath(QString::fromLatin1(kScratchFile));
    QString error;
    if (!plat::writeScratchFile(path, bytes, &error)) {
        plat::MsgBox(QStringLiteral("\"%1\" could not be written: %2").arg(QString::fromLatin1(kScratchFile), error),
            plat::MB_ICONEXCLAMATION);
        return false;
    }
    QFile scratch(path);
    const bool read = scratch.open(QIODevice::ReadOnly);
    const QByteArray back = read ? scratch.readAll() : QByteArray();
    // The reason is fetched before the file is closed, because closing clears it. The file is
    // removed whether or not it could be opened.
    const QString reason = scratch.errorString();
    scratch.close();
    QFile::remove(path);
    if (!read) {
        plat::MsgBox(QStringLiteral("\"%1\" could not be read: %2").arg(QString::fromLatin1(kScratchFile), reason),
            plat::MB_ICONEXCLAMATION);
        return false;
    }
    lines.clear();
    // Text that ends with a line end splits into one piece too many: two lines give three pieces,
    // the last one empty. An empty file gives one empty piece, so the removal below leaves an
    // empty list.
    for (QByteArray line : back.split('\n')) {
        if (line.endsWith('\r'))
            line.chop(1);
        lines << plat::fromWin1252(line);
    }
    lines.removeLast(); // after the last line end
    return true;
}

} // namespace

// Builds the line in a writer of its own, not in the report buffer, so that it can be sorted
// before it is printed. The columns of average and pins are read back by CountsSortKey and must
// not move without it.
QString CountsLine(int team, int position, const QString& displayName)
{
    const WeekRow& row = BowlerWeek[position][team];
    plat::ReportLineWriter out;
    // Cut before the next item's column: a longer name would push the line onto a second one.
    out.text(displayName.left(kExtra[ExtraColumnKind()].valueColumn - 1));
    WriteExtraColumn(out, row);
    out.tab(kGamesColumn).text(plat::RightIn(4, row[kGames]));
    out.tab(48).text(plat::RightIn(4, row[kSeries]));
    out.tab(53).text(plat::RightIn(5, row[kPins]));
    out.tab(58).text(plat::RightIn(4, plat::Fix(row[kCurAvg])));
    out.tab(62).text(plat::RightIn(4, row[kHighGame]));
    out.tab(67).text(plat::RightIn(4, row[kHighSeries]));
    WriteLastColumn(out, row);
    // Thresholds 2 to 6 take the second to sixth count, row values 25 to 29. A threshold of 0 or
    // less leaves its column empty, as PrintCountsHeading does with the caption.
    for (int i = 0; i < 5; ++i)
        if (Threshold(i + 2) > 0)
            out.tab(kCountColumn[i]).text(plat::RightIn(4, row[kCount1 + 1 + i]));
    out.endLine();
    return LineText(out);
}

// Average first, pins as the tie-breaker: 187 with 5610 pins gives 18705610. Pins are read from
// five characters and stay below 100000, so they cannot outweigh one pin of average. The offsets
// count from 0: 58 is printed column 59.
double CountsSortKey(QStringView line)
{
    return plat::Val(line.mid(58, 3)) * 100000.0 + plat::Val(line.mid(52, 5));
}

void PrintCountsHeading()
{
    plat::ReportLineWriter& out = ScreenTxt();
    out.text(u"Bowlers");
    const ExtraKind& extra = kExtra[ExtraColumnKind()];
    if (extra.caption != nullptr)
        out.tab(extra.captionColumn).text(QStringView(extra.caption));
    out.tab(45).text(u"Gms").tab(49).text(u"Ser").tab(54).text(u"Pins").tab(59).text(u"Avg");
    out.tab(63).text(u"H.G.").tab(68).text(u"H.S.").tab(73);
    switch (LastColumnKind()) {
    case 2:
    case 4: out.text(u"Avg"); break;
    case 3: out.text(u"Pts"); break;
    case 5: out.text(u"Gms"); break;
    // The default last column is headed by the first threshold's own value.
    default: out.text(plat::RightIn(3, Threshold(1))); break;
    }
    for (int i = 0; i < 5; ++i)
        if (Threshold(i + 2) > 0)
            out.tab(kThresholdHeadColumn[i]).text(plat::RightIn(3, Threshold(i + 2)));
    out.endLine();
}

void PrintCounts()
{
    // The block ends the in-memory copy of the master records as soon as the names have been read.
    QStringList lines;
    {
        MasterRecordsInMemory records;
        lines = WrittenLines();
    }
    // The user has already been told, so the section is left without lines.
    if (!PassThroughScratchFile(lines))
        return;
    // Lines grouped by team keep their order, since sorting would part the bowlers from their team
    // headers.
    if (LeagueConst.AltGroupByTeam != 1) {
        std::vector<double> keys;
        keys.reserve(static_cast<std::size_t>(lines.size()));
        for (const QString& line : lines)
            keys.push_back(CountsSortKey(line));
        QStringList sorted;
        for (const int i : ExchangeSortOrder(keys, [](double earlier, double later) { return later >= earlier; }))
            sorted << lines[i];
        lines = sorted;
    }
    plat::ReportLineWriter& out = ScreenTxt();
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // The first header gets no blank line before it, because the column heading stands
        // directly above.
        if (i > 0 && lines[i].startsWith(u'#') && LeagueConst.AltBlankBeforeTeam == 1)
            out.endLine();
        out.text(lines[i]).endLine();
    }
    out.endLine();
}

void PrintCountsHeadSection()
{
    // A league that has not set up this sheet is asked for its options first. On a cancel RetCode
    // stays 27, which PrintCountsSection checks, so this section must run before that one.
    if (LeagueConst.AltStandingsSet == 0) {
        RetCode = 0;
        ShowConfigureAltStandings();
        if (RetCode == 27)
            return;
    }
    // The upper half of a two-line caption: "Entering" stands over the "Avg" written by
    // PrintCountsHeading. For kind 1 nothing is written here.
    PrintTextSection(ParRed, [] {
        plat::ReportLineWriter& out = ScreenTxt();
        switch (LastColumnKind()) {
        case 2: out.tab(70).text(u"Entering").endLine(); break;
        case 3: out.tab(72).text(u"Total").endLine(); break;
        case 4: out.tab(67).text(u"Pins over ent").endLine(); break;
        case 5: out.tab(70).text(u"No of 111").endLine(); break;
        default: break;
        }
    });
    PrintTextSection(ParHeading, PrintCountsHeading);
}

void PrintCountsSection()
{
    if (RetCode == 27)
        return;
    PrintTextSection(ParBlue, PrintCounts);
}

// Reads a number typed into an option box. Blank text is a valid 0. On false the value is left as
// it was, so the caller's old setting survives a wrong entry.
bool WholeNumberBox(QStringView text, int16_t& value)
{
    const QStringView t = text.trimmed();
    if (t.isEmpty()) {
        value = 0;
        return true;
    }
    int digits = 0;
    int points = 0;
    for (qsizetype i = 0; i < t.size(); ++i) {
        const QChar c = t[i];
        // isDigit also accepts the digits of other scripts, which the second test keeps out.
        if (c.isDigit() && c.unicode() < 128)
            ++digits;
        else if (c == u'.')
            ++points;
        else if (!(c == u'-' && i == 0))
            return false;
    }
    // Turns away entries such as "-", "." and "1.2.3", which pass the character test.
    if (digits == 0 || points > 1)
        return false;
    // Halves go to the even neighbour: "2.5" gives 2 and "3.5" gives 4.
    const double rounded = plat::RoundHalfEven(plat::Val(t));
    // Tested before the cast, since a number such as 40000 does not fit in 16 bits.
    if (rounded < std::numeric_limits<int16_t>::min() || rounded > std::numeric_limits<int16_t>::max())
        return false;
    value = static_cast<int16_t>(rounded);
    return true;
}

// Walks the season's weeks through the update dialog under two temporary codes, then shows the
// outcome unless it was called for the recap. RetCode 27 tells the caller that the user cancelled,
// either at the save question or in the dialog.
void RecountThresholds()
{
    const int16_t teamHighsCode = TeamHighsCode;
    const int16_t bowlerHighsCode = LeagueConst.BowlerHighsCode;
    // Asked before the codes change, so that a week saved here keeps the league's own.
    RetCode = 0;
    AskSaveData();
    if (RetCode != 27) {
        TeamHighsCode = 2;
        LeagueConst.BowlerHighsCode = 3;
        // The codes are saved before the dialog starts, and the old ones are saved again at the
        // end.
        SaveConstants();
        // The walk can leave another week loaded, so the name of the present one is kept for the
        // way back.
        const QString week = WeekFile;
        const bool walked = ShowUpdateHiGamesDialog(true);
        if (RetCode == 27) {
            // Cancelled before any week was loaded, the week in memory (and its edits) stands.
            if (walked) {
                WeekFile = week;
                // Cleared so that the reload does not start with the cancel code, which is set
                // again afterwards for the caller.
                RetCode = 0;
                ReloadWeek();
            }
            RetCode = 27;
        } else if (ReportName != u"InRecap") {
            // Holds for this one report and is switched off again after it.
            ForceOwnEditor = -1;
            ReportIsText = -1;
            PrintoutNo = 21;
            ReportName = QStringLiteral("RecountHighs");
            ShowReport();
            ForceOwnEditor = 0;
        }
    }
    // Reached on each path, cancels included, so the league gets its own codes back in memory and
    // in the saved constants.
    TeamHighsCode = teamHighsCode;
    LeagueConst.BowlerHighsCode = bowlerHighsCode;
    SaveConstants();
}
