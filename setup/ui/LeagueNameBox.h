#pragma once
// The name box of the league-folder dialogs ("Create a League Folder", "Rename a League") and the
// explanation above it: up to 50 characters, typed keys limited to blank, "!", digits, "-", "@",
// capitals, "_" and "a" to "~" (others beep and are dropped), Enter moves on when the box is not
// empty, Up and Down move to the previous and next control, entering it selects its text. What a
// paste brings is checked whole when the dialog acts on the name.
#include <QString>

class QLineEdit;
class QPlainTextEdit;
class QWidget;

void SetUpLeagueNameBox(QLineEdit* box);
// Enter moves the focus on, Up and Down to the previous and next control (the practice box).
void MoveFocusOnEnterAndArrows(QWidget* control);
// The read-only explanation: `firstLine`, then the length and the example.
QPlainTextEdit* MakeLeagueNameExplanation(QWidget* parent, const QString& firstLine);
