// The calculator's window: keys typed and clicked on its keypad, Enter, Esc, the handicap boxes
// with their keys and limits, the names screen readers find, and one calculator at a time whether
// it is shown modally or without waiting.
#include "editor/ui/frmCalc.h"

#include "core/State.h"
#include "core/UiServices.h"
#include "platform/Messages.h"
#include "platform/ui/Modal.h"
#include "support/MessageScript.h"
#include "support/QtPrint.h"
#include "support/ui/ModalScript.h"
#include "support/ui/TypeKeys.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

class Calculator : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetSharedState();
        LeagueConst.MaleHndcpPct = 0;
        LeagueConst.MaleHndcpBase = 0;
    }
    void TearDown() override
    {
        if (frmCalc* open = ModelessCalculator())
            open->Command1_Click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ResetSharedState();
    }

    // The calculator shown without waiting, as F3 shows it, once it is the active window.
    static frmCalc& openCalculator()
    {
        ShowCalculatorModeless();
        frmCalc* calc = ModelessCalculator();
        EXPECT_NE(calc, nullptr);
        // The desktop has given it the focus (a dialog can count as active with its owner).
        EXPECT_TRUE(QTest::qWaitFor([calc] { return QGuiApplication::focusWindow() == calc->windowHandle(); }));
        return *calc;
    }
    static void click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }
    static void typeOnFocus(const QString& keys) { tnxtest::typeKeys(QApplication::focusWidget(), keys); }

    tnxtest::MessageScript msgs;
};

