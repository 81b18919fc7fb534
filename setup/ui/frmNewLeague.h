#pragma once
// The league chooser: the league folders beneath the data path, one to pick.
#include <QDialog>

class QListWidget;
class QPushButton;

class frmNewLeague : public QDialog {
    Q_OBJECT
public:
    frmNewLeague();

    void Form_Load();
    // Points the folder list at `path` and lists its league folders.
    void SetDir1Path(const QString& path);
    QString Dir1Path() const { return dir1Path_; }

    void Command1_Click(); // OK
    void Command2_Click(); // Cancel

    // The league folders (full paths) in name order; not shown.
    QListWidget* Dir1 = nullptr;
    // Their names, for the user to pick from.
    QListWidget* List1 = nullptr;
    QPushButton* Command1 = nullptr; // "&OK"
    QPushButton* Command2 = nullptr; // "&Cancel"

    void reject() override;

private:
    QString dir1Path_;
};

// The chooser, made hidden on first use (its folder list is read before it is shown).
frmNewLeague& NewLeagueForm();
frmNewLeague* NewLeagueFormIfLoaded();
void UnloadNewLeague();
