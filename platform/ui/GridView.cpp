/*
 * Shows a Grid in a table widget: the grid's leading fixed rows become the heading, the rows below
 * them the table's rows, and its fixed columns a second view laid over the left edge. Changes in
 * the grid arrive through its observer, which either updates one item or schedules a full
 * refresh() that rebuilds sizes, texts and cursor. Cursor moves in the view go the other way, into
 * the grid, and are then signalled. syncing_ keeps these two directions from answering each other.
 * offset_, set by refresh(), converts between grid rows and view rows, so both are only as current
 * as the last refresh.
 */
#include "platform/ui/GridView.h"

#include "platform/Grid.h"
#include "platform/Twips.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStringList>
#include <QStyleOptionHeader>
#include <QTableView>
#include <QTimer>

#include <algorithm>
#include <vector>

namespace plat {

namespace {

// The pixel heights of the heading rows, the last one taking what rounding leaves of `total`.
std::vector<int> headingTops(const Grid& grid, int rows, int dpiY, int total)
{
    // One entry more than there are rows: entry r is the top of row r and the last entry is the
    // bottom edge. Two rows of 240 twips at 96 dpi in a header 36 pixels high give 0, 16, 36, so
    // the second row takes the 4 spare pixels.
    std::vector<int> tops(static_cast<size_t>(rows) + 1, 0);
    for (int r = 0; r < rows; ++r)
        tops[static_cast<size_t>(r) + 1] = tops[static_cast<size_t>(r)] + twipsToPixels(grid.RowHeight(r), dpiY);
    tops[static_cast<size_t>(rows)] = std::max(tops[static_cast<size_t>(rows)], total);
    return tops;
}

// The rectangle of a merged heading block in `header`'s viewport.
QRect spanRect(const QHeaderView* header, const Grid& grid, int rows, const GridSpan& span)
{
    int left = -1;
    int right = -1;
    for (int c = span.col; c < span.col + span.cols; ++c) {
        // A hidden column adds no width, and a block whose columns are all hidden ends as an empty
        // rectangle.
        if (header->isSectionHidden(c))
            continue;
        const int x = header->sectionViewportPosition(c);
        if (left < 0 || x < left)
            left = x;
        right = std::max(right, x + header->sectionSize(c));
    }
    if (left < 0 || span.row >= rows)
        return {};
    const std::vector<int> tops = headingTops(grid, rows, header->logicalDpiY(), header->height());
    // A block reaching below the heading is cut at the last heading row; tops has no entry beyond
    // that.
    const int bottomRow = std::min(span.row + span.rows, rows);
    return QRect(left, tops[static_cast<size_t>(span.row)], right - left,
                 tops[static_cast<size_t>(bottomRow)] - tops[static_cast<size_t>(span.row)]);
}

// The heading of a grid view: one row as the table's own header draws it, several rows drawn
// cell by cell, each merged block across all of its columns (every column paints its part).
class HeadingView final : public QHeaderView {
public:
    HeadingView(const GridView* owner, QWidget* parent) : QHeaderView(Qt::Horizontal, parent), owner_(owner)
    {
        // A header made by hand does not react to clicks, unlike the one a QTableView makes for
        // itself.
        setSectionsClickable(true);
    }

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override
    {
        const Grid* grid = owner_->grid();
        const int rows = owner_->headingRows();
        // The stock painting takes its text from the header item, which showCell() fills with the
        // plain cell text when there is one heading row.
        if (!grid || rows <= 1) {
            QHeaderView::paintSection(painter, rect, logicalIndex);
            return;
        }
        for (int r = 0; r < rows; ++r) {
            const GridSpan span = grid->MergedCell(r, logicalIndex);
            if (span.row != r)
                continue; // drawn with the top row of its block
            const QRect cell = spanRect(this, *grid, rows, span);
            if (cell.isEmpty())
                continue;
            painter->save();
            // The whole block is drawn each time but clipped to this section. A block over columns
            // 2 to 4 is thus painted three times with the same rectangle, and its text runs on
            // across the column borders.
            painter->setClipRect(rect.intersected(cell));
            QStyleOptionHeader option;
            initStyleOption(&option);
            option.rect = cell;
            option.section = logicalIndex;
            option.text = grid->TextMatrix(span.row, span.col);
            option.textAlignment = grid->CellAlignment(span.row, span.col);
            option.position = QStyleOptionHeader::OnlyOneSection;
            option.orientation = Qt::Horizontal;
            style()->drawControl(QStyle::CE_Header, &option, painter, this);
            painter->restore();
        }
    }

private:
    // The view that knows the grid. For the header of the fixed columns this is not the parent,
    // which is a plain QTableView without a grid.
    const GridView* owner_;
};

} // namespace

GridView::GridView(QWidget* parent) : QTableWidget(parent)
{
    // Replaced before anything is set on it: settings made on the former header would be lost with
    // it.
    setHorizontalHeader(new HeadingView(this, this));
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    verticalHeader()->hide();
    // Column widths come from the grid alone; the user cannot drag them.
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setMinimumSectionSize(1);
    setWordWrap(false);
    // Lane columns are narrow: a number is cut at the cell's edge, never replaced by "...".
    setTextElideMode(Qt::ElideNone);

    // The fixed columns: a second view over the same cells laid over the left edge, as the old
    // grid kept them while the other columns scroll.
    frozen_ = new QTableView(this);
    frozen_->setObjectName(QStringLiteral("FrozenColumns"));
    frozen_->setHorizontalHeader(new HeadingView(this, frozen_));
    // The model goes in before the selection model, because setModel() gives the view a new
    // selection model of its own. Sharing both makes texts, colours, cursor and selection the same
    // in the two views without copying.
    frozen_->setModel(model());
    frozen_->setSelectionModel(selectionModel());
    // Keys stay with the main view, even after a click on a fixed column.
    frozen_->setFocusPolicy(Qt::NoFocus);
    frozen_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    frozen_->verticalHeader()->hide();
    frozen_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    frozen_->horizontalHeader()->setHighlightSections(false);
    frozen_->horizontalHeader()->setMinimumSectionSize(1);
    frozen_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    frozen_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    frozen_->setWordWrap(false);
    frozen_->setTextElideMode(Qt::ElideNone);
    // A border would shift the cells of the overlay against the rows beneath it.
    frozen_->setStyleSheet(QStringLiteral("QTableView { border: none; }"));
    viewport()->stackUnder(frozen_);
    frozen_->hide();

    // Linked both ways, so a wheel turn over either view scrolls both. This does not loop, since a
    // scroll bar signals only when its value really changes.
    connect(frozen_->verticalScrollBar(), &QAbstractSlider::valueChanged, verticalScrollBar(), &QAbstractSlider::setValue);
    connect(verticalScrollBar(), &QAbstractSlider::valueChanged, frozen_->verticalScrollBar(), &QAbstractSlider::setValue);
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this](int, int, int) { updateFrozen(); });

    for (QWidget* port : {viewport(), frozen_->viewport()}) {
        // With tracking on, moves are reported without a button held as well, so moved() follows
        // the pointer all the time.
        port->setMouseTracking(true);
        port->installEventFilter(this);
    }
    connect(this, &QTableWidget::currentCellChanged, this, [this](int row, int col, int, int) {
        if (syncing_ || !grid_ || row < 0 || col < 0)
            return;
        // What the grid reports while its cursor is set is dropped by cellChanged(). The flag is
        // cleared before cellEntered() goes out, so that changes a handler makes to the grid are
        // shown.
        syncing_ = true;
        grid_->setRow(gridRow(row));
        grid_->setCol(col);
        syncing_ = false;
        emit cellEntered(gridRow(row), col);
    });
}

