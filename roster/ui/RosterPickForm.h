#pragma once
// What the new-bowler and the removal dialogs share: one list of the teams, each followed by its
// roster slots, a box showing the line chosen, the action and Cancel buttons and a hint line. A
// line is chosen by a click, or by Enter or Space on the list (Enter then goes on to the action
// button); a team heading beeps and chooses nothing. Each line carries its own team and slot, so
// the action works on exactly the line chosen. Esc is Cancel.
#include <QDialog>

#include <array>

class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;

class RosterPickForm : public QDialog {
    Q_OBJECT
public:
    // Fills the list: a heading per team (`headingPrefix` + the 30-character team name), then
    // one line per slot with its name or "Dummy n".
    void LoadLists();
    void List1_Click(QListWidgetItem* item);
    virtual void Command1_Click() = 0;
    void Command2_Click(); // "&Cancel": RetCode 27

    QListWidget* List1 = nullptr;
    QLabel* Label1 = nullptr;             // over the list
    std::array<QLabel*, 2> Label3{};      // the line chosen (and in frmNewBowler the new sub)
    QLabel* Label4 = nullptr;             // the explanation
    QLabel* Label5 = nullptr;             // hint line
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;

protected:
    struct Texts {
        const char* name;
        const char* caption;
        const char* headingPrefix;
        const char* listTip;
        const char* actionCaption;
        const char* firstHint;
        const char* explanation;
        const char* listHint;
        const char* actionHint;
        const char* chosenHint;      // over the chosen boxes
        const char* chosenClickHint; // a click on them
        int chosenBoxes;
        bool itemDataIsSlot; // item data: the slot number, else the bowler's record number
    };
    explicit RosterPickForm(const Texts& texts);
    // The layout's place for a dialog's own controls, between the boxes and the buttons.
    void addControls(QLayout* controls);
    void finishLayout();
    int chosenTeam() const;
    int chosenSlot() const;
    virtual void updateAction();

    QListWidgetItem* chosen_ = nullptr;

    void reject() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void choose(QListWidgetItem* item);
    QString headingPrefix_;
    QString listHint_;
    QString actionHint_;
    QString chosenHint_;
    QString chosenClickHint_;
    bool itemDataIsSlot_ = true;
    class QVBoxLayout* layout_ = nullptr;
};
