#pragma once
// "Alternate Standing Sheet": which of the fourteen sections the alternate standing sheet prints
// and in what order (the recipe "Menu.Tqk", reports/AltStandingSheet.h), colour or black, whether
// the sections stop for their options (Go / Stop), and the option dialogs of single sections.
// Colour and Go / Stop change the configuration at once, also when the dialog is then cancelled;
// the order and the selection are written by OK (and by Clear, which writes the default list).
// RetCode 0 after OK, 27 after Cancel, Exit, Esc or the close box; SplitAsked 0 on every close.
#include <QDialog>

#include <array>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QStatusBar;
class QToolBar;
class QToolButton;

class frmAltStandings : public QDialog {
    Q_OBJECT
public:
    frmAltStandings();

    // Centred; the toolbar's pairs, Up and the bypass box from the configuration.
    void Form_Load();
    // The list from "Menu.Tqk" (the default list when there is none), then the count. Runs when
    // the dialog shows and whenever one of its option dialogs has closed: changes not yet saved
    // give way to the stored recipe.
    void Form_Activate();

    // The fourteen texts unselected, the count 0.
    void FillDefaultMenu();
    // Counts the items beginning with ">P": none disables Up, Down, Top and Bottom, any enables
    // OK; Label1 shows the count.
    void CaptionCount();
    // Selects or unselects the current item, then regroups the list with one exchange pass so that
    // the selected items stand first.
    void ToggleMenuItem();
    // Double click, Enter or Space in the list: ToggleMenuItem, then one row down unless last.
    void List1_Select();
    // A row became current: Up, Down, Top and Bottom by its place.
    void List1_Click();
    // The list into "Menu.Tqk", the bypass box into the configuration (memory). False when the
    // recipe could not be written (the user was told).
    bool SaveMenu();
    void MoveUp();
    void MoveDown();
    void MoveTop();
    void MoveBottom();

    // Toolbar button `index`, 1 to 10.
    void Toolbar1_ButtonClick(int index);
    void Command1_Click(); // OK
    void Command2_Click(); // Cancel
    void Command3_Click(); // Help
    void Command5_Click(); // the comment editor
    void Command6_Click(); // "Track High Games"
    void Command7_Click(); // "Top Average Options"
    void Command8_Click(); // the recap's "Print Options"
    void Command10_Click(); // "News Paper Report"
    void Command11_Click(); // "Most Improved"
    void Command12_Click(); // "Change Editors"

    QToolBar* Toolbar1 = nullptr;
    // Buttons(1) to Buttons(10); Buttons[0] is unused.
    std::array<QToolButton*, 11> Buttons {};
    QListWidget* List1 = nullptr;
    QLabel* Label1 = nullptr; // the count
    QLabel* Label2 = nullptr; // "Items Selected"
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;
    QGroupBox* Frame1 = nullptr; // "[ Modify Options Before Printing ]"
    QPushButton* Command5 = nullptr;
    QPushButton* Command6 = nullptr;
    QPushButton* Command7 = nullptr;
    QPushButton* Command8 = nullptr;
    QPushButton* Command10 = nullptr;
    QPushButton* Command11 = nullptr;
    QPushButton* Command12 = nullptr;
    QCheckBox* Check1 = nullptr; // "Always bypass this form when printing"
    QStatusBar* StatusBar1 = nullptr;

    // Set only by OK.
    bool OkFlag = false;

    void reject() override; // Esc and the close box: Cancel
    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Runs an option dialog, then refreshes the list as an activation does.
    void runOptionDialog(void (*show)());
    void setButtonsEnabled(int first, int last, bool enabled);

    QButtonGroup* colourPair_ = nullptr;
    QButtonGroup* modePair_ = nullptr;
    bool shown_ = false;
};

// Print > "&Alternate Standing Sheet" and Configure > "Configure &Alternate Standing Sheet": the
// dialog made, run modally and unloaded.
void ShowAltStandings();
// The dialog while it is loaded, else null.
frmAltStandings* AltStandingsIfLoaded();
