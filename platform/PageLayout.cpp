#include "platform/PageLayout.h"

#include "platform/Rtf.h"
#include "platform/Win1252.h"

#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPaintEngine>
#include <QPainter>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>

#include <algorithm>
#include <cstdio>
#include <cmath>
#include <map>

namespace plat {

namespace {

constexpr int kTwipsPerInch = 1440;

// The device the layout is made on: 1440 dots an inch, so layout units are twips and fonts are
// measured at a size where rounding to whole dots does not matter.
QImage makeLayoutDevice()
{
    QImage image(1, 1, QImage::Format_RGB32);
    const int dotsPerMeter = static_cast<int>(std::lround(kTwipsPerInch / 0.0254));
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    return image;
}

// ---- The recording: a paint device that keeps the text drawn on it ----

class RecordingEngine final : public QPaintEngine {
public:
    RecordingEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState& state) override
    {
        if (state.state() & QPaintEngine::DirtyTransform)
            transform_ = state.transform();
    }
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawTextItem(const QPointF& p, const QTextItem& item) override
    {
        page.texts.push_back({transform_.map(p), item.text()});
    }
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    Type type() const override { return QPaintEngine::User; }

    RecordedPage page;

private:
    QTransform transform_;
};

class RecordingDevice final : public QPaintDevice {
public:
    explicit RecordingDevice(QSize twips) : size_(twips) {}
    QPaintEngine* paintEngine() const override { return &engine_; }
    RecordedPage& page() { return engine_.page; }

protected:
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        case PdmWidth: return size_.width();
        case PdmHeight: return size_.height();
        case PdmWidthMM: return size_.width() * 254 / 14400;
        case PdmHeightMM: return size_.height() * 254 / 14400;
        case PdmNumColors: return 0x7fffffff;
        case PdmDepth: return 32;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY: return kTwipsPerInch;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return static_cast<int>(devicePixelRatioFScale());
        }
        return 0;
    }

private:
    QSize size_;
    mutable RecordingEngine engine_;
};

QString cutTrailingBlanks(QString s)
{
    qsizetype n = s.size();
    while (n > 0 && s[n - 1] == u' ')
        --n;
    s.truncate(n);
    return s;
}

} // namespace

QStringList RecordedPage::lines() const
{
    // Pieces on one base line (within a twip) make one line, left to right.
    std::map<long, std::vector<const DrawnText*>> byLine;
    for (const DrawnText& t : texts)
        byLine[std::lround(t.at.y())].push_back(&t);
    QStringList out;
    for (auto& [y, pieces] : byLine) {
        std::stable_sort(pieces.begin(), pieces.end(),
                         [](const DrawnText* a, const DrawnText* b) { return a->at.x() < b->at.x(); });
        QString line;
        for (const DrawnText* p : pieces)
            line += p->text;
        out << cutTrailingBlanks(line);
    }
    return out;
}

struct PagedReport::Impl {
    PageSetup setup;
    QImage device = makeLayoutDevice();
    QTextDocument doc;

    void layOut()
    {
        doc.documentLayout()->setPaintDevice(&device);
        doc.setDocumentMargin(0);
        // Frame margins are lengths at 96 dots an inch that the layout scales to its device.
        constexpr double kTwipsPerLength = kTwipsPerInch / 96.0;
        QTextFrameFormat frame = doc.rootFrame()->frameFormat();
        frame.setTopMargin(setup.marginTop / kTwipsPerLength);
        frame.setBottomMargin(setup.marginBottom / kTwipsPerLength);
        frame.setLeftMargin(setup.marginLeft / kTwipsPerLength);
        frame.setRightMargin(setup.marginRight / kTwipsPerLength);
        doc.rootFrame()->setFrameFormat(frame);
        doc.setPageSize(QSizeF(setup.paperWidth, setup.paperHeight));

        QTextCursor all(&doc);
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
        spacing.setLineHeight(setup.lineSpacing > 0 ? setup.lineSpacing : 100, QTextBlockFormat::ProportionalHeight);
        all.mergeBlockFormat(spacing);
        // Lay out now, so that every device draws from the same layout.
        doc.documentLayout()->documentSize();
    }
};

PagedReport::PagedReport() : d(std::make_unique<Impl>()) {}
PagedReport::PagedReport(PagedReport&&) noexcept = default;
PagedReport& PagedReport::operator=(PagedReport&&) noexcept = default;
PagedReport::~PagedReport() = default;

