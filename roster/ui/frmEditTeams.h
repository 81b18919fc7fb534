#pragma once
// "Edit Teams Bowlers and Subs": the modeless window in which the secretary mends the loaded week
// by hand. The grids hold the edits until a write-back puts them into the week tables and the
// master records (ExitEditTeams: OK, toolbar Exit, Esc in a grid); the week file is written only
// by "&Save Tql". The address grid is written into "BowlrRec.Tqk" by the same write-back and by
// "&Save Tqk". The fourth tab shows one team, one bowler or one bowler's address and card data as
// a page; the pages hold nothing of their own and write every change straight into the grid row
// they show (frmEditTeamsPages.cpp). "&Find" moves the current grid to a name chosen from a list.
#include "platform/Grid.h"
#include "roster/AddressGrid.h"
#include "roster/BowlerGrid.h"
#include "roster/TeamGrid.h"

#include <QDialog>
#include <QPointer>

#include <array>
#include <cstdint>

class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QRadioButton;
class QMenu;
class QMenuBar;
class QPushButton;
class QStatusBar;
class QTabWidget;
class QToolBar;
class QWindow;

namespace plat {
class GridView;
}

class frmEditTeams : public QDialog {
    Q_OBJECT
public:
    explicit frmEditTeams(QWidget* parent = nullptr);
    ~frmEditTeams() override;

    void Form_Load();
    void Form_Activate();
    void SSTab1_Click(int previousTab);
    void Toolbar1_ButtonClick(int button);
    void Command1_Click(); // "&OK"
    void Command2_Click(); // "&Cancel"
    void Check1_Click();   // "Open up blank rows"
    void mnuFiles_Click(); // "E&xit": no write-back, no question
    void mainTips_Click(int index);
    void mnuOptions_Click(int index);
    // Print items 1-8: the printout of the shown address rows in the report viewer, formal names.
    void mnuPrint_Click(int item);
    // Writes the printout of `item` into "Screen.Txt" and sets ReportName and PrintoutNo; RetCode
    // 27 when the top-lines question of a label sheet was cancelled.
    void PrintLabels(int item);

    // Writes the grids back into the week tables and the master records; the window stays.
    void ExitEditTeams();
    // OK's closing: write-back, RetCode 0, the window unloaded.
    void closeAsOk();

    // The team grid (its tab's operations).
    void StuffGrid1();
    void StuffGridScore1();
    void MSFlexGrid1_EnterCell(int row, int col);
    void MSFlexGrid1_LeaveCell();
    void MSFlexGrid1_Scroll();
    void openText1(const QString& text, bool selectAll);
    void Text1_KeyPress(QKeyEvent* event);
    void Text1_LostFocus(int row, int col);
    void FindBlindTeam();
    void StatusbarTeams();
    void SyncGrid2TeamName();

    // The bowler and sub grid (its tab's operations).
    void StuffGrid2();
    void StuffGridScore2();
    void MSFlexGrid2_EnterCell(int row, int col);
    void MSFlexGrid2_LeaveCell();
    void MSFlexGrid2_MouseDown();
    void MSFlexGrid2_DblClick();
    void MSFlexGrid2_Scroll();
    void openText2(const QString& text, bool selectAll);
    void Text2_LostFocus(int row, int col);
    void SetMaxLenText2();
    void StatusbarScores();
    // Copies the name parts of the bowler grid's row EditRow to the address row of the same record.
    void SyncGrid2ToGrid3();
    // Puts the cursor of the bowler grid on the first bowler of the grid and gives it the focus.
    void focusFirstBowler();

    // The name and address grid (its tab's operations).
    void StuffGrid3();
    void StuffGridScore3();
    void StuffCityCombo();
    // Copies the name parts of address row `row` to the bowler grid's row of the same record.
    void SyncGrid3ToGrid2(int row);
    void StatusbarAddress();
    void SetMaxLenText3();
    void MSFlexGrid3_EnterCell(int row, int col);
    void MSFlexGrid3_MouseDown(int xTwips);
    void MSFlexGrid3_DblClick();
    void MSFlexGrid3_Scroll();
    void StuffCboText();
    void CboAuto_Change();
    void Text3_LostFocus(int row, int col);
    void MaskEdBox1_LostFocus(int row, int col);
    void CboAuto_LostFocus(int row);
    // The toolbar's sorts of the address grid on its selected columns.
    void SortAddresses(bool ascending);
    // Options item 4: the shown rows appended to "NameAddress.txt".
    void WriteNameAddressFile();

