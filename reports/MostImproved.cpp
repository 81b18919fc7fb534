/*
 * Turns roster and sub rows into fixed-width text entries, sorts them by the improvement each one
 * shows and prints them in two columns. PrintMostImprovedList first settles the category, the
 * entering averages and the week date, then writes the heading. Candidates and AddCandidate choose
 * the rows, and ImprovedEntry or NoBookAverageEntry lays them out. The sort key is read back from
 * the finished text, so the column positions and ImprovedSortKey must be changed together. RetCode
 * carries a cancelled dialog back to the caller.
 */
#include "reports/MostImproved.h"

#include "core/Constants.h"
#include "core/Dates.h"
#include "core/MasterRecords.h"
#include "core/Requests.h"
#include "core/State.h"
#include "platform/Messages.h"
#include "platform/OldRuntime.h"
#include "platform/ReportLine.h"
#include "reports/ExchangeSort.h"
#include "reports/ListingEntry.h"
#include "reports/ReportBuffer.h"

#include <algorithm>
#include <vector>

namespace {

// Row values read here.
enum : int {
    kRecNo = 0,
    kPins = 10,
    kGames = 11,
    kBookAvg = 12,
    kCurAvg = 14,
    kSexCode = 31,
    kStatus = 34,
};

// With the three-column place and a blank before it, an entry ends at column 46, clear of the
// right half that starts at 50.
constexpr int kEntryLength = 42;

int Teams()
{
    return std::clamp<int>(NumTeams, 0, kMaxTeams);
}

// A field without a NUL is returned whole.
QString BeforeNul(const QString& field)
{
    const qsizetype nul = field.indexOf(QChar(0));
    return nul < 0 ? field : field.left(nul);
}

QString PrintedDate(const QString& stored)
{
    return FormatDateText(BeforeNul(stored), LeagueConst.EuroDates != 0);
}

void PrintHeading()
{
    const ConstantRec& c = LeagueConst;
    plat::ReportLineWriter& out = ScreenTxt();
    out.text(plat::LeftIn(30, BeforeNul(c.LeagueName)))
        .tab(64)
        .text(u"From ")
        .text(PrintedDate(c.StartDate))
        .text(u" To ")
        .text(PrintedDate(c.WeekDate))
        .endLine();
    out.tab(32).text(u"Most Improved After").text(plat::NumberForm(static_cast<float>(ReportMinGames)))
        .text(u" Games").endLine();
    out.endLine();
    out.text(u"                       Current Entering  Pins                           Current Entering  Pins")
        .endLine();
    out.text(u"Pos Name               Average Average   Over      Pos Name             Average Average   Over")
        .endLine();
    out.text(u"================================================*=============================================")
        .endLine();
}

// The entry of one roster or sub row, when it is listed.
void AddCandidate(const WeekRow& row, bool sub, std::vector<QString>& entries)
{
    // The row holds only a record number; the name tested and listed below is read from BowlerName
    // after this lookup, which leaves the shared RecNo changed.
    RecNo = plat::TruncInteger(row[kRecNo]);
    GetBowlerRec();
    const QString upper = BowlerName.toUpper();
    // An empty roster slot names nobody: listing it would print a line without a name.
    if (BowlerName.isEmpty() || upper == u"BLIND" || upper == u"VACANT")
        return;
    const int category = LeagueConst.MostImprovedGender;
    if (plat::TruncInteger(row[kSexCode]) != category && category != 5)
        return;
    const float games = row[kGames];
    // Without games the row's stored average stands in, which also avoids dividing by zero.
    const float average = games > 0 ? row[kPins] / games : row[kCurAvg];
    const float book = row[kBookAvg];
    // With a minimum of 21 games, a bowler with a book average and 18 games appears nowhere,
    // because the second branch takes only a book average of 0.
    if (book > 0 && games >= ReportMinGames)
        entries.push_back(ImprovedEntry(BowlerName, average, book, LeagueConst.TieDecimals == 1));
    else if (ImprovedIncludeZeroEntering == 1 && book == 0)
        entries.push_back(NoBookAverageEntry(BowlerName, average, sub));
}

std::vector<QString> Candidates()
{
    // Stays in scope through both loops, which look up a master record for every row they pass on.
    const MasterRecordsInMemory records;
    std::vector<QString> entries;
    const int positions = std::clamp<int>(BowlersPerTeam, 0, kMaxPositions);
    for (int t = 1; t <= Teams(); ++t)
        for (int p = 1; p <= positions; ++p)
            AddCandidate(BowlerWeek[p][t], false, entries);
    if (ImprovedIncludeSubs == 1) {
        const int subs = std::clamp<int>(NumSubs, 0, kMaxSubs);
        for (int s = 1; s <= subs; ++s)
            if (SubWeek[s][kStatus] == 0)
                AddCandidate(SubWeek[s], true, entries);
    }
    return entries;
}

} // namespace

