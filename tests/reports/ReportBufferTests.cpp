#include "reports/ReportBuffer.h"

#include "core/State.h"
#include "platform/Rtf.h"
#include "support/MessageScript.h"
#include "support/QtPrint.h"
#include "support/TempLeagueFolder.h"

#include <QDir>
#include <QFile>
#include <QTextBlock>
#include <QTextDocument>
#include <gtest/gtest.h>

namespace {

QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// Lines each ended by CR LF.
QByteArray crlf(std::initializer_list<QByteArray> lines)
{
    QByteArray out;
    for (const QByteArray& l : lines)
        out += l + "\r\n";
    return out;
}

const QByteArray kHeader = kScreenRtfHeader;

class ReportBufferTest : public ::testing::Test {
protected:
    void TearDown() override { CloseReportFiles(); }

    QByteArray file(const char* name) const { return readFile(folder.filePath(QLatin1String(name))); }

    tnxtest::TempLeagueFolder folder;
};

} // namespace

// A text-only report as the Print menu builds it, then turned into black rich text.
TEST_F(ReportBufferTest, TextReportCopiedIntoBlackRichText)
{
    struct Case {
        const char* name;
        QStringList lines;
        QByteArray rtf;
    };
    const Case cases[] = {
        {"empty report", {}, crlf({kHeader, "\\par \\plain\\f2\\fs20\\cf0\\b \\par }"})},
        {"two lines", {"ABC", "  12"}, crlf({kHeader, "\\par \\plain\\f2\\fs20\\cf0\\b ABC", "\\par   12", "\\par }"})},
        {"marks and 8-bit characters typed by users",
         {"C:\\temp {A}", u"Caf\u00e9 \u20ac"_qs},
         crlf({kHeader, "\\par \\plain\\f2\\fs20\\cf0\\b C:\\\\temp \\{A\\}", "\\par Caf\xe9 \x80", "\\par }"})},
    };
    for (const Case& c : cases) {
        SetBlackPars();
        OpenScreenRtf();
        OpenScreenTxt();
        for (const QString& line : c.lines)
            ScreenTxt().text(line).endLine();
        CloseScreenTxt();
        SetColorPars(); // the copy is black whatever was chosen before
        StartTxtToRtf();
        FinishTxtToRtf();

        QByteArray txt;
        for (const QString& line : c.lines)
            txt += plat::ReportLineWriter().text(line).endLine().bytes();
        EXPECT_EQ(file("Screen.Txt"), txt) << c.name;
        EXPECT_EQ(file("Screen.Rtf"), c.rtf) << c.name;
        EXPECT_EQ(RetCode, 0) << c.name;
        EXPECT_FALSE(ReportBufferFailed()) << c.name;
    }
}

TEST_F(ReportBufferTest, MarkedCopyGivesMarkedLinesTheirOwnPrefix)
{
    struct Case {
        const char* name;
        QStringList lines;
        QByteArray rtf;
    };
    const Case cases[] = {
        {"pair header, bowlers, totals, blank line",
         {"#~~#", "HDRLINE", "B1", "B2", "~##~", "TOT", ""},
         crlf({"\\par \\plain\\f2\\fs20\\cf0\\b  HDRLINE", "\\par \\plain\\f2\\fs20\\cf1\\b  B1", "\\par  B2",
               "\\par \\plain\\f2\\fs20\\cf3\\b  TOT", " "})},
        {"blue marker, then a marker cut off at the end",
         {"A", "~#~#", "SUB", "C", "~##~"},
         crlf({" A", "\\par \\plain\\f2\\fs20\\cf1\\b  SUB", " C", "\\par \\plain\\f2\\fs20\\cf3\\b  "})},
    };
    for (const Case& c : cases) {
        SetColorPars();
        OpenScreenRtf();
        OpenScreenTxt();
        for (const QString& line : c.lines)
            ScreenTxt().text(line).endLine();
        AppendMarkedTxtToRtf();
        CloseScreenRtf();
        EXPECT_EQ(file("Screen.Rtf"), kHeader + "\r\n" + c.rtf + "\\par }\r\n") << c.name;
    }
}

