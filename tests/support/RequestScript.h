#pragma once
// Records the dialogs that league routines request in the middle of their flow (core/Requests.h)
// and answers them, as ModalScript does for dialogs run modally:
//
//   tnxtest::RequestScript requests;
//   requests.answer("ShowLeagueTypeDialog", [] { LeagueConst.AdultMale = 1; });
//   RepairLeagueRecords();
//   EXPECT_EQ(requests.shown(), QStringList{"ShowLeagueTypeDialog"});
//
// A request without an answer is only recorded. The table in force before is put back at the end.
#include "support/QtPrint.h"

#include "core/Requests.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <map>

namespace tnxtest {

class RequestScript {
public:
    RequestScript();
    ~RequestScript();
    RequestScript(const RequestScript&) = delete;
    RequestScript& operator=(const RequestScript&) = delete;

    // What the request of this name ("ShowScheduleDialog", "ShowLeagueTypeDialog", "ShowReport",
    // "OpenEditTeams", "ShowManualWinDialog", "ShowManualPointDialog", "ShowCommentEditor", "ShowCalculator",
    // "ShowCalculatorModeless", "ShowMostImprovedDialog", "ShowEnteringAvgDialog",
    // "ShowRecapOptionsDialog", "ShowConfigureAltStandings", "ShowTopAveragesDialog",
    // "ShowUpdateHiGamesDialog") does each time it comes.
    RequestScript& answer(const QString& request, std::function<void()> action);
    // What ZeroScoresIfNoName reads (not recorded as a request); not ticked until set.
    RequestScript& tickZeroScoresIfNoName(bool ticked)
    {
        zeroScoresIfNoName_ = ticked;
        return *this;
    }
    // The requests made so far, in order.
    const QStringList& shown() const { return shown_; }

private:
    void onRequest(const QString& request);

    std::map<QString, std::function<void()>> answers_;
    QStringList shown_;
    bool zeroScoresIfNoName_ = false;
    Requests previous_;
};

} // namespace tnxtest
