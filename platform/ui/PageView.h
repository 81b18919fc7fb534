#pragma once
// Shows a paged report on screen page below page, each page as it prints (the same layout), with
// a zoom. Scrolling tells which page is at the top.
#include "platform/PageLayout.h"

#include <QScrollArea>

namespace plat {

class PageView : public QScrollArea {
    Q_OBJECT
public:
    explicit PageView(QWidget* parent = nullptr);

    // Shows the report (the view keeps no reference to it: it is copied in).
    void setReport(PagedReport report);
    const PagedReport& report() const { return report_; }
    int pageCount() const { return report_.pageCount(); }

    // Percent of the page's real size on this screen.
    void setZoom(int percent);
    int zoom() const { return zoom_; }
    // The page (from 0) whose area is at the top of the view.
    int currentPage() const;
    void showPage(int page);

signals:
    void currentPageChanged(int page);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    class Pages;
    void relayout();

    PagedReport report_;
    Pages* pages_ = nullptr;
    int zoom_ = 100;
    int lastPage_ = -1;
};

} // namespace plat
