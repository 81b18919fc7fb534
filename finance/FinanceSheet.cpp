/*
 * Keeps a season's league budget as the text of numbered boxes, derives its totals, stores it as a
 * fixed-line text file and prints it as two reports. The box texts are the source of every amount.
 * RecalcFinance turns them into the sheet's totals and also writes computed amounts back into some
 * boxes, so it has to run after a read, an edit or a mode change and before anything is printed.
 * The lump sum flag decides which boxes count and which lines print. The report writers only
 * append to the shared report buffer, which the print functions at the end open, close and show.
 */
#include "finance/FinanceSheet.h"

#include "core/FileMessages.h"
#include "core/MasterRecords.h"
#include "core/Requests.h"
#include "core/State.h"
#include "platform/Files.h"
#include "platform/OldRuntime.h"
#include "platform/ReportLine.h"
#include "platform/Win1252.h"
#include "reports/ReportBuffer.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <cmath>
#include <limits>

using plat::Currency;

namespace {

// Counted from one, as lines of the file. The reader subtracts 1, so the first title is element
// 101 of its list.
constexpr int kTitlesFirstLine = 102; // lines 71 to 101 hold nothing the sheet reads
constexpr int kRecNo = 0;             // week row value: the team's record number

// The order is fixed by position: titles 0 to 2 name the per-person extras, 3 to 7 the extra
// incomes and 8 to 17 the extra expenditures.
const char* const kDefaultTitles[18] = {
    "These 3 Misc. items are ",
    "tied to the the 3 misc",
    "expenditures if used.",
    "Type in any misc. items in the cyan fields",
    "and they will print out on the financial ",
    "Sheet. Leaving it 0, will leave it blank.",
    " ",
    " ",
    "These 3 items are ",
    "independent if the",
    "per person mis. = 0",
    "Type in any misc. items in the cyan",
    "fields. Any amount left 0 will not print",
    "out or total on the financial sheets.",
    " ",
    " ",
    " ",
    " ",
};
// These become titles 18 to 24, the captions of the first seven rows in the left prize column.
const char* const kDefaultPrizeTitles[7] = {
    "Use this space to enter the", "replaceable high games ", "such as High average", "High Series, 1st place etc.",
    "Any field with a 0 amount",   "Will not print on the ",  "Financial sheets.",
};

QString folderPath(const QString& name)
{
    return plat::findFile(QDir::currentPath(), name);
}

// A whole number of the boxes' numbers, halves to even; 0 beyond 32 bits, as no league reaches.
int64_t wholeCount(double value)
{
    // In the default rounding mode a tie goes to the even neighbour, so 2.5 gives 2 and 3.5 gives
    // 4.
    const double whole = std::nearbyint(value);
    // The test is written as a negated range so that a NaN, which fails both comparisons, also
    // ends up as 0 and never reaches the cast.
    if (!(whole >= std::numeric_limits<int32_t>::min() && whole <= std::numeric_limits<int32_t>::max()))
        return 0;
    return static_cast<int64_t>(whole);
}

QString rule()
{
    return QString(79, u'=');
}

// Padding on the left to a fixed width keeps the decimal points of a column under each other. A
// caller that passes a narrower mask passes the matching width too.
QString amount(Currency v, int width = 9, const char16_t* mask = u"##,###.00")
{
    return plat::RightIn(width, plat::Format(v, QStringView(mask)));
}

// The breakdown of a per-person amount: "Amt$ 9.50 X   8 Bowlers X  10  Weeks".
QString breakdown(const FinanceSheet& s, int box)
{
    // The product is taken straight from the two boxes, without the rounding that FinanceMembers
    // applies; 10 teams of 4 bowlers print as 40.
    const double members = plat::Val(s.Text1[kFinTeams]) * plat::Val(s.Text1[kFinBowlers]);
    return QStringLiteral("Amt$ ") + plat::Format(s.value(box), u"##.00") + QStringLiteral(" X ") +
           plat::Format(members, u"###") + QStringLiteral(" Bowlers X ") +
           plat::Format(plat::Val(s.Text1[kFinWeeks]), u"###") + QStringLiteral("  Weeks");
}

// a x b to the nearest count, held at the limits of the type.
Currency times(Currency a, Currency b)
{
    // Both counts carry the scale, so their product carries it twice and one division takes it out
    // again: 2.00 x 3.00 is 2S x 3S / S = 6S, which is 6.00.
    const long double product = static_cast<long double>(a.count()) * static_cast<long double>(b.count()) /
                                static_cast<long double>(Currency::kScale);
    // The limit lies just inside the 64-bit range of about 9.22e18, so the cast after rounding is
    // always defined.
    constexpr long double kLimit = 9.0e18L;
    return Currency::fromCount(static_cast<int64_t>(std::nearbyintl(std::clamp(product, -kLimit, kLimit))));
}

// Narrowing to a single first makes the number print with a single's digits, without the long tail
// a double could show.
QString plainNumber(double value)
{
    return plat::TrimmedNumber(static_cast<float>(value));
}

bool blank(const QString& text)
{
    return text.trimmed().isEmpty();
}

// An officer's line: at 5 the caption, at 35 ":" and the name, then the phone.
void officer(plat::ReportLineWriter& out, const char* caption, const QString& name, const QString& phone)
{
    out.tab(5).text(caption).tab(35).text(u":").text(name);
    // An untouched phone mask prints nothing. With only the area code unfilled, the last 8
    // characters go at column 72; otherwise 14 characters go at 66. Both forms end in column 79,
    // the width of the ruled lines.
    if (phone == u"(___) ___-____")
        out.endLine();
    else if (phone.startsWith(u"(___)"))
        out.tab(72).text(phone.right(8)).endLine();
    else
        out.tab(66).text(phone.left(14)).endLine();
}

} // namespace

