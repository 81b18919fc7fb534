#pragma once
// "Change drive or directory": where a backup goes or a restore comes from. Its drive buttons
// and drive list stand for the old drive letters: "A:" is the backup folder used last (kept in
// the program settings), "B:" the first removable medium, "C:" the home folder; the drive list
// holds the mounted removable media, then the home folder. OK makes the chosen folder current
// and only hides the dialog; the caller reads Dir1Path() and unloads it.
#include "platform/ui/FolderList.h"

#include <QDialog>
#include <QList>

#include <array>

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;

class frmCDrive : public QDialog {
    Q_OBJECT
public:
    frmCDrive();

    // The texts by purpose (a restore while OperationCode is 11); with OperationCode 11 and a
    // backup folder kept, the question whether to restore from it: Yes selects it and leaves
    // RetCode 26 (the caller then does not show the dialog), Cancel leaves RetCode 27.
    void Form_Load();
    // The caption; "Restore Files" also gives the text line of a restore.
    void SetCaption(const QString& caption);
    void Picture1_Click(int index); // drive buttons "A:", "B:", "C:"
    void Drive1_Change();
    void Dir1_Change();
    void Dir1_DblClick();
    void Command1_Click(); // "OK"
    void Command2_Click(); // "Cancel"
    void Command3_Click(); // "Help"

    // The folder the folder list shows (the old Dir1.Path).
    QString Dir1Path() const { return lists_.path(); }
    // Shows `path` in the folder list: its parents down from its volume, then its sub-folders.
    // False when the folder cannot be listed (it is then not shown).
    bool SetDir1Path(const QString& path);
    // The path each drive button stands for; empty when it stands for nothing on this machine.
    QString DrivePath(int index) const;

    std::array<QPushButton*, 3> Picture1{};
    QComboBox* Drive1 = nullptr;  // the mounted volumes
    QListWidget* Dir1 = nullptr;  // the folders
    QLabel* Label1 = nullptr;     // what to do
    QPushButton* Command1 = nullptr; // "OK"
    QPushButton* Command2 = nullptr; // "Cancel"
    QPushButton* Command3 = nullptr; // "Help"

    void reject() override;

private:
    void fillDrives();

    plat::DriveFolderLists lists_;
};

frmCDrive& CDriveForm();
frmCDrive* CDriveFormIfLoaded();
void UnloadCDrive();

// The restore's question, naming the backup folder used last.
QString RestoreFromDriveAQuestion(const QString& folder);
