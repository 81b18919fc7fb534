#pragma once
// The editable text document behind the editor, the page view, the simple viewer and the preview:
// a QTextDocument laid out on pages at one fixed resolution (1440 dots an inch, so one layout dot
// is one twip) whatever shows it. The pages drawn on screen are those on paper, and a place kept as
// "page 2, line 17" lands on the same line every time: lines are the layout lines of a page, not
// paragraphs, and a page break is a format of the paragraph it starts, never a character.
//
// Headless: it draws onto any QPainter (screen, printer, PDF, a recording); the clipboard is the
// application's. plat::PagedReport (PageLayout.h) is a read-only use of it.
#include "platform/Pictures.h"
#include "platform/Rtf.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QPointF>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QPainter;
class QRectF;
class QTextCursor;
class QTextDocument;

namespace plat {

// The format codes of documents loaded and saved.
enum class DocFormat {
    Text = 1,     // plain text, Windows-1252, CR LF; a form feed is a page break
    HtmlText = 2, // plain text for the HTML rewrite: as Text, page breaks as plain line ends
    Own = 3,      // the document's own format: our rich text, so every format survives
    Html = 4,     // HTML (Qt's reader and writer), UTF-8
    Rtf = 5,      // rich text (platform/Rtf)
    Word = 9,     // saved as rich text; only a file that is rich text opens
    Pdf = 12,     // saved by drawing the pages; never opened
};
// True for the codes above.
bool isDocFormat(int code);

// A character attribute of the selection: Mixed when the selection holds text with and without
// it. Setting Mixed leaves the text as it is.
enum class FontState { Off, On, Mixed };

enum class Alignment { Left, Right, Centre, Justify, Mixed };

// The caret's place: page and line from 1 (the layout lines of that page), column from 0.
struct CaretPlace {
    int page = 1;
    int line = 1;
    int column = 0;

    friend bool operator==(const CaretPlace&, const CaretPlace&) = default;
};

// One piece of text as drawn: its place on the page in twips (left end of the base line).
struct DrawnText {
    QPointF at;
    QString text;
};
// One picture as drawn: its rectangle on the page in twips and its size in pixels.
struct DrawnPicture {
    QRectF at;
    QSize pixels;
};
// What a recording holds of one page.
struct RecordedPage {
    std::vector<DrawnText> texts;
    std::vector<DrawnPicture> pictures;
    // The page's text lines from top to bottom, the pieces of one base line joined from left to
    // right, trailing blanks cut.
    QStringList lines() const;
};

// What a Word file that is no rich text, and a PDF file, say when they are opened.
inline constexpr char kWordNotReadable[] =
    "This Word document cannot be read: only Word documents saved as Rich Text (RTF) can be opened.";
inline constexpr char kPdfNotReadable[] =
    "A PDF file cannot be opened: documents are saved as PDF, never read from it.";

class TextDocument {
public:
    // An empty document on the editor's page (letter, the rich-text default margins), "Courier New"
    // 10 points, single spacing.
    TextDocument();
    ~TextDocument();
    TextDocument(const TextDocument&) = delete;
    TextDocument& operator=(const TextDocument&) = delete;

    // ---- Documents ----
    // Replaces the document with `data` in `format`; rich text also sets the page. False with a
    // message for the user (the document unchanged) when the data cannot be read in that format.
    // The caret goes to the start, the undo history is cleared.
    bool load(QByteArrayView data, DocFormat format, QString* error = nullptr);
    // The document in `format`.
    QByteArray save(DocFormat format) const;
    // The same with files; a saved file is replaced only when it is whole (the old one stays on a
    // failure). False with the reason.
    bool loadFile(const QString& path, DocFormat format, QString* error = nullptr);
    bool saveFile(const QString& path, DocFormat format, QString* error = nullptr) const;
    // The selection in the document's own format (DocFormat::Own); load it back with load().
    QByteArray selectionData() const;
    // The whole text: paragraphs joined by "\n", a page break as "\f" before its paragraph.
    QString text() const;

    // ---- Page ----
    RtfPage page() const;
    void setPage(const RtfPage& page);
    int pageCount() const;
    CaretPlace caret() const;
    // False (the caret stays) when the page, the line on that page or the column does not exist.
    bool setCaret(const CaretPlace& place);
    // Replaces the selection by a page break: the caret's line becomes the first of the next page.
    void insertPageBreak();

    // ---- Characters and paragraphs of the selection (of the caret when nothing is selected) ----
    QString fontName() const; // empty: mixed
    void setFontName(const QString& name);
    double fontSize() const; // points; 0: mixed
    void setFontSize(double points);
    FontState bold() const;
    FontState italic() const;
    FontState underline() const;
    void setBold(FontState state);
    void setItalic(FontState state);
    void setUnderline(FontState state);
    // 0xRRGGBB; -1 mixed. Text without a colour of its own is black; text without a background
    // reads white, and setting white takes the background away.
    int textColor() const;
    void setTextColor(int rgb);
    int backColor() const;
    void setBackColor(int rgb);
    Alignment alignment() const;
    void setAlignment(Alignment alignment);
    int lineSpacing() const; // percent of the font's line height (below 100 too); 0: mixed
    void setLineSpacing(int percent);

