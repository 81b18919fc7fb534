/*
 * Writes two computed charts and two lists as tabbed lines into the open report buffer. The chart
 * pages share one layout, fifty rows by five columns, and the handicap page gets its figures from
 * ChartHandicap. The lists walk the loaded week's rows, put a row's record number into the global
 * RecNo and have GetTeamRec or GetBowlerRec read that record. The shared buffers hold the record
 * read last, so its text must be used before the next read.
 */
#include "reports/Charts.h"

#include "core/MasterRecords.h"
#include "core/State.h"
#include "platform/OldRuntime.h"
#include "platform/ReportLine.h"
#include "reports/ReportBuffer.h"

#include <algorithm>
#include <cmath>

namespace {

// Positions in a week row. Value 0 is the record number in team, bowler and sub rows alike; 34 is
// read from sub rows only.
constexpr size_t kRecNo = 0;
constexpr size_t kTotalPins = 10;
constexpr size_t kGames = 11;
constexpr size_t kBookAverage = 12;
constexpr size_t kAverage = 14;
constexpr size_t kHandicap = 15;
constexpr size_t kSubHidden = 34;

int teamCount()
{
    // The count bounds loops that index TeamWeek from 1, so a stored count above kMaxTeams must
    // not reach them.
    return std::clamp<int>(NumTeams, 0, kMaxTeams);
}

int slotCount()
{
    return std::clamp<int>(BowlersPerTeam, 0, kMaxPositions);
}

QString teamName30()
{
    return QString(TeamRecBuf.TeamName).leftJustified(30, u' ', true);
}

// A percent taken to a fraction as the older program did: the product in double precision, then
// kept as a Single (80 gives .8, where a Single product would give .79999995).
float percentOf(float percentage)
{
    // Exactly 1 counts as a fraction and means the full difference; one percent has to come in as
    // 0.01.
    return percentage > 1 ? static_cast<float>(static_cast<double>(percentage) * 0.01) : percentage;
}

float wholeBase(float base)
{
    // Ties go to the even number under the default rounding mode: 200.5 gives 200 and 201.5 gives
    // 202.
    return std::nearbyint(base);
}

void handicapPage(int first, float base, float percentage)
{
    plat::ReportLineWriter& out = ScreenTxt();
    out.tab(24).text(u"Handicap = (").text(QString::number(static_cast<long long>(base))).text(u" - Average) X")
        .text(plat::RightIn(3, percentage)).text(QString(21, u' ')).endLine();
    out.endLine();
    out.text(u"Avg").tab(7).text(u"Hndcp").tab(16).text(u"Avg").tab(23).text(u"Hndcp").tab(32).text(u"Avg").tab(39)
        .text(u"Hndcp").tab(48).text(u"Avg").tab(54).text(u"Hndcp").tab(64).text(u"Avg").tab(71).text(u"Hndcp").endLine();
    constexpr int averageColumns[5] = {1, 16, 32, 48, 64};
    constexpr int handicapColumns[5] = {7, 23, 39, 54, 71};
    for (int i = first; i < first + 50; ++i) {
        for (int k = 0; k < 5; ++k) {
            // Each column runs 50 above its left neighbour: from 0 the top row reads 0, 50, 100,
            // 150, 200 and the bottom row ends at 249, so a page starting at 250 continues without
            // gap or repeat.
            const int average = i + 50 * k;
            out.tab(averageColumns[k]).number(average).tab(handicapColumns[k]).number(ChartHandicap(average, base, percentage));
        }
        out.endLine();
    }
}

void seriesPage(int first)
{
    plat::ReportLineWriter& out = ScreenTxt();
    out.tab(28).text(u"Averages for Specific Series                    ").endLine();
    out.endLine();
    out.text(u"Series").tab(8).text(u"Avg").tab(16).text(u"Series").tab(24).text(u"Avg").tab(32).text(u"Series").tab(40)
        .text(u"Avg").tab(48).text(u"Series").tab(55).text(u"Avg").tab(64).text(u"Series").tab(71).text(u"Avg  ").endLine();
    constexpr int seriesColumns[5] = {1, 16, 32, 48, 64};
    constexpr int averageColumns[5] = {7, 23, 39, 54, 71};
    for (int s = first; s < first + 50; ++s) {
        for (int k = 0; k < 5; ++k) {
            const int series = s + 50 * k;
            // Integer division drops the remainder: series 200 shows 66, not 67.
            out.tab(seriesColumns[k]).number(series).tab(averageColumns[k]).number(series / 3);
        }
        out.endLine();
    }
}

// The nickname listing's name test on BowlerName: no empty, "DUMMY", "BLIND" or "VACANT" name.
bool listedName()
{
    // Just the start of the name is compared, in upper case, so "Blind 2" is left out as well.
    const QString five = BowlerName.left(5).toUpper();
    return !five.trimmed().isEmpty() && five != u"DUMMY" && five != u"BLIND" && BowlerName.left(6).toUpper() != u"VACANT";
}

// "First M (Nick)  Last" from the record read last.
QString nicknameLine()
{
    const BowlerRec& b = BowlerRecBuf;
    QString name = QString(b.FirstName).trimmed();
    const QString middle = QString(b.MidInit).trimmed();
    if (!middle.isEmpty())
        name += u' ' + middle;
    const QString nick = QString(b.NickName).trimmed();
    if (!nick.isEmpty())
        name += QStringLiteral(" (") + nick + QStringLiteral(") ");
    name += u' ' + QString(b.LastName).trimmed();
    // The cut keeps the name clear of the phone at column 32; with a long nickname it is the last
    // name that loses characters.
    return name.left(30);
}

void nicknameRow(const WeekRow& row, int decimals, bool handicaps)
{
    plat::ReportLineWriter& out = ScreenTxt();
    // A phone longer than its column keeps its first characters ("(555)123-4567" is 13).
    const QString phone = QString(BowlerRecBuf.Phone).trimmed();
    out.text(nicknameLine()).tab(32).text(phone.size() > 12 ? phone : plat::RightIn(12, phone));
    out.tab(48).text(plat::Format(row[kBookAverage], u"###"));
    out.tab(56).text(plat::RightIn(3, row[kGames]));
    if (handicaps)
        out.tab(62).text(plat::RightIn(3, row[kHandicap]));
    // A three-digit average ends in column 73 in each form, because the start moves left by the
    // width of the decimals. A setting outside 0 to 3 leaves the column empty.
    switch (decimals) {
    case 0: out.tab(71).text(plat::Format(row[kAverage], u"###")); break;
    case 1: out.tab(69).text(plat::Format(row[kAverage], u"###.0")); break;
    case 2:
    case 3: out.tab(68).text(plat::Format(row[kAverage], u"###.00")); break;
    default: break;
    }
    out.tab(75).text(plat::RightIn(5, row[kTotalPins])).endLine();
}

} // namespace

