// The schedule "Lanes.tqk" and the pairing tables "<n>Lanes.asn" are files that users copy,
// download and keep across seasons: any bytes, any length, a configuration that no longer fits.
// Their readers must read them, put them aside or report the schedule error; a week's pairing
// that they accept names only teams of the league.
#include "FuzzInput.h"
#include "FuzzLeague.h"

#include "core/Schedule.h"
#include "core/State.h"
#include "core/WeekFile.h"
#include "formats/WeekText.h"
#include "platform/OldRuntime.h"
#include "setup/ScheduleModel.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

namespace {

// A plain week of `teams` teams of one bowler, loaded as the program loads one, so that the
// tables the readers fill are sized as they are after every week load.
void loadWeekOf(int teams)
{
    WeekText week;
    week.version = QStringLiteral("1.1.00");
    week.versionNumber = 1.1f;
    week.date = QStringLiteral("09/14/2004");
    week.integers[kWeekTeamsPosition] = static_cast<int16_t>(teams);
    week.integers[kWeekPositionsPosition] = 1;
    week.integers[kWeekSubsPosition] = 0;
    week.teams.assign(static_cast<size_t>(teams), WeekRow{});
    week.bowlers.assign(static_cast<size_t>(teams), WeekRow{});
    for (int t = 0; t < teams; ++t) {
        week.teams[t][0] = static_cast<float>(t + 1);
        week.teams[t][1] = static_cast<float>(t + 1);
        week.bowlers[t][0] = static_cast<float>(t + 1);
        week.bowlers[t][1] = static_cast<float>(t + 1);
        week.bowlers[t][2] = 1;
    }
    const QString name = QStringLiteral("00Start.Tql");
    tnxfuzz::FuzzLeague::put(name, EncodeWeekText(week));
    WeekFile = name;
    RetCode = 0;
    LoadWeekFile();
    if (RetCode != 0 || NumTeams != teams)
        __builtin_trap(); // the harness's own week must load
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    tnxfuzz::FuzzInput input(data, size);
    tnxfuzz::FuzzLeague& folder = tnxfuzz::league();
    folder.restore();

    const int teams = input.number(1, kMaxTeams);
    loadWeekOf(teams);
    // Sizes a little past the largest league's: a grid of 32767 rows per input would leave the
    // fuzzer no time for the files' bytes.
    LeagueConst.SchedRows = static_cast<int16_t>(input.number(-2, 130));
    LeagueConst.SchedCols = static_cast<int16_t>(input.number(-2, kMaxTeams + 8));
    LeagueConst.WeeksToBowl = static_cast<int16_t>(input.number(-2, 130));
    WeekNo = static_cast<int16_t>(input.number(-1, 120));
    SchedWeekOffset = static_cast<int16_t>(input.number(-2, 2));
    PrintAsBowled = input.flag() ? -1 : 0;
    const bool pairingTable = input.flag();
    const QByteArray weeksBox = input.bytes(6);
    const QByteArray bytes = input.rest();

    if (pairingTable) {
        // A table dropped into the data folder is taken before the shipped ones.
        tnxfuzz::FuzzLeague::put(QString::number(teams) + QStringLiteral("Lanes.asn"), bytes);
        ScheduleModel model;
        model.WeeksBox = QString::fromLatin1(weeksBox);
        // The box takes up to 9999 weeks; a grid that tall costs tens of megabytes an input and
        // teaches the fuzzer nothing the clamp does not already say.
        if (plat::Val(model.WeeksBox) > 200)
            model.WeeksBox = QStringLiteral("200");
        model.StartDateBox = QStringLiteral("09/14/2004");
        if (model.FirstTimeSchedule() && !model.LoadLaneNos())
            __builtin_trap(); // a schedule just written must read back
        return 0;
    }

    const QString lanes = QStringLiteral("Lanes.tqk");
    tnxfuzz::FuzzLeague::put(lanes, bytes);
    ScheduleModel model;
    model.LoadLaneNos();

    tnxfuzz::FuzzLeague::put(lanes, bytes);
    const int16_t offset = SchedWeekOffset;
    if (LoadWeekPairing()) {
        for (int i = 1; i <= NumTeams; ++i)
            if (MatchOrder[i] < 0 || MatchOrder[i] > NumTeams)
                __builtin_trap();
    }
    SchedWeekOffset = offset;
    LoadNextWeekSchedule();
    return 0;
}