// The text is parsed again on each call, so a changed box counts at once. The index is not
// checked; the caller must pass a valid box number.
Currency FinanceSheet::value(int box) const
{
    return Currency::fromText(Text1[static_cast<size_t>(box)]);
}

// Each number box starts as "0" and the first 25 titles get their hints; the later titles stay as
// the FinanceSheet type initialises them. The totals are not worked out here.
FinanceSheet DefaultFinanceSheet()
{
    FinanceSheet s;
    for (QString& box : s.Text1)
        box = QStringLiteral("0");
    s.Text1[kFinFromYear] = QStringLiteral("1999");
    s.Text1[kFinToYear] = QStringLiteral("2000");
    for (size_t i = 0; i < 18; ++i)
        s.Text2[i] = QString::fromLatin1(kDefaultTitles[i]);
    for (size_t i = 0; i < 7; ++i)
        s.Text2[18 + i] = QString::fromLatin1(kDefaultPrizeTitles[i]);
    return s;
}

int64_t FinanceMembers(const FinanceSheet& s)
{
    return wholeCount(plat::Val(s.Text1[kFinTeams]) * plat::Val(s.Text1[kFinBowlers]));
}

// The members are rounded to a whole number before the weeks are applied, then the result is
// rounded again: 40 members over 35 weeks give 1400. A product outside 32 bits gives 0, which
// makes the amounts based on it 0 as well.
int64_t FinanceBowlerWeeks(const FinanceSheet& s)
{
    return wholeCount(static_cast<double>(FinanceMembers(s)) * plat::Val(s.Text1[kFinWeeks]));
}

