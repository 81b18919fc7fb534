#pragma once
// "Edit High Games": the twelve places of one high-score list with holder and score. A holder is
// replaced by a team, bowler or sub picked from the name list, a score is retyped, and Back and
// Next page through the other lists. The lists change in memory only; the next save of the week
// writes them. Cancel puts back the list on display as it was when it was shown.
#include "awards/HiScoreEdit.h"

#include <QDialog>

#include <array>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class frmGetHiScores : public QDialog {
    Q_OBJECT
public:
    frmGetHiScores();

    // First display: the list from RetCode (0 counts as 1), its copy for Cancel, the page.
    void Form_Activate();
    // Fills the page of the list on display from the lists in memory.
    void FillPage();
    // The twelve boxes' values into the list on display, rounded.
    void StoreScores();

    void Option1_GotFocus(int index);
    // Leaving a score box: an empty box (or text that is no number) and a number beyond 32767 in
    // size are set to "0" and keep the focus, nothing stored; else the scores are stored, the
    // lists tidied and the page filled again.
    void Text2_LostFocus(int index);
    void Text2_Change();
    void Combo1_KeyPress(QKeyEvent* event);
    void Command5_Click(); // "Copy"
    void Command3_Click(); // "<& Back"
    void Command4_Click(); // "&Next >"
    void Command1_Click(); // "&OK"
    void Command2_Click(); // "&Cancel"
    void Command6_Click(); // "&Help"

    int List() const { return list_; }
    int Place() const { return place_; }
    // Whether the dialog's own keys are off (the name list has the focus).
    bool KeysOff() const { return keysOff_; }

    QLabel* Label1_0 = nullptr; // Label1(0)
    std::array<QLabel*, kHiScorePlaces> PlaceNo{};
    std::array<QRadioButton*, kHiScorePlaces> Option1{};
    std::array<QLineEdit*, kHiScorePlaces> Text2{};
    QComboBox* Combo1 = nullptr;
    QLabel* Text1 = nullptr;
    QPushButton* Command5 = nullptr;
    QPushButton* Command3 = nullptr;
    QPushButton* Command4 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command6 = nullptr;

public slots:
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The list on display changes to `list`: a fresh copy for Cancel and the page filled.
    void showList(int list);
    // After a stored change: the lists re-sorted and tidied and the page filled again.
    void storeTidyRefill();
    bool dialogKey(QWidget* control, QKeyEvent* event);
    void moveFocus(QWidget* from, bool forward);
    int indexOf(const std::array<QLineEdit*, kHiScorePlaces>& boxes, const QObject* watched) const;

    int list_ = 1;
    int place_ = 0;
    int fillCount_ = 0;
    bool shown_ = false;
    bool closing_ = false;
    bool keysOff_ = false;
    HiListCopy copy_{};
    HiScorePage page_;
    QList<QWidget*> order_;
};

// Edit > "&High Games" after the picker: the editor, modal, on the list RetCode names.
void ShowGetHiScores();
