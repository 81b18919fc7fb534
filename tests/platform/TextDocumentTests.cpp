#include "platform/Fonts.h"
#include "platform/PageLayout.h"
#include "platform/TextDocument.h"

#include "support/PdfTools.h"
#include "support/QtPrint.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace plat {
void PrintTo(const CaretPlace& c, std::ostream* os)
{
    *os << "page " << c.page << " line " << c.line << " column " << c.column;
}
} // namespace plat

namespace {

// A fixed-column report line of its own text, so a line found on a page names itself.
QString reportLine(int n)
{
    return QStringLiteral("%1  Bowler %2  %3  W-%4").arg(n, 4).arg(n, 4, 10, QChar(u'0')).arg(100 + n % 100, 6).arg(n % 7);
}

// `count` report lines, CR LF, a form feed before every line in `breaks`.
QByteArray reportText(int count, const QList<int>& breaks = {})
{
    QByteArray bytes;
    for (int n = 1; n <= count; ++n) {
        if (breaks.contains(n))
            bytes += '\f';
        bytes += reportLine(n).toLatin1() + "\r\n";
    }
    return bytes;
}

QStringList trimmed(QStringList lines)
{
    for (QString& l : lines)
        l = l.trimmed();
    return lines;
}

// Every page's lines, trimmed.
QList<QStringList> pageLines(const plat::TextDocument& doc)
{
    QList<QStringList> pages;
    for (const plat::RecordedPage& p : doc.record())
        pages << trimmed(p.lines());
    return pages;
}

// The report printout's page, font and spacing put on a document as the editor does.
void useReportSetup(plat::TextDocument& doc, const plat::PageSetup& setup)
{
    doc.setPage({setup.paperWidth, setup.paperHeight, setup.marginLeft, setup.marginRight, setup.marginTop,
                 setup.marginBottom, setup.landscape()});
    doc.selectAll();
    doc.setFontName(setup.fontName);
    doc.setFontSize(setup.fontSize);
    doc.setLineSpacing(setup.lineSpacing);
    doc.collapseSelection();
}

class TextDocumentTest : public ::testing::Test {
protected:
    void SetUp() override { plat::installFontSubstitutions(); }
    QTemporaryDir dir;
    QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
};

} // namespace

TEST_F(TextDocumentTest, TheDocumentThePdfAndTheReportLayoutCountTheSamePages)
{
    // 2,000 lines with a form feed every 150 lines: pages end at the feeds and at the page's foot.
    QList<int> breaks;
    for (int n = 151; n <= 2000; n += 150)
        breaks << n;
    const QByteArray screenTxt = reportText(2000, breaks);
    const plat::PageSetup setup;

    plat::TextDocument doc;
    ASSERT_TRUE(doc.load(screenTxt, plat::DocFormat::Text));
    useReportSetup(doc, setup);
    const plat::PagedReport report = plat::PagedReport::fromText(screenTxt, setup);
    EXPECT_GT(doc.pageCount(), 2000 / 66);
    EXPECT_EQ(doc.pageCount(), report.pageCount());

    const QString pdf = path("Screen.pdf");
    QString error;
    ASSERT_TRUE(doc.saveFile(pdf, plat::DocFormat::Pdf, &error)) << error.toStdString();
    EXPECT_EQ(tnxtest::pdfPageCount(pdf), doc.pageCount());
    // The report's own pages are the document's pages, line for line.
    const auto shown = report.record();
    const QList<QStringList> edited = pageLines(doc);
    ASSERT_EQ(static_cast<int>(shown.size()), edited.size());
    for (int p = 0; p < edited.size(); ++p)
        ASSERT_EQ(trimmed(shown[p].lines()), edited[p]) << "page " << p + 1;
    EXPECT_EQ(&report.document(), &report.textDocument().document());
}