// The steps depend on their order: bowler-weeks and the weekly total give the bowling fees, which
// must be in their box before the income is summed, and the computed expenditures must be in
// theirs before the totals of the expenditures tab. Running it twice on the same input gives the
// same result.
void RecalcFinance(FinanceSheet& s)
{
    // Both ends of the range are included.
    const auto sum = [&s](int from, int to) {
        Currency total;
        for (int box = from; box <= to; ++box)
            total += s.value(box);
        return total;
    };
    // 1. Bowler-weeks.
    s.BowlerWeeks = FinanceBowlerWeeks(s);
    // In the next step, lump sum mode replaces the separate fees and prize amounts by one bowler
    // fee; lineage and the three extras count in both modes.
    const int64_t bw = s.BowlerWeeks;
    // 2. The weekly total per person.
    s.Weekly = s.LumpSum ? s.value(kFinLineage) + sum(8, 10) + s.value(kFinLumpFee) : sum(2, 10);
    // 3. The sponsor fee is the league's (stored with its configuration).
    LeagueConst.SponsorTotal = s.value(kFinSponsor).toSingle();
    // 4. Bowling fees.
    s.Text1[kFinBowlingFees] = plat::Format(s.Weekly * bw, u"######.00");
    // 5. Total income.
    s.Income = sum(11, 20);
    // 6. The expenditures tied to the per-person amounts.
    for (int box = kFinLineage; box <= kFinPlaceMoney; ++box) {
        // A per-person amount above zero overwrites its expenditure, 19 boxes further on: 9.50 x
        // 1400 bowler-weeks gives 13300.00. At zero the expenditure box is left as it stands, so
        // that an amount typed there directly is kept.
        const Currency v = s.value(box);
        if (v > Currency())
            s.Text1[static_cast<size_t>(box + 19)] = plat::Format(v * bw, u"#####.00");
    }
    for (int i = 0; i < 3; ++i) {
        // The extras follow the same rule, but their titles move along too: title 0 is copied over
        // title 8, 1 over 9 and 2 over 10.
        const Currency v = s.value(kFinPersonMisc + i);
        if (v > Currency()) {
            s.Text1[static_cast<size_t>(kFinExpMisc + i)] = plat::Format(v * bw, u"####.00");
            s.Text2[static_cast<size_t>(8 + i)] = s.Text2[static_cast<size_t>(i)];
        }
    }
    // 7 to 13. The block of the expenditures tab.
    s.IndTeam = sum(27, 54);
    s.MiscTotal = sum(55, 64);
    // The ten extra expenditures enter through MiscTotal; the prizes stay out, since they are
    // taken from what is available afterwards.
    s.Total = sum(21, 26) + s.MiscTotal;
    s.Available = s.Income - s.Total;
    s.PrizeFundTotal = s.value(kFinLumpPlace) + s.IndTeam;
    // With an income of 1000, expenses of 300 and prizes of 600, 700 is available and 100 unspent.
    // Adding the parts together again in the next line returns the 1000, so Expenditures always
    // equals Income. A negative Unspent means more was allotted than is available.
    s.Unspent = s.Available - s.PrizeFundTotal;
    s.Expenditures = s.Unspent + s.Total + s.value(kFinLumpPlace) + s.IndTeam;
}

// A box that RecalcFinance fills is skipped, because anything typed there would be overwritten at
// the next recalculation.
bool FinanceBoxInTabOrder(const FinanceSheet& s, int box)
{
    // Stays -1 for a box that has no per-person amount behind it; such a box can be typed in,
    // apart from the bowling fees.
    int perPerson = -1;
    if (box >= kFinExpLineage && box <= kFinExpPlaceMoney)
        perPerson = box - 19;
    else if (box >= kFinExpMisc && box < kFinExpMisc + 3)
        perPerson = box - kFinExpMisc + kFinPersonMisc;
    // The bowling fees are computed whatever the other boxes hold, so they are never a stop.
    if (box == kFinBowlingFees)
        return false;
    return perPerson < 0 || !(s.value(perPerson) > Currency());
}

// Titles 8 to 10 are copied from the per-person titles while the matching amount is above zero, so
// they can be edited only when it is not.
bool FinanceTitleInTabOrder(const FinanceSheet& s, int title)
{
    if (title >= 8 && title <= 10)
        return !(s.value(kFinPersonMisc + title - 8) > Currency());
    return true;
}

// The boxes hidden here are the ones SetFinanceMode sets to zero for the same mode; the two lists
// must stay in step, or a hidden box could still add to the totals.
bool FinanceBoxShown(const FinanceSheet& s, int box)
{
    if (box == kFinLumpFee || box == kFinLumpPlace)
        return s.LumpSum;
    if ((box >= kFinSecretary && box <= kFinPlaceMoney) || box == kFinExpPrizeFund || box == kFinExpPlaceMoney)
        return !s.LumpSum;
    return true;
}

