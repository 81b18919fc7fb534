#pragma once
// The printer as the program draws on it: a current position in twips, a font (name, size, bold,
// italic, underline, strikeout), text printed line after line, text, lines and boxes placed by
// position (forms that must meet printed boxes), new pages and one job per document. Reports that
// print straight away (the text reports, the drawn score sheets, award forms, labels) draw through
// this model; where the drawing goes is a backend: a recording for tests, a PDF file, or the
// system's printer (platform/ui/Printers.h).
//
// Every step either succeeds or leaves the surface as it was, so a caller that asks the user to
// retry a failed step repeats exactly that step: nothing is lost and nothing printed twice.
#include "platform/PageLayout.h"

#include <QPointF>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class QPagedPaintDevice;

namespace plat {

struct PrinterFont {
    QString name = QStringLiteral("Courier New");
    double size = 10; // points
    bool bold = false;
    bool underline = false;
    bool italic = false;
    bool strikeout = false;

    friend bool operator==(const PrinterFont&, const PrinterFont&) = default;
};

// Forms are measured in inches from the corner of the page's margins (the printable area's corner
// of a printer): the point (x, y) in twips from that corner.
inline QPointF inches(double x, double y)
{
    return QPointF(x * 1440.0, y * 1440.0);
}
// A pen width counts dots of a 300-dpi printer: width 1 is the finest rule, 4 a heavy one.
constexpr double kTwipsPerPenDot = 1440.0 / 300.0;

// The reason every step fails with when no printer is installed.
QString noPrinterReason();

// The old printer's paper-size codes the forms select.
constexpr int kPaperLetter = 1; // 8.5 x 11 inches
constexpr int kPaperLegal = 5;  // 8.5 x 14 inches

// Where the drawing goes. Each call returns false with the reason when it failed.
class PrinterBackend {
public:
    virtual ~PrinterBackend() = default;
    // Starts a job of this title on paper of this size (twips, as it lies); its first page is open.
    virtual bool startJob(const QString& title, const PageSetup& page, QString* error) = 0;
    virtual bool newPage(QString* error) = 0;
    // Text whose cell's top left corner is at `at` (twips from the paper's top left corner).
    virtual bool drawText(const QPointF& at, const QString& text, const PrinterFont& font, QString* error) = 0;
    // A straight line between two points (twips from the paper's corner) of this pen width.
    virtual bool drawLine(const QPointF& from, const QPointF& to, int penWidth, QString* error) = 0;
    // The outline of a rectangle (twips from the paper's corner) of this pen width.
    virtual bool drawBox(const QRectF& box, int penWidth, QString* error) = 0;
    // The rectangle filled solid black, outline included.
    virtual bool fillBox(const QRectF& box, int penWidth, QString* error) = 0;
    // Ends the job: it goes to the printer.
    virtual bool endJob(QString* error) = 0;
    // Throws the open job away (nothing of it is printed where the backend can help it).
    virtual void abortJob() = 0;
    // Page `page` (from 0) of a laid-out document, drawn whole onto the open page at the paper's
    // corner (the document holds its margins). A backend that cannot draw documents refuses.
    virtual bool drawDocumentPage(const PagedReport& report, int page, QString* error);
};

// The height of one printed line of this font, in twips.
double lineHeightOf(const PrinterFont& font);
// How far this text reaches in this font, in twips.
double textWidthOf(const PrinterFont& font, const QString& text);

class PrintSurface {
public:
    // `page`: the paper and its margins; text starts at the top left margin, and a line that
    // would pass the bottom margin goes to a new page first.
    PrintSurface(PrinterBackend& backend, const QString& title, const PageSetup& page = PageSetup());
    // An unfinished job is thrown away.
    ~PrintSurface();
    PrintSurface(const PrintSurface&) = delete;
    PrintSurface& operator=(const PrintSurface&) = delete;

    PrinterFont font;
    int penWidth = 1; // of the lines and boxes drawn
    double currentX = 0; // twips from the paper's left edge; set to the left margin
    double currentY = 0; // twips from the paper's top edge; set to the top margin

    // Prints the text at the current position and moves to the start of the next line.
    bool print(const QString& text);
    // Prints the text at the current position and stays on the line, just after the text: a line
    // made of pieces in other fonts (an underlined number among plain ones).
    bool printPiece(const QString& text);
    // Forms drawn by position: each point is in twips from the corner of the page's margins (see
    // inches()); the current position stays as it is. Text stands with its cell's top left corner
    // at the point.
    bool printAt(const QPointF& at, const QString& text);
    bool drawLine(const QPointF& from, const QPointF& to);
    bool drawBox(const QPointF& topLeft, const QSizeF& size);
    // A box filled solid (a ticked check mark of a form).
    bool fillBox(const QPointF& topLeft, const QSizeF& size);

