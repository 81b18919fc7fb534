/*
 * Adds the schedule's row handling and named colours to the platform grid. Resizing goes through
 * SetRows and SetCols, which then restore a fixed heading row and week column. Inserting and
 * removing a row are built on that plus a cell-by-cell copy, so text, background and alignment
 * move together.
 */
#include "setup/ScheduleGrid.h"

#include "platform/OldRuntime.h"

#include <QGuiApplication>
#include <QPalette>

#include <algorithm>

QColor ScheduleColour(CellColour colour)
{
    switch (colour) {
    case CellColour::ButtonFace:
        // The desktop's own button colour, as the old grid took the system's; a fixed light grey
        // where no palette is to be had.
        if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
            return QGuiApplication::palette().color(QPalette::Button);
        return QColor(240, 240, 240);
    case CellColour::Yellow: return QColor(255, 255, 0);
    case CellColour::Green: return QColor(0, 255, 0);
    case CellColour::Cyan: return QColor(0, 255, 255);
    case CellColour::Window: break;
    }
    // An invalid colour stands for the window background, and CellColor reads it back as such.
    return QColor();
}

void ScheduleGrid::SetRows(int rows)
{
    setSize(std::max(rows, 0), Cols());
    keepHeadingFixed();
}

void ScheduleGrid::SetCols(int cols)
{
    setSize(Rows(), std::max(cols, 0));
    keepHeadingFixed();
}

void ScheduleGrid::keepHeadingFixed()
{
    // The heading row and the week column always stay in view; the dialog fixes the date column
    // too at times.
    if (FixedRows() == 0)
        setFixedRows(1);
    if (FixedCols() == 0)
        setFixedCols(1);
}

CellColour ScheduleGrid::CellColor(int row, int col) const
{
    const QColor back = CellBackColor(row, col);
    if (!back.isValid())
        return CellColour::Window;
    // Only the fixed colours are compared. The button colour depends on the desktop, so other
    // valid backgrounds count as ButtonFace.
    for (CellColour c : {CellColour::Yellow, CellColour::Green, CellColour::Cyan})
        if (back == ScheduleColour(c))
            return c;
    return CellColour::ButtonFace;
}

double ScheduleGrid::CellValue(int row, int col) const
{
    return plat::Val(TextMatrix(row, col));
}

void ScheduleGrid::copyRow(int from, int to)
{
    for (int c = 0; c < Cols(); ++c) {
        setTextMatrix(to, c, TextMatrix(from, c));
        setCellBackColor(to, c, CellBackColor(from, c));
        setCellAlignment(to, c, CellAlignment(from, c));
    }
}

void ScheduleGrid::InsertRow(int row)
{
    // A row equal to Rows() is allowed and appends.
    if (row < 1 || row > Rows())
        return;
    SetRows(Rows() + 1);
    // Goes upwards so that no row is lost: inserting at 2 in a grid of four rows copies 3 to 4,
    // then 2 to 3.
    for (int r = Rows() - 1; r > row; --r)
        copyRow(r - 1, r);
    for (int c = 0; c < Cols(); ++c) {
        setTextMatrix(row, c, QString());
        setCellBackColor(row, c, QColor());
        setCellAlignment(row, c, Qt::AlignLeft | Qt::AlignVCenter);
    }
}

void ScheduleGrid::RemoveRow(int row)
{
    if (row < 1 || row >= Rows())
        return;
    // Goes downwards, the reverse of InsertRow, for the same reason.
    for (int r = row; r + 1 < Rows(); ++r)
        copyRow(r + 1, r);
    SetRows(Rows() - 1);
}
