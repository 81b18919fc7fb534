#include "platform/Grid.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numeric>
#include <string>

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
    mergeRows_.resize(static_cast<size_t>(rows), 0);
    mergeCols_.resize(static_cast<size_t>(cols), 0);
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
    if (col < 0 || col >= cols_ || (col == col_ && colSel_ == col))
        return;
    col_ = col;
    colSel_ = col;
    changed(-1, -1);
}

void Grid::setColSel(int col)
{
    if (col < 0 || col >= cols_ || col == colSel_)
        return;
    colSel_ = col;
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

bool Grid::MergeRow(int row) const
{
    return row >= 0 && row < rows_ && mergeRows_[static_cast<size_t>(row)] != 0;
}

void Grid::setMergeRow(int row, bool merge)
{
    if (row < 0 || row >= rows_ || MergeRow(row) == merge)
        return;
    mergeRows_[static_cast<size_t>(row)] = merge ? 1 : 0;
    changed(-1, -1);
}

bool Grid::MergeCol(int col) const
{
    return col >= 0 && col < cols_ && mergeCols_[static_cast<size_t>(col)] != 0;
}

void Grid::setMergeCol(int col, bool merge)
{
    if (col < 0 || col >= cols_ || MergeCol(col) == merge)
        return;
    mergeCols_[static_cast<size_t>(col)] = merge ? 1 : 0;
    changed(-1, -1);
}

bool Grid::mergesWith(int row, int col, int otherRow, int otherCol) const
{
    if (row >= fixedRows_ || otherRow >= fixedRows_ || !inside(row, col) || !inside(otherRow, otherCol))
        return false;
    const QString& text = cells_[static_cast<size_t>(row * cols_ + col)].text;
    return !text.isEmpty() && text == cells_[static_cast<size_t>(otherRow * cols_ + otherCol)].text;
}

namespace {

// Whether cell (row, col) is part of a block merged down its column.
bool mergedDown(const Grid& grid, int row, int col)
{
    if (!grid.MergeCol(col) || row >= grid.FixedRows())
        return false;
    const QString text = grid.TextMatrix(row, col);
    if (text.isEmpty())
        return false;
    return (row > 0 && grid.TextMatrix(row - 1, col) == text) ||
           (row + 1 < grid.FixedRows() && grid.TextMatrix(row + 1, col) == text);
}

} // namespace

void Grid::spanAcross(int row, int col, int& first, int& last) const
{
    // Neighbours merge across when the row merges, their texts are equal, neither is merged
    // down, and (below a merging row) the cells above them are merged too: a caption of the
    // second heading row never reaches over into the next group of the first.
    auto linked = [this](int r, int a) {
        for (; r >= 0; --r) {
            if (!MergeRow(r) || !mergesWith(r, a, r, a + 1) || mergedDown(*this, r, a) || mergedDown(*this, r, a + 1))
                return false;
            if (r == 0 || !MergeRow(r - 1))
                return true;
        }
        return true;
    };
    first = col;
    last = col;
    while (first > 0 && linked(row, first - 1))
        --first;
    while (last + 1 < cols_ && linked(row, last))
        ++last;
}

GridSpan Grid::MergedCell(int row, int col) const
{
    GridSpan span{row, col, 1, 1};
    if (!inside(row, col) || row >= fixedRows_)
        return span;
    if (mergedDown(*this, row, col)) {
        int top = row;
        int bottom = row;
        while (top > 0 && mergesWith(top - 1, col, row, col))
            --top;
        while (bottom + 1 < fixedRows_ && mergesWith(bottom + 1, col, row, col))
            ++bottom;
        return GridSpan{top, col, bottom - top + 1, 1};
    }
    if (MergeRow(row)) {
        int first = col;
        int last = col;
        spanAcross(row, col, first, last);
        return GridSpan{row, first, 1, last - first + 1};
    }
    return span;
}

double Grid::SortNumber(const QString& text)
{
    QString t = text.trimmed();
    if (t.startsWith(u'+'))
        t.remove(0, 1);
    const std::string s = t.toStdString();
    double value = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value, std::chars_format::general);
    if (s.empty() || ec != std::errc() || end != s.data() + s.size() || !std::isfinite(value))
        return 0;
    return value;
}

void Grid::Sort(int col, GridSort order)
{
    Sort(col, col, order);
}

void Grid::Sort(int firstCol, int lastCol, GridSort order)
{
    if (firstCol > lastCol)
        std::swap(firstCol, lastCol);
    const int first = fixedRows_;
    const int count = rows_ - first;
    if (firstCol < 0 || lastCol >= cols_ || count < 2)
        return;
    std::vector<int> rows(static_cast<size_t>(count));
    std::iota(rows.begin(), rows.end(), first);
    const auto cell = [this](int row, int col) -> const QString& { return cells_[static_cast<size_t>(row * cols_ + col)].text; };
    const int span = lastCol - firstCol + 1;
    if (order == GridSort::NumericAscending || order == GridSort::NumericDescending) {
        std::vector<double> keys(static_cast<size_t>(rows_) * static_cast<size_t>(span));
        for (int r = first; r < rows_; ++r)
            for (int c = 0; c < span; ++c)
                keys[static_cast<size_t>(r * span + c)] = SortNumber(cell(r, firstCol + c));
        const int sign = order == GridSort::NumericAscending ? 1 : -1;
        std::stable_sort(rows.begin(), rows.end(), [&](int a, int b) {
            for (int c = 0; c < span; ++c) {
                const double x = keys[static_cast<size_t>(a * span + c)];
                const double y = keys[static_cast<size_t>(b * span + c)];
                if (x != y)
                    return sign * (x < y ? -1 : 1) < 0;
            }
            return false;
        });
    } else {
        const int sign = order == GridSort::TextAscending ? 1 : -1;
        std::stable_sort(rows.begin(), rows.end(), [&](int a, int b) {
            for (int c = firstCol; c <= lastCol; ++c) {
                const int cmp = QString::compare(cell(a, c), cell(b, c), Qt::CaseInsensitive);
                if (cmp != 0)
                    return sign * cmp < 0;
            }
            return false;
        });
    }
    std::vector<Cell> cells(cells_.begin() + static_cast<std::ptrdiff_t>(first) * cols_, cells_.end());
    std::vector<int> heights(heights_.begin() + first, heights_.end());
    for (int i = 0; i < count; ++i) {
        const int from = rows[static_cast<size_t>(i)] - first;
        std::move(cells.begin() + static_cast<std::ptrdiff_t>(from) * cols_,
                  cells.begin() + static_cast<std::ptrdiff_t>(from + 1) * cols_,
                  cells_.begin() + static_cast<std::ptrdiff_t>(first + i) * cols_);
        heights_[static_cast<size_t>(first + i)] = heights[static_cast<size_t>(from)];
    }
    changed(-1, -1);
}

void Grid::changed(int row, int col) const
{
    if (observer_)
        observer_(row, col);
}

} // namespace plat
