#pragma once
// Report text in fixed columns, as the old runtime's Print statement laid it out: items placed
// at columns counted from 1, Windows-1252 bytes, CR LF line ends, the form feed as page break.
//
//   plat::ReportLineWriter out;
//   out.tab(5).text("League Name").tab(25).text(":").text(name).endLine();
//
// - A move to column n fills the line with blanks up to n; on column n it writes nothing; past
//   column n it ends the line and fills the next one up to n. Column 0 (or less) counts as 1.
// - A bare number is written in its number form and one trailing blank (" 12 ").
// - A form feed is written without a line end and takes no column: what follows it on its line
//   stands where it would stand at the start of a line, as on the new page it begins.
// - A text holding a line end (a comment typed on several lines) starts its next line at 1.
#include "platform/TextWriter.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QLatin1StringView>
#include <QString>
#include <QStringView>

#include <concepts>

namespace plat {

class ReportLineWriter {
public:
    ReportLineWriter& text(QStringView s);
    ReportLineWriter& text(QLatin1StringView s);
    ReportLineWriter& text(const char* ascii) { return text(QLatin1StringView(ascii)); }
    ReportLineWriter& number(float value);
    ReportLineWriter& numberD(double value);
    template <std::integral T>
    ReportLineWriter& number(T value) { return integer(static_cast<long long>(value)); }
    ReportLineWriter& tab(int column);
    ReportLineWriter& endLine();
    ReportLineWriter& formFeed();

    // The column the next character goes to, from 1.
    int column() const { return m_column; }
    // Continues after text already written elsewhere (a file opened for appending): the next
    // item goes on the last line of `before`.
    void continueAfter(QByteArrayView before);

    QByteArray bytes() const { return m_out.bytes(); }
    QByteArrayView view() const { return m_out.view(); }
    QByteArray take();
    // Starts afresh on column 1, keeping the room of the text written before.
    void clear()
    {
        m_out.clear();
        m_column = 1;
    }

private:
    ReportLineWriter& integer(long long value);
    template <typename T>
    ReportLineWriter& bare(int (*form)(char*, T), T value);
    void advance(char16_t c);

    TextWriter m_out;
    int m_column = 1;
};

// The number form: a blank (or "-") and at most 7 significant digits, no 0 before the point
// (" 0", " .5", "-.25", " 165.4167"). The same as Str.
QString NumberForm(float value);
// The trimmed number form: the number form without its leading blank ("0", ".5", "-.25").
QString TrimmedNumber(float value);
QString TrimmedInteger(long long value);
template <std::integral T>
QString TrimmedNumber(T value)
{
    return TrimmedInteger(static_cast<long long>(value));
}

// Right-aligned in `width`: the last `width` characters of `width` blanks followed by the text
// (a longer text loses its first characters: 123 right-aligned in 2 is "23"). A number is
// taken in its number form.
QString RightIn(int width, QStringView text);
QString RightIn(int width, QLatin1StringView text);
QString RightIn(int width, float value);
QString RightInD(int width, double value);
QString RightInInteger(int width, long long value);
template <std::integral T>
QString RightIn(int width, T value)
{
    return RightInInteger(width, static_cast<long long>(value));
}
// Left-aligned in `width`: the text followed by blanks, cut to `width` characters.
QString LeftIn(int width, QStringView text);

} // namespace plat
