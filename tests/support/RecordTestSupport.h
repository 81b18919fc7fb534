#pragma once
// Shared pieces of the record tests: a league folder as the current folder with a scripted
// message box and a keyring in memory, the record layouts kept as test data, and file bytes.
#include "core/State.h"
#include "platform/Messages.h"
#include "support/MemoryPasswordStore.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <vector>

struct LayoutRow {
    int offset = 0;
    int width = 0;
    QString kind; // Integer, Single, Text, Bytes
    QString name;
};

// The layout of one record as the test data holds it (tests/fixtures/layouts/<record>.txt).
inline std::vector<LayoutRow> readLayout(const QString& record)
{
    std::vector<LayoutRow> rows;
    QFile f(QStringLiteral(TNX_FIXTURES_DIR "/layouts/%1.txt").arg(record));
    if (!f.open(QIODevice::ReadOnly))
        return rows;
    for (const QByteArray& raw : f.readAll().split('\n')) {
        const QString line = QString::fromLatin1(raw).trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        const QStringList p = line.split(u' ', Qt::SkipEmptyParts);
        if (p.size() == 4)
            rows.push_back({p[0].toInt(), p[1].toInt(), p[2], p[3]});
    }
    return rows;
}

inline QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline void writeFileBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

// Runs a test inside a fresh league folder with fresh shared state.
class LeagueFolderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetSharedState();
        ASSERT_TRUE(folder_.isValid());
        previous_ = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(folder_.path()));
        DataPath = QDir::currentPath();
        tnx::setPasswordStore(std::make_unique<MemoryPasswordStore>(keyring));
        plat::setMessageHooks({[this](const plat::MessageRequest& r) {
                                   messages << r.prompt;
                                   return int(plat::IDOK);
                               },
                               {},
                               {}});
    }

    void TearDown() override
    {
        QDir::setCurrent(previous_);
        plat::setMessageHooks({});
        tnx::setPasswordStore(std::make_unique<MemoryPasswordStore>(idleKeyring()));
        ResetSharedState();
    }

    QString path(const QString& name) const { return QDir::current().filePath(name); }

    MemoryPasswordStore::Contents keyring;
    QStringList messages;

private:
    QTemporaryDir folder_;
    QString previous_;
};
