#pragma once
// "Select Team" (frmGetTeam): picks one team. OK (or a double click, Enter or Space on the list)
// sets TeamIdx to the chosen team's position; Cancel (or Esc), and OK on an empty list, leave
// RetCode 27. The form stays loaded between openings and lists the teams afresh at each one.
#include <QDialog>

class QListWidget;
class QPushButton;

class frmGetTeam : public QDialog {
    Q_OBJECT
public:
    frmGetTeam();

    void Form_Load();
    void Form_Activate();
    void Command1_Click(); // "&OK"
    void Command2_Click(); // "&Cancel"
    void Command3_Click(); // "&Help"

    QListWidget* List1 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;

protected:
    void reject() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};

frmGetTeam& GetTeamForm();
void UnloadGetTeam();
// Opens the team picker modally; RetCode 27 when cancelled, else TeamIdx is the team chosen.
void ShowGetTeam();
