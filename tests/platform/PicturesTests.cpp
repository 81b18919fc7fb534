// Pictures in a document: anchored to their paragraph (they go where it goes, on every page and
// paper), drawn over the text on screen, on paper, in a recording and in our PDF, moved, resized
// and removed in one undo step each, kept by cut and paste, the selection's rich text and the
// formatting of the whole text, and read and written as a word processor's shapes.
#include "platform/Fonts.h"
#include "platform/Pictures.h"
#include "platform/TextDocument.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <gtest/gtest.h>

namespace {

// A picture of w x h pixels at 96 dots an inch (15 twips a pixel), red with a blue corner.
QByteArray pictureBytes(int w, int h, const char* format = "PNG")
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::red);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            image.setPixel(x, y, qRgb(0, 0, 255));
    image.setDotsPerMeterX(3780);
    image.setDotsPerMeterY(3780);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

plat::Picture picture(int w = 48, int h = 32)
{
    return *plat::pictureFromBytes(pictureBytes(w, h));
}

QByteArray lines(int count, const QString& word = QStringLiteral("Line"))
{
    QByteArray out;
    for (int n = 1; n <= count; ++n)
        out += QStringLiteral("%1 %2").arg(word).arg(n).toLatin1() + "\r\n";
    return out;
}

// The block (from 0) a picture's character stands in.
int paragraphOf(const plat::TextDocument& doc, int position)
{
    return doc.document().findBlock(position).blockNumber();
}

// The top of a paragraph's first line in layout twips.
double firstLineTop(const plat::TextDocument& doc, int block)
{
    const QTextBlock b = doc.document().findBlockByNumber(block);
    return b.layout()->position().y() + b.layout()->lineAt(0).y();
}

struct Doc {
    plat::TextDocument doc;
    explicit Doc(int count = 60)
    {
        plat::installFontSubstitutions();
        doc.load(lines(count), plat::DocFormat::Text);
    }
    plat::PlacedPicture only() const
    {
        const auto all = doc.anchoredPictures();
        EXPECT_EQ(all.size(), 1u);
        return all.empty() ? plat::PlacedPicture() : all.front();
    }
};

} // namespace

