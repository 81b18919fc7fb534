// The largest older league (58 teams of 15, 100 subs, 99 weeks and the start week) converted
// into an empty league folder: every week read twice, written once, its records converted.
#include "converter/ConvertRun.h"

#include "support/OldLeagueFiles.h"

#include "platform/Files.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int kTeams = 58, kPositions = 15, kSubs = 100, kWeeks = 99;

std::vector<QByteArray> people(int count)
{
    // Numbering restarts at First1 on each call, so the 100 subs are given the same names as the
    // first 100 bowlers.
    QStringList names;
    for (int n = 1; n <= count; ++n)
        names << QStringLiteral("First%1").arg(n);
    return tnxtest::oldPeople(names, QStringLiteral("Bowler"));
}

void writeOldLeague(const QString& folder)
{
    // Week 0 is the start week, so 100 files are written, from "00Week.Tnl" to "99Week.Tnl"; the
    // number is padded to two digits.
    for (int week = 0; week <= kWeeks; ++week) {
        QFile f(QStringLiteral("%1/%2Week.Tnl").arg(folder).arg(week, 2, 10, QChar(u'0')));
        if (f.open(QIODevice::WriteOnly))
            f.write(tnxtest::oldWeekText(kTeams, kPositions, kSubs, week));
    }
    std::vector<QByteArray> teams;
    for (int t = 1; t <= kTeams; ++t) {
        tnxtest::OldRecord r = tnxtest::OldRecord::team();
        r.text("TeamName", QStringLiteral("Team %1").arg(t));
        teams.push_back(r.bytes());
    }
    tnxtest::writeOldRecords(folder + "/TeamRec.Tnk", teams);
    tnxtest::writeOldRecords(folder + "/BowlrRec.Tnk", people(kTeams * kPositions));
    tnxtest::writeOldRecords(folder + "/SubRec.Tnk", people(kSubs));
}

void BM_ConvertLargestLeague(benchmark::State& state)
{
    QTemporaryDir source;
    writeOldLeague(source.path());
    const QStringList names = plat::listFiles(source.path(), "*.Tnl");
    // One set of tables serves all passes; DimConvertTables runs on it before each conversion,
    // inside the measured time.
    auto tables = std::make_unique<conv::ConvertTables>();
    for (auto _ : state) {
        state.PauseTiming();
        // A new folder for each pass keeps the destination empty, as a first conversion finds it.
        // Making it is not timed.
        QTemporaryDir dest;
        state.ResumeTiming();
        conv::DimConvertTables(*tables);
        const conv::ConvertReport report = conv::ConvertWeekFiles(*tables, source.path(), dest.path(), names);
        if (report.Converted.size() != names.size())
            state.SkipWithError("not every week converted");
        state.PauseTiming();
        // Removed by hand while the clock is stopped. Left to the destructor, the deletion would
        // run after ResumeTiming, at the end of the loop body, and be counted as conversion time.
        dest.remove();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ConvertLargestLeague)->Unit(benchmark::kMillisecond);

} // namespace
