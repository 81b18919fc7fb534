#include "platform/TextDocument.h"

#include "platform/Files.h"
#include "platform/PageLayout.h"
#include "platform/Win1252.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QClipboard>
#include <QFile>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QPaintEngine>
#include <QPainter>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextFrame>
#include <QTextLayout>
#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <optional>

namespace plat {

namespace {

constexpr int kTwipsPerInch = 1440;
constexpr char kRtfMime[] = "text/rtf";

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
    void drawPixmap(const QRectF& r, const QPixmap& pixmap, const QRectF&) override
    {
        page.pictures.push_back({transform_.mapRect(r), pixmap.size()});
    }
    void drawImage(const QRectF& r, const QImage& image, const QRectF&, Qt::ImageConversionFlags) override
    {
        page.pictures.push_back({transform_.mapRect(r), image.size()});
    }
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

bool breaksBefore(const QTextBlock& b)
{
    return (b.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore) != 0;
}

// Text of the document as plain text lines: CR LF between paragraphs and for a line break in
// one; `formFeeds` puts a form feed before a paragraph that starts a page.
QByteArray plainText(const QTextDocument& doc, bool formFeeds)
{
    QString out;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        if (formFeeds && breaksBefore(b))
            out += u'\f';
        QString line = b.text();
        line.replace(QChar(QChar::LineSeparator), QStringLiteral("\r\n"));
        // Pictures have no place in plain text.
        line.remove(QChar(QChar::ObjectReplacementCharacter));
        out += line;
        out += QStringLiteral("\r\n");
    }
    return toWin1252(out);
}

// A format of the selection: the same in every piece, or mixed.
template <typename T>
struct Common {
    std::optional<T> value;
    bool mixed = false;
    void add(const T& v)
    {
        if (!value)
            value = v;
        else if (!(*value == v))
            mixed = true;
    }
};

FontState stateOf(const Common<bool>& c)
{
    return c.mixed ? FontState::Mixed : (c.value.value_or(false) ? FontState::On : FontState::Off);
}

// ---- Narrowed line spacing ----
// A spacing below 100 % is laid out as the fixed height it gives the paragraph's fonts: with a
// proportional height the layout keeps room for a full-height line at the foot of every page, so a
// page would hold one line fewer than the spacing makes room for and a sheet built to the line (a
// label sheet) would spill onto another page. The percent stays with the paragraph
// (kLineSpacingPercentProperty): it is what the spacing reads back and what rich text keeps.

// The percent a paragraph is narrowed to; 0 when it is not narrowed.
int narrowedPercent(const QTextBlockFormat& f)
{
    int percent = f.intProperty(kLineSpacingPercentProperty);
    if (percent <= 0 && f.lineHeightType() == QTextBlockFormat::ProportionalHeight && f.lineHeight() > 0)
        percent = static_cast<int>(std::lround(f.lineHeight()));
    return percent > 0 && percent < 100 ? percent : 0;
}

// `f` of block `b` narrowed to `percent`: the full height of the block's tallest font on the
// layout device, measured as the layout measures a line, times the percent.
QTextBlockFormat narrowed(QTextBlockFormat f, const QTextBlock& b, int percent, QPaintDevice* device)
{
    const QFont base = b.document()->defaultFont();
    double full = 0;
    const auto measure = [&](const QTextCharFormat& chars) {
        const QFontMetricsF metrics(chars.font().resolve(base), device);
        full = std::max(full, std::ceil(metrics.ascent() + metrics.descent() + metrics.leading()));
    };
    // An empty line is as high as its own font.
    if (b.length() <= 1)
        measure(b.charFormat());
    for (auto it = b.begin(); !it.atEnd(); ++it)
        measure(it.fragment().charFormat());
    f.setProperty(kLineSpacingPercentProperty, percent);
    // Fixed heights are in 96ths of an inch, which the layout scales to its resolution.
    f.setLineHeight(full * percent / 100.0 * 96.0 / kTwipsPerInch, QTextBlockFormat::FixedHeight);
    return f;
}

// The narrowed paragraphs from position `from` to `to` get the height their fonts give them now.
void fitNarrowedSpacing(QTextDocument& doc, int from, int to, QPaintDevice* device)
{
    for (QTextBlock b = doc.findBlock(from); b.isValid() && b.position() <= to; b = b.next()) {
        const QTextBlockFormat now = b.blockFormat();
        if (const int percent = narrowedPercent(now)) {
            if (const QTextBlockFormat f = narrowed(now, b, percent, device); f != now)
                QTextCursor(b).setBlockFormat(f);
        }
    }
}

} // namespace

