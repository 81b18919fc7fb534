#pragma once
// The save dialog: the loaded week saved under a week number and a name. Modal after a week's
// posting, modeless under File > "&Save As ...".
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

class frmSaveTqlFiles : public QDialog {
    Q_OBJECT
public:
    frmSaveTqlFiles();

    void Form_Load();
    void Form_Activate();
    // The week box's check; false (after the message) when it is empty.
    bool CheckWeekNo();
    void cmdSaveDataOK_Click();
    void cmdSaveDataCancel_Click();
    void Command1_Click(); // "&Help"

    QLabel* lblSaveDataMessage = nullptr;
    QLineEdit* Text2 = nullptr; // week number, 2 digits
    QLineEdit* Text1 = nullptr; // name, 5 letters or digits
    QLabel* Label1 = nullptr;   // ".Tql"
    QPushButton* cmdSaveDataOK = nullptr;     // "&OK"
    QPushButton* cmdSaveDataCancel = nullptr; // "&Cancel"
    QPushButton* Command1 = nullptr;          // "&Help"

    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
};

// Modal: plat::RunModal(SaveTqlFilesForm()); modeless under Save As: SaveTqlFilesForm().show().
// Either way the dialog unloads itself on OK and Cancel.
frmSaveTqlFiles& SaveTqlFilesForm();
frmSaveTqlFiles* SaveTqlFilesFormIfLoaded();
void UnloadSaveTqlFiles();

// The example text of the dialog's message box.
QString SaveDataExampleText();
