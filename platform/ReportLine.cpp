#include "platform/ReportLine.h"

#include "platform/OldRuntime.h"

#include <algorithm>

namespace plat {

void ReportLineWriter::advance(char16_t c)
{
    if (c == u'\n' || c == u'\r')
        m_column = 1;
    else if (c != u'\f')
        ++m_column;
}

ReportLineWriter& ReportLineWriter::text(QStringView s)
{
    m_out.printText(s);
    for (const QChar c : s)
        advance(c.unicode());
    return *this;
}

ReportLineWriter& ReportLineWriter::text(QLatin1StringView s)
{
    // Plain ASCII goes straight through; anything else takes the Windows-1252 road of a QString.
    for (const char c : s)
        if (static_cast<unsigned char>(c) >= 0x80 || c == '\n' || c == '\r' || c == '\f')
            return text(QString(s));
    m_out.printBytes(s.data(), s.size());
    m_column += int(s.size());
    return *this;
}

// A bare number: its number form written by `form` into a buffer, and one blank.
template <typename T>
ReportLineWriter& ReportLineWriter::bare(int (*form)(char*, T), T value)
{
    char buf[kNumberTextMax + 2];
    const int len = form(buf, value);
    buf[len] = ' ';
    buf[len + 1] = '\0';
    m_out.printText(buf);
    m_column += len + 1;
    return *this;
}

ReportLineWriter& ReportLineWriter::number(float value)
{
    return bare(strSingleTo, value);
}

ReportLineWriter& ReportLineWriter::numberD(double value)
{
    return bare(strDoubleTo, value);
}

ReportLineWriter& ReportLineWriter::integer(long long value)
{
    return bare(strIntTo, value);
}

ReportLineWriter& ReportLineWriter::tab(int column)
{
    column = std::max(column, 1);
    if (m_column > column)
        endLine();
    if (m_column < column) {
        m_out.printBlanks(column - m_column);
        m_column = column;
    }
    return *this;
}

ReportLineWriter& ReportLineWriter::endLine()
{
    m_out.endLine();
    m_column = 1;
    return *this;
}

ReportLineWriter& ReportLineWriter::formFeed()
{
    m_out.printText("\f");
    return *this;
}

void ReportLineWriter::continueAfter(QByteArrayView before)
{
    m_column = 1;
    for (const char c : before)
        advance(static_cast<unsigned char>(c));
}

QByteArray ReportLineWriter::take()
{
    m_column = 1;
    return m_out.take();
}

QString NumberForm(float value)
{
    return Str(value);
}

QString TrimmedNumber(float value)
{
    QString s = Str(value);
    return s.startsWith(u' ') ? s.mid(1) : s;
}

QString TrimmedInteger(long long value)
{
    QString s = StrInt(value);
    return s.startsWith(u' ') ? s.mid(1) : s;
}

QString RightIn(int width, QStringView text)
{
    width = std::max(width, 0);
    if (text.size() >= width)
        return text.right(width).toString();
    // One allocation: reports call this for nearly every column of every line.
    QString out(width, u' ');
    std::copy(text.begin(), text.end(), out.begin() + (width - text.size()));
    return out;
}

namespace {

// A number form written by `form` right-aligned in `width`, without a QString per step.
template <typename T>
QString rightInForm(int width, int (*form)(char*, T), T value)
{
    char buf[kNumberTextMax + 1];
    const int len = form(buf, value);
    return RightIn(width, QLatin1StringView(buf, len));
}

} // namespace

QString RightIn(int width, QLatin1StringView text)
{
    width = std::max(width, 0);
    const qsizetype shown = std::min<qsizetype>(text.size(), width);
    QString out(width, u' ');
    std::copy(text.end() - shown, text.end(), out.begin() + (width - shown));
    return out;
}

QString RightIn(int width, float value)
{
    return rightInForm(width, strSingleTo, value);
}

QString RightInD(int width, double value)
{
    return rightInForm(width, strDoubleTo, value);
}

QString RightInInteger(int width, long long value)
{
    return rightInForm(width, strIntTo, value);
}

QString LeftIn(int width, QStringView text)
{
    width = std::max(width, 0);
    if (text.size() >= width)
        return text.left(width).toString();
    QString out(width, u' ');
    std::copy(text.begin(), text.end(), out.begin());
    return out;
}

} // namespace plat
