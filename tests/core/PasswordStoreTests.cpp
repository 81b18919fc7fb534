// The keyring store where no keyring service answers (no session bus, as on CI machines):
// every call fails at once, nothing is kept, and nothing waits.
#include "platform/PasswordStore.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(KeyringStore, FailsAtOnceWithoutASessionBus)
{
    if (qEnvironmentVariableIsSet("TNX_KEYRING_PROBE")) {
        // The child process: its session bus address leads nowhere.
        const auto store = tnx::makeKeyringPasswordStore();
        const QString key = QStringLiteral("/no/such/league");
        QElapsedTimer clock;
        clock.start();
        QString secret;
        EXPECT_FALSE(store->store(key, QStringLiteral("pw")));
        EXPECT_FALSE(store->load(key, secret));
        EXPECT_FALSE(store->remove(key));
        EXPECT_TRUE(secret.isEmpty());
        EXPECT_LT(clock.elapsed(), 5000);
        return;
    }
    // The test itself runs in a child process, so that it cannot reach the user's keyring even on
    // a desktop with a session bus.
    QTemporaryDir dir;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("TNX_KEYRING_PROBE"), QStringLiteral("1"));
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("unix:path=") + dir.filePath(QStringLiteral("no-bus")));
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    QProcess child;
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=KeyringStore.FailsAtOnceWithoutASessionBus")});
    ASSERT_TRUE(child.waitForFinished(60000)) << "a keyring call hung";
    const QString output = QString::fromLocal8Bit(child.readAll());
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
    EXPECT_TRUE(output.contains(QStringLiteral("[  PASSED  ] 1 test"))) << output.toStdString();
}
