#pragma once
// The system's printers (the CUPS queues, by device name), the default printer, the program's
// current printer, and print jobs of a paged report on a queue, through the system print dialog,
// or into a PDF file. Nothing prints without the user's OK except a job a caller names a queue for.
#include "platform/PageLayout.h"
#include "platform/PrintSurface.h"

#include <QString>
#include <QStringList>

#include <memory>

class QPrinter;
class QWidget;

namespace plat {

// Device names of the installed printers, as the system lists them.
QStringList printerNames();
// The system's default printer; empty when there is none.
QString defaultPrinterName();

// The printer jobs go to unless the user picks another: the system default until a name is made
// current.
QString currentPrinterName();
// Makes the printer of this device name current; false, and the current printer unchanged, when
// no installed printer has the name. An empty name (no printer was current) makes the system's
// default current again.
bool makePrinterCurrent(const QString& name);

// Prints the pages `first` to `last` (from 0, -1 for the last) `copies` times on the queue of this
// device name as a job titled `title`. False with the reason when the queue is unknown or the job
// could not be sent.
bool printOnQueue(const PagedReport& report, const QString& queue, const QString& title, int copies = 1,
                  int first = 0, int last = -1, QString* error = nullptr);

// Prints on a printer that is set up (by the print dialog or by printOnQueue): its page range and
// copies; the report's paper.
bool printOnPrinter(const PagedReport& report, QPrinter& printer, QString* error = nullptr);

enum class PrintOutcome { Printed, Cancelled, Failed };
// The system print dialog for the report: the current printer chosen, every queue, "Print to File
// (PDF)", copies (`copies` at the start) and the page range. Prints on OK; a printer picked there
// becomes current.
PrintOutcome printWithDialog(const PagedReport& report, const QString& title, QWidget* parent,
                             QString* error = nullptr, int copies = 1);

// The system print dialog that only chooses, for printouts that draw themselves: the current
// printer preselected, every queue, the copy count. On OK the printer chosen becomes current and
// its copy count is handed back (at least 1); the printer keeps a count of 1, so the caller either
// prints that many one-copy jobs or gives the count to its job (PrintSurface::setCopies). 0 when the user cancels. The
// dialog's objectName is "PrinterSetup".
int choosePrinter(QWidget* parent);

// Print jobs of the print surface on the current printer, one job each, named by its title, on
// the paper and with the copy count of the surface's page setup. Fails with "There is no printer." when none is installed.
class SystemPrinter : public DevicePrinter {
public:
    SystemPrinter();
    ~SystemPrinter() override;

protected:
    QPagedPaintDevice* openDevice(const QString& title, const PageSetup& page, QString* error) override;
    bool closeDevice(bool painted, QString* error) override;
    void discardDevice() override;

private:
    std::unique_ptr<QPrinter> printer_;
};

// Makes the system's printers the backend of currentPrinterBackend() (main() and the widget tests).
void installSystemPrinter();

} // namespace plat
