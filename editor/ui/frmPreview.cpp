/*
 * Keeps one shared page view of "Screen.Rtf" and ties it to whichever dialog the current
 * OperationCode names. PreviewForm creates the view, places it in the main window and runs
 * Form_Load. After that, LoadScreen replaces the document and showView brings the window up.
 * Pointer events on the text or the band around it go through act, which asks the layout table
 * what to do with the dialog. Closing is guarded so that it takes effect once: it runs onClosing,
 * turns the menus back on, forgets the shared pointer and leaves the deletion to the event loop.
 */
#include "editor/ui/frmPreview.h"
#include "editor/ui/PageControl.h"

#include "core/State.h"
#include "core/UiServices.h"
#include "core/ui/FormSlot.h"
#include "core/ui/frmDeleteFiles.h"
#include "core/ui/frmLoadData.h"
#include "core/ui/frmTenvoraNx.h"
#include "editor/PreviewLayout.h"
#include "editor/PrintSettings.h"
#include "platform/Files.h"
#include "platform/Messages.h"
#include "platform/PageLayout.h"
#include "platform/TextDocument.h"
#include "platform/ui/Modal.h"
#include "platform/ui/Printers.h"
#include "platform/ui/TextControl.h"
#include "reports/ui/frmConfigurePrintouts.h"
#include "setup/ui/frmSplitSeason.h"

#include <QCloseEvent>
#include <QDir>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>

namespace {

// The QPointer becomes null by itself when the widget is destroyed, for instance along with its
// parent window, so callers never see a dangling view.
QPointer<frmPreview>& theView()
{
    static QPointer<frmPreview> view;
    return view;
}

// The standing sheet's page: record 1 of the print settings, or kind 1's general defaults when it
// is missing or damaged (a zero page would leave nothing to lay out). Nothing is written.
plat::RtfPage standingSheetPage(int16_t* textOption)
{
    PrintIniRec rec {};
    // The damage check runs only on a record that was read. Either failure clears the record
    // first, so no half-read value survives beside the defaults.
    if (!ReadPrintIniRecord(1, rec) || PrintIniDamaged(rec, 1)) {
        rec = {};
        SetPrintIniDefaults(rec, 1, NumTeams);
    }
    plat::RtfPage page;
    page.marginLeft = static_cast<int>(rec.MarginLeft);
    page.marginTop = static_cast<int>(rec.MarginTop);
    page.marginRight = static_cast<int>(rec.MarginRight);
    page.marginBottom = static_cast<int>(rec.MarginBottom);
    page.paperWidth = static_cast<int>(rec.PageWidth);
    page.paperHeight = static_cast<int>(rec.PageHeight);
    // Orientation follows from the size alone: 15840 wide by 12240 high is landscape, and a square
    // page counts as portrait.
    page.landscape = page.paperWidth > page.paperHeight;
    *textOption = rec.TextOption;
    return page;
}

// OperationCode is read anew at every event, so one view can serve different dialogs in turn. A
// dialog that is not open gives null.
QWidget* ownerDialog()
{
    switch (preview::OwnerOf(OperationCode)) {
    case preview::Owner::LoadDialog: return LoadDataFormIfLoaded();
    case preview::Owner::DeleteDialog: return DeleteFilesFormIfLoaded();
    case preview::Owner::StandingSheetConfiguration: return ConfigurePrintoutsIfOpen();
    case preview::Owner::SplitSeasonDialog: return SplitSeasonIfOpen();
    case preview::Owner::None: break;
    }
    return nullptr;
}

void toFront(QWidget& dialog)
{
    // The dialog may have been hidden by toBack, so it must be shown before raising and activating
    // it can have an effect.
    dialog.show();
    dialog.raise();
    dialog.activateWindow();
}

void toBack(QWidget& dialog)
{
    // A dialog cannot go behind the main window it belongs to: it is hidden instead, without
    // ending a modal loop it runs.
    if (auto* d = qobject_cast<QDialog*>(&dialog))
        HideKeepingLoop(*d);
    else
        dialog.hide();
}

// Nothing happens when no owning dialog is open; otherwise the table's action for this operation
// and event is carried out.
void act(preview::PageViewEvent event)
{
    QWidget* dialog = ownerDialog();
    if (!dialog)
        return;
    switch (preview::OwnerActionFor(OperationCode, event)) {
    case preview::OwnerAction::None: break;
    case preview::OwnerAction::ToFront: toFront(*dialog); break;
    case preview::OwnerAction::ToBack: toBack(*dialog); break;
    case preview::OwnerAction::Toggle:
        // Visibility decides the toggle, not stacking order, because toBack hides the dialog
        // rather than lowering it.
        if (dialog->isVisible())
            toBack(*dialog);
        else
            toFront(*dialog);
        break;
    }
}

} // namespace

