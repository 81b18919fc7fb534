// The prize fund's dialog typed into from the keyboard: the editor over the cell, Enter and
// Shift+Enter through the grid's visible cells, off its end to the misc description, and the
// settings file written however it closes.
#include "finance/ui/frmPrizeFund3.h"

#include "core/State.h"
#include "platform/Files.h"
#include "platform/Grid.h"
#include "platform/ui/GridView.h"
#include "support/LeagueBuilder.h"
#include "support/MessageScript.h"
#include "support/TempLeagueFolder.h"
#include "support/ui/ModalScript.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Keys sent one after another to whichever widget has the focus, as a macro types them.
void typeAhead(const QString& keys, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    for (const QChar c : keys) {
        QWidget* target = QApplication::focusWidget();
        ASSERT_NE(target, nullptr);
        const bool enter = c == u'\r';
        const bool esc = c == u'\x1b';
        const int key = enter ? int(Qt::Key_Return) : esc ? int(Qt::Key_Escape) : int(c.toUpper().unicode());
        QKeyEvent press(QEvent::KeyPress, key,
                        modifiers, enter || esc ? QString() : QString(c));
        QApplication::sendEvent(target, &press);
    }
    QApplication::processEvents();
}

class PrizeFundDialog : public ::testing::Test {
protected:
    void SetUp() override
    {
        tnxtest::LeagueBuilder().teams(2).positions(2).subs(1).build();
        SubWeek[1][34] = 0;
    }
    tnxtest::TempLeagueFolder folder;
    tnxtest::MessageScript messages;
};

TEST_F(PrizeFundDialog, KeysMoveTheEditorThroughTheVisibleCells)
{
    RetCode = 25; // a stale 25 must not show the dialog again
    tnxtest::ModalScript modal;
    modal.expect("frmPrizeFund3", [](QDialog& d) {
        auto& form = static_cast<frmPrizeFund3&>(d);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
        plat::Grid& g = form.Model.Grid;
        ASSERT_EQ(form.Model.DataRows, 7); // 2 teams, 4 bowlers, 1 sub
        EXPECT_EQ(QApplication::focusWidget(), form.MSFlexGrid1);
        EXPECT_EQ(g.Row(), 1);
        EXPECT_EQ(g.Col(), 1);
        EXPECT_FALSE(form.Frame1->isEnabled());

        // Enter to Per Win, "5" typed and Enter: copied down, and on to Losses.
        typeAhead(QStringLiteral("\r5\r"));
        for (int row = 1; row <= 7; ++row)
            EXPECT_EQ(g.TextMatrix(row, kPrizePerWin), QStringLiteral("5.00")) << row;
        EXPECT_EQ(g.Row(), 1);
        EXPECT_EQ(g.Col(), kPrizeLosses);
        EXPECT_FALSE(form.Text1->isVisible());
        // Typed fast into Place $ of row 1 and on: the editor keeps every key in order.
        typeAhead(QStringLiteral("\r\r12.5\r"));
        EXPECT_EQ(g.TextMatrix(1, kPrizePlace), QStringLiteral("12.50"));
        EXPECT_EQ(g.Col(), kPrizeHigh);

        // Last column of the last row: back to row 1, first visible data column.
        form.mnuHide[kHideWins]->trigger();
        g.setRow(7);
        g.setCol(kPrizeTotal);
        typeAhead(QStringLiteral("\r"));
        EXPECT_EQ(g.Row(), 1);
        EXPECT_EQ(g.Col(), kPrizeLosses);
        // Shift+Enter in the first visible data column of row 1: the bottom-right cell.
        typeAhead(QStringLiteral("\r"), Qt::ShiftModifier);
        EXPECT_EQ(g.Row(), 7);
        EXPECT_EQ(g.Col(), kPrizeTotal);

        // Every row below hidden: off the end, to the misc description.
        form.mnuHide[kHideSubs]->trigger();
        g.setRow(6);
        g.setCol(kPrizeTotal);
        typeAhead(QStringLiteral("\r"));
        EXPECT_EQ(GridAtEnd, -1);
        EXPECT_EQ(QApplication::focusWidget(), form.Text4);
        typeAhead(QStringLiteral("Secretary\r7x.5"));
        EXPECT_EQ(form.Text4->text(), QStringLiteral("Secretary"));
        EXPECT_EQ(form.Text5->text(), QStringLiteral("7.5"));

        form.SSTab1->setCurrentIndex(1);
        EXPECT_TRUE(form.Frame1->isEnabled());
        form.SSTab1->setCurrentIndex(0);
        form.MSFlexGrid1->setFocus();
        typeAhead(QStringLiteral("\x1b"));
    });
    ShowPrizeFund3();
    EXPECT_EQ(modal.shown(), QStringList {QStringLiteral("frmPrizeFund3")});
    EXPECT_EQ(RetCode, 0);
    // Esc wrote the settings but not the working copy.
    EXPECT_TRUE(plat::fileExists(folder.path(), QStringLiteral("Prize.Tqk")));
    EXPECT_FALSE(plat::fileExists(folder.path(), QStringLiteral("Prize.$$$")));
    EXPECT_EQ(messages.beeps(), 1) << "the refused x";
    EXPECT_TRUE(messages.messages().empty());
}

} // namespace
