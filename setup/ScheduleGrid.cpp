#include "setup/ScheduleGrid.h"

#include "platform/OldRuntime.h"

#include <algorithm>

namespace {
const QString kNoText;
}

void ScheduleGrid::SetRows(int rows)
{
    cells_.resize(static_cast<size_t>(std::max(rows, 0)), std::vector<Cell>(static_cast<size_t>(cols_)));
}

void ScheduleGrid::SetCols(int cols)
{
    cols_ = std::max(cols, 0);
    for (auto& row : cells_)
        row.resize(static_cast<size_t>(cols_));
}

const QString& ScheduleGrid::TextMatrix(int row, int col) const
{
    if (row < 0 || row >= Rows() || col < 0 || col >= cols_)
        return kNoText;
    return cells_[static_cast<size_t>(row)][static_cast<size_t>(col)].text;
}

void ScheduleGrid::SetTextMatrix(int row, int col, const QString& text)
{
    if (row < 0 || row >= Rows() || col < 0 || col >= cols_)
        return;
    cells_[static_cast<size_t>(row)][static_cast<size_t>(col)].text = text;
}

CellColour ScheduleGrid::CellColor(int row, int col) const
{
    if (row < 0 || row >= Rows() || col < 0 || col >= cols_)
        return CellColour::Window;
    return cells_[static_cast<size_t>(row)][static_cast<size_t>(col)].colour;
}

void ScheduleGrid::SetCellColor(int row, int col, CellColour colour)
{
    if (row < 0 || row >= Rows() || col < 0 || col >= cols_)
        return;
    cells_[static_cast<size_t>(row)][static_cast<size_t>(col)].colour = colour;
}

double ScheduleGrid::CellValue(int row, int col) const
{
    return plat::Val(TextMatrix(row, col));
}

void ScheduleGrid::InsertRow(int row)
{
    if (row < 1 || row > Rows())
        return;
    cells_.insert(cells_.begin() + row, std::vector<Cell>(static_cast<size_t>(cols_)));
}

void ScheduleGrid::RemoveRow(int row)
{
    if (row < 1 || row >= Rows())
        return;
    cells_.erase(cells_.begin() + row);
}