// A sectioned report read back by our own reader: the banner is the first paragraph, every
// prefix gives Courier New 10 points bold in its colour, the heading underlined, blanks kept.
TEST_F(ReportBufferTest, SectionedReportReadsBackInItsColours)
{
    struct Case {
        bool colour;
        const char* banner;
        QStringList colours; // ParBlack, ParBlue, ParRed, ParHeading, ParDarkRed, ParGreen
    };
    const Case cases[] = {
        {true, "#0000ff", {"#000000", "#0000ff", "#ff0000", "#ff0000", "#800000", "#008000"}},
        {false, "#000000", {"#000000", "#000000", "#000000", "#000000", "#000000", "#000000"}},
    };
    for (const Case& c : cases) {
        c.colour ? SetColorPars() : SetBlackPars();
        OpenScreenRtf();
        WriteScreenRtf(c.colour ? u"\\f2\\fs20\\cf1\\b " : u"\\f2\\fs20\\cf0\\b ");
        OpenScreenTxt();
        ScreenTxt().text(" www.example.org").tab(42).text("Tenvora").endLine();
        AppendTxtToRtf();
        const QString* prefixes[] = {&ParBlack, &ParBlue, &ParRed, &ParHeading, &ParDarkRed, &ParGreen};
        for (const QString* prefix : prefixes) {
            WriteScreenRtf(*prefix);
            OpenScreenTxt();
            ScreenTxt().tab(3).text("col").tab(8).endLine();
            AppendTxtToRtf();
        }
        CloseScreenRtf();
        EXPECT_EQ(file("Screen.Txt"), "  col  \r\n") << "only the last section stays in the text";

        QTextDocument doc;
        plat::readRtf(file("Screen.Rtf"), doc);
        ASSERT_EQ(doc.blockCount(), 8) << c.colour;
        QTextBlock b = doc.begin();
        EXPECT_EQ(b.text(), " www.example.org" + QString(25, u' ') + "Tenvora");
        const QTextCharFormat banner = b.begin().fragment().charFormat();
        EXPECT_EQ(banner.foreground().color().name(), c.banner);
        EXPECT_EQ(banner.fontPointSize(), 10);
        for (int i = 0; i < 6; ++i) {
            b = b.next();
            EXPECT_EQ(b.text(), "  col  ") << i;
            const QTextCharFormat f = b.begin().fragment().charFormat();
            EXPECT_EQ(f.fontFamilies().toStringList(), QStringList{"Courier New"}) << i;
            EXPECT_EQ(f.fontPointSize(), 10) << i;
            EXPECT_EQ(f.fontWeight(), QFont::Bold) << i;
            EXPECT_EQ(f.fontUnderline(), prefixes[i] == &ParHeading) << i;
            EXPECT_EQ(f.foreground().color().name(), c.colours[i]) << i << c.colour;
        }
        EXPECT_EQ(b.next().text(), "");
    }
}

// Files of the buffer spelled in another case are replaced, never doubled; text opened for
// appending goes on after what the file holds.
TEST_F(ReportBufferTest, FilesFoundIgnoringCaseAndAppendedTo)
{
    for (const char* name : {"SCREEN.TXT", "screen.rtf"}) {
        QFile f(folder.filePath(QLatin1String(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("older report\r\n");
    }
    SetBlackPars();
    OpenScreenRtf();
    OpenScreenTxt();
    ScreenTxt().text("AB");
    CloseScreenTxt();
    OpenScreenTxtForAppend();
    ScreenTxt().tab(5).text("X").endLine();
    FinishTxtToRtf();

    EXPECT_EQ(folder.dir().entryList(QDir::Files, QDir::Name), (QStringList{"SCREEN.TXT", "screen.rtf"}));
    EXPECT_EQ(file("SCREEN.TXT"), "AB  X\r\n");
    EXPECT_EQ(file("screen.rtf"), crlf({kHeader, "AB  X", "\\par }"}));

    QFile::remove(folder.filePath("SCREEN.TXT"));
    OpenScreenTxtForAppend();
    ScreenTxt().text("new").endLine();
    CloseReportFiles();
    EXPECT_EQ(file("Screen.Txt"), "new\r\n");
}

// A buffer file that cannot be written or read is told once by name; the report is abandoned
// (RetCode 27, nothing more written) until the next report opens the buffer afresh.
TEST_F(ReportBufferTest, FailedFileIsToldOnceAndAbandonsTheReport)
{
    ASSERT_TRUE(folder.dir().mkdir("Screen.Txt")); // a folder where the file should be
    tnxtest::MessageScript msgs;
    SetColorPars();
    OpenScreenRtf();
    for (int section = 0; section < 3; ++section) {
        WriteScreenRtf(ParBlue);
        OpenScreenTxt();
        ScreenTxt().text("Team").endLine();
        AppendTxtToRtf();
        RetCode = 0; // a section writer that resets it does not bring the report back
    }
    CloseScreenRtf();
    ASSERT_EQ(msgs.messages().size(), 1u);
    EXPECT_TRUE(msgs.lastPrompt().startsWith("Screen.Txt could not be saved\n\n")) << qPrintable(msgs.lastPrompt());
    EXPECT_EQ(RetCode, 27);
    EXPECT_TRUE(ReportBufferFailed());
    EXPECT_FALSE(QFile::exists(folder.filePath("Screen.Rtf")));

    // The next report starts afresh; a text that was never written cannot be copied.
    ASSERT_TRUE(folder.dir().rmdir("Screen.Txt"));
    RetCode = 0;
    StartTxtToRtf();
    EXPECT_FALSE(ReportBufferFailed());
    FinishTxtToRtf();
    ASSERT_EQ(msgs.messages().size(), 2u);
    EXPECT_TRUE(msgs.lastPrompt().startsWith("Screen.Txt could not be read")) << qPrintable(msgs.lastPrompt());
    EXPECT_EQ(RetCode, 27);

    RetCode = 0;
    OpenScreenTxt();
    ScreenTxt().text("ok").endLine();
    StartTxtToRtf();
    FinishTxtToRtf();
    EXPECT_EQ(RetCode, 0);
    EXPECT_FALSE(ReportBufferFailed());
    EXPECT_EQ(file("Screen.Rtf"), crlf({kHeader, "\\par \\plain\\f2\\fs20\\cf0\\b ok", "\\par }"}));
}
