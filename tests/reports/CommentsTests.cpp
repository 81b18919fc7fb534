// The comments at the end of the standing sheet and the comment editor's model side.
#include "reports/Comments.h"

#include "SectionText.h"
#include "core/State.h"
#include "reports/ReportBuffer.h"
#include "support/TempLeagueFolder.h"

#include <gtest/gtest.h>

using tnxtest::ReadBufferFile;

namespace {

// What the comments section adds to the rich text between its header and its closing line.
QByteArray CommentsSectionRtf()
{
    SetColorPars();
    OpenScreenRtf();
    OpenScreenTxt();
    PrintCommentsSection();
    CloseScreenRtf();
    // The buffer is read only after CloseScreenRtf, so that the closing line checked below is
    // already in it.
    QByteArray rtf = ReadBufferFile("Screen.Rtf");
    const QByteArray head = QByteArray(kScreenRtfHeader) + "\r\n";
    const QByteArray tail = "\\par }\r\n";
    // Without the expected header or closing line the marker text comes back. Two cases expect
    // little or nothing from the section, and a broken buffer must not pass for an empty one.
    if (!rtf.startsWith(head) || !rtf.endsWith(tail))
        return "<not a buffer>" + rtf;
    return rtf.mid(head.size(), rtf.size() - head.size() - tail.size());
}

} // namespace

TEST(CommentsSection, PrintsMoreThanTenCharactersWithoutTrailingEmptyLines)
{
    tnxtest::TempLeagueFolder folder;
    SetColorPars();
    const QByteArray red = ParRed.toLatin1();
    const QByteArray blue = ParBlue.toLatin1();
    struct Case {
        const char* name;
        QString comments;
        QByteArray rtf;
        QString kept;
    };
    // Blanks at the ends do not count towards the ten: the first text is 16 characters long and
    // prints nothing. "abc" with four line ends has 3 + 8 = 11 characters, so the colours are
    // written, but no text follows and the comments end up empty.
    const Case cases[] = {
        {"ten characters between blanks", "   0123456789   ", "", "   0123456789   "},
        {"eleven characters", "01234567890", red + blue + "01234567890\r\n\\par \r\n", "01234567890"},
        {"three letters and four empty lines", "abc\r\n\r\n\r\n\r\n", red + blue, ""},
        {"two lines, trailing blanks and empty lines",
            "Line one\r\nLine two   \r\n\r\n\r\n\r\n", red + blue + "Line one\r\n\\par Line two\r\n\\par \r\n",
            "Line one\r\nLine two   "},
        {"a brace typed by the secretary", "Pay {now} at C:\\desk", red + blue + "Pay \\{now\\} at C:\\\\desk\r\n\\par \r\n",
            "Pay {now} at C:\\desk"},
    };
    for (const Case& c : cases) {
        WeekComments = c.comments;
        EXPECT_EQ(CommentsSectionRtf(), c.rtf) << c.name;
        // Compared after the section has run, because printing also cuts the trailing empty lines
        // from WeekComments itself. Blanks after the last text are left out of the print but stay
        // in the variable.
        EXPECT_EQ(WeekComments, c.kept) << c.name;
    }
}

TEST(CommentEditorModel, LineEndsAndTheViewerNamedOnTheButton)
{
    // Single line feeds, single carriage returns and the Unicode paragraph separator each become
    // one CR LF, while a pair that is already there is not doubled.
    const std::pair<QString, QString> lineEnds[] = {
        {"a\nb", "a\r\nb"}, {"a\r\nb\r\n", "a\r\nb\r\n"}, {"a\rb", "a\r\nb"}, {QString("a") + QChar(0x2029) + "b", "a\r\nb"}};
    for (const auto& [typed, kept] : lineEnds)
        EXPECT_EQ(CommentsWithCrLf(typed), kept);

    // A path without a special name gives its file name with capitals put in, "Write.Exe". The
    // last choice contains "word" in small letters and gives no name.
    const std::pair<QString, QString> viewers[] = {
        {"RICHEDIT", "RichText Editor"},
        {"SIMPLE EDITOR", "Simple Editor"},
        {"C:\\PROGRA~1\\WRITE.EXE", "Write.Exe"},
        {"C:\\OFFICE\\WORD\\WINWORD.EXE", "Word"},
        {"TO PRINTER", "To Printer"},
        {"ASSOCIATED", "Associated Editor"},
        {"SIMPLE WORD", "Word"}, // a later match wins
        {"/usr/bin/abiword", ""},
    };
    for (const auto& [choice, name] : viewers)
        EXPECT_EQ(EditorViewerName(choice), name) << choice.toStdString();
}