frmPreview::frmPreview(bool ownsMenus, QWidget* parent)
    : QWidget(parent)
    , doc_(std::make_shared<plat::TextDocument>())
    , ownsMenus_(ownsMenus)
{
    setObjectName(QStringLiteral("frmPreview"));
    setWindowTitle(QStringLiteral("Preview"));
    setMouseTracking(true);

    MenuBar = new QMenuBar(this);
    MenuBar->setObjectName(QStringLiteral("MenuBar"));
    QMenu* files = MenuBar->addMenu(QStringLiteral("&Files"));
    files->setObjectName(QStringLiteral("mnuFile"));
    // The index is captured by value because the handler runs long after this lambda has gone. It
    // is also the slot in mnuFiles, so the slots that get no item stay null.
    const auto item = [&](int index, const QString& caption) {
        QAction* a = files->addAction(caption);
        a->setObjectName(QStringLiteral("mnuFiles(%1)").arg(index));
        connect(a, &QAction::triggered, this, [this, index] { mnuFiles_Click(index); });
        mnuFiles[static_cast<size_t>(index)] = a;
    };
    item(1, QStringLiteral("&Open"));
    item(2, QStringLiteral("&Print"));
    mnuFiles[14] = files->addSeparator();
    item(15, QStringLiteral("E&xit"));

    // The control shares doc_ with this window, so what is shown, counted and printed is the same
    // document.
    TXTextControl1 = AddReadOnlyPages(this, MenuBar, doc_, QStringLiteral("Standing sheet preview"));
    // The control's enter events go to the control itself; without the filter this window would
    // not learn that the pointer is back on the text.
    TXTextControl1->installEventFilter(this);

    connect(TXTextControl1, &plat::TextControl::pointerPressed, this, [this] { TXTextControl1_MouseDown(); });
    connect(TXTextControl1, &plat::TextControl::pointerClicked, this, [this] { TXTextControl1_Click(); });
}

// Covers a view destroyed without being closed, for example together with its parent. After a
// normal close menusOff_ is already false, so the menus are not enabled twice.
frmPreview::~frmPreview()
{
    if (menusOff_)
        EnableMainMenus();
}

void frmPreview::Form_Load()
{
    TXTextControl1->setViewMode(plat::ViewMode::PageLayout);
    MeasureUnit = 1;
    int16_t textOption = 0;
    doc_->setPage(standingSheetPage(&textOption));
    doc_->setTextOption(textOption);
    // The control is told last, when both the page and the text option are in place.
    TXTextControl1->documentReplaced();
    if (ownsMenus_) {
        DisableMainMenus();
        // Records that this copy turned the menus off, so that only this copy turns them on again.
        menusOff_ = true;
    }
}

// A missing file returns false silently, while a failed read shows its message first. In both
// cases the page settings and the scroll position are left untouched.
bool frmPreview::LoadScreen()
{
    if (!plat::fileExists(QDir::currentPath(), QStringLiteral("Screen.Rtf")))
        return false;
    // A rebuild after every keystroke must not throw the reader back to the first page.
    const int vertical = TXTextControl1->verticalScrollBar()->value();
    const int horizontal = TXTextControl1->horizontalScrollBar()->value();
    QString error;
    if (!doc_->loadFile(plat::findFile(QDir::currentPath(), QStringLiteral("Screen.Rtf")), plat::DocFormat::Rtf,
                        &error)) {
        plat::MsgBox(error);
        return false;
    }
    // The view keeps the standing sheet's page, whatever page the file names.
    int16_t textOption = 0;
    doc_->setPage(standingSheetPage(&textOption));
    doc_->setTextOption(textOption);
    TXTextControl1->documentReplaced();
    // The position is restored after the control has taken the new document. A scroll bar limits
    // the value to its range: a saved 900 becomes 400 if the new maximum is 400.
    TXTextControl1->verticalScrollBar()->setValue(vertical);
    TXTextControl1->horizontalScrollBar()->setValue(horizontal);
    return true;
}

