// Edit > "&Add, Remove, Hide, Swap, Teams or Bowlers" > "Add &New Sub" on a built league: two
// subs typed (the second after Yes to another), File > Save, and the league read again: both
// subs' rows and master records as typed, the week's other rows as before.
#include "support/LeagueBuilder.h"
#include "support/MessageScript.h"
#include "support/TempLeagueFolder.h"
#include "support/ui/ModalScript.h"

#include "core/MasterRecords.h"
#include "core/State.h"
#include "core/WeekFile.h"
#include "core/ui/frmTenvoraNx.h"
#include "roster/ui/frmNewSub.h"
#include "setup/ui/frmAverageInfo.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class NewSubsRoad : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetSharedState();
        window = &LoadMainForm();
    }
    void TearDown() override
    {
        UnloadAverageInfo();
        UnloadMainForm();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ResetSharedState();
    }

    tnxtest::TempLeagueFolder folder;
    tnxtest::ModalScript modal;
    frmTenvoraNx* window = nullptr;
};

TEST_F(NewSubsRoad, TwoSubsTypedAndSavedAreThereWhenTheLeagueIsReadAgain)
{
    tnxtest::LeagueBuilder().teams(4).positions(3).subs(2).weeks(2).build();
    LoadNewestWeek();
    LeagueConst.KeepAvgGames = 0;
    const auto teams = TeamWeek;
    const auto bowlers = BowlerWeek;
    const auto oldSubs = SubWeek;

    tnxtest::MessageScript msgs;
    msgs.answer({plat::IDYES, plat::IDNO}); // another sub: Yes, then No
    struct Typed {
        const char* first;
        const char* last;
        const char* average;
        int option; // the average dialog's choice
        int sex;    // the sex box ticked
    };
    const Typed typed[] = {{"Kim", "Park", "161", 0, 0}, {"Lou", "Reed", "0", 3, 1}};
    for (const Typed& t : typed) {
        modal.expect("frmAverageInfo", [t](QDialog& d) {
            auto& info = static_cast<frmAverageInfo&>(d);
            info.Option1[static_cast<size_t>(t.option)]->setChecked(true);
            info.Command1->click();
        });
        modal.expect("frmNewSub", [t](QDialog& d) {
            auto& f = static_cast<frmNewSub&>(d);
            QTest::keyClicks(f.Text1[1], t.first);
            QTest::keyClicks(f.Text1[3], t.last);
            if (!f.Text1[6]->isHidden())
                f.Text1[6]->setText(t.average);
            f.Check1[static_cast<size_t>(t.sex)]->click();
            f.Command1->click();
        });
    }
    window->mnuArrangeMain[3]->trigger();
    EXPECT_EQ(modal.pending(), 0);
    EXPECT_EQ(msgs.prompts(), (QStringList{"Kim Park was added as a new sub", "Would you like to add another sub?",
                                           "Lou Reed was added as a new sub", "Would you like to add another sub?"}));
    ASSERT_EQ(NumSubs, 4);
    EXPECT_EQ(DataChanged, -1);
    const WeekRow kim = SubWeek[3];
    const WeekRow lou = SubWeek[4];
    window->mnuFiles[2]->trigger();
    EXPECT_EQ(DataChanged, 0);

    SubWeek = {};
    NumSubs = 0;
    LoadNewestWeek();
    ASSERT_EQ(NumSubs, 4);
    EXPECT_EQ(SubWeek[1], oldSubs[1]);
    EXPECT_EQ(SubWeek[2], oldSubs[2]);
    EXPECT_EQ(SubWeek[3], kim);
    EXPECT_EQ(SubWeek[4], lou);
    EXPECT_EQ(TeamWeek, teams);
    EXPECT_EQ(BowlerWeek, bowlers);
    // Kim with 161 as entering, prior and current average; Lou, without averages, a woman.
    EXPECT_EQ(kim[12], 161);
    EXPECT_EQ(kim[14], 161);
    EXPECT_EQ(kim[31], 1);
    EXPECT_EQ(lou[14], 0);
    EXPECT_EQ(lou[31], 2);
    EXPECT_EQ(lou[34], 0);
    EXPECT_GT(lou[0], kim[0]);
    for (const auto& [row, name, book] : {std::tuple{kim, "Kim Park", 161.0f}, std::tuple{lou, "Lou Reed", 0.0f}}) {
        RecNo = static_cast<int16_t>(row[0]);
        ASSERT_TRUE(GetBowlerRec());
        EXPECT_EQ(BowlerName, name);
        EXPECT_EQ(BowlerRecBuf.BookAverage, book);
        EXPECT_EQ(BowlerRecBuf.SexCode, row[31]);
    }
}

} // namespace