TEST_F(Calculator, TypedKeysOnADigitKeyAndEnterAfterAClick)
{
    frmCalc& calc = openCalculator();
    EXPECT_EQ(calc.windowTitle(), "Calculator");
    EXPECT_EQ(calc.Readout->text(), "0.");
    ASSERT_EQ(QApplication::focusWidget(), calc.Number[0]);
    typeOnFocus("7+5=");
    EXPECT_EQ(calc.Readout->text(), "12");
    // Shifted and keypad characters count as their characters; others are dropped.
    typeOnFocus("c9*3a=");
    EXPECT_EQ(calc.Readout->text(), "27");

    // Clicked keys: a click enters its digit, and Enter on the clicked key is "=".
    typeOnFocus("c");
    click(calc.Number[7]);
    click(calc.Operator[1]);
    click(calc.Number[5]);
    EXPECT_EQ(calc.Readout->text(), "5.");
    ASSERT_EQ(QApplication::focusWidget(), calc.Number[5]);
    typeOnFocus("\r");
    EXPECT_EQ(calc.Readout->text(), "12");
    // No button took Enter as the default.
    for (QPushButton* b : calc.findChildren<QPushButton*>())
        EXPECT_FALSE(b->isDefault() || b->autoDefault()) << b->objectName().toStdString();

    // A key typed on an operator key only takes the focus back to the keypad.
    calc.Operator[1]->setFocus();
    typeOnFocus("9");
    EXPECT_EQ(calc.Readout->text(), "12");
    EXPECT_EQ(QApplication::focusWidget(), calc.Number[0]);

    // "C&E" and "&C" put the focus on the digit key 0.
    typeOnFocus("7+9");
    click(calc.CancelEntry);
    EXPECT_EQ(calc.Readout->text(), "0.");
    EXPECT_EQ(QApplication::focusWidget(), calc.Number[0]);
    typeOnFocus("5=");
    EXPECT_EQ(calc.Readout->text(), "12");
    click(calc.Cancel);
    EXPECT_EQ(calc.Readout->text(), "0.");
    EXPECT_EQ(calc.Calc.RunningValue, 0);
    EXPECT_EQ(QApplication::focusWidget(), calc.Number[0]);

    // Division by zero: the warning, and the running result stays.
    typeOnFocus("8/0=");
    EXPECT_EQ(msgs.prompts(), QStringList{"Can't divide by zero"});
    EXPECT_EQ(calc.Readout->text(), "8");

    // Esc closes it.
    QPointer<frmCalc> guard(&calc);
    typeOnFocus("\x1b");
    EXPECT_TRUE(guard.isNull() || !guard->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(guard.isNull());
    EXPECT_EQ(ModelessCalculator(), nullptr);
}

TEST_F(Calculator, EveryKeyAndBoxHasItsName)
{
    frmCalc& calc = openCalculator();
    const QList<QWidget*> controls = calc.findChildren<QWidget*>();
    int named = 0;
    for (QWidget* w : controls) {
        if (!qobject_cast<QPushButton*>(w) && !qobject_cast<QLineEdit*>(w))
            continue;
        EXPECT_FALSE(w->accessibleName().isEmpty()) << w->objectName().toStdString();
        EXPECT_FALSE(w->objectName().isEmpty());
        ++named;
    }
    EXPECT_EQ(named, 10 + 1 + 5 + 3 + 3 + 5);
    const std::pair<QWidget*, const char*> names[] = {
        {calc.Number[0], "0"},         {calc.Operator[2], "X"},       {calc.Operator[4], "="},
        {calc.Cancel, "C"},            {calc.CancelEntry, "CE"},      {calc.Decimal, "."},
        {calc.Percent, "%"},           {calc.Text1[0], "Hndcp Percent"}, {calc.Text1[1], "Subtracted from"},
        {calc.Text1[2], "Average"},    {calc.Label2, "Final Handicap"}, {calc.Label3, "Difference"},
        {calc.Command4, "Handicap"},   {calc.Command5, "Calc."},      {calc.Command1, "Close"},
        {calc.Readout, "Readout"},
    };
    for (const auto& [w, name] : names)
        EXPECT_EQ(w->accessibleName(), name) << w->objectName().toStdString();
    EXPECT_EQ(calc.findChild<QPushButton*>("Number(7)"), calc.Number[7]);
    EXPECT_EQ(calc.findChild<QLineEdit*>("Text1(2)"), calc.Text1[2]);
    EXPECT_EQ(calc.Command2->text(), "<");
    EXPECT_EQ(calc.Command3->text(), ">");
}

TEST_F(Calculator, HandicapBoxes)
{
    // A league whose male percentage and base are 0.
    frmCalc& calc = openCalculator();
    EXPECT_EQ(calc.Text1[0]->text(), ".8");
    EXPECT_EQ(calc.Text1[1]->text(), "200");
    EXPECT_EQ(calc.Text1[2]->text(), "160");
    EXPECT_EQ(calc.Label3->text(), "40");
    EXPECT_EQ(calc.Label2->text(), "32");

    // "&Handicap" goes to the percentage; Enter and Down move on, Up back; a box selects its text.
    click(calc.Command4);
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), calc.Text1[0]);
    typeOnFocus(".9\r");
    EXPECT_EQ(calc.Text1[0]->text(), ".9");
    EXPECT_EQ(QApplication::focusWidget(), calc.Text1[1]);
    EXPECT_EQ(calc.Text1[1]->selectedText(), "200");
    QTest::keyClick(calc.Text1[1], Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), calc.Command2);
    calc.Text1[2]->setFocus();
    QTest::keyClick(calc.Text1[2], Qt::Key_Up);
    EXPECT_EQ(QApplication::focusWidget(), calc.Command2);
    calc.Text1[2]->setFocus();
    QCoreApplication::processEvents();
    typeOnFocus("155");
    EXPECT_EQ(calc.Label3->text(), "45");
    EXPECT_EQ(calc.Label2->text(), "40");

    // A letter beeps and is dropped.
    typeOnFocus("x");
    EXPECT_EQ(msgs.beeps(), 1);
    EXPECT_EQ(calc.Text1[2]->text(), "155");

    // An emptied box becomes "0" when it loses the focus; the handicap of average 0 is 0.
    calc.Text1[2]->clear();
    click(calc.Command5);
    EXPECT_EQ(QApplication::focusWidget(), calc.Number[0]);
    EXPECT_EQ(calc.Text1[2]->text(), "0");
    EXPECT_EQ(calc.Label3->text(), "200");
    EXPECT_EQ(calc.Label2->text(), "0");

    // "<" at 0 beeps and stays 0; ">" up to 300, where it beeps and stays.
    click(calc.Command2);
    EXPECT_EQ(calc.Text1[2]->text(), "0");
    EXPECT_EQ(msgs.beeps(), 2);
    calc.Text1[2]->setText("299");
    click(calc.Command3);
    EXPECT_EQ(calc.Text1[2]->text(), "300");
    click(calc.Command3);
    EXPECT_EQ(calc.Text1[2]->text(), "300");
    click(calc.Command2);
    EXPECT_EQ(calc.Text1[2]->text(), "299");
    EXPECT_EQ(msgs.beeps(), 4);
    EXPECT_EQ(calc.Label2->text(), "-89");

    // The real division-by-zero box is no new activation: the boxes keep what was typed.
    calc.Number[0]->setFocus();
    plat::setMessageHooks({});
    QString shown;
    QTimer::singleShot(0, [&shown] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        EXPECT_TRUE(QTest::qWaitForWindowActive(box));
        shown = box->windowTitle() + ": " + box->text();
        box->accept();
    });
    typeOnFocus("8/0=");
    tnxtest::installUnexpectedMessageGuard();
    EXPECT_EQ(shown, "Calculator: Can't divide by zero");
    calc.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&calc));
    QCoreApplication::processEvents();
    EXPECT_EQ(calc.Readout->text(), "8");
    EXPECT_EQ(calc.Text1[2]->text(), "299");
    EXPECT_EQ(calc.Text1[0]->text(), ".9");
}

