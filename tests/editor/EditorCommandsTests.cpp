// The editor's commands as decisions and the tables of its document: the line-spacing bounds,
// the colour dialogs' answers, the table dialog's boxes, the right button's menu, and inserting,
// growing, deleting and selecting tables with their round trip through rich text.
#include "editor/DocumentTables.h"
#include "editor/EditorCommands.h"
#include "editor/PrintSettings.h"

#include "platform/TextDocument.h"
#include "support/QtPrint.h"

#include <QTextCursor>
#include <QTextTable>
#include <gtest/gtest.h>

namespace {

// The cells' texts row by row: "a|b/c|d".
QString cells(const QTextTable& table)
{
    QStringList rows;
    for (int r = 0; r < table.rows(); ++r) {
        QStringList row;
        for (int c = 0; c < table.columns(); ++c) {
            // The selection runs from the cell's first to its last position, so a cell of several
            // paragraphs gives them joined by U+2029, which the word processor test below relies
            // on.
            QTextCursor cell = table.cellAt(r, c).firstCursorPosition();
            cell.setPosition(table.cellAt(r, c).lastPosition(), QTextCursor::KeepAnchor);
            row << cell.selectedText();
        }
        rows << row.join(u'|');
    }
    return rows.join(u'/');
}

// Types `texts` into the caret's table cell by cell, row by row.
void fill(plat::TextDocument& doc, const QStringList& texts)
{
    // The table is found through the caret, so the caret must already stand in it; the tests call
    // this right after InsertTable. A failed assertion here leaves only this helper, not the test
    // that called it.
    QTextTable* table = tables::CurrentTable(doc);
    ASSERT_NE(table, nullptr);
    for (int i = 0; i < texts.size(); ++i) {
        // The running index becomes a cell by division and remainder: with two columns, text 2
        // goes to row 1, column 0.
        QTextCursor cell = table->cellAt(i / table->columns(), i % table->columns()).firstCursorPosition();
        cell.insertText(texts[i]);
    }
}

// Walks the direct children of the root frame and answers the first table, or null when there is
// none. Plain text blocks have no current frame and are passed over. The document owns the table,
// so a pointer from here must be looked up again once the table has been deleted.
QTextTable* onlyTable(plat::TextDocument& doc)
{
    for (auto it = doc.document().rootFrame()->begin(); !it.atEnd(); ++it)
        if (auto* table = qobject_cast<QTextTable*>(it.currentFrame()))
            return table;
    return nullptr;
}

} // namespace

TEST(EditorCommands, LineSpacingButtonsKeepTheirBounds)
{
    struct Case {
        int current;
        int spacing;
        bool beep;
    };
    // 60 is the floor: 61 still steps down, while 60 and 59 both end at 60 with a beep. At the top
    // 121 steps to 120, but from 122 on the value falls back to 98 with a beep.
    const Case cases[] = {{61, 60, false}, {60, 60, true}, {59, 60, true},  {100, 99, false},
                          {121, 120, false}, {122, 98, true}, {125, 98, true}};
    for (const Case& c : cases) {
        // Starts as the opposite of the expected answer, so a call that leaves the flag untouched
        // fails the check.
        bool beep = !c.beep;
        EXPECT_EQ(LessLinesSpacing(c.current, beep), c.spacing) << c.current;
        EXPECT_EQ(beep, c.beep) << c.current;
    }
    // "More Lines" has no bound of its own: up to 125, then "Less Lines" gives 124 -> beep, 98.
    int spacing = kDefaultLineSpace;
    // The value must land on 125 exactly; a step that jumped over it would end the loop and fail
    // the check after it.
    while (spacing < 125)
        spacing = MoreLinesSpacing(spacing);
    EXPECT_EQ(spacing, 125);
    bool beep = false;
    EXPECT_EQ(LessLinesSpacing(spacing, beep), 98);
    EXPECT_TRUE(beep);
}

TEST(EditorCommands, ZoomItemsAndTheRightButtonsMenu)
{
    EXPECT_EQ(ZoomItemOf(150), 13);
    EXPECT_EQ(ZoomItemOf(10), 1);
    EXPECT_EQ(ZoomItemOf(200), 14);
    // A zoom with no item of its own answers 0, which is free for this because the items found
    // above start at 1.
    EXPECT_EQ(ZoomItemOf(300), 0);
    EXPECT_EQ(PopupMenuOf(LastMenu::None), PopupMenu::None);
    EXPECT_EQ(PopupMenuOf(LastMenu::Upload), PopupMenu::Upload);
    EXPECT_EQ(PopupMenuOf(LastMenu::Other), PopupMenu::Edit);
}

