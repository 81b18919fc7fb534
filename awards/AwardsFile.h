#pragma once
// "Awards.$$$", the lines of one earned-awards run. The run's opener opens the file, the weekly
// check appends its lines (one run may collect several weeks), and closing the run writes the
// file whole into the league folder, Windows-1252 with CR LF line ends, for the listing to read.
// While the run is open the lines are held in memory only, so a run that fails half-way never
// leaves half a file.
#include <QString>
#include <QStringList>

// Starts the run's lines afresh (a run still open is dropped unwritten).
void OpenAwardsFile();
bool AwardsFileIsOpen();
// Appends one line. A line written while no run is open is lost, as a write to a closed file was.
void WriteAwardsLine(const QString& line);
// The lines the open run holds so far (empty when none is open).
const QStringList& AwardsFileLines();
// Ends the run and writes "Awards.$$$" whole (found ignoring case, replaced, never doubled). False
// when it could not be written: the user was told and the file is as it was. Without an open run
// it does nothing.
bool CloseAwardsFile();
