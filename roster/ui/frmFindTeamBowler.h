#pragma once
// "Find Names" (frmFindTeamBowler): the names of the team editor's current tab in a sorted list.
// OK, a double click or Enter on the list sets RecNo to the chosen name's record number (an empty
// list leaves RecNo as it was); Cancel or Esc sets RetCode 27. The dialog unloads itself.
#include "roster/FindNames.h"

#include <QDialog>

class QListWidget;
class QPushButton;

class frmFindTeamBowler : public QDialog {
    Q_OBJECT
public:
    explicit frmFindTeamBowler(const QList<roster::FindEntry>& entries, QWidget* parent = nullptr);

    void Command1_Click(); // "&OK"
    void Command2_Click(); // "&Cancel"

    QListWidget* List1 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;

protected:
    void reject() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};