TEST_F(TextDocumentTest, AFullLabelSheetAtANarrowedSpacingTakesOnePage)
{
    // An Avery 5160 sheet's 86 lines at its 9 points and 84 %, a form feed, the next sheet's group.
    QByteArray text;
    for (int n = 1; n <= 91; ++n)
        text += (n == 87 ? "\f" : "") + QByteArray("Label line ") + QByteArray::number(n) + "\r\n";
    plat::PageSetup setup;
    setup.fontSize = 9;
    setup.lineSpacing = 84;

    plat::TextDocument doc;
    ASSERT_TRUE(doc.load(text, plat::DocFormat::Text));
    useReportSetup(doc, setup);
    const QList<QStringList> pages = pageLines(doc);
    ASSERT_EQ(pages.size(), 2);
    EXPECT_EQ(pages[0].size(), 86);
    EXPECT_EQ(pages[1].size(), 5);
    doc.selectAll();
    EXPECT_EQ(doc.lineSpacing(), 84);
    EXPECT_EQ(plat::PagedReport::fromText(text, setup).pageCount(), 2);
    const QString pdf = path("Labels.pdf");
    QString error;
    ASSERT_TRUE(doc.saveFile(pdf, plat::DocFormat::Pdf, &error)) << error.toStdString();
    EXPECT_EQ(tnxtest::pdfPageCount(pdf), 2);

    // Rich text keeps the percent, and the document read back lies on the same pages.
    const QByteArray rtf = doc.save(plat::DocFormat::Rtf);
    EXPECT_TRUE(rtf.contains("\\sl202\\slmult1"));
    plat::TextDocument back;
    ASSERT_TRUE(back.load(rtf, plat::DocFormat::Rtf));
    EXPECT_EQ(pageLines(back), pages);
    EXPECT_EQ(back.save(plat::DocFormat::Rtf), rtf);

    // The height follows the paragraphs' fonts: a larger size spreads the lines, the percent stays,
    // and one undo takes both back.
    back.selectAll();
    back.setFontSize(18);
    EXPECT_EQ(back.lineSpacing(), 84);
    EXPECT_GT(back.pageCount(), 2);
    back.undo();
    EXPECT_EQ(pageLines(back), pages);
}

TEST_F(TextDocumentTest, CaretIsPageLineAndColumnOfTheLaidOutLines)
{
    plat::TextDocument doc;
    ASSERT_TRUE(doc.load(reportText(300), plat::DocFormat::Text));
    const QList<QStringList> pages = pageLines(doc);
    ASSERT_GE(pages.size(), 3);
    const int onPage2 = static_cast<int>(pages[1].size());
    ASSERT_GT(onPage2, 17);

    struct Case {
        plat::CaretPlace place;
        bool found;
    };
    const Case cases[] = {
        {{1, 1, 0}, true},
        {{2, 17, 0}, true},
        {{2, 17, 12}, true},
        {{2, onPage2, 0}, true},
        {{2, onPage2 + 1, 0}, false}, // past the page's end
        {{2, 17, 500}, false},        // past the line's end
        {{0, 1, 0}, false},
        {{99, 1, 0}, false},
        {{2, 0, 0}, false},
    };
    for (const Case& c : cases) {
        doc.setCaret({1, 1, 0});
        EXPECT_EQ(doc.setCaret(c.place), c.found) << c.place.page << "/" << c.place.line << "/" << c.place.column;
        EXPECT_EQ(doc.caret(), (c.found ? c.place : plat::CaretPlace{1, 1, 0}))
            << c.place.page << "/" << c.place.line << "/" << c.place.column;
    }

    // A break at page 2, line 17 makes that line the first of page 3.
    ASSERT_TRUE(doc.setCaret({2, 17, 0}));
    const QString line17 = pages[1][16];
    doc.insertPageBreak();
    EXPECT_EQ(doc.caret(), (plat::CaretPlace{3, 1, 0}));
    QList<QStringList> after = pageLines(doc);
    EXPECT_EQ(after[1].size(), 16);
    EXPECT_EQ(after[2].first(), line17);
    // Saved as plain text, the break is a form feed before that line.
    const QByteArray saved = doc.save(plat::DocFormat::Text);
    const qsizetype feed = saved.indexOf('\f');
    ASSERT_GT(feed, 2);
    EXPECT_EQ(saved.mid(feed - 2, 2), "\r\n");
    EXPECT_EQ(saved.mid(feed + 1, saved.indexOf("\r\n", feed) - feed - 1).trimmed(), line17.toLatin1());

    // A break inside a line starts the page with the rest of it: "Bowler ..." at column 6.
    ASSERT_TRUE(doc.setCaret({3, 2, 6}));
    const QString split = after[2][1];
    const qsizetype at = split.indexOf(QStringLiteral("Bowler"));
    doc.insertPageBreak();
    EXPECT_EQ(doc.caret(), (plat::CaretPlace{4, 1, 0}));
    after = pageLines(doc);
    EXPECT_EQ(after[3].first(), split.mid(at));
    EXPECT_EQ(after[2].last(), split.left(at).trimmed());
}

