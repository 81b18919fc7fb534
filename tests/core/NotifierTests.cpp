// How league code reaches the user without a window: the tells update the program's state and
// emit one signal of the notifier, and the dialogs a routine needs mid-flow are requests that the
// UI installs (headless: the least their callers rely on).
#include "support/LeagueBuilder.h"
#include "support/MessageScript.h"
#include "support/RequestScript.h"
#include "support/TempLeagueFolder.h"

#include "core/LeagueRepair.h"
#include "core/Notifier.h"
#include "core/Requests.h"
#include "core/State.h"
#include "core/UiServices.h"
#include "core/WeekFile.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

class NotifierTest : public ::testing::Test {
protected:
    void TearDown() override { LeagueNotifier().progressStripTwips = {}; }
    tnxtest::TempLeagueFolder folder;
    tnxtest::MessageScript msgs;
};

} // namespace

TEST_F(NotifierTest, StatusStripTellsEmitWhatTheWindowDraws)
{
    Notifier& n = LeagueNotifier();
    QSignalSpy saved(&n, &Notifier::fileSavedShown), status(&n, &Notifier::statusLineChanged),
        caption(&n, &Notifier::captionChanged), stepped(&n, &Notifier::progressStepped),
        hidden(&n, &Notifier::progressHidden);

    DataChanged = -1;
    ShowFileSaved();
    ASSERT_EQ(saved.size(), 1);
    EXPECT_EQ(saved[0][0].toInt(), -1);

    LeagueFolder = "Monday Mixed  ";
    WeekFile = "05Oct14.Tql";
    VersionText = "1.0.0";
    ShowStatusLine();
    ASSERT_EQ(status.size(), 1);
    EXPECT_EQ(status[0][0].toString(), "Monday Mixed: 05Oct14.Tql");
    ASSERT_EQ(caption.size(), 1);
    EXPECT_EQ(caption[0][0].toString(), "Tenvora (Zenth Edition) Version 1.0.0");
    EXPECT_EQ(hidden.size(), 1); // the status line hides the progress bar

    // No window shows a progress strip: nothing is counted.
    StepProgress();
    EXPECT_EQ(ProgressCount, 0);
    EXPECT_EQ(stepped.size(), 0);

    // A strip of 1200 twips: the bar starts at 1000 and starts over at the strip's width.
    n.progressStripTwips = [] { return 1200; };
    StepProgress();
    EXPECT_EQ(ProgressCount, 1001);
    ASSERT_EQ(stepped.size(), 1);
    EXPECT_EQ(stepped[0][0].toInt(), 1001);
    EXPECT_EQ(stepped[0][1].toString(), "05Oct14.Tql");
    ProgressCount = 1199;
    StepProgress();
    EXPECT_EQ(ProgressCount, 100);
    HideProgress();
    EXPECT_EQ(ProgressCount, 0);
    EXPECT_EQ(hidden.size(), 2);
}

TEST_F(NotifierTest, DataMenuTellsKeepTheSaveItemsStateForTheSavePrompt)
{
    Notifier& n = LeagueNotifier();
    QSignalSpy on(&n, &Notifier::dataMenusEnabled), off(&n, &Notifier::dataMenusDisabled),
        bar(&n, &Notifier::mainMenusEnabled);

    // Before any tell, Save counts as available: the prompt asks.
    EXPECT_TRUE(SaveMenuEnabled());
    DataChanged = -1;
    msgs.answer(plat::IDNO);
    AskSaveData();
    EXPECT_EQ(msgs.prompts(), QStringList{"Data has not been saved! Save it Now?"});

    DisableDataMenus();
    EXPECT_EQ(off.size(), 1);
    EXPECT_FALSE(DataMenusEnabled());
    EXPECT_FALSE(SaveMenuEnabled());
    msgs.forgetShown();
    MsgAnswer = 2;
    AskSaveData(); // no week loaded: nothing to save, nothing asked
    EXPECT_TRUE(msgs.messages().empty());
    EXPECT_EQ(MsgAnswer, 2);

    // A cancelled operation leaves the menus as they are.
    EnableDataMenus();
    RetCode = 27;
    DisableDataMenus();
    EXPECT_EQ(on.size(), 1);
    EXPECT_EQ(off.size(), 1);
    EXPECT_TRUE(SaveMenuEnabled());

    DisableMainMenus();
    EnableMainMenus();
    ASSERT_EQ(bar.size(), 2);
    EXPECT_FALSE(bar[0][0].toBool());
    EXPECT_TRUE(bar[1][0].toBool());
}

TEST_F(NotifierTest, RequestsMidFlowGoToTheInstalledDialogsOrDoTheLeast)
{
    // Headless: the report says it cannot be shown; the set-up dialogs return at once, the
    // calculator shows nothing.
    ShowScheduleDialog();
    ShowLeagueTypeDialog();
    ShowReport();
    ShowCalculator();
    ShowCalculatorModeless();
    EXPECT_EQ(msgs.prompts(), QStringList{"Showing reports is not available yet."});

    tnxtest::LeagueBuilder().weeks(1).build();
    QSignalSpy replaced(&LeagueNotifier(), &Notifier::weekReplaced);
    tnxtest::RequestScript requests;
    // A league whose bowler classes were never chosen asks for its type on the next load, and a
    // schedule marked for rebuilding opens the schedule dialog.
    requests.answer("ShowLeagueTypeDialog", [] { LeagueConst.AdultMale = 1; });
    LeagueConst.AdultMale = LeagueConst.AdultFemale = LeagueConst.JrMale = LeagueConst.JrFemale = 0;
    RefreshSexCodes();
    EXPECT_EQ(LeagueConst.AdultMale, 1);
    RebuildSched = -1;
    WeekFile = "01Sep14.Tql";
    LoadWeekFile();
    EXPECT_EQ(RetCode, 0);
    EXPECT_EQ(replaced.size(), 1);
    EXPECT_EQ(requests.shown(), (QStringList{"ShowLeagueTypeDialog", "ShowScheduleDialog"}));
    ShowCalculatorModeless();
    ShowCalculator();
    EXPECT_EQ(requests.shown().mid(2), (QStringList{"ShowCalculatorModeless", "ShowCalculator"}));
}
