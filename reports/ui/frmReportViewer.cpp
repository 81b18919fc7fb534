/*
 * Shows a laid-out report in a scrolling, read-only control and hands the same pages to the
 * printer or a PDF file. openReport fills report_, the title and the control; the zoom box and the
 * scroll bar then change the view alone, while printing and saving read report_. The outcome of
 * opening also goes into the shared ReportName and RetCode.
 */
#include "reports/ui/frmReportViewer.h"

#include "core/State.h"
#include "platform/Messages.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Modal.h"
#include "platform/ui/TextControl.h"
#include "platform/ui/Printers.h"
#include "reports/ReportPages.h"

#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

// Percentages. The constructor picks the starting zoom by position in this list, so a new entry
// before 100 shifts it.
constexpr int kZooms[] = {50, 75, 100, 125, 150, 200};

} // namespace

frmReportViewer::frmReportViewer(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmReportViewer"));
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    cmdPrint = plat::makeButton(this, QStringLiteral("cmdPrint"), QStringLiteral("&Print…"));
    cmdSavePdf = plat::makeButton(this, QStringLiteral("cmdSavePdf"), QStringLiteral("Save as P&DF…"));
    cmdClose = plat::makeButton(this, QStringLiteral("cmdClose"), QStringLiteral("&Close"));
    cboZoom = new QComboBox(this);
    cboZoom->setObjectName(QStringLiteral("cboZoom"));
    cboZoom->setAccessibleName(QStringLiteral("Zoom"));
    for (int z : kZooms)
        cboZoom->addItem(QStringLiteral("%1 %").arg(z), z);
    // Position 2 is 100 %. Chosen before the signal is connected, because the handler uses Pages,
    // which does not exist yet.
    cboZoom->setCurrentIndex(2);
    lblPages = new QLabel(this);
    lblPages->setObjectName(QStringLiteral("lblPages"));
    lblPages->setAccessibleName(QStringLiteral("Page"));
    Pages = new plat::TextControl(this);
    Pages->setObjectName(QStringLiteral("Pages"));
    Pages->setReadOnly(true);

    auto* bar = new QHBoxLayout;
    bar->addWidget(cmdPrint);
    bar->addWidget(cmdSavePdf);
    bar->addWidget(cboZoom);
    bar->addStretch(1);
    bar->addWidget(lblPages);
    bar->addStretch(1);
    bar->addWidget(cmdClose);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addWidget(Pages, 1);

    connect(cmdPrint, &QPushButton::clicked, this, [this] { cmdPrint_Click(); });
    connect(cmdSavePdf, &QPushButton::clicked, this, [this] { cmdSavePdf_Click(); });
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::accept);
    connect(cboZoom, &QComboBox::currentIndexChanged, this, [this](int i) { cboZoom_Changed(i); });
    // Scrolling by wheel, keys or code all ends in this signal, so the page label needs no other
    // trigger while reading.
    connect(Pages->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { showPageNumber(currentPage()); });

    // Most of the main window's screen, a page wide at least.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        // A free area of 1920 by 1040 gives a window of 1000 by 936.
        resize(std::min(area.width(), 1000), area.height() * 9 / 10);
    }
}

bool frmReportViewer::openReport(const QString& fileName, const QString& caption)
{
    // Loaded into a local first: when loading fails, the report already shown, its title and its
    // pages stay as they are.
    plat::PagedReport report;
    QString error;
    if (!LoadReportPages(fileName, report, &error)) {
        plat::MsgBox(error);
        ReportName.clear();
        RetCode = 27;
        return false;
    }
    fileName_ = fileName;
    // With ReportName empty the title is the file's base name: "Screen.Rtf" gives "Screen".
    title_ = ReportName.isEmpty() ? QFileInfo(fileName).completeBaseName() : ReportName;
    setWindowTitle(caption);
    // Moved into the member before the control gets its document, so printing and the view share
    // one report.
    report_ = std::move(report);
    // The viewer never changes the text: the control is read-only.
    Pages->setDocument(std::const_pointer_cast<plat::TextDocument>(report_.sharedDocument()));
    // Set again for the new document, because the zoom box signals only when its choice changes.
    Pages->setZoom(cboZoom->currentData().toInt());
    // Called directly, since a scroll bar that stays at the same value sends no signal.
    showPageNumber(currentPage());
    return true;
}

int frmReportViewer::pageCount() const
{
    return report_.pageCount();
}

const plat::PagedReport& frmReportViewer::report() const
{
    return report_;
}

int frmReportViewer::currentPage() const
{
    // Takes the last page whose top edge is at or above the scroll position. With tops at 0, 1100
    // and 2200 and the bar at 1500 the result is 1, shown as "Page 2 of 3". An empty report gives
    // 0.
    const int top = Pages->verticalScrollBar()->value();
    int page = 0;
    for (int p = 1; p < pageCount(); ++p)
        if (Pages->pageRect(p).top() <= top)
            page = p;
    return page;
}

void frmReportViewer::showPageNumber(int page)
{
    lblPages->setText(QStringLiteral("Page %1 of %2").arg(page + 1).arg(pageCount()));
}

void frmReportViewer::cboZoom_Changed(int index)
{
    // The index is -1 when the box has no current entry, and there is no zoom to read then.
    if (index >= 0)
        Pages->setZoom(cboZoom->itemData(index).toInt());
}

void frmReportViewer::cmdPrint_Click()
{
    QString error;
    // Cancelling the print dialog is an outcome of its own and brings no message.
    if (plat::printWithDialog(report(), title_, this, &error) == plat::PrintOutcome::Failed)
        plat::MsgBox(error, plat::MB_ICONEXCLAMATION);
}

void frmReportViewer::cmdSavePdf_Click()
{
    QFileDialog dialog(this, QStringLiteral("Save as PDF"));
    dialog.setObjectName(QStringLiteral("SavePdfDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(QStringLiteral("PDF files (*.pdf)"));
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    dialog.setDirectory(QDir::currentPath());
    // The suggested name follows the report: the title "Screen" offers "Screen.pdf".
    dialog.selectFile(title_ + QStringLiteral(".pdf"));
    if (plat::RunModal(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString path = dialog.selectedFiles().first();
    QString error;
    if (!plat::writePdf(report(), path, title_, 0, -1, &error))
        plat::MsgBox(QDir::toNativeSeparators(path) + QStringLiteral(" could not be saved") + QStringLiteral("\r\n") +
                         error,
                     plat::MB_ICONEXCLAMATION);
}
