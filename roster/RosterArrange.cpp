/*
 * Rearranges the loaded week by swapping whole rows between positions, and builds the lines that
 * the lists show for those positions. BowlerWeek is indexed by slot first and team second, so
 * moving a team means one swap in each slot's column. The line builders look names up by putting a
 * record number into the shared RecNo and reading the master record, so they leave RecNo and the
 * record buffers changed. Both swap functions exchange the rows first and then hand the two record
 * numbers to ExchangeWeeksExempt. Its result tells only whether the master records were written,
 * as the week stays rearranged either way.
 */
#include "roster/RosterArrange.h"

#include "core/MasterRecords.h"
#include "core/State.h"
#include "core/UiServices.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

constexpr size_t kTeamOfWeek = 1; // value 1: the team position bowled for this week
constexpr int kFirstMoney = 35;
constexpr int kLastMoney = 38;

// Position 7 gives "[ 7] " and 12 gives "[12] ". Both are five characters, the length
// NewTeamOrderLine cuts off again.
QString position2(int position)
{
    return QStringLiteral("[") + QString::number(position).rightJustified(2, u' ') + QStringLiteral("] ");
}

QString storedTeamName(int position)
{
    RecNo = static_cast<int16_t>(TeamWeek[static_cast<size_t>(position)][0]);
    GetTeamRec();
    return TeamRecBuf.TeamName; // blank-filled to its 30 characters
}

QString displayName(float recNo)
{
    RecNo = static_cast<int16_t>(recNo);
    GetBowlerRec();
    return BowlerName;
}

// A recorded team position renumbered; values that name no team (0, not bowling) stay.
void renumber(float& value, const std::vector<int>& newPosition)
{
    // Week values are floats, so the position is rounded before it serves as an index. Index 0 and
    // anything past the last team fail the range test and are left alone.
    const long old = std::lround(value);
    if (old >= 1 && old < static_cast<long>(newPosition.size()))
        value = static_cast<float>(newPosition[static_cast<size_t>(old)]);
}

} // namespace

// A selection by swaps, with origin recording where each team came from. With records 10, 20, 30
// and the wanted order 30, 10, 20, the first step swaps positions 1 and 3 (30, 20, 10) and the
// second swaps 2 and 3 (30, 10, 20). Origin is then 3, 1, 2, so a recorded position 1 becomes 2, 2
// becomes 3 and 3 becomes 1.
void ApplyTeamOrder(const std::vector<int16_t>& teamRecNos)
{
    const int teams = std::min<int>(NumTeams, kMaxTeams);
    // origin[i]: the position whose team now stands at position i.
    std::vector<int> origin(static_cast<size_t>(teams) + 1);
    for (int i = 0; i <= teams; ++i)
        origin[static_cast<size_t>(i)] = i;

    // A list longer than the team count is cut, and with a shorter one the later positions keep
    // whatever the swaps left there.
    const int wanted = std::min<int>(static_cast<int>(teamRecNos.size()), teams);
    for (int i = 1; i <= wanted; ++i) {
        const float want = teamRecNos[static_cast<size_t>(i) - 1];
        // The search starts at i, so positions already filled are not disturbed. A number listed
        // twice is not found the second time.
        for (int j = i; j <= teams; ++j) {
            if (TeamWeek[static_cast<size_t>(j)][0] != want)
                continue;
            if (j != i) {
                auto& a = TeamWeek[static_cast<size_t>(i)];
                auto& b = TeamWeek[static_cast<size_t>(j)];
                // The pairing slot's own value stays with the slot.
                std::swap(a, b);
                std::swap(a[kTeamOfWeek], b[kTeamOfWeek]);
                for (int slot = 1; slot <= BowlersPerTeam && slot <= kMaxPositions; ++slot) {
                    auto& column = BowlerWeek[static_cast<size_t>(slot)];
                    std::swap(column[static_cast<size_t>(i)], column[static_cast<size_t>(j)]);
                }
                // The lineups are held by team position too, so they have to travel with the team
                // like the roster rows.
                for (auto& column : Lineup)
                    std::swap(column[static_cast<size_t>(i)], column[static_cast<size_t>(j)]);
                std::swap(origin[static_cast<size_t>(i)], origin[static_cast<size_t>(j)]);
            }
            break;
        }
    }

    // Turns origin round: origin says which old position stands at i, while newPosition says where
    // an old position went, which is what renumber looks up.
    std::vector<int> newPosition(static_cast<size_t>(teams) + 1, 0);
    for (int i = 1; i <= teams; ++i)
        newPosition[static_cast<size_t>(origin[static_cast<size_t>(i)])] = i;
    // This waits until all swaps are done and touches each value once. Renumbering during the
    // swaps would mix old and new positions, and a value could be translated twice.
    for (int t = 1; t <= teams; ++t) {
        renumber(TeamWeek[static_cast<size_t>(t)][kTeamOfWeek], newPosition);
        for (int slot = 1; slot <= BowlersPerTeam && slot <= kMaxPositions; ++slot)
            renumber(BowlerWeek[static_cast<size_t>(slot)][static_cast<size_t>(t)][kTeamOfWeek], newPosition);
    }
    for (int s = 1; s <= NumSubs && s <= kMaxSubs; ++s)
        renumber(SubWeek[static_cast<size_t>(s)][kTeamOfWeek], newPosition);

    DataChanged = -1;
    ShowFileSaved();
}

QString TeamOrderLine(int position)
{
    return position2(position) + storedTeamName(position);
}

