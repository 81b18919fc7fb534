#include "platform/Rtf.h"

#include "support/QtPrint.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <gtest/gtest.h>

namespace {

// One character format in short: family, size, b/i/u, colour ("Courier New 10 b #0000ff").
QString describeFormat(const QTextCharFormat& f)
{
    QString s = f.fontFamilies().toStringList().value(0) + u' ' + QString::number(f.fontPointSize());
    if (f.fontWeight() >= QFont::DemiBold)
        s += QStringLiteral(" b");
    if (f.fontItalic())
        s += QStringLiteral(" i");
    if (f.fontUnderline())
        s += QStringLiteral(" u");
    if (f.hasProperty(QTextFormat::ForegroundBrush))
        s += u' ' + f.foreground().color().name();
    return s;
}

// The document in short: one line per block, "^" for a page break before it, each run as
// [format]text, and the block's own format after "/".
QString describe(const QTextDocument& doc)
{
    QString out;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        if (b.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore)
            out += u'^';
        for (auto it = b.begin(); !it.atEnd(); ++it)
            out += u'[' + describeFormat(it.fragment().charFormat()) + u']' + it.fragment().text();
        out += QStringLiteral(" /") + describeFormat(b.charFormat()) + u'\n';
    }
    return out;
}

QString plainText(QByteArrayView rtf)
{
    QTextDocument doc;
    plat::readRtf(rtf, doc);
    // Raw text keeps line breaks apart from paragraph ends.
    return doc.toRawText().replace(QChar::ParagraphSeparator, u'\n');
}

} // namespace

// Inputs the report buffer and older files really hold, and broken ones: nothing crashes,
// no text or blank is lost, markup that is not ours stays text.
TEST(Rtf, ReaderKeepsTextOfUnusualAndBrokenInput)
{
    struct Case {
        const char* name;
        QByteArray rtf;
        QString text; // paragraphs joined by '\n'
    };
    const Case cases[] = {
        {"empty", "", ""},
        {"cut header", R"({\rtf1\ansi\deff0\deftab720{\fonttbl{\f0\fswiss MS Sans)", ""},
        {"no closing par", "{\\rtf1 A\r\n\\par   12\r\n", "A\n  12"},
        {"raw CR LF between lines", "{\\rtf1 ab\r\ncd\r\n\\par ef}", "abcd\nef"},
        {"blanks kept after the delimiter", "{\\rtf1\\b   three\\par\\par  }", "  three\n\n "},
        {"backslash at the end", "{\\rtf1 abc\\", "abc\\"},
        {"backslash before an unknown word", "{\\rtf1 C:\\temp {A}\\par x}", "C:\\temp A\nx"},
        {"backslash before a blank", "{\\rtf1 a\\ b}", "a\\ b"},
        {"escapes", "{\\rtf1 \\\\ \\{x\\} \\'e9\\'80}", u"\\ {x} \u00e9\u20ac"_qs},
        {"bad hex", "{\\rtf1 a\\'zzb\\'4}", "a\\'zzb\\'4"},
        {"unicode with its stand-in", "{\\rtf1 \\u8364?x\\uc2\\u-3?\\'41y}", u"\u20acx\ufffdy"_qs},
        {"unbalanced braces", "}}{\\rtf1 a}}b{{c", "abc"},
        {"text after the document", "{\\rtf1 a}b", "ab"},
        {"skipped destination", "{\\rtf1 {\\*\\generator x;}a}", "a"},
        {"huge font size", "{\\rtf1\\fs99999 x\\fs-5 y\\fs99999999999999999999 z}", "xyz"},
        {"tab and line", "{\\rtf1 a\\tab b\\line c}", u"a\tb\u2028c"_qs},
        {"form feed is a page break", "{\\rtf1 a\fb\\par \fc}", "a\nb\nc"},
        {"8-bit bytes are Windows-1252", "{\\rtf1 \x80\xe9}", u"\u20ac\u00e9"_qs},
    };
    for (const Case& c : cases)
        EXPECT_EQ(plainText(c.rtf).toStdString(), c.text.toStdString()) << c.name;

    const QByteArray deep = QByteArray(100000, '{') + "x" + QByteArray(100000, '}') + "y";
    EXPECT_EQ(plainText(deep).toStdString(), "xy");
}

