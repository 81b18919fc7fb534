/*
 * Composes a report from a saved recipe, a text file with one catalogue item per line in which a
 * leading '>' marks the chosen ones. The recipe is read whole, each marked line is turned into an
 * item number by its place in the catalogue, and that number picks the section printers to run, so
 * the sections come out in recipe order. Sections and dialogs report a cancel through the shared
 * RetCode, where 27 means stop. The schedule offset and the standings lines are shared state too,
 * so an item that needs them sets them up before it prints.
 */
#include "reports/AltStandingSheet.h"

#include "core/FileMessages.h"
#include "core/MasterRecords.h"
#include "core/Requests.h"
#include "core/Schedule.h"
#include "core/Standings.h"
#include "core/State.h"
#include "platform/Files.h"
#include "platform/Messages.h"
#include "platform/OldRuntime.h"
#include "platform/ReportLine.h"
#include "platform/Win1252.h"
#include "reports/BowlerStandings.h"
#include "reports/Comments.h"
#include "reports/Highs.h"
#include "reports/LaneSchedule.h"
#include "reports/MostImproved.h"
#include "reports/NewsFiles.h"
#include "reports/RecapSheet.h"
#include "reports/ReportBuffer.h"
#include "reports/StandingSheet.h"
#include "reports/SubsList.h"
#include "reports/TeamStandings.h"
#include "reports/ThresholdCounts.h"
#include "reports/TopAverages.h"
#include "reports/WeeklyHighs.h"

#include <QDir>
#include <QFile>

#include <algorithm>

namespace {

// Reading and writing both take the path from here, so a saved recipe is the one found next time.
QString RecipePath()
{
    return plat::findFile(QDir::currentPath(), QString::fromLatin1(kMenuRecipeFile));
}

// Leaves the same RetCode as a cancelled dialog, so code that tests for 27 treats an empty
// composition as a cancel.
void NothingToPrint()
{
    plat::MsgBox(QStringLiteral("Nothing to print. Select items from Alternate Standings"), plat::MB_OK);
    RetCode = 27;
}

// The highs step of the standing sheet, without its warning when the highs come out empty.
void PrintAltHighs()
{
    // RunAltItem tests RetCode after this item, so a 27 left from earlier would end the
    // composition here.
    RetCode = 0;
    if (LeagueConst.LastWeekHighs == 1)
        PrintSeasonAndLastWeekHighs();
    else
        PrintHighsSection();
}

void PrintNewsPaperItem()
{
    MakeNewsFiles();
    // No prefix of its own: the report goes on in the paragraph format of the section before it.
    OpenScreenTxt();
    ScreenTxt().endLine();
    PrintNewsFiles();
    AppendTxtToRtf();
}

// Runs catalogue item `item`. False when the composition is to end here: a dialog of the item
// was cancelled (RetCode 27).
bool RunAltItem(int item)
{
    switch (item) {
    case 1: PrintHeadingSection(); break;
    case 2: PrintLaneSection(); break;
    case 3:
        PrintCurSeasonSection();
        PrintStandHeadSection();
        PrintStandSection();
        break;
    case 4:
        // PrintStandings2Lines leaves the offset at -2, so the current pairing is loaded again
        // before the standings are built. Item 9 does the same for itself.
        SchedWeekOffset = 0;
        LoadWeekPairing();
        BuildStandings();
        PrintStandings2HeadSection();
        PrintStandings2Section();
        break;
    case 5: PrintAltHighs(); break;
    case 6:
        PrintCountsHeadSection();
        PrintCountsSection();
        break;
    case 7:
        PrintTopAvgSection();
        if (RetCode == 27)
            return false;
        // Any code other than a cancel is dropped here, so it cannot reach the sections that
        // follow.
        RetCode = 0;
        return true;
    case 8: PrintWeeklyHighsSection(); return true;
    case 9:
        SchedWeekOffset = 0;
        LoadWeekPairing();
        PrintBowlerHeadSection();
        PrintBowlerSection();
        return true;
    case 10: PrintSubsSection(); return true;
    case 11:
        if (LeagueConst.AltStandingsSet == 0) {
            ShowRecapOptionsDialog();
            if (RetCode == 27)
                return false;
        }
        PrintRecapSection();
        return true;
    case 12: PrintNewsPaperItem(); return true;
    case 13: PrintImprovedSection(); return true;
    case 14:
        if (LeagueConst.BypassComments == 0)
            ShowCommentEditor();
        PrintCommentsSection();
        return true;
    default: return true;
    }
    // Items 1 to 6 end the composition on a cancel inside them.
    return RetCode != 27;
}

} // namespace