int frmPreview::pageCount() const
{
    return doc_->pageCount();
}

void frmPreview::TXTextControl1_MouseDown()
{
    act(preview::PageViewEvent::FirstPointer);
}

void frmPreview::TXTextControl1_Click()
{
    act(preview::PageViewEvent::SecondPointer);
}

// inBand_ is set here and cleared by leaveEvent or eventFilter, whichever notices first that the
// pointer has left the band.
void frmPreview::Form_MouseMove()
{
    // Once per entry into the band: on every move the dialog would flicker.
    if (inBand_)
        return;
    inBand_ = true;
    act(preview::PageViewEvent::PointerOutsideText);
}

// Mouse tracking, set in the constructor, makes these events arrive with no button held down.
void frmPreview::mouseMoveEvent(QMouseEvent* event)
{
    Form_MouseMove();
    QWidget::mouseMoveEvent(event);
}

void frmPreview::leaveEvent(QEvent* event)
{
    inBand_ = false;
    QWidget::leaveEvent(event);
}

bool frmPreview::eventFilter(QObject* watched, QEvent* event)
{
    // Qt sends a parent no leave event when the pointer moves onto its child, so the child's enter
    // event ends the stay in the band. The event itself is passed on, not consumed.
    if (watched == TXTextControl1 && event->type() == QEvent::Enter)
        inBand_ = false;
    return QWidget::eventFilter(watched, event);
}

void frmPreview::mnuFiles_Click(int index)
{
    switch (index) {
    case 1: {
        // Only the preview and the choice of a file remain.
        frmLoadData& load = LoadDataForm();
        for (QPushButton* b : {load.Command1, load.Command2, load.Command3, load.Command4})
            b->hide();
        plat::RunModal(load);
        // The next user of the load dialog gets it whole again.
        UnloadLoadData();
        break;
    }
    case 2: {
        QString error;
        if (!plat::printOnQueue(plat::PagedReport::of(doc_), plat::currentPrinterName(), ReportName, 1, 0, -1,
                                &error))
            plat::MsgBox(error, plat::MB_ICONEXCLAMATION);
        break;
    }
    case 15:
        // The previews put their week back themselves: nothing is reloaded here.
        close();
        break;
    default: break;
    }
}

// Handles two hosts: a sub-window of the main window, or a window of its own that fills the
// available screen. Inside another kind of parent nothing is done.
void frmPreview::showView()
{
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) {
        sub->showMaximized();
        if (QMdiArea* area = sub->mdiArea())
            area->setActiveSubWindow(sub);
        return;
    }
    if (isWindow()) {
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            setGeometry(screen->availableGeometry());
        show();
        raise();
    }
}

void frmPreview::closeEvent(QCloseEvent* event)
{
    event->accept();
    if (closed_)
        return;
    // Set before anything else runs, because onClosing may lead back to close(); the nested call
    // then returns at once.
    closed_ = true;
    if (onClosing) {
        // The callback is moved to a local first, so it stays alive while it runs even if it
        // assigns onClosing again.
        const std::function<void()> closing = std::move(onClosing);
        onClosing = nullptr;
        closing();
    }
    if (menusOff_) {
        menusOff_ = false;
        EnableMainMenus();
    }
    // Forgotten now rather than at the deferred deletion, so that PreviewForm makes a new view
    // instead of returning one about to be deleted. A private copy leaves the shared pointer
    // alone.
    if (theView() == this)
        theView().clear();
    // The sub-window is the view's parent and takes the view with it. Deletion is deferred because
    // the view is still handling its own event.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) {
        sub->hide();
        sub->deleteLater();
    } else {
        hide();
        deleteLater();
    }
}

frmPreview& PreviewForm()
{
    QPointer<frmPreview>& view = theView();
    // The view is put into its sub-window before Form_Load runs; with no main window it remains a
    // top-level widget.
    if (!view) {
        view = new frmPreview(true);
        if (frmTenvoraNx* main = MainFormIfLoaded()) {
            QMdiSubWindow* sub = main->MDIArea->addSubWindow(view);
            sub->setObjectName(QStringLiteral("frmPreviewWindow"));
            sub->hide();
        }
        view->Form_Load();
    }
    return *view;
}

frmPreview* PreviewFormIfLoaded()
{
    return theView().data();
}

void UnloadPreview()
{
    if (frmPreview* view = theView().data())
        view->close();
}
