/*
 * Shows a laid-out text document as a stack of sheets or as running text, and edits it by keyboard
 * and mouse. Three coordinate systems meet: viewport pixels, content pixels (viewport plus scroll
 * offset), and layout dots, where page p starts at p times the paper height. sheet() ties the last
 * two together for one page; hit testing, the caret, picture dragging and painting build on it.
 * Handled keys change the document's cursor or text, then scroll to the caret, repaint and report
 * the status. Changes made elsewhere arrive by signal and are gathered with zero timers.
 */
#include "platform/ui/TextControl.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextTable>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <vector>

namespace plat {

namespace {

constexpr int kGap = 12;          // pixels between two sheets and around them
constexpr double kDots = 1440.0;  // layout dots an inch
constexpr int kMinZoom = 10;
constexpr int kMaxZoom = 400;

// The policy is a set of flags, so the bit is tested alone: a block may ask for a break after it
// as well.
bool breaksBefore(const QTextBlock& b)
{
    return (b.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore) != 0;
}

// The block's top left corner in layout dots (frames included).
QPointF originOf(const QTextDocument& doc, const QTextBlock& b)
{
    return doc.documentLayout()->blockBoundingRect(b).topLeft();
}

} // namespace

// doc_ starts as an empty document and setDocument keeps it from becoming null, which is why the
// other methods use it unchecked.
TextControl::TextControl(QWidget* parent) : QAbstractScrollArea(parent), doc_(std::make_shared<TextDocument>())
{
    setObjectName(QStringLiteral("TextControl"));
    setAccessibleName(QStringLiteral("Report pages"));
    viewport()->setAccessibleName(QStringLiteral("Report pages"));
    verticalScrollBar()->setAccessibleName(QStringLiteral("Scroll up and down"));
    horizontalScrollBar()->setAccessibleName(QStringLiteral("Scroll left and right"));
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setCursor(Qt::IBeamCursor);
    // paintEvent fills the whole exposed area itself, so an erase beforehand would be wasted and
    // could flicker.
    viewport()->setAutoFillBackground(false);
    setAttribute(Qt::WA_OpaquePaintEvent);
    connectDocument();
    updateScrollBars();
}

TextControl::~TextControl() = default;

// A null pointer gives an empty document.
void TextControl::setDocument(std::shared_ptr<TextDocument> document)
{
    doc_ = document ? std::move(document) : std::make_shared<TextDocument>();
    documentReplaced();
}

// The connections come first, so that a layout change set off by the measuring that follows is
// already heard.
void TextControl::documentReplaced()
{
    connectDocument();
    updateScrollBars();
    viewport()->update();
    notifyStatus();
}

// Returns at once when the same QTextDocument is still attached, which makes it cheap enough for
// paintEvent to call on each paint.
void TextControl::connectDocument()
{
    QTextDocument* doc = &doc_->document();
    if (connected_ == doc)
        return;
    // The old document is gone with its load, or belongs to another TextDocument.
    for (const QMetaObject::Connection& c : connections_)
        disconnect(c);
    connections_.clear();
    connected_ = doc;
    connections_.push_back(connect(doc, &QTextDocument::contentsChange, this, [this] { edited(); }));
    connections_.push_back(connect(doc->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged, this,
                                   [this] {
                                       // Layout is under way: size the scroll bars once it is done.
                                       if (!scrollPending_) {
                                           // A layout run can send this signal many times; the
                                           // flag turns them into one timer. With this control as
                                           // the timer's context, the callback is dropped if the
                                           // control is destroyed first.
                                           scrollPending_ = true;
                                           QTimer::singleShot(0, this, [this] {
                                               scrollPending_ = false;
                                               updateScrollBars();
                                           });
                                       }
                                   }));
}

// ---- View ----

void TextControl::setViewMode(ViewMode mode)
{
    if (mode == mode_)
        return;
    // No status is sent here: notifyStatus compares the caret place, overwrite and zoom, and the
    // view mode changes none of them.
    mode_ = mode;
    updateScrollBars();
    ensureCaretVisible();
    viewport()->update();
}

// Clamped before the comparison, so at 400 a request for 900 changes nothing and returns without a
// repaint.
void TextControl::setZoom(int percent)
{
    percent = std::clamp(percent, kMinZoom, kMaxZoom);
    if (percent == zoom_)
        return;
    zoom_ = percent;
    updateScrollBars();
    ensureCaretVisible();
    viewport()->update();
    notifyStatus();
}

void TextControl::setShowControlChars(bool on)
{
    controlChars_ = on;
    viewport()->update();
}

void TextControl::setOverwrite(bool on)
{
    overwrite_ = on;
    viewport()->update();
    notifyStatus();
}

CaretPlace TextControl::caretPlace() const
{
    return doc_->caret();
}

int TextControl::pageCount() const
{
    return doc_->pageCount();
}

// ---- Geometry ----

double TextControl::scaleX() const
{
    // At 100 % and 96 dots an inch on screen, one layout dot is 96 / 1440 of a pixel, so paper
    // 12240 wide takes 816 pixels. The two directions are kept apart because their screen
    // resolutions may differ.
    return zoom_ / 100.0 * logicalDpiX() / kDots;
}

double TextControl::scaleY() const
{
    return zoom_ / 100.0 * logicalDpiY() / kDots;
}

// At least one pixel each way, since these sizes become the divisors of the mapping back to layout
// dots.
QSize TextControl::pagePixels() const
{
    const RtfPage page = doc_->page();
    return QSize(std::max(1, static_cast<int>(std::lround(page.paperWidth * scaleX()))),
                 std::max(1, static_cast<int>(std::lround(page.paperHeight * scaleY()))));
}

// The height of the text between the top and bottom margins. Paper 15840 high with margins of 1440
// leaves 12960 dots, 864 pixels at 100 % and 96 dots an inch. Margins that eat up the whole paper
// still leave one dot.
int TextControl::bandPixels() const
{
    const RtfPage page = doc_->page();
    const int band = std::max(1, page.paperHeight - page.marginTop - page.marginBottom);
    return std::max(1, static_cast<int>(std::lround(band * scaleY())));
}

// Pairs the part of the layout a page shows (source, in dots) with its place in the content
// (target, in pixels). The target doesn't include scrolling; callers subtract offset() for the
// viewport.
TextControl::Sheet TextControl::sheet(int page) const
{
    const RtfPage paper = doc_->page();
    const QSize size = pagePixels();
    const double h = paper.paperHeight;
    if (mode_ == ViewMode::PageLayout) {
        // A sheet of 816 in a viewport of 1000 starts at x 92; one too wide starts at the gap and
        // is scrolled. With a height of 1056, page 2 starts at y 12 + 2 * 1068 = 2148.
        const int x = std::max(kGap, (viewport()->width() - size.width()) / 2);
        return {QRectF(0, page * h, paper.paperWidth, h), QRect(x, kGap + page * (size.height() + kGap), size.width(), size.height())};
    }
    // Normal: the text band of every page (margin to margin), one below the other with a line of
    // one pixel between two pages.
    const int band = bandPixels();
    const int x = std::max(0, (viewport()->width() - size.width()) / 2);
    // A top margin larger than the paper would put the band on the next page, so it is held inside
    // this one.
    const double top = std::min<double>(paper.marginTop, h - 1);
    // With the figures used for bandPixels, page 1 shows the layout from 15840 + 1440 = 17280 on,
    // at content y 865.
    const double height = std::max(1.0, h - paper.marginTop - paper.marginBottom);
    return {QRectF(0, page * h + top, paper.paperWidth, height), QRect(x, page * (band + 1), size.width(), band)};
}

QRect TextControl::pageRect(int page) const
{
    return sheet(page).target;
}

// The inverse of the y placement in sheet(), so both must change together. In page layout the
// border between two pages lies in the middle of the gap: with sheets 1056 high, y 1073 is still
// page 0 and 1074 is page 1. Positions above or below all sheets give the first or last page.
// There must be at least one page, as clamp needs an upper bound no lower than 0.
int TextControl::pageAtContentY(int y) const
{
    const int step = mode_ == ViewMode::PageLayout ? pagePixels().height() + kGap : bandPixels() + 1;
    const int from = mode_ == ViewMode::PageLayout ? kGap / 2 : 0;
    return std::clamp((y - from) / std::max(1, step), 0, pageCount() - 1);
}

// The result isn't held inside the sheet: in the normal view, a layout point within a page's
// margin lands outside that page's band.
QPointF TextControl::toContent(const QPointF& layout) const
{
    const double h = doc_->page().paperHeight;
    const int page = std::clamp(static_cast<int>(std::floor(layout.y() / h)), 0, pageCount() - 1);
    const Sheet s = sheet(page);
    return {s.target.left() + (layout.x() - s.source.left()) * s.target.width() / s.source.width(),
            s.target.top() + (layout.y() - s.source.top()) * s.target.height() / s.source.height()};
}

// The y limit stops one dot short of the source's bottom, because in page layout that bottom is
// already the top of the next page, and a click in the gap would otherwise reach the next page's
// text.
QPointF TextControl::toLayout(const QPointF& content, int* pageOut) const
{
    const int page = pageAtContentY(static_cast<int>(std::floor(content.y())));
    const Sheet s = sheet(page);
    const double x = s.source.left() + (content.x() - s.target.left()) * s.source.width() / s.target.width();
    const double y = s.source.top() + (content.y() - s.target.top()) * s.source.height() / s.target.height();
    if (pageOut)
        *pageOut = page;
    // A point in the gap or beside the sheet counts on the nearest edge of that page.
    return {std::clamp(x, s.source.left(), s.source.right()), std::clamp(y, s.source.top(), s.source.bottom() - 1)};
}

QPoint TextControl::offset() const
{
    return {horizontalScrollBar()->value(), verticalScrollBar()->value()};
}

// The layout answers -1 where it finds no text; that becomes the document's start, so callers get
// a position a cursor can take.
int TextControl::positionAt(const QPoint& viewportPos) const
{
    const QPointF at = toLayout(QPointF(viewportPos + offset()));
    const int pos = doc_->document().documentLayout()->hitTest(at, Qt::FuzzyHit);
    return pos < 0 ? 0 : pos;
}

// The page counts from 1 and the point is measured from that page's own corner, while the position
// counts through the whole document. A layout y of 17280 on paper 15840 high gives page 2 and y
// 1440.
TextPoint TextControl::pointAt(const QPoint& viewportPos) const
{
    TextPoint point;
    int page = 0;
    const QPointF at = toLayout(QPointF(viewportPos + offset()), &page);
    point.page = page + 1;
    point.twips = QPointF(at.x(), at.y() - page * static_cast<double>(doc_->page().paperHeight));
    point.position = positionAt(viewportPos);
    return point;
}

// In layout dots from the document's start. The line gives positions relative to its block, hence
// the origin added to both coordinates.
QRectF TextControl::caretLayoutRect() const
{
    const QTextDocument& doc = doc_->document();
    const QTextCursor& c = doc_->cursor();
    const QTextBlock block = c.block();
    const QPointF origin = originOf(doc, block);
    const QTextLayout* layout = block.layout();
    // A block without lines gets a caret as high as the default font: 12 points make 12 * 1440 /
    // 72 = 240 dots.
    if (!layout || layout->lineCount() == 0)
        return QRectF(origin, QSizeF(1, doc.defaultFont().pointSizeF() * kDots / 72));
    // Where no line claims the position, the block's last line is used.
    QTextLine line = layout->lineForTextPosition(c.positionInBlock());
    if (!line.isValid())
        line = layout->lineAt(layout->lineCount() - 1);
    const double x = line.cursorToX(c.positionInBlock());
    return QRectF(origin.x() + x, origin.y() + line.y(), 1, line.height());
}

// In viewport pixels, so the result goes out of date as soon as the view scrolls.
QRect TextControl::caretRect() const
{
    const QRectF r = caretLayoutRect();
    const QPointF top = toContent(r.topLeft()) - QPointF(offset());
    const double height = r.height() * scaleY();
    // Seen at every zoom: at least one pixel wide and four high, two wide from 200 %.
    const int h = std::max(4, static_cast<int>(std::lround(height)));
    const int w = zoom_ >= 200 ? 2 : 1;
    // Centred on the text line, so a caret enlarged to the minimum spreads evenly above and below.
    // A line of 240 dots at 10 % is 1.6 pixels high, and its caret of 4 starts about one pixel
    // above it.
    const int y = static_cast<int>(std::lround(top.y() + height / 2)) - h / 2;
    return QRect(static_cast<int>(std::lround(top.x())), y, w, h);
}

// The content size has to follow the placement in sheet(): three sheets 1056 high need 12 + 3 *
// 1068 = 3216 pixels, the gap below the last one included. Where the content fits into the view,
// the range is 0 and the bar has nothing to scroll.
void TextControl::updateScrollBars()
{
    const QSize page = pagePixels();
    const int pages = pageCount();
    QSize content = mode_ == ViewMode::PageLayout
                        ? QSize(page.width() + 2 * kGap, kGap + pages * (page.height() + kGap))
                        : QSize(page.width(), pages * (bandPixels() + 1));
    const QSize view = viewport()->size();
    horizontalScrollBar()->setRange(0, std::max(0, content.width() - view.width()));
    horizontalScrollBar()->setPageStep(view.width());
    horizontalScrollBar()->setSingleStep(std::max(1, view.width() / 20));
    verticalScrollBar()->setRange(0, std::max(0, content.height() - view.height()));
    verticalScrollBar()->setPageStep(view.height());
    // One step is 240 dots, a sixth of an inch on paper, so it grows with the zoom: 16 pixels at
    // 100 % and 96 dots an inch.
    verticalScrollBar()->setSingleStep(std::max(1, static_cast<int>(std::lround(240 * scaleY()))));
}

void TextControl::ensureCaretVisible()
{
    // The caret may stand on a page that was just added; with the old range, setValue would stop
    // short of it.
    updateScrollBars();
    // Compared in content pixels, the unit of the scroll bars' values.
    const QRect caret = caretRect().translated(offset());
    const QRect view(offset(), viewport()->size());
    // Pixels left free beyond the caret. In a view 600 high, a caret ending at 1000 scrolls to
    // 409, and the view then ends at 1008.
    constexpr int kRoom = 8;
    QScrollBar* v = verticalScrollBar();
    if (caret.top() < view.top())
        v->setValue(caret.top() - kRoom);
    else if (caret.bottom() > view.bottom())
        v->setValue(caret.bottom() - view.height() + 1 + kRoom);
    QScrollBar* hbar = horizontalScrollBar();
    if (caret.left() < view.left())
        hbar->setValue(caret.left() - kRoom);
    else if (caret.right() > view.right())
        hbar->setValue(caret.right() - view.width() + 1 + kRoom);
}

// ---- Status ----

void TextControl::notifyStatus()
{
    // Callers may call this after anything they do: without a change in one of the three values,
    // no signal goes out.
    const CaretPlace place = doc_->caret();
    if (place == lastPlace_ && overwrite_ == lastOverwrite_ && zoom_ == lastZoom_)
        return;
    // Stored before the signal, so that a slot which leads back here with nothing new returns at
    // once instead of looping.
    lastPlace_ = place;
    lastOverwrite_ = overwrite_;
    lastZoom_ = zoom_;
    emit statusChanged();
}

void TextControl::edited()
{

    // During a format change painting is switched off, and endFormatChange repaints at its end.
    if (formatDepth_ == 0)
        viewport()->update();
    // Changes from outside come in bursts: the status is worked out once after them.
    if (!statusPending_) {
        statusPending_ = true;
        QTimer::singleShot(0, this, [this] {
            statusPending_ = false;
            // Tested again, because a format change may have begun after the timer was set;
            // endFormatChange then sends the status itself.
            if (formatDepth_ == 0)
                notifyStatus();
        });
    }
}

// ---- Formatting from outside ----

void TextControl::beginFormatChange()
{
    // Calls may be nested, and only the outermost pair acts: begin, begin, end, end takes the
    // depth through 1, 2, 1 and 0, with one signal at the start and one at the finish.
    if (formatDepth_++ == 0) {
        viewport()->setUpdatesEnabled(false);
        emit formatChangeStarted();
    }
}

void TextControl::endFormatChange()
{
    // An end without a begin returns at the first test, so the depth can't fall below 0.
    if (formatDepth_ == 0 || --formatDepth_ > 0)
        return;
    updateScrollBars();
    viewport()->setUpdatesEnabled(true); // schedules the one paint
    viewport()->update();
    notifyStatus();
    emit formatChangeEnded();
}

// ---- Keys ----

// The keys the control acts on are its own even where the window has a shortcut on them, so that
// they land in the text in the order they were typed.
bool TextControl::ownsKey(const QKeyEvent* key) const
{
    // Keys of the number pad carry a modifier of their own, which would spoil the exact
    // comparisons below.
    const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
    const int k = key->key();
    if (mods == Qt::ControlModifier || mods == (Qt::ControlModifier | Qt::ShiftModifier)) {
        switch (k) {
        case Qt::Key_A: case Qt::Key_C: case Qt::Key_V: case Qt::Key_X: case Qt::Key_Z: case Qt::Key_Y:
        case Qt::Key_Insert: case Qt::Key_Return: case Qt::Key_Enter: case Qt::Key_Left: case Qt::Key_Right:
        case Qt::Key_Home: case Qt::Key_End:
            return true;
        default:
            return false;
        }
    }
    if (mods & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    // Reached with no modifier or with Shift, so Shift+Insert and Shift+Delete count as the
    // control's own too, as does any key that types a printable character.
    return k == Qt::Key_Insert || k == Qt::Key_Delete || k == Qt::Key_Backspace || k == Qt::Key_Return ||
           k == Qt::Key_Enter || (!key->text().isEmpty() && key->text().at(0).isPrint());
}

bool TextControl::event(QEvent* event)
{
    // Accepting this event makes Qt deliver the key as an ordinary key press instead of setting
    // off the shortcut.
    if (event->type() == QEvent::ShortcutOverride && ownsKey(static_cast<QKeyEvent*>(event))) {
        event->accept();
        return true;
    }
    // Tab is text here, not a move to the next control.
    if (event->type() == QEvent::KeyPress && !readOnly_) {
        // The base class would use Tab to move the focus before keyPressEvent saw it, hence the
        // direct call. In a read-only control, or with Ctrl or Alt held, Tab takes the usual way.
        auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) &&
            !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            keyPressEvent(key);
            return true;
        }
    }
    return QAbstractScrollArea::event(event);
}

