#pragma once
// What a report writer puts into "Screen.Txt", for byte-exact checks of the report sections.
#include "core/Schedule.h"
#include "reports/ReportBuffer.h"
#include "support/LeagueBuilder.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <functional>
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

namespace tnxtest {

// Into the current (league) folder: 8 teams at week 4 (dated 10/05/2004) of a 10-week season, with
// the hand-made schedule of tests/fixtures/schedule/README.md (a holiday between weeks 5 and 6, a
// position round in week 8 starting on lane 5) and its lane numbers 1 to 8 loaded. `more` names
// teams and bowlers.
inline bool BuildLeagueWithSchedule(const std::function<void(LeagueBuilder&)>& more = {})
{
    LeagueBuilder builder;
    if (more)
        more(builder);
    builder
        .teams(8)
        .weeks(4)
        .configure([](ConstantRec& c) {
            c.SchedRows = 12;
            c.SchedCols = 12;
            c.WeeksToBowl = 10;
        })
        .build();
    const QString lanes = QDir::current().filePath(QStringLiteral("Lanes.tqk"));
    if (!QFile::copy(QStringLiteral(TNX_FIXTURES_DIR "/schedule/Lanes-8teams-holiday-position-round.tqk"), lanes))
        return false;
    // The copy keeps the source's read-only mode; the readers may rewrite a dashed date.
    QFile::setPermissions(lanes, QFile::ReadOwner | QFile::WriteOwner);
    LoadLaneNumbers();
    return true;
}

} // namespace tnxtest