TEST(EditorCommands, TheColourDialogsAnswer)
{
    const int red = 0xFF0000;
    const int blue = 0x0000FF;
    // -1 stands for a selection of mixed colours; the dialog then opens on black, 0.
    EXPECT_EQ(ColorDialogStart(-1), 0);
    EXPECT_EQ(ColorDialogStart(red), red);
    EXPECT_EQ(ColorToApply(red, true, blue), blue);
    EXPECT_EQ(ColorToApply(red, true, red), std::nullopt); // the same colour changes nothing
    EXPECT_EQ(ColorToApply(red, false, blue), std::nullopt); // a cancel answers the start colour
    EXPECT_EQ(ColorToApply(-1, true, red), red);
    // Black is also the colour the dialog started on, yet it is applied: the comparison is with
    // the selection's -1, not with the start colour.
    EXPECT_EQ(ColorToApply(-1, true, 0), 0);
    EXPECT_EQ(ColorToApply(-1, false, blue), 0); // a cancelled mixed selection becomes black
}

TEST(EditorCommands, TheTableDialogsBoxesAreHeldToTheirLists)
{
    // Leading digits count and blanks around them are ignored, so "12x" is 12 and " 7 " is 7. Text
    // without a number ends at the lower bound 1, and a number too long for an int must still end
    // at 100 instead of wrapping round.
    const std::pair<const char*, int> rows[] = {{"2", 2}, {"100", 100}, {"101", 100}, {"0", 1}, {"", 1},
                                                {"abc", 1}, {" 7 ", 7}, {"12x", 12}, {"-3", 1}, {"99999999999", 100}};
    for (const auto& [text, n] : rows)
        EXPECT_EQ(TableCountOf(QString::fromLatin1(text), kMaxTableRows), n) << text;
    EXPECT_EQ(TableCountOf(QStringLiteral("13"), kMaxTableColumns), 12);
}