void TextControl::keyPressEvent(QKeyEvent* event)
{
    bool handled = false;
    // Listeners have the first say and can keep the key from the control. They get the address of
    // a local variable, so they must be connected directly; a queued call would write to it after
    // this method has returned.
    emit keyDown(event, &handled);
    if (handled) {
        event->accept();
        return;
    }
    act(event);
}

// The order of the tests matters. The overwrite switch, caret movement, copying and selecting all
// come before the read-only test and so work in a read-only control as well; what changes the text
// comes after it.
void TextControl::act(QKeyEvent* event)
{
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    const int key = event->key();
    QTextCursor& c = doc_->cursor();
    const auto done = [this] {
        ensureCaretVisible();
        viewport()->update();
        notifyStatus();
    };

    // Returns without done(), since setOverwrite repaints and sends the status itself.
    if (key == Qt::Key_Insert && mods == Qt::NoModifier) {
        setOverwrite(!overwrite_);
        return;
    }
    if (moveKey(event)) {
        // An index of -1 stands for no picture: moving the caret gives up the selected one.
        doc_->selectPicture(-1);
        done();
        return;
    }
    // The clipboard and undo keys of every desktop, whatever the platform's own bindings hold.
    const bool ctrlOnly = mods == Qt::ControlModifier;
    const bool shiftOnly = mods == Qt::ShiftModifier;
    const bool copyKey = event->matches(QKeySequence::Copy) || (key == Qt::Key_Insert && ctrlOnly);
    const bool pasteKey = event->matches(QKeySequence::Paste) || (key == Qt::Key_Insert && shiftOnly);
    const bool cutKey = event->matches(QKeySequence::Cut) || (key == Qt::Key_Delete && shiftOnly);
    const bool redoKey = event->matches(QKeySequence::Redo) || (key == Qt::Key_Y && ctrlOnly) ||
                         (key == Qt::Key_Z && mods == (Qt::ControlModifier | Qt::ShiftModifier));
    if (copyKey) {
        doc_->copy();
        return;
    }
    if (event->matches(QKeySequence::SelectAll)) {
        doc_->selectAll();
        done();
        return;
    }
    // An ignored key travels on to the parent widget.
    if (readOnly_) {
        event->ignore();
        return;
    }
    // Has to come before the picture is deselected below, or Delete and cut would act on the text
    // instead.
    if (doc_->selectedPicture() >= 0 && (cutKey || (key == Qt::Key_Delete && mods == Qt::NoModifier))) {
        if (cutKey)
            doc_->cut();
        else
            doc_->deleteSelection();
        done();
        return;
    }
    // Any other key but a modifier held for the next one ends the picture's selection.
    if (key != Qt::Key_Control && key != Qt::Key_Shift && key != Qt::Key_Alt && key != Qt::Key_Meta)
        doc_->selectPicture(-1);
    // Where a key matches both undo and redo, redo wins.
    if (event->matches(QKeySequence::Undo) && !redoKey) {
        doc_->undo();
    } else if (redoKey) {
        doc_->redo();
    } else if (cutKey) {
        doc_->cut();
    } else if (pasteKey) {
        doc_->paste();
    } else if ((key == Qt::Key_Return || key == Qt::Key_Enter) && mods == Qt::ControlModifier) {
        doc_->insertPageBreak();
    } else if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        newParagraph();
    } else if (key == Qt::Key_Backspace) {
        // Anchored pictures are held as characters in the text. A plain Backspace right after one
        // would delete the picture, so that case takes the other branch.
        if (c.hasSelection() || !anchoredPictureAt(doc_->document(), c.position() - 1)) {
            c.deletePreviousChar();
        } else {
            // Past the pictures' characters to the text before them; the caret keeps its place.
            QTextCursor before(&doc_->document());
            // A second cursor does the walking, and the document's own follows the deletion by
            // itself. With "ab" and then two pictures, the caret at 4, this one steps to 3 and 2
            // and deletes the b; the caret ends at 3, still behind both pictures.
            before.setPosition(c.position());
            while (anchoredPictureAt(doc_->document(), before.position() - 1))
                before.setPosition(before.position() - 1);
            before.deletePreviousChar();
        }
    } else if (key == Qt::Key_Delete && mods == Qt::NoModifier) {
        doc_->deleteSelection();
    } else if (key == Qt::Key_Tab || key == Qt::Key_Backtab || event->text() == QStringLiteral("\t")) {
        typeText(QStringLiteral("\t"));
    } else {
        const QString text = event->text();
        if (text.isEmpty() || !text.at(0).isPrint() || (mods & (Qt::ControlModifier | Qt::AltModifier))) {
            event->ignore(); // Esc and the rest are the window's
            return;
        }
        typeText(text);
    }
    done();
}

