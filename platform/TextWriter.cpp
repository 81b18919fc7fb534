#include "platform/TextWriter.h"

#include "platform/OldRuntime.h"
#include "platform/Win1252.h"

#include <algorithm>
#include <cstring>

namespace plat {

char* TextWriter::tail(qsizetype n)
{
    if (m_size + n > m_bytes.size())
        m_bytes.resize(std::max<qsizetype>(m_bytes.size() * 2, m_size + n + 4096));
    return m_bytes.data() + m_size;
}

void TextWriter::append(const char* data, qsizetype n)
{
    std::memcpy(tail(n), data, static_cast<std::size_t>(n));
    m_size += n;
}

QByteArray TextWriter::take()
{
    m_bytes.resize(m_size);
    m_size = 0;
    return std::exchange(m_bytes, QByteArray());
}

void TextWriter::printNumber(float value)
{
    char* p = tail(kNumberTextMax + 1);
    const int len = strSingleTo(p, value);
    p[len] = ' ';
    m_size += len + 1;
}

void TextWriter::printDouble(double value)
{
    char* p = tail(kNumberTextMax + 1);
    const int len = strDoubleTo(p, value);
    p[len] = ' ';
    m_size += len + 1;
}

void TextWriter::printLong(long long value)
{
    char* p = tail(kNumberTextMax + 1);
    const int len = strIntTo(p, value);
    p[len] = ' ';
    m_size += len + 1;
}

void TextWriter::printText(const char* ascii)
{
    append(ascii, static_cast<qsizetype>(std::strlen(ascii)));
}

void TextWriter::printBlanks(qsizetype n)
{
    std::memset(tail(n), ' ', static_cast<std::size_t>(n));
    m_size += n;
}

void TextWriter::printText(QStringView text)
{
    char* d = tail(text.size());
    for (qsizetype i = 0; i < text.size(); ++i)
        d[i] = toWin1252(text[i]);
    m_size += text.size();
}

void TextWriter::itemSeparator()
{
    if (m_inRecord)
        append(",", 1);
    m_inRecord = true;
}

void TextWriter::appendWritten(const char* buf, int len)
{
    itemSeparator();
    // The written form has no sign blank.
    if (len > 0 && buf[0] == ' ')
        append(buf + 1, len - 1);
    else
        append(buf, len);
}

void TextWriter::writeNumber(float value)
{
    char buf[kNumberTextMax];
    appendWritten(buf, strSingleTo(buf, value));
}

void TextWriter::writeDouble(double value)
{
    char buf[kNumberTextMax];
    appendWritten(buf, strDoubleTo(buf, value));
}

void TextWriter::writeLong(long long value)
{
    char buf[kNumberTextMax];
    appendWritten(buf, strIntTo(buf, value));
}

void TextWriter::writeText(QStringView text)
{
    itemSeparator();
    // A quote inside the text would end the item early for every reader; doubling it is the
    // usual comma-delimited form and reads back as one quote.
    char* d = tail(2 * text.size() + 2);
    qsizetype n = 0;
    d[n++] = '"';
    for (QChar c : text) {
        const char b = toWin1252(c);
        d[n++] = b;
        if (b == '"')
            d[n++] = '"';
    }
    d[n++] = '"';
    m_size += n;
}

void TextWriter::endRecord()
{
    append("\r\n", 2);
    m_inRecord = false;
}

} // namespace plat
