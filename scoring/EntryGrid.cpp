/*
 * Turns numbers into the cell texts of the entry grids and back, and builds the two empty grids
 * with their labels. The text forms all start from plat::Str and differ in the blanks around the
 * number, which CellNumber passes over when it reads a cell back. Nothing is remembered between
 * calls.
 */
#include "scoring/EntryGrid.h"

#include "platform/OldRuntime.h"

#include <QGuiApplication>
#include <QPalette>

namespace scoring {

QString PlainText(float value)
{
    QString text = plat::Str(value);
    if (text.startsWith(u' '))
        text.remove(0, 1);
    return text;
}

QString NumberText(float value)
{
    return plat::Str(value);
}

QString SeriesText(float value)
{
    return plat::Str(value) + QStringLiteral("  ");
}

QString WholeText(float value)
{
    // Fix cuts toward zero and does not round: 150.9 gives " 150", -3.7 gives " -3".
    return u' ' + PlainText(plat::Fix(value));
}

float CellNumber(const QString& text)
{
    return static_cast<float>(plat::Val(text));
}

bool IsPacerName(const QString& name)
{
    return name.contains(kPacerMark);
}

namespace {

QColor systemColour(QPalette::ColorRole role, const QColor& fallback)
{
    // Without a GUI application the cast yields null, and the fixed fallback colour stands in for
    // the palette.
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) ? QGuiApplication::palette().color(role) : fallback;
}

} // namespace

QColor LightColour()
{
    return systemColour(QPalette::Light, QColor(255, 255, 255));
}

QColor TooltipColour()
{
    return systemColour(QPalette::ToolTipBase, QColor(255, 255, 220));
}

plat::Grid MakeScoreGrid()
{
    plat::Grid grid(kScoreRows, kScoreCols, 1, 1);
    grid.setTextMatrix(kHeadingRow, kAvgCol, QStringLiteral(" Avg"));
    grid.setTextMatrix(kHeadingRow, kHndCol, QStringLiteral("Hnd"));
    // Game 1 lands in column 3, game 6 in column 8.
    for (int g = 1; g <= kMaxGames; ++g)
        grid.setTextMatrix(kHeadingRow, kFirstGameCol + g - 1, QStringLiteral(" G") + PlainText(static_cast<float>(g)));
    grid.setTextMatrix(kScratchRow, kNameCol, QStringLiteral(" Scratch Scores"));
    grid.setTextMatrix(kHandicapRow, kNameCol, QStringLiteral(" Team Handicap"));
    grid.setTextMatrix(kTotalRow, kNameCol, QStringLiteral(" Total"));
    return grid;
}

plat::Grid MakeSeriesGrid()
{
    plat::Grid grid(kScoreRows, kSeriesCols, 1, 0);
    grid.setTextMatrix(kHeadingRow, kSeriesCol, QStringLiteral("  Total"));
    return grid;
}

} // namespace scoring