// Clears the boxes of the mode being left, so the amounts typed there are lost and switching back
// does not restore them. The totals still hold the old mode's figures until RecalcFinance runs.
void SetFinanceMode(FinanceSheet& s, bool lumpSum)
{
    s.LumpSum = lumpSum;
    const QString zero = QStringLiteral("0");
    if (lumpSum) {
        for (int box = kFinSecretary; box <= kFinPlaceMoney; ++box)
            s.Text1[static_cast<size_t>(box)] = zero;
        s.Text1[kFinExpPrizeFund] = zero;
        s.Text1[kFinExpPlaceMoney] = zero;
    } else {
        s.Text1[kFinLumpFee] = zero;
        s.Text1[kFinLumpPlace] = zero;
    }
}

QString FinanceLeftBoxText(int box, const QString& typed)
{
    // Counts and years lie outside these ranges and come back exactly as typed; formatting them
    // with two decimals would turn 35 weeks into 35.00.
    const bool amountBox = (box >= kFinLineage && box <= kFinExpMisc + 9) || box == kFinLumpFee || box == kFinLumpPlace;
    if (!amountBox)
        return typed;
    const Currency v = Currency::fromText(typed);
    return v.isZero() ? QStringLiteral("0") : plat::Format(v, u"####.00");
}

// ---- "Finance.Tqk" ----

QByteArray FinanceFileBytes(const FinanceSheet& s)
{
    QString text;
    const auto line = [&text](const QString& t) {
        text += t;
        text += QStringLiteral("\r\n");
    };
    for (const QString& box : s.Text1)
        line(box);
    // Starts one past the last number because n counts file lines from one, while the boxes are
    // counted from zero.
    for (int n = kFinanceNumbers + 1; n < kTitlesFirstLine; ++n)
        line(QStringLiteral("0"));
    for (const QString& title : s.Text2)
        line(title);
    for (int n = kTitlesFirstLine + kFinanceTitles; n <= kFinanceFileLines; ++n)
        line(QStringLiteral("0"));
    return plat::toWin1252(text);
}

// A file that is too short fills only the boxes and titles it reaches; the rest keep the values
// the sheet had before. LumpSum is left alone, so the caller must set it, and then recalculate.
void ReadFinanceBytes(FinanceSheet& s, const QByteArray& bytes)
{
    QString text = plat::fromWin1252(bytes);
    // The pairs must go first. Replacing the single carriage returns first would make two line
    // ends of each pair and shift every later box and title.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    QStringList lines = text.split(u'\n');
    // The terminator of the last line leaves an empty piece after the split, which is not a line
    // of the file.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    for (int n = 0; n < kFinanceNumbers && n < lines.size(); ++n) {
        const QString& line = lines[n];
        // Any way of writing zero, such as "0.00", becomes plain "0"; other numbers keep the text
        // they were saved with.
        s.Text1[static_cast<size_t>(n)] = Currency::fromText(line).isZero() ? QStringLiteral("0") : line;
    }
    for (int t = 0; t < kFinanceTitles; ++t) {
        const int n = kTitlesFirstLine - 1 + t;
        if (n >= lines.size())
            break;
        s.Text2[static_cast<size_t>(t)] = lines[n];
    }
}

// A missing file returns false silently, while one that cannot be opened also shows a message. In
// both cases the sheet is unchanged, so defaults set beforehand remain.
bool ReadFinanceFile(FinanceSheet& s)
{
    if (!plat::fileExists(QDir::currentPath(), QString::fromLatin1(kFinanceFileName)))
        return false;
    QFile file(folderPath(QString::fromLatin1(kFinanceFileName)));
    if (!file.open(QIODevice::ReadOnly)) {
        ShowNotRead(file.fileName(), file.errorString());
        return false;
    }
    ReadFinanceBytes(s, file.readAll());
    return true;
}

