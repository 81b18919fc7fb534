/*
 * Prints text, lines and boxes through an exchangeable backend. PrintSurface keeps the print
 * position and the page state, opens a job at the first output and hands each drawing step to its
 * PrinterBackend in twips from the paper's corner. RecordingPrinter stores these steps, while
 * DevicePrinter paints them on a paged device, which PdfPrinter supplies as a PDF writer. A job
 * runs from startJob through drawing and newPage to endJob or abortJob, and a surface destroyed
 * before endDoc aborts its job.
 */
#include "platform/PrintSurface.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPen>
#include <QPdfWriter>
#include <QSaveFile>

#include <algorithm>

#include <cmath>

namespace plat {

namespace {

constexpr double kTwipsPerPoint = 20;

// The font at a size in twips, so that it draws alike on every device the painter is scaled to.
QFont qFontOf(const PrinterFont& font)
{
    QFont f(font.name);
    // One pixel stands for one twip here: 10 points give a pixel size of 200. The lower limit of 1
    // is there because Qt rejects a pixel size of 0 or less.
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(font.size * kTwipsPerPoint))));
    f.setBold(font.bold);
    f.setUnderline(font.underline);
    f.setItalic(font.italic);
    f.setStrikeOut(font.strikeout);
    return f;
}

// A width below 1 counts as 1, since Qt would draw a width of 0 as a hairline whatever the scale.
// Flat caps end a line exactly at its end points, and mitre joins keep box corners square.
QPen penOf(int penWidth)
{
    QPen pen(Qt::black);
    pen.setWidthF(std::max(1, penWidth) * kTwipsPerPenDot);
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}

// Stands in while no backend is installed: each step that can fail does so with the same reason,
// so callers need no null check.
class NoPrinter final : public PrinterBackend {
public:
    bool startJob(const QString&, const PageSetup&, QString* error) override { return fail(error); }
    bool newPage(QString* error) override { return fail(error); }
    bool drawText(const QPointF&, const QString&, const PrinterFont&, QString* error) override { return fail(error); }
    bool drawLine(const QPointF&, const QPointF&, int, QString* error) override { return fail(error); }
    bool drawBox(const QRectF&, int, QString* error) override { return fail(error); }
    bool fillBox(const QRectF&, int, QString* error) override { return fail(error); }
    bool endJob(QString* error) override { return fail(error); }
    void abortJob() override {}

private:
    static bool fail(QString* error)
    {
        if (error)
            *error = noPrinterReason();
        return false;
    }
};

PrinterBackend*& installedBackend()
{
    static PrinterBackend* backend = nullptr;
    return backend;
}

} // namespace

QString noPrinterReason()
{
    return QStringLiteral("There is no printer.");
}

bool PrinterBackend::drawDocumentPage(const PagedReport&, int, QString* error)
{
    if (error)
        *error = QStringLiteral("This printer cannot print documents.");
    return false;
}

// The font is sized in twips, so its metrics are twips too and can be added straight to currentY;
// the same holds for textWidthOf and currentX.
double lineHeightOf(const PrinterFont& font)
{
    return QFontMetricsF(qFontOf(font)).lineSpacing();
}

double textWidthOf(const PrinterFont& font, const QString& text)
{
    return QFontMetricsF(qFontOf(font)).horizontalAdvance(text);
}

// ---- PrintSurface ----

PrintSurface::PrintSurface(PrinterBackend& backend, const QString& title, const PageSetup& page)
    : backend_(backend), title_(title), setup_(page)
{
    moveToTop();
}

PrintSurface::~PrintSurface()
{
    killDoc();
}

void PrintSurface::moveToTop()
{
    currentX = setup_.marginLeft;
    currentY = setup_.marginTop;
    lineOpen_ = false;
}

// Does nothing while a job is open. The backend gets the setup as it stands at this moment, so
// paper size and copies must be set before the first output to reach the job. Starting also moves
// the position to the top margin, whatever it was before.
bool PrintSurface::ensureStarted()
{
    if (started_)
        return true;
    if (!backend_.startJob(title_, setup_, &error_))
        return false;
    started_ = true;
    touched_ = false;
    page_ = 1;
    moveToTop();
    return true;
}

bool PrintSurface::print(const QString& text)
{
    return printPiece(text) && endLine();
}

bool PrintSurface::printPiece(const QString& text)
{
    if (!ensureStarted())
        return false;
    // The old printer's own page break: the line that would pass the bottom margin opens a page.
    if (touched_ && !lineOpen_ && currentY + lineHeightOf(font) > setup_.paperHeight - setup_.marginBottom) {
        if (!backend_.newPage(&error_))
            return false;
        ++page_;
        touched_ = false;
        moveToTop();
    }
    if (!backend_.drawText(QPointF(currentX, currentY), text, font, &error_))
        return false;
    touched_ = true;
    lineOpen_ = true;
    currentX += textWidthOf(font, text);
    return true;
}

