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
    // Older report buffers hold names with raw backslashes: what follows their header keeps them.
    const QByteArray buffer = QByteArray(plat::kReportBufferHeaderStart) + "}";
    const Case cases[] = {
        {"empty", "", ""},
        {"cut header", R"({\rtf1\ansi\deff0\deftab720{\fonttbl{\f0\fswiss MS Sans)", ""},
        {"no closing par", "{\\rtf1 A\r\n\\par   12\r\n", "A\n  12"},
        {"raw CR LF between lines", "{\\rtf1 ab\r\ncd\r\n\\par ef}", "abcd\nef"},
        {"blanks kept after the delimiter", "{\\rtf1\\b   three\\par\\par  }", "  three\n\n "},
        {"backslash at the end", "{\\rtf1 abc\\", "abc\\"},
        {"backslash before an unknown word", buffer + "C:\\temp {A}\\par x}", "C:\\temp A\nx"},
        {"backslash before a blank", buffer + "a\\ b}", "a\\ b"},
        {"foreign file: unknown words passed over", "{\\rtf1 C:\\temp {A}\\par x\\lang9 y}", "C:A\nxy"},
        {"foreign file: symbols", "{\\rtf1 a\\-b\\_c\\emdash\\ d}", u"ab-c\u2014d"_qs},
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

// The report buffer as the writers leave it: a raw form feed and a name with a backslash and
// braces lose no text.
TEST(Rtf, ReportBufferWithRawFormFeedLosesNoText)
{
    const QByteArray rtf = QByteArray(plat::kReportBufferHeaderStart) +
                           "{\\f1\\froman\\fcharset2 Symbol;}{\\f2\\fmodern Courier New;}}"
                           "{\\colortbl\\red0\\green0\\blue0;\\red0\\green0\\blue255;}\r\n"
                           "\\plain\\f2\\fs20 Team C:\\temp {A}\r\n\\par \f\\plain\\f2\\fs20\\cf1 Page two\r\n\\par ";
    QTextDocument doc;
    plat::readRtf(rtf, doc);
    EXPECT_EQ(doc.toPlainText().toStdString(), "Team C:\\temp A\nPage two\n");
    EXPECT_TRUE(doc.findBlockByNumber(1).blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore);
}

// A file in a word processor's style: style sheet, document information, a header, \uN, line
// spacing, centring and a field. Only its text and its centring come in.
TEST(Rtf, WordProcessorFileOpensWithItsTextAndCentringOnly)
{
    const QByteArray rtf =
        "{\\rtf1\\ansi\\ansicpg1252\\deff0\\nouicompat\\deflang1033{\\fonttbl{\\f0\\fnil\\fcharset0 Calibri;}"
        "{\\f1\\fswiss\\fprq2 Arial;}}\r\n{\\colortbl ;\\red255\\green0\\blue0;}\r\n"
        "{\\stylesheet{\\s0\\snext0 Normal;}{\\s1\\sbasedon0\\snext0 heading 1;}}\r\n"
        "{\\info{\\title League Night}{\\author Secretary}{\\creatim\\yr2024\\mo1\\dy5}}\r\n"
        "{\\*\\generator Riched20 10.0.19041}\\viewkind4\\uc1\r\n"
        "{\\header\\pard\\qr Header text\\par}{\\footer\\pard Page \\chpgn\\par}\r\n"
        "\\pard\\s1\\sa200\\sl240\\slmult1\\qc\\f0\\fs28\\lang9 Standings \\u8211?week 5\\par\r\n"
        "\\pard\\sa200\\sl240\\slmult1\\f1\\fs20 Visit {\\field{\\*\\fldinst{HYPERLINK \"http://example.org\"}}"
        "{\\fldrslt{our site}}} today.{\\pict\\wmetafile8 0a0b0c}\\par\r\n}\r\n";
    QTextDocument doc;
    EXPECT_EQ(plat::readRtf(rtf, doc), plat::RtfPage());
    EXPECT_EQ(doc.toPlainText().toStdString(), "Standings \u2013week 5\nVisit our site today.\n");
    const auto align = [&](int block) {
        return static_cast<int>(doc.findBlockByNumber(block).blockFormat().alignment() & Qt::AlignHorizontal_Mask);
    };
    EXPECT_EQ(align(0), Qt::AlignHCenter);
    EXPECT_EQ(align(1), Qt::AlignLeft);
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        EXPECT_FALSE(b.blockFormat().hasProperty(QTextFormat::LineHeight)) << b.blockNumber();
    EXPECT_EQ(describe(doc).toStdString(), "[Calibri 14]Standings \u2013week 5 /Calibri 14\n"
                                           "[Arial 10]Visit our site today. /Arial 10\n"
                                           " /Arial 10\n");
}

// The paragraph and background formats: read in every spelling, written and read back.
TEST(Rtf, AlignmentSpacingAndBackgroundReadAndWrite)
{
    const QByteArray rtf = "{\\rtf1{\\fonttbl{\\f0 Arial;}}{\\colortbl;\\red255\\green255\\blue0;\\red0\\green255\\blue0;}"
                           "\\qc\\sl202\\slmult1 a{\\highlight1 b}{\\cb2 c}{\\chcbpat1 d}\\par "
                           "e\\par\\pard\\qr f\\par\\pard\\qj\\sl-300 g}";
    QTextDocument doc;
    plat::readRtf(rtf, doc);
    QStringList got;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        const QTextBlockFormat f = b.blockFormat();
        QString line = QStringLiteral("%1 %2 %3").arg(b.text()).arg(static_cast<int>(f.alignment() & Qt::AlignHorizontal_Mask)).arg(f.lineHeight());
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().hasProperty(QTextFormat::BackgroundBrush))
                line += u' ' + it.fragment().text() + u'=' + it.fragment().charFormat().background().color().name();
        got << line;
    }
    const QStringList expected{
        QStringLiteral("abcd %1 84 b=#ffff00 c=#00ff00 d=#ffff00").arg(int(Qt::AlignHCenter)),
        QStringLiteral("e %1 84").arg(int(Qt::AlignHCenter)), // paragraph formats last until \pard
        QStringLiteral("f %1 0").arg(int(Qt::AlignRight)),
        QStringLiteral("g %1 0").arg(int(Qt::AlignJustify)), // spacing in twips is not kept
    };
    EXPECT_EQ(got, expected);

    const QByteArray written = plat::writeRtf(doc);
    EXPECT_TRUE(written.contains("\\pard\\qc\\sl202\\slmult1")) << written.toStdString();
    EXPECT_TRUE(written.contains("\\highlight1 b")) << written.toStdString();
    QTextDocument back;
    plat::readRtf(written, back);
    EXPECT_EQ(describe(back), describe(doc));
    EXPECT_EQ(plat::writeRtf(back), written);
}
