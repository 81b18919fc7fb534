// The text control over a text document: the pages drawn at the size of the paper times the zoom
// from the document's own layout, typing and moving as fast as a macro sends keys, the keys and
// clicks told to the window (before the control acts), and the caret seen at every zoom.
#include "platform/Fonts.h"
#include "platform/TextDocument.h"
#include "platform/ui/TextControl.h"

#include "support/ui/TypeKeys.h"

#include <QAction>
#include <QImage>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace plat {
// Drives a shown text control with synthetic keys and clicks, then reads the outcome back from the
// document, the control's caret place and the grabbed pixels. Document and control share one
// state, so a test may set the caret through the document and check it through the control.
// Paragraphs carry their own number, which tells by text alone where a key or click landed. Page
// and line figures hang on the font metrics, so the substitutions are installed before any text is
// loaded. PrintTo is found by googletest through the argument's namespace and makes a failed
// CaretPlace comparison readable.
void PrintTo(const CaretPlace& c, std::ostream* os)
{
    *os << "page " << c.page << " line " << c.line << " column " << c.column;
}
} // namespace plat

namespace {

using plat::CaretPlace;

// A report of `count` numbered lines, each its own text, so a line found names itself.
QByteArray report(int count)
{
    QByteArray bytes;
    // The number is padded to four digits, so up to 9999 each line is 23 characters long, and
    // column 23 is the end of a line in the tests below.
    for (int n = 1; n <= count; ++n)
        bytes += QStringLiteral("Line %1 of the report").arg(n, 4, 10, QChar(u'0')).toLatin1() + "\r\n";
    return bytes;
}

// The text of the paragraph the caret is in.
QString caretParagraph(const plat::TextDocument& doc)
{
    return doc.cursor().block().text();
}

// Members are destroyed in reverse order, so the control goes first, while this struct still holds
// the document.
struct Shown {
    std::shared_ptr<plat::TextDocument> doc = std::make_shared<plat::TextDocument>();
    plat::TextControl control;

    // With 57 lines on a page the default 200 lines run to a fourth page, which leaves pages after
    // the second for the paging and page break tests.
    explicit Shown(int lines = 200)
    {
        plat::installFontSubstitutions();
        doc->load(report(lines), plat::DocFormat::Text);
        control.setDocument(doc);
        control.resize(700, 500);
        control.show();
        // The wait runs the event loop until the window is on screen, before anything is grabbed
        // or measured. It is an EXPECT because googletest's fatal assertions cannot be used in a
        // constructor.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&control));
    }
    // Only the viewport is grabbed, so image coordinates are the ones caretRect() uses. RGB32 has
    // no transparency, so a pixel compares directly with a qRgb value.
    QImage grab() { return control.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32); }
};

TEST(TextControl, PagesAreThePaperTimesTheZoomAndCountAsTheDocument)
{
    Shown shown;
    // The sizes below hold at 96 dots an inch only: 816 x 1056 pixels is a sheet of 8.5 x 11
    // inches. On another screen the test stops here instead of failing at each size.
    ASSERT_EQ(shown.control.logicalDpiX(), 96);
    const int pages = shown.doc->pageCount();
    ASSERT_GE(pages, 3);
    struct Case {
        int zoom, shownZoom;
        QSize page;
    };
    // Sizes are rounded to whole pixels: at 10 % 81.6 x 105.6 becomes 82 x 106. The last two cases
    // lie outside the range, so 5 is held at 10 and 1000 at 400.
    for (const Case& c : {Case{100, 100, {816, 1056}}, Case{10, 10, {82, 106}}, Case{400, 400, {3264, 4224}},
                          Case{5, 10, {82, 106}}, Case{1000, 400, {3264, 4224}}}) {
        SCOPED_TRACE(c.zoom);
        shown.control.setZoom(c.zoom);
        EXPECT_EQ(shown.control.zoom(), c.shownZoom);
        EXPECT_EQ(shown.control.pageRect(0).size(), c.page);
    }

    // The white sheet on screen is that size: at 10 % whole pages are in sight.
    shown.control.setZoom(10);
    // pageRect() does not move with scrolling, while the grabbed image does. With the bar at 0 a
    // page's top is also its row in the image.
    shown.control.verticalScrollBar()->setValue(0);
    const QImage image = shown.grab();
    const QRect second = shown.control.pageRect(1);
    // Counts the white pixels across one whole row, three below the top edge of page 2, where no
    // text can break it up. The sum equals the page width only if the ground beside the sheet is
    // not pure white.
    int white = 0;
    for (int x = 0; x < image.width(); ++x)
        white += image.pixel(x, second.top() + 3) == qRgb(255, 255, 255) ? 1 : 0; // in the top margin
    EXPECT_EQ(white, 82);

    // The view never lays out on its own: the mode, the marks and the zoom change no page.
    const QString text = shown.doc->text();
    for (plat::ViewMode mode : {plat::ViewMode::Normal, plat::ViewMode::PageLayout}) {
        for (bool marks : {false, true}) {
            SCOPED_TRACE(QStringLiteral("mode %1 marks %2").arg(int(mode)).arg(marks).toStdString());
            shown.control.setViewMode(mode);
            shown.control.setShowControlChars(marks);
            shown.control.setZoom(75);
            // repaint() paints at once rather than on a later event, so a layout started by
            // painting would already show in the counts that follow.
            shown.control.viewport()->repaint();
            EXPECT_EQ(shown.control.pageCount(), pages);
            EXPECT_EQ(shown.doc->pageCount(), pages);
            // The last line is drawn on the last page.
            ASSERT_TRUE(shown.doc->setCaret({pages, 1, 0}));
            shown.control.ensureCaretVisible();
            // Adding the scroll bar values turns the caret's viewport rectangle into the
            // coordinates of pageRect(), so the two can be compared wherever the view stands.
            const QRect caret = shown.control.caretRect().translated(shown.control.horizontalScrollBar()->value(),
                                                                     shown.control.verticalScrollBar()->value());
            EXPECT_TRUE(shown.control.pageRect(pages - 1).contains(caret.center()));
        }
    }
    // The control character marks are drawn only; none of them may end up in the text.
    EXPECT_EQ(shown.doc->text(), text);
}

