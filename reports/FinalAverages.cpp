/*
 * Builds the final average listing in stages: the heading goes straight to the report writer, the
 * roster and then the subs are turned into fixed-width text entries, and these are sorted and
 * printed one or two a line. Each bowler is read through the shared RecNo, BowlerRecBuf and name
 * globals, so an entry must be finished before the next row is read. Because the name opens the
 * entry, sorting whole entries sorts by name.
 */
#include "reports/FinalAverages.h"

#include "core/Dates.h"
#include "core/MasterRecords.h"
#include "core/State.h"
#include "platform/OldRuntime.h"
#include "platform/ReportLine.h"
#include "reports/CardNumber.h"
#include "reports/ExchangeSort.h"
#include "reports/ListingEntry.h"
#include "reports/ReportBuffer.h"
#include "reports/StandingSheet.h"

#include <algorithm>
#include <vector>

namespace {

// Row values read here.
enum : int {
    kRecNo = 0,
    kPins = 10,
    kGames = 11,
    kSexCode = 31,
    kStatus = 34,
};

constexpr int kTwoWideLength = 40;
constexpr int kFullLength = 79;

QString BeforeNul(const QString& field)
{
    const qsizetype nul = field.indexOf(QChar(0));
    return nul < 0 ? field : field.left(nul);
}

void PrintHeading(const FinalAvgChoice& choice)
{
    plat::ReportLineWriter& out = ScreenTxt();
    if (FinalAvgHeading == 1) {
        PrintLeagueHeading();
    } else {
        const ConstantRec& c = LeagueConst;
        out.text(plat::LeftIn(30, BeforeNul(c.LeagueName)))
            .tab(51)
            .text(u"From ")
            .text(BeforeNul(c.StartDate))
            .text(u" To ")
            .text(BeforeNul(c.WeekDate))
            .endLine();
    }
    const bool ssNo = !choice.NoSocialSecurity;
    switch (choice.Layout) {
    case FinalAvgLayout::CardAndBirthday:
        out.text(u"Name");
        if (ssNo)
            out.tab(29).text(u"SS #");
        out.tab(41).text(u"Birthday").tab(54).text(u"Card No.").tab(65).text(u"Pins").tab(71).text(u"Gms");
        out.tab(76).text(u"Avg ").endLine();
        break;
    case FinalAvgLayout::CardNoBirthday:
        out.text(u"Name");
        if (ssNo)
            out.tab(29).text(u"SS #");
        out.tab(54).text(u"Card No.").tab(64).text(u"Pins").tab(71).text(u"Gms").tab(76).text(u"Avg ").endLine();
        break;
    case FinalAvgLayout::TwoWide:
        out.text(u"Name").tab(24).text(u"Pins").tab(29).text(u"Gms").tab(35).text(u"Avg");
        out.tab(43).text(u"Name").tab(66).text(u"Pins").tab(71).text(u"Gms").tab(77).text(u"Avg").endLine();
        break;
    case FinalAvgLayout::None: break;
    }
    out.text(QString(79, u'=')).endLine();
}

bool BlindOrVacant(const QString& name)
{
    return name.left(5).toUpper() == u"BLIND" || name.left(6).toUpper() == u"VACANT";
}

// The entry of one roster or sub row, when it is listed. The birthday and social security number
// are read for every row, as the record buffer keeps the birthday's printed form.
void AddCandidate(const FinalAvgChoice& choice, const WeekRow& row, std::vector<QString>& entries)
{
    RecNo = plat::TruncInteger(row[kRecNo]);
    GetBowlerRec();
    QString birthday = BowlerRecBuf.Birthday;
    TrimNull(birthday);
    // An empty birthday, or one that does not begin with a number, has the value 0 and becomes the
    // zero date before formatting.
    if (plat::Val(birthday) == 0)
        birthday = QStringLiteral("00/00/0000");
    birthday = FormatDateText(birthday);
    BowlerRecBuf.Birthday = birthday;
    QString socialSecurity = BowlerRecBuf.SSNo;
    TrimNull(socialSecurity);
    QString menCard;
    QString womenCard;
    CardNumberText(menCard, womenCard);

    if (BowlerName.isEmpty() || BlindOrVacant(BowlerName))
        return;
    if (plat::TruncInteger(row[kSexCode]) != choice.Category && choice.Category != 5)
        return;
    // A minimum of 0 lets in bowlers without games; FinalAverage gives them 0.
    if (row[kGames] < ReportMinGames)
        return;
    // Odd codes, 1 men and 3 junior boys, take the men's card and even ones the women's. This code
    // comes from the master record, whereas the category test above uses the row's.
    const QString& card = BowlerRecBuf.SexCode % 2 != 0 ? menCard : womenCard;
    entries.push_back(
        FinalAvgEntry(choice, BowlerNameLastFirst, socialSecurity, birthday, card, row[kPins], row[kGames]));
}

std::vector<QString> Candidates(const FinalAvgChoice& choice)
{
    const MasterRecordsInMemory records;
    std::vector<QString> entries;
    // The counts are held to kMaxTeams and kMaxPositions, so a wrong number in the league data
    // cannot carry the loops past them; a negative count lists nobody.
    const int teams = std::clamp<int>(NumTeams, 0, kMaxTeams);
    const int positions = std::clamp<int>(BowlersPerTeam, 0, kMaxPositions);
    for (int t = 1; t <= teams; ++t)
        for (int p = 1; p <= positions; ++p)
            AddCandidate(choice, BowlerWeek[p][t], entries);
    const int subs = std::clamp<int>(NumSubs, 0, kMaxSubs);
    for (int s = 1; s <= subs; ++s) {
        const float status = SubWeek[s][kStatus];
        // Status 2 is dropped whatever the choice, status 1 unless hidden subs are wanted.
        if (status == 2 || (status == 1 && !choice.ShowHiddenSubs))
            continue;
        AddCandidate(choice, SubWeek[s], entries);
    }
    return entries;
}

} // namespace

