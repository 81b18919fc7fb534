#pragma once
// "Create a League Folder": names and makes a league's folder beneath the data path and changes
// into it, or, with the practice box ticked, makes the practice league from the sample files and
// loads it. On return RetCode is 27 when no folder was made; otherwise NewLeagueFlag tells a new
// empty folder (-1) from a loaded practice league (0).
#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class frmCreateLeague : public QDialog {
    Q_OBJECT
public:
    frmCreateLeague();

    void Form_Load();
    void Check1_Click();
    void Command1_Click(); // OK
    void Command2_Click(); // Cancel
    void Command3_Click(); // Help
    // Makes the folder (or the practice league) and changes into it; RetCode 27 when it failed.
    void MakeTheLeague();

    QPlainTextEdit* Text2 = nullptr; // the explanation
    QLineEdit* Text1 = nullptr;      // the league's folder name
    QCheckBox* Check1 = nullptr;     // "Check here to create a dummy play league"
    QPushButton* Command1 = nullptr; // "&OK"
    QPushButton* Command2 = nullptr; // "&Cancel"
    QPushButton* Command3 = nullptr; // "&Help"

    void reject() override;
};

frmCreateLeague& CreateLeagueForm();
frmCreateLeague* CreateLeagueFormIfLoaded();
void UnloadCreateLeague();
