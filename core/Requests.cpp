#include "core/Requests.h"

#include "core/State.h"
#include "core/UiServices.h"
#include "platform/Messages.h"

#include <QString>

namespace {

Requests& installed()
{
    static Requests r;
    return r;
}

} // namespace

void ShowScheduleDialog()
{
    if (installed().scheduleDialog)
        installed().scheduleDialog();
}

void ShowLeagueTypeDialog()
{
    if (installed().leagueTypeDialog)
        installed().leagueTypeDialog();
}

void ShowReport()
{
    if (installed().report)
        installed().report();
    else
        plat::MsgBox(QStringLiteral("Showing reports is not available yet."), plat::MB_ICONINFORMATION);
}

void RequestNameEditor()
{
    if (installed().nameEditor)
        installed().nameEditor();
}

void OpenEditTeams()
{
    if (installed().editTeams)
        installed().editTeams();
}

bool ShowUpdateHiGamesDialog(bool recountCounts)
{
    if (installed().updateHiGamesDialog)
        return installed().updateHiGamesDialog(recountCounts);
    RetCode = 27;
    return false;
}

bool ZeroScoresIfNoName()
{
    return installed().zeroScoresIfNoName && installed().zeroScoresIfNoName();
}

void ShowManualWinDialog()
{
    if (installed().manualWin)
        installed().manualWin();
}

void ShowManualPointDialog()
{
    if (installed().manualPoint)
        installed().manualPoint();
}

void ShowCommentEditor()
{
    if (installed().commentEditor)
        installed().commentEditor();
    else
        RetCode = 0;
}

void ShowCalculator()
{
    if (installed().calculator)
        installed().calculator();
}

void ShowCalculatorModeless()
{
    if (installed().calculatorModeless)
        installed().calculatorModeless();
}

void ShowMostImprovedDialog()
{
    if (installed().mostImprovedDialog)
        installed().mostImprovedDialog();
}

void ShowEnteringAvgDialog()
{
    if (installed().enteringAvgDialog)
        installed().enteringAvgDialog();
    else
        RetCode = 27;
}

void ShowConfigureAltStandings()
{
    if (installed().configureAltStandings)
        installed().configureAltStandings();
}

void ShowTopAveragesDialog()
{
    if (installed().topAveragesDialog)
        installed().topAveragesDialog();
}

Requests InstallRequests(Requests requests)
{
    std::swap(installed(), requests);
    return requests;
}

void ShowRecapOptionsDialog()
{
    if (installed().recapOptionsDialog)
        installed().recapOptionsDialog();
}
