#pragma once
// The catalogue of earned awards that the weekly check tests every bowler and sub against: the
// men's (ABC) and women's (WIBC) pre-set awards with the league's own special awards after them,
// the junior (YABA) awards and the senior awards. Constant data; only the eight special items
// take their threshold (and with it their heading) from the configuration.
//
// Every bound is inclusive at both ends, so touching ranges overlap at their common value: a 225
// game by a man averaging 140 earns both 101 and 104.
#include "formats/Records.h"

#include <QString>

#include <array>
#include <cstdint>

// How an item tests the night (games 1 to 3 make the series; the best game is the highest of the
// games of a night).
enum class AwardTest : uint8_t {
    GameAvgLimit, // best game within the bounds, the average as held (not truncated) above 0 and at most the limit
    SeriesAvgLimit, // series within the bounds, the truncated average at most the limit
    SeriesRange, // series within the bounds
    GameRange, // best game within the bounds
    OverAvgGame, // best game minus the truncated average within the bounds
    OverAvgSeries, // series minus three times the truncated average at least the low bound
    ExactGame, // one of the night's games equals the low bound (298, 299, 300)
    Triplicate, // games 1, 2 and 3 alike (a four-game night: also games 2, 3 and 4)
    YabaGameBand, // the best game picks one band of kYabaBands, whose limit the truncated average keeps
};

inline constexpr int16_t kNoLimit = -1; // no average limit, or no upper bound

struct AwardItem {
    int16_t code; // orders the listing: a heading line carries code - 1, an award line the code
    const char* heading; // of a special item only the part before its threshold
    AwardTest test;
    int16_t low;
    int16_t high; // kNoLimit: none
    int16_t averageLimit; // kNoLimit: none
    // The setting that switches the item on (checked = 1).
    int16_t ConstantRec::*include;
    // A special item: the setting that gives its low bound, shown in its heading (999 = off).
    int16_t ConstantRec::*threshold = nullptr;
};

// The heading as the listing shows it: a special item's reads
// "[Male High Game Special (250 And Over) ]" for a threshold of 250.
QString AwardHeading(const AwardItem& item);
// The low bound: the item's own, or a special item's configured threshold.
int16_t AwardLow(const AwardItem& item);

// ---- Men's list (category 1, and women holding the men's card) ----
inline constexpr std::array<AwardItem, 17> kMenAwards = {{
    {101, "[Male 200 Game if Average is 140 or Less]", AwardTest::GameAvgLimit, 200, 225, 140,
        &ConstantRec::IncludeABCAwards},
    {104, "[Male 225 Game if Average is 150 or Less]", AwardTest::GameAvgLimit, 225, 250, 150,
        &ConstantRec::IncludeABCAwards},
    {107, "[Male 250 Game if Average is 170 or Less]", AwardTest::GameAvgLimit, 250, 999, 170,
        &ConstantRec::IncludeABCAwards},
    {110, "[Male 600 Series if Average is 160 or Less]", AwardTest::SeriesAvgLimit, 600, 700, 160,
        &ConstantRec::IncludeABCAwards},
    {113, "[Male 700 Series]", AwardTest::SeriesRange, 700, 799, kNoLimit, &ConstantRec::IncludeABCAwards},
    {116, "[Male 800 Series]", AwardTest::SeriesRange, 800, 899, kNoLimit, &ConstantRec::IncludeABCAwards},
    {119, "[Male 900 Series]", AwardTest::SeriesRange, 900, 999, kNoLimit, &ConstantRec::IncludeABCAwards},
    {122, "[Male 100 Pins Over Average Game]", AwardTest::OverAvgGame, 100, 999, kNoLimit,
        &ConstantRec::IncludeABCAwards},
    {125, "[Male 150 Pins Over Average Series ]", AwardTest::OverAvgSeries, 150, kNoLimit, kNoLimit,
        &ConstantRec::IncludeABCAwards},
    {128, "[Male 298 Game]", AwardTest::ExactGame, 298, 298, kNoLimit, &ConstantRec::IncludeABCAwards},
    {131, "[Male 299 Game]", AwardTest::ExactGame, 299, 299, kNoLimit, &ConstantRec::IncludeABCAwards},
    {134, "[Male 300 Game]", AwardTest::ExactGame, 300, 300, kNoLimit, &ConstantRec::IncludeABCAwards},
    {137, "[Male Triplicate]", AwardTest::Triplicate, 0, 0, kNoLimit, &ConstantRec::IncludeABCAwards},
    {140, "[Male High Game Special (", AwardTest::GameRange, 0, 999, kNoLimit, &ConstantRec::IncludeSpecialMale,
        &ConstantRec::MaleHiGameSpecial},
    {143, "[Male High Series Special (", AwardTest::SeriesRange, 0, 999, kNoLimit, &ConstantRec::IncludeSpecialMale,
        &ConstantRec::MaleHiSeriesSpecial},
    {146, "[Male Over Average Game Special (", AwardTest::OverAvgGame, 0, 999, kNoLimit,
        &ConstantRec::IncludeSpecialMale, &ConstantRec::MaleOverAvgGameSpecial},
    {149, "[Male Over Average Series Special (", AwardTest::OverAvgSeries, 0, kNoLimit, kNoLimit,
        &ConstantRec::IncludeSpecialMale, &ConstantRec::MaleOverAvgSeriesSpecial},
}};