TEST_F(TextDocumentTest, PlainTextWithFormFeedsSavesAndReadsBackOnTheSamePages)
{
    QByteArray text = reportText(150, {20, 21, 100});
    text += "Caf\xe9 \x80 5\r\n"; // Windows-1252
    text += "\f";                  // a last, empty page
    plat::TextDocument doc;
    ASSERT_TRUE(doc.load(text, plat::DocFormat::Text));
    const QList<QStringList> before = pageLines(doc);
    EXPECT_EQ(before[0].size(), 19);
    EXPECT_EQ(before[1], QStringList{reportLine(20).trimmed()});

    const QString file = path("Report.txt");
    QString error;
    ASSERT_TRUE(doc.saveFile(file, plat::DocFormat::Text, &error)) << error.toStdString();
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray saved = f.readAll();
    EXPECT_EQ(saved.count('\n'), saved.count("\r\n"));
    EXPECT_EQ(saved.count('\f'), 4);
    EXPECT_TRUE(saved.contains("Caf\xe9 \x80 5\r\n\f\r\n")) << saved.right(40).toStdString();

    plat::TextDocument back;
    ASSERT_TRUE(back.loadFile(file, plat::DocFormat::Text, &error)) << error.toStdString();
    EXPECT_EQ(back.pageCount(), doc.pageCount());
    EXPECT_EQ(pageLines(back), before);
    EXPECT_EQ(back.save(plat::DocFormat::Text), saved);
    // Code 2 (the HTML rewrite) writes the same text without form feeds.
    EXPECT_EQ(back.save(plat::DocFormat::HtmlText), QByteArray(saved).replace('\f', ""));
}

TEST_F(TextDocumentTest, RtfKeepsEveryPropertyThroughSaveAndLoad)
{
    plat::TextDocument doc;
    doc.load("Heading\nBody line one\nBody line two\nLast", plat::DocFormat::Text);
    doc.setPage({15840, 12240, 720, 900, 1080, 1260, true});
    doc.setSelection(0, 7); // "Heading"
    doc.setFontName(QStringLiteral("Arial"));
    doc.setFontSize(14);
    doc.setBold(plat::FontState::On);
    doc.setUnderline(plat::FontState::On);
    doc.setTextColor(0xFF0000);
    doc.setAlignment(plat::Alignment::Centre);
    doc.setSelection(8, 13); // "Body line one"
    doc.setFontName(QStringLiteral("Times New Roman"));
    doc.setItalic(plat::FontState::On);
    doc.setBackColor(0xFFFF00);
    doc.setLineSpacing(84);
    doc.setSelection(22, 18); // "Body line two\nLast"
    doc.setAlignment(plat::Alignment::Right);

    // Each paragraph's properties as the document reports them.
    const auto properties = [](plat::TextDocument& d) {
        QStringList out;
        for (const auto& [start, length] : {std::pair{0, 7}, std::pair{8, 13}, std::pair{22, 13}, std::pair{36, 4}}) {
            d.setSelection(start, length);
            out << QStringLiteral("%1|%2|%3 %4 %5 %6|%7|%8|%9|%10")
                       .arg(d.selText(), d.fontName())
                       .arg(d.fontSize())
                       .arg(static_cast<int>(d.bold()))
                       .arg(static_cast<int>(d.italic()))
                       .arg(static_cast<int>(d.underline()))
                       .arg(d.textColor(), 6, 16, QChar(u'0'))
                       .arg(d.backColor(), 6, 16, QChar(u'0'))
                       .arg(static_cast<int>(d.alignment()))
                       .arg(d.lineSpacing());
        }
        return out;
    };
    const QStringList expected{
        "Heading|Arial|14 1 0 1|ff0000|ffffff|2|100",
        "Body line one|Times New Roman|10 0 1 0|000000|ffff00|0|84",
        "Body line two|Courier New|10 0 0 0|000000|ffffff|1|100",
        "Last|Courier New|10 0 0 0|000000|ffffff|1|100",
    };
    EXPECT_EQ(properties(doc), expected);

    const QString file = path("Saved.rtf");
    QString error;
    ASSERT_TRUE(doc.saveFile(file, plat::DocFormat::Rtf, &error)) << error.toStdString();
    plat::TextDocument back;
    ASSERT_TRUE(back.loadFile(file, plat::DocFormat::Rtf, &error)) << error.toStdString();
    EXPECT_EQ(back.page(), (plat::RtfPage{15840, 12240, 720, 900, 1080, 1260, true}));
    EXPECT_EQ(properties(back), expected);
    EXPECT_EQ(back.save(plat::DocFormat::Rtf), doc.save(plat::DocFormat::Rtf));
}

