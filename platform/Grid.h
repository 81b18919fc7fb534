#pragma once
// A grid of text cells as data, with the old grid control's semantics, so that calculations on a
// grid run without a window and a view in platform/ui/ only shows and edits it.
//
// - Rows and columns count from 0; the first FixedRows rows and FixedCols columns are headings
//   and count as grid rows and columns like the others.
// - Every cell holds text (TextMatrix); numbers are the caller's business.
// - Row and Col are the cursor cell.
// - Widths and heights are in twips; 0 hides a column or row.
// - Each cell has a background colour; an invalid QColor means the view's default.
// - Reading outside the grid gives an empty text (or an invalid colour, or 0); writing outside
//   it is ignored. The old control raised an error there that every caller passed over.
// - Heading cells may be merged: equal neighbours across in a row marked MergeRow, equal
//   neighbours down in a column marked MergeCol, both within the fixed rows only (data rows never
//   merge, so two bowlers of the same name stay two cells).
// - Sort orders the data rows (below the fixed rows) on one column or on a range of columns
//   (the first deciding, the next breaking ties), each row moved whole with its height.
// - ColSel is the other end of the selected column range in the cursor's row; setting Col
//   makes the range the cursor's column alone.
//
// Whoever shows the grid registers an observer, told of each changed cell (row, col) and of any
// change of shape, cursor, size or enabling as (-1, -1).
#include <QColor>
#include <QString>

#include <Qt>

#include <functional>
#include <utility>
#include <vector>

namespace plat {

// How Sort compares the cells of its column. A numeric sort reads the cell as a number (blanks
// around it allowed); text that is no number counts as 0. A text sort ignores case.
enum class GridSort { NumericAscending, NumericDescending, TextAscending, TextDescending };

// A block of merged cells: its top-left cell and its extent.
struct GridSpan {
    int row = 0;
    int col = 0;
    int rows = 1;
    int cols = 1;
    bool operator==(const GridSpan&) const = default;
};

class Grid {
public:
    Grid() = default;
    Grid(int rows, int cols, int fixedRows = 1, int fixedCols = 1);
    // The observer belongs to the grid object, not to its cells: a copy starts without one, and
    // a grid given new cells keeps its own observer and tells it that everything changed.
    Grid(const Grid& other);
    Grid(Grid&& other) noexcept;
    Grid& operator=(const Grid& other);
    Grid& operator=(Grid&& other) noexcept;
    ~Grid() = default;

    int Rows() const { return rows_; }
    int Cols() const { return cols_; }
    int FixedRows() const { return fixedRows_; }
    int FixedCols() const { return fixedCols_; }
    // How many leading rows and columns are fixed (kept in view), at most the grid's size.
    void setFixedRows(int rows);
    void setFixedCols(int cols);
    // Resizing keeps the cells that stay inside; new cells are empty.
    void setSize(int rows, int cols);

    QString TextMatrix(int row, int col) const;
    void setTextMatrix(int row, int col, const QString& text);

    // The cursor cell, kept inside the grid.
    int Row() const { return row_; }
    int Col() const { return col_; }
    void setRow(int row);
    void setCol(int col);
    // The selected column range runs from Col to ColSel (either way round).
    int ColSel() const { return colSel_; }
    void setColSel(int col);

    int ColWidth(int col) const;
    void setColWidth(int col, int twips);
    int RowHeight(int row) const;
    void setRowHeight(int row, int twips);
    bool colHidden(int col) const { return ColWidth(col) == 0; }
    bool rowHidden(int row) const { return RowHeight(row) == 0; }

    QColor CellBackColor(int row, int col) const;
    void setCellBackColor(int row, int col, const QColor& colour);

    Qt::Alignment CellAlignment(int row, int col) const;
    void setCellAlignment(int row, int col, Qt::Alignment alignment);

    bool Enabled() const { return enabled_; }
    void setEnabled(bool enabled);

    // Merging of heading cells (see above). The merged block that holds cell (row, col): itself
    // alone when nothing merges there (any data cell). Empty cells never merge.
    bool MergeRow(int row) const;
    void setMergeRow(int row, bool merge);
    bool MergeCol(int col) const;
    void setMergeCol(int col, bool merge);
    GridSpan MergedCell(int row, int col) const;

    // Orders the data rows on column `col`; rows whose keys are equal keep their order. The
    // cursor stays on its row and column numbers.
    void Sort(int col, GridSort order);
    // The same on the columns from `firstCol` to `lastCol` (either way round), left to right.
    void Sort(int firstCol, int lastCol, GridSort order);
    // The number a numeric sort reads from a cell's text.
    static double SortNumber(const QString& text);

    using Observer = std::function<void(int row, int col)>;
    void setObserver(Observer observer) { observer_ = std::move(observer); }

private:
    struct Cell {
        QString text;
        QColor back;
        Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    };

    // Everything but the observer, copied or moved as `other` is passed.
    template <class G>
    void takeCells(G&& other)
    {
        rows_ = other.rows_;
        cols_ = other.cols_;
        fixedRows_ = other.fixedRows_;
        fixedCols_ = other.fixedCols_;
        row_ = other.row_;
        col_ = other.col_;
        colSel_ = other.colSel_;
        enabled_ = other.enabled_;
        cells_ = std::forward<G>(other).cells_;
        widths_ = std::forward<G>(other).widths_;
        heights_ = std::forward<G>(other).heights_;
        mergeRows_ = std::forward<G>(other).mergeRows_;
        mergeCols_ = std::forward<G>(other).mergeCols_;
    }
    bool inside(int row, int col) const { return row >= 0 && row < rows_ && col >= 0 && col < cols_; }
    void changed(int row, int col) const;
    // The cells of fixed row `row` merged across with `col`, from `first` to `last`.
    void spanAcross(int row, int col, int& first, int& last) const;
    bool mergesWith(int row, int col, int otherRow, int otherCol) const;

    int rows_ = 0;
    int cols_ = 0;
    int fixedRows_ = 0;
    int fixedCols_ = 0;
    int row_ = 0;
    int col_ = 0;
    int colSel_ = 0;
    bool enabled_ = true;
    std::vector<Cell> cells_; // row by row
    std::vector<int> widths_;
    std::vector<int> heights_;
    std::vector<char> mergeRows_;
    std::vector<char> mergeCols_;
    Observer observer_;
};

} // namespace plat