QString NewTeamOrderLine(int number, const QString& oldLine)
{
    // The leading blank is fixed here, so 7 gives "[ 7] " but 12 gives "[ 12] ", one character
    // wider than the lines of position2.
    return QStringLiteral("[ ") + QString::number(number) + QStringLiteral("] ") + oldLine.mid(5).left(20);
}

QString NewOrderName(int team, int slot)
{
    const QString name = displayName(BowlerWeek[static_cast<size_t>(slot)][static_cast<size_t>(team)][0]);
    return name.isEmpty() ? QStringLiteral("Dummy ") + QString::number(slot) : name;
}

// Builds a full permutation of the slots before any row moves, so no row is lost or doubled. With
// four slots and the choice 3, 1, 3, 9 the order becomes 3, 1, 2, 4.
void ApplyNewSlotOrder(int team, const std::vector<int>& chosenSlots)
{
    const int slotCount = std::min<int>(BowlersPerTeam, kMaxPositions);
    std::vector<int> order;
    std::vector<bool> taken(static_cast<size_t>(slotCount) + 1, false);
    for (int slot : chosenSlots) {
        if (slot >= 1 && slot <= slotCount && !taken[static_cast<size_t>(slot)]) {
            taken[static_cast<size_t>(slot)] = true;
            order.push_back(slot);
        }
    }
    for (int slot = 1; slot <= slotCount; ++slot) {
        if (!taken[static_cast<size_t>(slot)])
            order.push_back(slot);
    }
    // The rows are copied out first, because writing straight into the table would overwrite rows
    // that a later slot still needs.
    std::vector<WeekRow> rows;
    for (int slot : order)
        rows.push_back(BowlerWeek[static_cast<size_t>(slot)][static_cast<size_t>(team)]);
    for (int i = 1; i <= slotCount; ++i)
        BowlerWeek[static_cast<size_t>(i)][static_cast<size_t>(team)] = rows[static_cast<size_t>(i) - 1];
    DataChanged = -1;
    ShowFileSaved();
}

QString SwapTeamHeading(int position)
{
    return position2(position) + storedTeamName(position).toUpper();
}

QString SwapSlotLine(int team, int slot)
{
    const QString name = displayName(BowlerWeek[static_cast<size_t>(slot)][static_cast<size_t>(team)][0]);
    return QString(6, u' ') + (name.isEmpty() ? QStringLiteral("Vacant Bowler") : name);
}

QString SwapSubLine(int sub)
{
    const QString name = displayName(SubWeek[static_cast<size_t>(sub)][0]);
    return QString(6, u' ') + (name.trimmed().isEmpty() ? QStringLiteral("Vacant Sub") : name);
}

int ActiveSubCount()
{
    int count = 0;
    for (int s = 1; s <= NumSubs && s <= kMaxSubs; ++s) {
        if (SubWeek[static_cast<size_t>(s)][34] == 0)
            ++count;
    }
    return count;
}

bool ExchangeWeeksExempt(int16_t recA, int16_t recB)
{
    // Having nothing to exchange counts as success, so the swap functions do not report a failed
    // write for a vacant position.
    if (recA == recB || recA <= 0 || recB <= 0)
        return true;
    // Both records reach the file in one replacement: never one count given and the other kept.
    MasterRecordsInMemory records;
    RecNo = recA;
    GetBowlerRec();
    // GetBowlerRec fills the one shared buffer, so the first record must be copied before the
    // second is read.
    BowlerRec a = BowlerRecBuf;
    RecNo = recB;
    GetBowlerRec();
    BowlerRec b = BowlerRecBuf;
    std::swap(a.WeeksExempt, b.WeeksExempt);
    // PutBowlerRec works from the shared buffer and RecNo, so both are set before each write. On
    // return they hold recA and its record.
    BowlerRecBuf = b;
    RecNo = recB;
    PutBowlerRec();
    BowlerRecBuf = a;
    RecNo = recA;
    PutBowlerRec();
    return records.commit();
}

bool SwapRosterSlots(int team1, int slot1, int team2, int slot2)
{
    auto& a = BowlerWeek[static_cast<size_t>(slot1)][static_cast<size_t>(team1)];
    auto& b = BowlerWeek[static_cast<size_t>(slot2)][static_cast<size_t>(team2)];
    std::swap(a, b);
    // Read after the swap, so these are the numbers of the new occupants. If slot 1's bowler had
    // count 3 and slot 2's had 1, the person now in slot 1 ends with 3 and the other with 1.
    const bool written = ExchangeWeeksExempt(static_cast<int16_t>(a[0]), static_cast<int16_t>(b[0]));
    DataChanged = -1;
    ShowFileSaved();
    return written;
}

bool SwapSubWithSlot(int sub, int team, int slot)
{
    auto& s = SubWeek[static_cast<size_t>(sub)];
    auto& b = BowlerWeek[static_cast<size_t>(slot)][static_cast<size_t>(team)];
    // Swapped value by value rather than as a row, so that the money range can be left out. The
    // record number and the status are among the values that move.
    for (int v = 0; v < kWeekRowValues; ++v) {
        if (v < kFirstMoney || v > kLastMoney)
            std::swap(s[static_cast<size_t>(v)], b[static_cast<size_t>(v)]);
    }
    const bool written = ExchangeWeeksExempt(static_cast<int16_t>(s[0]), static_cast<int16_t>(b[0]));
    DataChanged = -1;
    ShowFileSaved();
    return written;
}
