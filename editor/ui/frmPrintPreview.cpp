/*
 * Shows the pages of a caller's text control in a modal dialog and prints a chosen range of them.
 * CurPage, ZoomMode and TwoPages hold the state: the handlers change them, then refresh the
 * buttons, the layout and the pictures. Form_Resize measures in pixels, has the positions worked
 * out in twips and converts them back, while each picture asks DrawPage for its content when it is
 * painted. Drawing alters the control's print zoom, so ShowPreview saves the caller's value first,
 * and it is given back before printing, on closing and on destruction.
 */
#include "editor/ui/frmPrintPreview.h"

#include "core/State.h"
#include "editor/PreviewLayout.h"
#include "platform/Messages.h"
#include "platform/PageLayout.h"
#include "platform/Twips.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Modal.h"
#include "platform/ui/Printers.h"
#include "platform/ui/TextControl.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QScrollBar>

#include <algorithm>

// ---- The pictures ----

PreviewPicture::PreviewPicture(frmPrintPreview* preview, int index, QWidget* parent)
    : QWidget(parent)
    , preview_(preview)
    , index_(index)
{
    setObjectName(index == 0 ? QStringLiteral("picPage1") : QStringLiteral("picPage2"));
    setAccessibleName(index == 0 ? QStringLiteral("Left page") : QStringLiteral("Right page"));
    setCursor(Qt::PointingHandCursor);
}

void PreviewPicture::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    // The picture's own size goes along because DrawPage derives the zoom from it; the white fill
    // remains wherever no page is drawn.
    preview_->DrawPage(painter, index_, size(), logicalDpiX());
}

void PreviewPicture::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint at = event->position().toPoint();
    // The picture's size is passed with the point, so the position can be used as a proportion
    // even after the picture has been resized.
    preview_->picPage_MouseDown(index_, event->modifiers(), at.x(), at.y(), width(), height());
}

// ---- The preview ----

