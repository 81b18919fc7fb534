// Placeholders of the high-score and sort dialogs until they are built.
#include "awards/AwardsDialogs.h"

#include "core/State.h"
#include "platform/Messages.h"

namespace {

void notYet(const char* sentence)
{
    plat::MsgBox(QString::fromUtf8(sentence), plat::MB_ICONINFORMATION);
}

} // namespace

void ShowUpdateHiGames()
{
    notYet("Updating high scores is not available yet.");
    RetCode = 27;
}

void ZeroHiScoresAllWeeks()
{
    notYet("Recomputing the season's high games is not available yet.");
}

void UpdateHiScoresAllWeeks() {}