bool isDocFormat(int code)
{
    switch (code) {
    case 1:
    case 2:
    case 3:
    case 4:
    case 5:
    case 9:
    case 12: return true;
    default: return false;
    }
}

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

struct TextDocument::Impl {
    QImage device = makeLayoutDevice();
    // Replaced whole by every load: a document filled before it has a layout is filled without
    // laying out every line as it comes, several times faster for a long report.
    std::unique_ptr<QTextDocument> doc = std::make_unique<QTextDocument>();
    QTextCursor cursor{doc.get()};
    RtfPage page;
    QObject handlers; // owns the layout's picture handlers
    QTextCursor picture; // the selected picture's character, selected; null: none

    Impl()
    {
        QFont font(QStringLiteral("Courier New"));
        font.setPointSizeF(10);
        doc->setDefaultFont(font);
        layOut();
    }

    // A new, empty document of the same default font, not laid out yet.
    std::unique_ptr<QTextDocument> fresh() const
    {
        auto next = std::make_unique<QTextDocument>();
        next->setDefaultFont(doc->defaultFont());
        next->setUndoRedoEnabled(false);
        return next;
    }

    // `next` becomes the document, laid out on the page, with the caret at its start.
    void take(std::unique_ptr<QTextDocument> next)
    {
        doc = std::move(next);
        cursor = QTextCursor(doc.get());
        picture = QTextCursor();
        layOut();
        doc->setUndoRedoEnabled(true);
    }

    // The page onto the layout: paper size and margins in twips.
    void layOut()
    {
        doc->documentLayout()->setPaintDevice(&device);
        doc->setDocumentMargin(0);
        // Frame margins are lengths at 96 dots an inch that the layout scales to its device.
        constexpr double kTwipsPerLength = kTwipsPerInch / 96.0;
        QTextFrameFormat frame = doc->rootFrame()->frameFormat();
        frame.setTopMargin(page.marginTop / kTwipsPerLength);
        frame.setBottomMargin(page.marginBottom / kTwipsPerLength);
        frame.setLeftMargin(page.marginLeft / kTwipsPerLength);
        frame.setRightMargin(page.marginRight / kTwipsPerLength);
        doc->rootFrame()->setFrameFormat(frame);
        doc->setPageSize(QSizeF(page.paperWidth, page.paperHeight));
        registerPictureHandlers(*doc, &handlers);
    }

    // The top of the block's first line, in layout twips.
    double firstLineTop(const QTextBlock& b) const
    {
        const QTextLayout* layout = b.layout();
        const double top = doc->documentLayout()->blockBoundingRect(b).top();
        return layout && layout->lineCount() > 0 ? layout->position().y() + layout->lineAt(0).y() : top;
    }

    // The anchored picture whose character is at `position`, placed.
    std::optional<PlacedPicture> placed(const QTextBlock& b, int position, const QTextCharFormat& f) const
    {
        std::optional<Picture> picture = pictureOf(f);
        if (!picture || !isAnchoredPicture(f))
            return std::nullopt;
        const double h = page.paperHeight;
        const double top = firstLineTop(b) + picture->y;
        PlacedPicture p;
        p.position = position;
        p.page = std::max(0, static_cast<int>(std::floor(top / h)));
        p.rect = QRectF(picture->x, top - p.page * h, picture->width, picture->height);
        p.picture = std::move(*picture);
        return p;
    }