// Typing and moving: keys from the caret at page 2, line 17, column 0 (each case on a fresh document).
TEST(TextControl, KeysTypeAndMoveAsTheDocumentReads)
{
    const QString line17 = QStringLiteral("Line 0074 of the report"); // page 2 begins at line 58
    // One row of the table: the keys to send and the state they must leave. A row that names no
    // selection still checks one, since the empty default demands that nothing is selected.
    struct Step {
        const char* name;
        std::function<void(plat::TextControl&)> keys;
        QString paragraph;    // the caret's paragraph afterwards
        CaretPlace caret;     // where the caret is afterwards
        QString selected = {};
    };
    const auto type = [](const char* text) { return [text](plat::TextControl& c) { tnxtest::typeKeys(&c, QString::fromLatin1(text)); }; };
    // The returned function runs after this call has ended, so it captures key, modifiers and
    // count by value.
    const auto key = [](Qt::Key k, Qt::KeyboardModifiers m = {}, int times = 1) {
        return [=](plat::TextControl& c) {
            for (int i = 0; i < times; ++i)
                QTest::keyClick(&c, k, m);
        };
    };
    const std::vector<Step> steps = {
        {"typing", type("AB"), "AB" + line17, {2, 17, 2}},
        {"overwrite", [](plat::TextControl& c) {
             // AB is typed, then X replaces the A in overwrite mode, then Y is inserted after the
             // second Insert: AB, XB, XYB, with the caret after the Y at column 2.
             tnxtest::typeKeys(&c, QStringLiteral("AB"));
             QTest::keyClick(&c, Qt::Key_Home);
             QTest::keyClick(&c, Qt::Key_Insert);
             tnxtest::typeKeys(&c, QStringLiteral("X"));
             QTest::keyClick(&c, Qt::Key_Insert);
             tnxtest::typeKeys(&c, QStringLiteral("Y"));
         }, "XYB" + line17, {2, 17, 2}},
        {"backspace and delete", [](plat::TextControl& c) {
             // The backspace takes the B and Delete takes the L after the caret, so "A" stands
             // before "ine 0074 of the report".
             tnxtest::typeKeys(&c, QStringLiteral("AB\b"));
             QTest::keyClick(&c, Qt::Key_Delete);
         }, "A" + line17.mid(1), {2, 17, 1}},
        {"end, down, up", [&](plat::TextControl& c) { key(Qt::Key_End)(c); key(Qt::Key_Down)(c); key(Qt::Key_Up, {}, 2)(c); },
         "Line 0073 of the report", {2, 16, 23}},
        {"shift extends", key(Qt::Key_Right, Qt::ShiftModifier, 4), line17, {2, 17, 4}, "Line"},
        {"enter splits", [](plat::TextControl& c) { QTest::keyClick(&c, Qt::Key_Right, {}); tnxtest::typeKeys(&c, QStringLiteral("\r")); },
         line17.mid(1), {2, 18, 0}},
        {"tab", type("\t"), "\t" + line17, {2, 17, 1}},
        {"tab key", key(Qt::Key_Tab), "\t" + line17, {2, 17, 1}},
        {"click and type", [](plat::TextControl& c) {
             // The caret is put at column 5 only to learn which pixel that is, then moved to page
             // 1, so that the click alone can bring it back.
             c.document()->setCaret({2, 17, 5});
             const QPoint at = c.caretRect().center() + QPoint(1, 0);
             c.document()->setCaret({1, 1, 0});
             QTest::mouseClick(c.viewport(), Qt::LeftButton, {}, at);
             tnxtest::typeKeys(&c, QStringLiteral("Z"));
         }, "Line Z" + line17.mid(5), {2, 17, 6}},
        {"copy and paste", [&](plat::TextControl& c) {
             // "Line" is pasted once by each shortcut, Ctrl+V at the end and Shift+Insert at the
             // front. The caret stays behind the second paste, at column 4.
             key(Qt::Key_Right, Qt::ShiftModifier, 4)(c);
             key(Qt::Key_C, Qt::ControlModifier)(c);
             key(Qt::Key_End)(c);
             key(Qt::Key_V, Qt::ControlModifier)(c);
             key(Qt::Key_Home)(c);
             key(Qt::Key_Insert, Qt::ShiftModifier)(c);
         }, "Line" + line17 + "Line", {2, 17, 4}},
        {"cut with shift+delete, copy with ctrl+insert", [&](plat::TextControl& c) {
             // Shift+Delete cuts "Line ", which leaves 18 characters. Ctrl+Insert must then
             // replace the clipboard with "0074"; pasted at the end it puts the caret at 18 + 4 =
             // 22.
             key(Qt::Key_Right, Qt::ShiftModifier, 5)(c);
             key(Qt::Key_Delete, Qt::ShiftModifier)(c);
             key(Qt::Key_Right, Qt::ShiftModifier, 4)(c);
             key(Qt::Key_Insert, Qt::ControlModifier)(c);
             key(Qt::Key_End)(c);
             key(Qt::Key_V, Qt::ControlModifier)(c);
         }, line17.mid(5) + "0074", {2, 17, 22}},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        // A new document and control for each step keep edits, undo history and the overwrite
        // switch from leaking into the next.
        Shown shown;
        ASSERT_TRUE(shown.doc->setCaret({2, 17, 0}));
        // Guards the premise of the whole table: if the layout puts another line here, the test
        // stops at once rather than failing in every step.
        ASSERT_EQ(caretParagraph(*shown.doc), line17);
        s.keys(shown.control);
        EXPECT_EQ(caretParagraph(*shown.doc), s.paragraph);
        EXPECT_EQ(shown.control.caretPlace(), s.caret);
        EXPECT_EQ(shown.doc->selText(), s.selected);
    }
}

