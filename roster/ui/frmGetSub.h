#pragma once
// The sub picker (frmGetSub): the subs that can be deleted or hidden (neither hidden nor
// deleted), or with OperationCode 990 the hidden ones, by display name in alphabetical order.
// OK (or a double click, Enter or Space on the list) sets SubIdx to the chosen sub; Cancel (or
// Esc), and OK on an empty list, leave RetCode 27. The caller sets the caption. The form stays
// loaded between openings and lists the subs afresh at each one.
#include <QDialog>

class QListWidget;
class QPushButton;

class frmGetSub : public QDialog {
    Q_OBJECT
public:
    frmGetSub();

    void Form_Load();
    // Fills the list; with nothing hidden to recall: "No subs were hidden" and RetCode 27.
    void Form_Activate();
    void Command1_Click(); // "&OK"
    void Command2_Click(); // "&Cancel"
    void Command5_Click(); // "&Help"

    QListWidget* List1 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command5 = nullptr;

protected:
    void reject() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};

frmGetSub& GetSubForm();
frmGetSub* GetSubFormIfLoaded();
void UnloadGetSub();
// Opens the picker modally under `caption`; RetCode 27 when cancelled or when it found nothing to
// recall, else SubIdx is the sub chosen.
void ShowGetSub(const QString& caption);
