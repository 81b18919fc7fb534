/*
 * Edits and measures the table at the document's caret through Qt's text tables. The functions
 * take no table: they find it anew from the start of the cursor's selection, so that selection is
 * the state they share, and a call that moves it decides what the next one works on. The range
 * functions feed the select functions, and deleting a table is selecting it and then deleting the
 * selected rows. Outside a table, everything but InsertTable changes nothing and reports it by its
 * result.
 */
#include "editor/DocumentTables.h"

#include <QTextCursor>
#include <QTextTable>

#include <algorithm>
#include <cmath>

namespace tables {
namespace {

// Table lengths are at 96 dots an inch; the layout scales them to its device.
constexpr double kTwipsPerLength = 1440.0 / 96.0;
// The gap between a cell's edge and its text as word processors make it.
constexpr int kDefaultGap = 108;

// Columns of equal width across the text.
void equalColumns(QTextTable& table)
{
    // format() gives a copy, so the widths take effect at setFormat. The list holds one entry per
    // column, 33.3 % each for three, and so has to be rebuilt whenever a column comes or goes.
    QTextTableFormat f = table.format();
    QList<QTextLength> widths;
    for (int c = 0; c < table.columns(); ++c)
        widths << QTextLength(QTextLength::PercentageLength, 100.0 / table.columns());
    f.setColumnWidthConstraints(widths);
    table.setFormat(f);
}

} // namespace

QTextTable* CurrentTable(plat::TextDocument& doc)
{
    // A copy of the cursor is moved, so the user's selection stays as it is.
    QTextCursor at = doc.cursor();
    at.setPosition(doc.cursor().selectionStart());
    return at.currentTable();
}

bool CurrentCell(plat::TextDocument& doc, int& row, int& column)
{
    QTextTable* table = CurrentTable(doc);
    if (!table)
        return false;
    const QTextTableCell cell = table->cellAt(doc.cursor().selectionStart());
    if (!cell.isValid())
        return false;
    row = cell.row();
    column = cell.column();
    return true;
}

void InsertTable(plat::TextDocument& doc, int rows, int columns)
{
    QTextCursor& cursor = doc.cursor();
    // The block joins removing the selection, inserting the table and setting its widths into one
    // undo step.
    cursor.beginEditBlock();
    cursor.removeSelectedText();
    QTextTableFormat f;
    f.setBorder(0);
    f.setCellSpacing(0);
    // 108 twips / 15 = 7.2 lengths.
    f.setCellPadding(kDefaultGap / kTwipsPerLength);
    QTextTable* table = cursor.insertTable(std::max(rows, 1), std::max(columns, 1), f);
    equalColumns(*table);
    cursor.endEditBlock();
    cursor = table->cellAt(0, 0).firstCursorPosition();
}

bool InsertColumn(plat::TextDocument& doc, bool right)
{
    int row = 0;
    int column = 0;
    if (!CurrentCell(doc, row, column))
        return false;
    QTextTable* table = CurrentTable(doc);
    doc.cursor().beginEditBlock();
    // Qt inserts before the given index, and an index equal to the column count appends: from
    // column 2, left inserts at 2 and right at 3.
    table->insertColumns(column + (right ? 1 : 0), 1);
    equalColumns(*table);
    doc.cursor().endEditBlock();
    return true;
}

bool InsertRow(plat::TextDocument& doc, bool below)
{
    int row = 0;
    int column = 0;
    if (!CurrentCell(doc, row, column))
        return false;
    CurrentTable(doc)->insertRows(row + (below ? 1 : 0), 1);
    return true;
}

bool DeleteColumn(plat::TextDocument& doc)
{
    int row = 0;
    int column = 0;
    if (!CurrentCell(doc, row, column))
        return false;
    QTextTable* table = CurrentTable(doc);
    // Removing all rows makes Qt delete the table object, so `table` must not be used after this;
    // hence the early return.
    if (table->columns() == 1) {
        table->removeRows(0, table->rows());
        return true;
    }
    doc.cursor().beginEditBlock();
    table->removeColumns(column, 1);
    equalColumns(*table);
    doc.cursor().endEditBlock();
    // The caret stays in the table, in the column that took the deleted one's place.
    doc.cursor() = table->cellAt(row, std::min(column, table->columns() - 1)).firstCursorPosition();
    return true;
}

bool DeleteRows(plat::TextDocument& doc)
{
    QTextTable* table = CurrentTable(doc);
    if (!table)
        return false;
    QTextCursor& cursor = doc.cursor();
    int first = 0;
    int count = 0;
    int firstColumn = 0;
    int columns = 0;
    // A selection across several cells is complex and Qt reports its rows itself. Otherwise the
    // rows come from the cells at its two ends.
    if (cursor.hasComplexSelection()) {
        cursor.selectedTableCells(&first, &count, &firstColumn, &columns);
    } else {
        const QTextTableCell from = table->cellAt(cursor.selectionStart());
        const QTextTableCell to = table->cellAt(cursor.selectionEnd());
        first = from.row();
        // Rows 1 to 3 give 3 - 1 + 1 = 3. If the selection ends outside the table, just the row it
        // starts in counts.
        count = (to.isValid() ? to.row() : first) - first + 1;
    }
    if (first < 0 || count <= 0)
        return false;
    // Has to be known before the removal: once all rows are gone the table no longer exists and
    // there is no cell to put the caret in.
    const bool whole = first == 0 && count >= table->rows();
    table->removeRows(first, count);
    // The caret stays in the table, in the row that took the first deleted one's place.
    if (!whole)
        cursor = table->cellAt(std::min(first, table->rows() - 1), 0).firstCursorPosition();
    return true;
}

bool DeleteTable(plat::TextDocument& doc)
{
    // The selection runs from the first cell to the last, so DeleteRows finds every row in it. A
    // table of one cell works too, as its single row is the whole table.
    if (!SelectTable(doc))
        return false;
    return DeleteRows(doc);
}

std::optional<TextRange> CellRange(plat::TextDocument& doc)
{
    QTextTable* table = CurrentTable(doc);
    if (!table)
        return std::nullopt;
    const QTextTableCell cell = table->cellAt(doc.cursor().selectionStart());
    // Text of five characters from position 10 has its last position at 15, which gives length 6;
    // SelectCell takes the one off again.
    return TextRange{cell.firstPosition(), cell.lastPosition() - cell.firstPosition() + 1};
}

std::optional<TextRange> RowRange(plat::TextDocument& doc)
{
    int row = 0;
    int column = 0;
    if (!CurrentCell(doc, row, column))
        return std::nullopt;
    QTextTable* table = CurrentTable(doc);
    const int start = table->cellAt(row, 0).firstPosition();
    // Without the "plus one" of CellRange: the range stops at the last cell's end position, still
    // inside the table.
    return TextRange{start, table->cellAt(row, table->columns() - 1).lastPosition() - start};
}

std::optional<TextRange> TableRange(plat::TextDocument& doc)
{
    QTextTable* table = CurrentTable(doc);
    if (!table)
        return std::nullopt;
    const int start = table->cellAt(0, 0).firstPosition();
    return TextRange{start, table->cellAt(table->rows() - 1, table->columns() - 1).lastPosition() - start};
}

bool SelectCell(plat::TextDocument& doc)
{
    const std::optional<TextRange> range = CellRange(doc);
    if (!range)
        return false;
    // The "plus one" is the cell's end, which in this document is the cell's edge, not a
    // character: the selection ends there and stays in the cell.
    doc.setSelection(range->start, range->length - 1);
    return true;
}

bool SelectRow(plat::TextDocument& doc)
{
    const std::optional<TextRange> range = RowRange(doc);
    if (!range)
        return false;
    doc.setSelection(range->start, range->length);
    return true;
}

bool SelectTable(plat::TextDocument& doc)
{
    const std::optional<TextRange> range = TableRange(doc);
    if (!range)
        return false;
    doc.setSelection(range->start, range->length);
    return true;
}

std::optional<int> CellGap(plat::TextDocument& doc)
{
    QTextTable* table = CurrentTable(doc);
    if (!table)
        return std::nullopt;
    // Rounded, not cut: 7.2 * 15 may come out just under 108 in floating point and would then read
    // as 107.
    return static_cast<int>(std::lround(table->format().cellPadding() * kTwipsPerLength));
}

bool SetCellGap(plat::TextDocument& doc, int twips)
{
    QTextTable* table = CurrentTable(doc);
    if (!table)
        return false;
    QTextTableFormat f = table->format();
    // The gap is held to 0..1440 twips, that is 0..96 lengths, and applies to the whole table
    // because it is a property of the table's format.
    f.setCellPadding(std::clamp(twips, 0, 1440) / kTwipsPerLength);
    table->setFormat(f);
    return true;
}

} // namespace tables