// True means the key was a movement key, even if the caret had nowhere to go, as with Left at the
// start of the text. Shift keeps the anchor and so extends the selection.
bool TextControl::moveKey(QKeyEvent* event)
{
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    const bool ctrl = mods & Qt::ControlModifier;
    const auto mode = (mods & Qt::ShiftModifier) ? QTextCursor::KeepAnchor : QTextCursor::MoveAnchor;
    if (mods & Qt::AltModifier)
        return false;
    QTextCursor& c = doc_->cursor();
    QTextCursor::MoveOperation op = QTextCursor::NoMove;
    switch (event->key()) {
    case Qt::Key_Left: op = ctrl ? QTextCursor::PreviousWord : QTextCursor::PreviousCharacter; break;
    case Qt::Key_Right: op = ctrl ? QTextCursor::NextWord : QTextCursor::NextCharacter; break;
    case Qt::Key_Up: op = QTextCursor::Up; break;
    case Qt::Key_Down: op = QTextCursor::Down; break;
    case Qt::Key_Home: op = ctrl ? QTextCursor::Start : QTextCursor::StartOfLine; break;
    case Qt::Key_End: op = ctrl ? QTextCursor::End : QTextCursor::EndOfLine; break;
    case Qt::Key_PageUp: moveByPage(-1, mode == QTextCursor::KeepAnchor); return true;
    case Qt::Key_PageDown: moveByPage(1, mode == QTextCursor::KeepAnchor); return true;
    default: return false;
    }
    // With 3 to 7 selected, Left puts the caret at 3 and Right at 7, without a further step. With
    // Ctrl the word movement below applies instead.
    if (mode == QTextCursor::MoveAnchor && c.hasSelection() && !ctrl &&
        (op == QTextCursor::PreviousCharacter || op == QTextCursor::NextCharacter)) {
        // An arrow without Shift ends the selection at its own side.
        c.setPosition(op == QTextCursor::PreviousCharacter ? c.selectionStart() : c.selectionEnd());
        return true;
    }
    c.movePosition(op, mode);
    return true;
}

