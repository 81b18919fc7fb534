/*
 * Turns one of the high-score lists into a page of names and scores, and carries hand edits back
 * into the global HiScores table. FillHiScorePage collects the possible holders once, and
 * ReplaceHiListHolder later searches that same page, so a place can go only to someone found when
 * the page was filled. A new holder reaches HiScores at once, a typed score only through
 * StoreHiScores. SaveHiList therefore has to run before the first edit if RestoreHiList is to
 * bring the old entries back.
 */
#include "awards/HiScoreEdit.h"

#include "core/HiScores.h"
#include "core/MasterRecords.h"
#include "core/State.h"
#include "platform/OldRuntime.h"

#include <algorithm>
#include <cmath>

namespace {

// The order carries meaning: each run of four captions is one category, which HiListCategory works
// out from the position alone.
constexpr const char* kCaptions[kHiScoreLists] = {
    "Team Scratch Game",
    "Team Handicap Game",
    "Team Scratch Series",
    "Team Handicap Series",
    "Male Scratch Game",
    "Male Handicap Game",
    "Male Scratch Series",
    "Male Handicap Series",
    "Female Scratch Game",
    "Female Handiap Game",
    "Female Scratch Series",
    "Female Handicap Series",
    "Junior Male Scratch Game",
    "Junior Male Handicap Game",
    "Junior Male Scratch Series",
    "Junior Male Handicap Series",
    "Junior Female Scratch Game",
    "Junior Female Handiap Game",
    "Junior Female Scratch Series",
    "Junior  Female Handicap Series",
};

// Several rows without a name would share this text, so MatchHiListHolder refuses it rather than
// pick one of them.
const QString kNameless = QStringLiteral("Zzzzz");

int clampList(int list)
{
    return std::clamp(list, 1, kHiScoreLists);
}

// Works through globals: RecNo selects the record and the name comes back in TempStr, so the
// caller has to put RecNo back.
QString teamName(int16_t recNo)
{
    RecNo = recNo;
    GetTeamRec();
    return TempStr;
}

QString bowlerName(int16_t recNo)
{
    RecNo = recNo;
    GetBowlerRec();
    return BowlerName;
}

void addBowler(std::vector<HiListHolder>& holders, float recValue, int category)
{
    const auto recNo = static_cast<int16_t>(recValue);
    if (recNo <= 0)
        return;
    RecNo = recNo;
    GetBowlerRec();
    // The class is compared from the master record, so GetBowlerRec must have run for this bowler
    // first.
    if (SexCodeAsRead(BowlerRecBuf.SexCode) != category)
        return;
    const QString name = BowlerName.trimmed().isEmpty() ? kNameless : BowlerName;
    holders.push_back({name, recNo});
}

} // namespace

QString HiListCaption(int list)
{
    return QString::fromLatin1(kCaptions[clampList(list) - 1]);
}

int HiListCategory(int list)
{
    // List 7 gives (7 - 1) / 4 = 1, the men; list 20 gives 19 / 4 = 4.
    return (clampList(list) - 1) / 4;
}