GridView::~GridView()
{
    // The observer holds a pointer to this view, so a grid that lives longer must let go of it
    // here.
    if (grid_)
        grid_->setObserver({});
}

void GridView::setGrid(Grid* grid)
{
    // The former grid is detached first; otherwise its changes would still be drawn here, with row
    // and column numbers that belong to another grid. Null is allowed and leaves the view empty.
    if (grid_)
        grid_->setObserver({});
    grid_ = grid;
    if (grid_)
        grid_->setObserver([this](int row, int col) { cellChanged(row, col); });
    refresh();
}

QRect GridView::headingCellRect(int row, int col) const
{
    // Only heading rows have a rectangle here, in the coordinates of the header's viewport. The
    // answer reflects the last refresh; call flush() first when the grid has just changed.
    if (!grid_ || row < 0 || row >= offset_ || col < 0 || col >= columnCount())
        return {};
    return spanRect(horizontalHeader(), *grid_, offset_, grid_->MergedCell(row, col));
}

int GridView::viewRow(int gridRow) const
{
    // With two heading rows, grid row 2 is view row 0, and grid rows 0 and 1 give -1, which
    // callers must test before using it as a table row.
    return gridRow < offset_ ? -1 : gridRow - offset_;
}

int GridView::gridRow(int viewRow) const
{
    return viewRow + offset_;
}

