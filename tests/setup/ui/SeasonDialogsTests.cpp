// The new-season, entering-average and calculate-or-keep dialogs.
#include "setup/ui/frmEnteringAvg.h"
#include "setup/ui/frmRemoveSubs.h"
#include "setup/ui/frmResetCalcKeep.h"
#include "setup/ui/frmStartSeason.h"
#include "roster/ui/frmArrangeTeam.h"

#include "core/State.h"
#include "core/UiServices.h"
#include "core/WeekFile.h"
#include "platform/Files.h"
#include "platform/RecordFile.h"
#include "platform/ui/Modal.h"
#include "support/LeagueBuilder.h"
#include "support/MessageScript.h"
#include "support/TempLeagueFolder.h"
#include "support/ui/ModalScript.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <utility>
#include <vector>

namespace {

// Comparing two of these maps with == covers names and contents together, so a file added, deleted
// or changed makes them differ. A file that cannot be opened is left out.
std::map<QString, QByteArray> files(const QString& pattern)
{
    std::map<QString, QByteArray> out;
    for (const QString& name : plat::listFiles(QDir::currentPath(), pattern)) {
        QFile f(name);
        if (f.open(QIODevice::ReadOnly))
            out[name] = f.readAll();
    }
    return out;
}

// Decodes record 1 of the file and does not look at LeagueConst, so a test can tell what was saved
// from what is only in memory.
ConstantRec configOnDisk()
{
    QByteArray bytes;
    plat::RecordFile(QDir::current().filePath("Constant.Tqk"), ConstantRec::kSize).read(1, bytes);
    return decodeConstantRec(bytes);
}

QStringList buildLeague()
{
    return tnxtest::LeagueBuilder().teams(2).positions(2).subs(3).weeks(2).build();
}

// Ends a test whose modal loop never returns, instead of letting it hang until the suite's
// time-out.
class Watchdog {
public:
    Watchdog()
    {
        timer_.setSingleShot(true);
        QObject::connect(&timer_, &QTimer::timeout, [] {
            ADD_FAILURE() << "the dialog never returned from its modal loop";
            // _Exit() runs no destructors and flushes no streams, so the failure just recorded has
            // to be flushed first or its text could be lost.
            std::fflush(nullptr);
            std::_Exit(1);
        });
        // The timer fires from whatever Qt event loop is running, the dialog's own included. The
        // 20 seconds cover the whole test, and destroying the timer at its end stops it.
        timer_.start(20000);
    }

private:
    QTimer timer_;
};

// The messages shown, each with whether `dialog` was on screen then; every box answered OK.
struct SeenWhileWorking {
    // The hooks are global and keep the address of this object and of the dialog, so the object
    // must not outlive the dialog; copying is ruled out because a copy's destructor would clear
    // the hooks too early. The destructor does not bring back hooks that were set earlier.
    explicit SeenWhileWorking(const QDialog& dialog)
    {
        plat::setMessageHooks({[this, &dialog](const plat::MessageRequest& r) {
                                   seen.push_back({r.prompt, dialog.isVisible()});
                                   return int(plat::IDOK);
                               },
                               {}, {}});
    }
    ~SeenWhileWorking() { plat::setMessageHooks({}); }
    SeenWhileWorking(const SeenWhileWorking&) = delete;
    SeenWhileWorking& operator=(const SeenWhileWorking&) = delete;
    std::vector<std::pair<QString, bool>> seen;
};

} // namespace

