#pragma once
// The two swap dialogs: "Swap Two Bowlers" (frmSwapMember) exchanges two roster slots, of one
// team or of two; "Swap Sub With Bowler" (frmSwapSub) exchanges a roster slot with an active sub.
// Both allow several swaps in one opening; Done and Cancel (or Esc) close them and the swaps made
// stay. A line is chosen by a click, or by Enter or Space on the list (Enter then goes on to the
// next list, and from the second to the swap button); a team heading beeps and chooses nothing.
// Each line carries its own slot or sub row, so the swap exchanges exactly the lines chosen.
#include <QDialog>

#include <array>

class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;

// What the two dialogs share: the lists, the chosen boxes, the buttons and the hint line.
class SwapForm : public QDialog {
    Q_OBJECT
public:
    // Refills the lists (on load and after every swap).
    virtual void LoadLists() = 0;
    // The swap of the two lines chosen.
    virtual void CommittSwap() = 0;

    void List1_Click(QListWidgetItem* item);
    void List2_Click(QListWidgetItem* item);
    void Command1_Click(); // the swap button
    void Command2_Click(); // "&Cancel"
    void Command3_Click(); // "&Done"

    QListWidget* List1 = nullptr;
    QListWidget* List2 = nullptr;
    QLabel* Label1 = nullptr; // heading of List1
    QLabel* Label2 = nullptr; // heading of List2
    std::array<QLabel*, 4> Label3{}; // the two lines chosen (frmSwapSub: and their record numbers)
    QLabel* Label4 = nullptr;         // the explanation
    QLabel* Label5 = nullptr;         // hint line
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;

protected:
    struct Texts {
        const char* name;
        const char* caption;
        const char* list1Heading;
        const char* list2Heading;
        const char* list1Tip;
        const char* list2Tip;
        const char* swapCaption;
        const char* swapTip;
        const char* firstHint;
        const char* explanation;
        const char* list1Hint;
        const char* list2Hint;
        int chosenBoxes; // 2, or 4 with the record numbers
    };
    explicit SwapForm(const Texts& texts);

    // The "were Swapped Successfully" box and the File Saved mark after a swap.
    void ReportSwap();
    // A line of the lists: its text, item data, and the slot or sub row it stands for.
    static QListWidgetItem* Line(const QString& text, int itemData, int team, int row);
    static bool IsHeading(const QListWidgetItem* item);
    // The chosen lines, null until chosen.
    QListWidgetItem* chosen1_ = nullptr;
    QListWidgetItem* chosen2_ = nullptr;

    void reject() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void choose(QListWidget* list, QListWidgetItem* item);
    void clearChosen();
    QString list1Hint_;
    QString list2Hint_;
};

class frmSwapMember : public SwapForm {
    Q_OBJECT
public:
    frmSwapMember();
    void LoadLists() override;
    void CommittSwap() override;
};

class frmSwapSub : public SwapForm {
    Q_OBJECT
public:
    frmSwapSub();
    // Without an active sub: "No Subs to swap", RetCode 27 and empty lists; else RetCode 0.
    void LoadLists() override;
    void CommittSwap() override;
};

// Open the dialogs modally; the callers read nothing back. With no active sub the sub swap says
// "No Subs to swap", leaves RetCode 27 and opens nothing, since it would offer nothing to swap.
void ShowSwapMember();
void ShowSwapSub();
