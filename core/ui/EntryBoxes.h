#pragma once
// Behaviour shared by the small entry boxes of the week-file dialogs: keys that a box does not
// take are dropped with a beep, and entering a box selects its whole text.
#include <QString>

class QLineEdit;
class QWidget;

// The box takes only characters of `charClass` (a character class body such as "0-9" or
// "A-Za-z0-9") and Backspace; any other typed character beeps and is dropped. Pasted text with
// other characters is refused as a whole, so the box never holds them.
void AcceptOnly(QLineEdit* box, const QString& charClass);
// Entering the box selects its whole text: at once by the keyboard, so that the next key typed
// replaces it; after the click that placed the cursor by the mouse.
void SelectAllOnEntry(QLineEdit* box);
// A named entry box that selects its text on entry, at most `maxLength` characters when above 0.
QLineEdit* MakeEntryBox(QWidget* parent, const QString& name, const QString& accessible, int maxLength = 0);