TEST_F(TextDocumentTest, FormatsWordPdfHtmlAndTheSelection)
{
    QString error;
    plat::TextDocument doc;
    ASSERT_TRUE(doc.load(reportText(12), plat::DocFormat::Text));

    // Word: saved as rich text; a file that is no rich text is refused and the document stays.
    const QString doc1 = path("Letter.doc");
    ASSERT_TRUE(doc.saveFile(doc1, plat::DocFormat::Word, &error)) << error.toStdString();
    plat::TextDocument word;
    EXPECT_TRUE(word.loadFile(doc1, plat::DocFormat::Word, &error));
    EXPECT_EQ(word.text(), doc.text());
    const QString binary = path("Binary.doc");
    {
        QFile f(binary);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray("\xd0\xcf\x11\xe0\xa1\xb1\x1a\xe1", 8) + QByteArray(500, '\0'));
    }
    EXPECT_FALSE(word.loadFile(binary, plat::DocFormat::Word, &error));
    EXPECT_EQ(error, QString::fromUtf8(plat::kWordNotReadable));
    EXPECT_EQ(word.text(), doc.text());

    // PDF: saved by drawing the pages, never opened.
    const QString pdf = path("Report.pdf");
    ASSERT_TRUE(doc.saveFile(pdf, plat::DocFormat::Pdf, &error)) << error.toStdString();
    const QList<QStringList> pdfText = tnxtest::pdfPages(pdf);
    ASSERT_EQ(pdfText.size(), 1);
    QStringList expected;
    for (int n = 1; n <= 12; ++n)
        expected << reportLine(n).trimmed();
    EXPECT_EQ(trimmed(pdfText[0]).filter(QStringLiteral("Bowler")), expected);
    EXPECT_FALSE(word.loadFile(pdf, plat::DocFormat::Pdf, &error));
    EXPECT_EQ(error, QString::fromUtf8(plat::kPdfNotReadable));
    EXPECT_TRUE(doc.save(plat::DocFormat::Pdf).startsWith("%PDF"));
    // A PDF that cannot be written leaves the old file.
    EXPECT_FALSE(doc.saveFile(path("no/such/folder.pdf"), plat::DocFormat::Pdf, &error));

    // HTML out and in keeps the text and the bold.
    doc.setSelection(0, 4);
    doc.setBold(plat::FontState::On);
    plat::TextDocument html;
    ASSERT_TRUE(html.load(doc.save(plat::DocFormat::Html), plat::DocFormat::Html));
    EXPECT_EQ(html.text(), doc.text());
    html.setSelection(0, 4);
    EXPECT_EQ(html.bold(), plat::FontState::On);
    html.setSelection(4, 10);
    EXPECT_EQ(html.bold(), plat::FontState::Off);

    // Lines 5 to 9 taken in the document's own format and loaded as the whole document.
    plat::TextDocument rich;
    ASSERT_TRUE(rich.load(reportText(12), plat::DocFormat::Text));
    const int line5 = static_cast<int>(rich.text().indexOf(reportLine(5)));
    const int line9end = static_cast<int>(rich.text().indexOf(reportLine(9)) + reportLine(9).size());
    rich.setSelection(line5, 10);
    rich.setFontName(QStringLiteral("Arial"));
    rich.setFontSize(16);
    rich.setSelection(line5, line9end - line5);
    const QByteArray taken = rich.selectionData();
    plat::TextDocument printed;
    ASSERT_TRUE(printed.load(taken, plat::DocFormat::Own));
    EXPECT_EQ(printed.text(), rich.selText());
    printed.setSelection(0, 10);
    EXPECT_EQ(printed.fontName(), QStringLiteral("Arial"));
    EXPECT_EQ(printed.fontSize(), 16);
    printed.setSelection(11, 20);
    EXPECT_EQ(printed.fontName(), QStringLiteral("Courier New"));
    EXPECT_EQ(printed.fontSize(), 10);

    EXPECT_FALSE(doc.load("x", static_cast<plat::DocFormat>(7), &error));
    EXPECT_FALSE(plat::isDocFormat(7));
    EXPECT_TRUE(plat::isDocFormat(12));
}