int ChartHandicap(int average, float base, float percentage)
{
    // For base 200 and 80 percent, average 151 gives 49 x .8 = 39.2 and so 39. An average above
    // the base gives a negative result: 211 gives -8.8, cut to -8.
    const float product = (wholeBase(base) - static_cast<float>(average)) * percentOf(percentage);
    return static_cast<int>(std::trunc(product));
}

void PrintHndcpChart()
{
    // The global itself is rewritten, so 80 from the dialog stays behind as .8 for later readers.
    HndcpPct = percentOf(HndcpPct);
    // Rounded before printing so that the caption names the base the figures are worked with;
    // ChartHandicap rounding it again changes nothing.
    const float base = wholeBase(HndcpBase);
    handicapPage(0, base, HndcpPct);
    if (RetCode == 3)
        handicapPage(250, base, HndcpPct);
}

void PrintSeriesAvgChart()
{
    seriesPage(200);
    ScreenTxt().formFeed();
    seriesPage(450);
    // DirectPrint.cpp reads "Screen.Rtf" when this is 0 and the text file otherwise; this chart is
    // written to the text buffer.
    ReportIsText = -1;
}

void PrintTeamCaptains()
{
    plat::ReportLineWriter& out = ScreenTxt();
    out.tab(30).text(u"Listing of Team Captains").endLine();
    out.endLine();
    out.text(u"Team No.").tab(10).text(u"Team Name").tab(35).text(u"Bowler's Name").tab(67).text(u"Phone Number").endLine();
    out.text(QString(79, u'=')).endLine();
    const MasterRecordsInMemory records;
    for (int t = 1; t <= teamCount(); ++t) {
        RecNo = plat::TruncInteger(TeamWeek[static_cast<size_t>(t)][kRecNo]);
        GetTeamRec();
        // The line is left open: the first captain completes it, a further captain gets a separate
        // line from column 35, and without one the fallback text ends it.
        out.text(plat::RightIn(3, t)).tab(5).text(teamName30());
        bool captain = false;
        for (int p = 1; p <= slotCount(); ++p) {
            RecNo = plat::TruncInteger(BowlerWeek[static_cast<size_t>(p)][static_cast<size_t>(t)][kRecNo]);
            GetBowlerRec();
            if (BowlerRecBuf.Captain != 1 || BowlerName.trimmed().isEmpty())
                continue;
            captain = true;
            out.tab(35).text(BowlerName).tab(63).text(plat::RightIn(16, QString(BowlerRecBuf.Phone).trimmed())).endLine();
        }
        if (!captain)
            out.tab(35).text(u"No Captain Assigned").endLine();
    }
    CloseScreenTxt();
}

