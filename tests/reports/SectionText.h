#pragma once
// What a report writer puts into "Screen.Txt", for byte-exact checks of the report sections.
#include "reports/ReportBuffer.h"

#include <QByteArray>
#include <QDir>
#include <QFile>

#include <initializer_list>
#include <utility>

namespace tnxtest {

inline QByteArray ReadBufferFile(const char* name)
{
    QFile f(QDir::current().filePath(QLatin1String(name)));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// Opens "Screen.Txt" afresh, runs the writer, closes the file and returns its bytes.
template <typename Writer>
QByteArray TextOf(Writer write)
{
    OpenScreenTxt();
    write();
    CloseScreenTxt();
    return ReadBufferFile("Screen.Txt");
}

// Lines each ended by CR LF.
inline QByteArray Lines(std::initializer_list<QByteArray> lines)
{
    QByteArray out;
    for (const QByteArray& l : lines)
        out += l + "\r\n";
    return out;
}

inline QByteArray Blanks(int n)
{
    return QByteArray(n, ' ');
}

} // namespace tnxtest

namespace tnxtest {

// A line laid out by hand: each text at its column (from 1), blanks between; columns rise.
inline QByteArray Row(std::initializer_list<std::pair<int, QByteArray>> items)
{
    QByteArray line;
    for (const auto& [column, text] : items) {
        if (line.size() < column - 1)
            line += Blanks(column - 1 - static_cast<int>(line.size()));
        line += text;
    }
    return line;
}

} // namespace tnxtest
