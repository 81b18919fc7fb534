#pragma once
// The schedule grid as data: what each cell of the schedule dialog's grid holds and its colour.
// Row 0 is the heading; columns 0 (week), 1 (date), 2 (description), 3 (starting lane) and 4 on
// (the team on each lane, the heading giving the lane number). The dialog's view only shows and
// edits this, so every row algorithm runs and is tested without a window.
#include <QString>

#include <cstdint>
#include <vector>

enum class CellColour : uint8_t {
    Window,     // the window background
    ButtonFace, // week cells
    Yellow,     // the current week
    Green,      // the starting-lane column
    Cyan,       // a description with text, a cell just changed, the row selected for a move
};

class ScheduleGrid {
public:
    int Rows() const { return static_cast<int>(cells_.size()); }
    int Cols() const { return cols_; }
    // New rows and columns are empty and of the window colour; cells that stay keep their text.
    void SetRows(int rows);
    void SetCols(int cols);
    // Empty text for a cell outside the grid; writing outside it does nothing.
    const QString& TextMatrix(int row, int col) const;
    void SetTextMatrix(int row, int col, const QString& text);
    CellColour CellColor(int row, int col) const;
    void SetCellColor(int row, int col, CellColour colour);
    // The leading number of a cell, 0 for an empty or non-numeric text.
    double CellValue(int row, int col) const;
    // Inserts an empty row before `row` (1..Rows()); removes a row (1..Rows() - 1).
    void InsertRow(int row);
    void RemoveRow(int row);

private:
    struct Cell {
        QString text;
        CellColour colour = CellColour::Window;
    };
    std::vector<std::vector<Cell>> cells_;
    int cols_ = 0;
};