void TextControl::moveByPage(int direction, bool extend)
{
    // The caret keeps its place in the window, on the text a window further on.
    const int step = viewport()->height();
    // Worked out in content pixels before scrolling, because setting the scroll bar changes both
    // offset() and caretRect().
    const QPoint target = caretRect().center() + offset() + QPoint(0, direction * step);
    QScrollBar* v = verticalScrollBar();
    v->setValue(v->value() + direction * step);
    const int pos = doc_->document().documentLayout()->hitTest(toLayout(QPointF(target)), Qt::FuzzyHit);
    // Near the ends of the document toLayout holds the target on the first or last page, so the
    // caret still gets a position there.
    doc_->cursor().setPosition(std::max(0, pos), extend ? QTextCursor::KeepAnchor : QTextCursor::MoveAnchor);
}

void TextControl::typeText(const QString& text)
{
    QTextCursor& c = doc_->cursor();
    // Comes first because insertText takes over the cursor's character format, which next to a
    // picture could be the picture's.
    clearPictureFormat(c);
    if (overwrite_ && !c.hasSelection()) {
        // Overwrite takes as many characters as it types, never the paragraph's end.
        c.beginEditBlock();
        // One step for each character typed, stopping at the paragraph's end: two characters typed
        // before the last one replace that one and add the other. The edit block makes removal and
        // insertion a single undo step.
        for (qsizetype i = 0; i < text.size() && !c.atBlockEnd(); ++i)
            c.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor);
        c.insertText(text);
        c.endEditBlock();
        return;
    }
    c.insertText(text);
}