    // Finding a name: the toolbar's "&Find".
    void FindRoutine();
    void FindMe();
    void ScrollDown();
    // The bowler page's chooser moved the bowler grid to its bowler; Back and Next follow.
    void FindCurrentRow();

    // The record pages of the fourth tab.
    void StuffTeamText();
    void SyncTeamTextToGrid(); // reads the grid into the team page
    void Combo1_Click();
    void StuffBowlerText();
    void SyncBowlerTextFromGrid();
    void Combo2_Click();
    void Text5_LostFocus(int index);
    void Option1_Click(int index); // "Male", "Female"
    void Option2_Click(int index); // "Calculate", "Keep"
    void Check2_Click();           // "Junior"
    void Check3_Click();           // "Pacer", "Pre bowl", "Team Captain"
    void Check4_Click();           // "ABC/WIBC"
    void StuffAddressText();
    void FindCurrentRow3();
    void Combo3_Click();
    void StuffFullAddress();
    void SyncBowlerTextToGrid3();
    void Text6_LostFocus(int index);
    // Adds the card page's city to the city list when the list lacks it.
    void StuffCityList();
    void CitySearch();
    void List1_Click();
    void SetCityAndZip();
    void Option3_Click(int index);
    // "&Back" and "&Next" of page 0 (teams), 1 (bowlers) or 2 (sanction cards).
    void Back_Click(int page);
    void Next_Click(int page);
    void SSTab2_Click();
    // Small screens: the sanction card page takes the room of OK, Cancel and "Open up blank rows".
    void ApplySmallScreen();

    QMenuBar* menuBar = nullptr;
    QMenu* mnuFilesMain = nullptr;
    QMenu* mnuMainPrint = nullptr;
    QMenu* mnuOptionsMain = nullptr;
    QMenu* mainTips = nullptr;
    std::array<QAction*, 5> mnuOptions {}; // 1..4 used
    std::array<QAction*, 9> mnuPrint {};   // 1..8 used
    QToolBar* Toolbar1 = nullptr;
    std::array<QAction*, 10> Buttons {}; // 1..9
    QFrame* Frame1 = nullptr;
    QTabWidget* SSTab1 = nullptr;
    plat::GridView* MSFlexGrid1 = nullptr;
    QLineEdit* Text1 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QCheckBox* Check1 = nullptr;
    plat::GridView* MSFlexGrid2 = nullptr;
    QLineEdit* Text2 = nullptr;
    plat::GridView* MSFlexGrid3 = nullptr;
    QLineEdit* Text3 = nullptr;
    QComboBox* CboAuto = nullptr;
    QLineEdit* MaskEdBox1 = nullptr; // dates, "##/##/####"
    QLineEdit* MaskEdBox2 = nullptr; // social security numbers, "###-##-####"
    std::array<QLabel*, 4> Legend {}; // Label11..Label14
    QTabWidget* SSTab2 = nullptr;
    QComboBox* Combo1 = nullptr;
    QComboBox* Combo2 = nullptr;
    QComboBox* Combo3 = nullptr;
    std::array<QPushButton*, 3> BackButton {}; // Command3, Command5, Command7
    std::array<QPushButton*, 3> NextButton {}; // Command4, Command6, Command8
    QLabel* Label3 = nullptr;  // "Team No"
    QLabel* Label5 = nullptr;  // "Record No." of the bowler page
    QLabel* Label10 = nullptr; // "Record No." of the sanction card page
    std::array<QLineEdit*, 27> Text4 {};
    std::array<QLineEdit*, 28> Text5 {};
    std::array<QRadioButton*, 2> Option1 {};
    std::array<QRadioButton*, 2> Option2 {};
    QCheckBox* Check2 = nullptr;
    std::array<QCheckBox*, 3> Check3 {};
    QCheckBox* Check4 = nullptr;
    std::array<QLineEdit*, 14> Text6 {};
    QLineEdit* MaskEdBox3 = nullptr; // social security number, "###-##-####"
    QLineEdit* MaskEdBox4 = nullptr; // birthday, "##/##/####"
    std::array<QRadioButton*, 4> Option3 {};
    QListWidget* List1 = nullptr; // the city list under the city box
    QStatusBar* StatusBar1 = nullptr;

