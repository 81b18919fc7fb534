#pragma once
// "Start New Season": the league starts again from week 0 with its teams, bowlers and the subs
// chosen, last season's averages carried as book averages unless zeroed. OK does the whole change
// at once; nothing is changed before it.
#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class frmStartSeason : public QDialog {
    Q_OBJECT
public:
    explicit frmStartSeason(QWidget* parent = nullptr);

    // "Zero the bowlers average" ticked: the averages cannot be kept, so the games box says 0 and
    // is disabled; unticked it is enabled again.
    void FixKeepAvg();
    void Command1_Click(); // "&OK"
    void Command2_Click(); // "&Cancel"
    void Command3_Click(); // "&Help"

    // True once OK has put the new season on disk.
    bool started() const { return started_; }

    QPlainTextEdit* Text1 = nullptr;
    QCheckBox* Check1 = nullptr; // zero the book averages
    QCheckBox* Check2 = nullptr; // zero the averages
    QCheckBox* Check3 = nullptr; // change the team order
    QCheckBox* Check4 = nullptr; // keep subs
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLineEdit* Text2 = nullptr; // games the book average is kept for
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool started_ = false;
};

// File > "StartThis &League Over..." after its warning: the dialog modally (OperationCode 8),
// then on success the schedule dialog for the new season. RetCode 27 when no season was started.
void ShowStartSeason();