TEST(Pictures, FilesBecomePicturesAtTheirOwnSizeAndOtherFormatsAreKeptAsPng)
{
    const plat::Picture png = picture(48, 32);
    EXPECT_EQ(png.width, 720);
    EXPECT_EQ(png.height, 480);
    EXPECT_FALSE(png.jpeg);
    const plat::Picture jpeg = *plat::pictureFromBytes(pictureBytes(20, 10, "JPEG"));
    EXPECT_TRUE(jpeg.jpeg);
    EXPECT_EQ(jpeg.data, pictureBytes(20, 10, "JPEG"));
    const plat::Picture bmp = *plat::pictureFromBytes(pictureBytes(20, 10, "BMP"));
    EXPECT_FALSE(bmp.jpeg);
    EXPECT_TRUE(bmp.data.startsWith("\x89PNG"));
    EXPECT_EQ(bmp.width, 300);
    QString error;
    EXPECT_FALSE(plat::pictureFromBytes("not a picture", &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(plat::pictureFromFile(QStringLiteral("/nonexistent/x.png"), &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_TRUE(plat::pictureFilePatterns().contains(QStringLiteral("*.png")));
}

TEST(Pictures, AnAnchoredPictureGoesWithItsParagraphOntoTheNextPageAndOntoLandscape)
{
    Doc d;
    const double top = firstLineTop(d.doc, 10);
    const int at = d.doc.insertAnchoredPicture(picture(), QPointF(1000, top + 100));
    EXPECT_EQ(paragraphOf(d.doc, at), 10);
    EXPECT_EQ(d.only().rect, QRectF(1000, top + 100, 720, 480));
    EXPECT_EQ(d.only().page, 0);
    // No room is taken in the text: the lines stand where they stood.
    EXPECT_EQ(firstLineTop(d.doc, 11), firstLineTop(d.doc, 10) + (firstLineTop(d.doc, 10) - firstLineTop(d.doc, 9)));
    EXPECT_TRUE(d.doc.text().contains(QStringLiteral("Line 11")));
    EXPECT_FALSE(d.doc.save(plat::DocFormat::Text).contains("\xef\xbf\xbc"));

    // 20 lines typed above it move it down 20 lines; 40 more take its paragraph onto page 2.
    const double line = firstLineTop(d.doc, 1) - firstLineTop(d.doc, 0);
    d.doc.setSelection(0, 0);
    for (int i = 0; i < 20; ++i)
        d.doc.insertText(QStringLiteral("typed\n"));
    EXPECT_EQ(paragraphOf(d.doc, d.only().position), 30);
    EXPECT_NEAR(d.only().rect.top(), top + 100 + 20 * line, 1);
    for (int i = 0; i < 40; ++i)
        d.doc.insertText(QStringLiteral("typed\n"));
    const plat::PlacedPicture moved = d.only();
    EXPECT_EQ(moved.page, 1);
    EXPECT_NEAR(moved.rect.top(), firstLineTop(d.doc, 70) - d.doc.page().paperHeight + 100, 1);
    EXPECT_EQ(d.doc.record()[1].pictures.size(), 1u);
    EXPECT_TRUE(d.doc.record()[0].pictures.empty());

    // Landscape: the pages reflow, the picture stays 100 twips below its paragraph's first line.
    plat::RtfPage wide = d.doc.page();
    std::swap(wide.paperWidth, wide.paperHeight);
    wide.landscape = true;
    d.doc.setPage(wide);
    const plat::PlacedPicture turned = d.only();
    const double h = wide.paperHeight;
    EXPECT_EQ(paragraphOf(d.doc, turned.position), 70);
    EXPECT_NEAR(turned.page * h + turned.rect.top(), firstLineTop(d.doc, 70) + 100, 1);
    EXPECT_EQ(turned.rect.left(), 1000);
}

TEST(Pictures, APictureIsDrawnOverTheTextOnItsPageInAnImageARecordingAndOurPdfCutAtThePaper)
{
    Doc d(5);
    d.doc.insertAnchoredPicture(picture(48, 32), QPointF(1000, 1000));
    // A second picture hanging over the paper's bottom edge is cut there, never carried over.
    const double h = d.doc.page().paperHeight;
    d.doc.insertAnchoredPicture(picture(10, 40), QPointF(3000, h - 150));
    ASSERT_EQ(d.doc.pageCount(), 1);

    QImage page(1224, 1584, QImage::Format_RGB32); // 1/10 scale of letter paper in twips
    page.fill(Qt::white);
    {
        QPainter painter(&page);
        d.doc.drawPage(painter, 0, QRectF(0, 0, 1224, 1584), true);
    }
    EXPECT_EQ(page.pixel(100 + 36, 100 + 24), qRgb(255, 0, 0)); // the picture's middle
    EXPECT_EQ(page.pixel(101, 101), qRgb(0, 0, 255));           // its top left corner
    EXPECT_EQ(page.pixel(99, 99), qRgb(255, 255, 255));

    const std::vector<plat::RecordedPage> recorded = d.doc.record();
    ASSERT_EQ(recorded.size(), 1u);
    ASSERT_EQ(recorded[0].pictures.size(), 2u);
    EXPECT_EQ(recorded[0].pictures[0].at, QRectF(1000, 1000, 720, 480));
    EXPECT_EQ(recorded[0].pictures[0].pixels, QSize(48, 32));
    EXPECT_TRUE(recorded[0].lines().contains(QStringLiteral("Line 1")));

    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("Pictures.pdf"));
    ASSERT_TRUE(d.doc.writePdf(pdf, QStringLiteral("Pictures")));
    QProcess list;
    list.start(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf});
    ASSERT_TRUE(list.waitForFinished(30000));
    const QStringList rows = QString::fromUtf8(list.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(rows.size(), 4); // two heading lines, two pictures
    const QStringList first = rows[2].simplified().split(u' ');
    EXPECT_EQ(first.value(3), "48");
    EXPECT_EQ(first.value(4), "32");
}

TEST(Pictures, MovingResizingAndRemovingAreOneUndoStepEachAndCutThenPasteBringsItBack)
{
    Doc d(30);
    const double top = firstLineTop(d.doc, 5);
    const int at = d.doc.insertAnchoredPicture(picture(), QPointF(1000, top));
    const plat::PlacedPicture before = d.only();

    // Moved 720 twips down: anchored anew to the paragraph under its new top edge.
    int moved = d.doc.placeAnchoredPicture(at, 0, before.rect.translated(720, 720));
    EXPECT_GT(paragraphOf(d.doc, moved), 5);
    EXPECT_EQ(d.only().rect, before.rect.translated(720, 720));
    EXPECT_EQ(d.doc.text().count(QChar(QChar::ObjectReplacementCharacter)), 1);
    d.doc.undo();
    EXPECT_EQ(d.only().rect, before.rect);
    EXPECT_EQ(paragraphOf(d.doc, d.only().position), 5);
    EXPECT_EQ(d.doc.text().count(QChar(QChar::ObjectReplacementCharacter)), 1);
    d.doc.redo();
    EXPECT_EQ(d.only().rect, before.rect.translated(720, 720));
    d.doc.undo();

    // Resized within its paragraph.
    moved = d.doc.placeAnchoredPicture(d.only().position, 0, QRectF(before.rect.topLeft(), QSizeF(1440, 960)));
    EXPECT_EQ(d.only().rect.size(), QSizeF(1440, 960));
    EXPECT_EQ(paragraphOf(d.doc, moved), 5);
    d.doc.undo();
    EXPECT_EQ(d.only().rect, before.rect);

    // Selected, it is what Cut and Delete take; Paste puts it back unchanged; Undo too.
    d.doc.selectPicture(d.only().position);
    EXPECT_TRUE(d.doc.canCut());
    d.doc.deleteSelection();
    EXPECT_TRUE(d.doc.anchoredPictures().empty());
    EXPECT_TRUE(d.doc.text().contains(QStringLiteral("Line 6")));
    d.doc.undo();
    EXPECT_EQ(d.only().rect, before.rect);
    d.doc.selectPicture(d.only().position);
    d.doc.cut();
    EXPECT_TRUE(d.doc.anchoredPictures().empty());
    EXPECT_EQ(d.doc.selectedPicture(), -1);
    d.doc.paste();
    EXPECT_EQ(d.only().rect, before.rect);
    EXPECT_EQ(d.only().picture, before.picture);
    EXPECT_EQ(paragraphOf(d.doc, d.only().position), 5);

    // Text typed just after the picture's character is text.
    d.doc.setSelection(d.only().position + 1, 0);
    d.doc.insertText(QStringLiteral("ok"));
    EXPECT_EQ(d.doc.anchoredPictures().size(), 1u);
    EXPECT_TRUE(d.doc.text().contains(QStringLiteral("okLine 6")));
}

TEST(Pictures, TheSelectionsRichTextAndTheFormattingOfAllTheTextKeepIt)
{
    Doc d(10);
    d.doc.insertAnchoredPicture(picture(), QPointF(1500, firstLineTop(d.doc, 3) + 200));
    const plat::PlacedPicture before = d.only();
    d.doc.selectAll();
    d.doc.setFontName(QStringLiteral("Arial"));
    d.doc.setFontSize(12);
    d.doc.setBold(plat::FontState::On);
    d.doc.collapseSelection();
    EXPECT_EQ(d.only().picture, before.picture);

    d.doc.setSelection(d.doc.document().findBlockByNumber(2).position(), 30);
    plat::TextDocument part;
    ASSERT_TRUE(part.load(d.doc.selectionData(), plat::DocFormat::Own));
    const auto kept = part.anchoredPictures();
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].picture, before.picture);
    EXPECT_EQ(paragraphOf(part, kept[0].position), 1);
}

TEST(Pictures, RichTextKeepsAnchoredPicturesAsShapesAndForeignInlinePicturesInline)
{
    Doc d(12);
    d.doc.insertAnchoredPicture(picture(), QPointF(1000, firstLineTop(d.doc, 4) + 100));
    d.doc.insertAnchoredPicture(*plat::pictureFromBytes(pictureBytes(20, 10, "JPEG")),
                                QPointF(2000, firstLineTop(d.doc, 8) + 50));
    const auto before = d.doc.anchoredPictures();
    const QByteArray rtf = d.doc.save(plat::DocFormat::Rtf);
    EXPECT_TRUE(rtf.contains("{\\shp{\\*\\shpinst\\shpleft1000\\shptop100\\shpright1720\\shpbottom580"));
    EXPECT_TRUE(rtf.contains("\\shpbxpage"));
    EXPECT_TRUE(rtf.contains("\\shpbypara"));
    EXPECT_TRUE(rtf.contains("\\shpfblwtxt0"));
    EXPECT_TRUE(rtf.contains("{\\pict\\pngblip\\picw48\\pich32\\picwgoal720\\pichgoal480"));
    EXPECT_TRUE(rtf.contains("\\jpegblip"));

    plat::TextDocument back;
    ASSERT_TRUE(back.load(rtf, plat::DocFormat::Rtf));
    const auto after = back.anchoredPictures();
    ASSERT_EQ(after.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(after[i].picture, before[i].picture);
        EXPECT_EQ(after[i].picture.image, before[i].picture.image);
        EXPECT_EQ(after[i].rect, before[i].rect);
        EXPECT_EQ(paragraphOf(back, after[i].position), paragraphOf(d.doc, before[i].position));
    }
    EXPECT_EQ(back.text(), d.doc.text());

    // A word processor's file: an inline picture with its metafile stand-in, and a shape placed
    // from the margin with a result group to pass over.
    const QByteArray hex = pictureBytes(8, 4).toHex();
    const QByteArray foreign = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Calibri;}}\\margl1440\r\n"
                               "{\\*\\generator Writer;}\\pard Logo: {\\*\\shppict{\\pict{\\*\\picprop}\\pngblip\\picw8\\pich4"
                               "\\picwgoal240\\pichgoal120 " + hex + "}}{\\nonshppict{\\pict\\wmetafile8 0102}} here\\par\r\n"
                               "{\\shp{\\*\\shpinst\\shpleft100\\shptop0\\shpright400\\shpbottom300\\shpbxmargin\\shpbypara"
                               "{\\sp{\\sn pib}{\\sv {\\pict\\pngblip " + hex + "}}}}{\\shprslt {\\pict\\pngblip " + hex +
                               "}}}Second\\par}";
    plat::TextDocument word;
    ASSERT_TRUE(word.load(foreign, plat::DocFormat::Rtf));
    EXPECT_EQ(word.text(), QStringLiteral("Logo: \uFFFC here\n\uFFFCSecond\n"));
    const QTextBlock first = word.document().begin();
    QTextCursor c(first);
    c.setPosition(first.position() + 7);
    const auto inlined = plat::pictureOf(c.charFormat());
    ASSERT_TRUE(inlined);
    EXPECT_FALSE(plat::isAnchoredPicture(c.charFormat()));
    EXPECT_EQ(inlined->width, 240);
    EXPECT_EQ(inlined->image.size(), QSize(8, 4));
    const auto shapes = word.anchoredPictures();
    ASSERT_EQ(shapes.size(), 1u);
    EXPECT_EQ(shapes[0].rect.left(), 1540);
    EXPECT_EQ(shapes[0].rect.size(), QSizeF(300, 300));
    // The inline picture stays inline when written again.
    const QByteArray again = word.save(plat::DocFormat::Rtf);
    EXPECT_EQ(again.count("{\\pict"), 2);
    EXPECT_EQ(again.count("{\\shp{"), 1);
}
