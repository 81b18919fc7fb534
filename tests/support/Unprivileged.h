#pragma once
// Folder permissions do not bind root, yet CI runs the tests as root. A test that needs a folder
// it cannot write runs its body through here: under root in a child process that owns the given
// paths and has given up its rights, otherwise in this process. The body hands back an exit code
// and the text it wants the test to see; expectations belong in the caller, where a failure counts.
#include <QByteArray>
#include <QStringList>

#include <functional>

namespace tnxtest {

struct UnprivilegedRun {
    bool ran = false; // false: the child could not give the paths away or give up its rights
    int code = 0;
    QByteArray output;
};

UnprivilegedRun runUnprivileged(const QStringList& ownedPaths, const std::function<int(QByteArray& output)>& body);

} // namespace tnxtest
