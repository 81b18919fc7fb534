/*
 * Lists the active subs at the end of the standing sheet's bowler part, in one of two layouts. The
 * section first decides whether there is anything to list, then prints a heading and a body as
 * separate text sections. Both bodies get their rows from SubsToList, which reads the names from
 * the master records, sorts them by category and name and drops the blind and vacant ones. The
 * printing itself works from SubWeek through the index kept with each listed sub. The extra
 * column's state is shared, so headings and bodies set it before they use it.
 */
#include "reports/SubsList.h"

#include "core/Averages.h"
#include "core/MasterRecords.h"
#include "core/State.h"
#include "platform/OldRuntime.h"
#include "platform/ReportLine.h"
#include "reports/ExchangeSort.h"
#include "reports/ExtraColumn.h"
#include "reports/ReportBuffer.h"

#include <algorithm>
#include <utility>

namespace {

// Sub row values read here.
enum : int {
    kRecNo = 0,
    kPins = 10,
    kGames = 11,
    kCurAvg = 14,
    kCategory = 31,
    kStatus = 34,
};

constexpr char16_t kHeading[] =
    u"Sub's Name          Handicap    Pins Gms Avg    Sub's Name        Handicap      Pins Gms Avg   ";
constexpr char16_t kPhoneHeading[] =
    u"Sub's Name            Handicap  Pins Gms    Avg                                    Phone Number";

// The columns where one sub's items start. The right half is the left one moved by 48, and so is
// its average (42 and 90 in PrintSubsList); a change to one half needs the same change in the
// other.
struct SubColumns {
    int name, extra, pins, games;
};
constexpr SubColumns kLeftSub {1, 28, 32, 38};
constexpr SubColumns kRightSub {49, 76, 80, 86};

struct ListedSub {
    int index = 0; // into SubWeek
    QString name;
    QString phone;
};

bool IsActive(int sub)
{
    return SubWeek[sub][kStatus] == 0;
}

// Names are not looked at here, so a league whose active subs are all blind or vacant still gets
// the heading, over an empty list.
bool AnySubActive()
{
    const int subs = std::min<int>(NumSubs, kMaxSubs);
    for (int s = 1; s <= subs; ++s)
        if (IsActive(s))
            return true;
    return false;
}

// Five letters of the second word are enough, so "Vacant" and "Vacancy" both match.
bool IsBlindOrVacant(const QString& name)
{
    const QString upper = name.toUpper();
    return upper.startsWith(u"BLIND") || upper.startsWith(u"VACAN");
}

// The active subs in sorted order, blind and vacant ones left out.
std::vector<ListedSub> SubsToList()
{
    std::vector<ListedSub> subs;
    std::vector<QString> keys;
    int blindOrVacant = 0;
    const int count = std::min<int>(NumSubs, kMaxSubs);
    for (int s = 1; s <= count; ++s) {
        if (!IsActive(s))
            continue;
        ListedSub sub;
        sub.index = s;
        // GetBowlerRec takes its record number from the global RecNo and leaves its result in
        // globals, so name and phone are copied out before the next sub is read. A record number
        // of 0 or less is not read: that sub stays in the list with an empty name.
        RecNo = plat::TruncInteger(SubWeek[s][kRecNo]);
        if (RecNo > 0) {
            GetBowlerRec();
            sub.name = BowlerName;
            sub.phone = BowlerRecBuf.Phone;
            TrimNull(sub.phone);
        }
        if (IsBlindOrVacant(sub.name))
            ++blindOrVacant;
        // Keys and subs are pushed together, so a position in the sort order is also a position in
        // subs.
        keys.push_back(SubSortKey(plat::TruncInteger(SubWeek[s][kCategory]), sub.name));
        subs.push_back(std::move(sub));
    }
    // Blind and vacant keys start with "9", after every category's blank: they are the last.
    std::vector<ListedSub> sorted;
    for (const int i : ExchangeSortOrder(keys))
        sorted.push_back(subs[i]);
    // With 12 active subs of which 2 are blind, the last 2 of the sorted list are cut and 10
    // remain.
    sorted.resize(sorted.size() - blindOrVacant);
    return sorted;
}

// Writes into the open line and does not end it: the average's place differs between the two
// lists, so the caller adds it and ends the line.
void PrintSub(const ListedSub& sub, int nameWidth, const SubColumns& at)
{
    const WeekRow& row = SubWeek[sub.index];
    plat::ReportLineWriter& out = ScreenTxt();
    out.tab(at.name).text(plat::LeftIn(nameWidth, sub.name));
    const QString extra = ExtraItemText(row, NextToNameItem, ExtraFor::Subs);
    if (!extra.isEmpty())
        out.tab(at.extra + ExtraShift).text(extra);
    out.tab(at.pins).text(plat::RightIn(5, row[kPins]));
    out.tab(at.games).text(plat::RightIn(3, row[kGames]));
}

} // namespace

