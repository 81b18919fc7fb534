// "Update Team Scores" driven as the user drives it, through Edit > Update: a corrected game
// carried through the later weeks and written on OK, a scratch league's hidden handicap totals, a
// team that joined late, a cell left by a click, and Cancel after typing.
#include "roster/ui/frmUpdateTeamScores.h"

#include "core/State.h"
#include "core/WeekFile.h"
#include "core/ui/frmTenvoraNx.h"
#include "platform/Messages.h"
#include "platform/ui/GridView.h"
#include "support/MessageScript.h"
#include "support/QtPrint.h"
#include "support/TeamSeason.h"
#include "support/TempLeagueFolder.h"
#include "support/ui/ModalScript.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace {

using namespace roster;

const QString kCrLf = QStringLiteral("\r\n");

// Each key, pressed and released, goes to whatever has the focus when it arrives, with no event
// processing between keys.
void typeOnFocus(const QString& keys)
{
    for (QChar c : keys) {
        const int key = c == u'\r' ? int(Qt::Key_Return) : int(c.unicode());
        const QString text(c);
        QWidget* target = QApplication::focusWidget();
        ASSERT_NE(target, nullptr);
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QCoreApplication::sendEvent(target, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
        QCoreApplication::sendEvent(QApplication::focusWidget(), &release);
    }
    QCoreApplication::processEvents();
}

void clickCell(frmUpdateTeamScores& f, int row, int col)
{
    f.MSFlexGrid1->flush();
    const QRect r = f.MSFlexGrid1->visualRect(f.MSFlexGrid1->model()->index(f.MSFlexGrid1->viewRow(row), col));
    QTest::mouseClick(f.MSFlexGrid1->viewport(), Qt::LeftButton, {}, r.center());
}

class UpdateTeamScores : public ::testing::Test {
protected:
    void build(int teamHandicapType = 2) { weeks = tnxtest::BuildTeamSeason(teamHandicapType); }
    QByteArray bytes(const QString& name)
    {
        QFile f(folder.filePath(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    std::map<QString, QByteArray> weekBytes()
    {
        std::map<QString, QByteArray> all;
        for (const QString& w : WeekFileList())
            all[w] = bytes(w);
        return all;
    }
    // Opens the dialog from the Edit menu's update submenu and runs `drive` inside it.
    void run(const std::function<void(frmUpdateTeamScores&)>& drive)
    {
        frmTenvoraNx& window = LoadMainForm();
        modal.expect("frmUpdateTeamScores", [&](QDialog& d) {
            auto& f = static_cast<frmUpdateTeamScores&>(d);
            EXPECT_TRUE(QTest::qWaitForWindowActive(&d));
            drive(f);
        });
        window.mnuUpdate[2]->trigger();
        EXPECT_EQ(modal.pending(), 0);
    }

    tnxtest::TempLeagueFolder folder;
    tnxtest::MessageScript msgs;
    tnxtest::ModalScript modal;
    QStringList weeks;
};

TEST_F(UpdateTeamScores, CorrectedGameIsCarriedThroughTheLaterWeeksAndWrittenOnOk)
{
    build();
    const auto before = weekBytes();
    std::map<QString, QByteArray> expected = before;
    expected[weeks[5]] = tnxtest::WeekBytesWithTeam(weeks[5], 1, {{3, 170}, {9, 500}, {10, 2420}, {11, 2720}});
    expected[weeks[6]] = tnxtest::WeekBytesWithTeam(weeks[6], 1, {{10, 2900}, {11, 3260}});
    expected[weeks[7]] = tnxtest::WeekBytesWithTeam(weeks[7], 1, {{10, 3380}, {11, 3800}});
    run([&](frmUpdateTeamScores& f) {
        EXPECT_EQ(f.windowTitle(), "Update Team Scores");
        EXPECT_TRUE(f.Combo1->isEditable());
        ASSERT_EQ(f.Combo1->count(), 4); // the teams of the week in memory, in table order
        EXPECT_EQ(f.Combo1->itemText(0).trimmed(), "Alley Cats");
        EXPECT_EQ(f.Combo1->itemText(1).trimmed(), "Big Splits");
        EXPECT_EQ(f.Combo1->currentIndex(), 0);
        EXPECT_EQ(f.Grid1.Cols(), 16);
        EXPECT_EQ(f.Grid1.Rows(), 10);
        EXPECT_EQ(f.Grid1.TextMatrix(7, 12), "10.0");
        clickCell(f, 7, 1);
        ASSERT_TRUE(f.Text1->isVisible());
        EXPECT_EQ(f.Text1->selectedText(), "150");
        typeOnFocus("170\r");
        EXPECT_EQ(f.Grid1.Col(), 2);
        const char* const cells[][3] = {{"7", "7", "500"},  {"7", "8", "2420"}, {"7", "9", "2720"},
                                        {"7", "15", "15"},  {"8", "8", "2900"}, {"8", "9", "3260"},
                                        {"9", "8", "3380"}, {"9", "9", "3800"}, {"9", "15", "21"}};
        for (const auto& c : cells)
            EXPECT_EQ(f.Grid1.TextMatrix(atoi(c[0]), atoi(c[1])), c[2]) << c[0] << "/" << c[1];
        QTest::keyClick(f.Command1, Qt::Key_Return);
    });
    EXPECT_EQ(weekBytes(), expected);
    EXPECT_EQ(WeekFile, weeks[7]);
    EXPECT_TRUE(msgs.prompts().isEmpty()) << msgs.prompts().join("|").toStdString();
}

TEST_F(UpdateTeamScores, ScratchLeagueHidesHandicapTotalsAndWritesThemBackUnchanged)
{
    build(1);
    std::map<QString, QByteArray> expected = weekBytes();
    expected[weeks[6]] = tnxtest::WeekBytesWithTeam(weeks[6], 1, {{12, 14}});
    expected[weeks[7]] = tnxtest::WeekBytesWithTeam(weeks[7], 1, {{12, 16}});
    run([&](frmUpdateTeamScores& f) {
        EXPECT_EQ(f.Grid1.ColWidth(kTeamPinsHCol), 0);
        EXPECT_EQ(f.Grid1.TextMatrix(7, kTeamPinsHCol), "2700");
        EXPECT_GT(f.Grid1.ColWidth(kTeamPetersonCol), 0);
        clickCell(f, 8, kTeamWonYearCol);
        typeOnFocus("14\r");
        EXPECT_EQ(f.Grid1.TextMatrix(8, kTeamWonYearCol), "14.0");
        EXPECT_EQ(f.Grid1.TextMatrix(9, kTeamWonYearCol), "16.0");
        f.Command1->click();
    });
    EXPECT_EQ(weekBytes(), expected);
}

TEST_F(UpdateTeamScores, TeamThatJoinedLateHasHiddenWeeksThatAreNeverWritten)
{
    build();
    std::map<QString, QByteArray> expected = weekBytes();
    expected[weeks[4]] = tnxtest::WeekBytesWithTeam(weeks[4], 3, {{17, 99}});
    run([&](frmUpdateTeamScores& f) {
        // A team's name typed into the list and Enter choose it and go on to its weeks.
        f.Combo1->setFocus();
        f.Combo1->lineEdit()->selectAll();
        QTest::keyClicks(f.Combo1->lineEdit(), "cool pins");
        QTest::keyClick(f.Combo1->lineEdit(), Qt::Key_Return);
        EXPECT_EQ(f.Combo1->currentIndex(), 2);
        EXPECT_TRUE(f.MSFlexGrid1->hasFocus());
        for (int row = 2; row <= 5; ++row)
            EXPECT_EQ(f.Grid1.RowHeight(row), 0) << row;
        EXPECT_EQ(f.History.FirstWeekRow, 6);
        // Games bowled is no refused column: the box opens over it.
        clickCell(f, 6, kTeamGamesCol);
        ASSERT_TRUE(f.Text1->isVisible());
        typeOnFocus("99\r");
        f.Command1->click();
    });
    const QByteArray week5 = weekBytes()[weeks[5]];
    for (int w = 0; w <= 4; ++w)
        EXPECT_EQ(bytes(weeks[w]), expected[weeks[w]]) << weeks[w].toStdString();
    EXPECT_NE(week5, expected[weeks[5]]); // the later weeks recounted from 99
}

TEST_F(UpdateTeamScores, TypedCellLeftByAClickStandsWithoutCarryForwardAndOkWritesItOnly)
{
    build();
    std::map<QString, QByteArray> expected = weekBytes();
    expected[weeks[5]] = tnxtest::WeekBytesWithTeam(weeks[5], 1, {{3, 170}});
    run([&](frmUpdateTeamScores& f) {
        clickCell(f, 7, 1);
        typeOnFocus("170");
        EXPECT_TRUE(f.ScoresChanged); // a key released in the box
        EXPECT_FALSE(f.Command1->isEnabled());
        clickCell(f, 8, 2);
        EXPECT_EQ(f.Grid1.TextMatrix(7, 1), "170");
        EXPECT_EQ(f.Grid1.TextMatrix(7, 7), "480");
        EXPECT_EQ(f.Grid1.TextMatrix(8, 8), "2880");
        // The click opened the box over the new cell; Enter commits it as it stands.
        ASSERT_TRUE(f.Text1->isVisible());
        typeOnFocus("\r");
        EXPECT_TRUE(f.Command1->isEnabled());
        f.Command1->click();
    });
    EXPECT_EQ(weekBytes(), expected);
}

TEST_F(UpdateTeamScores, CancelAfterTypingAsksTheLongerQuestionAndYesLeavesEveryWeekAsItWas)
{
    build();
    const auto before = weekBytes();
    msgs.answer(plat::IDNO).answer(plat::IDYES);
    modal.expect("frmUpdateTeamScores", [&](QDialog& d) {
        auto& f = static_cast<frmUpdateTeamScores&>(d);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&d));
        clickCell(f, 3, 1);
        typeOnFocus("100\r");
        EXPECT_EQ(f.Grid1.TextMatrix(9, 8), "3310");
        // Another team listed keeps the mark of the pending edits.
        f.Combo1->setCurrentIndex(1);
        f.Combo1_Click();
        EXPECT_TRUE(f.ScoresChanged);
        f.Command2->click(); // No: the dialog stays
        EXPECT_TRUE(f.isVisible());
        f.close(); // the title-bar close asks as Cancel does
    });
    RetCode = 0;
    ShowUpdateTeamScores();
    EXPECT_EQ(modal.pending(), 0);
    const QString prompt = "Cancel will abort and you will lose any changes" + kCrLf
                           + "you have made to the last team you modified" + kCrLf + kCrLf
                           + "      Do you wish to continue?";
    EXPECT_EQ(msgs.prompts(), (QStringList{prompt, prompt}));
    EXPECT_EQ(msgs.titles(), (QStringList{"Abort Update Scores", "Abort Update Scores"}));
    EXPECT_EQ(RetCode, 0);
    EXPECT_EQ(DataChanged, 0);
    EXPECT_EQ(WeekFile, weeks[7]);
    EXPECT_EQ(weekBytes(), before);
}

} // namespace
