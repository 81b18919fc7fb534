#pragma once
// "Comment Editor": the week's comments printed at the end of the standing sheet, typed before
// every sheet unless bypassed, with the sheet's colour choice, the bypass switch and the editor
// choice. OK stores the comments (RetCode 0); Cancel, Esc and the close box leave them (RetCode 27).
// The colour, bypass and editor choices go into the configuration at once, whatever closes it.
#include <QDialog>

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

class frmEditor : public QDialog {
    Q_OBJECT
public:
    explicit frmEditor(QWidget* parent = nullptr);

    // "Change Editors (" and the viewer of the stored choice, ")".
    void StuffEditor();

    void Command1_Click(); // OK
    void Command2_Click(); // Cancel
    void Command3_Click(); // Clear
    void Command4_Click(); // Help
    void Command5_Click(); // Combine Halves/Quarters
    void Command6_Click(); // Change Editors
    void Command7_Click(); // Configure Printouts for Other Editors

    bool overwriteMode() const { return overwrite_; }

    QPlainTextEdit* Text1 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;
    QPushButton* Command4 = nullptr;
    QPushButton* Command5 = nullptr;
    QPushButton* Command6 = nullptr;
    QPushButton* Command7 = nullptr;
    QCheckBox* Check1 = nullptr;
    QRadioButton* Option1 = nullptr;
    QRadioButton* Option2 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label7 = nullptr;

public slots:
    void reject() override; // Esc

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void Form_Load();
    void Form_Activate();
    // Text1's key down and key press; true when the key was taken.
    bool Text1_Key(QKeyEvent* key);

    bool overwrite_ = false;
    bool activated_ = false;
};

// Shows the comment editor modally (the standing sheet's request, Configure > "Configure Comment
// &Editor"). RetCode 0 after OK, 27 otherwise.
void ShowCommentEditorForm();
