/*
 * Shows one finished report file as read-only pages and can print it. ShowSimpleViewer removes any
 * earlier viewer, builds a new one, loads the file through Form_Load and registers the viewer only
 * if that succeeded. Printing also writes the shown document to "Screen.Rtf" in the current
 * folder. Closing forgets the registered viewer and defers its deletion, while UnloadSimpleViewer
 * deletes it on the spot.
 */
#include "editor/ui/frmSimpleEditor.h"
#include "editor/ui/PageControl.h"

#include "core/State.h"
#include "core/UiServices.h"
#include "core/ui/frmTenvoraNx.h"
#include "platform/Files.h"
#include "platform/Messages.h"
#include "platform/PageLayout.h"
#include "platform/TextDocument.h"
#include "platform/ui/Printers.h"
#include "platform/ui/TextControl.h"
#include "reports/ReportPages.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>

namespace {

// The pointer clears itself if the viewer is destroyed in some other way, such as with the main
// window.
QPointer<frmSimpleEditor>& theViewer()
{
    static QPointer<frmSimpleEditor> viewer;
    return viewer;
}

} // namespace

frmSimpleEditor::frmSimpleEditor(QWidget* parent)
    : QWidget(parent)
    , doc_(std::make_shared<plat::TextDocument>())
{
    setObjectName(QStringLiteral("frmSimpleEditor"));
    setWindowTitle(QStringLiteral("Preview"));

    MenuBar = new QMenuBar(this);
    MenuBar->setObjectName(QStringLiteral("MenuBar"));
    QMenu* files = MenuBar->addMenu(QStringLiteral("&Files"));
    files->setObjectName(QStringLiteral("mnuFile"));
    mnuFiles[1] = files->addAction(QStringLiteral("&Print"));
    mnuFiles[1]->setObjectName(QStringLiteral("mnuFiles(1)"));
    mnuFiles[2] = files->addSeparator();
    mnuFiles[3] = files->addAction(QStringLiteral("E&xit"));
    mnuFiles[3]->setObjectName(QStringLiteral("mnuFiles(3)"));
    // Only the two real items are connected; slot 2 holds the separator and slot 0 stays null.
    connect(mnuFiles[1], &QAction::triggered, this, [this] { mnuFiles_Click(1); });
    connect(mnuFiles[3], &QAction::triggered, this, [this] { mnuFiles_Click(3); });

    TXTextControl1 = AddReadOnlyPages(this, MenuBar, doc_, QStringLiteral("Report pages"));
}

frmSimpleEditor::~frmSimpleEditor() = default;

// Must succeed before the viewer is shown: on false the caller deletes it.
bool frmSimpleEditor::Form_Load()
{
    MeasureUnit = 1;
    const QString file = SimpleViewerFile();
    // The ending alone decides the format, in any letter case: "WEEK.RTF" is read as RTF,
    // "week.txt" as plain text.
    const plat::DocFormat format = file.endsWith(QStringLiteral(".Rtf"), Qt::CaseInsensitive) ? plat::DocFormat::Rtf
                                                                                                : plat::DocFormat::Text;
    QString error;
    const QString path = plat::findFile(QDir::currentPath(), file);
    if (!doc_->loadFile(path, format, &error)) {
        ReportName.clear();
        RetCode = 27;
        // The normal pointer comes back before the message, which waits for the user.
        RestoreDefaultPointer();
        plat::MsgBox(error);
        return false;
    }
    // A letter page with the simple viewer's own margins, whatever the file names.
    plat::RtfPage page;
    // Sizes are in twips, 1440 to the inch: 8.5 by 11 inches, with margins of a quarter inch and
    // half an inch at the bottom.
    page.paperWidth = 12240;
    page.paperHeight = 15840;
    page.marginLeft = 360;
    page.marginTop = 360;
    page.marginRight = 360;
    page.marginBottom = 720;
    doc_->setPage(page);
    doc_->setTextOption(0);
    doc_->setItalic(plat::FontState::Off);
    TXTextControl1->documentReplaced();
    // The title is the bare file name in capitals, without its folder.
    setWindowTitle(QFileInfo(file).fileName().toUpper());
    return true;
}

int frmSimpleEditor::pageCount() const
{
    return doc_->pageCount();
}

void frmSimpleEditor::mnuFiles_Click(int index)
{
    if (index == 3) {
        close();
        return;
    }
    if (index != 1)
        return;
    QString error;
    // A failed print returns here, so "Screen.Rtf" is replaced only after the print call has
    // succeeded.
    if (!plat::printOnQueue(plat::PagedReport::of(doc_), plat::currentPrinterName(), ReportName, 1, 0, -1, &error)) {
        plat::MsgBox(error, plat::MB_ICONEXCLAMATION);
        return;
    }
    // Written as RTF even when the report was loaded as plain text. The printing is already done,
    // so a failure here is only reported.
    if (!doc_->saveFile(plat::findFile(QDir::currentPath(), QStringLiteral("Screen.Rtf")), plat::DocFormat::Rtf,
                        &error))
        plat::MsgBox(QStringLiteral("Screen.Rtf could not be saved\r\n") + error, plat::MB_ICONEXCLAMATION);
}

void frmSimpleEditor::closeEvent(QCloseEvent* event)
{
    event->accept();
    // A second close is accepted but does nothing more, so the deletion is not requested twice.
    if (closed_)
        return;
    closed_ = true;
    // Forgotten at once, so SimpleViewerIfOpen does not return a viewer that is only waiting for
    // deletion.
    if (theViewer() == this)
        theViewer().clear();
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) {
        sub->hide();
        sub->deleteLater();
    } else {
        hide();
        deleteLater();
    }
}

void ShowSimpleViewer()
{
    // One viewer at a time: the new report takes the place of the one shown.
    UnloadSimpleViewer();
    auto* viewer = new frmSimpleEditor;
    QMdiSubWindow* sub = nullptr;
    if (frmTenvoraNx* main = MainFormIfLoaded()) {
        sub = main->MDIArea->addSubWindow(viewer);
        sub->setObjectName(QStringLiteral("frmSimpleEditorWindow"));
        sub->hide();
    }
    if (!viewer->Form_Load()) {
        // The viewer is a child of the sub-window, so deleting the sub-window deletes both. It was
        // never registered, so nothing else has to be undone.
        if (sub)
            delete sub;
        else
            delete viewer;
        return;
    }
    theViewer() = viewer;
    // The window appears only now, after loading, so a failed report leaves no empty window
    // behind.
    if (sub) {
        sub->showMaximized();
        sub->mdiArea()->setActiveSubWindow(sub);
    } else {
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            viewer->setGeometry(screen->availableGeometry());
        viewer->show();
        viewer->raise();
        viewer->activateWindow();
    }
}

frmSimpleEditor* SimpleViewerIfOpen()
{
    return theViewer().data();
}

void UnloadSimpleViewer()
{
    // The local pointer is needed because closing clears the shared one. It stays valid after
    // close(), which only queues the deletion, and Qt drops that queued request when the object is
    // deleted directly.
    if (frmSimpleEditor* viewer = theViewer().data()) {
        viewer->close();
        // Gone at once: the next report's viewer is made right away.
        if (auto* sub = qobject_cast<QMdiSubWindow*>(viewer->parentWidget()))
            delete sub;
        else
            delete viewer;
    }
}
