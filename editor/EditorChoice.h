#pragma once
// The viewer that reports open in (ConstantRec.EditorChoice), read and stored for "Change Editors"
// (editor/ui/frmNameEditor.h). The choice is a keyword that ShowReport reads by its first eight
// characters ("RICHEDIT", "SIMPLE EDITOR", "TO PRINTER", "ASSOCIATED"), or the path of a word
// processor. Keywords are recognised whatever their case and kept in capitals; a path is kept as
// typed, since on Linux the case is part of a program's name.
#include <QString>

#include <array>

// The dialog's eight options, by index.
constexpr int kOwnEditorOption = 0;       // "RICHEDIT"
constexpr int kSimpleEditorOption = 1;    // "SIMPLE EDITOR"
constexpr int kFirstWordProcessor = 2;    // options 2 to 5: the word processors below
constexpr int kPrinterOption = 6;         // "TO PRINTER"
constexpr int kAssociatedOption = 7;      // "ASSOCIATED"
constexpr int kEditorOptions = 8;
// The option chosen when the stored choice names none of its own (a typed or browsed path).
constexpr int kDefaultEditorOption = 3;
// The width of ConstantRec.EditorChoice.
constexpr int kEditorChoiceWidth = 60;

// Word processors that read the rich text the reports are handed over in, looked for on the search
// path by program name.
struct WordProcessor {
    const char* caption; // the option's caption
    const char* program; // the program's name on the search path
};
constexpr int kWordProcessors = 4;
const std::array<WordProcessor, kWordProcessors>& WordProcessors();

// The full paths of the word processors found on the search path (PATH as it is now), in the
// order of WordProcessors(); empty for one that is not found, or whose path could not be stored
// whole (EditorPathFits).
using FoundEditors = std::array<QString, kWordProcessors>;
FoundEditors FindWordProcessors();

// The option's caption in the dialog.
QString EditorOptionCaption(int option);
// The text a press on the option puts into the name box: its keyword, or the found program's full
// path (empty when the program was not found).
QString EditorOptionText(int option, const FoundEditors& found);

// What the dialog shows when it loads the stored choice.
struct LoadedEditorChoice {
    int option = kDefaultEditorOption; // the option chosen
    QString text;                      // the name box: keywords in capitals, a path as stored
    QString stored;                    // the choice as the configuration now holds it (60 wide)
};
// Reads the stored choice in the order the program always did: "RICHEDIT" chooses option 0; a
// choice never set (a NUL first character) and the old "TENVEDIT" become "RICHEDIT" without
// choosing an option; "SIMPLE EDITOR" option 1; the path of a found word processor its option;
// "TO PRINT" option 6; "ASSOCIAT" option 7. Anything else leaves the default option.
LoadedEditorChoice LoadEditorChoice(const QString& stored, const FoundEditors& found);

// The name box's text as ConstantRec.EditorChoice stores it: a keyword (its first eight
// characters, whatever their case, those of one ShowReport knows) in capitals, any other text as
// typed; cut or padded with blanks to 60 characters.
QString StoredEditorChoice(const QString& text);

// Whether a program path can be stored whole: at most 60 characters, all of them characters the
// league's files can hold (Windows-1252). A longer or other path would be cut or changed and name
// another program.
bool EditorPathFits(const QString& path);
