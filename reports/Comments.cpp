/*
 * Prints the week's comments and prepares text and button names for the comment editor.
 * PrintCommentsSection tests a trimmed copy first and then hands PrintComments to PrintTextSection
 * as the body; PrintComments has its own lower limit and may shorten the shared WeekComments while
 * printing.
 */
#include "reports/Comments.h"

#include "core/State.h"
#include "platform/ReportLine.h"
#include "reports/ReportBuffer.h"

namespace {

QString WithoutOuterBlanks(const QString& text)
{
    // Strips blanks but not line ends, so a CR LF counts as two of the characters the section's
    // limit looks at.
    qsizetype b = 0;
    qsizetype e = text.size();
    while (b < e && text[b] == u' ')
        ++b;
    while (e > b && text[e - 1] == u' ')
        --e;
    return text.mid(b, e - b);
}

} // namespace

void PrintCommentsSection()
{
    if (WithoutOuterBlanks(WeekComments).size() <= 10)
        return;
    PrintTextSection(ParRed, [] {});
    PrintTextSection(ParBlue, PrintComments);
}

void PrintComments()
{
    if (WeekComments.size() < 5)
        return;
    // Line ends go in pairs: text followed by three CR LF keeps one of them.
    while (WeekComments.endsWith(u"\r\n\r\n"))
        WeekComments.chop(4);
    if (WeekComments.size() < 5) {
        WeekComments.clear();
        return;
    }
    // Trailing blanks come off this copy alone; WeekComments keeps them.
    QString text = WeekComments;
    qsizetype end = text.size();
    while (end > 0 && text[end - 1] == u' ')
        --end;
    text.truncate(end);
    ScreenTxt().text(text).endLine().endLine();
}

QString CommentsWithCrLf(const QString& text)
{
    QString out;
    out.reserve(text.size() + 16);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'\r') {
            // Skips the LF of a CR LF pair, which would otherwise become a second line end.
            if (i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
            out += u"\r\n";
        } else if (c == u'\n' || c == QChar::ParagraphSeparator || c == QChar::LineSeparator) {
            out += u"\r\n";
        } else {
            out += c;
        }
    }
    return out;
}

QString EditorViewerName(const QString& editorChoice)
{
    static const std::pair<const char*, const char*> kNames[] = {
        {"RICHEDIT", "RichText Editor"},
        {"SIMPLE", "Simple Editor"},
        {"WRITE.EXE", "Write.Exe"},
        {"WORD", "Word"},
        {"TO PRINTER", "To Printer"},
        {"ASSOCIATED", "Associated Editor"},
    };
    QString name;
    // No break here, so the last match wins; the comparison is case-sensitive.
    for (const auto& [keyword, viewer] : kNames)
        if (editorChoice.contains(QLatin1String(keyword)))
            name = QString::fromLatin1(viewer);
    return name;
}
