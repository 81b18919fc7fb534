#pragma once
// "Type of league": mixed, all male, all female or adult junior, for a league whose configuration
// sets none of its four category flags. OK stores the flags of the chosen type in the
// configuration in memory; the dialog has no Cancel and Esc does nothing.
#include <QDialog>

#include <array>

class QPushButton;
class QRadioButton;

class frmLeagueType : public QDialog {
    Q_OBJECT
public:
    frmLeagueType();

    void Form_Activate();
    void Command1_Click(); // OK
    // The ticked type, -1 when none is.
    int ChosenType() const;

    std::array<QRadioButton*, 4> Option1{};
    QPushButton* Command1 = nullptr; // "&OK"

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

// Runs the dialog modally (the league-type request of the league routines).
void ShowLeagueTypeForm();