    // The block an anchored picture whose top edge is at layout y `top` belongs to: the last whose
    // first line starts at or above it, else the first.
    QTextBlock anchorBlock(double top) const
    {
        finish();
        QTextBlock found = doc->begin();
        for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
            if (firstLineTop(b) > top + 0.5)
                break;
            found = b;
        }
        return found;
    }

    // Lays out what is not laid out yet, so that pages and lines are final.
    void finish() const { doc->documentLayout()->documentSize(); }

    int pageOf(const QTextBlock& b, const QTextLine& line) const
    {
        // The block's place in the document: a table cell's layout is placed within its table.
        const double mid = doc->documentLayout()->blockBoundingRect(b).y() + line.y() + line.height() / 2;
        return static_cast<int>(mid / doc->pageSize().height());
    }

    // Plain text: CR LF, LF or CR end a line, a form feed starts a page and what follows it on its
    // line stands at the top of that page; the line end of the last line begins no other.
    static void readText(QByteArrayView win1252, QTextDocument& doc)
    {
        QString text = fromWin1252(win1252);
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        text.replace(u'\r', u'\n');
        if (text.endsWith(u'\n'))
            text.chop(1);

        QTextCursor c(&doc);
        QTextBlockFormat breakBefore;
        breakBefore.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        // A new line never inherits the page break of the line before it.
        const QTextBlockFormat plain;
        QString run;
        bool blockEmpty = true;
        const auto flush = [&] {
            if (!run.isEmpty()) {
                c.insertText(run);
                run.clear();
                blockEmpty = false;
            }
        };
        for (const QChar ch : text) {
            if (ch == u'\n') {
                flush();
                c.insertBlock(plain);
                blockEmpty = true;
            } else if (ch == u'\f') {
                flush();
                // Text before the form feed keeps its line on the old page.
                if (!blockEmpty)
                    c.insertBlock(plain);
                c.mergeBlockFormat(breakBefore);
                blockEmpty = true;
            } else {
                run += ch;
            }
        }
        flush();
    }

    // The document's default font put on all its text, so that it is saved with it.
    static void fixDefaultFont(QTextDocument& doc)
    {
        QTextCursor all(&doc);
        all.select(QTextCursor::Document);
        QTextCharFormat chars;
        chars.setFontFamilies({doc.defaultFont().family()});
        chars.setFontPointSize(doc.defaultFont().pointSizeF());
        all.mergeCharFormat(chars);
    }

    // The character formats of the selection, or the caret's.
    template <typename F>
    void eachCharFormat(const F& f) const
    {
        if (!cursor.hasSelection()) {
            f(cursor.charFormat());
            return;
        }
        const int start = cursor.selectionStart();
        const int end = cursor.selectionEnd();
        for (QTextBlock b = doc->findBlock(start); b.isValid() && b.position() < end; b = b.next()) {
            for (auto it = b.begin(); !it.atEnd(); ++it) {
                const QTextFragment frag = it.fragment();
                if (frag.position() + frag.length() <= start || frag.position() >= end)
                    continue;
                f(frag.charFormat());
            }
        }
    }

    template <typename F>
    void eachBlockFormat(const F& f) const
    {
        const int start = cursor.selectionStart();
        const int end = cursor.selectionEnd();
        for (QTextBlock b = doc->findBlock(start); b.isValid() && (b.position() <= end); b = b.next()) {
            f(b.blockFormat());
            if (b.position() + b.length() > end)
                break;
        }
    }

    void mergeChars(const QTextCharFormat& f)
    {
        // A narrowed paragraph's height follows its fonts, in the same undo step.
        cursor.beginEditBlock();
        cursor.mergeCharFormat(f);
        fitNarrowedSpacing(*doc, cursor.selectionStart(), cursor.selectionEnd(), &device);
        cursor.endEditBlock();
    }

    QString family(const QTextCharFormat& f) const
    {
        const QString family = f.fontFamilies().toStringList().value(0);
        return family.isEmpty() ? doc->defaultFont().family() : family;
    }
    double size(const QTextCharFormat& f) const
    {
        return f.hasProperty(QTextFormat::FontPointSize) ? f.fontPointSize() : doc->defaultFont().pointSizeF();
    }
};

TextDocument::TextDocument() : d(std::make_unique<Impl>()) {}
TextDocument::~TextDocument() = default;

const QTextDocument& TextDocument::document() const
{
    return *d->doc;
}

QTextDocument& TextDocument::document()
{
    return *d->doc;
}

// ---- Documents ----

bool TextDocument::load(QByteArrayView data, DocFormat format, QString* error)
{
    return load(data, format, error, {});
}

bool TextDocument::load(QByteArrayView data, DocFormat format, QString* error,
                        const std::function<void(QTextDocument&)>& prepare)
{
    const auto fail = [&](const char* message) {
        if (error)
            *error = QString::fromUtf8(message);
        return false;
    };
    switch (format) {
    case DocFormat::Pdf:
        return fail(kPdfNotReadable);
    case DocFormat::Word:
        if (!data.startsWith(QByteArrayView("{\\rtf")))
            return fail(kWordNotReadable);
        break;
    case DocFormat::Text:
    case DocFormat::HtmlText:
    case DocFormat::Own:
    case DocFormat::Html:
    case DocFormat::Rtf:
        break;
    default:
        return fail("The document's format is not known.");
    }

    // A document read is not an edit the user could undo.
    std::unique_ptr<QTextDocument> next = d->fresh();
    switch (format) {
    case DocFormat::Text:
    case DocFormat::HtmlText:
        Impl::readText(data, *next);
        Impl::fixDefaultFont(*next);
        break;
    case DocFormat::Html:
        next->setHtml(QString::fromUtf8(data));
        break;
    default: // rich text: Own, Rtf, Word
        d->page = readRtf(data, *next);
        break;
    }
    fitNarrowedSpacing(*next, 0, next->characterCount(), &d->device);
    if (prepare)
        prepare(*next);
    d->take(std::move(next));
    return true;
}