frmPrintPreview::frmPrintPreview(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmPrintPreview"));
    setWindowTitle(QStringLiteral("Print Preview"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setWindowFlag(Qt::WindowMaximizeButtonHint);

    Frame1 = new QWidget(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    btnPrint = plat::makeButton(Frame1, QStringLiteral("btnPrint"), QStringLiteral("&Print"));
    btnNext = plat::makeButton(Frame1, QStringLiteral("btnNext"), QStringLiteral("&Next"));
    btnPrevious = plat::makeButton(Frame1, QStringLiteral("btnPrevious"), QStringLiteral("&Previous"));
    btnPages = plat::makeButton(Frame1, QStringLiteral("btnPages"), QStringLiteral("&Two Pages"));
    btnZoomIn = plat::makeButton(Frame1, QStringLiteral("btnZoomIn"), QStringLiteral("Zoom &In"));
    btnZoomOut = plat::makeButton(Frame1, QStringLiteral("btnZoomOut"), QStringLiteral("Zoom &Out"));
    btnClose = plat::makeButton(Frame1, QStringLiteral("btnClose"), QStringLiteral("&Close"));
    lblPage = plat::makeLabel(Frame1, QStringLiteral("lblPage"), QString());
    lblPage->setAccessibleName(QStringLiteral("Page"));
    auto* bar = new QHBoxLayout(Frame1);
    // Enter presses the button that has the focus; none is pressed for a focus elsewhere.
    for (QPushButton* b : {btnPrint, btnNext, btnPrevious, btnPages, btnZoomIn, btnZoomOut, btnClose}) {
        b->setAutoDefault(true);
        bar->addWidget(b);
    }
    bar->addSpacing(20);
    bar->addWidget(lblPage);
    bar->addStretch(1);

    picMain = new QWidget(this);
    picMain->setObjectName(QStringLiteral("picMain"));
    picMain->setAccessibleName(QStringLiteral("Pages"));
    picMain->setAutoFillBackground(true);
    QPalette grey = picMain->palette();
    grey.setColor(QPalette::Window, grey.color(QPalette::Dark)); // the workspace's grey
    picMain->setPalette(grey);
    // Both pictures are children of picMain, so a zoomed page larger than the window is clipped to
    // that area and cannot cover the buttons.
    picPage1 = new PreviewPicture(this, 0, picMain);
    picPage2 = new PreviewPicture(this, 1, picMain);
    picPage2->hide();
    scrollV = new QScrollBar(Qt::Vertical, this);
    scrollV->setObjectName(QStringLiteral("scrollV"));
    scrollV->setAccessibleName(QStringLiteral("Scroll up and down"));
    scrollH = new QScrollBar(Qt::Horizontal, this);
    scrollH->setObjectName(QStringLiteral("scrollH"));
    scrollH->setAccessibleName(QStringLiteral("Scroll left and right"));
    scrollV->hide();
    scrollH->hide();

    connect(btnPrint, &QPushButton::clicked, this, [this] { btnPrint_Click(); });
    connect(btnNext, &QPushButton::clicked, this, [this] { btnNext_Click(); });
    connect(btnPrevious, &QPushButton::clicked, this, [this] { btnPrevious_Click(); });
    connect(btnPages, &QPushButton::clicked, this, [this] { btnPages_Click(); });
    // The zoom buttons just step the mode by one; ChooseZoom ignores a step past either end.
    connect(btnZoomIn, &QPushButton::clicked, this, [this] { ChooseZoom(ZoomMode + 1); });
    connect(btnZoomOut, &QPushButton::clicked, this, [this] { ChooseZoom(ZoomMode - 1); });
    connect(btnClose, &QPushButton::clicked, this, [this] { accept(); });
    connect(scrollV, &QScrollBar::valueChanged, this, [this] { scroll_Change(); });
    connect(scrollH, &QScrollBar::valueChanged, this, [this] { scroll_Change(); });
}

// Covers a dialog destroyed without passing through done. Giving the zoom back twice does no harm,
// since the same value is written.
frmPrintPreview::~frmPrintPreview()
{
    giveZoomBack();
}

int frmPrintPreview::twips(int px) const
{
    // A twip is 1/1440 inch, so at 96 dpi one pixel is 15 twips.
    return plat::pixelsToTwips(px, logicalDpiX());
}

int frmPrintPreview::pixels(int tw) const
{
    return plat::twipsToPixels(tw, logicalDpiX());
}

int frmPrintPreview::pageCount() const
{
    return control_ && control_->document() ? control_->document()->pageCount() : 0;
}

// The control must have a document and must outlive this dialog, because the destructor still
// writes to it.
void frmPrintPreview::ShowPreview(plat::TextControl& control)
{
    control_ = &control;
    const plat::RtfPage page = control.document()->page();
    pageWidth_ = page.paperWidth;
    pageHeight_ = page.paperHeight;
    CurPage = 1;
    // Read before the first paint, since DrawPage overwrites the control's print zoom.
    SavedZoom = control.printZoom();
    ZoomMode = 0;
    TwoPages = false;
    picPage2->hide();
    scrollV->hide();
    scrollH->hide();
    UpdateControls();
    setWindowState(windowState() | Qt::WindowMaximized);
    // Lays the pages out for the fresh state even if no resize event follows. It needs control_ to
    // be set, or it would return at once.
    Form_Resize();
    plat::RunModal(*this);
}

// Has to follow each change of CurPage or ZoomMode, because the enabled buttons and the page label
// are derived from them.
void frmPrintPreview::UpdateControls()
{
    const preview::Buttons b = preview::ButtonStates(CurPage, pageCount(), ZoomMode);
    btnNext->setEnabled(b.next);
    btnPrevious->setEnabled(b.previous);
    btnPages->setEnabled(b.pages);
    btnZoomIn->setEnabled(b.zoomIn);
    btnZoomOut->setEnabled(b.zoomOut);
    lblPage->setText(QStringLiteral("Page %1 of %2").arg(CurPage).arg(pageCount()));
}

void frmPrintPreview::DrawPage(QPainter& painter, int index, const QSize& size, int dpi)
{
    if (!control_ || !control_->document())
        return;
    const plat::TextDocument& doc = *control_->document();
    // The page size as the control has it now.
    const plat::RtfPage page = doc.page();
    // The zoom comes from the picture's present size against the paper size, so the same code
    // serves fitted and zoomed pages.
    const int zoom = preview::PageZoom(plat::pixelsToTwips(size.width(), dpi),
                                       plat::pixelsToTwips(size.height(), dpi), page.paperWidth, page.paperHeight);
    if (!preview::DrawsPage(zoom))
        return;
    control_->setPrintZoom(zoom);
    // CurPage counts from 1 and the document from 0: with CurPage 3 the left picture draws index 2
    // and the right one index 3.
    const int p = CurPage - 1 + index;
    if (p < 0 || p >= doc.pageCount())
        return; // no page after the last: the right picture stays blank
    // The rectangle is the page at full size, 816 by 1056 pixels for 12240 by 15840 twips at 96
    // dpi; the zoom is handed over separately.
    const QRectF whole(0, 0, plat::twipsToPixels(page.paperWidth, dpi), plat::twipsToPixels(page.paperHeight, dpi));
    doc.drawPage(painter, p, whole, false, zoom);
}

void frmPrintPreview::RefreshPages()
{
    // update() only queues a paint, so several changes in one handler are drawn together with the
    // final state.
    picPage1->update();
    if (TwoPages)
        picPage2->update();
}

void frmPrintPreview::ChooseZoom(int mode)
{
    if (mode < preview::kFitted || mode > preview::kZoom100)
        return;
    ZoomMode = mode;
    const bool zoomed = mode != preview::kFitted;
    scrollV->setVisible(zoomed);
    scrollH->setVisible(zoomed);
    // Zoomed views show one page, but TwoPages keeps its value, so returning to the fitted view
    // brings the right page back.
    picPage2->setVisible(!zoomed && TwoPages);
    UpdateControls();
    // Runs after ZoomMode is set and the widgets are shown or hidden, because the layout is
    // computed from the new mode.
    Form_Resize();
    RefreshPages();
}

void frmPrintPreview::Form_Resize()
{
    // laying_ stops a resize or scroll that arises during the layout from starting a second one
    // inside it.
    if (!control_ || laying_)
        return;
    // From the week-file dialogs the fitted view is shown at 100 %.
    const int mode = preview::EffectiveMode(ZoomMode, OperationCode);
    if (mode != ZoomMode) {
        // ChooseZoom stores the mode and calls this method again. That nested call does the
        // layout, so this one stops here; laying_ must still be false at this point.
        ChooseZoom(mode);
        return;
    }
    laying_ = true;
    const int frame = Frame1->sizeHint().height();
    Frame1->setGeometry(0, 0, width(), frame);
    preview::LayoutInput in;
    // Every measure goes in as twips, the unit of the page size, and the resulting boxes are
    // turned back into pixels below.
    in.formWidth = twips(width());
    in.formHeight = twips(height());
    in.frameHeight = twips(frame);
    in.barWidth = twips(scrollV->sizeHint().width());
    in.barHeight = twips(scrollH->sizeHint().height());
    in.pageWidth = pageWidth_;
    in.pageHeight = pageHeight_;
    in.mode = ZoomMode;
    in.twoPages = TwoPages;
    in.scrollV = scrollV->value();
    in.scrollH = scrollH->value();
    const auto box = [this](const QRect& r) {
        return preview::Box{twips(r.left()), twips(r.top()), twips(r.width()), twips(r.height())};
    };
    in.page1 = box(picPage1->geometry());
    in.page2 = box(picPage2->geometry());
    const preview::Layout out = preview::LayOut(in);
    const auto rect = [this](const preview::Box& b) {
        return QRect(pixels(b.left), pixels(b.top), pixels(b.width), pixels(b.height));
    };
    picMain->setGeometry(rect(out.main));
    picPage1->setGeometry(rect(out.page1));
    picPage2->setGeometry(rect(out.page2));
    scrollV->setGeometry(rect(out.barV));
    scrollH->setGeometry(rect(out.barH));
    if (ZoomMode != preview::kFitted) {
        for (auto [bar, s] : {std::pair{scrollV, out.scrollV}, std::pair{scrollH, out.scrollH}}) {
            // Narrowing a range can change the bar's value and emit valueChanged; unblocked,
            // scroll_Change would move the page in the middle of the layout.
            const QSignalBlocker quiet(bar);
            bar->setRange(0, s.maximum);
            // A computed step of 0 would make the arrows do nothing, so each step is at least 1.
            bar->setSingleStep(std::max(1, s.smallStep));
            bar->setPageStep(std::max(1, s.largeStep));
            bar->setEnabled(s.enabled);
        }
    }
    laying_ = false;
}

void frmPrintPreview::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    Form_Resize();
}

// Bar values are twips and the page starts 100 twips inside the area. Value 0 puts its top at 100;
// value 1540 puts it at -1440, which is 96 pixels above the edge at 96 dpi. A disabled bar leaves
// its direction as the layout placed it.
void frmPrintPreview::scroll_Change()
{
    if (ZoomMode == preview::kFitted)
        return;
    QRect r = picPage1->geometry();
    if (scrollV->isEnabled())
        r.moveTop(pixels(100 - scrollV->value()));
    if (scrollH->isEnabled())
        r.moveLeft(pixels(100 - scrollH->value()));
    picPage1->setGeometry(r);
    picPage1->update();
}

void frmPrintPreview::btnNext_Click()
{
    // With no pages the count is 0, so this check also keeps CurPage at 1.
    if (CurPage >= pageCount())
        return;
    ++CurPage;
    UpdateControls();
    RefreshPages();
}

void frmPrintPreview::btnPrevious_Click()
{
    if (CurPage <= 1)
        return;
    --CurPage;
    UpdateControls();
    RefreshPages();
}

void frmPrintPreview::btnPages_Click()
{
    // Switching the number of pages first drops any zoom, since two pages are shown only in the
    // fitted view.
    ZoomMode = preview::kFitted;
    TwoPages = !TwoPages;
    // The caption names what the next press will do, not the present state.
    btnPages->setText(TwoPages ? QStringLiteral("One Page") : QStringLiteral("&Two Pages"));
    scrollV->hide();
    scrollH->hide();
    picPage2->setVisible(TwoPages);
    UpdateControls();
    Form_Resize();
    RefreshPages();
}

void frmPrintPreview::picPage_MouseDown(int index, Qt::KeyboardModifiers modifiers, int x, int y, int width,
                                        int height)
{
    // The new page and mode are decided together from the picture, the Shift key and the current
    // state; nothing is altered unless the result says so.
    const preview::Click click =
        preview::ClickOnPage(index == 1, modifiers.testFlag(Qt::ShiftModifier), CurPage, pageCount(), ZoomMode);
    if (!click.changed)
        return;
    CurPage = click.curPage;
    // ChooseZoom refreshes the buttons and pictures itself, so the other branch does that only
    // when the page alone changes.
    if (click.mode != ZoomMode) {
        ChooseZoom(click.mode);
    } else {
        UpdateControls();
        RefreshPages();
    }
    // Done after the zoom change, when the bars have their new ranges. The point and size are
    // those of the picture as it was pressed, so their ratio still marks the chosen spot.
    if (ZoomMode != preview::kFitted) {
        scrollH->setValue(preview::ScrollTo(scrollH->maximum(), x, width));
        scrollV->setValue(preview::ScrollTo(scrollV->maximum(), y, height));
    }
}

void frmPrintPreview::btnPrint_Click()
{
    if (!control_ || !control_->document())
        return;
    const plat::TextDocument& doc = *control_->document();
    const int count = doc.pageCount();
    QPrinter printer(QPrinter::HighResolution);
    const QPrinterInfo current = QPrinterInfo::printerInfo(plat::currentPrinterName());
    // If the current printer is not known to the system, the QPrinter keeps its default one.
    if (!current.isNull())
        printer.setPrinterName(current.printerName());
    printer.setDocName(ReportName.isEmpty() ? QStringLiteral("Print Preview") : ReportName);
    // Puts the origin at the corner of the paper instead of the printable area, so the target
    // rectangle below covers the full sheet.
    printer.setFullPage(true);
    printer.setPageLayout(plat::pageLayoutOf(doc.page()));
    printer.setCopyCount(1);
    printer.setFromTo(1, count);

    QPrintDialog dialog(&printer, this);
    dialog.setObjectName(QStringLiteral("CommonDialog1"));
    dialog.setWindowTitle(QStringLiteral("Print"));
    // Copies and a page range; no print to file, no selection.
    dialog.setOptions(QAbstractPrintDialog::PrintPageRange);
    dialog.setMinMax(1, count);
    if (plat::RunModal(dialog) != QDialog::Accepted)
        return;

    int first = 1;
    int last = count;
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        // The range is forced into the document. Of 5 pages, 2 to 9 becomes 2 to 5, and 4 to 3
        // becomes page 4 alone; an end of 0 means the last page.
        first = std::clamp(printer.fromPage(), 1, count);
        last = std::clamp(printer.toPage() > 0 ? printer.toPage() : count, first, count);
    }
    // Must be read before the printer's own count is set back to 1 below.
    const int copies = std::max(1, printer.copyCount());
    // The pages and copies are drawn here, in this order, as one job: the printer is asked for
    // neither again.
    printer.setCopyCount(1);
    printer.setPrintRange(QPrinter::AllPages);
    printer.setFromTo(0, 0);
    // Set again because the user may have changed paper or orientation in the dialog, while the
    // pages are laid out for the document's own page.
    printer.setPageLayout(plat::pageLayoutOf(doc.page()));
    giveZoomBack();

    QPainter painter;
    bool printed = painter.begin(&printer);
    if (printed) {
        const QRectF target(0, 0, printer.width(), printer.height());
        // Page numbers become zero-based here: 2 to 5 is passed as 1 to 4. The callback reports
        // whether the printer could start a new sheet.
        printed = doc.drawPages(painter, target, [&] { return printer.newPage(); }, first - 1, last - 1, copies,
                                SavedZoom);
        // end() stands first so that it is called even when drawing failed; the other order would
        // skip it.
        printed = painter.end() && printed;
    }
    if (!printed || printer.printerState() == QPrinter::Error)
        plat::MsgBox(QStringLiteral("The pages could not be printed."), plat::MB_ICONEXCLAMATION);
    // Queues repaints of the pictures, and each of those sets the preview's zoom on the control
    // again.
    RefreshPages();
}

void frmPrintPreview::giveZoomBack()
{
    if (control_)
        control_->setPrintZoom(SavedZoom);
}

// Accepting, rejecting and closing the window all end here in Qt. The zoom is given back before
// the base class ends the modal loop, so the caller finds its own value when ShowPreview returns.
void frmPrintPreview::done(int result)
{
    giveZoomBack();
    QDialog::done(result);
}
