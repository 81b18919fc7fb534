#pragma once
// The name box of the league-folder dialogs ("Create a League Folder", "Rename a League") and the
// explanation above it: up to 50 characters, typed keys limited to blank, "!", digits, "-", "@",
// capitals, "_" and "a" to "~" (others beep and are dropped), Enter moves on when the box is not
// empty, Up and Down move to the previous and next control, entering it selects its text. What a
// paste brings is checked whole when the dialog acts on the name.
#include <QString>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QWidget;

void SetUpLeagueNameBox(QLineEdit* box);
// Enter moves the focus on, Up and Down to the previous and next control (the practice box).
void MoveFocusOnEnterAndArrows(QWidget* control);
// The read-only explanation: `firstLine`, then the length and the example.
QPlainTextEdit* MakeLeagueNameExplanation(QWidget* parent, const QString& firstLine);

// The controls both dialogs share, laid out top to bottom in `dialog`: the explanation (`Text2`),
// the name box (`Text1`, accessible as `boxName`), `extra` when given, then "&OK" (off at first),
// "&Cancel" and "&Help" in a row (`Command1` to `Command3`).
struct LeagueNameControls {
    QPlainTextEdit* Text2 = nullptr;
    QLineEdit* Text1 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;
};
LeagueNameControls MakeLeagueNameControls(QWidget* dialog, const QString& firstLine, const QString& boxName,
                                          QWidget* extra = nullptr);