QByteArray TextDocument::save(DocFormat format) const
{
    switch (format) {
    case DocFormat::Text:
        return plainText(*d->doc, true);
    case DocFormat::HtmlText:
        return plainText(*d->doc, false);
    case DocFormat::Html:
        return d->doc->toHtml().toUtf8();
    case DocFormat::Pdf: {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setCreator(QStringLiteral("TenvoraNx"));
        writer.setResolution(kTwipsPerInch / 2);
        writer.setPageLayout(pageLayoutOf(d->page));
        QPainter painter;
        if (!painter.begin(&writer))
            return {};
        drawPages(painter, QRectF(0, 0, writer.width(), writer.height()), [&] { return writer.newPage(); });
        painter.end();
        return bytes;
    }
    case DocFormat::Own:
    case DocFormat::Rtf:
    case DocFormat::Word:
        break;
    }
    return writeRtf(*d->doc, d->page);
}

bool TextDocument::loadFile(const QString& path, DocFormat format, QString* error)
{
    if (format == DocFormat::Pdf)
        return load({}, format, error);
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
    return load(bytes, format, error);
}

bool TextDocument::saveFile(const QString& path, DocFormat format, QString* error) const
{
    if (format == DocFormat::Pdf)
        return writePdf(path, QFileInfo(path).completeBaseName(), 0, -1, error);
    return replaceFile(path, save(format), error);
}

QByteArray TextDocument::selectionData() const
{
    QTextDocument part;
    part.setDefaultFont(d->doc->defaultFont());
    QTextCursor(&part).insertFragment(d->cursor.selection());
    return writeRtf(part, d->page);
}

QString TextDocument::text() const
{
    QString out;
    for (QTextBlock b = d->doc->begin(); b.isValid(); b = b.next()) {
        if (b != d->doc->begin())
            out += u'\n';
        if (breaksBefore(b))
            out += u'\f';
        out += b.text();
    }
    return out;
}

// ---- Page ----

RtfPage TextDocument::page() const
{
    return d->page;
}

void TextDocument::setPage(const RtfPage& page)
{
    d->page = page;
    d->layOut();
}

int TextDocument::pageCount() const
{
    return std::max(1, d->doc->pageCount());
}

CaretPlace TextDocument::caret() const
{
    d->finish();
    const QTextBlock block = d->cursor.block();
    const int inBlock = d->cursor.positionInBlock();
    const QTextLayout* layout = block.layout();
    const int lineNo = std::max(0, layout->lineForTextPosition(inBlock).lineNumber());
    const QTextLine line = layout->lineAt(lineNo);
    if (!line.isValid())
        return {};
    const int page = d->pageOf(block, line);
    // Count the lines of the same page above it.
    int above = 0;
    QTextBlock b = block;
    int i = lineNo - 1;
    while (true) {
        for (; i >= 0; --i) {
            if (d->pageOf(b, b.layout()->lineAt(i)) != page)
                return {page + 1, above + 1, inBlock - line.textStart()};
            ++above;
        }
        b = b.previous();
        if (!b.isValid())
            break;
        i = b.layout()->lineCount() - 1;
    }
    return {page + 1, above + 1, inBlock - line.textStart()};
}

bool TextDocument::setCaret(const CaretPlace& place)
{
    if (place.page < 1 || place.line < 1 || place.column < 0 || place.page > pageCount())
        return false;
    d->finish();
    const int page = place.page - 1;
    int count = 0;
    for (QTextBlock b = d->doc->begin(); b.isValid(); b = b.next()) {
        const QTextLayout* layout = b.layout();
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            const int p = d->pageOf(b, line);
            if (p < page)
                continue;
            if (p > page || ++count > place.line)
                return false;
            if (count < place.line)
                continue;
            if (place.column > line.textLength())
                return false;
            d->cursor.setPosition(b.position() + line.textStart() + place.column);
            return true;
        }
    }
    return false;
}

void TextDocument::insertPageBreak()
{
    QTextCursor& c = d->cursor;
    c.beginEditBlock();
    c.removeSelectedText();
    QTextBlockFormat format = c.blockFormat();
    format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    if (c.positionInBlock() == 0) {
        c.setBlockFormat(format);
    } else {
        // The rest of the paragraph starts the page; the part before the caret loses no break of
        // its own.
        c.insertBlock(format);
    }
    c.endEditBlock();
}

