#pragma once
// "Pair Teams": which teams bowl against each other this week and on which lanes, before the
// scores of a league night are entered. From here the schedule can still be corrected or the
// season split; OK hands over to score entry.
//
// The buttons that go to another dialog (the schedule, the split season) close this one and say
// so in `Next`; RunPairTeam, the caller, opens that dialog and then shows this one again, in one
// loop rather than in modal loops nested inside each other. Each showing repeats the activation,
// so a schedule changed in between is read afresh.
#include <QDialog>

#include <array>

class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

class frmPairTeam : public QDialog {
    Q_OBJECT
public:
    // What the caller does once the dialog has closed.
    enum class Road {
        Stay,         // still open, or closed by someone else (taken as Cancel)
        Ok,           // lineups and score entry
        Cancel,       // the input is abandoned (the newest week has been read again)
        PositionRound, // the schedule, to insert a position round
        ManualPairing, // the schedule's manual pairing of the week
        Schedule,     // the schedule, to adjust it or its dates
        SplitSeason,  // the split-season dialog
    };

    frmPairTeam();

    void Form_Load();
    // The activation steps: the week's pairing read and listed, the split-season question, OK
    // enabled only with a pairing. False when the dialog is not to be shown (Yes to the split
    // question: Next is SplitSeason).
    bool Form_Activate();
    void FillPairLists();

    // Marks the week's schedule record "Split Season" (SplitWeek -1) or "Position Round";
    // without a record for the week nothing changes.
    void SplitSeason();
    void PositionRound();
    // The blind-team box is hidden and nothing reads it.
    void CheckBlindTeamNo();

    void Command1_Click(); // "&OK"
    void Command2_Click(); // "&Cancel", also Esc
    void Command3_Click(); // "&Adjust Schedule or Dates"
    void Command4_Click(); // "&Help"
    void Command5_Click(); // "&Split Season"
    void Command6_Click(); // "&Manually Pair Teams"
    void Command7_Click(); // "&Position Round"

    Road Next = Road::Stay;

    QListWidget* lstPairTeam = nullptr;  // odd pairing slots
    QListWidget* lstPairTeam2 = nullptr; // even pairing slots
    std::array<QLabel*, 6> Label1{};
    QLabel* Label2 = nullptr; // "Week Number"
    QLabel* Label3 = nullptr; // "Date Bowled"
    QLabel* Label4 = nullptr; // the blind-team box's label, hidden
    QLabel* Label5 = nullptr; // the week's description
    QGroupBox* Frame1 = nullptr;
    QLineEdit* Text1 = nullptr; // team in place of the blind team, hidden
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;
    QPushButton* Command4 = nullptr;
    QPushButton* Command5 = nullptr;
    QPushButton* Command6 = nullptr;
    QPushButton* Command7 = nullptr;

    void reject() override;

    // Back from a configuration opened over it (the hand-back of "Schedule Only"): the pairing is
    // read afresh and the dialog shows itself again in the modal loop it never left, or closes
    // for the split season when that question is answered Yes.
    void ComeBack();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void closeFor(Road road);
};

frmPairTeam& PairTeamForm();
frmPairTeam* PairTeamFormIfLoaded();
void UnloadPairTeam();

// Shows the pairing dialog modally, and again after each road through the schedule or the split
// season that comes back to it, until it is left with OK (score entry started: PairingDone was
// -1) or the input is abandoned (RetCode 27, the newest week read again).
void RunPairTeam();

// Installs the configuration dialog's hand-back: closing it with ReportName "Schedule Only"
// brings back the pairing dialog when that is still loaded (it never makes a fresh one).
void InstallPairTeamHandBack();
