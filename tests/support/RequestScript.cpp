#include "support/RequestScript.h"

namespace tnxtest {

RequestScript::RequestScript()
{
    previous_ = InstallRequests({[this] { onRequest(QStringLiteral("ShowScheduleDialog")); },
                                 [this] { onRequest(QStringLiteral("ShowLeagueTypeDialog")); },
                                 [this] { onRequest(QStringLiteral("ShowReport")); },
                                 [this] { onRequest(QStringLiteral("OpenEditTeams")); },
                                 [this] { return zeroScoresIfNoName_; },
                                 [this] { onRequest(QStringLiteral("ShowManualWinDialog")); },
                                 [this] { onRequest(QStringLiteral("ShowManualPointDialog")); },
                                 [this] { onRequest(QStringLiteral("ShowCommentEditor")); },
                                 [this] { onRequest(QStringLiteral("ShowMostImprovedDialog")); },
                                 [this] { onRequest(QStringLiteral("ShowEnteringAvgDialog")); }});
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
