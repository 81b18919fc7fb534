/*
 * Works out the league average and prints the top averages as two numbered lists side by side, or
 * as one list split into halves. PrintTopAvgSection asks for the options, then writes the heading
 * and the lists. Each listed bowler becomes a fixed 35-character entry, and the sort key is read
 * back out of that text, so the columns of TopAvgEntry, the offsets in TopAvgSortKey and the
 * heading's captions must change together. Options come from the shared LeagueConst, which the
 * printing may also adjust, and the figures from BowlerWeek.
 */
#include "reports/TopAverages.h"

#include "core/MasterRecords.h"
#include "core/Requests.h"
#include "core/State.h"
#include "core/UiServices.h"
#include "platform/OldRuntime.h"
#include "platform/ReportLine.h"
#include "reports/ExchangeSort.h"
#include "reports/ReportBuffer.h"

#include <algorithm>
#include <charconv>
#include <vector>

namespace {

constexpr int kCurrentAverage = 14;

// Row values read by the top averages.
enum : int {
    kRecNo = 0,
    kPins = 10,
    kGames = 11,
    kHandicap = 15,
    kWon = 21,
    kSexCode = 31,
};

constexpr int kEntryLength = 35;

// The captions stand over what WriteNumbered prints: numbers from columns 1 and 57, entries four
// columns further on. In the left half the pins therefore start at column 24, the games at 30 and
// the average at 34.
constexpr char16_t kTopAvgHeading[] =
    u"No. Name               TPins Gms Avg      TOP AVERAGES  No. Name               TPins Gms Avg   ";

// Codes 1 and 3 belong to the male list, 2 and 4 to the female one; a row with any other code
// enters neither the lists nor their counts.
bool IsMale(float sexCode)
{
    return sexCode == 1 || sexCode == 3;
}

bool IsFemale(float sexCode)
{
    return sexCode == 2 || sexCode == 4;
}

// A value other than 2 or 3 counts as 1, so an entry can be built before WriteTopAverages has
// replaced a stored 0.
int NameOption()
{
    const int option = LeagueConst.TopAvgNameOption;
    return option == 2 || option == 3 ? option : 1;
}

// The six characters of the average by ConstantRec.TopAvgDecimals: the average formatted to three
// decimals and cut, never rounded, to the decimals shown.
QString AverageText(const WeekRow& row)
{
    const int decimals = LeagueConst.TopAvgDecimals;
    const float games = row[kGames];
    // Without games there is nothing to divide by, so the row's own average stands in; it is also
    // the source when three decimals are set.
    const float x = games == 0 || decimals == 3 ? row[kCurrentAverage] : row[kPins] / games;
    // 5630 pins in 30 games format as "187.667", and the cut leaves "187.66"; one decimal gives
    // "187.6" and none "187", each filled up to six characters again.
    QString text = plat::RightIn(7, plat::Format(x, u"###.000")).left(6);
    if (decimals == 0)
        text = text.left(3);
    else if (decimals == 1)
        text = text.left(5);
    return text.leftJustified(6, u' ');
}

void WriteTopAvgHeading()
{
    ScreenTxt().text(QStringView(kTopAvgHeading)).endLine();
}

bool AskTopAvgOptions()
{
    if (LeagueConst.AltStandingsSet != 0)
        return true;
    // A 27 left by an earlier dialog would otherwise be taken for a Cancel of this one.
    RetCode = 0;
    ShowTopAveragesDialog();
    return RetCode != 27;
}

void WriteNumbered(plat::ReportLineWriter& out, int column, int number, const QString& entry)
{
    out.tab(column).text(plat::RightIn(3, number)).tab(column + 4).text(entry);
}

// The quotient as the old runtime showed it, seven significant digits, read back as a Single.
float SevenDigitSingle(double value)
{
    char text[plat::kNumberTextMax];
    // For 500 / 3 the text is "166.6667", and the result is the Single nearest to that text rather
    // than to the quotient.
    const auto written = std::to_chars(text, text + sizeof text, value, std::chars_format::general, 7);
    float result = 0;
    std::from_chars(text, written.ptr, result);
    return result;
}

} // namespace