TEST(TextControl, PageKeysMoveAWindowOnAndCtrlShiftEndSelectsToTheEnd)
{
    Shown shown;
    ASSERT_TRUE(shown.doc->setCaret({2, 17, 0}));
    QTest::keyClick(&shown.control, Qt::Key_PageDown);
    // A window further on, and in sight.
    const CaretPlace after = shown.control.caretPlace();
    // Line numbers start again on each page, so a later page counts as further on whatever its
    // line.
    EXPECT_TRUE(after.page > 2 || after.line > 17 + 10) << after.page << " " << after.line;
    EXPECT_TRUE(shown.control.viewport()->rect().contains(shown.control.caretRect()));
    QTest::keyClick(&shown.control, Qt::Key_PageUp);
    EXPECT_EQ(shown.control.caretPlace().page, 2);
    // One line of play is allowed, as a page down and a page up need not land on exactly the same
    // line.
    EXPECT_NEAR(shown.control.caretPlace().line, 17, 1);

    QTest::keyClick(&shown.control, Qt::Key_End, Qt::ControlModifier | Qt::ShiftModifier);
    // Qt's characterCount() includes the final paragraph separator, so the last place a caret can
    // stand is one less.
    EXPECT_EQ(shown.doc->selStart() + shown.doc->selLength(), shown.doc->document().characterCount() - 1);
    EXPECT_EQ(shown.control.caretPlace().page, shown.doc->pageCount());
}

