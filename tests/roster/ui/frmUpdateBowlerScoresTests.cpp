// "Update Bowler Scores" driven as the user drives it, through Edit > Update: a corrected game
// carried through the later weeks and written on OK, the refused column, the keys of the box,
// Cancel after edits, and the list of bowlers and subs.
#include "roster/ui/frmUpdateBowlerScores.h"

#include "core/State.h"
#include "core/WeekFile.h"
#include "core/ui/frmTenvoraNx.h"
#include "platform/Messages.h"
#include "platform/ui/GridView.h"
#include "support/BowlerSeason.h"
#include "support/MessageScript.h"
#include "support/QtPrint.h"
#include "support/TempLeagueFolder.h"
#include "support/ui/ModalScript.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <map>

namespace {

using namespace roster;

const QString kCrLf = QStringLiteral("\r\n");

// Each key goes to whatever has the focus when it arrives, with no event processing between
// keys: a key typed after Enter must land where Enter moved to.
void typeOnFocus(const QString& keys)
{
    for (QChar c : keys) {
        int key = c.unicode();
        QString text(c);
        if (c == u'\r') {
            key = Qt::Key_Return;
        } else if (c.isLetter()) {
            key = Qt::Key_A + (c.toUpper().unicode() - u'A');
        }
        QWidget* target = QApplication::focusWidget();
        ASSERT_NE(target, nullptr);
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QCoreApplication::sendEvent(target, &press);
    }
    QCoreApplication::processEvents();
}

void clickCell(frmUpdateBowlerScores& f, int row, int col)
{
    f.MSFlexGrid1->flush();
    const QRect r = f.MSFlexGrid1->visualRect(f.MSFlexGrid1->model()->index(f.MSFlexGrid1->viewRow(row), col));
    QTest::mouseClick(f.MSFlexGrid1->viewport(), Qt::LeftButton, {}, r.center());
}

class UpdateBowlerScores : public ::testing::Test {
protected:
    void SetUp() override { weeks = tnxtest::BuildBowlerSeason(); }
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
    void run(const std::function<void(frmUpdateBowlerScores&)>& drive)
    {
        frmTenvoraNx& window = LoadMainForm();
        modal.expect("frmUpdateBowlerScores", [&](QDialog& d) {
            auto& f = static_cast<frmUpdateBowlerScores&>(d);
            EXPECT_TRUE(QTest::qWaitForWindowActive(&d));
            drive(f);
        });
        window.mnuUpdate[3]->trigger();
        EXPECT_EQ(modal.pending(), 0);
    }

    tnxtest::TempLeagueFolder folder;
    tnxtest::MessageScript msgs;
    tnxtest::ModalScript modal;
    QStringList weeks;
};

TEST_F(UpdateBowlerScores, CorrectedGameIsCarriedThroughTheLaterWeeksAndWrittenOnOk)
{
    const QByteArray week2 = tnxtest::WeekBytesWithBowler(
        weeks[2], {{3, 200}, {9, 590}, {10, 1070}, {11, 6}, {13, 160}, {14, 178}, {15, 19}, {16, 36}});
    const QByteArray week3 = tnxtest::WeekBytesWithBowler(
        weeks[3], {{10, 1520}, {11, 9}, {13, 178}, {14, 168}, {15, 28}, {16, 19}});
    run([&](frmUpdateBowlerScores& f) {
        EXPECT_EQ(f.windowTitle(), "Update Bowler Scores");
        const int baker = f.Combo1->findText("Baker Al", Qt::MatchStartsWith);
        ASSERT_GE(baker, 0);
        f.Combo1->setCurrentIndex(baker);
        f.Combo1_Click();
        EXPECT_EQ(f.Grid1.Cols(), 18);
        EXPECT_EQ(f.Grid1.ColWidth(4), 0); // three games a night
        clickCell(f, 4, 1);
        ASSERT_TRUE(f.Text1->isVisible());
        EXPECT_EQ(f.Text1->selectedText(), "180");
        EXPECT_FALSE(f.Command1->isEnabled());
        typeOnFocus("200\r");
        EXPECT_EQ(f.Grid1.Col(), 2); // Enter moved on after the steps of column 1
        const char* const expected[][3] = {{"4", "7", "590"},   {"4", "8", "1070"}, {"4", "9", "6"},
                                           {"4", "10", "178"},  {"4", "17", "160"}, {"5", "8", "1520"},
                                           {"5", "9", "9"},     {"5", "10", "168"}, {"5", "17", "178"}};
        for (const auto& e : expected)
            EXPECT_EQ(f.Grid1.TextMatrix(atoi(e[0]), atoi(e[1])), e[2]) << e[0] << "/" << e[1];
        QTest::keyClick(f.Command1, Qt::Key_Return);
    });
    EXPECT_EQ(bytes(weeks[2]), week2);
    EXPECT_EQ(bytes(weeks[3]), week3);
    EXPECT_EQ(WeekFile, weeks[3]);
    EXPECT_TRUE(msgs.prompts().isEmpty()) << msgs.prompts().join("|").toStdString();
}

TEST_F(UpdateBowlerScores, CalculateColumnIsRefusedAndALetterInTheBoxBeeps)
{
    run([&](frmUpdateBowlerScores& f) {
        clickCell(f, 3, 14);
        EXPECT_EQ(msgs.prompts(), QStringList{"This column may not be edited" + kCrLf + "To recompute calculate keep"
                                              + kCrLf + "Click Edit, Recompute and update scores" + kCrLf
                                              + "and click on set reset calculate keep" + kCrLf});
        EXPECT_FALSE(f.Text1->isVisible());
        clickCell(f, 3, 2);
        ASSERT_TRUE(f.Text1->hasFocus());
        typeOnFocus("1x");
        EXPECT_EQ(msgs.beeps(), 1);
        EXPECT_FALSE(f.Text1->hasFocus());
        EXPECT_EQ(f.Text1->text(), "1");
        EXPECT_TRUE(f.Command1->isEnabled());
        f.Command2->click();
    });
}

TEST_F(UpdateBowlerScores, CancelAfterEditsAsksAndYesLeavesEveryWeekAsItWas)
{
    // The pending team-count week too: it stays as it was and ends loaded.
    WeekFile = QLatin1String(kPendingWeekName);
    ASSERT_TRUE(SaveWeekFile());
    const auto before = weekBytes();
    msgs.answer(plat::IDNO).answer(plat::IDYES);
    modal.expect("frmUpdateBowlerScores", [&](QDialog& d) {
        auto& f = static_cast<frmUpdateBowlerScores&>(d);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&d));
        f.Combo1->setCurrentIndex(f.Combo1->findText("Baker Al", Qt::MatchStartsWith));
        f.Combo1_Click();
        EXPECT_EQ(f.Grid1.Rows(), 6); // no row for the pending week
        clickCell(f, 3, 1);
        typeOnFocus("100\r");
        EXPECT_EQ(f.Grid1.TextMatrix(5, 8), "1450");
        f.Command2->click(); // No: the dialog stays
        EXPECT_TRUE(f.isVisible());
        f.close(); // the title-bar close asks as Cancel does
    });
    RetCode = 0;
    ShowUpdateBowlerScores();
    EXPECT_EQ(modal.pending(), 0);
    const QString prompt = "Cancel will abort and you will lose any changes" + kCrLf + kCrLf
                           + "      Do you wish to continue?";
    EXPECT_EQ(msgs.prompts(), (QStringList{prompt, prompt}));
    EXPECT_EQ(msgs.titles(), (QStringList{"Abort Update Scores", "Abort Update Scores"}));
    EXPECT_EQ(RetCode, 27);
    EXPECT_EQ(DataChanged, 0);
    EXPECT_EQ(WeekFile, QLatin1String(kPendingWeekName));
    EXPECT_EQ(weekBytes(), before);
}

