/*
 * Resolves catalogue entries: an ordinary item uses its own heading and low bound, a special item
 * takes its threshold from the configuration, and a best game is matched to its junior band.
 */
#include "awards/AwardTables.h"

#include "core/State.h"

QString AwardHeading(const AwardItem& item)
{
    if (!item.threshold)
        return QString::fromLatin1(item.heading);
    return QString::fromLatin1(item.heading) + QString::number(LeagueConst.*item.threshold)
        + QStringLiteral(" And Over) ]");
}

int16_t AwardLow(const AwardItem& item)
{
    return item.threshold ? LeagueConst.*item.threshold : item.low;
}

const YabaBand* YabaBandOf(int bestGame)
{
    // The bands do not overlap, so the first match is the only one.
    for (const YabaBand& band : kYabaBands)
        if (bestGame >= band.low && bestGame <= band.high)
            return &band;
    return nullptr;
}