long long FinalAverage(float pins, float games)
{
    const auto whole = [](float v) { return static_cast<long long>(plat::RoundHalfEven(v)); };
    const long long g = whole(games);
    // Tested after rounding, since 0.4 games becomes 0 and would otherwise divide by zero. Integer
    // division cuts the quotient: 500 pins in 3 games give 166.
    return g == 0 ? 0 : whole(pins) / g;
}

QString FinalAvgEntry(const FinalAvgChoice& choice, const QString& name, const QString& socialSecurity,
    const QString& birthday, const QString& cardNumber, float pins, float games)
{
    const long long average = FinalAverage(pins, games);
    if (choice.Layout == FinalAvgLayout::TwoWide) {
        QString entry(kTwoWideLength, u' ');
        PutInEntry(entry, 1, name);
        PutInEntry(entry, 23, plat::RightIn(5, pins));
        PutInEntry(entry, 29, plat::RightIn(3, games));
        PutInEntry(entry, 35, plat::RightIn(3, average));
        return entry;
    }
    // The entry starts as blanks and every field has a fixed place, so a left-out social security
    // number or birthday leaves a gap and the later columns do not move.
    QString entry(kFullLength, u' ');
    PutInEntry(entry, 1, name);
    if (!choice.NoSocialSecurity)
        PutInEntry(entry, 29, plat::RightIn(11, socialSecurity));
    if (choice.Layout == FinalAvgLayout::CardAndBirthday)
        PutInEntry(entry, 41, plat::LeftIn(10, birthday));
    PutInEntry(entry, 53, plat::RightIn(11, cardNumber));
    PutInEntry(entry, 65, plat::RightIn(5, pins));
    PutInEntry(entry, 71, plat::RightIn(3, games));
    PutInEntry(entry, 76, plat::RightIn(3, average));
    return entry;
}

void PrintFinalAverages(const FinalAvgChoice& choice)
{
    PrintHeading(choice);
    if (choice.Category == 0)
        return;
    const std::vector<QString> entries = Candidates(choice);
    std::vector<QString> upper;
    upper.reserve(entries.size());
    for (const QString& entry : entries)
        upper.push_back(entry.toUpper());
    std::vector<QString> sorted;
    sorted.reserve(entries.size() + 1);
    // Sorting the upper-cased copies ignores case, and their indexes match those of entries, so
    // the original spelling is printed. Equal names are ordered by the columns after the name;
    // entries alike throughout come out last-written first.
    for (const int i : ExchangeSortOrder(upper))
        sorted.push_back(entries[i]);

    plat::ReportLineWriter& out = ScreenTxt();
    if (choice.Layout != FinalAvgLayout::TwoWide) {
        for (const QString& entry : sorted)
            out.text(entry).endLine();
        return;
    }
    // The names run down the left side and then the right, so an odd count gets an empty entry as
    // the last partner: 5 entries become 6, half is 3, and the lines pair 1 with 4, 2 with 5 and 3
    // with the blank.
    if (sorted.size() % 2 == 1)
        sorted.emplace_back();
    const std::size_t half = sorted.size() / 2;
    for (std::size_t m = 0; m < half; ++m)
        out.text(sorted[m]).tab(43).text(sorted[m + half]).endLine();
}