void TextControl::newParagraph()
{
    QTextCursor& c = doc_->cursor();
    c.beginEditBlock();
    // Removed first, because the block format read next must be that of the paragraph the caret is
    // left in.
    c.removeSelectedText();
    // The new paragraph never inherits the page break of the one it is split from.
    QTextBlockFormat format = c.blockFormat();
    format.setPageBreakPolicy(QTextFormat::PageBreak_Auto);
    c.insertBlock(format);
    c.endEditBlock();
}

// ---- Mouse ----

void TextControl::mousePressEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    pressAt_ = pos;
    pressButton_ = event->button();
    // Kept for the release, so that a click reports the place where it began. The signal below
    // goes out for any button, ahead of the control's own handling.
    pressPoint_ = pointAt(pos);
    emit pointerPressed(event->button(), event->modifiers(), pressPoint_);
    if (event->button() == Qt::LeftButton) {
        const int page = pressPoint_.page - 1;
        // A handle is asked for first and wins over a picture beneath it: handles reach beyond
        // their picture's edge and may cover a neighbour.
        const int corner = (event->modifiers() & Qt::AltModifier) ? handleAt(pos) : -1;
        const int hit = doc_->anchoredPictureAt(page, pressPoint_.twips);
        if ((event->modifiers() & Qt::AltModifier) && !readOnly_ && (corner >= 0 || hit >= 0)) {
            // Alt+drag: on a handle of the selected picture it resizes it, on a picture it moves it.
            if (corner < 0)
                doc_->selectPicture(hit);
            const std::optional<PlacedPicture> placed = doc_->anchoredPicture(doc_->selectedPicture());
            if (placed) {
                drag_ = corner >= 0 ? Drag::Resize : Drag::Move;
                dragCorner_ = corner;
                dragPage_ = placed->page;
                dragFrom_ = placed->rect;
                dragRect_ = placed->rect;
                // The grab point is kept in twips on the picture's page rather than in pixels, so
                // the drag stays right if the view scrolls meanwhile.
                dragGrab_ = viewToPage(dragPage_, pos);
                viewport()->update();
                event->accept();
                return;
            }
        }
        // A press beside all pictures gives -1 and clears the selection. The caret moves in either
        // case, and with Shift the text selection is extended to it.
        doc_->selectPicture(hit);
        const bool extend = event->modifiers() & Qt::ShiftModifier;
        doc_->cursor().setPosition(pressPoint_.position, extend ? QTextCursor::KeepAnchor : QTextCursor::MoveAnchor);
        viewport()->update();
        notifyStatus();
    }
    event->accept();
}

