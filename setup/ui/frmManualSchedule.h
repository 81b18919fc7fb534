#pragma once
// "Manually Pair Teams": the teams of one week typed in lane order by hand. The user picks the
// teams one at a time from the list; each goes on the next lane of the grid (headed by the week's
// lane numbers). OK, offered once every lane has its team, writes them into the schedule grid's
// current row and returns the comment as the week's description ("<comment>"); Cancel changes
// nothing. The pairing itself is ManualPairing (setup/ManualPairing.h).
#include "setup/ManualPairing.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class ScheduleModel;

namespace plat {
class GridView;
}

class frmManualSchedule : public QDialog {
    Q_OBJECT
public:
    explicit frmManualSchedule(ScheduleModel& schedule, QWidget* parent = nullptr);
    ~frmManualSchedule() override;

    // The start (and Redo): the grid headed by the week's lanes, every team in the list, the
    // first one selected.
    void Form_Activate();
    // The selected team of the list onto the current lane.
    void List1_Place();
    void Command1_Click(); // "&OK"
    void Command2_Click(); // "&Cancel"
    void Command3_Click(); // "&Help"
    void Command4_Click(); // "&Redo"

    ManualPairing Pairing;

    QListWidget* List1 = nullptr;
    plat::GridView* MSFlexGrid1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* Text1 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;
    QPushButton* Command4 = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fillList();

    ScheduleModel& schedule_;
};

// Runs "Manually Pair Teams" modally for the schedule grid's current row; true after OK.
bool ShowManualPairing(ScheduleModel& schedule);
