#pragma once
// "Choose League": the league folders beneath the data path, one to open; "Rename" gives the
// selected one a new name ("Rename a League") and lists the folders afresh.
#include <QDialog>

class QListWidget;
class QPushButton;

class frmNewLeague : public QDialog {
    Q_OBJECT
public:
    frmNewLeague();

    void Form_Load();
    // Points the folder list at `path`, lists its league folders and fills the names from them.
    void SetDir1Path(const QString& path);
    QString Dir1Path() const { return dir1Path_; }
    // The names of the list from the folder list.
    void StuffListBox();

    void Command1_Click(); // OK
    void Command2_Click(); // Cancel
    void Command3_Click(); // Rename
    void Command4_Click(); // Help

    // The league folders (full paths); not shown. Refreshed whenever the dialog is activated or
    // loses the focus, so it tells how many leagues there are now.
    QListWidget* Dir1 = nullptr;
    // Their names as they were when the list was filled, for the user to pick from.
    QListWidget* List1 = nullptr;
    QPushButton* Command1 = nullptr; // "&OK"
    QPushButton* Command3 = nullptr; // "Rename"
    QPushButton* Command2 = nullptr; // "&Cancel"
    QPushButton* Command4 = nullptr; // "&Help"

    void reject() override;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void refreshDir1();
    QString dir1Path_;
};

// The chooser, made hidden on first use (its folder list is read before it is shown).
frmNewLeague& NewLeagueForm();
frmNewLeague* NewLeagueFormIfLoaded();
void UnloadNewLeague();
