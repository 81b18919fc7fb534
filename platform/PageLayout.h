#pragma once
// A report laid out on pages: the text report "Screen.Txt" (a form feed starts a new page) or the
// rich one "Screen.Rtf", on the paper, margins, font and line spacing of a page setup. It is a
// read-only use of the text document (TextDocument.h), laid out at one fixed resolution (1440 dots
// an inch, so one dot is one twip) whatever shows it, and every page is drawn from it onto the
// screen, a printer, a PDF file or a recording: the page count and the lines of each page are the
// same everywhere, and the same as the editor's.
#include "platform/TextDocument.h"

#include <QByteArrayView>
#include <QPageLayout>
#include <QPointF>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class QPainter;
class QRectF;
class QTextDocument;

namespace plat {

// Paper and text of a printout. Sizes and margins in twips; the paper as it lies (a landscape
// page is wider than high).
struct PageSetup {
    int paperWidth = 12240; // letter, 8.5 x 11 inches
    int paperHeight = 15840;
    int marginTop = 360;
    int marginBottom = 720;
    int marginLeft = 360;
    int marginRight = 360;
    QString fontName = QStringLiteral("Courier New");
    double fontSize = 10;  // points
    int lineSpacing = 98;  // percent of the font's line height
    bool bold = false;     // set on every character when true; a rich report keeps its own otherwise
    bool italic = false;
    bool underline = false;
    int copies = 1;        // of a job drawn on the print surface: the printer makes them

    bool landscape() const { return paperWidth > paperHeight; }
};

class PagedReport {
public:
    // A text report, Windows-1252, lines ended by CR LF (or LF); a form feed starts a new page
    // and what follows it on its line stands at the top of that page.
    static PagedReport fromText(QByteArrayView win1252, const PageSetup& setup);
    // A rich report; the setup's font name and size are put on all of its text.
    static PagedReport fromRtf(QByteArrayView rtf, const PageSetup& setup);
    // Reads the file; false with the system's reason when it cannot be read.
    static bool fromFile(const QString& path, bool isText, const PageSetup& setup, PagedReport& report,
                         QString* error);
    // A document as it stands, read-only: its own page, fonts and spacing (printing a document).
    static PagedReport of(std::shared_ptr<const TextDocument> document);

    PagedReport();
    PagedReport(PagedReport&&) noexcept;
    PagedReport& operator=(PagedReport&&) noexcept;
    ~PagedReport();

    const PageSetup& setup() const;
    int pageCount() const;
    // Draws page `page` (from 0) scaled into `target` (device coordinates of the painter). With
    // `paper` the page is first filled white (screens); printers and PDF get only the text.
    void drawPage(QPainter& painter, int page, const QRectF& target, bool paper = false) const;
    // The pages as drawn onto a recording.
    std::vector<RecordedPage> record() const;
    // Pages `first` to `last` (from 0; -1 for the last; clamped) onto a paged device whose
    // painter is open, each into `target`, `newPage` between two, the whole range `copies` times.
    // False when a new page could not be started.
    bool drawPages(QPainter& painter, const QRectF& target, const std::function<bool()>& newPage, int first = 0,
                   int last = -1, int copies = 1) const;
    // The laid-out document (read-only use: searching, the viewer's text).
    const QTextDocument& document() const;
    const TextDocument& textDocument() const;
    // The same document, shared: the viewer's text control shows it.
    std::shared_ptr<const TextDocument> sharedDocument() const;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

// The paper of the setup for a printer or PDF writer, without margins of its own (the layout
// holds them): a landscape page is the portrait paper turned.
QPageLayout pageLayoutOf(const PageSetup& setup);
QPageLayout pageLayoutOf(const RtfPage& page);

// The report as a PDF file (pages `first` to `last` from 0, -1 for the last), paper and title as
// given. False with the reason when the file could not be written; a failed write leaves no file.
bool writePdf(const PagedReport& report, const QString& path, const QString& title, int first = 0, int last = -1,
              QString* error = nullptr);

} // namespace plat