// Qt first offers a key that matches a shortcut to the focused widget, which can claim it as
// ordinary input. The control must claim Ctrl+V, which it handles itself, and leave Ctrl+B to the
// window.
TEST(TextControl, ItsEditingKeysAreItsOwnOverTheWindowsShortcuts)
{
    plat::installFontSubstitutions();
    QWidget window;
    // The window is the control's parent and deletes it, so there is no delete here. The two
    // actions below are owned the same way.
    auto* control = new plat::TextControl(&window);
    control->resize(500, 400);
    auto doc = std::make_shared<plat::TextDocument>();
    doc->load(report(80), plat::DocFormat::Text);
    control->setDocument(doc);
    int pastes = 0;
    int bolds = 0;
    auto* paste = new QAction(&window);
    paste->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_V));
    QObject::connect(paste, &QAction::triggered, [&] { ++pastes; });
    auto* bold = new QAction(&window);
    bold->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_B));
    QObject::connect(bold, &QAction::triggered, [&] { ++bolds; });
    window.addActions({paste, bold});
    window.show();
    window.activateWindow();
    // Window shortcuts fire only in the active window. Without this wait a paste count of 0 would
    // prove nothing.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    control->setFocus();
    ASSERT_TRUE(doc->setCaret({1, 3, 0}));

    // A macro's keys, back to back.
    tnxtest::typeFast(QStringLiteral("Ab c\r"));
    doc->setSelection(0, 4);
    QTest::keyClick(control, Qt::Key_C, Qt::ControlModifier);
    doc->setCaret({1, 1, 0});
    QTest::keyClick(control, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(control, Qt::Key_B, Qt::ControlModifier);
    EXPECT_EQ(pastes, 0);
    EXPECT_EQ(bolds, 1);
    EXPECT_TRUE(doc->text().startsWith(QStringLiteral("LineLine 0001 of the report\nLine 0002 of the report\nAb c\nLine 0003")))
        << doc->text().left(100).toStdString();
}

