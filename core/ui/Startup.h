#pragma once
// The program's start-up: the main window made and shown, the about screen, the first league.
#include <QString>
#include <QStringList>

struct StartOptions {
    // Where a "Local" start makes its data path; empty: the install folder.
    QString installFolder;
    // Where the lock file that keeps a second copy out lies; empty: the user's runtime folder.
    QString lockFolder;
};

// The program's start-up, given the command-line arguments (without the program's name).
// False when the program must end at once: another copy is running.
bool StartProgram(const QStringList& arguments, const StartOptions& options = {});
