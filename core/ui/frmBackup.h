#pragma once
// "Backup Data Files": the files a backup or restore copies, chosen from the folder that was
// current when the dialog was loaded. Its caption chooses the files listed: "Backup Data Files"
// and "Restore Files" every kept and week file ("*.Tq?"), "Individual Recaps" the week files
// ("*.Tql" but the start week and a pending week), "Combine Split Season" the week files with nothing selected and no Total/Selective
// choice; so the list also serves as the week picker of the individual recaps and of combining a
// split season. OK only hides the dialog; the caller reads the list and unloads it.
#include <QDialog>

#include <array>
#include <vector>

class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;

class frmBackup : public QDialog {
    Q_OBJECT
public:
    frmBackup();

    void Form_Load();
    void Form_Activate();
    // Lists the files of the pattern in the folder the dialog was loaded in.
    void File1_Refresh();
    void Option1_Click(int index); // 0 "Total", 1 "Selective"
    void Command1_Click();         // "OK"
    void Command2_Click();         // "Cancel"
    void Command3_Click();         // "Help"

    // The file pattern the caption chooses.
    QString FilePattern() const;
    // The folder whose files the list shows.
    QString Path() const { return path_; }
    // The list's entries in order, and beside them whether each is selected.
    QStringList Entries() const;
    std::vector<bool> Selection() const;

    std::array<QRadioButton*, 2> Option1{};
    QListWidget* File1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QPushButton* Command1 = nullptr; // "OK"
    QPushButton* Command2 = nullptr; // "Cancel"
    QPushButton* Command3 = nullptr; // "Help"

    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QString path_;
};

frmBackup& BackupForm();
frmBackup* BackupFormIfLoaded();
void UnloadBackup();