// Callers of the placed drawing methods count from the margins: (0, 0) with margins of 360 is
// (360, 360) on the paper.
QPointF PrintSurface::onPaper(const QPointF& at) const
{
    return at + QPointF(setup_.marginLeft, setup_.marginTop);
}

// Leaves currentX, currentY and the open line alone and never breaks the page, but marks the page
// as used, so a later newPage really starts another.
bool PrintSurface::printAt(const QPointF& at, const QString& text)
{
    if (!ensureStarted() || !backend_.drawText(onPaper(at), text, font, &error_))
        return false;
    touched_ = true;
    return true;
}

bool PrintSurface::drawLine(const QPointF& from, const QPointF& to)
{
    if (!ensureStarted() || !backend_.drawLine(onPaper(from), onPaper(to), penWidth, &error_))
        return false;
    touched_ = true;
    return true;
}

// Only the corner is shifted by the margins; the size is a distance and stays as given.
bool PrintSurface::drawBox(const QPointF& topLeft, const QSizeF& size)
{
    if (!ensureStarted() || !backend_.drawBox(QRectF(onPaper(topLeft), size), penWidth, &error_))
        return false;
    touched_ = true;
    return true;
}

bool PrintSurface::fillBox(const QPointF& topLeft, const QSizeF& size)
{
    if (!ensureStarted() || !backend_.fillBox(QRectF(onPaper(topLeft), size), penWidth, &error_))
        return false;
    touched_ = true;
    return true;
}

namespace {
// In twips: 11 and 14 inches high, 8.5 inches wide.
constexpr int kLetterHeight = 15840;
constexpr int kLegalHeight = 20160;
constexpr int kPaperWidth = 12240;
} // namespace

// An unknown code leaves the setup unchanged. A known one sets upright paper, even if the setup
// was landscape before.
bool PrintSurface::setPaperSize(int code)
{
    if (code != kPaperLetter && code != kPaperLegal)
        return false;
    setup_.paperWidth = kPaperWidth;
    setup_.paperHeight = code == kPaperLegal ? kLegalHeight : kLetterHeight;
    return true;
}

// Gives 0 for paper that is neither of the two, which includes letter turned to landscape, as its
// width is then 15840.
int PrintSurface::paperSize() const
{
    if (setup_.paperWidth != kPaperWidth)
        return 0;
    if (setup_.paperHeight == kLetterHeight)
        return kPaperLetter;
    return setup_.paperHeight == kLegalHeight ? kPaperLegal : 0;
}

void PrintSurface::setCopies(int copies)
{
    setup_.copies = std::max(1, copies);
}

// The height between the margins: 15840 - 360 - 720 = 14760 for the default setup.
double PrintSurface::pageHeight() const
{
    return setup_.paperHeight - setup_.marginTop - setup_.marginBottom;
}

bool PrintSurface::startDoc()
{
    return ensureStarted();
}

// Without an open line an empty piece is printed first, so a blank line also starts the job,
// breaks the page when needed and marks it as used. The step down is the height of the font set at
// this moment.
bool PrintSurface::endLine()
{
    if (!lineOpen_ && !printPiece(QString()))
        return false;
    lineOpen_ = false;
    currentX = setup_.marginLeft;
    currentY += lineHeightOf(font);
    return true;
}

bool PrintSurface::newPage()
{
    if (!ensureStarted())
        return false;
    // An unused page serves as the new one, so two calls in a row, or a call right after an
    // automatic page break, leave no blank page.
    if (!touched_)
        return true;
    if (!backend_.newPage(&error_))
        return false;
    ++page_;
    touched_ = false;
    moveToTop();
    return true;
}

// Having no job open counts as success. The state is reset even when sending fails, so the next
// output starts a fresh job at page 1.
bool PrintSurface::endDoc()
{
    if (!started_)
        return true;
    const bool sent = backend_.endJob(&error_);
    if (!sent)
        backend_.abortJob(); // what is left of it; the job is gone either way
    started_ = false;
    page_ = 0;
    moveToTop();
    return sent;
}

void PrintSurface::killDoc()
{
    if (!started_)
        return;
    backend_.abortJob();
    started_ = false;
    page_ = 0;
    moveToTop();
}

// ---- The recording ----

QStringList PrintedPage::lines() const
{
    QStringList out;
    for (const PrintedText& t : texts)
        out << t.text;
    return out;
}

