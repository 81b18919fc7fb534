#pragma once
// "News Paper Report": the minimums and the parts of the configured newspaper report
// (reports/NewsFiles.h). OK stores them, writes the configuration and builds the scratch files;
// the caller prints them. Cancel leaves RetCode 27 and builds nothing.
#include <QDialog>

#include <array>
#include <cstdint>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace plat {
class FormKeys;
}

class frmNewsPaper : public QDialog {
    Q_OBJECT
public:
    frmNewsPaper();

    void Form_Load();
    void Form_Activate();
    // With "Print team high scores" ticked the team count box shows 1; without it the stored team
    // count is 0.
    void TestTeam();
    // The seven boxes and the three choices into the configuration, which is written.
    void StuffNews2();
    // A blank box shows "0"; a text that is not a whole number from -32768 to 32767 beeps and
    // shows the stored value again (false). Leaving the women's series box runs TestTeam.
    bool Text1_LostFocus(int index);
    void Check1_Click(int index);
    void OKButton_Click();
    void Command2_Click(); // Cancel

    void reject() override; // Esc is Cancel

    std::array<QLabel*, 7> Label1 {};
    std::array<QLineEdit*, 7> Text1 {};
    std::array<QCheckBox*, 3> Check1 {};
    QPushButton* OKButton = nullptr;
    QPushButton* Command2 = nullptr;

private:
    // The configuration field that box `index` edits.
    static int16_t& Stored(int index);

    plat::FormKeys* keys_ = nullptr;
    bool closing_ = false;
};

// Print > "&News Paper Reports" > "&Configure News Paper Report": the dialog made, run modally
// and unloaded. RetCode is 27 when it was cancelled.
void ShowNewsPaper();
