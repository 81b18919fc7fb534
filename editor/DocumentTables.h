#pragma once
// The tables of the editor's document, without widgets: inserting one at the caret, a column or
// a row beside the current one, deleting, and the ranges by which a cell, a row or the table is
// selected. "The current table" is the one that holds the caret (or the selection's start).
// Tables have no borders of their own; the view draws grid lines when asked (a view setting).
#include "platform/TextDocument.h"

#include <optional>

class QTextTable;

namespace tables {

// A stretch of the document by its start and length, as the selection is given.
struct TextRange {
    int start = 0;
    int length = 0;

    friend bool operator==(const TextRange&, const TextRange&) = default;
};

// The table that holds the caret, or none.
QTextTable* CurrentTable(plat::TextDocument& doc);
// The caret's cell as row and column from 0; false outside a table.
bool CurrentCell(plat::TextDocument& doc, int& row, int& column);

// A table of `rows` x `columns` empty cells at the caret (the selection replaced), columns of
// equal width across the text, the caret in its first cell. One step of the undo history.
void InsertTable(plat::TextDocument& doc, int rows, int columns);
// A column left or right of the caret's, a row above or below it. False outside a table.
bool InsertColumn(plat::TextDocument& doc, bool right);
bool InsertRow(plat::TextDocument& doc, bool below);
// Deletes the caret's column, or the rows the selection touches (the caret's row without one);
// deleting every row or column deletes the table. False outside a table.
bool DeleteColumn(plat::TextDocument& doc);
bool DeleteRows(plat::TextDocument& doc);
// Selects the whole table and deletes its rows.
bool DeleteTable(plat::TextDocument& doc);

// The ranges that select the caret's cell (from its text start for its text length plus one,
// the cell's end included), its row (from the start of its first cell to the end of its last)
// and its table (from the start of row 1, column 1 to the end of the last row's last cell).
std::optional<TextRange> CellRange(plat::TextDocument& doc);
std::optional<TextRange> RowRange(plat::TextDocument& doc);
std::optional<TextRange> TableRange(plat::TextDocument& doc);
// Selects that range. False outside a table.
bool SelectCell(plat::TextDocument& doc);
bool SelectRow(plat::TextDocument& doc);
bool SelectTable(plat::TextDocument& doc);

// The table-attributes dialog's values of the caret's table: the gap between a cell's edge and
// its text, in twips.
std::optional<int> CellGap(plat::TextDocument& doc);
bool SetCellGap(plat::TextDocument& doc, int twips);

} // namespace tables
