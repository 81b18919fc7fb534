#pragma once
// The schedule grid as data: what each cell of the schedule dialog's grid holds and its colour.
// Row 0 is the heading; columns 0 (week), 1 (date), 2 (description), 3 (starting lane) and 4 on
// (the team on each lane, the heading giving the lane number). It is the platform's grid
// (platform/Grid.h), so the dialog shows it through the platform's grid view, with the colours
// the schedule uses named here; every row algorithm runs and is tested without a window.
#include "platform/Grid.h"

#include <QColor>
#include <QString>

#include <cstdint>

enum class CellColour : uint8_t {
    Window,     // the window background
    ButtonFace, // week cells
    Yellow,     // the current week
    Green,      // the starting-lane column
    Cyan,       // a description with text, a cell just changed, the row selected for a move
};

// The colour a cell of that kind is painted; the window colour is the view's own background.
QColor ScheduleColour(CellColour colour);

class ScheduleGrid : public plat::Grid {
public:
    ScheduleGrid() : plat::Grid(0, 0, 1, 1) {}
    // New rows and columns are empty and of the window colour; cells that stay keep their text.
    void SetRows(int rows);
    void SetCols(int cols);
    void SetTextMatrix(int row, int col, const QString& text) { setTextMatrix(row, col, text); }
    CellColour CellColor(int row, int col) const;
    void SetCellColor(int row, int col, CellColour colour) { setCellBackColor(row, col, ScheduleColour(colour)); }
    // The leading number of a cell, 0 for an empty or non-numeric text.
    double CellValue(int row, int col) const;
    // Inserts an empty row before `row` (1..Rows()); removes a row (1..Rows() - 1).
    void InsertRow(int row);
    void RemoveRow(int row);

private:
    void keepHeadingFixed();
    void copyRow(int from, int to);
};
