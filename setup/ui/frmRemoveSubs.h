#pragma once
// "Remove Subs": the active subs of the loaded week with a check box each; the ticked ones are
// dropped from the new season, the others kept. Cancel leaves RetCode 27 and changes nothing.
#include <QDialog>

class QLabel;
class QListWidget;
class QPushButton;

class frmRemoveSubs : public QDialog {
    Q_OBJECT
public:
    explicit frmRemoveSubs(QWidget* parent = nullptr);

    // One entry per active sub, by the last-name-first display name, the record number as its data.
    void StuffList();
    // Every sub's status: 0 when its entry is unticked (kept), else 2 (deleted); hidden subs,
    // never listed, are deleted too.
    void DeleteThem();
    void Command1_Click(); // "&OK"
    void Command2_Click(); // "&Cancel"
    void Command3_Click(); // "&Select All"
    void Command4_Click(); // "&Invert Selections"

    QListWidget* List1 = nullptr;
    QLabel* Label1 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;
    QPushButton* Command4 = nullptr;

protected:
    void reject() override;
};

// Shows "Remove Subs" modally; RetCode 27 when it was cancelled.
void ShowRemoveSubs();