int GridView::twipsFromLeft(int x) const
{
    // x counts from the left edge of the whole view, not of a cell: 96 pixels at 96 dpi are 1440
    // twips.
    return pixelsToTwips(x, logicalDpiX());
}

void GridView::setGridToolTip(const QString& text)
{
    setToolTip(text);
    // The pointer is over one of the two viewports rather than over the view itself, so each of
    // them carries the text.
    viewport()->setToolTip(text);
    frozen_->viewport()->setToolTip(text);
}

void GridView::flush()
{
    // Brings the view up to date at once instead of at the next turn of the event loop. The timer
    // that is still running then finds nothing pending and does nothing.
    if (refreshPending_)
        refresh();
}

void GridView::cellChanged(int row, int col)
{
    if (syncing_)
        return;
    // A negative row or column stands for a change wider than one cell, so the whole view is
    // rebuilt.
    if (row < 0 || col < 0) {
        scheduleRefresh();
        return;
    }
    // A pending refresh redraws everything anyway.
    if (!refreshPending_)
        showCell(row, col);
}

void GridView::scheduleRefresh()
{
    if (refreshPending_)
        return;
    // However many changes follow before control returns to the event loop, they cost one refresh.
    // The timer is bound to this view and does not fire once the view is gone.
    refreshPending_ = true;
    QTimer::singleShot(0, this, [this] { flush(); });
}

void GridView::showCell(int row, int col)
{
    const QString text = grid_->TextMatrix(row, col);
    const QColor back = grid_->CellBackColor(row, col);
    QTableWidgetItem* item = nullptr;
    if (row < offset_) {
        item = horizontalHeaderItem(col);
        if (!item) {
            item = new QTableWidgetItem;
            setHorizontalHeaderItem(col, item);
        }
        if (offset_ > 1) {
            // Several heading rows: the item holds the column's name for screen readers (its
            // texts top to bottom); the heading draws the rows from the grid itself.
            QStringList parts;
            for (int r = 0; r < offset_; ++r) {
                const QString part = grid_->TextMatrix(r, col).simplified();
                // A text repeated in the row below, as in a block merged downwards, is taken once:
                // "Time", "Time", "Start" becomes "Time Start".
                if (!part.isEmpty() && (parts.isEmpty() || parts.last() != part))
                    parts << part;
            }
            item->setText(parts.join(u' '));
            // Changing the item does not tell the headers that a heading row drawn from the grid
            // is different, so both are repainted explicitly.
            horizontalHeader()->viewport()->update();
            frozen_->horizontalHeader()->viewport()->update();
            return;
        }
    } else {
        const int r = viewRow(row);
        // Cells outside the table as last laid out have no place yet; refresh() sets the size
        // before it fills them.
        if (r >= rowCount() || col >= columnCount())
            return;
        item = this->item(r, col);
        if (!item) {
            item = new QTableWidgetItem;
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            setItem(r, col, item);
        }
    }
    item->setText(text);
    item->setTextAlignment(grid_->CellAlignment(row, col));
    // Without a colour of its own the cell loses the one it had, and the view's normal background
    // shows again.
    if (back.isValid())
        item->setBackground(back);
    else
        item->setData(Qt::BackgroundRole, QVariant());
}