void TextControl::mouseMoveEvent(QMouseEvent* event)
{
    if (!(event->buttons() & Qt::LeftButton))
        return;
    if (drag_ != Drag::None) {
        // Measured from where the drag began and applied to the rectangle of that moment, so
        // rounding doesn't add up over many moves. The page stays the starting one even if the
        // pointer leaves it.
        const QPointF delta = viewToPage(dragPage_, event->position().toPoint()) - dragGrab_;
        if (drag_ == Drag::Move) {
            dragRect_ = dragFrom_.translated(delta);
        } else {
            // The corner dragged follows the pointer; the opposite one stays.
            QPointF a = dragFrom_.topLeft();
            // Corners run clockwise from 0 at the top left. Point a holds the left and top edges,
            // b the right and bottom ones, so corner 1, the top right, changes the x of b and the
            // y of a.
            QPointF b = dragFrom_.bottomRight();
            (dragCorner_ == 0 || dragCorner_ == 3 ? a : b).rx() += delta.x();
            (dragCorner_ == 0 || dragCorner_ == 1 ? a : b).ry() += delta.y();
            // Dragging a corner past the opposite one swaps the edges; normalizing turns the
            // rectangle the right way round again.
            dragRect_ = QRectF(a, b).normalized();
        }
        viewport()->update();
        return;
    }
    // Up to this distance the movement still counts as a click, and a picture selected by the
    // press stays selected.
    if ((event->position().toPoint() - pressAt_).manhattanLength() > QApplication::startDragDistance())
        doc_->selectPicture(-1); // a drag without Alt selects text
    doc_->cursor().setPosition(positionAt(event->position().toPoint()), QTextCursor::KeepAnchor);
    ensureCaretVisible();
    viewport()->update();
    notifyStatus();
}

void TextControl::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    // A click ends with the button it began with, close to where it began.
    const bool click = event->button() == pressButton_ &&
                       (pos - pressAt_).manhattanLength() <= QApplication::startDragDistance();
    // Cleared because the second press of a double click arrives as mouseDoubleClickEvent, which
    // doesn't set it. The release after that matches no button, and no second click is reported.
    pressButton_ = Qt::NoButton;
    if (drag_ != Drag::None) {
        const Drag drag = drag_;
        drag_ = Drag::None;
        // A drag too short to count, or a rectangle under one twip wide or high, leaves the
        // picture as it was. An Alt press on a picture ends in this branch, so no click signal
        // follows it.
        if (!click && dragRect_.width() >= 1 && dragRect_.height() >= 1) {
            // A move takes the size from the start of the drag, so that the arithmetic of shifting
            // can't alter it.
            const QRectF rect = drag == Drag::Move ? QRectF(dragRect_.topLeft(), dragFrom_.size()) : dragRect_;
            // The selection follows the index handed back, not the one used for the call.
            doc_->selectPicture(doc_->placeAnchoredPicture(doc_->selectedPicture(), dragPage_, rect));
            notifyStatus();
        }
        viewport()->update();
        return;
    }
    if (!click)
        return;
    emit pointerClicked(event->button(), event->modifiers(), pressPoint_);
    if (event->button() == Qt::RightButton)
        emit rightClicked(pressPoint_, event->globalPosition().toPoint());
}

void TextControl::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // On a picture a second click selects the picture, not a word under it.
    const TextPoint at = pointAt(event->position().toPoint());
    if (const int hit = doc_->anchoredPictureAt(at.page - 1, at.twips); hit >= 0) {
        doc_->selectPicture(hit);
        viewport()->update();
        return;
    }
    QTextCursor& c = doc_->cursor();
    // The caret is set first, as the word selected is the one around it.
    c.setPosition(positionAt(event->position().toPoint()));
    c.select(QTextCursor::WordUnderCursor);
    viewport()->update();
    notifyStatus();
}

// ---- Painting ----

void TextControl::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    updateScrollBars();
}

void TextControl::scrollContentsBy(int, int)
{
    // The whole viewport is drawn again from the new offset; no pixels are shifted.
    viewport()->update();
}

void TextControl::paintEvent(QPaintEvent* event)
{
    // The TextDocument may hold another QTextDocument by now; the signals must come from the one
    // about to be drawn.
    connectDocument();
    QPainter painter(viewport());
    const QRect area = event->rect();
    const QPoint off = offset();
    painter.fillRect(area, mode_ == ViewMode::PageLayout ? palette().color(QPalette::Dark) : QColor(Qt::white));

    QAbstractTextDocumentLayout* layout = doc_->document().documentLayout();
    QAbstractTextDocumentLayout::PaintContext context;
    context.cursorPosition = -1; // drawn below, at a size seen at every zoom
    context.palette.setColor(QPalette::Text, Qt::black);
    const QTextCursor& cursor = doc_->cursor();
    if (cursor.hasSelection()) {
        QAbstractTextDocumentLayout::Selection selection;
        selection.cursor = cursor;
        selection.format.setBackground(palette().brush(QPalette::Active, QPalette::Highlight));
        selection.format.setForeground(palette().brush(QPalette::Active, QPalette::HighlightedText));
        context.selections.append(selection);
    }

    // The exposed area is in viewport pixels; the scroll offset turns it into content pixels, and
    // pages outside it are left out.
    const int first = pageAtContentY(area.top() + off.y());
    const int last = pageAtContentY(area.bottom() + off.y());
    for (int p = first; p <= last; ++p) {
        const Sheet s = sheet(p);
        const QRect target = s.target.translated(-off);
        if (mode_ == ViewMode::PageLayout) {
            painter.setPen(Qt::black);
            // The outline lies one pixel outside the sheet on all four sides, so the white fill
            // that follows doesn't cover it.
            painter.drawRect(target.adjusted(-1, -1, 0, 0));
            painter.fillRect(target, Qt::white);
        } else {
            // The end of a page in running text.
            painter.fillRect(QRect(area.left(), target.bottom() + 1, area.width(), 1), Qt::gray);
        }
        const QRect visible = target & area;
        if (visible.isEmpty())
            continue;
        painter.save();
        painter.setClipRect(visible);
        // These three calls take effect on a point in reverse: away from the source's corner,
        // scaled, then to the target's corner. The scale comes from the rounded target and not
        // from scaleX(), so the drawing fits the sheet's pixels and agrees with toLayout().
        painter.translate(target.topLeft());
        painter.scale(target.width() / s.source.width(), target.height() / s.source.height());
        painter.translate(-s.source.topLeft());
        // Only the lines of the part of the page in sight.
        const QRectF seen = painter.transform().inverted().mapRect(QRectF(visible));
        // Cutting at the source keeps lines of the neighbouring pages, which follow directly in
        // the layout, out of this one.
        context.clip = seen & s.source;
        layout->draw(&painter, context);
        doc_->drawPictures(painter, p);
        if (controlChars_)
            drawControlChars(painter, context.clip);
        if (gridLines_)
            drawGridLines(painter, context.clip);
        painter.restore();
    }

    // Drawn after the loop in plain viewport pixels, so the handles keep their size at any zoom.
    drawPictureSelection(painter);

    const QRect caret = caretRect();
    if (caret.intersects(area))
        painter.fillRect(caret, overwrite_ ? QColor(Qt::darkBlue) : QColor(Qt::black));
}

