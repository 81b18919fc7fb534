#pragma once
// "Change Editors": where every report goes (the program's own editor, the simple viewer, a word
// processor found on this machine or typed or browsed by path, direct printing, or the program the
// desktop associates with rich text), whether to ask before every report, and whether outside
// editors skip the formatting pass. The choice is read and stored by editor/EditorChoice.h.
//
// "&OK" saves and hides the dialog: it stays loaded, and a showing before ShowReport unloads it
// (after handing on its report) finds it as the user left it, unless another league was opened
// meanwhile. "E&xit", Esc and the close box save too, set RetCode 27 (the report about to be
// shown is not) and unload it.
#include "editor/EditorChoice.h"

#include <QDialog>

#include <array>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class frmNameEditor : public QDialog {
    Q_OBJECT
public:
    frmNameEditor();

    void Form_Load();
    // A press (mouse or Space) on an option: its text into the name box; "Bypass Tenvora's
    // Formatting" only for the options that hand the report to another program.
    void Option1_Click(int index);
    void SaveEditorChoice();
    void Command1_Click(); // "&OK"
    void Command2_Click(); // "E&xit"
    void Command3_Click(); // "&Settings for other Editors"
    void Command5_Click(); // "&Help"
    void Command6_Click(); // "&Browse for  Editor"

    // The word processors found when the dialog loaded.
    const FoundEditors& found() const { return found_; }
    // The league folder whose choice it loaded.
    const QString& league() const { return league_; }

    std::array<QRadioButton*, kEditorOptions> Option1{};
    QLabel* Label1 = nullptr;     // "Name of Editor"
    QLineEdit* Text2 = nullptr;   // the choice
    QCheckBox* Check1 = nullptr;  // "Always show this form"
    QCheckBox* Check2 = nullptr;  // "Bypass Tenvora's Formatting"
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;
    QPushButton* Command5 = nullptr;
    QPushButton* Command6 = nullptr;

public slots:
    void reject() override; // Esc

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // The keys the form sees first; true when the key was taken.
    bool Form_KeyDown(QWidget* control, int key);
    void moveFocus(QWidget* from, bool forward);

    FoundEditors found_;
    QString league_;
    bool centred_ = false;
};

// The one dialog: made (and loaded) on first use, hidden.
frmNameEditor& NameEditorForm();
frmNameEditor* NameEditorFormIfLoaded();
void UnloadNameEditor();
// Shows the dialog modally, loading it first unless it is still loaded for the open league
// (ShowNameEditor's request).
void ShowNameEditorForm();
