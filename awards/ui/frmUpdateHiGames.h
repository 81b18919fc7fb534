#pragma once
// "Update High Games": the high-score options of the league and the season-wide recount of the
// highs over the week files (awards/HighsRecount.h). OK stores the options, zeroes and recounts
// every week from the start week on and leaves the report in "Screen.Txt"; Cancel (or Esc)
// recounts nothing and leaves RetCode 27.
#include <QDialog>

#include <array>
#include <cstdint>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class frmUpdateHiGames : public QDialog {
    Q_OBJECT
public:
    frmUpdateHiGames();

    // Remembers the options the closing question compares, sets both highs codes to 3 and fills
    // the precedence lists.
    void Form_Load();
    // The stored options into the controls, when the dialog first shows.
    void Form_Activate();
    void Command1_Click(); // OK: the steps of the recount
    void Command2_Click(); // Cancel
    void Command3_Click(); // Help
    void Check2_Click();
    void Check4_Click();
    // Leaving "Sort/Print highs on how many": above 12 it is told and set to 3. False then.
    bool Text5_Validate();
    // Whether the recount loaded weeks (the week in memory is then another).
    bool weeksLoaded() const { return weeksLoaded_; }

    QPlainTextEdit* Text1 = nullptr;
    QLabel* Label6 = nullptr;
    QLineEdit* Text6 = nullptr; // start week
    QGroupBox* Frame1 = nullptr; // "[ Set Precedence in this order ]"
    QLabel* Label3 = nullptr;
    QComboBox* Combo1 = nullptr; // team precedence
    QLabel* Label5 = nullptr;
    QComboBox* Combo2 = nullptr; // bowler precedence
    QLabel* Label2 = nullptr;
    QLineEdit* Text5 = nullptr; // highs to print
    QLabel* Label4 = nullptr;
    QLineEdit* Text4 = nullptr; // series games
    QLabel* Label1 = nullptr;
    QLabel* Label10 = nullptr;
    QLineEdit* Text2 = nullptr; // bowler handicap high games
    QLabel* Label9 = nullptr;
    QLineEdit* Text3 = nullptr; // team handicap high games
    QCheckBox* Check1 = nullptr;
    QCheckBox* Check2 = nullptr;
    QCheckBox* Check3 = nullptr;
    QCheckBox* Check4 = nullptr;
    QCheckBox* Check5 = nullptr;
    QCheckBox* Check6 = nullptr;
    QCheckBox* Check7 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;
    QLabel* Label8 = nullptr; // the hint line

    void reject() override; // Esc and the close box: Cancel

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    // The closing step of every road: the settings question after a recount, the configuration.
    void closeForm();
    // Moves to the next (or previous) control; by Enter past Cancel and Help.
    void moveFocus(bool next, bool byEnter);
    bool isNumberBox(const QObject* watched) const;

    int16_t loadedTeamPrecedence_ = 0;
    int16_t loadedBowlerPrecedence_ = 0;
    int16_t loadedSeriesGames_ = 0;
    int16_t loadedHighsToPrint_ = 0;
    bool activated_ = false;
    bool closing_ = false;
    bool weeksLoaded_ = false;
};

// The dialog while it is loaded (the recount reads "Zero scores if there is no name" from it),
// else null.
frmUpdateHiGames* UpdateHiGamesIfLoaded();
// The dialog's request (core/Requests.h): made, its recount box ticked when asked, run modally
// and unloaded. True when the recount loaded weeks.
bool ShowUpdateHiGames(bool recountCounts);
