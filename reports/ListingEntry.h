#pragma once
// The fixed-width entries of the season listings (most improved, final averages): a text of blanks
// of the entry's length into which each field is written at its position, as the old Mid$
// statement did. A field never makes the entry longer: what reaches past its end is cut.
#include <QString>
#include <QStringView>

#include <algorithm>

// Writes `field` into `entry` from character `position` (counted from 1).
inline void PutInEntry(QString& entry, int position, QStringView field)
{
    const qsizetype at = position - 1;
    if (at < 0 || at >= entry.size())
        return;
    const qsizetype count = std::min<qsizetype>(field.size(), entry.size() - at);
    entry.replace(at, count, field.first(count).toString());
}