void TextControl::setTableGridLines(bool on)
{
    gridLines_ = on;
    viewport()->update();
}

void TextControl::drawGridLines(QPainter& painter, const QRectF& clip) const
{
    const QTextDocument& doc = doc_->document();
    QAbstractTextDocumentLayout* layout = doc.documentLayout();
    QPen pen(Qt::gray, 1, Qt::DotLine);
    // A cosmetic pen stays one pixel wide whatever the painter's scale; otherwise the line would
    // be one twip wide and all but vanish.
    pen.setCosmetic(true);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    // Table lengths are at 96 dots an inch; the layout is in twips.
    constexpr double kTwipsPerLength = 1440.0 / 96.0;
    for (QTextFrame* frame : doc.rootFrame()->childFrames()) {
        const auto* table = qobject_cast<const QTextTable*>(frame);
        if (!table || !layout->frameBoundingRect(frame).intersects(clip))
            continue;
        // A padding of 4 becomes 60 twips.
        const double pad = table->format().cellPadding() * kTwipsPerLength;
        // A cell's text band from its blocks; a row as high as its highest cell.
        std::vector<QRectF> cells(static_cast<std::size_t>(table->rows() * table->columns()));
        // The start values lie the wrong way round on purpose, so that the first cell measured
        // replaces both of them.
        std::vector<std::pair<double, double>> rows(static_cast<std::size_t>(table->rows()), {1e12, -1e12});
        for (int r = 0; r < table->rows(); ++r) {
            for (int c = 0; c < table->columns(); ++c) {
                const QTextTableCell cell = table->cellAt(r, c);
                QRectF band;
                for (auto it = cell.begin(); !it.atEnd(); ++it)
                    if (it.currentBlock().isValid())
                        band |= layout->blockBoundingRect(it.currentBlock());
                cells[static_cast<std::size_t>(r * table->columns() + c)] = band;
                auto& row = rows[static_cast<std::size_t>(r)];
                row.first = std::min(row.first, band.top());
                row.second = std::max(row.second, band.bottom());
            }
        }
        // A second pass, because a row's height is known only when all its cells have been
        // measured.
        for (int r = 0; r < table->rows(); ++r) {
            const auto& row = rows[static_cast<std::size_t>(r)];
            for (int c = 0; c < table->columns(); ++c) {
                const QRectF band = cells[static_cast<std::size_t>(r * table->columns() + c)];
                const QRectF outline(QPointF(band.left() - pad, row.first - pad),
                                     QPointF(band.right() + pad, row.second + pad));
                if (outline.intersects(clip))
                    painter.drawRect(outline);
            }
        }
    }
}

// ---- Pictures ----

double TextControl::visibleTop() const
{
    int page = 0;
    // The top left corner of the view as a layout position, in dots from the document's start.
    const QPointF at = toLayout(QPointF(offset()), &page);
    // Above the first sheet's top (the gap) counts as its top.
    return std::max(at.y(), page * static_cast<double>(doc_->page().paperHeight));
}

QPointF TextControl::viewToPage(int page, const QPoint& viewportPos) const
{
    // Like toLayout, but the page is given and the result isn't clamped, so a drag may lead to
    // negative values or beyond the paper. The y is counted from that page's top.
    const Sheet s = sheet(page);
    const QPointF content = QPointF(viewportPos + offset());
    const double x = s.source.left() + (content.x() - s.target.left()) * s.source.width() / s.target.width();
    const double y = s.source.top() + (content.y() - s.target.top()) * s.source.height() / s.target.height();
    return {x, y - page * static_cast<double>(doc_->page().paperHeight)};
}

QRectF TextControl::pictureToView(int page, const QRectF& twips) const
{
    const Sheet s = sheet(page);
    // The way back from viewToPage: a picture's rectangle is relative to its page, while the
    // sheet's source counts through the document. On page 1 of paper 15840 high, a y of 1440
    // becomes 17280 before it is scaled.
    const double top = page * static_cast<double>(doc_->page().paperHeight);
    const auto map = [&](QPointF p) {
        return QPointF(s.target.left() + (p.x() - s.source.left()) * s.target.width() / s.source.width(),
                       s.target.top() + (p.y() + top - s.source.top()) * s.target.height() / s.source.height()) -
               QPointF(offset());
    };
    return QRectF(map(twips.topLeft()), map(twips.bottomRight()));
}

namespace {
constexpr int kHandle = 7; // pixels: the side of a picture's handle
// The corner numbers are those mouseMoveEvent uses to choose the edges it moves; both must keep
// the same order.
QRectF handleRect(const QRectF& r, int corner)
{
    const QPointF at = corner == 0 ? r.topLeft() : corner == 1 ? r.topRight() : corner == 2 ? r.bottomRight()
                                                                                          : r.bottomLeft();
    return QRectF(at - QPointF(kHandle / 2.0, kHandle / 2.0), QSizeF(kHandle, kHandle));
}
} // namespace