void PrintNicknameList()
{
    const ConstantRec& c = LeagueConst;
    // One flag governs both the caption and the rows' column, so they appear or vanish together.
    const bool handicaps = c.FemaleHndcpPct + c.MaleHndcpPct > 0;
    plat::ReportLineWriter& out = ScreenTxt();
    out.tab(30).text(u"Nickname Listing").endLine();
    out.text(u"Bowler's").tab(45).text(u"Entering").tab(54).text(u"Games").tab(75).text(u"Total").endLine();
    out.text(u"Name").tab(32).text(u"Phone Number").tab(45).text(u"Average").tab(54).text(u"Bowled");
    if (handicaps)
        out.tab(61).text(u"Hndcp");
    out.tab(67).text(u"Average").tab(75).text(u"Pins").endLine();
    out.text(QString(79, u'=')).endLine();

    const MasterRecordsInMemory records;
    for (int t = 1; t <= teamCount(); ++t) {
        RecNo = plat::TruncInteger(TeamWeek[static_cast<size_t>(t)][kRecNo]);
        GetTeamRec();
        out.text(QString::number(t)).text(u".").tab(5).text(teamName30()).endLine();
        for (int p = 1; p <= slotCount(); ++p) {
            const WeekRow& row = BowlerWeek[static_cast<size_t>(p)][static_cast<size_t>(t)];
            RecNo = plat::TruncInteger(row[kRecNo]);
            GetBowlerRec();
            if (listedName())
                nicknameRow(row, c.AvgDecimals, handicaps);
        }
    }
    out.endLine();
    out.text(QString(37, u'=')).text(u"[Subs]").text(QString(37, u'=')).endLine();
    const int subs = std::clamp<int>(NumSubs, 0, kMaxSubs);
    for (int s = 1; s <= subs; ++s) {
        const WeekRow& row = SubWeek[static_cast<size_t>(s)];
        if (row[kSubHidden] != 0)
            continue;
        RecNo = plat::TruncInteger(row[kRecNo]);
        GetBowlerRec();
        if (listedName())
            nicknameRow(row, c.TopAvgDecimals, handicaps);
    }
}
