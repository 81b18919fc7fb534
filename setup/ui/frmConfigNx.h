#pragma once
// The league configuration dialog, modeless. Until it is built it only says so.
#include <QDialog>

class QLabel;
class QPushButton;

class frmConfigNx : public QDialog {
    Q_OBJECT
public:
    frmConfigNx();

    void Form_Load();
    void Command1_Click(); // Close

    QLabel* Label1 = nullptr;
    QPushButton* Command1 = nullptr; // "&Close"

    void reject() override;
};

frmConfigNx& ConfigNxForm();
frmConfigNx* ConfigNxFormIfLoaded();
void UnloadConfigNx();
// Shows the configuration dialog modeless (on the tab ConfigStartTab names when RetCode is 222,
// as the new league's wizard when NewLeagueFlag is 0 after the new-league options).
void ShowConfigNx();
