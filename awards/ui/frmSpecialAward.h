#pragma once
// "Earned Awards": the league's award settings, and the printing of the earned awards of the
// loaded week or of the whole season. A print hides the dialog (ending its modal showing) with
// RetCode 26 (nothing listed) or 0; PrintSpecialAwards then shows the result and unloads it.
// Cancel and Esc leave RetCode 27 and unload it without writing the configuration.
#include "awards/AwardsListing.h"

#include <QDialog>

#include <array>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace plat {
class FormKeys;
}

class frmSpecialAward : public QDialog {
    Q_OBJECT
public:
    frmSpecialAward();

    // Fills the boxes from the settings (thresholds of 0 become 999 first) and brings the first
    // tab forward.
    void Form_Load();
    // The boxes as settings.
    AwardSettings Settings() const;
    // The boxes into the configuration (and the show-after-input choice into the loaded week).
    void StuffSpecial();
    void Command1_Click(int index); // "Print Weekly Awards", "Print Yearly Awards"
    void Command2_Click();          // "Cancel"
    void Command3_Click();          // "Help"
    void Command4_Click();          // "Apply"
    void Check1_Click();
    // A threshold box left holding no number reads "999".
    void Threshold_LostFocus(QLineEdit* box);

    QTabWidget* SSTab1 = nullptr;
    std::array<QCheckBox*, 8> Check1{};
    std::array<QLineEdit*, 2> Text1{};
    std::array<QLineEdit*, 2> Text2{};
    std::array<QLineEdit*, 2> Text3{};
    std::array<QLineEdit*, 3> Text4{};
    QLabel* Label2 = nullptr; // the hint line of the men's tab
    QLabel* Label3 = nullptr; // the hint line of the women's tab
    std::array<QPushButton*, 2> Command1{};
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;
    QPushButton* Command4 = nullptr;

    void reject() override; // Esc: Cancel

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The eight threshold boxes in settings order.
    std::array<QLineEdit*, 8> thresholds() const;

    plat::FormKeys* keys_ = nullptr;
};

frmSpecialAward& SpecialAwardForm();
frmSpecialAward* SpecialAwardFormIfLoaded();
// Drops the dialog without the closing's writing (UnloadSpecialAward does that).
void DropSpecialAwardForm();
// The dialog modally (the menu road).
void ShowSpecialAward();