TEST_F(UpdateBowlerScores, PreviousWithPendingEditsWritesTheWeeksFirstThenListsThePreviousEntry)
{
    const QByteArray week3 = tnxtest::WeekBytesWithBowler(weeks[3], {{10, 1510}, {13, 176}, {14, 167}, {15, 29}, {16, 21}});
    run([&](frmUpdateBowlerScores& f) {
        const int baker = f.Combo1->findText("Baker Al", Qt::MatchStartsWith);
        ASSERT_GE(baker, 0);
        ASSERT_GT(baker, 0);
        f.Combo1->setCurrentIndex(baker);
        f.Combo1_Click();
        // From the list, Enter goes on to the grid; a digit typed there opens the box over the cell.
        f.Combo1->setFocus();
        QTest::keyClick(f.Combo1, Qt::Key_Return);
        EXPECT_TRUE(f.MSFlexGrid1->hasFocus());
        f.Grid1.setRow(4);
        f.Grid1.setCol(3);
        typeOnFocus("210\r");
        EXPECT_EQ(f.Grid1.Col(), 4);
        EXPECT_TRUE(f.ScoresChanged);
        f.Command4->click();
        EXPECT_EQ(f.Combo1->currentIndex(), baker - 1);
        EXPECT_FALSE(f.ScoresChanged);
        f.Command2->click();
    });
    EXPECT_EQ(bytes(weeks[3]), week3);
}

TEST_F(UpdateBowlerScores, SeparatedListHasBowlersFirstThenSubsEachInNameOrder)
{
    run([&](frmUpdateBowlerScores& f) {
        QStringList mixed, separated;
        for (int i = 0; i < f.Combo1->count(); ++i)
            mixed << f.Combo1->itemText(i);
        QTest::mouseClick(f.Check1, Qt::LeftButton);
        for (int i = 0; i < f.Combo1->count(); ++i)
            separated << f.Combo1->itemText(i);
        ASSERT_EQ(separated.size(), 8); // six bowlers, two subs
        EXPECT_EQ(mixed.size(), 8);
        for (int i = 0; i < 8; ++i) {
            EXPECT_EQ(separated[i].startsWith("<S>"), i >= 6) << separated[i].toStdString();
            if (i > 0 && i != 6) {
                EXPECT_LE(separated[i - 1].compare(separated[i], Qt::CaseInsensitive), 0);
            }
            if (i > 0) {
                EXPECT_LE(mixed[i - 1].compare(mixed[i], Qt::CaseInsensitive), 0);
            }
        }
        EXPECT_TRUE(separated[0].startsWith(' '));
        // The last entry: next is off, previous on.
        f.Combo1->setCurrentIndex(7);
        f.Combo1_Click();
        EXPECT_FALSE(f.Command5->isEnabled());
        EXPECT_TRUE(f.Command4->isEnabled());
        f.Command2->click();
    });
}

} // namespace
