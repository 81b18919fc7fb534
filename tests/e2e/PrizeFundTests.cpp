// Utilities > "&Prize Fund" from the main window: amounts typed, subs hidden, OK; the next
// opening shows the subs hidden and the amounts back.
#include "support/LeagueBuilder.h"
#include "support/MessageScript.h"
#include "support/TempLeagueFolder.h"
#include "support/ui/ModalScript.h"

#include "core/State.h"
#include "core/ui/frmTenvoraNx.h"
#include "finance/ui/frmPrizeFund3.h"
#include "platform/Files.h"
#include "platform/Grid.h"
#include "platform/ui/GridView.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Fills in the prize fund dialog by keyboard, closes it with its button and opens it again to
// compare. typeInto sends key presses only, and looks up the focused widget anew for each
// character, because an Enter, written as \r, can move the focus to another field. A window must
// therefore be active and a widget focused before it is called. The test's two handlers run inside
// the menu calls and share the row count and the total through local variables, so the first
// opening has to finish before the second is checked.
void typeInto(const QString& keys)
{
    for (const QChar c : keys) {
        const bool enter = c == u'\r';
        QKeyEvent press(QEvent::KeyPress, enter ? int(Qt::Key_Return) : int(c.toUpper().unicode()), Qt::NoModifier,
                        enter ? QString() : QString(c));
        QApplication::sendEvent(QApplication::focusWidget(), &press);
    }
    QApplication::processEvents();
}

} // namespace

TEST(PrizeFundRoad, AmountsAndHiddenSubsComeBackAtTheNextOpening)
{
    tnxtest::TempLeagueFolder folder;
    tnxtest::LeagueBuilder().teams(4).positions(3).subs(2).build();
    SubWeek[1][34] = 0;
    SubWeek[2][34] = 0;
    frmTenvoraNx& window = LoadMainForm();
    window.show();
    tnxtest::MessageScript messages;
    tnxtest::ModalScript modal;
    QString total;
    int rows = 0;
    modal.expect("frmPrizeFund3", [&](QDialog& d) {
        auto& form = static_cast<frmPrizeFund3&>(d);
        // Without an active window there may be no focused widget to receive the keys. A failure
        // here leaves only this handler, not the test.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
        rows = form.Model.DataRows;
        typeInto(QStringLiteral("\r2\r\r\r10\r")); // per win 2 for all, place 10 on row 1
        form.mnuHide[kHideSubs]->trigger();
        form.Text4->setFocus();
        typeInto(QStringLiteral("Banquet\r5\r"));
        total = form.Label2->text();
        form.Command1->click();
    });
    window.mnuUtil_Click(4);
    // Stops the test if the dialog never opened, since rows would still be 0 and the loop below
    // would check nothing.
    ASSERT_EQ(modal.shown().size(), 1);
    EXPECT_EQ(RetCode, 0);
    ASSERT_TRUE(plat::fileExists(folder.path(), QStringLiteral("Prize.$$$")));

    modal.expect("frmPrizeFund3", [&](QDialog& d) {
        auto& form = static_cast<frmPrizeFund3&>(d);
        const plat::Grid& g = form.Model.Grid;
        EXPECT_TRUE(form.mnuHide[kHideSubs]->isChecked());
        EXPECT_TRUE(form.mnuOpenLast->isEnabled());
        for (int row = 1; row <= rows; ++row) {
            const bool sub = form.Model.Kinds[static_cast<size_t>(row)] == PrizeRowKind::Sub;
            // Hidden sub rows have height 0 but still hold 2.00, as the amount was typed for all
            // rows before the subs were hidden.
            EXPECT_EQ(g.RowHeight(row), sub ? 0 : kPrizeRowHeight) << row;
            EXPECT_EQ(g.TextMatrix(row, kPrizePerWin), QStringLiteral("2.00")) << row;
        }
        EXPECT_EQ(g.TextMatrix(1, kPrizePlace), QStringLiteral("10.00"));
        EXPECT_EQ(form.Text4->text(), QStringLiteral("Banquet"));
        EXPECT_EQ(form.Text5->text(), QStringLiteral("5.00"));
        EXPECT_EQ(form.Label2->text(), total);
        form.Command2->click();
    });
    window.mnuUtil_Click(4);
    EXPECT_EQ(modal.shown().size(), 2);
    UnloadMainForm();
}