TEST(DocumentTables, InsertGrowDeleteAndSelect)
{
    plat::TextDocument doc;
    ASSERT_TRUE(doc.load("Before\nAfter", plat::DocFormat::Text));
    doc.setSelection(6, 0); // the end of "Before"
    // Outside a table the operations answer false or no range, and the document stays as it was
    // for the insertion below.
    EXPECT_FALSE(tables::InsertRow(doc, true));
    EXPECT_EQ(tables::CellRange(doc), std::nullopt);

    tables::InsertTable(doc, 2, 2);
    // This pointer serves through all the row and column edits that follow, since they change the
    // table in place.
    QTextTable* table = onlyTable(doc);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->rows(), 2);
    EXPECT_EQ(table->columns(), 2);
    fill(doc, {"a", "bb", "c", "d"});
    EXPECT_TRUE(doc.text().startsWith("Before"));
    EXPECT_TRUE(doc.text().endsWith("After"));

    // The caret in "bb": a column to its right, a row below it.
    doc.setSelection(table->cellAt(0, 1).firstPosition(), 0);
    // Values no cell can have, so the 0 and 1 expected below must come from the call.
    int row = -1;
    int column = -1;
    ASSERT_TRUE(tables::CurrentCell(doc, row, column));
    EXPECT_EQ(std::pair(row, column), std::pair(0, 1));
    // The range is a start and a length: two letters and one more position make 3. Reading the
    // optional directly relies on the caret being in a cell, as just asserted.
    const tables::TextRange cell = *tables::CellRange(doc);
    EXPECT_EQ(cell, (tables::TextRange{table->cellAt(0, 1).firstPosition(), 3})); // "bb" plus one
    // True inserts after the caret's cell. The column comes first and makes two rows of three; the
    // new row then goes between them, so its three empty cells read "||".
    ASSERT_TRUE(tables::InsertColumn(doc, true));
    ASSERT_TRUE(tables::InsertRow(doc, true));
    EXPECT_EQ(cells(*table), "a|bb|/||/c|d|");

    // A cell, a row and the table by their ranges.
    doc.setSelection(table->cellAt(0, 1).firstPosition(), 0);
    ASSERT_TRUE(tables::SelectCell(doc));
    EXPECT_EQ(doc.selText(), "bb");
    // Works from the selection SelectCell left in "bb": the row's range starts in its first cell
    // and ends at the last position of its third, the empty one just added.
    ASSERT_TRUE(tables::SelectRow(doc));
    EXPECT_EQ(doc.selStart(), table->cellAt(0, 0).firstPosition());
    EXPECT_EQ(doc.selStart() + doc.selLength(), table->cellAt(0, 2).lastPosition());
    ASSERT_TRUE(tables::SelectTable(doc));
    EXPECT_EQ(doc.selStart(), table->cellAt(0, 0).firstPosition());
    EXPECT_EQ(doc.selStart() + doc.selLength(), table->cellAt(2, 2).lastPosition());

    // Rows: the caret's, then those a selection touches; then a column.
    doc.setSelection(table->cellAt(1, 0).firstPosition(), 0);
    ASSERT_TRUE(tables::DeleteRows(doc));
    EXPECT_EQ(cells(*table), "a|bb|/c|d|");
    doc.setSelection(table->cellAt(0, 2).firstPosition(), 0);
    ASSERT_TRUE(tables::DeleteColumn(doc));
    EXPECT_EQ(cells(*table), "a|bb/c|d");
    doc.setSelection(table->cellAt(0, 0).firstPosition(), 0);
    // The selection now spans row 0 only, so DeleteRows takes "a|bb" and leaves "c|d".
    ASSERT_TRUE(tables::SelectRow(doc));
    ASSERT_TRUE(tables::DeleteRows(doc));
    EXPECT_EQ(cells(*table), "c|d");

    // The whole table goes with its rows; the text around it stays, and undo brings it back.
    ASSERT_TRUE(tables::DeleteTable(doc));
    EXPECT_EQ(onlyTable(doc), nullptr);
    EXPECT_EQ(doc.text(), "Before\nAfter");
    // A single undo must restore the table with its contents, so the deletion has to be one undo
    // step. The table is then looked up afresh, as the old pointer no longer counts.
    doc.undo();
    ASSERT_NE(onlyTable(doc), nullptr);
    EXPECT_EQ(cells(*onlyTable(doc)), "c|d");
}

TEST(DocumentTables, TheLargestTableOfTheListsAndTheCellGap)
{
    plat::TextDocument doc;
    tables::InsertTable(doc, 100, 12);
    QTextTable* table = onlyTable(doc);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->rows(), 100);
    EXPECT_EQ(table->columns(), 12);
    EXPECT_EQ(tables::CellGap(doc), 108);
    ASSERT_TRUE(tables::SetCellGap(doc, 240));
    EXPECT_EQ(tables::CellGap(doc), 240);
    // A hundred rows cannot fit on one page, so the table has to break across pages and not be cut
    // off.
    EXPECT_GE(doc.pageCount(), 2);
}

TEST(DocumentTables, ATableSavedAsRichTextReadsBackUnchanged)
{
    plat::TextDocument doc;
    ASSERT_TRUE(doc.load("Standings\nEnd", plat::DocFormat::Text));
    // "Standings" has nine letters, so the caret stands at its end and the table goes between the
    // two lines.
    doc.setSelection(9, 0);
    tables::InsertTable(doc, 2, 3);
    // Braces and the backslash are control characters in rich text and must be escaped on saving;
    // the accented letter tests text beyond ASCII.
    fill(doc, {"Team", "Pins", "{x}\\", "Lions", "1234", QString::fromUtf8("Caf\u00e9")});
    const QByteArray rtf = doc.save(plat::DocFormat::Rtf);
    EXPECT_TRUE(rtf.contains("\\trowd"));
    EXPECT_TRUE(rtf.contains("\\intbl"));
    EXPECT_TRUE(rtf.contains("\\cell"));
    EXPECT_TRUE(rtf.contains("\\row"));

    plat::TextDocument back;
    ASSERT_TRUE(back.load(rtf, plat::DocFormat::Rtf));
    QTextTable* table = onlyTable(back);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(cells(*table), QString::fromUtf8("Team|Pins|{x}\\/Lions|1234|Caf\u00e9"));
    EXPECT_EQ(back.text(), doc.text());
    // Saving what was read gives the same bytes, so repeated saving and loading does not let the
    // file drift.
    EXPECT_EQ(back.save(plat::DocFormat::Rtf), rtf);
    // Find goes into the cells.
    EXPECT_FALSE(back.document().find(QStringLiteral("Lions")).isNull());
}

