#include "platform/Fonts.h"

#include "support/QtPrint.h"

#include <QFont>
#include <QFontInfo>
#include <gtest/gtest.h>

TEST(Fonts, StoredWindowsFontNamesResolveToTheirMetricTwins)
{
    plat::installFontSubstitutions();
    EXPECT_EQ(QFont::substitute(QStringLiteral("Courier New")).toLower(), QStringLiteral("liberation mono"));
    EXPECT_EQ(QFont::substitute(QStringLiteral("MS Sans Serif")).toLower(), QStringLiteral("liberation sans"));
    // The small labels of the drawn score-sheet cards.
    EXPECT_EQ(QFont::substitute(QStringLiteral("System")).toLower(), QStringLiteral("liberation sans"));
    // The report font must really be fixed-pitch, or the columns of every sheet drift.
    EXPECT_TRUE(QFontInfo(QFont(QStringLiteral("Courier New"), 10)).fixedPitch());
}