void GridView::refresh()
{
    refreshPending_ = false;
    // Resizing the table and placing the cursor can both signal a new current cell. Unguarded,
    // that would overwrite the grid's cursor with the view's.
    syncing_ = true;
    if (!grid_) {
        setRowCount(0);
        setColumnCount(0);
        frozen_->hide();
        syncing_ = false;
        return;
    }
    setUpdatesEnabled(false);
    // Set before any cell is shown: showCell() and viewRow() depend on it to tell heading rows
    // from table rows.
    offset_ = grid_->FixedRows();
    const int rows = std::max(grid_->Rows() - offset_, 0);
    const int cols = grid_->Cols();
    setColumnCount(cols);
    setRowCount(rows);
    horizontalHeader()->setVisible(offset_ >= 1);
    frozen_->horizontalHeader()->setVisible(offset_ >= 1);
    const int dpiX = logicalDpiX();
    const int dpiY = logicalDpiY();
    for (int c = 0; c < cols; ++c) {
        const int width = grid_->ColWidth(c);
        // A width of 0 means hidden. The column stays in the table, so view and grid column
        // numbers remain equal.
        setColumnHidden(c, width == 0);
        if (width > 0)
            setColumnWidth(c, twipsToPixels(width, dpiX));
    }
    int headingHeight = 0;
    for (int r = 0; r < offset_; ++r)
        headingHeight += twipsToPixels(grid_->RowHeight(r), dpiY);
    // The 4 extra pixels end up in the last heading row, see headingTops().
    if (headingHeight > 0)
        horizontalHeader()->setFixedHeight(headingHeight + 4);
    for (int r = 0; r < rows; ++r) {
        const int height = grid_->RowHeight(r + offset_);
        setRowHidden(r, height == 0);
        if (height > 0)
            setRowHeight(r, twipsToPixels(height, dpiY));
    }
    for (int r = 0; r < grid_->Rows(); ++r)
        for (int c = 0; c < cols; ++c)
            showCell(r, c);
    setEnabled(grid_->Enabled());
    // A grid cursor in a heading row gives -1 and leaves the view's cursor alone.
    const int current = viewRow(grid_->Row());
    if (current >= 0 && current < rows && grid_->Col() < cols)
        setCurrentCell(current, grid_->Col());
    setUpdatesEnabled(true);
    syncing_ = false;
    // Both come last: the overlay copies the finished sizes, and the column range must follow
    // setCurrentCell(), which selects just the one cell.
    updateFrozen();
    showColumnRange();
}

void GridView::showColumnRange()
{
    if (!columnRange_ || !grid_ || grid_->ColSel() == grid_->Col())
        return;
    const int row = viewRow(grid_->Row());
    if (row < 0 || row >= rowCount())
        return;
    // The range may run either way from the cursor: Col 5 with ColSel 3 selects columns 3 to 5. It
    // is set on the selection model directly, so the current cell stays where it is.
    const int first = std::min(grid_->Col(), grid_->ColSel());
    const int last = std::max(grid_->Col(), grid_->ColSel());
    selectionModel()->select(QItemSelection(model()->index(row, first), model()->index(row, last)),
                             QItemSelectionModel::ClearAndSelect);
}

