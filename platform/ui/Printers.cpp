/*
 * Sends paged reports to the system's printers through QPrinter and remembers, while the program
 * runs, which printer is current. The queue job and the dialog job set up a QPrinter with the
 * report's own paper, then hand it to one shared routine that reads the page range and copies back
 * out of it and paints. The print surface's backend instead opens a device, holds it while the
 * caller paints, and gives its verdict at closing. Pages count from 0 in this interface and from 1
 * inside QPrinter, so they are shifted at the border.
 */
#include "platform/ui/Printers.h"

#include "platform/ui/Modal.h"

#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include <algorithm>

namespace plat {

namespace {

// Returned by reference, because makePrinterCurrent writes through it. The system default is
// looked up at the first call and then kept, so a later change of that default shows up only after
// makePrinterCurrent is given an empty name.
QString& currentName()
{
    static QString name;
    // A flag of its own, since an empty name is also a valid result when the system has no
    // default.
    static bool set = false;
    if (!set) {
        name = QPrinterInfo::defaultPrinterName();
        set = true;
    }
    return name;
}

void setPaper(QPrinter& printer, const PagedReport& report)
{
    printer.setFullPage(true);
    printer.setPageLayout(pageLayoutOf(report.setup()));
}

} // namespace

QStringList printerNames()
{
    return QPrinterInfo::availablePrinterNames();
}

QString defaultPrinterName()
{
    return QPrinterInfo::defaultPrinterName();
}

QString currentPrinterName()
{
    return currentName();
}

bool makePrinterCurrent(const QString& name)
{
    if (name.isEmpty()) {
        currentName() = QPrinterInfo::defaultPrinterName();
        return true;
    }
    // The list is fetched anew for this check, so a queue removed meanwhile is refused.
    if (!printerNames().contains(name))
        return false;
    currentName() = name;
    return true;
}

bool printOnPrinter(const PagedReport& report, QPrinter& printer, QString* error)
{
    // These values mean the whole report; a range set on the printer narrows them.
    int first = 0;
    int last = -1;
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        // Pages 2 to 4 on the printer become 1 to 3 here. A missing end page becomes -1, the last
        // page.
        first = printer.fromPage() - 1;
        last = printer.toPage() > 0 ? printer.toPage() - 1 : -1;
    }
    // Where the printer cannot make copies itself (a PDF file), the pages are drawn again.
    const int copies = printer.supportsMultipleCopies() ? 1 : std::max(1, printer.copyCount());
    QPainter painter;
    if (!painter.begin(&printer)) {
        if (error)
            *error = QStringLiteral("The printer \"%1\" could not be started.").arg(printer.printerName());
        return false;
    }
    const QRectF target(0, 0, printer.width(), printer.height());
    const bool drawn = report.drawPages(painter, target, [&] { return printer.newPage(); }, first, last, copies);
    // Ended even when drawing failed, so that the painter lets go of the printer before its state
    // is read.
    const bool ended = painter.end();
    if (!drawn || !ended || printer.printerState() == QPrinter::Error) {
        if (error)
            *error = QStringLiteral("The report could not be printed.");
        return false;
    }
    return true;
}

bool printOnQueue(const PagedReport& report, const QString& queue, const QString& title, int copies, int first,
                  int last, QString* error)
{
    const QPrinterInfo info = QPrinterInfo::printerInfo(queue);
    if (info.isNull()) {
        if (error)
            *error = QStringLiteral("There is no printer \"%1\".").arg(queue);
        return false;
    }
    QPrinter printer(info, QPrinter::HighResolution);
    printer.setDocName(title);
    setPaper(printer, report);
    printer.setCopyCount(std::max(1, copies));
    // With first 1 and last -1, a report of 5 pages gets the range 2 to 5. The defaults set no
    // range at all.
    if (first > 0 || last >= 0) {
        printer.setPrintRange(QPrinter::PageRange);
        printer.setFromTo(first + 1, last >= 0 ? last + 1 : report.pageCount());
    }
    return printOnPrinter(report, printer, error);
}