    plat::Grid Grid1;
    roster::TeamGridFill TeamFill;
    QString OldTeamName;
    plat::Grid Grid2;
    roster::BowlerGridFill BowlerFill;
    // What the bowler record page shows of the temporary average (the page itself comes with the
    // record pages).
    roster::BowlerPageFigures BowlerPage;
    plat::Grid Grid3;
    // The city list of CboAuto (the sanction card page's list takes the same entries).
    QStringList CityList;
    int16_t Completing = 0;
    int16_t CitySkipStateZip = 0;

    int16_t FillingLists = 0;
    int16_t CityListQuiet = 0;
    // The screen's height; below 8000 twips the small-screen rules apply.
    int ScreenTwips = 0;

    int16_t FillingGrids = 0;
    int16_t FindInProgress = 0;
    int LastRow = 0;
    int LastCol = 0;
    int16_t MovingUp = 0;
    int EditRow = 0;
    int EditCol = 0;
    int16_t SavedDataChanged = 0;
    int16_t SavedBlindTeamNo = 0;
    // Whether the week tables were written into since the last activation or "&Save Tql": Cancel
    // then cannot claim the week is as it was.
    bool WroteWeekTables = false;
    // Whether a grid cell was edited since the last fill or write-back.
    bool GridEdited = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    bool gridKeyPress(QKeyEvent* event);
    void commitText1();
    void hideText1();
    void moveRight();
    bool grid2KeyPress(QKeyEvent* event);
    bool text2KeyPress(QKeyEvent* event);
    void commitText2();
    void moveRight2();
    // The in-cell box of either grid: laid over cell (row, col) of `view`, or put away.
    void openBox(plat::GridView* view, QLineEdit* box, int maxLen, bool left, const QString& text, bool selectAll);
    static void hideBox(plat::GridView* view, QLineEdit* box);
    void markChanged();
    bool grid3KeyPress(QKeyEvent* event);
    bool text3KeyPress(QKeyEvent* event);
    bool maskKeyPress(QLineEdit* box, QKeyEvent* event);
    bool cboKeyPress(QKeyEvent* event);
    void openText3(const QString& text, bool selectAll);
    void openMask(QLineEdit* box, const QString& text, int selectFrom);
    void openCbo();
    void enterAddress();
    void moveRight3();
    void hideAddressEditors();
    bool cboHasFocus() const;
    void placeOver(plat::GridView* view, QWidget* editor, int row, int col, int extraTwips);
    void onFocusWindowChanged(QWindow* now);
    void unloadForm();
    bool askUnsaved();
    void buildRecordPages(QWidget* tab);
    bool pageEvent(QObject* watched, QEvent* event);
    bool isPageBox(const QObject* watched) const;
    // The lost-focus work of the page box that has the focus, before the pages are left.
    void commitPageBox();
    // A masked box of the card page into its cell of the chosen address row.
    void putMaskBox(QLineEdit* box);
    int bowlerPageRow() const;
    roster::BowlerPageFigures pageFigures() const;
    void showPageFigures(const roster::BowlerPageFigures& page);
    void colourGenderOptions();
    void placeList1();
    void stepCityList(int by);
    QComboBox* pageCombo(int page) const;

    QPointer<QWindow> lastWindow_;
    int curRow_ = -1;
    int curCol_ = -1;
    int curRow2_ = -1;
    int curCol2_ = -1;
    int maskRow_ = 0; // the cell the shown masked box was opened over
    int maskCol_ = 0;
    bool placingCbo_ = false;
    bool resending_ = false; // a key sent again with its capital passes the filters
    bool closing_ = false;
    int shownTab_ = 0; // the editor tab shown, for the record pages' page on entering
    bool citySearching_ = false;
};

// Opens the editor without waiting (an open one comes to the front); RetCode as the callers set it.
void ShowEditTeamsForm();
// The open editor, if any.
frmEditTeams* EditTeamsIfLoaded();
// Closes an open editor as its OK does, so that what it holds reaches the week before another
// function of the main window uses the week.
void CloseEditTeamsAsOk();
