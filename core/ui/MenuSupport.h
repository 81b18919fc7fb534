#pragma once
// Steps that several of the main window's menu handlers share.
#include <QString>

#include <initializer_list>

namespace menus {

// The lines joined with CR LF, as the old messages were built.
QString joinLines(std::initializer_list<QString> lines);
// The default mouse pointer again, whatever busy pointers were set on the way.
void defaultPointer();
// Ends the program at once, without the exit question. The quit is posted, so that it also ends
// a program whose event loop has not started yet (the update offer when a league is opened at
// start-up) and windows other than the main one (a modeless dialog) do not keep it running.
void endProgram();
// An address the installation leaves empty is said so, rather than opening nothing.
bool addressIsSet(const QString& address, const QString& what);
void openAddress(const QString& address, const QString& what);

} // namespace menus