PrintOutcome printWithDialog(const PagedReport& report, const QString& title, QWidget* parent, QString* error,
                             int copies)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setCopyCount(std::max(1, copies));
    const QPrinterInfo current = QPrinterInfo::printerInfo(currentPrinterName());
    // If the remembered queue is gone, the printer QPrinter chose for itself stays preselected.
    if (!current.isNull())
        printer.setPrinterName(current.printerName());
    printer.setDocName(title);
    setPaper(printer, report);
    printer.setFromTo(1, report.pageCount());

    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(QStringLiteral("Print"));
    dialog.setOptions(QAbstractPrintDialog::PrintPageRange | QAbstractPrintDialog::PrintToFile |
                      QAbstractPrintDialog::PrintShowPageSize);
    dialog.setMinMax(1, report.pageCount());
    if (RunModal(dialog) != QDialog::Accepted)
        return PrintOutcome::Cancelled;
    // Output into a PDF file leaves the current printer as it was.
    if (printer.outputFormat() == QPrinter::NativeFormat && !printer.printerName().isEmpty())
        makePrinterCurrent(printer.printerName());
    // The dialog may have changed the paper: the report keeps its own.
    setPaper(printer, report);
    return printOnPrinter(report, printer, error) ? PrintOutcome::Printed : PrintOutcome::Failed;
}

int choosePrinter(QWidget* parent)
{
    QPrinter printer(QPrinter::HighResolution);
    const QPrinterInfo current = QPrinterInfo::printerInfo(currentPrinterName());
    if (!current.isNull())
        printer.setPrinterName(current.printerName());
    printer.setCopyCount(1);
    QPrintDialog dialog(&printer, parent);
    dialog.setObjectName(QStringLiteral("PrinterSetup"));
    dialog.setWindowTitle(QStringLiteral("Print"));
    // Only a printer and a count: the form chooses its own paper, and a file is no printer.
    dialog.setOptions(QAbstractPrintDialog::PrintShowPageSize);
    if (RunModal(dialog) != QDialog::Accepted)
        return 0;
    if (printer.outputFormat() == QPrinter::NativeFormat && !printer.printerName().isEmpty())
        makePrinterCurrent(printer.printerName());
    const int copies = std::max(1, printer.copyCount());
    printer.setCopyCount(1);
    return copies;
}

SystemPrinter::SystemPrinter() = default;

SystemPrinter::~SystemPrinter()
{
    // Done here because printer_ and this class's overrides no longer exist once the base
    // destructor runs.
    abortJob();
}

QPagedPaintDevice* SystemPrinter::openDevice(const QString& title, const PageSetup& page, QString* error)
{
    QPrinterInfo info = QPrinterInfo::printerInfo(currentPrinterName());
    if (info.isNull())
        info = QPrinterInfo::defaultPrinter();
    if (info.isNull()) {
        if (error)
            *error = QStringLiteral("There is no printer.");
        return nullptr;
    }
    printer_ = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    printer_->setDocName(title);
    printer_->setFullPage(true);
    printer_->setPageLayout(pageLayoutOf(page));
    printer_->setCopyCount(std::max(1, page.copies));
    // The object keeps ownership; the pointer is good until closeDevice or the next openDevice.
    return printer_.get();
}

bool SystemPrinter::closeDevice(bool painted, QString* error)
{
    // The state has to be read before the reset below destroys the printer.
    const bool ok = painted && printer_ && printer_->printerState() != QPrinter::Error &&
                    printer_->printerState() != QPrinter::Aborted;
    if (!ok && error)
        *error = QStringLiteral("The report could not be printed.");
    printer_.reset();
    return ok;
}

void SystemPrinter::discardDevice()
{
    if (printer_)
        printer_->abort();
}

void installSystemPrinter()
{
    // Static, because the backend is handed over by address and must outlive this call.
    static SystemPrinter printer;
    setPrinterBackend(&printer);
}

} // namespace plat