// ---- Characters and paragraphs ----

QString TextDocument::fontName() const
{
    Common<QString> c;
    d->eachCharFormat([&](const QTextCharFormat& f) { c.add(d->family(f)); });
    return c.mixed ? QString() : c.value.value_or(QString());
}

void TextDocument::setFontName(const QString& name)
{
    if (name.trimmed().isEmpty())
        return;
    QTextCharFormat f;
    f.setFontFamilies({name.trimmed()});
    d->mergeChars(f);
}

double TextDocument::fontSize() const
{
    Common<double> c;
    d->eachCharFormat([&](const QTextCharFormat& f) { c.add(d->size(f)); });
    return c.mixed ? 0 : c.value.value_or(0);
}

void TextDocument::setFontSize(double points)
{
    if (!(points > 0))
        return;
    QTextCharFormat f;
    f.setFontPointSize(points);
    d->mergeChars(f);
}

FontState TextDocument::bold() const
{
    Common<bool> c;
    d->eachCharFormat([&](const QTextCharFormat& f) { c.add(f.fontWeight() >= QFont::DemiBold); });
    return stateOf(c);
}

FontState TextDocument::italic() const
{
    Common<bool> c;
    d->eachCharFormat([&](const QTextCharFormat& f) { c.add(f.fontItalic()); });
    return stateOf(c);
}

FontState TextDocument::underline() const
{
    Common<bool> c;
    d->eachCharFormat([&](const QTextCharFormat& f) { c.add(f.fontUnderline()); });
    return stateOf(c);
}

void TextDocument::setBold(FontState state)
{
    if (state == FontState::Mixed)
        return;
    QTextCharFormat f;
    f.setFontWeight(state == FontState::On ? QFont::Bold : QFont::Normal);
    d->mergeChars(f);
}

void TextDocument::setItalic(FontState state)
{
    if (state == FontState::Mixed)
        return;
    QTextCharFormat f;
    f.setFontItalic(state == FontState::On);
    d->mergeChars(f);
}

void TextDocument::setUnderline(FontState state)
{
    if (state == FontState::Mixed)
        return;
    QTextCharFormat f;
    f.setFontUnderline(state == FontState::On);
    d->mergeChars(f);
}

int TextDocument::textColor() const
{
    Common<int> c;
    d->eachCharFormat([&](const QTextCharFormat& f) {
        const bool own = f.hasProperty(QTextFormat::ForegroundBrush) && f.foreground().style() != Qt::NoBrush;
        c.add(own ? static_cast<int>(f.foreground().color().rgb() & 0xFFFFFFu) : 0);
    });
    return c.mixed ? -1 : c.value.value_or(0);
}

void TextDocument::setTextColor(int rgb)
{
    if (rgb < 0)
        return;
    QTextCharFormat f;
    f.setForeground(QColor::fromRgb(static_cast<QRgb>(rgb) | 0xFF000000u));
    d->mergeChars(f);
}

int TextDocument::backColor() const
{
    Common<int> c;
    d->eachCharFormat([&](const QTextCharFormat& f) {
        const bool own = f.hasProperty(QTextFormat::BackgroundBrush) && f.background().style() != Qt::NoBrush;
        c.add(own ? static_cast<int>(f.background().color().rgb() & 0xFFFFFFu) : 0xFFFFFF);
    });
    return c.mixed ? -1 : c.value.value_or(0xFFFFFF);
}

void TextDocument::setBackColor(int rgb)
{
    if (rgb < 0)
        return;
    QTextCharFormat f;
    if (rgb == 0xFFFFFF)
        f.setBackground(Qt::NoBrush);
    else
        f.setBackground(QColor::fromRgb(static_cast<QRgb>(rgb) | 0xFF000000u));
    d->mergeChars(f);
}

Alignment TextDocument::alignment() const
{
    Common<int> c;
    d->eachBlockFormat([&](const QTextBlockFormat& f) {
        const Qt::Alignment h = f.alignment() & Qt::AlignHorizontal_Mask;
        c.add(h == Qt::AlignHCenter ? 2 : h == Qt::AlignRight ? 1 : h == Qt::AlignJustify ? 3 : 0);
    });
    if (c.mixed)
        return Alignment::Mixed;
    return static_cast<Alignment>(c.value.value_or(0));
}

