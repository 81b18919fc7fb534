#pragma once
// The text control: a TextDocument on screen, as white sheets on grey (page layout) or as running
// text with a line at every page end (normal), at 10 to 400 percent, edited with the keys and the
// mouse. It draws the document's own layout (1440 dots an inch) scaled by zoom x screen dots / 1440
// and never lays the text out itself, so a page on screen holds the lines it holds on paper, in
// either mode and with or without the control characters. Everything it knows about pages, lines
// and the caret it asks the document.
//
// The window that holds it hears about keys and clicks through the signals below; see
// platform/README.md ("Text control").
#include "platform/TextDocument.h"

#include <QAbstractScrollArea>
#include <QPointF>
#include <QPointer>
#include <QRect>
#include <QTextDocument>

#include <memory>
#include <vector>

class QKeyEvent;

namespace plat {

// The view modes by their numbers: 0 normal, 2 the centred page layout.
enum class ViewMode { Normal = 0, PageLayout = 2 };

// Where a pointer event happened in the text.
struct TextPoint {
    int page = 1;       // from 1
    QPointF twips;      // on that page, from its top left corner (the paper's, margins included)
    int position = 0;   // the document position nearest to it (as the caret would go there)
};

class TextControl : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit TextControl(QWidget* parent = nullptr);
    ~TextControl() override;

    // The document shown and edited. Call documentReplaced() after loading into it (a load makes a
    // new layout); the control also notices on its next paint.
    void setDocument(std::shared_ptr<TextDocument> document);
    TextDocument* document() const { return doc_.get(); }
    void documentReplaced();

    // ---- View ----
    ViewMode viewMode() const { return mode_; }
    void setViewMode(ViewMode mode);
    // Display zoom in percent, held to 10..400. It never touches the document or its print zoom.
    int zoom() const { return zoom_; }
    void setZoom(int percent);
    // Print zoom in percent: the scale at which pages are rendered onto another device (the print
    // preview's pictures, a printer), apart from the display zoom. Kept here for whoever renders.
    int printZoom() const { return printZoom_; }
    void setPrintZoom(int percent) { printZoom_ = percent; }
    bool showControlChars() const { return controlChars_; }
    void setShowControlChars(bool on);
    bool overwrite() const { return overwrite_; }
    // Grid lines: a dotted outline of every table cell, drawn in the view only (the document and
    // its printing keep their own borders).
    bool tableGridLines() const { return gridLines_; }
    void setTableGridLines(bool on);
    void setOverwrite(bool on);
    // Read-only: the caret and the selection move, the text does not change.
    bool isReadOnly() const { return readOnly_; }
    void setReadOnly(bool on) { readOnly_ = on; }

    // ---- What the bars show ----
    CaretPlace caretPlace() const;
    // Pages drawn: always the document's page count.
    int pageCount() const;

    // ---- Geometry, in pixels of the scrolled content (viewport pixels + scroll offset) ----
    // Page `page` (from 0): the sheet in page layout, the page's text band (paper width, margin to
    // margin in height) in normal mode.
    QRect pageRect(int page) const;
    // The caret as drawn, in viewport pixels.
    QRect caretRect() const;
    void ensureCaretVisible();

    // ---- Anchored pictures: a click selects one (handles at its corners), Alt+drag on it moves
    // it, Alt+drag on a handle resizes it, Delete removes it, Ctrl+X cuts it. Each one undo step.
    // The selection is the document's (TextDocument::selectedPicture), so cut and delete from
    // any menu take the picture. A key that moves the caret or types ends it.
    // The layout y (twips) of the top of what is in sight.
    double visibleTop() const;

    // ---- A formatting change made from outside (the button bar): the control does not paint
    // between begin and end, and paints once at the end. Nested pairs count.
    void beginFormatChange();
    void endFormatChange();
    bool isFormatChanging() const { return formatDepth_ > 0; }

signals:
    // A key before the control acts on it. A handler that sets *handled keeps the control from
    // acting (the key is then the window's alone). The caret still stands where it was.
    void keyDown(QKeyEvent* event, bool* handled);
    // The right button pressed and released on the text (the place of the press).
    void rightClicked(const plat::TextPoint& at, const QPoint& globalPos);
    // The page view's two pointer events: a press, and a click (release at the press's place).
    void pointerPressed(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, const plat::TextPoint& at);
    void pointerClicked(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, const plat::TextPoint& at);
    void formatChangeStarted();
    void formatChangeEnded();
    // Caret page, line or column, insert or overwrite, or zoom changed.
    void statusChanged();

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    struct Sheet {
        QRectF source; // layout twips
        QRect target;  // content pixels
    };
    void connectDocument();
    double scaleX() const;
    double scaleY() const;
    QSize pagePixels() const;
    int bandPixels() const;
    Sheet sheet(int page) const;
    int pageAtContentY(int y) const;
    QPointF toContent(const QPointF& layout) const;
    QPointF toLayout(const QPointF& content, int* page = nullptr) const;
    QPoint offset() const;
    TextPoint pointAt(const QPoint& viewportPos) const;
    int positionAt(const QPoint& viewportPos) const;
    QRectF caretLayoutRect() const;
    void updateScrollBars();
    void notifyStatus();
    bool ownsKey(const QKeyEvent* key) const;
    void act(QKeyEvent* event);
    bool moveKey(QKeyEvent* event);
    void typeText(const QString& text);
    void newParagraph();
    void moveByPage(int direction, bool extend);
    void edited();
    void drawControlChars(QPainter& painter, const QRectF& clip) const;
    void drawGridLines(QPainter& painter, const QRectF& clip) const;
    // Pictures: a rectangle in twips on page `page` in viewport pixels, a viewport point in
    // twips on page `page` (not held to that page), and the selected picture's handle at a point.
    QRectF pictureToView(int page, const QRectF& twips) const;
    QPointF viewToPage(int page, const QPoint& viewportPos) const;
    int handleAt(const QPoint& viewportPos) const;
    void drawPictureSelection(QPainter& painter) const;

    enum class Drag { None, Move, Resize };

    std::shared_ptr<TextDocument> doc_;
    // The laid-out document the signals come from; a load replaces it (and ends its connections).
    QPointer<QTextDocument> connected_;
    std::vector<QMetaObject::Connection> connections_;
    bool scrollPending_ = false;
    ViewMode mode_ = ViewMode::PageLayout;
    int zoom_ = 100;
    int printZoom_ = 100;
    bool controlChars_ = false;
    bool gridLines_ = false;
    bool overwrite_ = false;
    bool readOnly_ = false;
    int formatDepth_ = 0;
    bool statusPending_ = false;
    CaretPlace lastPlace_;
    bool lastOverwrite_ = false;
    int lastZoom_ = 100;
    QPoint pressAt_;
    Qt::MouseButton pressButton_ = Qt::NoButton;
    TextPoint pressPoint_;
    Drag drag_ = Drag::None;
    int dragCorner_ = 0;   // 0 top left, 1 top right, 2 bottom right, 3 bottom left
    int dragPage_ = 0;     // the picture's page when the drag began
    QRectF dragFrom_;      // its rectangle then, twips on that page
    QPointF dragGrab_;     // the press, twips on that page
    QRectF dragRect_;      // where it would go now
};

} // namespace plat
