#pragma once
// "RedoScores.tqk" written by hand for tests, in the week file's number form: each number a blank
// or a minus sign, its digits (no leading zero before the point) and one blank; CR LF ends a line.
#include <QByteArray>

#include <cmath>
#include <initializer_list>

namespace tnxtest {

class RedoSnapshotText {
public:
    RedoSnapshotText& number(double v)
    {
        QByteArray digits = std::floor(v) == v ? QByteArray::number(static_cast<long long>(std::fabs(v)))
                                                : QByteArray::number(std::fabs(v), 'g', 7);
        if (digits.startsWith("0."))
            digits.remove(0, 1);
        bytes += (v < 0 ? "-" : " ") + digits + " ";
        return *this;
    }
    RedoSnapshotText& numbers(std::initializer_list<double> values)
    {
        for (double v : values)
            number(v);
        return *this;
    }
    RedoSnapshotText& endLine()
    {
        bytes += "\r\n";
        return *this;
    }

    QByteArray bytes;
};

} // namespace tnxtest