void TextDocument::setAlignment(Alignment alignment)
{
    if (alignment == Alignment::Mixed)
        return;
    QTextBlockFormat f;
    f.setAlignment(alignment == Alignment::Centre  ? Qt::AlignHCenter
                   : alignment == Alignment::Right ? Qt::AlignRight
                   : alignment == Alignment::Justify
                       ? Qt::AlignJustify
                       : Qt::AlignLeft);
    d->cursor.mergeBlockFormat(f);
}

int TextDocument::lineSpacing() const
{
    Common<int> c;
    d->eachBlockFormat([&](const QTextBlockFormat& f) {
        const bool own = f.lineHeightType() == QTextBlockFormat::ProportionalHeight && f.lineHeight() > 0;
        if (const int narrow = f.intProperty(kLineSpacingPercentProperty); narrow > 0)
            c.add(narrow);
        else
            c.add(own ? static_cast<int>(std::lround(f.lineHeight())) : 100);
    });
    return c.mixed ? 0 : c.value.value_or(100);
}

void TextDocument::setLineSpacing(int percent)
{
    if (percent <= 0)
        return;
    QTextCursor& c = d->cursor;
    c.beginEditBlock();
    for (QTextBlock b = d->doc->findBlock(c.selectionStart()); b.isValid() && b.position() <= c.selectionEnd();
         b = b.next()) {
        QTextBlockFormat f = b.blockFormat();
        f.clearProperty(kLineSpacingPercentProperty);
        f.setLineHeight(percent, QTextBlockFormat::ProportionalHeight);
        if (percent < 100)
            f = narrowed(f, b, percent, &d->device);
        if (f != b.blockFormat())
            QTextCursor(b).setBlockFormat(f);
    }
    c.endEditBlock();
}

void TextDocument::setHtmlStylesheetOption(int option)
{
    stylesheetOption_ = std::clamp(option, 0, 3);
}

// ---- Selection and editing ----

int TextDocument::selStart() const
{
    return d->cursor.selectionStart();
}

int TextDocument::selLength() const
{
    return d->cursor.selectionEnd() - d->cursor.selectionStart();
}

void TextDocument::setSelection(int start, int length)
{
    const int last = d->doc->characterCount() - 1;
    start = std::clamp(start, 0, last);
    d->cursor.setPosition(start);
    d->cursor.setPosition(std::clamp(start + std::max(length, 0), 0, last), QTextCursor::KeepAnchor);
}

QString TextDocument::selText() const
{
    QString s = d->cursor.selectedText();
    s.replace(QChar(QChar::ParagraphSeparator), u'\n');
    return s;
}

bool TextDocument::hasSelection() const
{
    return d->cursor.hasSelection();
}

void TextDocument::selectAll()
{
    d->cursor.select(QTextCursor::Document);
}

void TextDocument::collapseSelection()
{
    d->cursor.setPosition(d->cursor.selectionStart());
}

void TextDocument::insertText(const QString& text)
{
    clearPictureFormat(d->cursor);
    d->cursor.insertText(text);
}

bool TextDocument::canCut() const
{
    return hasSelection() || selectedPicture() >= 0;
}

bool TextDocument::canCopy() const
{
    return hasSelection();
}

bool TextDocument::canPaste() const
{
    if (!qGuiApp)
        return false;
    const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
    return mime && (mime->hasText() || mime->hasFormat(QString::fromLatin1(kRtfMime)));
}

bool TextDocument::canDelete() const
{
    return hasSelection() || selectedPicture() >= 0 || d->cursor.position() < d->doc->characterCount() - 1;
}

bool TextDocument::canUndo() const
{
    return d->doc->isUndoAvailable();
}

bool TextDocument::canRedo() const
{
    return d->doc->isRedoAvailable();
}

void TextDocument::cut()
{
    if (const int picture = selectedPicture(); picture >= 0) {
        removePicture(picture, true);
        return;
    }
    if (!canCut())
        return;
    copy();
    d->cursor.removeSelectedText();
}

void TextDocument::copy() const
{
    if (!canCopy() || !qGuiApp)
        return;
    auto* mime = new QMimeData;
    mime->setText(selText());
    mime->setData(QString::fromLatin1(kRtfMime), selectionData());
    QGuiApplication::clipboard()->setMimeData(mime);
}

void TextDocument::paste()
{
    if (!canPaste())
        return;
    const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
    d->cursor.beginEditBlock();
    const int from = d->cursor.selectionStart();
    if (mime->hasFormat(QString::fromLatin1(kRtfMime))) {
        QTextDocument part;
        readRtf(mime->data(QString::fromLatin1(kRtfMime)), part);
        d->cursor.insertFragment(QTextDocumentFragment(&part));
    } else {
        d->cursor.insertText(mime->text());
    }
    // The pasted paragraphs' spacing (rich text reads a proportional one) and their fonts.
    fitNarrowedSpacing(*d->doc, from, d->cursor.position(), &d->device);
    d->cursor.endEditBlock();
}

