#pragma once
// "Track High Games": the six marks of the counts listing (reports/ThresholdCounts.h), the column
// beside the names, what the first count column shows, and the listing's order. Any closing but
// Cancel stores the options and writes the configuration; Cancel leaves RetCode 27.
#include <QDialog>

#include <array>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class frmConfigureAltStandings : public QDialog {
    Q_OBJECT
public:
    frmConfigureAltStandings();

    void Form_Load();
    // When the dialog shows: the options into the controls; all six marks at 0 offer the
    // defaults (taken without asking when opened from the individual recaps, ReportName "InRecap").
    void Form_Activate();
    // The help line of threshold box `index` (0 to 5), its text selected whole.
    void Text1Help(int index);
    // An empty box becomes "0"; a text that is not a whole number beeps and shows the stored mark.
    void Text1_LostFocus(int index);
    // The options into ConstantRec, the configuration written, the dialog closed.
    void SaveThresholdOptions();
    void Command1_Click(); // OK
    void Command2_Click(); // "&Re Count 175, 200 Games"
    void Command3_Click(); // Cancel
    void Command4_Click(); // Help
    void Command5_Click(); // "&Set to Defaults"

    QGroupBox* Frame1 = nullptr; // "[ Alter the 175 200 Games]"
    std::array<QLineEdit*, 6> Text1 {};
    std::array<QLabel*, 6> Label1 {};
    QPushButton* Command5 = nullptr;
    QPushButton* Command2 = nullptr;
    QGroupBox* Frame2 = nullptr; // "[Print option below next to the bowlers names]"
    QComboBox* Combo1 = nullptr;
    QGroupBox* Frame3 = nullptr; // "[ Options For High Games (175 - 200 etc )]"
    std::array<QRadioButton*, 5> Option4 {};
    QCheckBox* Check1 = nullptr;
    QGroupBox* Frame4 = nullptr; // "[Print the 175 200 games in what order ]"
    std::array<QRadioButton*, 2> Option1 {};
    QPushButton* Command1 = nullptr;
    QPushButton* Command3 = nullptr;
    QPushButton* Command4 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr; // the help line
    QLabel* Label6 = nullptr;

    void reject() override; // Esc and the close box store the options, as OK

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    bool centred_ = false;
    bool closing_ = false;
};

// The threshold dialog's request (core/Requests.h): made, run modally and unloaded.
void ShowConfigureAltStandingsForm();
