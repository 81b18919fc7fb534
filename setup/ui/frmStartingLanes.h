#pragma once
// "Set Starting and Split Lanes": the league's starting lane, and for a house whose lanes are
// split, the ending lane of the first block and the lane the numbering goes on from. A choice is
// in force at once (the lane heading and every week's starting lane follow it); there is no
// Cancel, the schedule dialog's Cancel undoes it. Opened by the schedule, once while it is open.
#include <QDialog>

#include <array>

class QComboBox;
class QLabel;
class QPushButton;
class ScheduleModel;

class frmStartingLanes : public QDialog {
    Q_OBJECT
public:
    explicit frmStartingLanes(ScheduleModel& schedule, QWidget* parent = nullptr);

    // The three lists: their items, then StartLane, ConstantRec.EndLane and NextStartLane
    // selected. A value that is not in its list gives the default settings.
    void FillStartLanes();
    void Combo1_Click(int index);
    void Command1_Click(); // "&OK"
    void Command2_Click(); // "&Set to Default Settings"

    // The lane selected in list `index`, 0 when none is.
    int ListLane(int index) const;

    std::array<QComboBox*, 3> Combo1{}; // starting lane, ending lane, next starting lane
    std::array<QLabel*, 6> Label1{};
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void selectLane(int index, int lane);

    ScheduleModel& schedule_;
    bool filling_ = false;
    bool defaulting_ = false;
};

// Runs "Set Starting and Split Lanes" modally for the schedule.
void ShowStartingLanes(ScheduleModel& schedule);
// The schedule opens the real dialog from now on (program start).
void InstallStartingLanesDialog();
