/*
 * Collects the lines of one awards run in a single static Run and puts them on disk only at
 * closing. Opening must come first: before it, and after closing, written lines are dropped.
 */
#include "awards/AwardsFile.h"

#include "core/FileMessages.h"
#include "platform/Files.h"
#include "platform/Win1252.h"

#include <QDir>

namespace {

struct Run {
    QStringList lines;
    bool open = false;
};

Run& run()
{
    static Run r;
    return r;
}

} // namespace

void OpenAwardsFile()
{
    run().lines.clear();
    run().open = true;
}

bool AwardsFileIsOpen()
{
    return run().open;
}

void WriteAwardsLine(const QString& line)
{
    if (run().open)
        run().lines.append(line);
}

const QStringList& AwardsFileLines()
{
    return run().lines;
}

bool CloseAwardsFile()
{
    Run& r = run();
    if (!r.open)
        return true;
    QByteArray bytes;
    for (const QString& line : std::as_const(r.lines)) {
        bytes += plat::toWin1252(line);
        bytes += "\r\n";
    }
    // The run ends before the write is tried, so after a failure the lines are gone and a second
    // close returns true.
    r.lines.clear();
    r.open = false;
    const QString path = plat::findFile(QDir::currentPath(), QStringLiteral("Awards.$$$"));
    QString why;
    if (plat::replaceFile(path, bytes, &why))
        return true;
    ShowNotSaved(path, why);
    return false;
}
