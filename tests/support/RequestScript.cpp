#include "support/RequestScript.h"

#include "core/State.h"

namespace tnxtest {

RequestScript::RequestScript()
{
    // Named one by one, so that a request added to the table is one line here.
    Requests requests;
    requests.scheduleDialog = [this] { onRequest(QStringLiteral("ShowScheduleDialog")); };
    requests.leagueTypeDialog = [this] { onRequest(QStringLiteral("ShowLeagueTypeDialog")); };
    requests.report = [this] { onRequest(QStringLiteral("ShowReport")); };
    requests.nameEditor = [this] { onRequest(QStringLiteral("ShowNameEditor")); };
    requests.editTeams = [this] { onRequest(QStringLiteral("OpenEditTeams")); };
    requests.zeroScoresIfNoName = [this] { return zeroScoresIfNoName_; };
    requests.manualWin = [this] { onRequest(QStringLiteral("ShowManualWinDialog")); };
    requests.manualPoint = [this] { onRequest(QStringLiteral("ShowManualPointDialog")); };
    requests.commentEditor = [this] { onRequest(QStringLiteral("ShowCommentEditor")); };
    requests.calculator = [this] { onRequest(QStringLiteral("ShowCalculator")); };
    requests.calculatorModeless = [this] { onRequest(QStringLiteral("ShowCalculatorModeless")); };
    requests.mostImprovedDialog = [this] { onRequest(QStringLiteral("ShowMostImprovedDialog")); };
    requests.enteringAvgDialog = [this] { onRequest(QStringLiteral("ShowEnteringAvgDialog")); };
    requests.recapOptionsDialog = [this] { onRequest(QStringLiteral("ShowRecapOptionsDialog")); };
    requests.configureAltStandings = [this] { onRequest(QStringLiteral("ShowConfigureAltStandings")); };
    requests.topAveragesDialog = [this] { onRequest(QStringLiteral("ShowTopAveragesDialog")); };
    // Cancelled unless its answer leaves another RetCode; then it counts as having loaded weeks.
    requests.updateHiGamesDialog = [this](bool) {
        RetCode = 27;
        onRequest(QStringLiteral("ShowUpdateHiGamesDialog"));
        return RetCode != 27;
    };
    previous_ = InstallRequests(std::move(requests));
}

RequestScript::~RequestScript()
{
    InstallRequests(std::move(previous_));
}

RequestScript& RequestScript::answer(const QString& request, std::function<void()> action)
{
    answers_[request] = std::move(action);
    return *this;
}

void RequestScript::onRequest(const QString& request)
{
    shown_ << request;
    if (const auto it = answers_.find(request); it != answers_.end() && it->second)
        it->second();
}

} // namespace tnxtest
