#pragma once
// Builds a text file in memory the way the old runtime's output statements wrote it; the caller
// hands the bytes to plat::replaceFile. Texts are written in Windows-1252, lines end in CR LF.
//
// Two forms:
// - printed: a number as Str$ followed by one blank (" 6 ", "-.25 "), a text as it is;
// - written: items of a record separated by commas, texts in double quotes (a quote inside is
//   doubled), numbers as Str$ without the sign blank ("6", ".5", "-.25"), CR LF after the record.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <concepts>
#include <cstdint>
#include <utility>

namespace plat {

class TextWriter {
public:
    TextWriter() = default;
    explicit TextWriter(qsizetype reserve) { m_bytes.resize(reserve); }

    // Printed form.
    void printNumber(float value);
    void printDouble(double value);
    template <std::integral T>
    void printNumber(T value) { printLong(static_cast<long long>(value)); }
    void printText(QStringView text);
    void printText(const char* ascii);
    void printBytes(const char* bytes, qsizetype n) { append(bytes, n); }
    void printBlanks(qsizetype n);
    void endLine() { append("\r\n", 2); }

    // Written form.
    void writeNumber(float value);
    void writeDouble(double value);
    template <std::integral T>
    void writeNumber(T value) { writeLong(static_cast<long long>(value)); }
    void writeText(QStringView text);
    void endRecord();

    // The text written so far.
    QByteArray bytes() const { return m_bytes.left(m_size); }
    QByteArrayView view() const { return {m_bytes.constData(), m_size}; }
    QByteArray take();
    // Empties the text but keeps its room, for a writer that is filled again and again.
    void clear()
    {
        m_size = 0;
        m_inRecord = false;
    }

private:
    void printLong(long long value);
    void writeLong(long long value);
    void itemSeparator();
    void appendWritten(const char* buf, int len);
    // Room for n more bytes at the end; the caller fills them and adds them to m_size.
    char* tail(qsizetype n);
    void append(const char* data, qsizetype n);

    // Filled up to m_size; the rest is room to grow into without a reallocation per item.
    QByteArray m_bytes;
    qsizetype m_size = 0;
    bool m_inRecord = false;
};

} // namespace plat
