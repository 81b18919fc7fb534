#include "reports/TopAverages.h"

#include "core/State.h"
#include "platform/OldRuntime.h"

#include <algorithm>
#include <charconv>

namespace {

constexpr int kCurrentAverage = 14;

// The quotient as the old runtime showed it, seven significant digits, read back as a Single.
float SevenDigitSingle(double value)
{
    char text[plat::kNumberTextMax];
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
    const int teams = std::min<int>(NumTeams, kMaxTeams);
    const int positions = std::min<int>(BowlersPerTeam, kMaxPositions);
    for (int team = 1; team <= teams; ++team)
        for (int position = 1; position <= positions; ++position) {
            const float average = BowlerWeek[position][team][kCurrentAverage];
            if (average > 0) {
                sum += plat::Fix(average);
                ++count;
            }
        }
    LeagueConst.LeagueAverage = count == 0 ? 0.0f : SevenDigitSingle(sum / static_cast<double>(count));
}
