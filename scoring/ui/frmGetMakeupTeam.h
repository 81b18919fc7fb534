#pragma once
// "Select Makeup Team": the two teams of the missed week's match that a makeup enters. The teams
// with fewer points played than the rest are offered first; ticking a first and a second team
// sets MatchOrder(1) and MatchOrder(2) and enables OK. Cancel (or Esc) leaves RetCode 27.
#include <QDialog>

#include <array>
#include <cstdint>
#include <vector>

class QCheckBox;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QRadioButton;

class frmGetMakeupTeam : public QDialog {
    Q_OBJECT
public:
    explicit frmGetMakeupTeam(QWidget* parent = nullptr);

    void Form_Load();
    // Lists the teams the chosen option offers; with nothing to offer says so and lists them all.
    void StuffList();
    // An item's tick changed.
    void List1_ItemCheck(QListWidgetItem* item);
    void Option1_Click(int index);
    void Check1_Click();
    void Command1_Click(); // "&OK"
    void Command2_Click(); // "&Cancel"
    void Command3_Click(); // "&Help"

    QListWidget* List1 = nullptr;
    std::array<QRadioButton*, 2> Option1{}; // "Show Only Makup Teams", "Show All Teams"
    QCheckBox* Check1 = nullptr;            // "Exclude makeups in  highs"
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;

protected:
    void reject() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::vector<int16_t> ticked_; // the ticked teams in the order they were ticked
    bool filling_ = false;
};

// Shows the dialog modally; RetCode 27 when it was cancelled.
void ShowGetMakeupTeam();