// Both dialogs step aside while they work and close from hidden: RunModal returns.
TEST(HiddenWhileWorking, StartSeasonAndCalculateKeepResetReturnFromTheirModalLoop)
{
    tnxtest::TempLeagueFolder folder;
    buildLeague();
    // Unsaved data would make the second dialog ask about saving first, and its list of messages
    // would no longer hold just one entry.
    DataChanged = 0;
    Watchdog watchdog;
    {
        frmStartSeason d;
        // Check4 starts out ticked. With it off and Check3 on, the dialog that follows is
        // frmArrangeTeam, not frmRemoveSubs.
        d.Check4->setChecked(false);
        d.Check3->setChecked(true);
        tnxtest::ModalScript modal;
        modal.expect("frmStartSeason", [](QDialog& dialog) { static_cast<frmStartSeason&>(dialog).Command1->click(); });
        // The teams taken in their order as they stand.
        modal.expect("frmArrangeTeam", [](QDialog& dialog) {
            auto& arrange = static_cast<frmArrangeTeam&>(dialog);
            // Return moves a team out of the list, so the loop goes on until none is left to
            // place.
            while (arrange.List1->count() > 0)
                QTest::keyClick(arrange.List1, Qt::Key_Return);
            arrange.Command1->click();
        });
        SeenWhileWorking messages(d);
        EXPECT_EQ(plat::RunModal(d), QDialog::Accepted);
        EXPECT_TRUE(d.started());
        // The team order and the records' repair after it, then the last word: all while hidden.
        ASSERT_GE(messages.seen.size(), 1u);
        EXPECT_EQ(messages.seen.back().first, "Ready to start new season");
        UnloadArrangeTeam();
        for (const auto& [prompt, visible] : messages.seen)
            EXPECT_FALSE(visible) << prompt.toStdString();
        EXPECT_EQ(WeekFile, "00Start.Tql");
    }
    {
        frmResetCalcKeep d;
        d.Text1->setText("0");
        tnxtest::ModalScript modal;
        modal.expect("frmResetCalcKeep", [](QDialog& dialog) { static_cast<frmResetCalcKeep&>(dialog).Command1->click(); });
        SeenWhileWorking messages(d);
        EXPECT_EQ(plat::RunModal(d), QDialog::Accepted);
        EXPECT_EQ(messages.seen, (std::vector<std::pair<QString, bool>>{
                                     {"All bowlers and subs Calculate/Keep Variables have been set", false}}));
    }
}

TEST(StartSeason, ZeroingTheAveragesFixesTheKeepCountAtZero)
{
    tnxtest::TempLeagueFolder folder;
    buildLeague();
    frmStartSeason d;
    EXPECT_TRUE(d.Check4->isChecked());
    tnxtest::MessageScript msgs;
    // The count starts at 12 so that the forced 0 is visible. The second click unlocks the box but
    // does not bring the 12 back.
    d.Text2->setText("12");
    d.Check2->click();
    EXPECT_EQ(msgs.prompts(), QStringList {"You may not keep the bowler's averages if you set them to 0"});
    EXPECT_EQ(d.Text2->text(), "0");
    EXPECT_FALSE(d.Text2->isEnabled());
    EXPECT_FALSE(d.Label3->isEnabled());
    d.Check2->click();
    EXPECT_EQ(d.Text2->text(), "0");
    EXPECT_TRUE(d.Text2->isEnabled());
    EXPECT_TRUE(d.Label3->isEnabled());
}

TEST(StartSeason, CancelInRemoveSubsChangesNothingAndTheDialogStays)
{
    tnxtest::TempLeagueFolder folder;
    buildLeague();
    const auto before = files("*");
    const auto subs = SubWeek;
    const int16_t numSubs = NumSubs;
    frmStartSeason d;
    d.Text2->setText("9");
    tnxtest::MessageScript msgs;
    tnxtest::ModalScript modal;
    modal.expect("frmRemoveSubs", [](QDialog& dialog) {
        auto& f = dynamic_cast<frmRemoveSubs&>(dialog);
        EXPECT_EQ(f.List1->count(), 3);
        f.Command3->click(); // select all, then back
        f.Command4->click();
        EXPECT_EQ(f.List1->item(0)->checkState(), Qt::Unchecked);
        f.Command2->click();
    });
    d.Command1_Click();
    EXPECT_EQ(RetCode, 0);
    EXPECT_FALSE(d.started());
    EXPECT_EQ(d.result(), 0);
    // The count of 9 reaches LeagueConst even though the removal is cancelled, but not the disk:
    // the comparison of all files below still holds.
    EXPECT_EQ(LeagueConst.KeepAvgGames, 9);
    EXPECT_EQ(NumSubs, numSubs);
    EXPECT_EQ(SubWeek, subs);
    EXPECT_EQ(files("*"), before);
    EXPECT_TRUE(msgs.prompts().isEmpty());
}