// ---- Women's list (category 2) ----
inline constexpr std::array<AwardItem, 19> kWomenAwards = {{
    {201, "[Female 75 Pins Over Avg. Game]", AwardTest::OverAvgGame, 75, 99, kNoLimit, &ConstantRec::IncludeWIBCAwards},
    {204, "[Female 100 Pins Over Avg. Game]", AwardTest::OverAvgGame, 100, 999, kNoLimit,
        &ConstantRec::IncludeWIBCAwards},
    {207, "[Female 125 Pins Over Avg. Series]", AwardTest::OverAvgSeries, 125, kNoLimit, kNoLimit,
        &ConstantRec::IncludeWIBCAwards},
    {210, "[Female 200 Game [150 Avg or Less]", AwardTest::GameAvgLimit, 200, 299, 150,
        &ConstantRec::IncludeWIBCAwards},
    {213, "[Female 275-297 Game]", AwardTest::GameRange, 275, 297, kNoLimit, &ConstantRec::IncludeWIBCAwards},
    {216, "[Female 400 Series (115 Avg. or Less)]", AwardTest::SeriesAvgLimit, 400, 500, 115,
        &ConstantRec::IncludeWIBCAwards},
    {219, "[Female 500 Series (140 Avg. or Less)]", AwardTest::SeriesAvgLimit, 500, 600, 140,
        &ConstantRec::IncludeWIBCAwards},
    {222, "[Female 600 Series (175 Avg. or Less)]", AwardTest::SeriesAvgLimit, 600, 700, 175,
        &ConstantRec::IncludeWIBCAwards},
    {225, "[Female 700 Series]", AwardTest::SeriesRange, 700, 799, kNoLimit, &ConstantRec::IncludeWIBCAwards},
    {228, "[Female 800 Series]", AwardTest::SeriesRange, 800, 899, kNoLimit, &ConstantRec::IncludeWIBCAwards},
    {231, "[Female 900 Series]", AwardTest::SeriesRange, 900, 999, kNoLimit, &ConstantRec::IncludeWIBCAwards},
    {234, "[Female 298 Game]", AwardTest::ExactGame, 298, 298, kNoLimit, &ConstantRec::IncludeWIBCAwards},
    {237, "[Female 299 Game]", AwardTest::ExactGame, 299, 299, kNoLimit, &ConstantRec::IncludeWIBCAwards},
    {240, "[Female 300 Game]", AwardTest::ExactGame, 300, 300, kNoLimit, &ConstantRec::IncludeWIBCAwards},
    // 243 and 245: the codes of the last pre-set and first special item do not step by three.
    {243, "[Female Triplicate]", AwardTest::Triplicate, 0, 0, kNoLimit, &ConstantRec::IncludeWIBCAwards},
    {245, "[Female High Game Special (", AwardTest::GameRange, 0, 999, kNoLimit, &ConstantRec::IncludeSpecialFemale,
        &ConstantRec::FemaleHiGameSpecial},
    {248, "[Female High Series Special (", AwardTest::SeriesRange, 0, 999, kNoLimit, &ConstantRec::IncludeSpecialFemale,
        &ConstantRec::FemaleHiSeriesSpecial},
    {251, "[Female Over Average Game Special (", AwardTest::OverAvgGame, 0, 999, kNoLimit,
        &ConstantRec::IncludeSpecialFemale, &ConstantRec::FemaleOverAvgGameSpecial},
    {254, "[Female Over Average Series Special (", AwardTest::OverAvgSeries, 0, kNoLimit, kNoLimit,
        &ConstantRec::IncludeSpecialFemale, &ConstantRec::FemaleOverAvgSeriesSpecial},
}};