int GridView::frozenWidth() const
{
    int width = 0;
    const int fixed = grid_ ? std::min(grid_->FixedCols(), columnCount()) : 0;
    for (int c = 0; c < fixed; ++c)
        if (!isColumnHidden(c))
            width += columnWidth(c);
    return width;
}

void GridView::updateFrozen()
{
    const int fixed = grid_ ? std::min(grid_->FixedCols(), columnCount()) : 0;
    if (fixed == 0) {
        frozen_->hide();
        return;
    }
    for (int c = 0; c < columnCount(); ++c) {
        // The overlay shares the model and so has every column; those that are not fixed are
        // hidden in it.
        frozen_->setColumnHidden(c, c >= fixed || isColumnHidden(c));
        if (c < fixed)
            frozen_->setColumnWidth(c, columnWidth(c));
    }
    for (int r = 0; r < rowCount(); ++r) {
        frozen_->setRowHidden(r, isRowHidden(r));
        frozen_->setRowHeight(r, rowHeight(r));
    }
    frozen_->horizontalHeader()->setFixedHeight(horizontalHeader()->height());
    // Placed inside the frame and as tall as heading and cells together, which leaves the
    // horizontal scroll bar uncovered.
    frozen_->setGeometry(frameWidth(), frameWidth(), frozenWidth(),
                         viewport()->height() + (horizontalHeader()->isVisible() ? horizontalHeader()->height() : 0));
    frozen_->verticalScrollBar()->setValue(verticalScrollBar()->value());
    frozen_->show();
}

void GridView::focusInEvent(QFocusEvent* event)
{
    // The cursor that the program (or a handler of this focus) put on the grid holds: the view
    // would otherwise put its own on the first cell and move the grid's there.
    flush();
    if (grid_) {
        const int row = viewRow(grid_->Row());
        const int col = grid_->Col();
        if (row >= 0 && row < rowCount() && col < columnCount() && (currentRow() != row || currentColumn() != col)) {
            // Only the view moves here, to where the grid already is, so no cellEntered() is sent.
            syncing_ = true;
            setCurrentCell(row, col);
            syncing_ = false;
        }
    }
    QTableWidget::focusInEvent(event);
}

void GridView::resizeEvent(QResizeEvent* event)
{
    // The base class settles its headers and scroll bars first; the overlay takes its height from
    // them.
    QTableWidget::resizeEvent(event);
    updateFrozen();
}

QModelIndex GridView::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers)
{
    const QModelIndex current = QTableWidget::moveCursor(cursorAction, modifiers);
    // A cell moved to under the fixed columns is scrolled out from under them.
    const int fixedWidth = frozen_->isVisible() ? frozenWidth() : 0;
    if (cursorAction == MoveLeft && current.column() > 0 && visualRect(current).topLeft().x() < fixedWidth) {
        // Scrolls back by just the covered part: at scroll position 200, with fixed columns 120
        // wide and the cell starting at 90, the new position is 170 and the cell starts at 120.
        const int shift = horizontalScrollBar()->value() + visualRect(current).topLeft().x() - fixedWidth;
        horizontalScrollBar()->setValue(shift);
    }
    return current;
}

void GridView::scrollTo(const QModelIndex& index, ScrollHint hint)
{
    // The fixed columns are always in view; scrolling to them would move the others away, so
    // only the row is brought into view.
    if (!index.isValid() || !grid_ || index.column() >= grid_->FixedCols()) {
        QTableWidget::scrollTo(index, hint);
        return;
    }
    // The column just right of the overlay stands in for the fixed one. When no column lies there,
    // the fixed column itself is used.
    int col = columnAt(frozenWidth() + 1);
    if (col < 0)
        col = index.column();
    QTableWidget::scrollTo(model()->index(index.row(), col), hint);
}