PagedReport PagedReport::fromText(QByteArrayView win1252, const PageSetup& setup)
{
    PagedReport r;
    r.d->setup = setup;
    QTextDocument& doc = r.d->doc;
    QFont font(setup.fontName);
    font.setPointSizeF(setup.fontSize);
    doc.setDefaultFont(font);

    QString text = fromWin1252(win1252);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    // The line end of the last line ends it; it does not begin another.
    if (text.endsWith(u'\n'))
        text.chop(1);

    QTextCursor cursor(&doc);
    QTextBlockFormat breakBefore;
    breakBefore.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    // A new line never inherits the page break of the line before it.
    const QTextBlockFormat plain;
    QString run;
    bool blockEmpty = true;
    const auto flush = [&] {
        if (!run.isEmpty()) {
            cursor.insertText(run);
            run.clear();
            blockEmpty = false;
        }
    };
    for (const QChar c : text) {
        if (c == u'\n') {
            flush();
            cursor.insertBlock(plain);
            blockEmpty = true;
        } else if (c == u'\f') {
            flush();
            // Text before the form feed keeps its line on the old page.
            if (!blockEmpty)
                cursor.insertBlock(plain);
            cursor.mergeBlockFormat(breakBefore);
            blockEmpty = true;
        } else {
            run += c;
        }
    }
    flush();
    r.d->layOut();
    return r;
}

PagedReport PagedReport::fromRtf(QByteArrayView rtf, const PageSetup& setup)
{
    PagedReport r;
    r.d->setup = setup;
    readRtf(rtf, r.d->doc);
    r.d->layOut();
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
    return d->doc;
}

int PagedReport::pageCount() const
{
    return std::max(1, d->doc.pageCount());
}

void PagedReport::drawPage(QPainter& painter, int page, const QRectF& target, bool paper) const
{
    const qreal w = d->setup.paperWidth;
    const qreal h = d->setup.paperHeight;
    painter.save();
    painter.translate(target.topLeft());
    painter.scale(target.width() / w, target.height() / h);
    if (paper)
        painter.fillRect(QRectF(0, 0, w, h), Qt::white);
    painter.setClipRect(QRectF(0, 0, w, h));
    painter.translate(0, -page * h);
    QAbstractTextDocumentLayout::PaintContext context;
    context.clip = QRectF(0, page * h, w, h);
    context.palette.setColor(QPalette::Text, Qt::black);
    d->doc.documentLayout()->draw(&painter, context);
    painter.restore();
}

bool PagedReport::drawPages(QPainter& painter, const QRectF& target, const std::function<bool()>& newPage, int first,
                            int last, int copies) const
{
    const int count = pageCount();
    if (last < 0 || last >= count)
        last = count - 1;
    first = std::clamp(first, 0, last);
    bool started = false;
    for (int copy = 0; copy < std::max(1, copies); ++copy) {
        for (int p = first; p <= last; ++p) {
            if (started && !newPage())
                return false;
            drawPage(painter, p, target);
            started = true;
        }
    }
    return true;
}

std::vector<RecordedPage> PagedReport::record() const
{
    std::vector<RecordedPage> pages;
    const QSize size(d->setup.paperWidth, d->setup.paperHeight);
    for (int p = 0; p < pageCount(); ++p) {
        RecordingDevice device(size);
        {
            QPainter painter(&device);
            drawPage(painter, p, QRectF(0, 0, size.width(), size.height()));
        }
        // The recording knows no clipping: what a neighbouring page's lines drew outside this
        // page is not on it.
        RecordedPage& page = device.page();
        std::erase_if(page.texts, [&](const DrawnText& t) { return t.at.y() < 0 || t.at.y() > size.height(); });
        pages.push_back(std::move(page));
    }
    return pages;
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

bool writePdf(const PagedReport& report, const QString& path, const QString& title, int first, int last,
              QString* error)
{
    const QString partial = path + QStringLiteral(".part");
    {
        QPdfWriter writer(partial);
        writer.setTitle(title);
        writer.setCreator(QStringLiteral("TenvoraNx"));
        writer.setResolution(kTwipsPerInch / 2);
        writer.setPageLayout(pageLayoutOf(report.setup()));
        QPainter painter;
        if (!painter.begin(&writer)) {
            if (error)
                *error = QStringLiteral("The file could not be created.");
            QFile::remove(partial);
            return false;
        }
        const QRectF target(0, 0, writer.width(), writer.height());
        report.drawPages(painter, target, [&] { return writer.newPage(); }, first, last);
        painter.end();
    }
    QFile written(partial);
    if (!written.exists() || written.size() == 0) {
        if (error)
            *error = QStringLiteral("The file could not be written.");
        written.remove();
        return false;
    }
    // Replaces an older file of the name in one step.
    if (std::rename(QFile::encodeName(partial).constData(), QFile::encodeName(path).constData()) != 0) {
        if (error)
            *error = QStringLiteral("The file could not be renamed.");
        written.remove();
        return false;
    }
    return true;
}

} // namespace plat