void TextDocument::deleteSelection()
{
    if (const int picture = selectedPicture(); picture >= 0)
        removePicture(picture);
    else if (hasSelection())
        d->cursor.removeSelectedText();
    else if (canDelete()) {
        // The caret stays; the text after the pictures' characters is deleted, not a picture.
        QTextCursor c(d->doc.get());
        c.setPosition(d->cursor.position());
        while (plat::anchoredPictureAt(*d->doc, c.position()))
            c.setPosition(c.position() + 1);
        if (c.position() < d->doc->characterCount() - 1)
            c.deleteChar();
    }
}

void TextDocument::undo()
{
    d->doc->undo(&d->cursor);
}

void TextDocument::redo()
{
    d->doc->redo(&d->cursor);
}

QTextCursor& TextDocument::cursor()
{
    return d->cursor;
}

const QTextCursor& TextDocument::cursor() const
{
    return d->cursor;
}

// ---- Pictures ----

int TextDocument::insertAnchoredPicture(const Picture& picture, QPointF topLeft)
{
    const QTextBlock block = d->anchorBlock(topLeft.y());
    Picture p = picture;
    p.x = static_cast<int>(std::lround(topLeft.x()));
    p.y = static_cast<int>(std::lround(topLeft.y() - d->firstLineTop(block)));
    QTextCursor c(d->doc.get());
    c.setPosition(block.position());
    const QTextCharFormat base = block.length() > 1 ? block.begin().fragment().charFormat() : block.charFormat();
    QTextCharFormat text = base;
    text.clearProperty(QTextFormat::ObjectType);
    c.insertText(QString(QChar::ObjectReplacementCharacter), pictureFormat(p, true, text));
    return block.position();
}

void TextDocument::insertInlinePicture(const Picture& picture)
{
    QTextCharFormat text = d->cursor.charFormat();
    text.clearProperty(QTextFormat::ObjectType);
    d->cursor.insertText(QString(QChar::ObjectReplacementCharacter), pictureFormat(picture, false, text));
}

std::vector<PlacedPicture> TextDocument::anchoredPictures() const
{
    d->finish();
    std::vector<PlacedPicture> out;
    for (QTextBlock b = d->doc->begin(); b.isValid(); b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment frag = it.fragment();
            if (!isAnchoredPicture(frag.charFormat()))
                continue;
            // Equal pictures side by side make one fragment: one picture a character.
            for (int i = 0; i < frag.length(); ++i)
                if (auto p = d->placed(b, frag.position() + i, frag.charFormat()))
                    out.push_back(std::move(*p));
        }
    }
    return out;
}

std::optional<PlacedPicture> TextDocument::anchoredPicture(int position) const
{
    if (position < 0 || position >= d->doc->characterCount() - 1)
        return std::nullopt;
    d->finish();
    QTextCursor c(d->doc.get());
    c.setPosition(position + 1);
    return d->placed(c.block(), position, c.charFormat());
}

int TextDocument::anchoredPictureAt(int page, QPointF onPage) const
{
    const std::vector<PlacedPicture> all = anchoredPictures();
    for (auto it = all.rbegin(); it != all.rend(); ++it)
        if (it->page == page && it->rect.contains(onPage))
            return it->position;
    return -1;
}

int TextDocument::placeAnchoredPicture(int position, int page, const QRectF& rect)
{
    std::optional<PlacedPicture> old = anchoredPicture(position);
    if (!old)
        return -1;
    const double top = page * static_cast<double>(d->page.paperHeight) + rect.top();
    const QTextBlock block = d->anchorBlock(top);
    Picture p = old->picture;
    p.x = static_cast<int>(std::lround(rect.left()));
    p.y = static_cast<int>(std::lround(top - d->firstLineTop(block)));
    p.width = std::max(1, static_cast<int>(std::lround(rect.width())));
    p.height = std::max(1, static_cast<int>(std::lround(rect.height())));
    QTextCursor c(d->doc.get());
    c.setPosition(position);
    c.setPosition(position + 1, QTextCursor::KeepAnchor);
    const QTextCharFormat format = pictureFormat(p, true, c.charFormat());
    if (block == d->doc->findBlock(position)) {
        c.setCharFormat(format);
        return position;
    }
    // Anchored anew: the character moves to the start of its new paragraph, in one step.
    QTextCursor at(d->doc.get());
    at.setPosition(block.position());
    c.beginEditBlock();
    at.insertText(QString(QChar::ObjectReplacementCharacter), format);
    const int placedAt = at.position() - 1;
    c.removeSelectedText();
    c.endEditBlock();
    return placedAt < position ? placedAt : placedAt - 1;
}

