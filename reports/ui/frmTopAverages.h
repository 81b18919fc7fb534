#pragma once
// "Top Average Options": what stands beside the names, the order, the number of places, the
// decimals and the fewest games of the top averages (reports/TopAverages.h). OK stores them and
// writes the configuration; Cancel leaves RetCode 27.
#include <QDialog>

#include <array>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class frmTopAverages : public QDialog {
    Q_OBJECT
public:
    frmTopAverages();

    void Form_Load();
    void Form_Activate();
    // The three boxes, the order and the name option into ConstantRec.
    void StuffVars();
    // An empty box becomes "0"; a text that is not a whole number beeps and shows the stored
    // value; a count above the league's bowlers is refused with a message and the focus back.
    // False when the box was refused.
    bool Text1_LostFocus(int index);
    void Command1_Click(); // OK
    void Command2_Click(); // Cancel

    QLabel* Label2 = nullptr; // "Options To Print Next To Bowler's Names"
    QComboBox* Combo1 = nullptr;
    QGroupBox* Frame1 = nullptr; // "Sort Averages This Way"
    std::array<QRadioButton*, 2> Option1 {};
    std::array<QLabel*, 3> Label1 {}; // "Number of averages", "to print, from 1 to", the maximum
    std::array<QLineEdit*, 3> Text1 {};
    QLabel* Label3 = nullptr; // the decimals
    QLabel* Label4 = nullptr; // "3 decimal places will return a 2 place Carryover"
    QLabel* Label5 = nullptr; // the fewest games
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;

    void reject() override; // Esc acts as OK

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int maximum_ = 0;
    bool centred_ = false;
    bool checking_ = false;
    bool closing_ = false;
};

// The top averages' request (core/Requests.h): made, run modally and unloaded.
void ShowTopAveragesForm();