int TextControl::handleAt(const QPoint& viewportPos) const
{
    const std::optional<PlacedPicture> placed = doc_->anchoredPicture(doc_->selectedPicture());
    if (!placed)
        return -1;
    const QRectF r = pictureToView(placed->page, placed->rect);
    // Two more pixels around a handle make it 11 wide for the mouse. On a tiny picture whose
    // handles overlap, the lowest corner number wins.
    for (int corner = 0; corner < 4; ++corner)
        if (handleRect(r, corner).adjusted(-2, -2, 2, 2).contains(QPointF(viewportPos)))
            return corner;
    return -1;
}

void TextControl::drawPictureSelection(QPainter& painter) const
{
    const std::optional<PlacedPicture> placed = doc_->anchoredPicture(doc_->selectedPicture());
    if (!placed)
        return;
    painter.save();
    const QRectF r = pictureToView(placed->page, placed->rect);
    painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(r);
    for (int corner = 0; corner < 4; ++corner) {
        painter.fillRect(handleRect(r, corner), Qt::white);
        painter.setPen(Qt::black);
        painter.drawRect(handleRect(r, corner));
    }
    // During a drag the document isn't touched: the old outline stays, and a dashed one shows
    // where the picture would go on release.
    if (drag_ != Drag::None) {
        painter.setPen(QPen(Qt::darkBlue, 1, Qt::DashLine));
        painter.drawRect(pictureToView(dragPage_, dragRect_));
    }
    painter.restore();
}

void TextControl::drawControlChars(QPainter& painter, const QRectF& clip) const
{
    const QTextDocument& doc = doc_->document();
    const RtfPage paper = doc_->page();
    // Finds the text at the top of the visible part, so the loop can start there instead of at the
    // document's first block.
    const int from = doc.documentLayout()->hitTest(clip.topLeft(), Qt::FuzzyHit);
    QPen pen(QColor(0x60, 0x60, 0xA0));
    pen.setCosmetic(true);
    painter.setPen(pen);
    // Marks take no room: they are drawn over the layout, never put into it.
    for (QTextBlock b = doc.findBlock(std::max(0, from)); b.isValid(); b = b.next()) {
        const QTextLayout* layout = b.layout();
        const QPointF origin = originOf(doc, b);
        // Blocks follow one another downwards, so the first one below the visible part ends the
        // work.
        if (origin.y() > clip.bottom())
            break;
        if (!layout || layout->lineCount() == 0)
            continue;
        const QString text = b.text();
        for (qsizetype i = text.indexOf(u'\t'); i >= 0; i = text.indexOf(u'\t', i + 1)) {
            const QTextLine line = layout->lineForTextPosition(static_cast<int>(i));
            const double x0 = origin.x() + line.cursorToX(static_cast<int>(i));
            const double x1 = origin.x() + line.cursorToX(static_cast<int>(i) + 1);
            const double y = origin.y() + line.y() + line.ascent() * 0.6;
            const double w = x1 - x0;
            // The arrow keeps 15 % of the tab's width free at both ends, and its head has an upper
            // limit: a tab 720 wide gets a shaft from 108 to 612 and a head of 80.
            const double head = std::min(w * 0.3, 80.0);
            painter.drawLine(QPointF(x0 + w * 0.15, y), QPointF(x1 - w * 0.15, y));
            painter.drawLine(QPointF(x1 - w * 0.15, y), QPointF(x1 - w * 0.15 - head, y - head * 0.6));
            painter.drawLine(QPointF(x1 - w * 0.15, y), QPointF(x1 - w * 0.15 - head, y + head * 0.6));
        }
        const QTextLine end = layout->lineAt(layout->lineCount() - 1);
        QFont mark(doc.defaultFont());
        // The painter works in layout dots here, so the font's pixel size is given in dots and
        // follows the zoom. The mark is as high as the last line's ascent.
        mark.setPixelSize(std::max(1, static_cast<int>(std::lround(end.ascent()))));
        painter.setFont(mark);
        const double baseline = origin.y() + end.y() + end.ascent();
        painter.drawText(QPointF(origin.x() + end.cursorToX(static_cast<int>(text.size())) + 20, baseline),
                         QString(QChar(0x00B6)));
        const QTextBlock next = b.next();
        if (next.isValid() && breaksBefore(next)) {
            // The break below the last line of its page, within the page's text.
            const double pageEnd = std::floor(baseline / paper.paperHeight) * paper.paperHeight + paper.paperHeight -
                                   paper.marginBottom;
            // The line goes 90 dots below the text but stays above the bottom margin. With paper
            // 15840 high and a margin of 1440, a baseline at 16000 is on page 1, whose text ends
            // at 30240, so y is at most 30230.
            const double y = std::min(origin.y() + end.y() + end.height() + 90, pageEnd - 10);
            const double left = paper.marginLeft;
            const double right = paper.paperWidth - paper.marginRight;
            QPen dotted(pen);
            dotted.setStyle(Qt::DotLine);
            painter.setPen(dotted);
            painter.drawLine(QPointF(left, y), QPointF(right, y));
            // Back to the solid pen, which also draws the caption and the marks of the blocks that
            // follow.
            painter.setPen(pen);
            QFont label(doc.defaultFont());
            label.setPixelSize(160); // 8 points
            painter.setFont(label);
            const QString caption = QStringLiteral("Page Break");
            const double width = QFontMetricsF(label).horizontalAdvance(caption) * 1.2;
            const QRectF box((left + right - width) / 2, y - 100, width, 200);
            // The white box interrupts the dotted line behind the caption; the width factor of 1.2
            // leaves some room beside the words.
            painter.fillRect(box, Qt::white);
            painter.drawText(box, Qt::AlignCenter, caption);
        }
    }
}

} // namespace plat