TEST_F(Calculator, OpensWithTheLeaguePercentageAndBase)
{
    LeagueConst.MaleHndcpPct = 0.9f;
    LeagueConst.MaleHndcpBase = 220;
    frmCalc& calc = openCalculator();
    EXPECT_EQ(calc.Text1[0]->text(), ".9");
    EXPECT_EQ(calc.Text1[1]->text(), "220");
    EXPECT_EQ(calc.Text1[2]->text(), "160");
    EXPECT_EQ(calc.Label2->text(), "54");
}

TEST_F(Calculator, ModalThroughTheRequestAndOneAtATime)
{
    // Modal: the request runs the dialog and returns when it closes.
    tnxtest::ModalScript modal;
    modal.expect("frmCalc", [](QDialog& d) {
        auto& calc = static_cast<frmCalc&>(d);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&calc));
        EXPECT_EQ(calc.Text1[2]->text(), "160");
        tnxtest::typeKeys(calc.Number[0], "6x7=");
        EXPECT_EQ(calc.Readout->text(), "42");
        tnxtest::typeKeys(calc.Number[0], "\x1b");
        EXPECT_FALSE(calc.isVisible());
    });
    ShowCalculator();
    EXPECT_EQ(modal.pending(), 0);
    EXPECT_EQ(ModelessCalculator(), nullptr);

    // Without waiting: F3 again brings the same window back to the front, and so does the modal
    // request, which then returns at once.
    frmCalc& calc = openCalculator();
    tnxtest::typeKeys(calc.Number[0], "12");
    ShowCalculatorModeless();
    EXPECT_EQ(ModelessCalculator(), &calc);
    ShowCalculator();
    EXPECT_EQ(ModelessCalculator(), &calc);
    EXPECT_EQ(calc.Readout->text(), "12.");
    const QWidgetList windows = QApplication::topLevelWidgets();
    EXPECT_EQ(std::count_if(windows.begin(), windows.end(),
                            [](const QWidget* w) { return qobject_cast<const frmCalc*>(w) && w->isVisible(); }),
              1);
    EXPECT_EQ(modal.shown(), QStringList{"frmCalc"});

    // From inside a dialog waiting for its answer (the "Wins and Losses" dialogs), the open
    // calculator comes above it and takes keys; the dialog goes on once it is closed.
    QDialog waiting;
    waiting.setObjectName("waiting");
    modal.expect("waiting", [&calc](QDialog& d) {
        ShowCalculator();
        EXPECT_EQ(QApplication::activeModalWidget(), &calc);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&calc));
        tnxtest::typeKeys(calc.Number[0], "+1=");
        EXPECT_EQ(calc.Readout->text(), "13");
        tnxtest::typeKeys(calc.Number[0], "\x1b");
        EXPECT_NE(QApplication::activeModalWidget(), &calc);
        d.accept();
    });
    EXPECT_EQ(plat::RunModal(waiting), QDialog::Accepted);
    EXPECT_EQ(modal.pending(), 0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(ModelessCalculator(), nullptr);
}

} // namespace
