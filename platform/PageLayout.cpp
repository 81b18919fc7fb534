#include "platform/PageLayout.h"

#include "platform/Rtf.h"
#include "platform/Twips.h"

#include <QFile>
#include <QFontMetricsF>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <cmath>

namespace plat {

namespace {

RtfPage rtfPageOf(const PageSetup& setup)
{
    RtfPage page;
    page.paperWidth = setup.paperWidth;
    page.paperHeight = setup.paperHeight;
    page.marginLeft = setup.marginLeft;
    page.marginRight = setup.marginRight;
    page.marginTop = setup.marginTop;
    page.marginBottom = setup.marginBottom;
    page.landscape = setup.landscape();
    return page;
}

} // namespace

struct PagedReport::Impl {
    PageSetup setup;
    std::shared_ptr<const TextDocument> doc = std::make_shared<const TextDocument>();
};

namespace {

// The setup's font and spacing put on the whole document before it is laid out.
void applyFormats(QTextDocument& text, const PageSetup& setup)
{
    QTextCursor all(&text);
    all.select(QTextCursor::Document);
    QTextCharFormat chars;
    chars.setFontFamilies({setup.fontName});
    chars.setFontPointSize(setup.fontSize);
    if (setup.bold)
        chars.setFontWeight(QFont::Bold);
    if (setup.italic)
        chars.setFontItalic(true);
    if (setup.underline)
        chars.setFontUnderline(true);
    all.mergeCharFormat(chars);
    QTextBlockFormat spacing;
    const int percent = setup.lineSpacing > 0 ? setup.lineSpacing : 100;
    if (percent < 100) {
        // A narrowed spacing is set as the height it gives the setup's font: with a proportional
        // height the layout keeps room for a full-height line at the foot of every page, so a page
        // would hold one line fewer than the spacing makes room for and a sheet built to the line
        // would spill onto another page.
        QFont font(setup.fontName);
        font.setPointSizeF(setup.fontSize);
        font.setBold(setup.bold);
        font.setItalic(setup.italic);
        // The layout's own resolution: a twip a dot.
        QImage probe(1, 1, QImage::Format_Mono);
        probe.setDotsPerMeterX(qRound(kTwipsPerInch / 0.0254));
        probe.setDotsPerMeterY(qRound(kTwipsPerInch / 0.0254));
        const QFontMetricsF metrics(font, &probe);
        const double full = std::ceil(metrics.ascent() + metrics.descent() + metrics.leading());
        // Fixed heights are in 96ths of an inch, which the layout scales to its resolution.
        spacing.setLineHeight(full * percent / 100.0 * 96.0 / kTwipsPerInch, QTextBlockFormat::FixedHeight);
    } else {
        spacing.setLineHeight(percent, QTextBlockFormat::ProportionalHeight);
    }
    all.mergeBlockFormat(spacing);
}

// The setup's page, and the layout made now, so that every device draws from the same layout. A
// report is read-only: its document keeps no undo history.
std::shared_ptr<const TextDocument> laidOut(std::shared_ptr<TextDocument> doc, const PageSetup& setup)
{
    doc->setPage(rtfPageOf(setup));
    doc->document().setUndoRedoEnabled(false);
    doc->pageCount();
    return doc;
}

} // namespace

PagedReport::PagedReport() : d(std::make_unique<Impl>()) {}
PagedReport::PagedReport(PagedReport&&) noexcept = default;
PagedReport& PagedReport::operator=(PagedReport&&) noexcept = default;
PagedReport::~PagedReport() = default;

PagedReport PagedReport::fromText(QByteArrayView win1252, const PageSetup& setup)
{
    auto doc = std::make_shared<TextDocument>();
    QFont font(setup.fontName);
    font.setPointSizeF(setup.fontSize);
    doc->document().setDefaultFont(font);
    doc->load(win1252, DocFormat::Text, nullptr, [&](QTextDocument& text) { applyFormats(text, setup); });
    PagedReport r;
    r.d->setup = setup;
    r.d->doc = laidOut(std::move(doc), setup);
    return r;
}

PagedReport PagedReport::fromRtf(QByteArrayView rtf, const PageSetup& setup)
{
    auto doc = std::make_shared<TextDocument>();
    doc->load(rtf, DocFormat::Rtf, nullptr, [&](QTextDocument& text) { applyFormats(text, setup); });
    PagedReport r;
    r.d->setup = setup;
    r.d->doc = laidOut(std::move(doc), setup);
    return r;
}

PagedReport PagedReport::of(std::shared_ptr<const TextDocument> document)
{
    PagedReport r;
    const RtfPage page = document->page();
    PageSetup& s = r.d->setup;
    s.paperWidth = page.paperWidth;
    s.paperHeight = page.paperHeight;
    s.marginLeft = page.marginLeft;
    s.marginRight = page.marginRight;
    s.marginTop = page.marginTop;
    s.marginBottom = page.marginBottom;
    r.d->doc = std::move(document);
    return r;
}

bool PagedReport::fromFile(const QString& path, bool isText, const PageSetup& setup, PagedReport& report,
                           QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        if (error)
            *error = file.errorString();
        return false;
    }
    report = isText ? fromText(bytes, setup) : fromRtf(bytes, setup);
    return true;
}

const PageSetup& PagedReport::setup() const
{
    return d->setup;
}

const QTextDocument& PagedReport::document() const
{
    return d->doc->document();
}

const TextDocument& PagedReport::textDocument() const
{
    return *d->doc;
}

std::shared_ptr<const TextDocument> PagedReport::sharedDocument() const
{
    return d->doc;
}

int PagedReport::pageCount() const
{
    return d->doc->pageCount();
}

void PagedReport::drawPage(QPainter& painter, int page, const QRectF& target, bool paper) const
{
    d->doc->drawPage(painter, page, target, paper);
}

bool PagedReport::drawPages(QPainter& painter, const QRectF& target, const std::function<bool()>& newPage, int first,
                            int last, int copies) const
{
    return d->doc->drawPages(painter, target, newPage, first, last, copies);
}

std::vector<RecordedPage> PagedReport::record() const
{
    return d->doc->record();
}

QPageLayout pageLayoutOf(const PageSetup& setup)
{
    // The paper as it is fed: a landscape page is the portrait paper turned.
    const qreal shortSide = std::min(setup.paperWidth, setup.paperHeight) / 20.0;
    const qreal longSide = std::max(setup.paperWidth, setup.paperHeight) / 20.0;
    const QPageSize size(QSizeF(shortSide, longSide), QPageSize::Point, QString(), QPageSize::ExactMatch);
    return QPageLayout(size, setup.landscape() ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(0, 0, 0, 0),
                       QPageLayout::Point);
}

QPageLayout pageLayoutOf(const RtfPage& page)
{
    PageSetup setup;
    setup.paperWidth = page.paperWidth;
    setup.paperHeight = page.paperHeight;
    return pageLayoutOf(setup);
}

bool writePdf(const PagedReport& report, const QString& path, const QString& title, int first, int last,
              QString* error)
{
    return report.textDocument().writePdf(path, title, first, last, error);
}

} // namespace plat
