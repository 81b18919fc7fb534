#include "support/Unprivileged.h"

#include <QDirIterator>
#include <QFile>

#include <sys/wait.h>
#include <unistd.h>

namespace tnxtest {

namespace {

constexpr uid_t kNobody = 65534;
constexpr int kCouldNotDrop = 255;

bool giveAway(const QString& path)
{
    return chown(QFile::encodeName(path).constData(), kNobody, kNobody) == 0;
}

} // namespace

UnprivilegedRun runUnprivileged(const QStringList& ownedPaths, const std::function<int(QByteArray& output)>& body)
{
    UnprivilegedRun run;
    if (geteuid() != 0) {
        run.ran = true;
        run.code = body(run.output);
        return run;
    }
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return run;
    const pid_t child = fork();
    if (child < 0) {
        close(pipeEnds[0]);
        close(pipeEnds[1]);
        return run;
    }
    if (child == 0) {
        close(pipeEnds[0]);
        for (const QString& path : ownedPaths) {
            if (!giveAway(path))
                _exit(kCouldNotDrop);
            for (QDirIterator it(path, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
                 it.hasNext();)
                if (!giveAway(it.next()))
                    _exit(kCouldNotDrop);
        }
        if (setgid(kNobody) != 0 || setuid(kNobody) != 0)
            _exit(kCouldNotDrop);
        QByteArray output;
        const int code = body(output) & 0x7f;
        const bool sent = write(pipeEnds[1], output.constData(), static_cast<size_t>(output.size())) == output.size();
        // _exit: the parent's atexit handlers and Qt's static teardown are not the child's to run.
        _exit(sent ? code : kCouldNotDrop);
    }
    close(pipeEnds[1]);
    char buffer[4096];
    for (ssize_t got; (got = read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
        run.output.append(buffer, got);
    close(pipeEnds[0]);
    int status = 0;
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) == kCouldNotDrop)
        return run;
    run.ran = true;
    run.code = WEXITSTATUS(status);
    return run;
}

} // namespace tnxtest