bool WriteFinanceFile(const FinanceSheet& s)
{
    const QString path = folderPath(QString::fromLatin1(kFinanceFileName));
    QString error;
    // The whole content is built in memory before the file is touched. On failure the user is told
    // here, so the caller need not show a message of its own.
    if (plat::replaceFile(path, FinanceFileBytes(s), &error))
        return true;
    ShowNotSaved(path, error);
    return false;
}

// ---- The financial sheet ----

void WriteFinanceSheetText(const FinanceSheet& s)
{
    // The buffer must already be open, and RecalcFinance must have run: the weekly total, the
    // bowler-weeks and the lump sum figures are taken from the sheet as they stand.
    plat::ReportLineWriter& out = ScreenTxt();
    const auto box = [&s](int b) { return s.value(b); };
    const Currency zero;
    const double members = plat::Val(s.Text1[kFinTeams]) * plat::Val(s.Text1[kFinBowlers]);
    const QString& weeks = s.Text1[kFinWeeks];
    const auto perPerson = [&](const char* caption, int b) {
        out.text(caption).text(amount(box(b), 8, u"###.00")).endLine();
    };

    // 1 to 4. The heading and the officers.
    out.endLine().endLine();
    out.tab(25).text(s.Text1[kFinFromYear]).text(u" - ").text(s.Text1[kFinToYear]).text(u" Financial Sheet").endLine();
    out.text(rule()).endLine();
    QString league = LeagueConst.LeagueName;
    while (league.endsWith(u' '))
        league.chop(1);
    out.tab(5).text(u"League Name").tab(35).text(u":").text(league).endLine();
    if (!blank(LeagueConst.Secretary))
        officer(out, "League Secretary", LeagueConst.Secretary, LeagueConst.SecPhone);
    if (!blank(LeagueConst.Treasurer))
        officer(out, "League Treasurer", LeagueConst.Treasurer, LeagueConst.TreasPhone);

    // 5. Per person per week.
    out.text(rule()).endLine();
    out.text(u"Per Person Per Week").endLine();
    perPerson("Lineage:           ", kFinLineage);
    // Secretary, prize fund, place money and trophies print even at zero; the treasurer and the
    // extras only when they have an amount.
    if (!s.LumpSum) {
        perPerson("Secretary:         ", kFinSecretary);
        if (box(kFinTreasurer) > zero)
            perPerson("Treasurer:         ", kFinTreasurer);
        perPerson("Prize Fund:        ", kFinPrizeFund);
        perPerson("Place Money:       ", kFinPlaceMoney);
        perPerson("Trophies:          ", kFinTrophies);
    } else {
        perPerson("Bowler Fee:        ", kFinLumpFee);
    }
    for (int i = 0; i < 3; ++i)
        if (box(kFinPersonMisc + i) > zero)
            out.text(s.Text2[static_cast<size_t>(i)]).tab(20).text(amount(box(kFinPersonMisc + i), 8, u"###.00")).endLine();
    out.tab(15).text(u"Total").tab(20).text(amount(s.Weekly, 8, u"###.00")).endLine();

    // 6 and 7. The income.
    out.tab(25).text(u"Total Seasons Projected Income").endLine();
    out.text(u"1. Bowling fees ").text(plainNumber(members)).text(u" Members @ ")
        .text(plat::Format(s.Weekly, u"#####.00")).text(u" X ").text(weeks).text(u" Weeks")
        .tab(70).text(amount(box(kFinBowlingFees), 9, u"###,###.00")).endLine();
    // Income is added up again from the boxes that are listed below, so the printed total matches
    // the printed lines.
    Currency other;
    for (int b = kFinSponsor; b <= kFinIncomeMisc + 4; ++b)
        other += box(b);
    const Currency income = box(kFinBowlingFees) + other;
    if (other > zero)
        out.text(u"2. Other Income Sources: ").endLine();
    else
        out.endLine();
    const char* const incomeCaptions[4] = {"Sponsor Fees   ", "Entry Fee      ", "Tickets        ", "50 /50         "};
    for (int i = 0; i < 4; ++i)
        if (box(kFinSponsor + i) > zero)
            out.tab(5).text(incomeCaptions[i]).tab(31).text(amount(box(kFinSponsor + i), 8, u"###.00")).endLine();
    for (int i = 0; i < 5; ++i)
        if (box(kFinIncomeMisc + i) > zero)
            out.tab(5).text(s.Text2[static_cast<size_t>(3 + i)]).tab(31)
                .text(amount(box(kFinIncomeMisc + i), 8, u"#,###.00")).endLine();
    if (other > zero) {
        out.tab(18).text(u"Total Other").tab(30).text(amount(other)).endLine();
        out.tab(54).text(u" Overall Total").tab(70).text(amount(income)).endLine();
    }

    // 8 to 14. The expenses.
    out.text(u"The figures shown can only be achieved if: All Weekly fees are paid in full").endLine();
    out.text(rule()).endLine();
    out.text(u"Yearly Expences:").endLine();
    // Starts the running total that each later expense adds to. Lineage is worked out from the
    // weekly amount here, not read from its expenditure box.
    Currency expenses = box(kFinLineage) * s.BowlerWeeks;
    out.text(u"Lineage Fees ").text(plainNumber(members)).text(u" Members @ ")
        .text(plainNumber(plat::Val(s.Text1[kFinLineage]))).text(u" X ").text(weeks).text(u" Weeks")
        .tab(70).text(amount(expenses, 9, u"###,###.00")).endLine();
    out.endLine();
    // The expenditure boxes follow the order of the per-person boxes, so the secretary comes one
    // after lineage.
    const Currency secretary = box(kFinExpLineage + 1);
    // There are three outcomes: a weekly fee prints its breakdown, a yearly amount typed directly
    // prints the caption alone, and with neither the line is left blank. The amount and the line
    // end come from the next test.
    if (box(kFinSecretary) > zero)
        out.text(u"Secretary Fees ").text(breakdown(s, kFinSecretary)).tab(55).text(u"Total");
    else if (secretary > zero)
        out.text(u"Secretary Fees ");
    if (secretary > zero) {
        out.tab(70).text(amount(secretary)).endLine();
        expenses += secretary;
    } else {
        out.endLine();
    }
    // Prints an expense when either its weekly amount or its yearly box, 19 further on, is above
    // zero. It also adds to the expenses, so it may be called only once for each box and only
    // before the total is printed.
    const auto tied = [&](const char* caption, int perPersonBox) {
        const Currency spent = box(perPersonBox + 19);
        if (!(box(perPersonBox) + spent > zero))
            return;
        out.text(caption);
        if (box(perPersonBox) > zero)
            out.text(breakdown(s, perPersonBox)).tab(55).text(u"Total");
        out.tab(70).text(amount(spent)).endLine();
        expenses += spent;
    };
    tied("Treasurers Fees ", kFinTreasurer);
    tied("Trophies       ", kFinTrophies);
    for (int i = 0; i < kFinExpMiscCount; ++i) {
        const Currency spent = box(kFinExpMisc + i);
        if (spent > zero) {
            out.text(s.Text2[static_cast<size_t>(8 + i)]).tab(70).text(amount(spent)).endLine();
            expenses += spent;
        }
    }
    out.tab(40).text(u"Total Expenses").tab(70).text(amount(expenses)).endLine();
    out.text(rule()).endLine();
    out.tab(35).text(u"Available After Expenses").tab(70).text(amount(income - expenses)).endLine();
    out.text(rule()).endLine();

    // 15. The individual and team prizes.
    out.text(u"League Prize Fund").endLine().endLine();
    out.text(u"1. Individual & Team Prizes").endLine().endLine();
    Currency prizes;
    // Each row pairs a left and a right prize, with titles 14 apart: row 0 uses titles 18 and 32.
    // The left half prints even at zero when only the right has an amount; an empty right half is
    // dropped.
    for (int k = 0; k < kFinPrizePairs; ++k) {
        const Currency left = box(kFinPrizeLeft + k);
        const Currency right = box(kFinPrizeRight + k);
        if (!(left + right > zero))
            continue;
        out.tab(3).text(s.Text2[static_cast<size_t>(18 + k)]).tab(31).text(amount(left, 8, u"###.00"));
        if (right > zero)
            out.tab(40).text(u"|").tab(42).text(s.Text2[static_cast<size_t>(32 + k)]).tab(70)
                .text(amount(right, 8, u"###.00"));
        out.endLine();
        prizes += left + right;
    }
    out.tab(3).text(u"Total Individual & Team Prizes").tab(36).text(amount(prizes, 8, u"###.00")).endLine();
    out.endLine();

    // 16 to 20. The prize fund and the summary.
    if (!s.LumpSum) {
        // In this mode place money and point money join the running prize total, which is printed
        // below as the total prize fund.
        const Currency place = box(kFinExpPlaceMoney);
        if (box(kFinPlaceMoney) + place > zero) {
            out.text(u"Place Money       ");
            if (box(kFinPlaceMoney) > zero)
                out.text(breakdown(s, kFinPlaceMoney)).tab(55).text(u"Total");
            else
                out.tab(36).text(u"Place Money");
            out.tab(70).text(amount(place)).endLine();
            prizes += place;
        }
        const Currency point = box(kFinExpPrizeFund);
        if (box(kFinPrizeFund) + point > zero) {
            if (box(kFinPrizeFund) > zero) {
                out.text(u"Point/Prize Money ").text(breakdown(s, kFinPrizeFund)).tab(55).text(u"Total")
                    .tab(70).text(amount(point)).endLine();
                // The wins a season offers: points a night over every pair of teams, every week.
                const int64_t perNight = int64_t(LeagueConst.GamePoints) * LeagueConst.GamesPerSession +
                                         LeagueConst.SeriesPoints;
                // Half the scale stands for half a team, so an odd number of teams needs no
                // rounding. With 2 points a game, 3 games and 2 series points a night offers 8; 10
                // teams make 5 pairs, so 40 a week and 1400 over 35 weeks.
                const Currency perWeek = Currency::fromCount(perNight * NumTeams * (Currency::kScale / 2));
                const Currency season = times(perWeek, Currency::fromText(weeks));
                // Both counts carry the same scale, so it cancels out: 2800.00 over 1400 possible
                // wins is 2 per point. The test avoids dividing by zero when no teams, points or
                // weeks are set.
                const double perPoint =
                    season.isZero() ? 0.0 : static_cast<double>(point.count()) / static_cast<double>(season.count());
                out.tab(19).text(plat::Format(season, u"####")).text(u" Possible wins = ").numberD(perPoint)
                    .text(u" Per Point").endLine();
            } else {
                out.tab(36).text(u"Prize Money ").tab(70).text(amount(point)).endLine();
            }
            prizes += point;
        }
    } else {
        // The lump sum branch does not add to the running prize total; its fund and unspent money
        // come from RecalcFinance.
        if (box(kFinLumpPlace) > zero) {
            out.text(u"2. Place Money").tab(35).text(amount(box(kFinLumpPlace))).endLine();
            out.endLine();
        }
        if (s.PrizeFundTotal > zero)
            out.text(u"Total Prize Fund").tab(35).text(amount(s.PrizeFundTotal)).endLine();
        if (s.Unspent > zero) {
            out.text(rule()).endLine();
            out.text(u"Unallocated Funds").tab(35).text(amount(s.Unspent)).endLine();
        }
    }
    out.text(rule()).endLine();
    if (!s.LumpSum)
        out.tab(53).text(u"Total Prize Fund").tab(70).text(amount(prizes)).endLine();
    else
        out.tab(36).text(u"Summary").endLine();
    out.tab(57).text(u"Total Income").tab(70).text(amount(income)).endLine();
    out.tab(5).text(u"Total Expenses:").tab(24).text(amount(s.LumpSum ? s.Total : expenses)).endLine();
    if (!s.LumpSum) {
        // This is what the income leaves after expenses, whereas the total above adds up the
        // prizes listed. The two agree only when all the available money has been allotted.
        out.tab(5).text(u"Total Prize Fund:").tab(24).text(amount(income - expenses)).endLine();
    } else {
        if (s.PrizeFundTotal > zero)
            out.tab(5).text(u"Total Prize Fund:").tab(24).text(amount(s.PrizeFundTotal)).endLine();
        if (s.Unspent > zero)
            out.tab(5).text(u"Unallocated Funds:").tab(24).text(amount(s.Unspent)).endLine();
        out.tab(24).text(u"---------").endLine();
        out.tab(24).text(amount(s.Expenditures, 9, u"$##,###.00")).endLine();
        out.text(rule()).endLine();
        out.tab(35).text(u"Total League funds accounted for:").tab(70)
            .text(amount(s.Expenditures, 9, u"$##,###.00")).endLine();
    }
}