bool RecordingPrinter::startJob(const QString& title, const PageSetup& page, QString*)
{
    // The job begins with one empty page, because the drawing calls add to the last page of the
    // last job. They therefore need a started job.
    jobs.push_back({title, page, {PrintedPage()}, false});
    return true;
}

bool RecordingPrinter::newPage(QString*)
{
    jobs.back().pages.emplace_back();
    return true;
}

bool RecordingPrinter::drawText(const QPointF& at, const QString& text, const PrinterFont& font, QString*)
{
    jobs.back().pages.back().texts.push_back({at, text, font});
    return true;
}

bool RecordingPrinter::drawLine(const QPointF& from, const QPointF& to, int penWidth, QString*)
{
    jobs.back().pages.back().rules.push_back({from, to, penWidth});
    return true;
}

bool RecordingPrinter::drawBox(const QRectF& box, int penWidth, QString*)
{
    jobs.back().pages.back().boxes.push_back({box, penWidth});
    return true;
}

bool RecordingPrinter::fillBox(const QRectF& box, int penWidth, QString*)
{
    // The third value tells a filled box from an outlined one.
    jobs.back().pages.back().boxes.push_back({box, penWidth, true});
    return true;
}

bool RecordingPrinter::endJob(QString*)
{
    jobs.back().ended = true;
    return true;
}

// An aborted job stays in the list with its ended flag still false.
void RecordingPrinter::abortJob() {}

// Records the whole report and copies the texts of one page with a default font, as their own is
// not carried over. A page number out of range adds nothing and still succeeds.
bool RecordingPrinter::drawDocumentPage(const PagedReport& report, int page, QString*)
{
    const std::vector<RecordedPage> pages = report.record();
    if (page < 0 || page >= static_cast<int>(pages.size()))
        return true;
    for (const DrawnText& t : pages[static_cast<size_t>(page)].texts)
        jobs.back().pages.back().texts.push_back({t.at, t.text, PrinterFont()});
    return true;
}

// ---- Paint devices ----

struct DevicePrinter::Job {
    QPagedPaintDevice* device = nullptr;
    QPainter painter;
};

DevicePrinter::DevicePrinter() = default;
DevicePrinter::~DevicePrinter() = default;

bool DevicePrinter::startJob(const QString& title, const PageSetup& page, QString* error)
{
    // Only one job can be open at a time; an earlier one that was not ended is dropped.
    abortJob();
    QPagedPaintDevice* device = openDevice(title, page, error);
    if (!device)
        return false;
    // The job is kept in job_ only once its painter has begun, so a non-null job_ means an open
    // painter. On a device of 600 dots an inch the scale is 600 / 1440, which turns 1440 twips
    // into 600 dots.
    auto job = std::make_unique<Job>();
    job->device = device;
    if (!job->painter.begin(device)) {
        closeDevice(false, nullptr);
        if (error)
            *error = QStringLiteral("The printer could not be started.");
        return false;
    }
    // Twips on every device.
    job->painter.scale(device->logicalDpiX() / 1440.0, device->logicalDpiY() / 1440.0);
    job->painter.setPen(Qt::black);
    job_ = std::move(job);
    return true;
}

bool DevicePrinter::newPage(QString* error)
{
    if (job_ && job_->device->newPage())
        return true;
    if (error)
        *error = QStringLiteral("A new page could not be started.");
    return false;
}

bool DevicePrinter::drawText(const QPointF& at, const QString& text, const PrinterFont& font, QString* error)
{
    if (!job_) {
        if (error)
            *error = QStringLiteral("The printer could not be started.");
        return false;
    }
    const QFont f = qFontOf(font);
    job_->painter.setFont(f);
    // The given point is the top of the text, while Qt draws from the baseline, so the ascent is
    // added: a top of 360 with an ascent of 170 draws at 530.
    job_->painter.drawText(QPointF(at.x(), at.y() + QFontMetricsF(f).ascent()), text);
    return true;
}

bool DevicePrinter::drawLine(const QPointF& from, const QPointF& to, int penWidth, QString* error)
{
    if (!job_) {
        if (error)
            *error = QStringLiteral("The printer could not be started.");
        return false;
    }
    job_->painter.setPen(penOf(penWidth));
    job_->painter.drawLine(from, to);
    job_->painter.setPen(Qt::black);
    return true;
}

bool DevicePrinter::drawBox(const QRectF& box, int penWidth, QString* error)
{
    if (!job_) {
        if (error)
            *error = QStringLiteral("The printer could not be started.");
        return false;
    }
    // The pen is centred on the rectangle's edges, so half its width lies outside the box.
    job_->painter.setPen(penOf(penWidth));
    job_->painter.setBrush(Qt::NoBrush);
    job_->painter.drawRect(box);
    job_->painter.setPen(Qt::black);
    return true;
}

