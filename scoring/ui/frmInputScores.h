#pragma once
// The score entry form of one pair of teams: the upper grids for the left team, the lower for the
// right, W boxes under each, and OK, Cancel, Back, Next between the pairs of the week. The form
// shows its pair model (scoring/PairEntry.h) and passes keys and clicks to it; the layout, names
// and typing rules are in scoring/EntryForm.h. One instance per pair is made by the form
// sequence (scoring/ui/EntryForms.h); hidden and shown again, it keeps its cells until the
// sequence unloads them all.
#include "scoring/EntryForm.h"
#include "scoring/PairEntry.h"

#include <QDialog>

#include <array>
#include <map>

class QAction;
class QCheckBox;
class QFrame;
class QMenu;
class QMenuBar;
class QPushButton;
class QToolButton;

namespace plat {
class GridView;
class PrintSurface;
}

class frmInputScores : public QDialog {
    Q_OBJECT
public:
    // Owned by the main window when there is one: it stays above it and goes with it.
    explicit frmInputScores(QWidget* parent = nullptr);

    // ---- The form's events ----
    void Form_Load();
    // Each time the form is shown: caption, Override Wins, names, buttons, focus, the lineup
    // first when asked for, the grids enabled, a makeup's totals.
    void Form_Activate();
    void Form_QueryUnload();
    // Keys previewed before the grids: F3 calculator, F5 lineup, F6 Back, F7 Next.
    bool Form_KeyDown(int key);

    // ---- Layout ----
    void Size();
    void ResizeGrid();
    void ResizePreserve();
    void CenterForm();
    void AlignCells();
    void SetDefaultColors();
    void EnableGrids();
    void SetNames();
    void InitMakeup();
    // The lineup dialog for this pair (F5, "Subs && &Lineup F5", and first when the league
    // always shows the lineup); true when it rebuilt a side's order.
    bool ShowLineup();
    // Asks whether to print the form; the answer is left in MsgAnswer.
    void PrintTheForm();
    // Prints both grids on `printer` (Print Form draws on the current printer).
    bool PrintForm(plat::PrintSurface& printer);

    // ---- The score grids (index 0 upper, 1 lower) ----
    void MSFlexGrid1_GotFocus(int index);
    void MSFlexGrid1_EnterCell(int index, int row, int col);
    void MSFlexGrid1_LeaveCell(int index);
    void MSFlexGrid1_Click(int index);
    void MSFlexGrid1_MouseDown(int index);
    // A character typed into grid `index`, as the old key codes: 13 Enter, 27 Esc, 8 Backspace.
    void MSFlexGrid1_KeyPress(int index, int key);

    // ---- Buttons and boxes ----
    void Command1_Click(); // "&OK"
    void Command2_Click(); // "&Cancel", also Options > "&Exit"
    void Command3_Click(); // "&Back", also "!" and F6
    void Command4_Click(); // "&Next", also a double quote and F7
    void Command5_Click(); // "Subs && &Lineup F5"
    void Command6_Click(); // "&Show Match Wins"
    void Command7_Click(); // "&Recalculate"
    void Command8_Click(); // Override Wins
    void Calculator_Click();
    void Check_MouseUp(int side, int box);
    void mnuOptions_Click(int index);
    void mnuHelp_Click(int index);

    // Shows the model's boxes, captions and button states.
    void ShowState();

    scoring::PairEntry Pair;   // the pair's grids and state
    scoring::EntryLayout Layout;
    int16_t KeepValues = 0;     // -1 while the grids are laid out again keeping their values

    std::array<plat::GridView*, 2> MSFlexGrid1{}; // score grids
    std::array<plat::GridView*, 2> MSFlexGrid2{}; // series grids
    std::array<QCheckBox*, scoring::kWinBoxes> Check1{};
    std::array<QCheckBox*, scoring::kWinBoxes> Check2{};
    QFrame* Frame1 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;
    QPushButton* Command4 = nullptr;
    QPushButton* Command5 = nullptr;
    QPushButton* Command6 = nullptr;
    QPushButton* Command7 = nullptr;
    QPushButton* Command8 = nullptr;
    QPushButton* Command9 = nullptr;  // "Bottom" points
    QPushButton* Command10 = nullptr; // "Top" points
    QToolButton* Calculator = nullptr;
    QMenuBar* MenuBar = nullptr;
    std::map<int, QAction*> mnuOptions;
    std::map<int, QAction*> mnuHelp;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void reject() override;

private:
    void placeControls();
    void moveFocusOn(int fromSide);
    void hint(const QString& text);
};
