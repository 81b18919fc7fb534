#pragma once
// "Edit High Scores": picks one of the season's 20 high-score lists for the editor. RetCode holds
// the chosen list (1 to 20, list 1 unless another is clicked), 27 when cancelled. The picker stays
// loaded after it closes, until UnloadEdHigh: the editor reads the lists' captions from it.
#include <QDialog>

#include <array>

class QPushButton;
class QRadioButton;

class frmEdHigh : public QDialog {
    Q_OBJECT
public:
    frmEdHigh();

    void Form_Load() {}
    void Form_Activate();
    void Option1_Click(int index);
    // As a click, then as OK.
    void Option1_DblClick(int index);
    void Command1_Click(); // "&OK"
    void Command2_Click(); // "&Cancel"
    void Command3_Click(); // "&Help"

    std::array<QRadioButton*, 20> Option1{};
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;

public slots:
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// Edit > "&High Games": the picker, modal, loaded on first use.
void ShowEdHigh();
// The loaded picker, loaded (hidden) when it is not.
frmEdHigh& EdHighForm();
void UnloadEdHigh();
