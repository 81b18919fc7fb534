#pragma once
// "Sort Options" of the bowler grid's printout: the minimum games a bowler needs to be printed.
// Its OK prints the bowler grid in its present order and closes the dialog; Cancel closes it.
#include <QDialog>

#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace plat {
class FormKeys;
}

class frmSortBowlerOptions : public QDialog {
    Q_OBJECT
public:
    // `print` is what OK runs, given the minimum games of the box.
    explicit frmSortBowlerOptions(std::function<void(int minimumGames)> print, QWidget* parent = nullptr);

    void Command1_Click(); // "&OK"
    void Command2_Click(); // "&Cancel"
    // The number in the box; empty or other text counts as 0.
    int MinimumGames() const;

    QLabel* Label1 = nullptr;        // the framed explanation
    QLineEdit* Text1 = nullptr;      // the minimum games, "21" at first
    QPushButton* Command1 = nullptr; // "&OK"
    QPushButton* Command2 = nullptr; // "&Cancel"

private:
    std::function<void(int)> print_;
    plat::FormKeys* keys_ = nullptr;
};
