// Main of the widget test programs: one QApplication for the whole run, made only when tests
// really run (listing the tests must work without a display platform), with the UI installed as
// the program's main() installs it.
#include "support/MemoryPasswordStore.h"
#include "support/MessageScript.h"
#include "support/ui/ModalScript.h"

#include "core/ui/UiStart.h"

#include <QApplication>
#include <gtest/gtest.h>

#include <memory>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    std::unique_ptr<QApplication> app;
    if (!GTEST_FLAG_GET(list_tests)) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        app = std::make_unique<QApplication>(argc, argv);
        // The real boxes stand behind the scripts, as in the program (tests of the boxes reach them).
        InstallUi();
    }
    // No test may wait for a user: boxes and dialogs that no script expects fail the test.
    tnxtest::installUnexpectedMessageGuard();
    tnxtest::installUnexpectedModalGuard();
    // No test may reach the user's keyring.
    tnx::setPasswordStore(std::make_unique<MemoryPasswordStore>(idleKeyring()));
    return RUN_ALL_TESTS();
}