TEST(DocumentTables, AWordProcessorsTableReadsAsATable)
{
    // As a word processor writes it: the row's definition, cells in groups, the row's
    // properties repeated in a group that holds \row, then text after the table.
    const QByteArray rtf =
        "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\froman\\fcharset0 Times New Roman;}}\r\n"
        "\\pard\\plain\\f0\\fs24 Scores\\par\r\n"
        "\\trowd\\trgaph108\\trleft-108\\trbrdrt\\brdrs\\brdrw10 \\clbrdrt\\brdrs\\cellx2000\\cellx4000"
        "\\pard\\plain\\intbl\\ql {\\f0\\fs24 Smith}\\cell\\pard\\plain\\intbl{\\b 201}\\cell"
        "\\pard\\plain\\intbl{\\trowd\\trgaph108\\cellx2000\\cellx4000\\row}\r\n"
        "\\trowd\\trgaph108\\trleft-108\\cellx2000\\cellx4000"
        "\\pard\\plain\\intbl Jones\\par second line\\cell\\pard\\plain\\intbl 187\\cell\\row\r\n"
        "\\pard\\plain Total\\par}";
    plat::TextDocument doc;
    ASSERT_TRUE(doc.load(rtf, plat::DocFormat::Rtf));
    QTextTable* table = onlyTable(doc);
    ASSERT_NE(table, nullptr);
    // The definition repeated in the group around the first \row must not open a row of its own,
    // or there would be three.
    EXPECT_EQ(table->rows(), 2);
    EXPECT_EQ(table->columns(), 2);
    // The \par inside Jones's cell starts a second paragraph in the same cell, hence the U+2029
    // and not a new row.
    EXPECT_EQ(cells(*table), QString::fromUtf8("Smith|201/Jones\u2029second line|187"));
    EXPECT_TRUE(doc.text().startsWith("Scores\n"));
    EXPECT_TRUE(doc.text().endsWith("\nTotal\n")) << doc.text().toStdString();
}

TEST(DocumentTables, ARowOfTooManyCellsKeepsItsTextWithinTheColumnLimit)
{
    // The row defines a single cell edge but holds 200 cells, so the column count has to come from
    // the cells and be capped.
    QByteArray rtf = "{\\rtf1\\ansi\\trowd\\cellx1000\\pard\\intbl ";
    for (int i = 0; i < 200; ++i)
        rtf += "c" + QByteArray::number(i) + "\\cell ";
    rtf += "\\row\\pard After\\par}";
    plat::TextDocument doc;
    ASSERT_TRUE(doc.load(rtf, plat::DocFormat::Rtf));
    QTextTable* table = onlyTable(doc);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->rows(), 1);
    EXPECT_EQ(table->columns(), 64);
    const QString text = doc.text();
    EXPECT_TRUE(text.contains("c0\n")) << text.left(40).toStdString();
    // Cells c0 to c62 keep a column each. The 64th and last column takes c63 and all that follow,
    // run together without a separator, so no text is lost.
    EXPECT_TRUE(text.contains("c63c64c65")) << text.right(80).toStdString();
    EXPECT_TRUE(text.contains("c199\nAfter"));
}

TEST(DocumentTables, TheCaretInATableCellIsOnThePageTheTableStandsOn)
{
    plat::TextDocument doc;
    QByteArray lines;
    for (int i = 1; i <= 100; ++i)
        lines += "Line " + QByteArray::number(i) + "\r\n";
    ASSERT_TRUE(doc.load(lines + "Last", plat::DocFormat::Text));
    // The character count includes the closing paragraph mark, so one less is the last place a
    // caret can stand.
    doc.setSelection(doc.document().characterCount() - 1, 0);
    // Taken before the table exists, as the page to compare with. The assertion after it matters:
    // on page 1 a caret wrongly reported there would pass unnoticed.
    const int page = doc.caret().page;
    ASSERT_GE(page, 2);
    tables::InsertTable(doc, 2, 2);
    QTextTable* table = onlyTable(doc);
    ASSERT_NE(table, nullptr);
    doc.setSelection(table->cellAt(1, 1).firstPosition(), 0);
    EXPECT_EQ(doc.caret().page, page);
}
