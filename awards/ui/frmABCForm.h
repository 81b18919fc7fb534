#pragma once
// "ABC Form": the men's award application. The secretary picks a bowler of the loaded week (the
// men, and the women who hold the men's card), checks his data, ticks the achievements and
// prints; three applications share a letter sheet, which leaves the printer when full, on
// "E&ject Form" or when the dialog closes. The league block is kept in the configuration record
// (shared with the women's application); the member data is lost when the dialog closes.
//
// RetCode is cleared when the dialog loads; closing writes the league block unless it is 27.
#include "awards/AbcAwardForms.h"

#include <QDialog>

#include <array>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace plat {
class FormKeys;
class PrintSurface;
}

class frmABCForm : public QDialog {
    Q_OBJECT
public:
    frmABCForm();
    ~frmABCForm() override;

    void Form_Load();
    // Fills Combo1 with the listed bowlers of the week, sorted.
    void StuffAllNames();
    // The nine league boxes into their configuration fields (memory only).
    void StuffABCAwards();
    void UnloadCheckBoxes();
    // Everything the printout draws.
    AbcAwardForm Values() const;

    void Combo1_Click();
    void Check3_Click();
    void Command1_Click(); // "&Exit"
    void Command2_Click(); // "&Print Award Form"
    void Command3_Click(); // "&Help"
    void Command4_Click(); // "Select Printer"
    void Command5_Click(); // "E&ject Form"

    int SentCount() const { return sheet_.SentCount(); }
    int SheetCount() const { return sheet_.SheetCount(); }
    int copies() const { return copies_; }

    QTabWidget* SSTab1 = nullptr;
    std::array<QLineEdit*, 11> Text1 {}; // league block; 3 and 6 do not exist
    std::array<QLineEdit*, 22> Text3 {}; // 1..8, 19..21
    QComboBox* Combo1 = nullptr;
    QCheckBox* Check2 = nullptr; // "Print Social Security #"
    QCheckBox* Check3 = nullptr; // the list filter
    std::array<QCheckBox*, kAbcAchievements> Check1 {};
    QLabel* Label3_0 = nullptr; // the heading
    QLabel* Label3_9 = nullptr; // the average's caption
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr; // forms sent to the printer
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;
    QPushButton* Command4 = nullptr;
    QPushButton* Command5 = nullptr;

    void done(int result) override; // every closing ends an open sheet and writes the block

private:
    void selectFirst();

    plat::FormKeys* keys_ = nullptr;
    std::unique_ptr<plat::PrintSurface> printer_;
    AbcSheetCycle sheet_;
    int copies_ = 1;
    BowlerRec member_ {};
};

// Print > Awards > "&ABC Award Forms": the dialog modally.
void ShowAbcAwardsForm();
