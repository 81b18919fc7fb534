#pragma once
// Drives the configuration dialog as the user does: opened from its request, the focus put in a
// field as a click on its tab and in the field would, text typed and Enter pressed.
#include "setup/ui/frmConfigNx.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace configtest {

// Lets the posted focus moves, selections and checks run.
inline void settle()
{
    for (int i = 0; i < 10; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

inline frmConfigNx& openDialog()
{
    ShowConfigNx();
    frmConfigNx* f = ConfigNxFormIfLoaded();
    EXPECT_TRUE(QTest::qWaitForWindowActive(f));
    settle();
    return *f;
}

// Puts the focus in `control` as a click on its tab and in the control would.
inline void focusOn(frmConfigNx& f, QWidget* control, int tab)
{
    f.SSTab1->setCurrentIndex(tab);
    if (auto* box = qobject_cast<QLineEdit*>(control); box && box->hasFocus())
        box->selectAll(); // as entering it again would
    control->setFocus(Qt::MouseFocusReason);
    settle();
    ASSERT_TRUE(control->hasFocus());
}

// Types `text` over the box's selected text and presses Enter.
inline void typeAndEnter(QWidget* box, const QString& text)
{
    QTest::keyClicks(box, text);
    QTest::keyClick(box, Qt::Key_Return);
    settle();
}

} // namespace configtest