void CalcLeagueAverage()
{
    double sum = 0;
    long count = 0;
    // The counts index BowlerWeek directly, so they are held to the table's limits.
    const int teams = std::min<int>(NumTeams, kMaxTeams);
    const int positions = std::min<int>(BowlersPerTeam, kMaxPositions);
    for (int team = 1; team <= teams; ++team)
        for (int position = 1; position <= positions; ++position) {
            const float average = BowlerWeek[position][team][kCurrentAverage];
            if (average > 0) {
                // The fraction goes before the sum, not after it: averages of 150.9 and 161.2 add
                // 150 and 161, which makes a league average of 155.5.
                sum += plat::Fix(average);
                ++count;
            }
        }
    LeagueConst.LeagueAverage = count == 0 ? 0.0f : SevenDigitSingle(sum / static_cast<double>(count));
}

QString TopAvgEntry(int team, int position, const QString& displayName)
{
    const WeekRow& row = BowlerWeek[position][team];
    QString entry(kEntryLength, u' ');
    // `from` counts columns from 1. As many characters are replaced as are put in, so the entry
    // keeps its length and the later columns stay where the sort key looks for them.
    const auto put = [&entry](int from, const QString& text) { entry.replace(from - 1, text.size(), text); };
    // The name gives up width for what follows it: 13 characters beside the points, 15 beside the
    // handicap, 18 when neither is shown.
    switch (NameOption()) {
    case 2:
        put(1, plat::LeftIn(13, displayName));
        put(14, plat::RightIn(5, plat::Format(row[kWon], u"###.0")));
        break;
    case 3: put(1, plat::LeftIn(18, displayName)); break;
    default:
        put(1, plat::LeftIn(15, displayName));
        put(16, plat::RightIn(3, row[kHandicap]));
        break;
    }
    put(20, plat::RightIn(5, row[kPins]));
    put(26, plat::RightIn(3, row[kGames]));
    put(30, AverageText(row));
    return entry;
}

double TopAvgSortKey(QStringView entry)
{
    const int decimals = LeagueConst.TopAvgDecimals;
    // The factor lifts the average clear of the five pins columns: "187" with 5630 pins gives
    // 18705630, so pins decide only between equal averages.
    if (decimals == 0)
        return plat::Val(entry.mid(29, 3)) * 100000.0 + plat::Val(entry.mid(19, 6));
    // The pins' digits follow the average's as further decimals.
    const QString joined = entry.mid(29, decimals == 1 ? 5 : 6).toString() + entry.mid(19, 6).toString();
    // With one decimal, "187.6" and " 5630 " are read together as 187.65630.
    return plat::Val(joined);
}

void PrintTopAvgHeading()
{
    if (AskTopAvgOptions())
        WriteTopAvgHeading();
}

