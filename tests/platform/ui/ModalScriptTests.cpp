// The modal script that every dialog test relies on.
#include "support/MessageScript.h"
#include "support/ui/ModalScript.h"

#include "platform/Messages.h"
#include "platform/ui/Modal.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <gtest/gtest.h>
#include <gtest/gtest-spi.h>

using namespace plat;
using tnxtest::MessageScript;
using tnxtest::ModalScript;

namespace {

// Checks that ModalScript runs queued drivers inside RunModal's loop, in the order they were
// queued, and that every mismatch is reported as a test failure. The drivers act on small dialogs
// from makeDialog, matched by object name. Dialogs that nobody scripted must be rejected, so that
// a failing test ends instead of waiting for a user.
void makeDialog(QDialog& d, const QString& name)
{
    d.setObjectName(name);
    auto* edit = new QLineEdit(&d);
    edit->setObjectName("Text1");
}

} // namespace

TEST(ModalScript, DrivesTheDialogFromInsideItsModalLoop)
{
    QDialog dialog;
    makeDialog(dialog, "frmPairTeam");
    // Set by the driver and checked after the loop, so a driver that never ran also fails the
    // test.
    bool insideLoop = false;
    {
        MessageScript msgs;
        // Queued before the dialog runs, because the question is asked from within RunModal.
        msgs.answer(IDYES);
        ModalScript modal;
        modal.expect("frmPairTeam", [&](QDialog& d) {
            insideLoop = d.isVisible() && QApplication::activeModalWidget() == &d;
            d.findChild<QLineEdit*>("Text1")->setText("7");
            // A question asked while the dialog is up goes to the message script.
            if (MsgBox("Keep?", MB_YESNO) == IDYES)
                d.accept();
        });
        EXPECT_EQ(RunModal(dialog), QDialog::Accepted);
        EXPECT_EQ(modal.shown(), QStringList{"frmPairTeam"});
        EXPECT_EQ(modal.pending(), 0);
    }
    EXPECT_TRUE(insideLoop);
    EXPECT_EQ(dialog.findChild<QLineEdit*>("Text1")->text(), "7");
    EXPECT_FALSE(dialog.isVisible());
}

TEST(ModalScript, NestedDialogTakesTheNextDriver)
{
    QDialog outer, inner;
    makeDialog(outer, "frmOuter");
    makeDialog(inner, "frmInner");
    ModalScript modal;
    // The outer driver is still running when it opens the inner dialog, so its own entry must
    // already be off the queue for expectAny to be next.
    modal.expect("frmOuter", [&](QDialog& d) {
             if (RunModal(inner) == QDialog::Accepted)
                 d.accept();
         })
        .expectAny([](QDialog& d) { d.accept(); });
    EXPECT_EQ(RunModal(outer), QDialog::Accepted);
    EXPECT_EQ(modal.shown(), (QStringList{"frmOuter", "frmInner"}));
}

TEST(ModalScript, UnexpectedDialogFailsAndIsRejected)
{
    // Neither Accepted nor Rejected, so the first check proves that RunModal returned a value.
    QDialog dialog;
    makeDialog(dialog, "frmLoad");
    int result = -1;
    {
        ModalScript modal;
        auto run = [&] { result = RunModal(dialog); };
        // Passes only if run() raises exactly one non-fatal failure containing this text.
        EXPECT_NONFATAL_FAILURE(run(), "unexpected dialog \"frmLoad\"");
        EXPECT_EQ(result, QDialog::Rejected);

        modal.expect("frmSave", [](QDialog& d) { d.accept(); });
        EXPECT_NONFATAL_FAILURE(run(), "expected \"frmSave\"");
        EXPECT_EQ(result, QDialog::Rejected);
        // The expected dialog still waits at the head of the queue.
        QDialog save;
        makeDialog(save, "frmSave");
        EXPECT_EQ(RunModal(save), QDialog::Accepted);
    }
    // The failure comes when modal goes out of scope at the end of the lambda with its driver
    // unused.
    auto leftover = [] {
        ModalScript modal;
        modal.expect("frmSave", [](QDialog& d) { d.accept(); });
    };
    EXPECT_NONFATAL_FAILURE(leftover(), "1 expected dialog(s) never shown: \"frmSave\"");
    // No ModalScript is alive here: the earlier one ended with its block and the other with the
    // leftover lambda.
    auto unscripted = [&] { result = RunModal(dialog); };
    EXPECT_NONFATAL_FAILURE(unscripted(), "dialog shown with no ModalScript");
    EXPECT_EQ(result, QDialog::Rejected);
}
