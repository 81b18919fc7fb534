#pragma once
// A folder of stand-in programs that is the whole search path while the object lives, so a test
// finds exactly the programs it made, whatever this machine has installed:
//
//   tnxtest::StubPrograms stubs;
//   const QString writer = stubs.add("abiword");
//   ... QStandardPaths::findExecutable("abiword") == writer ...
//
// Each stub is a shell script that writes its arguments, one a line, into "<name>.args" beside
// itself. The folder's name is "Stub Programs", capitals and a blank included, since a path is
// used exactly as it is spelled. It lies in a folder of its own under /tmp, so its paths are as
// short on every machine (a league keeps a program's path of at most 60 characters), or under a
// folder the test names.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <QtGlobal>

namespace tnxtest {

class StubPrograms {
public:
    StubPrograms() : StubPrograms(QString()) {}
    explicit StubPrograms(const QString& under)
        : own_(QStringLiteral("/tmp/tnx-XXXXXX")),
          folder_(QDir(under.isEmpty() ? own_.path() : under).filePath(QStringLiteral("Stub Programs")))
    {
        QDir().mkpath(folder_);
        oldPath_ = qgetenv("PATH");
        qputenv("PATH", QFile::encodeName(folder_));
    }
    ~StubPrograms() { qputenv("PATH", oldPath_); }
    StubPrograms(const StubPrograms&) = delete;
    StubPrograms& operator=(const StubPrograms&) = delete;

    QString folder() const { return folder_; }

    // Makes the stub and returns its full path; `executable` false leaves it without the right to
    // run, as a file that only bears a program's name.
    QString add(const QString& name, bool executable = true) const
    {
        const QString path = QDir(folder_).filePath(name);
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write("#!/bin/sh\nfor a in \"$@\"; do echo \"$a\"; done > \"$0.args\"\n");
        file.close();
        QFile::Permissions permissions = QFile::ReadOwner | QFile::WriteOwner;
        if (executable)
            permissions |= QFile::ExeOwner;
        file.setPermissions(permissions);
        return path;
    }
    // What the stub was last started with, one argument a line; empty when it never ran.
    QByteArray arguments(const QString& name) const
    {
        QFile file(QDir(folder_).filePath(name + QStringLiteral(".args")));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private:
    QTemporaryDir own_;
    QString folder_;
    QByteArray oldPath_;
};

} // namespace tnxtest
