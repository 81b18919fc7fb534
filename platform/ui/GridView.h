#pragma once
// The view of a plat::Grid (platform/Grid.h): shows the grid's texts, colours, widths (twips) and
// cursor, and follows every change of it. The fixed rows are the heading, which stays in view
// while the rows scroll; the fixed columns stay in view while the others scroll sideways. A
// heading of several rows is drawn row under row with the grid's merged cells spanning their
// columns and rows; each column's heading texts together name the column to screen readers.
// Cells are not edited in place here: a dialog lays its own editor over a cell where it needs one.
//
// Pointer positions are handed on in twips from the grid's left edge, as the old grid gave them,
// so that a dialog's zones (given in twips) hold on any screen.
#include <QTableWidget>

class QTableView;

namespace plat {

class Grid;

class GridView : public QTableWidget {
    Q_OBJECT
public:
    explicit GridView(QWidget* parent = nullptr);
    ~GridView() override;

    // Shows `grid` and follows its changes until another grid (or none) is attached. The grid
    // must outlive the view or be detached first.
    void setGrid(Grid* grid);
    Grid* grid() const { return grid_; }

    // Brings the view up to date now (a change of shape is otherwise drawn once control is back
    // in the event loop).
    void flush();

    // How many grid rows the heading shows (the fixed rows).
    int headingRows() const { return offset_; }
    // Where heading cell (row, col) is drawn, with the cells merged with it, in the coordinates of
    // the heading's viewport; empty when it is not shown (a hidden column, not a heading row).
    QRect headingCellRect(int row, int col) const;

    // The table row and column showing grid cell (row, col); -1 when none does.
    int viewRow(int gridRow) const;
    // The grid row a table row shows.
    int gridRow(int viewRow) const;

    // The distance in twips from the grid's left edge of a point given in this widget's
    // coordinates.
    int twipsFromLeft(int x) const;
    // With it on, Shift with a click or with Left and Right, and a drag with the left button,
    // set the grid's ColSel instead of moving the cursor, and the range is shown selected in the
    // cursor's row (a grid whose rows are sorted by the columns chosen so). Off by default.
    void setColumnRangeSelection(bool on) { columnRange_ = on; }
    // The tool tip wherever the pointer is over the grid.
    void setGridToolTip(const QString& text);

    // The overlay that shows the fixed columns (for tests and the dialog's own filters).
    QTableView* frozenView() const { return frozen_; }

signals:
    // A mouse button pressed, the pointer moved or a button released over the grid, `xTwips`
    // from its left edge; the grid's Row and Col are the cell under the pointer (for a press).
    void pressed(Qt::MouseButton button, int xTwips);
    void moved(int xTwips);
    void released(Qt::MouseButton button, int xTwips);
    // The cursor entered grid cell (row, col).
    void cellEntered(int row, int col);
    // A double click with the left button on grid cell (row, col) (a grid row, not a table row).
    void gridDoubleClicked(int row, int col);
    // A key pressed while the grid has the focus; `handled` set to true drops it.
    void keyPressed(int key, bool& handled);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;

private:
    void cellChanged(int row, int col);
    void scheduleRefresh();
    void refresh();
    void showCell(int row, int col);
    void updateFrozen();
    int frozenWidth() const;
    void showColumnRange();

    Grid* grid_ = nullptr;
    QTableView* frozen_ = nullptr;
    bool refreshPending_ = false;
    bool syncing_ = false;
    bool columnRange_ = false;
    int offset_ = 0; // grid rows shown in the heading
};

} // namespace plat
