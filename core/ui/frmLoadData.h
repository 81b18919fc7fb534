#pragma once
// The load dialog: the week files of the open league, one to load, preview or rename. Its file
// list is the system's week list; routines that walk the weeks read the same list without
// showing the dialog (WeekFileList).
#include <QDialog>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

class frmLoadData : public QDialog {
    Q_OBJECT
public:
    frmLoadData();

    void Form_Load();
    void Form_Activate();
    // Selects the newest week; an empty list unloads the dialog with "No Files were found".
    void CheckFiles();
    // Reads the week files of the current folder afresh.
    void File1_Refresh();
    void File1_Click();
    void Command1_Click(); // "&Load"
    void Command2_Click(); // "&Cancel"
    void Command3_Click(); // "&Help"
    void Command4_Click(); // "Rename file"
    void Command5_Click(); // "&Preview"
    // The name of the chosen entry; empty when none is chosen.
    QString ChosenFile() const;

    QListWidget* File1 = nullptr;    // "*.Tql" of the league folder in name order
    QLineEdit* Text1 = nullptr;      // the league folder
    QLabel* Label1 = nullptr;        // the chosen file in upper case
    QPushButton* Command1 = nullptr; // "&Load"
    QPushButton* Command2 = nullptr; // "&Cancel"
    QPushButton* Command3 = nullptr; // "&Help"
    QPushButton* Command4 = nullptr; // "Rename file"
    QPushButton* Command5 = nullptr; // "&Preview"

    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};

frmLoadData& LoadDataForm();
frmLoadData* LoadDataFormIfLoaded();
void UnloadLoadData();