bool DevicePrinter::fillBox(const QRectF& box, int penWidth, QString* error)
{
    if (!job_) {
        if (error)
            *error = QStringLiteral("The printer could not be started.");
        return false;
    }
    job_->painter.setPen(penOf(penWidth));
    job_->painter.setBrush(Qt::black);
    job_->painter.drawRect(box);
    // Brush and pen are put back, as the same painter goes on to draw the rest of the job.
    job_->painter.setBrush(Qt::NoBrush);
    job_->painter.setPen(Qt::black);
    return true;
}

bool DevicePrinter::endJob(QString* error)
{
    if (!job_) {
        if (error)
            *error = QStringLiteral("The print job was lost.");
        return false;
    }
    // The painter has to end before closeDevice, which may destroy the device under it. If
    // painting failed, closeDevice is told so and, where it gives no reason, the general message
    // is used.
    const bool painted = job_->painter.end();
    job_.reset();
    QString reason;
    if (closeDevice(painted, &reason))
        return true;
    if (error)
        *error = reason.isEmpty() ? QStringLiteral("The report could not be printed.") : reason;
    return false;
}

bool DevicePrinter::drawDocumentPage(const PagedReport& report, int page, QString* error)
{
    if (!job_) {
        if (error)
            *error = QStringLiteral("The printer could not be started.");
        return false;
    }
    const PageSetup& paper = report.setup();
    // The target is the report's whole paper in twips, because its layout already holds the
    // margins; this surface's margins are not added.
    report.drawPage(job_->painter, page, QRectF(0, 0, paper.paperWidth, paper.paperHeight));
    job_->painter.setPen(Qt::black);
    return true;
}

void DevicePrinter::abortJob()
{
    if (!job_)
        return;
    // The device hears of the discard before the painter ends, since ending a painter completes
    // the output.
    discardDevice();
    job_->painter.end();
    job_.reset();
    closeDevice(false, nullptr);
}

// ---- PDF ----

struct PdfPrinter::Impl {
    std::function<QString(int, const QString&)> pathOf;
    int jobs = 0;
    std::unique_ptr<QSaveFile> file;
    // The writer writes into the file and is declared after it, so it is destroyed first.
    std::unique_ptr<QPdfWriter> writer;
    bool discarded = false;
};

PdfPrinter::PdfPrinter(std::function<QString(int job, const QString& title)> pathOf) : d(std::make_unique<Impl>())
{
    d->pathOf = std::move(pathOf);
}

PdfPrinter::~PdfPrinter()
{
    // Must happen here: once this destructor is done the writer is gone, while the base class
    // would still hold a painter open on it.
    abortJob();
}

QPagedPaintDevice* PdfPrinter::openDevice(const QString& title, const PageSetup& page, QString* error)
{
    ++d->jobs;
    d->discarded = false;
    // QSaveFile writes to a temporary file and replaces the target only on commit. Jobs are
    // numbered from 1, and one whose file cannot be opened uses up its number too.
    d->file = std::make_unique<QSaveFile>(d->pathOf(d->jobs, title));
    if (!d->file->open(QIODevice::WriteOnly)) {
        if (error)
            *error = d->file->errorString();
        d->file.reset();
        return nullptr;
    }
    d->writer = std::make_unique<QPdfWriter>(d->file.get());
    d->writer->setTitle(title);
    // At this resolution the scale set by startJob is 1, so one device dot is one twip.
    d->writer->setResolution(1440);
    d->writer->setPageLayout(pageLayoutOf(page));
    return d->writer.get();
}

bool PdfPrinter::closeDevice(bool painted, QString* error)
{
    // The writer goes first so that all its output is in the file before the commit.
    d->writer.reset();
    bool ok = false;
    if (d->file && painted && !d->discarded) {
        ok = d->file->commit();
        if (!ok && error)
            *error = d->file->errorString();
    }
    d->file.reset(); // uncommitted: no file is left
    return ok;
}

void PdfPrinter::discardDevice()
{
    d->discarded = true;
}

// ---- The program's printer ----

PrinterBackend& currentPrinterBackend()
{
    static NoPrinter none;
    PrinterBackend* installed = installedBackend();
    return installed ? *installed : none;
}

// The pointer is not owned, so the backend must outlive its use; null brings NoPrinter back. A
// surface keeps the backend it was built with, so a change affects only later callers of
// currentPrinterBackend.
void setPrinterBackend(PrinterBackend* backend)
{
    installedBackend() = backend;
}

} // namespace plat