// A sub of category 2 named Baker gets the key " 2Baker", so category decides first and the name
// within it.
QString SubSortKey(int category, const QString& name)
{
    return (IsBlindOrVacant(name) ? QStringLiteral("9") : plat::NumberForm(static_cast<float>(category))) + name;
}

void PrintSubsSection()
{
    if (LeagueConst.NoSubsList != 0)
        return;
    if (!AnySubActive()) {
        EndScreenRtfLine();
        EndScreenRtfLine();
        return;
    }
    if (LeagueConst.SubsWithPhones == 1) {
        PrintTextSection(ParHeading, PrintSubsPhoneHeading);
        PrintTextSection(ParBlue, PrintSubsPhoneList);
    } else {
        PrintTextSection(ParHeading, PrintSubsHeading);
        PrintTextSection(ParBlue, [] {
            PrintSubsList();
            ScreenTxt().endLine();
        });
    }
}

void PrintSubsHeading()
{
    CalcTeamAverages();
    // SetExtraColumn must come before the heading text is made, because it sets the caption that
    // WithExtraCaption puts in.
    SetExtraColumn(ExtraFor::Subs);
    ScreenTxt().text(WithExtraCaption(WithExtraCaption(QString::fromUtf16(kHeading), 15), 63)).endLine();
}

void PrintSubsPhoneHeading()
{
    CalcTeamAverages();
    SetExtraColumn(ExtraFor::Subs);
    ScreenTxt().text(WithExtraCaption(QString::fromUtf16(kPhoneHeading), 15)).endLine();
}

void PrintSubsList()
{
    // Called again although the heading has done so: the body needs the name width that goes with
    // the extra column.
    const int nameWidth = SetExtraColumn(ExtraFor::Subs);
    const std::vector<ListedSub> subs = SubsToList();
    plat::ReportLineWriter& out = ScreenTxt();
    for (std::size_t i = 0; i < subs.size(); ++i) {
        // Even positions go to the left half and odd ones to the right, which ends the line. With
        // 5 subs the third line holds a left half alone and is still open after the loop.
        const bool left = i % 2 == 0;
        PrintSub(subs[i], nameWidth, left ? kLeftSub : kRightSub);
        out.tab(left ? 42 : 90).text(AverageColumnText(SubWeek[subs[i].index][kCurAvg]));
        if (!left)
            out.endLine();
    }
    if (subs.size() % 2 == 1)
        out.endLine();
}

void PrintSubsPhoneList()
{
    const int nameWidth = SetExtraColumn(ExtraFor::Subs);
    plat::ReportLineWriter& out = ScreenTxt();
    for (const ListedSub& sub : SubsToList()) {
        // Subs without a name are dropped in this list alone; the two-column list prints their
        // figures.
        if (sub.name.trimmed().isEmpty())
            continue;
        PrintSub(sub, nameWidth, kLeftSub);
        // Each form of the average ends at column 47.
        const QString average = AverageColumnText(SubWeek[sub.index][kCurAvg]);
        // A three-character average starts at column 45.
        if (!average.isEmpty())
            out.tab(48 - static_cast<int>(average.size())).text(average);
        out.tab(55).text(QString(27, u'.')).tab(82).text(plat::RightIn(14, sub.phone)).endLine();
    }
}
