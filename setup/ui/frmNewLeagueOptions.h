#pragma once
// "New League Options": what to do with a league folder that holds no week: start a new league,
// restore backup files, convert an older edition's files or restore a league of the previous
// edition. OK only hides the dialog; NewLeagueOptions reads the choice and unloads it.
#include <QDialog>

#include <array>

class QPushButton;
class QRadioButton;

class frmNewLeagueOptions : public QDialog {
    Q_OBJECT
public:
    frmNewLeagueOptions();

    void Form_Load();
    void Form_Activate();
    void Command1_Click(); // OK
    void Command2_Click(); // Cancel
    // F10: unpacks the league folder's zip archives into it, then the load dialog, then cancels.
    void UnzipLeagueFiles();
    // The index of the ticked option button, -1 when none is.
    int ChosenOption() const;

    std::array<QRadioButton*, 4> Option1{};
    QPushButton* Command1 = nullptr; // "&OK"
    QPushButton* Command2 = nullptr; // "&Cancel"

    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

frmNewLeagueOptions& NewLeagueOptionsForm();
frmNewLeagueOptions* NewLeagueOptionsFormIfLoaded();
void UnloadNewLeagueOptions();
