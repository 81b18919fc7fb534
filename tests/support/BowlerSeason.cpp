/*
 * Builds a small three-week league, overwrites one bowler's generated figures with fixed ones, and
 * produces the bytes a week file should have after a given change. All of it works on the one week
 * held in global memory: WeekFile names the week, LoadWeekFile fills the rows, and the edit is
 * then saved or turned into bytes. WeekBytesWithBowler is a short form of WeekBytesAfter, which
 * loads the earlier week again before it returns.
 */
#include "support/BowlerSeason.h"

#include "support/LeagueBuilder.h"

#include "core/State.h"
#include "core/WeekFile.h"

#include <QByteArray>

namespace tnxtest {

QStringList BuildBowlerSeason()
{
    const QStringList weeks = LeagueBuilder()
                                  .teams(2)
                                  .positions(3)
                                  .subs(2)
                                  .weeks(3)
                                  .bowler(1, 1, "Al", "Baker", 1)
                                  .configure([](ConstantRec& c) {
                                      c.GamesPerSession = 3;
                                      c.AvgDecimals = 0;
                                      // Base 200 at 90 % gives the handicaps in the table below:
                                      // average 175 gives 22.5, cut to 22, and 166 gives 30.6, cut
                                      // to 30.
                                      c.MaleHndcpBase = 200;
                                      c.MaleHndcpPct = 0.9f;
                                      c.MinHndcp = 0;
                                      c.MaxMaleHndcp = 100;
                                      c.KeepAvgGames = 0;
                                      c.MaxAvgDrop = 0;
                                  })
                                  .build();
    struct Week {
        float g1, g2, g3, series, pins, games, avg, prior, won, lost, hcp, priorHcp;
    };
    // Indexed by week number, like the list of files. Pins and games are running totals: 480 + 570
    // + 450 = 1500 over 9 games is 166.67, cut to 166.
    const Week season[] = {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
                           {150, 160, 170, 480, 480, 3, 160, 160, 4, 2, 36, 36},
                           {180, 190, 200, 570, 1050, 6, 175, 160, 6, 3, 22, 36},
                           {140, 150, 160, 450, 1500, 9, 166, 175, 9, 3, 30, 22}};
    for (int w = 0; w < 4; ++w) {
        WeekFile = weeks[w];
        RetCode = 0;
        LoadWeekFile();
        // Position comes first and team second; the row is edited after loading, since
        // LoadWeekFile would overwrite it.
        WeekRow& b = BowlerWeek[1][1];
        const Week& s = season[w];
        b[3] = s.g1;
        b[4] = s.g2;
        b[5] = s.g3;
        b[9] = s.series;
        b[10] = s.pins;
        b[11] = s.games;
        b[12] = 150;
        b[13] = s.prior;
        b[14] = s.avg;
        b[15] = s.hcp;
        b[16] = s.priorHcp;
        b[21] = s.won;
        b[22] = s.lost;
        b[30] = 1;
        DataChanged = -1;
        SaveWeekFile();
    }
    return weeks;
}

QByteArray WeekBytesWithBowler(const QString& name, std::initializer_list<WeekRowEdit> edits)
{
    // The edits run inside WeekBytesAfter once the named week is loaded, so they land in that
    // week's row.
    return WeekBytesAfter(name, [&] {
        for (const WeekRowEdit& e : edits)
            BowlerWeek[1][1][size_t(e.value)] = e.number;
    });
}

QByteArray WeekBytesAfter(const QString& name, const std::function<void()>& edit)
{
    const QString loaded = WeekFile;
    WeekFile = name;
    RetCode = 0;
    LoadWeekFile();
    edit();
    const QByteArray bytes = WeekFileBytes();
    // Loading again drops the edit, and with it any change the caller had made in memory without
    // saving.
    WeekFile = loaded;
    RetCode = 0;
    LoadWeekFile();
    return bytes;
}

} // namespace tnxtest