    // ---- Settings kept with the document and returned as set ----
    int16_t textOption() const { return textOption_; }
    void setTextOption(int16_t value) { textOption_ = value; }
    int htmlStylesheetOption() const { return stylesheetOption_; } // 0 to 3
    void setHtmlStylesheetOption(int option);
    QString htmlStylesheetFile() const { return stylesheetFile_; }
    void setHtmlStylesheetFile(const QString& name) { stylesheetFile_ = name; }
    bool spacingSetting() const { return spacingSetting_; }
    void setSpacingSetting(bool on) { spacingSetting_ = on; }

    // ---- Selection and editing ----
    int selStart() const;
    int selLength() const;
    void setSelection(int start, int length);
    QString selText() const;
    bool hasSelection() const;
    void selectAll();
    void collapseSelection(); // to the selection's start
    // Typing: the text replaces the selection.
    void insertText(const QString& text);
    bool canCut() const;
    bool canCopy() const;
    bool canPaste() const;
    bool canDelete() const;
    bool canUndo() const;
    bool canRedo() const;
    void cut();             // the selected picture, else the selection
    void copy() const;
    void paste();
    void deleteSelection(); // the selected picture, else the selection or the character after the caret
    void undo();
    void redo();
    // The caret and the selection themselves, for the text control that moves them with the keys
    // and the mouse and types through them (so that the undo history groups its edits). A load
    // keeps the object and moves it to the start of the new document.
    QTextCursor& cursor();
    const QTextCursor& cursor() const;

    // ---- Pictures (platform/Pictures.h); every change is one undo step ----
    // Anchors `picture` (its x and y are ignored) with its top left corner at `topLeft`: x twips
    // from the page's left edge, y twips from the top of the laid-out document (page n starts at
    // n x paper height). Returns its character's position.
    int insertAnchoredPicture(const Picture& picture, QPointF topLeft);
    // Puts `picture` in the line at the caret, in place of the selection.
    void insertInlinePicture(const Picture& picture);
    // The anchored pictures in the order they are drawn (the later over the earlier).
    std::vector<PlacedPicture> anchoredPictures() const;
    std::optional<PlacedPicture> anchoredPicture(int position) const;
    // The topmost anchored picture at `onPage` (twips) on page `page` (from 0); -1: none.
    int anchoredPictureAt(int page, QPointF onPage) const;
    // Gives the anchored picture at `position` the rectangle `rect` (twips on page `page`),
    // anchored anew to the paragraph whose first line is the last to start at or above its top
    // edge. Returns the picture's new position; -1 when there is no anchored picture there.
    int placeAnchoredPicture(int position, int page, const QRectF& rect);
    // Removes the picture at `position`; with `cut` it goes onto the clipboard first (paste puts
    // it back with its place and size, in the caret's paragraph). The caret goes to its place.
    void removePicture(int position, bool cut = false);
    // The selected anchored picture (a click on it selects it): its position, -1 for none. It
    // follows its character through edits and ends when the character goes or a load replaces
    // the document. With one selected, cut() and deleteSelection() take the picture.
    int selectedPicture() const;
    void selectPicture(int position); // -1: none
    // Draws the anchored pictures of page `page` (from 0) cut at its edges; the painter is in the
    // layout's coordinates (page n from n x paper height).
    void drawPictures(QPainter& painter, int page) const;

    // ---- Output ----
    // Draws page `page` (from 0) into `target` (device coordinates of the painter) at `printZoom`
    // percent, anchored at its top left corner. With `paper` the target is first filled white
    // (screens); printers and PDF get only the text.
    void drawPage(QPainter& painter, int page, const QRectF& target, bool paper = false, int printZoom = 100) const;
    // Pages `first` to `last` (from 0; -1 for the last; clamped) onto a paged device whose painter
    // is open, each into `target`, `newPage` between two, the whole range `copies` times: one job.
    // False when a new page could not be started.
    bool drawPages(QPainter& painter, const QRectF& target, const std::function<bool()>& newPage, int first = 0,
                   int last = -1, int copies = 1, int printZoom = 100) const;
    // The pages as drawn onto a recording.
    std::vector<RecordedPage> record() const;
    // The pages as a PDF file (pages `first` to `last` from 0), replaced only when whole.
    bool writePdf(const QString& path, const QString& title, int first = 0, int last = -1,
                  QString* error = nullptr) const;

    // The laid-out document. Changing it directly bypasses the caret; read-only uses and the
    // report layout (PageLayout) take it. A load replaces it: take it again after one.
    const QTextDocument& document() const;
    QTextDocument& document();

private:
    friend class PagedReport;
    // load() with `prepare` run on the new document before it is laid out (a report's formats
    // put on all of a long text cost a second layout afterwards).
    bool load(QByteArrayView data, DocFormat format, QString* error,
              const std::function<void(QTextDocument&)>& prepare);

    struct Impl;
    std::unique_ptr<Impl> d;
    int16_t textOption_ = 0;
    int stylesheetOption_ = 0;
    QString stylesheetFile_;
    bool spacingSetting_ = false;
};

} // namespace plat