float Improvement(float average, float book)
{
    const float whole = plat::Fix(average);
    if (whole == 0)
        return 0;
    // For a whole book average both forms give the plain difference. A drop keeps its sign: 165.5
    // against 170 gives -4.5.
    return average > book ? plat::Fix(average - book) + (average - whole) : average - book;
}

QString ImprovedEntry(const QString& name, float average, float book, bool tieDecimals)
{
    const float whole = plat::Fix(average);
    QString entry(kEntryLength, u' ');
    PutInEntry(entry, 1, plat::LeftIn(19, name));
    PutInEntry(entry, 20, plat::RightIn(7, whole));
    PutInEntry(entry, 29, plat::RightIn(4, book));
    // Both forms end at column 41 and start no earlier than 34, inside the nine characters the
    // sort reads.
    if (tieDecimals)
        PutInEntry(entry, 34, plat::RightIn(8, plat::Format(Improvement(average, book), u"###.0000")));
    else
        PutInEntry(entry, 38, plat::RightIn(4, whole - book));
    return entry;
}

QString NoBookAverageEntry(const QString& name, float average, bool sub)
{
    QString entry(kEntryLength, u' ');
    PutInEntry(entry, 1, plat::LeftIn(19, name));
    PutInEntry(entry, 20, plat::RightIn(7, plat::Fix(average)));
    PutInEntry(entry, 29, plat::RightIn(sub ? 3 : 4, 0.0f));
    // Columns 35 to 37 lie within the sorted part, while the 0 for the book average ends at 32 and
    // stays out of it.
    PutInEntry(entry, 35, u"-99");
    return entry;
}

double ImprovedSortKey(const QString& entry)
{
    // Nine characters of 42 start at column 34, just past the book average, so only the
    // improvement is read.
    return plat::Val(QStringView(entry).right(9));
}

bool AnyBookAverages()
{
    const int positions = std::clamp<int>(BowlersPerTeam, 0, kMaxPositions);
    for (int t = 1; t <= Teams(); ++t)
        for (int p = 1; p <= positions; ++p)
            if (BowlerWeek[p][t][kBookAvg] > 10)
                return true;
    return false;
}

bool BookAveragesMissing()
{
    // Looks at LineupSize positions, where AnyBookAverages goes through BowlersPerTeam.
    const int positions = std::clamp<int>(LineupSize, 0, kMaxPositions);
    for (int t = 1; t <= Teams(); ++t)
        for (int p = 1; p <= positions; ++p)
            if (BowlerWeek[p][t][kBookAvg] == 0 && BowlerWeek[p][t][kGames] >= LeagueConst.EntAvgGames)
                return true;
    return false;
}

void PrintMostImprovedList()
{
    RetCode = 0;
    if (LeagueConst.MostImprovedGender == 0) {
        ShowMostImprovedDialog();
        if (RetCode == 27)
            return;
    }
    if (!AnyBookAverages()) {
        plat::MsgBox(QStringLiteral("Bowlers do not have an entering average, You can fix that next"), plat::MB_OK);
        // Cleared so that a 27 tested below can only come from the dialog. The averages are not
        // checked again afterwards.
        RetCode = 0;
        ShowEnteringAvgDialog();
        if (RetCode == 27)
            return;
    }
    if (!LeagueConst.WeekDate.contains(u'/')) {
        // Must precede PrintHeading, which prints this date; the change is also saved with the
        // league's constants.
        LeagueConst.WeekDate = QStringLiteral("00/00/0000");
        SaveConstants();
    }
    PrintHeading();

    std::vector<QString> entries = Candidates();
    // Runs parallel to entries, so the order returned by the sort can index them.
    std::vector<double> keys;
    keys.reserve(entries.size());
    for (const QString& entry : entries)
        keys.push_back(ImprovedSortKey(entry));
    // Largest first; equal keys change places too.
    const std::vector<int> order =
        ExchangeSortOrder(keys, [](double earlier, double later) { return later >= earlier; });
    std::vector<QString> sorted;
    sorted.reserve(entries.size() + 1);
    for (const int i : order)
        sorted.push_back(entries[i]);
    // A blank entry evens the halves: 7 entries become 8, printed on 4 lines that pair places 1
    // and 5 up to 4 and 8, the last without a name. An empty list prints the heading alone.
    if (sorted.size() % 2 == 1)
        sorted.emplace_back();

    plat::ReportLineWriter& out = ScreenTxt();
    const int half = static_cast<int>(sorted.size() / 2);
    for (int i = 1; i <= half; ++i) {
        out.text(plat::RightIn(3, i)).text(u" ").text(sorted[i - 1]);
        out.tab(50).text(plat::RightIn(3, i + half)).text(u" ").text(sorted[i + half - 1]).endLine();
    }
    RetCode = 0;
}
