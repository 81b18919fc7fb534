#pragma once
// "Remove League": the league folders of the current folder (the File menu makes it the data
// path), one to delete. OK, a double click and Esc leave its name in LeagueToRemove; Cancel
// leaves RetCode 27. Either way the dialog unloads itself.
#include <QDialog>

class QListWidget;
class QPushButton;

class frmRemoveLeague : public QDialog {
    Q_OBJECT
public:
    frmRemoveLeague();

    void Form_Load();
    void Form_Activate();
    void Command1_Click(); // "OK"
    void Command2_Click(); // "Cancel"
    void Command3_Click(); // "Help"

    QListWidget* List1 = nullptr;
    QPushButton* Command1 = nullptr; // "OK"
    QPushButton* Command2 = nullptr; // "Cancel"
    QPushButton* Command3 = nullptr; // "Help"

    // Esc presses OK, as the old dialog did; the two questions of the removal still follow.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
};

frmRemoveLeague& RemoveLeagueForm();
frmRemoveLeague* RemoveLeagueFormIfLoaded();
// Shows the dialog modally: RetCode 27 when cancelled, else LeagueToRemove names the league.
void ShowRemoveLeague();
void UnloadRemoveLeague();
