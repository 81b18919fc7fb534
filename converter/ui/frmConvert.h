#pragma once
// The converter's one window: the older league's folder is chosen on the left (drive list,
// folder list), its week files are listed, and "&Begin Conversion" converts them with the
// configuration into the destination, the folder that was current when the program started.
// The "drives" are the mounted volumes; "&Browse Drive A:" goes to the removable medium the
// desktop mounted, and the older edition's default folder is an installation setting.
#include "converter/WeekConvert.h"
#include "platform/ui/FolderList.h"

#include <QDialog>
#include <QList>
#include <QString>

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;

class frmConvert : public QDialog {
    Q_OBJECT
public:
    // `olderFolder`: the older edition's default folder (empty: none set, its button disabled).
    explicit frmConvert(QString olderFolder = QString());

    void Form_Load();
    void Drive1_Change();
    void Dir1_Change();
    void Dir1_DblClick();
    // Refreshes the source after a drive change (PendingDrive "A:": the removable medium).
    void Change2DriveA();
    void Command1_Click(); // "&Browse Drive A:"
    void Command2_Click(); // "Browse &<older default folder>"
    void Command3_Click(); // "&Begin Conversion"
    void Command4_Click(); // "&Cancel"
    void Command5_Click(); // "&Help"

    // Shows `path` in the folder list; the folder list's change follows when it changed. False
    // when the folder cannot be listed.
    bool SetDir1Path(const QString& path);
    QString Dir1Path() const { return lists_.path(); }

    // The program's exit code once the window is closed (formats/ConverterExit.h).
    int ExitCode() const { return exitCode_; }

    QLabel* Label1 = nullptr; // "Files To Be Convert"
    QLabel* Label2 = nullptr; // "Files We've Converted"
    QLabel* Label3 = nullptr; // "Destination"
    QLabel* Label4 = nullptr; // the destination folder
    QLabel* Label5 = nullptr; // "Source Drive or Folder"
    QLabel* Label6 = nullptr; // the hint under the folder list
    QComboBox* Drive1 = nullptr;
    QListWidget* Dir1 = nullptr;
    QListWidget* File1 = nullptr; // the old week files "*.Tnl" of the source folder
    QListWidget* List1 = nullptr; // the week files written
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;
    QPushButton* Command4 = nullptr;
    QPushButton* Command5 = nullptr;

    QString DestFolder;   // never changes after the load
    QString SourceFolder; // the folder the file list shows
    QString PendingDrive; // "A:" between a click on "&Browse Drive A:" and the drive switch
    conv::ConvertTables Tables;

    void reject() override;

private:
    void enableBegin();

    QString olderFolder_;
    plat::DriveFolderLists lists_;
    int exitCode_;
};