// Returns the item number from 1, or 0 for a line that is unmarked or unknown. Spaces after the
// '>' are skipped, but the rest must match the catalogue text exactly, including case and trailing
// spaces.
int SelectedAltItem(QStringView line)
{
    if (!line.startsWith(u'>'))
        return 0;
    QStringView text = line.mid(1);
    while (text.startsWith(u' '))
        text = text.mid(1);
    for (size_t i = 0; i < kAltSheetItems.size(); ++i)
        if (text == QLatin1StringView(kAltSheetItems[i]))
            return static_cast<int>(i) + 1;
    return 0;
}

// No '>' is added, and SelectedAltItem counts only lines that start with one.
QStringList DefaultMenuRecipe()
{
    QStringList lines;
    for (const char* text : kAltSheetItems)
        lines << QString::fromLatin1(text);
    return lines;
}

// The last line gets its line end too; ReadMenuRecipe adds no empty line for it, so two lines
// written come back as two.
QByteArray EncodeMenuRecipe(const QStringList& lines)
{
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += plat::toWin1252(line) + "\r\n";
    return bytes;
}

// On failure the user has already been told when this returns false.
bool WriteMenuRecipe(const QStringList& lines)
{
    const QString path = RecipePath();
    QString why;
    if (plat::replaceFile(path, EncodeMenuRecipe(lines), &why))
        return true;
    ShowNotSaved(path, why);
    return false;
}

// A missing file returns false silently, a failed read returns false after a message, and an empty
// file returns true with no lines.
bool ReadMenuRecipe(QStringList& lines)
{
    lines.clear();
    if (!plat::fileExists(QDir::currentPath(), QString::fromLatin1(kMenuRecipeFile)))
        return false;
    const QString path = RecipePath();
    QFile file(path);
    QByteArray bytes;
    if (file.open(QIODevice::ReadOnly))
        bytes = file.readAll();
    // readAll gives no sign of a read that broke off partway, so the file's error state is checked
    // as well as the open.
    if (!file.isOpen() || file.error() != QFileDevice::NoError) {
        ShowNotRead(path, file.errorString());
        return false;
    }
    qsizetype start = 0;
    // CR, LF and CRLF each end one line. For "A\r\nB" the CR at 1 yields "A", the LF at 2 is
    // skipped, start becomes 3, and "B" is picked up after the loop.
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (bytes[i] != '\r' && bytes[i] != '\n')
            continue;
        lines << plat::fromWin1252(QByteArrayView(bytes).sliced(start, i - start));
        if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    if (start < bytes.size())
        lines << plat::fromWin1252(QByteArrayView(bytes).sliced(start));
    return true;
}

void PrintAltStandingSheet()
{
    // The whole recipe is read before any section runs: sections close files of their own.
    QStringList recipe;
    if (!ReadMenuRecipe(recipe)) {
        // No recipe yet (the dialog that writes it was bypassed), or one that cannot be read.
        CloseScreenRtf();
        // An unreadable recipe has already been reported by ReadMenuRecipe, so only a missing one
        // gets the message.
        if (!plat::fileExists(QDir::currentPath(), QString::fromLatin1(kMenuRecipeFile)))
            NothingToPrint();
        RetCode = 27;
        return;
    }

    // Every section reads the master records again: one read of each file serves them all.
    const MasterRecordsInMemory records;
    bool printed = false;
    for (const QString& line : recipe) {
        const int item = SelectedAltItem(line);
        if (item == 0)
            continue;
        if (!RunAltItem(item))
            return;
        printed = true;
    }
    CloseScreenRtf();
    if (RetCode == 27)
        return;
    if (!printed)
        NothingToPrint();
}

