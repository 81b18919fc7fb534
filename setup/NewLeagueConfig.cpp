/*
 * Resets the configuration and the week's header values in memory to those of a new league, then
 * saves the configuration.
 */
#include "setup/NewLeagueConfig.h"

#include "core/Constants.h"
#include "core/State.h"

bool InitConfigqm()
{
    // The order matters: the cleared record removes the previous league's values,
    // InitNewLeagueConstants fills in the shared start values, and the assignments after it have
    // the last word before SaveConstants writes the record.
    LeagueConst = decodeConstantRec(encodeConstantRec(ConstantRec{}));
    InitNewLeagueConstants();
    // Settings of the dialog's later tabs that the shared start values leave unset.
    LeagueConst.UseNicknames = 1;
    LeagueConst.TurboKey = 1;
    LeagueConst.BlindMatchPoint = 0;
    LeagueConst.PetersonPoints = 0;
    LeagueConst.ManualWinLoss = 0;
    LeagueConst.VacantTeamHndcpZero = 0;
    LeagueConst.VacantWinLossInc = 0;
    LeagueConst.BlindBowlerHndcpZero = 0;

    NumTeams = 0;
    BowlersPerTeam = 0;
    LineupSize = 0;
    NumSubs = 0;
    StartLane = 1;
    WeekNo = 0;
    NextToNameItem = 2;
    TeamHighsCode = 3;
    TotalAverages = 1;
    TotalHandicaps = 1;
    ShowAwardsAfterInput = 1;
    ScoreSheetOptions = 0;
    ScoreSheetLines = 0;
    ScoreSheetBowlers = 0;
    DoubleSpaceTeams = 0;
    TeamHdcpHighGames = 0;
    BowlerHdcpHighGames = 0;
    ChargesInitialized = 0;
    FiftyFiftyToday = 0;
    FiftyFiftyToDate = 0;
    WeekComments.clear();
    return SaveConstants();
}