TEST(TextControl, UndoRedoAndStatusFollowTheKeys)
{
    Shown shown;
    int status = 0;
    QObject::connect(&shown.control, &plat::TextControl::statusChanged, [&] { ++status; });
    ASSERT_TRUE(shown.doc->setCaret({2, 17, 0}));
    const QString before = shown.doc->text();
    tnxtest::typeKeys(&shown.control, QStringLiteral("AB"));
    EXPECT_TRUE(shown.doc->canUndo());
    EXPECT_FALSE(shown.doc->canRedo());
    EXPECT_GE(status, 1);

    // One undo takes back both letters, so typing them in a row counts as a single step.
    QTest::keyClick(&shown.control, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(shown.doc->text(), before);
    EXPECT_TRUE(shown.doc->canRedo());
    QTest::keyClick(&shown.control, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_FALSE(shown.doc->canRedo());
    QTest::keyClick(&shown.control, Qt::Key_Z, Qt::ControlModifier);
    // Ctrl+Shift+Z must redo just as Ctrl+Y did; the undo before it gives it something to redo.
    QTest::keyClick(&shown.control, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_FALSE(shown.doc->canRedo());
    EXPECT_EQ(caretParagraph(*shown.doc), QStringLiteral("ABLine 0074 of the report"));

    // Earlier keys raised the count by an amount left open. From zero the checks can be exact: one
    // for Insert, none for Ctrl+Insert, one for the zoom.
    status = 0;
    QTest::keyClick(&shown.control, Qt::Key_Insert);
    EXPECT_TRUE(shown.control.overwrite());
    EXPECT_EQ(status, 1);
    // Insert with Shift is paste, with Ctrl copy: no switch.
    QTest::keyClick(&shown.control, Qt::Key_Insert, Qt::ControlModifier);
    EXPECT_TRUE(shown.control.overwrite());
    shown.control.setZoom(150);
    EXPECT_EQ(status, 2);
}

TEST(TextControl, CtrlEnterIsToldFirstAndABreakBeforeTheCaretsLine)
{
    for (bool swallow : {false, true}) {
        SCOPED_TRACE(swallow);
        Shown shown;
        const int pages = shown.doc->pageCount();
        ASSERT_TRUE(shown.doc->setCaret({2, 17, 0}));
        std::vector<CaretPlace> seen;
        // Noting the caret inside the handler shows that the signal comes before the edit:
        // afterwards it would already be on page 3. Other keys are filtered out, such as a press
        // of Ctrl itself.
        QObject::connect(&shown.control, &plat::TextControl::keyDown, [&](QKeyEvent* key, bool* handled) {
            if (key->key() == Qt::Key_Return && key->modifiers() == Qt::ControlModifier) {
                seen.push_back(shown.control.caretPlace());
                *handled = swallow;
            }
        });
        QTest::keyClick(&shown.control, Qt::Key_Return, Qt::ControlModifier);
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_EQ(seen[0], (CaretPlace{2, 17, 0}));
        EXPECT_EQ(caretParagraph(*shown.doc), QStringLiteral("Line 0074 of the report"));
        EXPECT_EQ(shown.control.caretPlace(), (swallow ? CaretPlace{2, 17, 0} : CaretPlace{3, 1, 0}));
        EXPECT_EQ(shown.doc->pageCount(), swallow ? pages : pages + 1);
    }
}

TEST(TextControl, PointerEventsReachTheWindowWithButtonModifiersAndPlace)
{
    Shown shown;
    ASSERT_TRUE(shown.doc->setCaret({2, 17, 5}));
    // Kept as a plain document position, to compare with the one each event reports.
    const int position = shown.doc->cursor().position();
    shown.control.ensureCaretVisible();
    const QPoint at = shown.control.caretRect().center() + QPoint(1, 0);
    shown.doc->setCaret({1, 1, 0});

    // All three signals write to one list, so their order is checked as well as their content.
    struct Heard {
        QString what;
        Qt::MouseButton button;
        Qt::KeyboardModifiers modifiers;
        plat::TextPoint at;
    };
    std::vector<Heard> heard;
    plat::TextControl* c = &shown.control;
    QObject::connect(c, &plat::TextControl::pointerPressed,
                     [&](Qt::MouseButton b, Qt::KeyboardModifiers m, const plat::TextPoint& p) { heard.push_back({"press", b, m, p}); });
    QObject::connect(c, &plat::TextControl::pointerClicked,
                     [&](Qt::MouseButton b, Qt::KeyboardModifiers m, const plat::TextPoint& p) { heard.push_back({"click", b, m, p}); });
    QObject::connect(c, &plat::TextControl::rightClicked,
                     [&](const plat::TextPoint& p, const QPoint&) { heard.push_back({"right", Qt::RightButton, {}, p}); });

    QTest::mouseClick(c->viewport(), Qt::RightButton, Qt::ShiftModifier, at);
    QTest::mouseClick(c->viewport(), Qt::LeftButton, Qt::ControlModifier, at);
    // Fatal, because the loop below uses the index of each event heard to read the five expected
    // ones.
    ASSERT_EQ(heard.size(), 5u);
    const std::vector<std::tuple<QString, Qt::MouseButton, Qt::KeyboardModifiers>> expected = {
        {"press", Qt::RightButton, Qt::ShiftModifier}, {"click", Qt::RightButton, Qt::ShiftModifier},
        {"right", Qt::RightButton, {}}, {"press", Qt::LeftButton, Qt::ControlModifier},
        {"click", Qt::LeftButton, Qt::ControlModifier}};
    for (size_t i = 0; i < heard.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(heard[i].what, std::get<0>(expected[i]));
        EXPECT_EQ(heard[i].button, std::get<1>(expected[i]));
        // rightClicked carries no modifiers, so its entry was filled with none and there is
        // nothing to compare.
        if (heard[i].what != "right") {
            EXPECT_EQ(heard[i].modifiers, std::get<2>(expected[i]));
        }
        EXPECT_EQ(heard[i].at.page, 2);
        EXPECT_EQ(heard[i].at.position, position);
        // On page 2, inside its left and top margins.
        EXPECT_GT(heard[i].at.twips.x(), shown.doc->page().marginLeft);
        EXPECT_GT(heard[i].at.twips.y(), shown.doc->page().marginTop);
        // Twips are measured from the top of the page clicked. Measured from the start of the
        // document, a point on page 2 would exceed one paper height.
        EXPECT_LT(heard[i].at.twips.y(), shown.doc->page().paperHeight);
    }
    // The left press put the caret there; the right one did not move it.
    EXPECT_EQ(shown.control.caretPlace(), (CaretPlace{2, 17, 5}));

    // A shift click extends, a double click takes the word.
    shown.doc->setCaret({2, 17, 0});
    // The selection runs from column 0 to the clicked column 5, which takes in the blank; the
    // double click at the same pixel takes the number without a blank.
    QTest::mouseClick(c->viewport(), Qt::LeftButton, Qt::ShiftModifier, at);
    EXPECT_EQ(shown.doc->selText(), QStringLiteral("Line "));
    QTest::mouseDClick(c->viewport(), Qt::LeftButton, {}, at);
    EXPECT_EQ(shown.doc->selText(), QStringLiteral("0074"));
}

TEST(TextControl, AFormattingChangeFromOutsidePaintsOnceAtItsEnd)
{
    Shown shown;
    // Counts paint events on their way to the viewport. Returning false lets each one through, so
    // the control still paints as usual.
    struct PaintCounter : QObject {
        int paints = 0;
        bool eventFilter(QObject*, QEvent* e) override
        {
            paints += e->type() == QEvent::Paint ? 1 : 0;
            return false;
        }
    } counter;
    // Paints left over from showing the window are worked off before the filter is installed, or
    // they would be counted.
    QCoreApplication::processEvents();
    shown.control.viewport()->installEventFilter(&counter);
    std::vector<QString> told;
    QObject::connect(&shown.control, &plat::TextControl::formatChangeStarted, [&] { told.push_back("start"); });
    QObject::connect(&shown.control, &plat::TextControl::formatChangeEnded, [&] { told.push_back("end"); });

    shown.control.beginFormatChange();
    shown.doc->selectAll();
    shown.doc->setBold(plat::FontState::On);
    shown.doc->setFontSize(14);
    // Asks for a paint outright, so the count of 0 shows that painting is held back and not merely
    // that nobody requested it.
    shown.control.viewport()->update();
    QCoreApplication::processEvents();
    // A second pass handles events that were posted while the first one ran.
    QCoreApplication::processEvents();
    EXPECT_EQ(counter.paints, 0);
    shown.control.endFormatChange();
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    // Three document changes and one explicit update come out as a single paint.
    EXPECT_EQ(counter.paints, 1);
    EXPECT_EQ(told, (std::vector<QString>{"start", "end"}));
}

TEST(TextControl, CaretAndSelectionAreSeenAtEveryZoomAndEveryPartIsNamed)
{
    Shown shown;
    EXPECT_EQ(shown.control.accessibleName(), QStringLiteral("Report pages"));
    EXPECT_FALSE(shown.control.verticalScrollBar()->accessibleName().isEmpty());
    EXPECT_FALSE(shown.control.horizontalScrollBar()->accessibleName().isEmpty());
    // The colour is read from the control's palette, so the test holds under any theme.
    const QRgb highlight = shown.control.palette().color(QPalette::Active, QPalette::Highlight).rgb();
    // The two ends of the zoom range: at 10 % a caret could shrink to nothing, at 400 % it could
    // fall outside the view.
    for (int zoom : {10, 400}) {
        SCOPED_TRACE(zoom);
        shown.control.setZoom(zoom);
        // At the end of a line: white paper beside it, unless the caret is drawn.
        ASSERT_TRUE(shown.doc->setCaret({2, 17, 23}));
        shown.control.ensureCaretVisible();
        const QRect caret = shown.control.caretRect();
        ASSERT_TRUE(shown.control.viewport()->rect().contains(caret));
        // True only if every pixel of the caret's rectangle is dark; one light pixel is enough to
        // fail it. The rectangle is the one noted above, even after the caret has moved.
        const auto dark = [&](const QImage& image) {
            for (int y = caret.top(); y <= caret.bottom(); ++y)
                for (int x = caret.left(); x <= caret.right(); ++x)
                    if (qGray(image.pixel(x, y)) > 60)
                        return false;
            return true;
        };
        EXPECT_TRUE(dark(shown.grab()));
        // The same place without the caret: paper.
        ASSERT_TRUE(shown.doc->setCaret({2, 16, 0}));
        // Makes sure the caret has left the rectangle, or the check for plain paper would be
        // looking at the caret again.
        ASSERT_NE(shown.control.caretRect(), caret);
        EXPECT_FALSE(dark(shown.grab()));

        // A word selected shows the highlight.
        ASSERT_TRUE(shown.doc->setCaret({2, 17, 0}));
        QTest::keyClick(&shown.control, Qt::Key_Right, Qt::ControlModifier | Qt::ShiftModifier);
        ASSERT_FALSE(shown.doc->selText().isEmpty());
        const QImage image = shown.grab();
        // Only exact matches count, and pixels covered by glyphs differ. At 10 % a word is a few
        // pixels wide, so a single match is enough.
        int lit = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                lit += image.pixel(x, y) == highlight ? 1 : 0;
        EXPECT_GT(lit, 0);
    }
}

} // namespace