TEST(EnteringAvg, EscInTheGamesBoxCancelsAndChangesNoWeek)
{
    tnxtest::TempLeagueFolder folder;
    const QStringList weeks = buildLeague();
    const auto before = files("*.tql");
    // The week is loaded before the dialog is built, so that EnteringAvgWeekFile can be checked
    // against it.
    WeekFile = weeks[1];
    LoadWeekFile();
    frmEnteringAvg d;
    EXPECT_EQ(d.windowTitle(), "Recompute Entering Averages ");
    EXPECT_EQ(d.EnteringAvgWeekFile, weeks[1]);
    EXPECT_EQ(d.Combo1->count(), 7);
    tnxtest::MessageScript msgs;
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(d.Text1, &esc);
    // Rejected is 0, which is also the result of a dialog that has not finished, so RetCode is
    // what shows that the cancel was handled.
    EXPECT_EQ(RetCode, 27);
    EXPECT_EQ(WeekFile, weeks[1]);
    EXPECT_EQ(d.result(), int(QDialog::Rejected));
    EXPECT_EQ(files("*.tql"), before);
    EXPECT_TRUE(msgs.prompts().isEmpty());
}

TEST(EnteringAvg, RecomputeSaysSoAndLeavesTheNewestWeekLoaded)
{
    tnxtest::TempLeagueFolder folder;
    const QStringList weeks = buildLeague();
    frmEnteringAvg d;
    tnxtest::MessageScript msgs;
    d.Command1->click();
    EXPECT_EQ(msgs.prompts(), QStringList {"Entering Averages have been recomputed"});
    EXPECT_EQ(d.result(), int(QDialog::Accepted));
    EXPECT_EQ(WeekFile, weeks.last());
}

TEST(ResetCalcKeep, CountSavedEvenWhenTheSavePromptIsCancelled)
{
    tnxtest::TempLeagueFolder folder;
    buildLeague();
    const auto before = files("*.tql");
    frmResetCalcKeep d;
    EXPECT_EQ(d.windowTitle(), "Set Calculate Keep Averages");
    tnxtest::MessageScript msgs;
    d.Text1->setText("25");
    d.Text1_LostFocus();
    EXPECT_EQ(msgs.prompts(), QStringList {"Should be between 0 and 21"});
    // The range message is dropped from the record, so the next check sees only what
    // Command1_Click() shows.
    msgs.forgetShown();

    d.Text1->setText("9");
    DataChanged = -1;
    // The answer is queued before the call, because the prompt comes up inside it.
    msgs.answer(plat::IDCANCEL);
    d.Command1_Click();
    EXPECT_EQ(msgs.prompts(), QStringList {"Data has not been saved! Save it Now?"});
    // The count is on disk although the prompt was cancelled, while the week files are as before:
    // Cancel stops the rewriting of the weeks, not the saving of the count.
    EXPECT_EQ(configOnDisk().KeepAvgGames, 9);
    EXPECT_EQ(files("*.tql"), before);
}

TEST(ResetCalcKeep, OkRewritesTheWeeksAndSaysSo)
{
    tnxtest::TempLeagueFolder folder;
    const QStringList weeks = buildLeague();
    const auto before = files("*.tql");
    DataChanged = 0;
    frmResetCalcKeep d;
    d.Text1->setText("0");
    tnxtest::MessageScript msgs;
    d.Command1_Click();
    EXPECT_EQ(msgs.prompts(), QStringList {"All bowlers and subs Calculate/Keep Variables have been set"});
    EXPECT_EQ(WeekFile, weeks.last());
    // WeekFile names the last week, so the loaded arrays are checked for that week alone.
    // Positions and teams both count from 1, with the position as the first index: 2 by 2 gives
    // four checks.
    for (int t = 1; t <= NumTeams; ++t)
        for (int p = 1; p <= BowlersPerTeam; ++p)
            EXPECT_EQ(BowlerWeek[p][t][30], 1);
    // The maps differ as soon as one week file has changed.
    EXPECT_NE(files("*.tql"), before);
}
