#pragma once
// "Schedule": the season in one grid (weeks, dates, descriptions, the starting lane and the team
// on each lane) with the start date, the weeks to bowl, the current week and the days between
// league nights. OK confirms the schedule, Cancel drops every change made since the opening,
// Exit and closing the window leave without storing or restoring anything. The schedule itself
// (the grid, the boxes' values and checks, the files) is ScheduleModel; this shows it and hands
// the user's moves on to it.
#include "setup/ScheduleModel.h"

#include <QDialog>

#include <array>

class QCalendarWidget;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPushButton;
class QStatusBar;

namespace plat {
class GridView;
}

class frmSchedule : public QDialog {
    Q_OBJECT
public:
    frmSchedule();
    ~frmSchedule() override;

    // How the dialog was left.
    enum class Outcome { Open, Exit, Ok, Cancel };
    Outcome outcome() const { return outcome_; }

    // The opening: the schedule read or built, the boxes filled, the starting-lanes dialog when
    // the schedule was never confirmed.
    void Form_Load();

    ScheduleModel Schedule;

    void Command1_Click(); // "&OK"
    void Command2_Click(); // "&Cancel"
    void Command3_Click(); // "&Modify Starting Lane or Split Schedule"
    void Command4_Click(); // "Show Calendar" / "Hide Calendar"
    void Command5_Click(); // "&Rebuild Schedule"
    void Command6_Click(); // "Print Schedule"
    void mnuFiles_Click(int index);
    void mnuPrint_Click(int index);
    void mnuHelpMain_Click();
    // The pop-ups over the grid: "&Add or Remove Weeks" (description column) and "Swap
    // Schedule" (lane columns); the latter is also run on the unseen dialog by the pairing
    // dialog's "&Manually Pair Teams" (index 3).
    void mnuInsert_Click(int index);
    void mnuMoveSchedule_Click(int index);
    // The lane assignment schedule from the grid as it stands, shown as a report.
    void PrintSchedqm();

    // The grid: a press of a mouse button `xTwips` from its left edge on the cell under it, the
    // pointer moving over it, a button released, and the space bar.
    void MSFlexGrid1_MouseDown(Qt::MouseButton button, int xTwips);
    void MSFlexGrid1_MouseMove(int xTwips);
    void MSFlexGrid1_MouseUp(int xTwips);
    void MSFlexGrid1_EnterCell(int col);
    bool MSFlexGrid1_KeyPress(int key);
    // The calendar's day clicked.
    void MonthView1_DateClick(const QDate& date);

    // The number boxes' and the date box's values shown again from the model.
    void ShowBoxes();
    // OK and Cancel shown as the model says.
    void ShowButtons();
    // The calendar shown or hidden.
    void ShowCalendar(bool shown);

    QGroupBox* Frame1 = nullptr;          // Frame1(6)
    std::array<QLineEdit*, 7> Text1{};    // 1 weeks to bowl, 3 current week, 6 days between
    QLineEdit* MaskEdBox1 = nullptr;      // MaskEdBox1(0), the start date
    plat::GridView* MSFlexGrid1 = nullptr;
    QCalendarWidget* MonthView1 = nullptr;
    QLabel* Label18 = nullptr;
    QLabel* Label19 = nullptr;
    QLabel* Label2 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;
    QPushButton* Command4 = nullptr;
    QPushButton* Command5 = nullptr;
    QPushButton* Command6 = nullptr;
    QStatusBar* StatusBar1 = nullptr;
    QMenuBar* MenuBar = nullptr;
    QMenu* mnuFilesMenu = nullptr;
    QMenu* mnuPrintMenu = nullptr;
    QMenu* mnuInsertMenu = nullptr;            // "&Add or Remove Weeks", never in the menu bar
    std::array<QAction*, 23> mnuInsert{};      // items 1..22 (10 to 12 do not exist)
    QMenu* mnuMoveScheduleMenu = nullptr;      // "Swap Schedule", never in the menu bar
    std::array<QAction*, 4> mnuMoveSchedule{}; // items 1..3

    // The text a box held when it got the focus: a refused entry puts it back.
    QString heldBefore;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void reject() override;

private:
    void popUpAddOrRemoveWeeks();
    void popUpSwapSchedule(bool pointer);
    void boxLeft(QLineEdit* box);
    void dateLeft();
    void setStatus(const QString& text);
    void leave(Outcome outcome);
    QWidget* nextControl(QWidget* from, bool forward) const;

    Outcome outcome_ = Outcome::Open;
    bool checking_ = false;
    bool filling_ = false;
};

// The schedule dialog, loaded (hidden) on first use; its opening runs then.
frmSchedule& ScheduleForm();
// Unloads it; the next use opens it afresh.
void UnloadScheduleForm();
// Opens the schedule dialog modally, unloading an earlier copy first; after OK the next week's
// date and lanes are read from the schedule once the dialog is gone (which may open it again).
void ShowSchedule();
// The pairing dialog's "&Manually Pair Teams": the schedule dialog loaded without being shown,
// its "Swap Schedule" item `index` run (3 pairs week WeekNo by hand and saves the schedule),
// then unloaded.
void RunScheduleMoveCommand(int index);
// The Print menu's "S&chedule": the schedule dialog loaded without being shown prints the
// schedule (printout kind 3) and is unloaded.
void PrintScheduleFromMenu();
// The schedule's manual pairing opens "Manually Pair Teams" from now on (program start).
void InstallManualPairingDialog();