TEST(Rtf, ReaderFormatsPageBreaksAndPage)
{
    const QByteArray rtf = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss MS Sans Serif;}{\\f2\\fmodern Courier New;}}"
                           "{\\colortbl\\red0\\green0\\blue0;\\red0\\green0\\blue255;}"
                           "\\paperw15840\\paperh12240\\margl720\\margr360\\margt500\\margb600\\landscape\r\n"
                           "plain\\par \\plain\\f2\\fs20\\cf1\\b  blue\\i it\\i0\\ul u\\ulnone\\b0 n\\page p\r\n"
                           "\\par \\plain\\fs99999 big\\fs1 small\\cf9 none}";
    QTextDocument doc;
    const plat::RtfPage page = plat::readRtf(rtf, doc);
    EXPECT_EQ(page, (plat::RtfPage{15840, 12240, 720, 360, 500, 600, true}));
    EXPECT_EQ(describe(doc).toStdString(), "[MS Sans Serif 12 #000000]plain /MS Sans Serif 12 #000000\n"
                             "[Courier New 10 b #0000ff] blue[Courier New 10 b i #0000ff]it"
                             "[Courier New 10 b u #0000ff]u[Courier New 10 #0000ff]n"
                             " /Courier New 10 #0000ff\n"
                             "^[Courier New 10 #0000ff]p /Courier New 10 #0000ff\n"
                             "[MS Sans Serif 1638 #000000]big[MS Sans Serif 1 #000000]small"
                             "[MS Sans Serif 1]none /MS Sans Serif 1\n");

    // A page break at the start of an empty paragraph only marks it.
    plat::readRtf("{\\rtf1 a\\par\\page b\\page\\page c}", doc);
    EXPECT_EQ(doc.blockCount(), 3);
    EXPECT_EQ(doc.toPlainText(), "a\nb\nc");

    EXPECT_EQ(plat::readRtf("{\\rtf1 x}", doc), plat::RtfPage());
}

TEST(Rtf, WrittenDocumentReadsBackTheSame)
{
    QTextDocument doc;
    QTextCursor c(&doc);
    QTextCharFormat heading;
    heading.setFontFamilies({QStringLiteral("Courier New")});
    heading.setFontPointSize(10);
    heading.setFontWeight(QFont::Bold);
    heading.setFontUnderline(true);
    heading.setForeground(QColor(255, 0, 0));
    c.insertText(QStringLiteral("Team  Won Lost"), heading);
    c.setBlockCharFormat(heading);

    QTextCharFormat body = heading;
    body.setFontUnderline(false);
    body.setForeground(QColor(0, 0, 255));
    c.insertBlock(QTextBlockFormat(), body);
    c.insertText(QStringLiteral("  12  blanks   "), body);
    QTextCharFormat italic;
    italic.setFontFamilies({QStringLiteral("Arial")});
    italic.setFontPointSize(12);
    italic.setFontItalic(true);
    c.insertText(QStringLiteral(u"C:\\temp {A} Caf\u00e9 \u20ac \u0416\tx\u2028y"), italic);

    QTextBlockFormat breaking;
    breaking.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    c.insertBlock(breaking, body);
    c.insertText(QStringLiteral("page two"), body);
    c.insertBlock(QTextBlockFormat(), italic); // an empty line keeps its format

    const plat::RtfPage page{15840, 12240, 720, 720, 1080, 1080, true};
    const QByteArray rtf = plat::writeRtf(doc, page);

    EXPECT_TRUE(rtf.startsWith("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fnil Courier New;}{\\f1\\fnil Arial;}}"
                               "{\\colortbl;\\red255\\green0\\blue0;\\red0\\green0\\blue255;}"
                               "\\paperw15840\\paperh12240\\margl720\\margr720\\margt1080\\margb1080\\landscape\r\n"))
        << rtf.toStdString();
    EXPECT_TRUE(rtf.contains("C:\\\\temp \\{A\\} Caf\\'e9 \\'80 \\u1046?\\tab x\\line y")) << rtf.toStdString();
    EXPECT_TRUE(rtf.contains("\\par\\page\r\n")) << rtf.toStdString();
    EXPECT_TRUE(rtf.endsWith("}\r\n"));

    QTextDocument back;
    EXPECT_EQ(plat::readRtf(rtf, back), page);
    EXPECT_EQ(describe(back).toStdString(), describe(doc).toStdString());
    EXPECT_EQ(plat::writeRtf(back, page).toStdString(), rtf.toStdString());
}

// Inputs that once made the reader fail, kept for good: each must read, write and read again.
TEST(Rtf, ReplaysInputsThatOnceFailed)
{
    const QDir dir(QStringLiteral(TNX_FIXTURES_DIR "/fuzz/rtf_reader"));
    const QStringList names = dir.entryList(QDir::Files);
    for (const QString& name : names) {
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << qPrintable(name);
        QTextDocument doc;
        const plat::RtfPage page = plat::readRtf(f.readAll(), doc);
        QTextDocument again;
        plat::readRtf(plat::writeRtf(doc, page), again);
        EXPECT_EQ(again.toPlainText(), doc.toPlainText()) << qPrintable(name);
    }
}