bool GridView::eventFilter(QObject* watched, QEvent* event)
{
    auto* port = qobject_cast<QWidget*>(watched);
    if (port && (port == viewport() || port == frozen_->viewport())) {
        switch (event->type()) {
        case QEvent::MouseButtonDblClick: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            // The position is relative to the viewport that got the event, so the view owning that
            // viewport must be asked. The index fits both, as they share the model.
            auto* view = port == viewport() ? static_cast<QAbstractItemView*>(this) : frozen_;
            const QModelIndex at = view->indexAt(mouse->position().toPoint());
            if (at.isValid() && mouse->button() == Qt::LeftButton) {
                // The cell clicked is the cursor, whether or not a press came first.
                setCurrentCell(at.row(), at.column());
                emit gridDoubleClicked(gridRow(at.row()), at.column());
            }
            return true;
        }
        case QEvent::MouseButtonPress:
        case QEvent::MouseMove:
        case QEvent::MouseButtonRelease: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            // Measured from this view's left edge for either viewport, so x has one scale over
            // fixed and scrolling columns.
            const int x = twipsFromLeft(port->mapTo(this, mouse->position().toPoint()).x());
            if (event->type() == QEvent::MouseMove) {
                if (columnRange_ && grid_ && (mouse->buttons() & Qt::LeftButton)) {
                    auto* view = port == viewport() ? static_cast<QAbstractItemView*>(this) : frozen_;
                    const QModelIndex at = view->indexAt(mouse->position().toPoint());
                    // While the left button is held the range end follows the pointer's column;
                    // the row stays that of the cursor. The grid is told only when the column
                    // changes.
                    if (at.isValid() && at.column() != grid_->ColSel())
                        grid_->setColSel(at.column());
                }
                emit moved(x);
                break;
            }
            if (event->type() == QEvent::MouseButtonRelease) {
                emit released(mouse->button(), x);
                break;
            }
            // The cell under the pointer becomes the cursor before the press is handed on.
            auto* view = port == viewport() ? static_cast<QAbstractItemView*>(this) : frozen_;
            const QModelIndex at = view->indexAt(mouse->position().toPoint());
            // Shift and click moves the end of the range and leaves the cursor; neither
            // cellEntered() nor pressed() is sent.
            if (columnRange_ && grid_ && at.isValid() && mouse->button() == Qt::LeftButton
                && (mouse->modifiers() & Qt::ShiftModifier)) {
                grid_->setColSel(at.column());
                return true;
            }
            // A new cell sends cellEntered() first, so a handler of pressed() finds the grid's
            // cursor already on it. Other buttons, or a press beside the cells, send pressed()
            // with the cursor unmoved.
            if (at.isValid() && mouse->button() == Qt::LeftButton) {
                setCurrentCell(at.row(), at.column());
            }
            emit pressed(mouse->button(), x);
            return true;
        }
        default: break;
        }
    }
    return QTableWidget::eventFilter(watched, event);
}

void GridView::keyPressEvent(QKeyEvent* event)
{
    if (columnRange_ && grid_ && (event->modifiers() & Qt::ShiftModifier)
        && (event->key() == Qt::Key_Left || event->key() == Qt::Key_Right)) {
        const int step = event->key() == Qt::Key_Left ? -1 : 1;
        int col = grid_->ColSel() + step;
        // Hidden columns are stepped over. When none but hidden ones remain before the fixed
        // columns or the last column's edge, the range stays as it is, and the key is still used
        // up.
        while (col >= grid_->FixedCols() && col < grid_->Cols() && grid_->ColWidth(col) == 0)
            col += step;
        if (col >= grid_->FixedCols() && col < grid_->Cols())
            grid_->setColSel(col);
        return;
    }
    bool handled = false;
    // A handler sets `handled` through the reference to keep the key from the table, so it must be
    // connected directly; a queued one would answer too late.
    emit keyPressed(event->key(), handled);
    if (handled)
        return;
    QTableWidget::keyPressEvent(event);
}

} // namespace plat
