// Main of the headless test programs: one QGuiApplication for the whole run (offscreen), made only
// when tests really run (listing the tests must work without a display platform). These programs
// link the model only: no widget can be made here.
#include "support/MemoryPasswordStore.h"
#include "support/MessageScript.h"

#include <QGuiApplication>
#include <gtest/gtest.h>

#include <memory>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    std::unique_ptr<QGuiApplication> app;
    if (!GTEST_FLAG_GET(list_tests)) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        app = std::make_unique<QGuiApplication>(argc, argv);
    }
    // No test may wait for a user: boxes that no script expects fail the test.
    tnxtest::installUnexpectedMessageGuard();
    // No test may reach the user's keyring.
    tnx::setPasswordStore(std::make_unique<MemoryPasswordStore>(idleKeyring()));
    return RUN_ALL_TESTS();
}
