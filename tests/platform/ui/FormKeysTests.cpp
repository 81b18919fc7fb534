// The keyboard and focus piece of the set-up forms: the Enter order across tab pages, and checks
// that run for focus moves inside the form only.
#include "platform/ui/FormKeys.h"

#include "platform/Grid.h"
#include "platform/ui/GridView.h"
#include "support/ui/TypeKeys.h"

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

namespace {

// The three kinds of box the league night is typed into: a name box, a full number box of three
// digits (with a check that refuses more than 300) and a score grid whose cell takes digits.
struct Road {
    Road()
    {
        name = new QLineEdit("Old name", &dialog);
        number = new QLineEdit("999", &dialog);
        number->setMaxLength(3);
        view = new plat::GridView(&dialog);
        view->setGrid(&grid);
        last = new QLineEdit(&dialog);
        auto* layout = new QVBoxLayout(&dialog);
        for (QWidget* w : {static_cast<QWidget*>(name), static_cast<QWidget*>(number), static_cast<QWidget*>(view),
                           static_cast<QWidget*>(last)})
            layout->addWidget(w);
        keys = new plat::FormKeys(&dialog);
        keys->setOrder({name, number, view, last});
        keys->onLeave(number, [this] {
            if (number->text().toInt() > 300)
                keys->sendUp();
        });
        // The grid's own typing: digits go into the cursor cell, Enter moves on from the grid.
        QObject::connect(view, &plat::GridView::keyPressed, view, [this](int key, bool& handled) {
            if (key >= Qt::Key_0 && key <= Qt::Key_9) {
                grid.setTextMatrix(1, 1, grid.TextMatrix(1, 1) + QChar(key));
                handled = true;
            }
        });
        dialog.show();
        dialog.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
    }
    QDialog dialog;
    plat::Grid grid{3, 3};
    QLineEdit* name = nullptr;
    QLineEdit* number = nullptr;
    plat::GridView* view = nullptr;
    QLineEdit* last = nullptr;
    plat::FormKeys* keys = nullptr;
};

} // namespace

TEST(FormKeys, KeysTypedRightAfterEnterLandInTheBoxEnterMovedTo)
{
    // Keys sent back to back, as a macro or a fast typist on a busy machine sends them: nothing
    // posted runs between two keys.
    struct Case {
        const char* what;
        int start; // 0 name, 1 number, 2 grid
        const char* keys;
        const char* name;
        const char* number;
        const char* cell;
        const char* last;
    };
    const Case cases[] = {
        {"name box, then the full number box takes all three digits", 0, "Quinn\r135", "Quinn", "135", "", ""},
        {"number box, then the grid cell", 1, "135\r180", "Old name", "135", "180", ""},
        {"grid cell, then the next box", 2, "7\rMax", "Old name", "999", "7", "Max"},
        {"a refused number takes the focus back before the next key", 1, "400\r120\r5", "Old name", "120", "5", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Road road;
        QWidget* const starts[3] = {road.name, road.number, road.view};
        road.keys->focusOn(starts[c.start]);
        if (auto* box = qobject_cast<QLineEdit*>(starts[c.start]))
            box->selectAll(); // as entering it by Tab does
        tnxtest::typeFast(QString::fromLatin1(c.keys));
        EXPECT_EQ(road.name->text(), c.name);
        EXPECT_EQ(road.number->text(), c.number);
        EXPECT_EQ(road.grid.TextMatrix(1, 1), c.cell);
        EXPECT_EQ(road.last->text(), c.last);
    }
}
