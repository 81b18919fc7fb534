#pragma once
// The delete dialog: a week file of the open league sent to the desktop's trash, previewed or
// renamed.
#include <QDialog>

class QListWidget;
class QPushButton;

class frmDeleteFiles : public QDialog {
    Q_OBJECT
public:
    frmDeleteFiles();

    void Form_Load();
    void Form_Activate();
    void File1_Refresh();
    void File1_Click();
    void Command1_Click(); // "&Delete"
    void Command2_Click(); // "&Cancel"
    void Command3_Click(); // "&Help"
    void Command4_Click(); // "&Preview"
    void Command5_Click(); // "Rename "
    // Sends the chosen file to the trash after the user confirmed it and loads the week that
    // stays; returns 0. False when nothing was deleted (declined or failed).
    bool RecycleBin();
    QString ChosenFile() const;

    QListWidget* File1 = nullptr;    // "*.Tql" of the league folder in name order
    QPushButton* Command1 = nullptr; // "&Delete"
    QPushButton* Command2 = nullptr; // "&Cancel"
    QPushButton* Command3 = nullptr; // "&Help"
    QPushButton* Command4 = nullptr; // "&Preview"
    QPushButton* Command5 = nullptr; // "Rename "

    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
};

frmDeleteFiles& DeleteFilesForm();
frmDeleteFiles* DeleteFilesFormIfLoaded();
void UnloadDeleteFiles();
