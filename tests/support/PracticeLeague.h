#pragma once
#include <QString>

namespace tnxtest {

// Writes the practice data folder shipped in data/practice: one small league of made-up teams
// and bowlers with a few weeks bowled, through the program's own writers. Changes the current
// folder to the league folder.
// Also writes the read-me "ReadmeNx.txt" of the data folder (Windows-1252, CR LF).
bool writePracticeLeague(const QString& dataFolder);
// The text of that read-me.
QString practiceReadme();

inline constexpr char kPracticeLeagueFolder[] = "Practice League";

} // namespace tnxtest