void PrintWeeklyHighsSection()
{
    PrintTextSection(ParHeading, PrintWeeklyHighsHeading);
    PrintTextSection(ParBlue, PrintWeeklyHighs);
}

void PrintRecapSection()
{
    PrintTextSection(ParHeading, PrintRecapHeading);
    PrintTextSection(ParBlue, PrintRecapBody);
}

void PrintStandings2HeadSection()
{
    PrintTextSection(ParHeading, PrintStandings2Heading);
}

void PrintStandings2Section()
{
    PrintTextSection(ParBlue, PrintStandings2Lines);
}

void PrintStandings2Heading()
{
    QString heading =
        QStringLiteral("Pos No Team Name                 Won   Lost                 Pos    Next Week's Name & Schedule");
    // Five characters replace five blanks, so the headings to the right stay in place. The columns
    // go with tabs 46 and 53 in PrintStandings2Lines.
    if (LeagueConst.NoPinsScratchTotal == 0)
        heading.replace(46, 5, QStringLiteral("PinsS"));
    if (LeagueConst.NoPinsHndcpTotal == 0)
        heading.replace(53, 5, QStringLiteral("PinsH"));
    ScreenTxt().text(heading).endLine();
}

void PrintStandings2Lines()
{
    // StandingLines must be built before this point: the call below loads a different pairing,
    // used here for the note and the match-ups.
    SchedWeekOffset = -2;
    LoadWeekPairing();
    QString note = LaneRecord.Note;
    TrimNull(note);
    const bool positionRound = note == u"Position Round";
    const bool onCurrent = LeagueConst.SortOnCurrent == 1;

    plat::ReportLineWriter& out = ScreenTxt();
    // Rows count from 1, so the last usable index is the size less one; a negative team count
    // prints no rows.
    const int teams = std::clamp<int>(NumTeams, 0, static_cast<int>(StandingLines.size()) - 1);
    for (int p = 1; p <= teams; ++p) {
        // Positions (from 1) of the standings line: 2-3 team number, 5-23 name, 24-28 and 30-34
        // won and lost current, 36-40 and 42-46 season, 52-57 scratch pins, 58-63 handicap pins.
        const QString& line = StandingLines[static_cast<size_t>(p)];
        out.text(plat::RightIn(3, p)).tab(5).text(line.mid(1, 2)).tab(8).text(line.mid(4, 19));
        out.tab(32).text(line.mid(onCurrent ? 23 : 35, 5)).tab(39).text(line.mid(onCurrent ? 29 : 41, 5));
        if (LeagueConst.NoPinsScratchTotal == 0)
            out.tab(46).text(line.mid(51, 6));
        // The whole six-character field from column 53: a total past 99999 keeps its first digit.
        if (LeagueConst.NoPinsHndcpTotal == 0)
            out.tab(53).text(line.mid(57, 6));

        // A row beyond the match order gets slot 0, which leaves the name blank below.
        const int slot = p < static_cast<int>(MatchOrder.size()) ? MatchOrder[static_cast<size_t>(p)] : 0;
        if (!positionRound) {
            // Lanes run on from StartLane: with StartLane 5, row 3 shows lane 7. A position round
            // shows its label over the first two rows instead.
            out.tab(62).text(plat::RightIn(2, StartLane + p - 1) + u':');
            out.tab(69).text(plat::RightIn(2, slot));
        } else if (p == 1) {
            out.text(u"<Position>");
        } else if (p == 2) {
            out.text(u"  <Round>");
        }
        // A slot without a team of this league names nobody.
        QString name;
        if (slot >= 1 && slot <= NumTeams && static_cast<size_t>(slot) < TeamWeek.size()) {
            // GetTeamRec takes no argument, so RecNo must be set first; a record number of 0 or
            // less leaves the name empty.
            RecNo = plat::TruncInteger(TeamWeek[static_cast<size_t>(slot)][0]);
            if (RecNo > 0) {
                GetTeamRec();
                name = TeamRecBuf.TeamName.left(21);
            }
        }
        out.tab(72).text(name).endLine();
    }
    out.endLine();
}
