// The keyboard and focus piece of the set-up forms: the Enter order across tab pages, and checks
// that run for focus moves inside the form only.
#include "platform/ui/FormKeys.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

void settle()
{
    for (int i = 0; i < 10; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

// Two tabs: A and B on the first, a disabled C and D on the second.
struct Form {
    Form()
    {
        auto* tabs = new QTabWidget(&dialog);
        auto* first = new QWidget;
        auto* second = new QWidget;
        tabs->addTab(first, "one");
        tabs->addTab(second, "two");
        this->tabs = tabs;
        a = new QLineEdit(first);
        b = new QLineEdit(first);
        c = new QLineEdit(second);
        d = new QCheckBox("d", second);
        c->setEnabled(false);
        auto* layout = new QVBoxLayout(&dialog);
        layout->addWidget(tabs);
        keys = new plat::FormKeys(&dialog);
        keys->setOrder({a, b, c, d});
        dialog.show();
        dialog.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
        a->setFocus();
        settle();
    }
    QDialog dialog;
    QTabWidget* tabs = nullptr;
    QLineEdit* a = nullptr;
    QLineEdit* b = nullptr;
    QLineEdit* c = nullptr;
    QCheckBox* d = nullptr;
    plat::FormKeys* keys = nullptr;
};

} // namespace

TEST(FormKeys, EnterAndArrowsWalkTheOrderAcrossTabPages)
{
    Form f;
    QTest::keyClick(f.a, Qt::Key_Return);
    settle();
    EXPECT_TRUE(f.b->hasFocus());
    EXPECT_EQ(f.keys->movingForward(), -1);
    QTest::keyClick(f.b, Qt::Key_Down); // C is disabled: D, on the page in the back
    settle();
    EXPECT_TRUE(f.d->hasFocus());
    EXPECT_EQ(f.tabs->currentIndex(), 1);
    QTest::keyClick(f.d, Qt::Key_Up);
    settle();
    EXPECT_TRUE(f.b->hasFocus());
    EXPECT_EQ(f.tabs->currentIndex(), 0);
    EXPECT_EQ(f.keys->movingForward(), 0);
    // Enter on a check box moves on and leaves it as it was.
    f.d->setFocus();
    QTest::keyClick(f.d, Qt::Key_Return);
    settle();
    EXPECT_FALSE(f.d->isChecked());
    EXPECT_TRUE(f.a->hasFocus());
}

TEST(FormKeys, ACheckRunsForMovesInsideTheFormOnly)
{
    Form f;
    int checks = 0;
    f.keys->onLeave(f.a, [&] { ++checks; });
    // Another window (a message box) takes the focus and gives it back: no move inside the form.
    {
        QWidget box;
        box.show();
        box.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&box));
        settle();
    }
    f.dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f.dialog));
    settle();
    ASSERT_TRUE(f.a->hasFocus());
    EXPECT_EQ(checks, 0);
    QTest::keyClick(f.a, Qt::Key_Return);
    settle();
    EXPECT_EQ(checks, 1);
    // A check that refuses returns the focus.
    f.keys->sendUp();
    settle();
    EXPECT_TRUE(f.a->hasFocus());
    EXPECT_EQ(checks, 1);
}
