// The real message boxes: a report of many lines scrolls inside its box, and the box with its
// buttons stays on the screen and answers from the keyboard.
#include "support/MessageScript.h"
#include "support/ui/ModalScript.h"

#include "platform/Messages.h"
#include "platform/ui/MessageBoxes.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class MessageBoxes : public ::testing::Test {
protected:
    // The real boxes in force instead of the guard against unexpected messages, and back.
    void SetUp() override
    {
        plat::installWidgetMessageBoxes();
        plat::setMessageHooks({});
    }
    void TearDown() override
    {
        plat::installMessageBoxes({});
        tnxtest::installUnexpectedMessageGuard();
    }
};

TEST_F(MessageBoxes, AReportOfManyLinesScrollsWithItsButtonsOnTheScreen)
{
    QStringList lines{QStringLiteral("Not all files have been converted"), QString()};
    for (int week = 1; week <= 99; ++week)
        lines << QStringLiteral("%1Sep%2.Tnl: the week does not read as a league week").arg(week, 2, 10, QLatin1Char('0')).arg(week);
    const QString prompt = lines.join(QStringLiteral("\r\n"));

    struct Case {
        int buttons;
        int key;
        int answer;
    };
    const Case cases[] = {
        {plat::MB_OK | plat::MB_ICONEXCLAMATION, Qt::Key_Return, plat::IDOK},
        {plat::MB_OK, Qt::Key_Escape, plat::IDOK},
        {plat::MB_YESNO | plat::MB_DEFBUTTON2, Qt::Key_Return, plat::IDNO},
        {plat::MB_YESNOCANCEL, Qt::Key_Escape, plat::IDCANCEL},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.buttons);
        tnxtest::ModalScript modal;
        modal.expect("LongMessageBox", [&](QDialog& d) {
            const QRect screen = d.screen()->availableGeometry();
            EXPECT_TRUE(screen.contains(d.frameGeometry())) << "the box leaves the screen";
            auto* text = d.findChild<QPlainTextEdit*>("MessageText");
            ASSERT_NE(text, nullptr);
            EXPECT_EQ(text->toPlainText().count(u'\n'), 100);
            EXPECT_TRUE(text->verticalScrollBar()->isVisible()) << "the text scrolls";
            for (QAbstractButton* b : d.findChild<QDialogButtonBox*>("MessageButtons")->buttons()) {
                EXPECT_TRUE(b->isVisible());
                EXPECT_TRUE(screen.contains(QRect(b->mapToGlobal(QPoint(0, 0)), b->size())));
            }
            // The keys go to the default button, which holds the focus.
            auto* focus = qobject_cast<QPushButton*>(d.focusWidget());
            ASSERT_NE(focus, nullptr);
            EXPECT_TRUE(focus->isDefault());
            QTest::keyClick(focus, static_cast<Qt::Key>(c.key));
        });
        EXPECT_EQ(plat::MsgBox(prompt, c.buttons, QStringLiteral("Convert")), c.answer);
        EXPECT_EQ(modal.pending(), 0);
    }
}

} // namespace
