#pragma once
// A file's bytes, read and written whole, for tests that compare exact bytes.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <gtest/gtest.h>

#include <map>

// The file's bytes; empty when it cannot be read.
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

// Every file of the current folder with its bytes.
inline std::map<QString, QByteArray> currentFolderFiles()
{
    std::map<QString, QByteArray> out;
    for (const QString& name : QDir::current().entryList(QDir::Files))
        out[name] = fileBytes(name);
    return out;
}
