/*
 * Paints a report's pages in one tall child widget that the scroll area moves. A new report, zoom
 * or view size goes through relayout(), which resizes that widget and so sets the scrolling range.
 * The current page is worked out from the scroll position, and lastPage_ holds the page last
 * announced, shared by the scroll handler and showPage().
 */
#include "platform/ui/PageView.h"

#include <QPaintEvent>
#include <QResizeEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>
#include <cmath>

namespace plat {

namespace {
constexpr int kGap = 12; // pixels between two pages and around them
}

// The pages one below the other on a grey desk.
class PageView::Pages : public QWidget {
public:
    explicit Pages(PageView* view) : QWidget(view), view_(view) { setAutoFillBackground(false); }

    // Paper sizes count 1440 units to the inch: a width of 12240 at 96 dpi is 816 pixels at 100
    // percent and 408 at 50. The height swaps the horizontal dpi in the scale for the vertical
    // one. The minimum of 1 keeps a page from vanishing.
    QSize pagePixels() const
    {
        const PageSetup& s = view_->report_.setup();
        const double scale = view_->zoom_ / 100.0 * logicalDpiX() / 1440.0;
        return QSize(std::max(1, static_cast<int>(std::lround(s.paperWidth * scale))),
                     std::max(1, static_cast<int>(std::lround(s.paperHeight * logicalDpiY() / logicalDpiX() *
                                                               scale))));
    }
    // Pages count from 0. With pages 1000 pixels high, page 0 starts at 12 and page 1 at 1024.
    QRect pageRect(int page) const
    {
        const QSize size = pagePixels();
        const int x = std::max(kGap, (width() - size.width()) / 2);
        return QRect(QPoint(x, kGap + page * (size.height() + kGap)), size);
    }
    QSize wanted() const
    {
        const QSize size = pagePixels();
        return QSize(size.width() + 2 * kGap, kGap + view_->pageCount() * (size.height() + kGap));
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QPainter painter(this);
        // The widget doesn't fill its own background, so the exposed area must be painted here
        // before the pages.
        painter.fillRect(event->rect(), palette().color(QPalette::Dark));
        painter.setRenderHint(QPainter::TextAntialiasing);
        for (int p = 0; p < view_->pageCount(); ++p) {
            const QRect r = pageRect(p);
            if (!r.intersects(event->rect()))
                continue;
            painter.setPen(Qt::black);
            // The frame lies one pixel outside the page, in the gap, so the page's drawing doesn't
            // cover it.
            painter.drawRect(r.adjusted(-1, -1, 0, 0));
            view_->report_.drawPage(painter, p, r, true);
        }
    }

private:
    PageView* view_;
};

PageView::PageView(QWidget* parent) : QScrollArea(parent)
{
    setObjectName(QStringLiteral("PageView"));
    setAccessibleName(QStringLiteral("Report pages"));
    pages_ = new Pages(this);
    setWidget(pages_);
    setWidgetResizable(false);
    setBackgroundRole(QPalette::Dark);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] {
        const int page = currentPage();
        if (page != lastPage_) {
            lastPage_ = page;
            emit currentPageChanged(page);
        }
    });
    relayout();
}

void PageView::setReport(PagedReport report)
{
    report_ = std::move(report);
    // No page has this number, so page 0 is announced for the new report even if the view already
    // stood there.
    lastPage_ = -1;
    relayout();
    showPage(0);
}

void PageView::setZoom(int percent)
{
    // Read before the zoom changes, since the same scroll position would mean another page
    // afterwards. The view returns to the top of that page.
    const int page = currentPage();
    zoom_ = std::clamp(percent, 10, 400);
    relayout();
    showPage(page);
}

// The page at the top edge counts. With a step of 1012, position 1011 is still page 0 and 1012 is
// page 1, exactly where showPage(1) scrolls to.
int PageView::currentPage() const
{
    const int step = pages_->pagePixels().height() + kGap;
    return std::clamp(verticalScrollBar()->value() / std::max(1, step), 0, pageCount() - 1);
}

void PageView::showPage(int page)
{
    page = std::clamp(page, 0, pageCount() - 1);
    verticalScrollBar()->setValue(pages_->pageRect(page).top() - kGap);
    // The scroll bar stops at its maximum, so a last page may never reach the top; the requested
    // page is still recorded and announced.
    if (page != lastPage_) {
        lastPage_ = page;
        emit currentPageChanged(page);
    }
}

void PageView::resizeEvent(QResizeEvent* event)
{
    QScrollArea::resizeEvent(event);
    relayout(); // the pages stay centred
}

void PageView::relayout()
{
    // At least as wide as the viewport, so pageRect() has the room to centre narrow pages.
    pages_->resize(std::max(pages_->wanted().width(), viewport()->width()), pages_->wanted().height());
    // Resizing to an unchanged size repaints nothing, yet the report may be a different one.
    pages_->update();
}

} // namespace plat
