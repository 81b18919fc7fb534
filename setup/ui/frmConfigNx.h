#pragma once
// "Configuration": every rule of the league in one modeless dialog of seven tabs. With a week file
// in the league folder it edits the league and OK saves and closes; without one it is the new
// league's wizard: OK steps through the tabs and the OK on the last tab saves and starts the
// league. One file per tab (frmConfigNx<Tab>.cpp) builds the tab, loads it and stores it.
#include "setup/ConfigOfficers.h"

#include <QDialog>

#include <array>
#include <functional>

class QAbstractButton;
class QCheckBox;
class QLabel;
class QLineEdit;
class QMenuBar;
class QPushButton;
class QRadioButton;
class QStatusBar;
class QTabWidget;
class QWidget;

namespace plat {
class FormKeys;
}

class frmConfigNx : public QDialog {
    Q_OBJECT
public:
    frmConfigNx();

    void Form_Load();
    void Form_Activate();
    void Command2_Click(); // OK
    void Command3_Click(); // Cancel
    void Command4_Click(); // Help
    void mnuExit_Click();  // Files > Exit
    void mnuPrint_Click(); // Print > Print Configuration Report
    void mnuHelp_Click();

    // Loading one tab from the record and the week; storing every tab (then the record is saved).
    void FillOfficers();
    void FillTeamsText();
    void FillScoring();
    void FillPoints();
    void FillBlinds();
    void FillCustom1();
    void FillCustom2();
    void StuffVars();
    // Custom 1 and Custom 2: the status-bar help of one field; each brings up its tab.
    void ShowStatusCustom1A(int index); // Text9(index)
    void ShowStatusCustom1B(int index); // Text11(index)
    void ShowStatusCustom1C(int index); // Check7(index), shown when the box is left
    void ShowStatusCustom2A();          // Check6
    void ShowStatusCustom2B(int index); // Text8(index)

    // The treasurer-only box applied to the main window's Input menu at once.
    void TreasurerOnly();
    void PrintVars();
    void ShowStatusOfficers(int index);
    void ShowStatusTeams(int index);

    // Scoring: the team-handicap option's rule (index 0 to 3) and the rule of the gender boxes;
    // both fill the boxes they enable from the record, never from what was typed.
    void EnableHandicaps(int index);
    void HideUnhideScores();
    void ShowStatusScoring0(int index); // Option2(index)
    void ShowStatusScoring1(int index); // Check2(index)
    void ShowStatusScoring2(int index); // Text3(index)
    // Points: the total line, brought to the front with its tab.
    void CalcPoints();
    void ShowStatusPoints0(int index); // Text4(index)
    void ShowStatusPoints1(int index); // Text6(index)
    void ShowStatusPoints2(int index); // Text7(index)
    void ShowStatusPointsCheck();      // Check3
    // Blinds: the enabling rule (index 0 or 2; above 2 it does nothing) and the pins-to-drop format
    // (index 0 or 1).
    void HideBlinds(int index);
    void FormatBlindScores(int index);
    void Command7_Click(); // "&More Options"
    void ShowStatusBlinds(int index);  // Text5(index)
    void ShowStatusBlinds1(int index); // Check4(index)

    // -1 after Enter or Down moved the focus on, 0 after Up.
    int MovingForward() const;
    // The value DataChanged had when the dialog was loaded.
    int DataChangedAtOpen = 0;
    // True while the dialog runs as the new league's wizard (no week file when it was loaded).
    bool WizardMode() const { return wizard_; }

    QWidget* Frame2 = nullptr;
    QTabWidget* SSTab1 = nullptr;
    QPushButton* Command2 = nullptr; // "&OK"
    QPushButton* Command3 = nullptr; // "&Cancel"
    QPushButton* Command4 = nullptr; // "&Help"
    QLabel* SoundIcon = nullptr;
    QStatusBar* StatusBar1 = nullptr;
    QMenuBar* MenuBar = nullptr;
    // Custom 1: average options, special handicaps, miscellaneous options.
    std::array<QLineEdit*, 5> Text9{};
    std::array<QLineEdit*, 6> Text11{};
    std::array<QCheckBox*, 3> Check7{};
    // Custom 2: bonus points, Peterson points, the field system, the formats.
    QCheckBox* Check6 = nullptr;        // blind match point
    std::array<QLineEdit*, 9> Text8{};  // Text8(8) the winning margin, Text8(1) its points
    QCheckBox* Check5 = nullptr;        // Peterson points
    QCheckBox* Check10 = nullptr;       // field system
    QCheckBox* Check11 = nullptr;       // series points in the field system
    std::array<QCheckBox*, 2> Check8{}; // USA format, European dates

