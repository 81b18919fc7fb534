#include "reports/ui/frmPreview.h"

#include "core/State.h"
#include "platform/Files.h"
#include "platform/ui/TextControl.h"

#include <QCloseEvent>
#include <QDir>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>

frmPreview::frmPreview(QWidget* parent)
    : frmReportViewer(parent)
{
    setObjectName(QStringLiteral("frmPreview"));
    setModal(false);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Preview"));
    // Sized to the main window, as a child window of it.
    if (parent)
        setGeometry(parent->geometry());
    Pages->setAccessibleName(QStringLiteral("Standing sheet preview"));
    Pages->viewport()->installEventFilter(this);
    // Closing goes through closeEvent, which closes the configuration dialog with it.
    disconnect(cmdClose, nullptr, this, nullptr);
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);
}

bool frmPreview::LoadScreen()
{
    if (!plat::fileExists(QDir::currentPath(), QStringLiteral("Screen.Rtf")))
        return false;
    // A rebuild after every keystroke must not throw the reader back to the first page.
    const int vertical = Pages->verticalScrollBar()->value();
    const int horizontal = Pages->horizontalScrollBar()->value();
    const QString reportName = ReportName;
    const bool loaded = openReport(QStringLiteral("Screen.Rtf"), QStringLiteral("Preview"));
    ReportName = reportName;
    Pages->verticalScrollBar()->setValue(vertical);
    Pages->horizontalScrollBar()->setValue(horizontal);
    return loaded;
}

void frmPreview::TXTextControl1_Click()
{
    if (OperationCode == 93 && onTextClick)
        onTextClick();
}

bool frmPreview::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
        TXTextControl1_Click();
    return frmReportViewer::eventFilter(watched, event);
}

void frmPreview::closeEvent(QCloseEvent* event)
{
    if (onClosing) {
        // Once: the dialog's own ending closes this window again.
        const std::function<void()> closing = std::move(onClosing);
        onClosing = nullptr;
        closing();
    }
    frmReportViewer::closeEvent(event);
}