namespace {

void WriteTopAverages()
{
    ConstantRec& c = LeagueConst;
    const int teams = std::clamp<int>(NumTeams, 0, kMaxTeams);
    const int positions = std::clamp<int>(BowlersPerTeam, 0, kMaxPositions);
    const auto listable = [&c](int team) { return team != c.BlindTeamNo; };

    int men = 0;
    int women = 0;
    for (int team = 1; team <= teams; ++team) {
        if (!listable(team))
            continue;
        for (int position = 1; position <= positions; ++position) {
            const WeekRow& row = BowlerWeek[position][team];
            if (row[kCurrentAverage] > 0) {
                men += IsMale(row[kSexCode]) ? 1 : 0;
                women += IsFemale(row[kSexCode]) ? 1 : 0;
            }
        }
    }
    // These counts ignore TopAvgMinGames, so TopAvgCount can be larger than both lists; the
    // printing below has to cope with places that have no entry.
    const int most = std::max(men, women);
    if (c.TopAvgCount > most || c.TopAvgCount < 1)
        c.TopAvgCount = static_cast<int16_t>(most);
    // Storing the default sets DataChanged to -1, the mark on which WeekPreview offers to save.
    if (c.TopAvgNameOption == 0) {
        c.TopAvgNameOption = 1;
        DataChanged = -1;
    }

    std::vector<QString> male;
    std::vector<QString> female;
    {
        // The object lives for this block only, which spans the record reads and ends before the
        // sorting.
        MasterRecordsInMemory records;
        for (int team = 1; team <= teams; ++team) {
            if (!listable(team))
                continue;
            for (int position = 1; position <= positions; ++position) {
                const WeekRow& row = BowlerWeek[position][team];
                const bool isMale = IsMale(row[kSexCode]);
                if (row[kCurrentAverage] <= 0 || row[kGames] < c.TopAvgMinGames || (!isMale && !IsFemale(row[kSexCode])))
                    continue;
                // The record number and the name travel through shared variables: RecNo must be
                // set before GetBowlerRec, and BowlerName read before the next call.
                RecNo = plat::TruncInteger(row[kRecNo]);
                GetBowlerRec();
                (isMale ? male : female).push_back(TopAvgEntry(team, position, BowlerName));
            }
        }
    }
    const bool rising = c.SortLowToHigh == 1;
    const auto sorted = [rising](const std::vector<QString>& entries) {
        std::vector<double> keys;
        keys.reserve(entries.size());
        for (const QString& e : entries)
            keys.push_back(TopAvgSortKey(e));
        std::vector<QString> out;
        out.reserve(entries.size());
        // Equal keys also answer true, so this is not the strict ordering that std::sort demands
        // and cannot be handed to it.
        for (const int i : ExchangeSortOrder(keys, [rising](double earlier, double later) {
                 return rising ? later <= earlier : later >= earlier;
             }))
            out.push_back(entries[static_cast<std::size_t>(i)]);
        return out;
    };
    male = sorted(male);
    female = sorted(female);

    const auto at = [](const std::vector<QString>& list, int i) {
        return i >= 1 && i <= static_cast<int>(list.size()) ? list[static_cast<std::size_t>(i - 1)] : QString();
    };
    const int count = c.TopAvgCount;
    plat::ReportLineWriter& out = ScreenTxt();
    // Both sides run to the same count; where a list ends early, its side still shows the number,
    // with no entry behind it.
    if (!male.empty() && !female.empty()) {
        for (int i = 1; i <= count; ++i) {
            WriteNumbered(out, 1, i, at(male, i));
            WriteNumbered(out, 57, i, at(female, i));
            out.endLine();
        }
        out.endLine();
        return;
    }
    // One list in two halves side by side; the left half takes the odd place.
    const std::vector<QString>& list = male.empty() ? female : male;
    // With a count of 7 the left half holds places 1 to 4 and the right 5 to 7; the fourth line
    // has no right side because place 8 is above the count.
    const int half = (count + 1) / 2;
    for (int i = 1; i <= half; ++i) {
        WriteNumbered(out, 1, i, at(list, i));
        const int right = i + half;
        if (right <= count && !at(list, right).isEmpty())
            WriteNumbered(out, 57, right, at(list, right));
        out.endLine();
    }
    out.endLine();
    out.endLine();
}

} // namespace

void PrintTopAverages()
{
    // The hourglass while the lists are worked out, taken back on every way out.
    ShowBusyPointer();
    WriteTopAverages();
    RestoreDefaultPointer();
}

void PrintTopAvgSection()
{
    if (!AskTopAvgOptions())
        return;
    // The options have been asked for above, so the plain heading writer is used;
    // PrintTopAvgHeading would open the dialog a second time in Stop mode.
    PrintTextSection(ParHeading, WriteTopAvgHeading);
    PrintTextSection(ParBlue, PrintTopAverages);
}
