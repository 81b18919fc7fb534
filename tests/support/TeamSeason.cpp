#include "support/TeamSeason.h"

#include "support/BowlerSeason.h"
#include "support/LeagueBuilder.h"

#include "core/State.h"
#include "core/WeekFile.h"

namespace tnxtest {

QStringList BuildTeamSeason(int teamHandicapType)
{
    const QStringList weeks = LeagueBuilder()
                                  .teams(4)
                                  .positions(3)
                                  .subs(2)
                                  .weeks(7)
                                  .teamName(1, "Alley Cats")
                                  .teamName(2, "Big Splits")
                                  .teamName(3, "Cool Pins")
                                  .teamName(4, "Dead Wood")
                                  .configure([teamHandicapType](ConstantRec& c) {
                                      c.GamesPerSession = 3;
                                      c.PetersonPoints = 1;
                                      c.TeamHndcpType = int16_t(teamHandicapType);
                                  })
                                  .build();
    for (int w = 0; w < weeks.size(); ++w) {
        WeekFile = weeks[w];
        RetCode = 0;
        LoadWeekFile();
        WeekRow& t = TeamWeek[1];
        const bool bowled = w > 0;
        t[3] = bowled ? 150 : 0;
        t[4] = bowled ? 160 : 0;
        t[5] = bowled ? 170 : 0;
        t[6] = t[7] = t[8] = 0;
        t[9] = bowled ? 480 : 0;
        t[10] = float(480 * w);
        t[11] = float(540 * w);
        t[12] = t[14] = float(2 * w);
        t[13] = t[15] = float(w);
        t[16] = float(3 * w);
        t[17] = float(3 * w);
        if (w <= 3)
            NumTeams = 2;
        DataChanged = -1;
        SaveWeekFile();
    }
    return weeks;
}

QByteArray WeekBytesWithTeam(const QString& name, int team, std::initializer_list<TeamRowEdit> edits)
{
    return WeekBytesAfter(name, [&] {
        for (const TeamRowEdit& e : edits)
            TeamWeek[size_t(team)][size_t(e.value)] = e.number;
    });
}

} // namespace tnxtest
