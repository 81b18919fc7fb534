#pragma once
// The rename dialog: gives the week file named by WeekFile a new week number, month and day.
#include <QDialog>

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;

class frmReNameFile : public QDialog {
    Q_OBJECT
public:
    frmReNameFile();

    void Form_Load();
    // The checks of leaving a box: 0 week, 1 month, 2 day. A valid entry is written in its
    // proper form; an invalid one is reported and disables "&OK". True when valid.
    bool Text1_LostFocus(int index);
    void Command1_Click(); // OK: renames
    void Command2_Click(); // Cancel
    // The name composed from the three boxes.
    QString NewName() const;

    QLabel* Label6 = nullptr; // "Rename <name> to"
    std::array<QLineEdit*, 3> Text1{}; // week, month, day
    QLabel* Label7 = nullptr; // ".Tql"
    QLabel* Label8 = nullptr; // the new name
    QPushButton* Command1 = nullptr; // "&OK"
    QPushButton* Command2 = nullptr; // "&Cancel"

    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Text1_Change(int index);
    void focusBox(int index);

    QString oldName_;
    bool monthWasEmpty_ = false;
};

frmReNameFile& ReNameFileForm();
frmReNameFile* ReNameFileFormIfLoaded();
void UnloadReNameFile();