void TextDocument::removePicture(int position, bool cut)
{
    if (position < 0 || position >= d->doc->characterCount() - 1)
        return;
    QTextCursor c(d->doc.get());
    c.setPosition(position);
    c.setPosition(position + 1, QTextCursor::KeepAnchor);
    if (!pictureOf(c.charFormat()))
        return;
    if (cut && qGuiApp) {
        QTextDocument part;
        part.setDefaultFont(d->doc->defaultFont());
        QTextCursor(&part).insertFragment(c.selection());
        auto* mime = new QMimeData;
        mime->setData(QString::fromLatin1(kRtfMime), writeRtf(part, d->page));
        if (const std::optional<Picture> p = pictureOf(c.charFormat()))
            mime->setImageData(p->image);
        QGuiApplication::clipboard()->setMimeData(mime);
    }
    c.removeSelectedText();
    d->cursor.setPosition(position);
}

int TextDocument::selectedPicture() const
{
    const QTextCursor& c = d->picture;
    if (c.isNull() || c.document() != d->doc.get() || c.selectionEnd() - c.selectionStart() != 1)
        return -1;
    return anchoredPicture(c.selectionStart()) ? c.selectionStart() : -1;
}

void TextDocument::selectPicture(int position)
{
    if (!anchoredPicture(position)) {
        d->picture = QTextCursor();
        return;
    }
    d->picture = QTextCursor(d->doc.get());
    d->picture.setPosition(position);
    d->picture.setPosition(position + 1, QTextCursor::KeepAnchor);
}

void TextDocument::drawPictures(QPainter& painter, int page) const
{
    const double w = d->page.paperWidth;
    const double h = d->page.paperHeight;
    const std::vector<PlacedPicture> all = anchoredPictures();
    bool any = false;
    for (const PlacedPicture& p : all) {
        if (p.page != page || p.picture.image.isNull())
            continue;
        if (!any) {
            painter.save();
            painter.setClipRect(QRectF(0, page * h, w, h), Qt::IntersectClip);
            any = true;
        }
        painter.drawImage(p.rect.translated(0, page * h), p.picture.image);
    }
    if (any)
        painter.restore();
}

// ---- Output ----

void TextDocument::drawPage(QPainter& painter, int page, const QRectF& target, bool paper, int printZoom) const
{
    const qreal w = d->page.paperWidth;
    const qreal h = d->page.paperHeight;
    const qreal zoom = (printZoom > 0 ? printZoom : 100) / 100.0;
    painter.save();
    painter.translate(target.topLeft());
    painter.scale(target.width() / w, target.height() / h);
    if (paper)
        painter.fillRect(QRectF(0, 0, w, h), Qt::white);
    painter.setClipRect(QRectF(0, 0, w, h));
    painter.scale(zoom, zoom);
    painter.translate(0, -page * h);
    QAbstractTextDocumentLayout::PaintContext context;
    context.clip = QRectF(0, page * h, w, h);
    context.palette.setColor(QPalette::Text, Qt::black);
    d->doc->documentLayout()->draw(&painter, context);
    drawPictures(painter, page);
    painter.restore();
}

bool TextDocument::drawPages(QPainter& painter, const QRectF& target, const std::function<bool()>& newPage, int first,
                             int last, int copies, int printZoom) const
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
            drawPage(painter, p, target, false, printZoom);
            started = true;
        }
    }
    return true;
}

std::vector<RecordedPage> TextDocument::record() const
{
    std::vector<RecordedPage> pages;
    const QSize size(d->page.paperWidth, d->page.paperHeight);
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

bool TextDocument::writePdf(const QString& path, const QString& title, int first, int last, QString* error) const
{
    const QString partial = path + QStringLiteral(".part");
    {
        QPdfWriter writer(partial);
        writer.setTitle(title);
        writer.setCreator(QStringLiteral("TenvoraNx"));
        writer.setResolution(kTwipsPerInch / 2);
        writer.setPageLayout(pageLayoutOf(d->page));
        QPainter painter;
        if (!painter.begin(&writer)) {
            if (error)
                *error = QStringLiteral("The file could not be created.");
            QFile::remove(partial);
            return false;
        }
        const QRectF target(0, 0, writer.width(), writer.height());
        drawPages(painter, target, [&] { return writer.newPage(); }, first, last);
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