    // Officers.
    std::array<QLineEdit*, 14> Text1{};
    std::array<QLabel*, 12> Label1{}; // the labels of the Officers tab
    QCheckBox* Check1 = nullptr;  // "Auto proper case"
    QCheckBox* Check9 = nullptr;  // treasurer only
    QCheckBox* Check13 = nullptr; // track the bowlers' finances
    // Teams.
    std::array<QLineEdit*, 3> Text2{};
    std::array<QLabel*, 6> Label2{};
    // Scoring.
    std::array<QRadioButton*, 4> Option2{}; // team-handicap method
    std::array<QCheckBox*, 5> Check2{};     // use handicaps, adult male, adult female, junior male, junior female
    std::array<QLineEdit*, 8> Text3{};      // team %, team base, male %, base, female %, base, junior %, base
    std::array<QLabel*, 9> Label3{};
    // Points.
    std::array<QLineEdit*, 2> Text4{}; // points a game, for the series
    std::array<QLineEdit*, 2> Text6{}; // a bowler's game and series points
    std::array<QLineEdit*, 2> Text7{}; // games a night, highest game
    std::array<QLabel*, 5> Label6{};   // Label6(3) and Label6(4) name the bowler's points
    QCheckBox* Check12 = nullptr;      // scratch games earn points too
    QCheckBox* Check3 = nullptr;       // match points
    QCheckBox* Check14 = nullptr;      // match points kept separate
    QLabel* Label12 = nullptr;         // the total
    // Blinds.
    std::array<QLineEdit*, 8> Text5{};
    std::array<QCheckBox*, 8> Check4{}; // Check4(7) carries the week's bye/draw flag, never shown
    std::array<QLabel*, 8> Label5{};
    QLabel* Label15 = nullptr;
    QPushButton* Command7 = nullptr;

    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Each tab's page: its frames and fields, their places in the Enter order.
    void BuildOfficersTab(QWidget* page);
    void BuildTeamsTab(QWidget* page);
    void BuildScoringTab(QWidget* page);
    void BuildPointsTab(QWidget* page);
    void BuildBlindsTab(QWidget* page);
    void BuildCustom1Tab(QWidget* page);
    void BuildCustom2Tab(QWidget* page);
    // The part of StuffVars that stores one tab.
    void StuffOfficers();
    void StuffTeams();
    void StuffScoring();
    void StuffPoints();
    void StuffBlinds();
    void StuffCustom1();
    void StuffCustom2();
    // The four gender boxes of the Scoring tab: loaded with the Teams tab, and compared with the
    // record when a count box marks the week as changed.
    void FillGenderBoxes();
    bool GenderBoxesDiffer() const;
    void ScoringBoxLeft(int index);
    // The match-point box's rule.
    void MatchPointsClicked();
    // The total line from the boxes as they stand, without bringing up its tab.
    void ShowTotalPoints();
    void PointsBoxLeft(QLineEdit* box, int which);
    void BlindsBoxLeft(int index);
    // A Blinds check box entered or released: the week is marked changed.
    void BlindsCheckMarked();

    // A label, and an entry box named and described by the label beside it, its whole text
    // selected on entry.
    static QLabel* MakeLabel(QWidget* parent, const QString& name, const char* text);
    static QLineEdit* MakeBox(QWidget* parent, const QString& name, int maxLength, const char* text, QLabel* label);
    // Puts a text into a box from code: a box's width limits what is typed, never a value loaded or
    // put back, which would otherwise be cut (0.25 in a box of three characters).
    static void SetBoxText(QLineEdit* box, const QString& text);
    // Leaving the last field of a tab while moving forward brings up the next tab, unless the
    // focus has gone to a field of a tab already (a click back into a field leaves its tab up).
    void BringUpNextTab(int tab);
    // A refused entry: beep and message for each refusal, the text put back, the focus returned.
    void ApplyCheck(QLineEdit* box, const BoxCheck& check);
    void CountBoxLeft(int index);
    void CountBoxEdited();
    // Unloading by any way: the pairing dialog handed over to this dialog comes back.
    void Unload();
    static bool WeekFileExists();

    plat::FormKeys* keys_ = nullptr;
    QList<QWidget*> order_;
    bool wizard_ = false;

    // Custom 1 and Custom 2: the checks of a box when it is left, and the tab of the control that
    // has the focus brought to the front (help shown on leaving must not pull its tab back).
    void Custom1BoxLeft(QLineEdit* box, bool specialHandicap, int index);
    void Custom2BoxLeft(int index);
    void ShowFocusTab();
};

frmConfigNx& ConfigNxForm();
frmConfigNx* ConfigNxFormIfLoaded();
void UnloadConfigNx();
// Shows the configuration dialog modeless (on the tab ConfigStartTab names when RetCode is 222,
// as the new league's wizard when the league folder holds no week file). A second opening shows
// the dialog already open.
void ShowConfigNx();

// What closing the dialog runs when ReportName is "Schedule Only": the weekly pairing dialog
// installs it and shows itself again if it is still loaded (it never makes a fresh one).
void SetPairTeamHandBack(std::function<void()> handBack);
