#pragma once
// "Rename a League": a new name for the league folder named by TempStr, beneath the current folder
// (the data path). RetCode 27 after Cancel.
#include <QDialog>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class frmNameLeague : public QDialog {
    Q_OBJECT
public:
    frmNameLeague();

    void Form_Load();
    void Command1_Click(); // OK
    void Command2_Click(); // Cancel
    void Command3_Click(); // Help

    QPlainTextEdit* Text2 = nullptr; // the explanation
    QLineEdit* Text1 = nullptr;      // the new name
    QPushButton* Command1 = nullptr; // "&OK"
    QPushButton* Command2 = nullptr; // "&Cancel"
    QPushButton* Command3 = nullptr; // "&Help"

    void reject() override;
};

frmNameLeague& NameLeagueForm();
frmNameLeague* NameLeagueFormIfLoaded();
void UnloadNameLeague();
