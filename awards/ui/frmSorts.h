#pragma once
// The sorts window "Bowler Sorts": the loaded week's teams and bowlers in two grids, one per tab,
// sortable on any column, the bowler grid narrowed by gender, for this or an older week. A
// maximised child of the main window, shown modelessly. The grids' data is awards/Sorts.h's.
#include "platform/Grid.h"

#include <QMainWindow>
#include <QString>

#include <array>
#include <cstdint>

class QAction;
class QFrame;
class QMenu;
class QStatusBar;
class QTabWidget;
class QToolBar;
class QToolButton;

namespace plat {
class GridView;
}

class frmSorts : public QMainWindow {
    Q_OBJECT
public:
    frmSorts();
    ~frmSorts() override;

    // Load: fills both grids and selects the tab RetCode asks for (100 teams, else bowlers).
    void Form_Load();
    // Activation: the team grid's cursor to row 2 and its first column (what the Home key did),
    // then a RetCode of 100-150 (200-250) selects the team (bowler) tab and grid column
    // RetCode - 100 (- 200); RetCode becomes 0.
    void Form_Activate();

    void StuffGrid1();
    void StuffGrid2();
    void ClearGrid();
    void Sorts();
    void StatusbarTeams();
    void StatusbarScores();
    void EnableButtons();

    // The toolbar's buttons, the gender drop-down (1..7) and the menus.
    void Exit_Click();
    void Open_Click();
    void Print_Click();
    void DSorts_Click();
    void ASorts_Click();
    void Gender_Click(int gender);
    void Clear_Click();
    void mnuFiles_Click(int index);   // 1 Open, 3 Exit
    void mnuTSorts_Click(int index);  // the ten team sorts reports
    void mnuBSorts_Click(int index);  // the thirteen bowler sorts reports
    void mnuPrint_Click(int index);   // 1 Print Teams, 2 Print Bowlers
    void SSTab1_Click();

    // The grids' data, read by the grid printouts in their present order.
    plat::Grid TeamGrid;
    plat::Grid BowlerGrid;

    // Window state while the window is loaded.
    int16_t SortDescending = -1;
    QString OpenedWeekFile;
    int16_t OtherWeekOpened = 0;
    int16_t FillingBowlerGrid = 0;

    QFrame* Frame1 = nullptr;
    QTabWidget* SSTab1 = nullptr;           // "&Teams", "&Bowlers"
    plat::GridView* MSFlexGrid1 = nullptr;  // the team grid
    plat::GridView* MSFlexGrid2 = nullptr;  // the bowler grid
    QToolBar* Toolbar1 = nullptr;
    std::array<QToolButton*, 8> Buttons{};  // 1..7 in toolbar order
    QMenu* mnuGender = nullptr;             // the "&Gender" drop-down
    std::array<QAction*, 8> mnuGenderItems{};
    QStatusBar* StatusBar1 = nullptr;
    QMenu* mnuFilesMenu = nullptr;
    std::array<QAction*, 4> mnuFiles{};     // 1 Open, 2 separator, 3 Exit
    QMenu* mnuTSortsMenu = nullptr;
    std::array<QAction*, 11> mnuTSorts{};   // 1..10
    QMenu* mnuBSortsMenu = nullptr;
    std::array<QAction*, 14> mnuBSorts{};   // 1..13
    QMenu* mnuPrintMenu = nullptr;
    std::array<QAction*, 3> mnuPrint{};     // 1 teams, 2 bowlers

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenus();
    void buildToolbar();
    void printTeams();
    void printBowlers();
    bool teamsShown() const;
};

// Sorts > "&Team Sorts" (RetCode 100) and "&Bowler Sorts" (200): shows the window, made and
// loaded on first use, maximised in the main window; a second use shows it again. The tab and
// column of RetCode are applied here, since the menu clears RetCode once the window is up.
void ShowSorts();
// The window while it is loaded; null otherwise.
frmSorts* SortsIfOpen();
// Closes the window as its Exit does (the standing-sheet options close it when they close).
void UnloadSorts();
