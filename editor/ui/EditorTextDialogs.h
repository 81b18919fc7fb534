#pragma once
// The text control's own dialogs in the document editor: find, find and replace, the character
// dialog, the colour dialog and the table attributes. Each runs modally through plat::RunModal:
// "FindDialog" and "ReplaceDialog" (one class), "CommonDialog1" for the character and colour
// dialogs, "TableAttributes". They act on the editor's TextDocument; what they change is one
// step of the undo history ("Replace All" too).
#include <QDialog>

#include <functional>
#include <optional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace plat {
class TextDocument;
}

// The search text was not found: said once per search that reaches the end of the document.
inline constexpr char kTextNotFound[] = "The search text was not found.";

class FindReplaceDialog : public QDialog {
    Q_OBJECT
public:
    // `replace`: the find-and-replace dialog; `shown` is called after each change of the
    // document or its selection, so that the text control shows it.
    FindReplaceDialog(plat::TextDocument& document, bool replace, std::function<void()> shown,
                      QWidget* parent = nullptr);

    // "Find Next": selects the next match after the selection, from the start again once the end
    // is reached; false (with a message) when there is none.
    bool findNext();
    // "Replace": replaces the selection when it is a match, then finds the next.
    void replaceOne();
    // "Replace All": every match in one step; returns how many.
    int replaceAll();

    QLineEdit* txtFind = nullptr;
    QLineEdit* txtReplace = nullptr; // the replace dialog only
    QCheckBox* chkCase = nullptr;
    QCheckBox* chkWord = nullptr;
    QPushButton* cmdFindNext = nullptr;
    QPushButton* cmdReplace = nullptr;    // the replace dialog only
    QPushButton* cmdReplaceAll = nullptr; // the replace dialog only
    QPushButton* cmdClose = nullptr;

private:
    bool selectionMatches() const;
    plat::TextDocument& doc_;
    std::function<void()> shown_;
};

// "Table Attributes" of the current table: the gap between a cell's edge and its text, twips.
class TableAttributesDialog : public QDialog {
    Q_OBJECT
public:
    explicit TableAttributesDialog(int gap, QWidget* parent = nullptr);
    int gap() const;

    QSpinBox* spnGap = nullptr;
};

// The character dialog on the selection (font, size, bold, italic, underline): true when the
// user chose one and the selection took it.
bool ShowCharacterDialog(plat::TextDocument& document, QWidget* parent);
// The colour dialog starting at `start`: the colour chosen, or none when cancelled.
std::optional<int> ShowColorDialog(int start, QWidget* parent);