    // The paper by the old printer's code (kPaperLetter, kPaperLegal), portrait, margins kept.
    // The paper is the printer's setting: it holds for every job started after it is chosen, and
    // a job already open keeps its own. False, and the paper unchanged, for another code.
    bool setPaperSize(int code);
    // The code of the paper chosen now; 0 for a paper that has none of the codes.
    int paperSize() const;
    // The number of copies the printer makes of each job started from now (at least 1); a job
    // already open keeps its own. A form is drawn once and the printer copies it.
    void setCopies(int copies);
    int copies() const { return setup_.copies; }
    // The height of the drawable area (the paper within its margins), in twips.
    double pageHeight() const;
    // Starts the job now, so that a caller learns before drawing whether the printer takes it;
    // true when it is open already.
    bool startDoc();

    // Moves to the start of the next line; a line with no piece on it is printed as an empty one.
    bool endLine();
    // Begins a new page, except on a page where nothing has been printed yet (a form feed at the
    // top of a report, or two in a row, give no empty sheet). An empty line counts as printed.
    bool newPage();
    // Ends the document: the job goes to the printer. A document with nothing in it sends nothing.
    // A job that could not be sent is gone: the next print starts a new one.
    bool endDoc();
    // Throws the job away.
    void killDoc();

    // The reason of the last failed step.
    const QString& error() const { return error_; }
    int pageNumber() const { return page_; } // from 1; 0 before the job starts

private:
    bool ensureStarted();
    void moveToTop();
    QPointF onPaper(const QPointF& at) const;

    PrinterBackend& backend_;
    QString title_;
    PageSetup setup_;
    bool started_ = false;
    bool touched_ = false; // something printed on this page
    bool lineOpen_ = false; // a piece printed on the current line
    int page_ = 0;
    QString error_;
};

// ---- Backends ----

struct PrintedText {
    QPointF at; // twips, the top left corner of the text's cell
    QString text;
    PrinterFont font;
};
struct PrintedLine {
    QPointF from, to; // twips
    int penWidth = 1;
};
struct PrintedBox {
    QRectF box; // twips
    int penWidth = 1;
    bool filled = false;
};
struct PrintedPage {
    std::vector<PrintedText> texts;
    std::vector<PrintedLine> rules;
    std::vector<PrintedBox> boxes;
    // The texts in the order printed.
    QStringList lines() const;
};
struct PrintedJob {
    QString title;
    PageSetup page;
    std::vector<PrintedPage> pages;
    bool ended = false; // false: thrown away or still open
};

// Keeps every job, page, text, line and box as drawn.
class RecordingPrinter : public PrinterBackend {
public:
    bool startJob(const QString& title, const PageSetup& page, QString* error) override;
    bool newPage(QString* error) override;
    bool drawText(const QPointF& at, const QString& text, const PrinterFont& font, QString* error) override;
    bool drawLine(const QPointF& from, const QPointF& to, int penWidth, QString* error) override;
    bool drawBox(const QRectF& box, int penWidth, QString* error) override;
    bool fillBox(const QRectF& box, int penWidth, QString* error) override;
    bool endJob(QString* error) override;
    void abortJob() override;
    // The page's lines as texts at their base lines.
    bool drawDocumentPage(const PagedReport& report, int page, QString* error) override;

    std::vector<PrintedJob> jobs;
};

// Draws on paged paint devices that a subclass opens per job (a PDF writer, a printer).
class DevicePrinter : public PrinterBackend {
public:
    DevicePrinter();
    ~DevicePrinter() override;
    bool startJob(const QString& title, const PageSetup& page, QString* error) override;
    bool newPage(QString* error) override;
    bool drawText(const QPointF& at, const QString& text, const PrinterFont& font, QString* error) override;
    bool drawLine(const QPointF& from, const QPointF& to, int penWidth, QString* error) override;
    bool drawBox(const QRectF& box, int penWidth, QString* error) override;
    bool fillBox(const QRectF& box, int penWidth, QString* error) override;
    bool endJob(QString* error) override;
    void abortJob() override;
    bool drawDocumentPage(const PagedReport& report, int page, QString* error) override;

protected:
    // The device of a new job, its paper set; null with the reason when there is none.
    virtual QPagedPaintDevice* openDevice(const QString& title, const PageSetup& page, QString* error) = 0;
    // After the painter has ended: false with the reason when the job failed.
    virtual bool closeDevice(bool painted, QString* error) = 0;
    // Throws the job away after the painter has ended.
    virtual void discardDevice() = 0;

private:
    struct Job;
    std::unique_ptr<Job> job_;
};

// Writes each job into a PDF file, at the path `pathOf` gives for the job's number (from 1) and
// title. A failed write leaves no file.
class PdfPrinter : public DevicePrinter {
public:
    explicit PdfPrinter(std::function<QString(int job, const QString& title)> pathOf);
    ~PdfPrinter() override;

protected:
    QPagedPaintDevice* openDevice(const QString& title, const PageSetup& page, QString* error) override;
    bool closeDevice(bool painted, QString* error) override;
    void discardDevice() override;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

// ---- The program's printer ----

// The backend reports print on: the one installed by the program (the system's printers), else
// one that fails every job with "There is no printer." (a program without a window).
PrinterBackend& currentPrinterBackend();
// Installs the backend (tests: a recording). Null restores the default.
void setPrinterBackend(PrinterBackend* backend);

} // namespace plat
