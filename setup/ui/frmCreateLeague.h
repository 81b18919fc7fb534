#pragma once
// The league-folder dialog: the name of a new league, made as a folder beneath the data path.
// The practice league of the sample files is not offered yet.
#include <QDialog>

class QLineEdit;
class QPushButton;

class frmCreateLeague : public QDialog {
    Q_OBJECT
public:
    frmCreateLeague();

    void Form_Load();
    void Command1_Click(); // OK
    void Command2_Click(); // Cancel

    QLineEdit* Text1 = nullptr;      // the league's folder name
    QPushButton* Command1 = nullptr; // "&OK"
    QPushButton* Command2 = nullptr; // "&Cancel"

    void reject() override;
};

frmCreateLeague& CreateLeagueForm();
frmCreateLeague* CreateLeagueFormIfLoaded();
void UnloadCreateLeague();