void WriteWeeklyMoneySheetText(const FinanceSheet& s)
{
    // Like the financial sheet, this needs an open buffer and an up-to-date weekly total. The
    // ruled columns are left empty to be filled in by hand.
    plat::ReportLineWriter& out = ScreenTxt();
    const QString underline(79, u'_');
    out.tab(30).text(u"League Weekly Money Sheet").endLine();
    out.text(underline).endLine();
    out.tab(27).text(u"Amt Due").tab(39).text(u"Amt Pd.").tab(51).text(u"Amt +").tab(61).text(u"Amt -").tab(71)
        .text(u"Total Pd").endLine();
    // One week's dues for the whole league, so members are used and not bowler-weeks: 9.50 x 40
    // gives 380.00.
    out.text(u"Team #").tab(28).text(plat::Format(s.Weekly * FinanceMembers(s), u"####.00")).endLine();
    out.text(underline).endLine();
    // The cap keeps the loop inside the week table, whose team rows are used from 1.
    const int teams = std::min<int>(NumTeams, kMaxTeams);
    for (int team = 1; team <= teams; ++team) {
        // The week row translates the team number into its record number, and RecNo must be set
        // before GetTeamRec loads the name used below. Both globals still hold the last team when
        // the loop ends.
        RecNo = plat::TruncInteger(TeamWeek[static_cast<size_t>(team)][kRecNo]);
        GetTeamRec();
        out.text(plat::Format(team, u"#0")).tab(4).text(TeamRecBuf.TeamName.leftJustified(30, u' ', true)).tab(25)
            .text(u"|          |          |          |          |         |").endLine();
        out.text(underline).endLine();
    }
    out.endLine();
    out.tab(50).text(u"Total paid").tab(70).text(u"_________").endLine();
    out.endLine();
    out.tab(50).text(u"Expences (lineage)").tab(70).text(u"_________").endLine();
    out.endLine();
    out.tab(50).text(u"Total to be banked").tab(70).text(u"_________").endLine();
}

namespace {

void showPrintout(int16_t kind, const char* name)
{
    // Closing comes before the failure test, so trouble in finishing the buffer is noticed too. On
    // failure nothing is shown and the printout globals keep their earlier values.
    CloseReportFiles();
    if (ReportBufferFailed())
        return;
    ReportIsText = -1;
    PrintoutNo = kind;
    ReportName = QString::fromLatin1(name);
    // A cancel left by an earlier dialog is no answer to this printout.
    RetCode = 0;
    ShowReport();
}

} // namespace

void PrintFinanceSheet(const FinanceSheet& sheet)
{
    // Opening, writing and showing must stay in this order, because the text goes into one shared
    // buffer that showPrintout closes. The sheet is const here, so the caller has to recalculate
    // it first.
    OpenScreenTxt();
    WriteFinanceSheetText(sheet);
    showPrintout(10, "PrintFinance");
}

void PrintWeeklyMoneySheet(const FinanceSheet& sheet)
{
    OpenScreenTxt();
    WriteWeeklyMoneySheetText(sheet);
    showPrintout(13, "PrintWeeklySheet");
}