// ---- Junior game bands (item 1 of the junior list): the best game picks at most one ----
struct YabaBand {
    int16_t low;
    int16_t high;
    int16_t code;
    const char* heading;
    int16_t averageLimit; // kNoLimit: none
};
inline constexpr std::array<YabaBand, 13> kYabaBands = {{
    {80, 99, 301, "[YABA 80 Game if Average is 50 or Less]", 50},
    {100, 119, 304, "[YABA 100 Game if Average is 70 or Less]", 70},
    {120, 139, 307, "[YABA 120 Game if Average is 90 or Less]", 90},
    {140, 159, 310, "[YABA 140 Game if Average is 100 or Less]", 100},
    {160, 179, 313, "[YABA 160 Game if Average is 120 or Less]", 120},
    {180, 199, 316, "[YABA 180 Game if Average is 140 or Less]", 140},
    {200, 219, 319, "[YABA 200 Game if Average is 160 or Less]", 160},
    {220, 239, 322, "[YABA 220 Game if Average is 180 or Less]", 180},
    {240, 259, 325, "[YABA 240 Game if Average is 200 or Less]", 200},
    // The heading says "or More", as the award's printed name does; the average must be 220 or less.
    {260, 279, 328, "[YABA 260 Game if Average is 220 or More]", 220},
    {280, 297, 331, "[YABA 280 Game if Average is 220 or Less]", kNoLimit},
    {298, 299, 333, "[YABA 298-299 Game]", kNoLimit},
    {300, 300, 336, "[YABA 300 Game]", kNoLimit},
}};
// The band of a best game; nullptr under 80 (or past 300).
const YabaBand* YabaBandOf(int bestGame);

// ---- Junior list (categories 3 and 4) ----
inline constexpr std::array<AwardItem, 14> kJuniorAwards = {{
    {0, nullptr, AwardTest::YabaGameBand, 0, 0, kNoLimit, &ConstantRec::IncludeYABAAwards}, // code, heading: the band's
    {401, "[YABA 200 Series if Average is 50 or Less]", AwardTest::SeriesAvgLimit, 200, 249, 50,
        &ConstantRec::IncludeYABAAwards},
    {404, "[YABA 250 Series if Average is 70 or Less]", AwardTest::SeriesAvgLimit, 250, 299, 70,
        &ConstantRec::IncludeYABAAwards},
    {407, "[YABA 300 Series if Average is 90 or Less]", AwardTest::SeriesAvgLimit, 300, 349, 90,
        &ConstantRec::IncludeYABAAwards},
    {410, "[YABA 350 Series if Average is 100 or Less]", AwardTest::SeriesAvgLimit, 350, 449, 100,
        &ConstantRec::IncludeYABAAwards},
    {413, "[YABA 450 Series if Average is 120 or Less]", AwardTest::SeriesAvgLimit, 450, 499, 120,
        &ConstantRec::IncludeYABAAwards},
    {416, "[YABA 500 Series if Average is 140 or Less]", AwardTest::SeriesAvgLimit, 500, 549, 140,
        &ConstantRec::IncludeYABAAwards},
    {419, "[YABA 550 Series if Average is 160 or Less]", AwardTest::SeriesAvgLimit, 550, 599, 160,
        &ConstantRec::IncludeYABAAwards},
    // 421, not 422: the junior series codes do not all step by three, and the listing orders by them.
    {421, "[YABA 600 Series if Average is 180 or Less]", AwardTest::SeriesAvgLimit, 600, 649, 180,
        &ConstantRec::IncludeYABAAwards},
    {425, "[YABA 650 Series if Average is 200 or less]", AwardTest::SeriesAvgLimit, 650, 699, 200,
        &ConstantRec::IncludeYABAAwards},
    {428, "[YABA 700 Series if average is 220 or less]", AwardTest::SeriesAvgLimit, 700, 749, 220,
        &ConstantRec::IncludeYABAAwards},
    {431, "[YABA 750 Series if average is 220 or less]", AwardTest::SeriesAvgLimit, 750, 999, kNoLimit,
        &ConstantRec::IncludeYABAAwards},
    {434, "[YABA Triplicate]", AwardTest::Triplicate, 0, 0, kNoLimit, &ConstantRec::IncludeYABAAwards},
    {437, "[YABA 100 Pins Over Average]", AwardTest::OverAvgGame, 100, 999, kNoLimit, &ConstantRec::IncludeYABAAwards},
}};

// ---- Senior list (every category, aged 55 or more) ----
inline constexpr std::array<AwardItem, 2> kSeniorAwards = {{
    {501, "[Senior 75 Pins Over Avg. Game]", AwardTest::OverAvgGame, 75, 99, kNoLimit,
        &ConstantRec::IncludeSeniorAwards},
    {503, "[Senior 125 Pins Over Avg. Series]", AwardTest::OverAvgSeries, 125, kNoLimit, kNoLimit,
        &ConstantRec::IncludeSeniorAwards},
}};
