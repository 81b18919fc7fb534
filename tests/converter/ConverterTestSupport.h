#pragma once
// Helpers of the converter's tests: new week files taken apart into their numbers, and old
// record files written into a folder.
#include "support/OldLeagueFiles.h"

#include "platform/OldRuntime.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>

#include <vector>

namespace convtest {

// Every line of a week file's text as its numbers (line 1 as one text).
struct WeekLines {
    QString first;
    std::vector<std::vector<float>> lines; // line 2 on
};

inline WeekLines splitWeek(const QByteArray& text)
{
    WeekLines out;
    const QList<QByteArray> lines = text.split('\n');
    for (int i = 0; i < lines.size(); ++i) {
        const QByteArray line = lines[i].endsWith('\r') ? lines[i].chopped(1) : lines[i];
        if (i == 0) {
            out.first = QString::fromLatin1(line);
            continue;
        }
        if (line.isEmpty() && i == lines.size() - 1)
            break;
        std::vector<float> values;
        for (const QByteArray& item : line.split(' '))
            if (!item.isEmpty())
                values.push_back(float(plat::Val(QString::fromLatin1(item))));
        out.lines.push_back(values);
    }
    return out;
}

inline QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Old bowler or sub records named "<prefix><n>" "Last", n from 1 to count.
inline std::vector<QByteArray> oldPeople(const QString& prefix, int count)
{
    QStringList names;
    for (int n = 1; n <= count; ++n)
        names << prefix + QString::number(n);
    return tnxtest::oldPeople(names, QStringLiteral("Last"));
}

} // namespace convtest
