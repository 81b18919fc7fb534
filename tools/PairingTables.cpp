#include "tools/PairingTables.h"

#include <utility>
#include <vector>

namespace pairing {

std::string TableName(int teams)
{
    return std::to_string(teams) + "Lanes.asn";
}

std::string MakeTable(int teams)
{
    if (teams < kFewestTeams || teams > kMostTeams || teams % 2 != 0)
        return {};
    const int pairs = teams / 2;
    const int weeks = teams - 1;

    // The circle method: one team stays put, the others turn one place a week; place p meets
    // place teams - 1 - p. Elements 0..teams - 2 turn, element `fixed` stays. The labels make the
    // first week read 1-2, 3-4, 5-6, ...
    const int fixed = teams - 1;
    std::vector<int> label(static_cast<size_t>(teams));
    label[static_cast<size_t>(fixed)] = 1;
    label[static_cast<size_t>(teams - 2)] = 2;
    for (int p = 1; p < pairs; ++p) {
        label[static_cast<size_t>(p - 1)] = 2 * p + 1;
        label[static_cast<size_t>(teams - 2 - p)] = 2 * p + 2;
    }

    std::string table = std::to_string(teams) + " teams: " + std::to_string(weeks)
                        + " weeks, every team meets every other team once\r\n";
    for (int w = 0; w < weeks; ++w) {
        auto at = [&](int place) { return place == 0 ? fixed : (place - 1 + w) % (teams - 1); };
        std::vector<int> lanes(static_cast<size_t>(teams));
        for (int p = 0; p < pairs; ++p) {
            int left = label[static_cast<size_t>(at(p))];
            int right = label[static_cast<size_t>(at(teams - 1 - p))];
            if (w % 2 == 1)
                std::swap(left, right);
            const int slot = (p + w) % pairs;
            lanes[static_cast<size_t>(2 * slot)] = left;
            lanes[static_cast<size_t>(2 * slot + 1)] = right;
        }
        for (int team : lanes) {
            table += static_cast<char>('0' + team / 10);
            table += static_cast<char>('0' + team % 10);
        }
        table += "\r\n";
    }
    table += kCycleEnd;
    table += "\r\n";
    return table;
}

} // namespace pairing