TEST_F(TextDocumentTest, MixedSelectionsSpacingAndEditing)
{
    plat::TextDocument doc;
    ASSERT_TRUE(doc.load(reportText(200), plat::DocFormat::Text));

    // Half bold: mixed; applying mixed leaves it; applying on makes it all bold.
    doc.setSelection(0, 10);
    doc.setBold(plat::FontState::On);
    doc.setTextColor(0x0000FF);
    doc.setSelection(5, 20);
    EXPECT_EQ(doc.bold(), plat::FontState::Mixed);
    EXPECT_EQ(doc.textColor(), -1);
    EXPECT_EQ(doc.italic(), plat::FontState::Off);
    doc.setBold(plat::FontState::Mixed);
    EXPECT_EQ(doc.bold(), plat::FontState::Mixed);
    doc.setBold(plat::FontState::On);
    EXPECT_EQ(doc.bold(), plat::FontState::On);
    doc.setSelection(0, 5);
    EXPECT_EQ(doc.textColor(), 0x0000FF);
    doc.setFontSize(12);
    doc.setSelection(0, 30);
    EXPECT_EQ(doc.fontSize(), 0);
    EXPECT_EQ(doc.fontName(), QStringLiteral("Courier New"));

    // Line spacing below 100 % puts more lines on a page.
    doc.selectAll();
    doc.setLineSpacing(98);
    const int at98 = static_cast<int>(pageLines(doc)[0].size());
    doc.setLineSpacing(84);
    EXPECT_EQ(doc.lineSpacing(), 84);
    EXPECT_GT(static_cast<int>(pageLines(doc)[0].size()), at98);
    doc.setSelection(0, 1);
    doc.setLineSpacing(120);
    doc.selectAll();
    EXPECT_EQ(doc.lineSpacing(), 0);

    // Typing, undo and redo, with their availability.
    ASSERT_TRUE(doc.load("one two", plat::DocFormat::Text));
    EXPECT_FALSE(doc.canUndo());
    EXPECT_FALSE(doc.canCut());
    doc.setSelection(7, 0);
    doc.insertText(QStringLiteral(" three"));
    EXPECT_TRUE(doc.canUndo());
    EXPECT_FALSE(doc.canRedo());
    doc.undo();
    EXPECT_EQ(doc.text(), QStringLiteral("one two"));
    EXPECT_TRUE(doc.canRedo());
    doc.redo();
    EXPECT_EQ(doc.text(), QStringLiteral("one two three"));

    // Cut and paste through the clipboard, formats included.
    doc.setSelection(0, 3);
    doc.setBold(plat::FontState::On);
    EXPECT_TRUE(doc.canCut());
    EXPECT_EQ(doc.selText(), QStringLiteral("one"));
    doc.cut();
    EXPECT_EQ(doc.text(), QStringLiteral(" two three"));
    EXPECT_TRUE(doc.canPaste());
    doc.setSelection(10, 0);
    doc.paste();
    EXPECT_EQ(doc.text(), QStringLiteral(" two threeone"));
    doc.setSelection(10, 3);
    EXPECT_EQ(doc.bold(), plat::FontState::On);
    doc.deleteSelection();
    EXPECT_EQ(doc.text(), QStringLiteral(" two three"));
    doc.setSelection(10, 0);
    EXPECT_FALSE(doc.canDelete());
    doc.selectAll();
    EXPECT_EQ(doc.selLength(), 10);
    doc.collapseSelection();
    EXPECT_EQ(doc.selStart(), 0);
    EXPECT_FALSE(doc.hasSelection());

    // Settings the document keeps for its users.
    doc.setTextOption(3);
    doc.setHtmlStylesheetOption(2);
    doc.setHtmlStylesheetFile(QStringLiteral("league.css"));
    doc.setSpacingSetting(true);
    EXPECT_EQ(doc.textOption(), 3);
    EXPECT_EQ(doc.htmlStylesheetOption(), 2);
    EXPECT_EQ(doc.htmlStylesheetFile(), QStringLiteral("league.css"));
    EXPECT_TRUE(doc.spacingSetting());
}

TEST_F(TextDocumentTest, APageDrawsAtAPrintZoom)
{
    plat::TextDocument doc;
    ASSERT_TRUE(doc.load(reportText(3), plat::DocFormat::Text));
    const auto firstAt = [&](int zoom) {
        QImage image(1224, 1584, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        doc.drawPage(painter, 0, QRectF(0, 0, 1224, 1584), true, zoom);
        painter.end();
        // The first inked row and column.
        QPoint first(-1, -1);
        for (int y = 0; y < image.height() && first.y() < 0; ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) != qRgb(255, 255, 255)) {
                    first = QPoint(x, y);
                    break;
                }
        return first;
    };
    const QPoint at100 = firstAt(100);
    const QPoint at50 = firstAt(50);
    ASSERT_GE(at100.y(), 0);
    // The page's top-left margin (1800 x 1440 twips) drawn at half the scale.
    EXPECT_NEAR(at50.x(), at100.x() / 2.0, 3);
    EXPECT_NEAR(at50.y(), at100.y() / 2.0, 3);
}
