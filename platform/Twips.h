#pragma once
// Twips (1440 an inch), the unit the program's sizes and positions are given in, to and from the
// pixels of a screen or printer of a given resolution (dots per inch). Rounded to the nearest.
#include <cmath>

namespace plat {

constexpr int kTwipsPerInch = 1440;

inline int twipsToPixels(int twips, int dpi)
{
    return static_cast<int>(std::lround(static_cast<double>(twips) * dpi / kTwipsPerInch));
}

inline int pixelsToTwips(int pixels, int dpi)
{
    return dpi > 0 ? static_cast<int>(std::lround(static_cast<double>(pixels) * kTwipsPerInch / dpi)) : 0;
}

} // namespace plat
