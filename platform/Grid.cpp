#include "platform/Grid.h"

#include <algorithm>

namespace plat {

namespace {
// The old control's default cell: 240 twips high, 960 twips wide.
constexpr int kDefaultHeight = 240;
constexpr int kDefaultWidth = 960;
} // namespace

Grid::Grid(int rows, int cols, int fixedRows, int fixedCols)
{
    setSize(rows, cols);
    fixedRows_ = std::clamp(fixedRows, 0, rows_);
    fixedCols_ = std::clamp(fixedCols, 0, cols_);
}

Grid::Grid(const Grid& other)
{
    takeCells(other);
}

Grid::Grid(Grid&& other) noexcept
{
    takeCells(std::move(other));
}

Grid& Grid::operator=(const Grid& other)
{
    if (this != &other) {
        takeCells(other);
        changed(-1, -1);
    }
    return *this;
}

Grid& Grid::operator=(Grid&& other) noexcept
{
    if (this != &other) {
        takeCells(std::move(other));
        changed(-1, -1);
    }
    return *this;
}

void Grid::setSize(int rows, int cols)
{
    rows = std::max(rows, 0);
    cols = std::max(cols, 0);
    if (cols == cols_) {
        // Rows come and go one at a time while a schedule is built: growing in place keeps that
        // linear instead of copying the whole grid for every row.
        cells_.resize(static_cast<size_t>(rows) * static_cast<size_t>(cols));
    } else {
        std::vector<Cell> cells(static_cast<size_t>(rows) * static_cast<size_t>(cols));
        for (int r = 0; r < std::min(rows, rows_); ++r)
            for (int c = 0; c < std::min(cols, cols_); ++c)
                cells[static_cast<size_t>(r * cols + c)] = std::move(cells_[static_cast<size_t>(r * cols_ + c)]);
        cells_ = std::move(cells);
    }
    rows_ = rows;
    cols_ = cols;
    widths_.resize(static_cast<size_t>(cols), kDefaultWidth);
    heights_.resize(static_cast<size_t>(rows), kDefaultHeight);
    fixedRows_ = std::min(fixedRows_, rows_);
    fixedCols_ = std::min(fixedCols_, cols_);
    row_ = std::clamp(row_, 0, std::max(rows_ - 1, 0));
    col_ = std::clamp(col_, 0, std::max(cols_ - 1, 0));
    changed(-1, -1);
}

void Grid::setFixedRows(int rows)
{
    rows = std::clamp(rows, 0, rows_);
    if (rows == fixedRows_)
        return;
    fixedRows_ = rows;
    changed(-1, -1);
}

void Grid::setFixedCols(int cols)
{
    cols = std::clamp(cols, 0, cols_);
    if (cols == fixedCols_)
        return;
    fixedCols_ = cols;
    changed(-1, -1);
}

QString Grid::TextMatrix(int row, int col) const
{
    return inside(row, col) ? cells_[static_cast<size_t>(row * cols_ + col)].text : QString();
}

void Grid::setTextMatrix(int row, int col, const QString& text)
{
    if (!inside(row, col))
        return;
    QString& cell = cells_[static_cast<size_t>(row * cols_ + col)].text;
    if (cell == text)
        return;
    cell = text;
    changed(row, col);
}

void Grid::setRow(int row)
{
    if (row < 0 || row >= rows_ || row == row_)
        return;
    row_ = row;
    changed(-1, -1);
}

void Grid::setCol(int col)
{
    if (col < 0 || col >= cols_ || col == col_)
        return;
    col_ = col;
    changed(-1, -1);
}

int Grid::ColWidth(int col) const
{
    return col >= 0 && col < cols_ ? widths_[static_cast<size_t>(col)] : 0;
}

void Grid::setColWidth(int col, int twips)
{
    if (col < 0 || col >= cols_)
        return;
    widths_[static_cast<size_t>(col)] = std::max(twips, 0);
    changed(-1, -1);
}

int Grid::RowHeight(int row) const
{
    return row >= 0 && row < rows_ ? heights_[static_cast<size_t>(row)] : 0;
}

void Grid::setRowHeight(int row, int twips)
{
    if (row < 0 || row >= rows_)
        return;
    heights_[static_cast<size_t>(row)] = std::max(twips, 0);
    changed(-1, -1);
}

QColor Grid::CellBackColor(int row, int col) const
{
    return inside(row, col) ? cells_[static_cast<size_t>(row * cols_ + col)].back : QColor();
}

void Grid::setCellBackColor(int row, int col, const QColor& colour)
{
    if (!inside(row, col))
        return;
    QColor& back = cells_[static_cast<size_t>(row * cols_ + col)].back;
    if (back == colour)
        return;
    back = colour;
    changed(row, col);
}

Qt::Alignment Grid::CellAlignment(int row, int col) const
{
    return inside(row, col) ? cells_[static_cast<size_t>(row * cols_ + col)].alignment : Qt::Alignment();
}

void Grid::setCellAlignment(int row, int col, Qt::Alignment alignment)
{
    if (!inside(row, col))
        return;
    cells_[static_cast<size_t>(row * cols_ + col)].alignment = alignment;
    changed(row, col);
}

void Grid::setEnabled(bool enabled)
{
    if (enabled_ == enabled)
        return;
    enabled_ = enabled;
    changed(-1, -1);
}

void Grid::changed(int row, int col) const
{
    if (observer_)
        observer_(row, col);
}

} // namespace plat