HiScorePage FillHiScorePage(int list)
{
    list = clampList(list);
    HiScorePage page;
    page.list = list;
    page.caption = HiListCaption(list);
    const int category = HiListCategory(list);
    const int teams = std::clamp<int>(NumTeams, 0, kMaxTeams);
    // Every name lookup below overwrites RecNo, so the caller's value is kept here and put back at
    // the end.
    const int16_t savedRecNo = RecNo;
    const MasterRecordsInMemory records;

    if (category == 0) {
        for (int team = 1; team <= teams; ++team) {
            const auto recNo = static_cast<int16_t>(TeamWeek[static_cast<size_t>(team)][0]);
            page.holders.push_back({teamName(recNo), recNo});
        }
    } else {
        const int positions = std::clamp<int>(BowlersPerTeam, 0, kMaxPositions);
        for (int team = 1; team <= teams; ++team)
            for (int slot = 1; slot <= positions; ++slot)
                addBowler(page.holders, BowlerWeek[static_cast<size_t>(slot)][static_cast<size_t>(team)][0], category);
        if (LeagueConst.SubsInHighs != 0) {
            const int subs = std::clamp<int>(NumSubs, 0, kMaxSubs);
            for (int sub = 1; sub <= subs; ++sub)
                addBowler(page.holders, SubWeek[static_cast<size_t>(sub)][0], category);
        }
    }
    // The names are sorted as a separate copy because the holders must keep their team and slot
    // order, which decides the match when two share a name.
    page.names.reserve(page.holders.size());
    for (const HiListHolder& holder : page.holders)
        page.names.push_back(holder.name);
    std::stable_sort(page.names.begin(), page.names.end(), [](const QString& a, const QString& b) {
        return QString::compare(a, b, Qt::CaseInsensitive) < 0;
    });

    for (int place = 0; place < kHiScorePlaces; ++place) {
        const HiScore& entry = HiScores[static_cast<size_t>(place + 1)][static_cast<size_t>(list)];
        // A place without a holder shows score 0, whatever score is still stored in it.
        if (entry.RecNo <= 0) {
            page.placeNames[static_cast<size_t>(place)].clear();
            page.scores[static_cast<size_t>(place)] = 0;
            continue;
        }
        page.placeNames[static_cast<size_t>(place)] = category == 0 ? teamName(entry.RecNo) : bowlerName(entry.RecNo);
        page.scores[static_cast<size_t>(place)] = entry.Score;
    }
    RecNo = savedRecNo;
    return page;
}

int16_t MatchHiListHolder(const HiScorePage& page, const QString& text)
{
    int16_t found = 0;
    // The comparison is exact, case and blanks included, although the shown names are sorted
    // ignoring case.
    for (const HiListHolder& holder : page.holders)
        if (holder.name == text && holder.name != kNameless)
            found = holder.recNo;
    return found;
}

bool ReplaceHiListHolder(HiScorePage& page, int place, const QString& text)
{
    if (place < 0 || place >= kHiScorePlaces)
        return false;
    page.placeNames[static_cast<size_t>(place)] = text;
    const int16_t recNo = MatchHiListHolder(page, text);
    if (recNo <= 0)
        return false;
    HiScore& entry = HiScores[static_cast<size_t>(place + 1)][static_cast<size_t>(page.list)];
    if (entry.RecNo == recNo)
        return false;
    // Only the holder changes here; the score stays with the place.
    entry.RecNo = recNo;
    return true;
}

HiScoreBoxCheck CheckHiScoreBox(const QString& text)
{
    bool number = false;
    const double value = text.trimmed().toDouble(&number);
    if (!number || !std::isfinite(value))
        return HiScoreBoxCheck::Empty;
    // Tested before rounding, so 32767.4 is already too large. What passes lies within 32767
    // either way and fits the int16_t that HiScoreBoxValue returns.
    if (std::fabs(value) > 32767)
        return HiScoreBoxCheck::TooLarge;
    return HiScoreBoxCheck::Fine;
}

int16_t HiScoreBoxValue(const QString& text)
{
    if (CheckHiScoreBox(text) != HiScoreBoxCheck::Fine)
        return 0;
    return plat::CInt(text.trimmed().toDouble());
}

void StoreHiScores(int list, const std::array<QString, kHiScorePlaces>& boxes)
{
    list = clampList(list);
    for (int place = 0; place < kHiScorePlaces; ++place)
        HiScores[static_cast<size_t>(place + 1)][static_cast<size_t>(list)].Score =
            HiScoreBoxValue(boxes[static_cast<size_t>(place)]);
}

HiListCopy SaveHiList(int list)
{
    list = clampList(list);
    HiListCopy copy;
    for (int place = 0; place < kHiScorePlaces; ++place)
        copy[static_cast<size_t>(place)] = HiScores[static_cast<size_t>(place + 1)][static_cast<size_t>(list)];
    return copy;
}

void RestoreHiList(int list, const HiListCopy& copy)
{
    list = clampList(list);
    for (int place = 0; place < kHiScorePlaces; ++place) {
        const HiScore& saved = copy[static_cast<size_t>(place)];
        if (saved.RecNo <= 0)
            continue;
        HiScore& entry = HiScores[static_cast<size_t>(place + 1)][static_cast<size_t>(list)];
        entry.RecNo = saved.RecNo;
        entry.Score = saved.Score;
    }
}
