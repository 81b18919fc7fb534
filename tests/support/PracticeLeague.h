#pragma once
#include <QString>

namespace tnxtest {

// Writes the practice data shipped in data/practice, through the program's own writers: the
// eight sample files of the practice league (one made-up league of eight teams bowled to week 6,
// "06Sep24", with a schedule that dates week 7) and the "Test League" the program's own copy
// makes from them, so that the run command opens a league at once, and the data folder's read-me
// "ReadmeNx.txt". `dataFolder` is made when missing; the current folder is left at it.
bool writePracticeLeague(const QString& dataFolder);

} // namespace tnxtest
