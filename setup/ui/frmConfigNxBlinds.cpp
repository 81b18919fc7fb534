// The Blinds tab of the configuration dialog: blind and vacant scores and the blind team.
#include "setup/ui/frmConfigNx.h"

#include "core/State.h"
#include "core/UiServices.h"
#include "platform/Messages.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FormKeys.h"
#include "setup/ConfigBlinds.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// These are positions in the tab widget and must follow the order in which the constructor adds
// the pages.
constexpr int kThisTab = 4;
constexpr int kCustom1Tab = 5;

} // namespace

// The texts and ticks given here matter in the wizard: Form_Load does not call FillBlinds there,
// so they are the values the user starts from. When a league is edited, FillBlinds overwrites
// them. The enabled states set here therefore have to agree with the starting ticks, because
// HideBlinds has not run yet.
void frmConfigNx::BuildBlindsTab(QWidget* page)
{
    auto* layout = new QVBoxLayout(page);
    auto* frame10 = new QGroupBox(QStringLiteral("[ Blind Scores  (Blind scores are entered with a \"B\" while entering scores) ]"), page);
    frame10->setObjectName(QStringLiteral("Frame10"));
    layout->addWidget(frame10);
    auto* frame11 = new QGroupBox(QStringLiteral("[ Vacant Scores  (Vacant scores with a \"V\" while entering scores) ]"), page);
    frame11->setObjectName(QStringLiteral("Frame11"));
    layout->addWidget(frame11);
    auto* frame12 = new QGroupBox(QStringLiteral("[ Blind Teams ]"), page);
    frame12->setObjectName(QStringLiteral("Frame12"));
    layout->addWidget(frame12);
    layout->addStretch();

    // Blind scores.
    auto* grid10 = new QGridLayout(frame10);
    Label5[0] = MakeLabel(frame10, QStringLiteral("Label5(0)"),
                          "Number of pins to drop for a blind male bowler (Usually 10)");
    Label5[1] = MakeLabel(frame10, QStringLiteral("Label5(1)"),
                          "Number of pins to drop for a blind female bowler (Usually 10)");
    Text5[0] = MakeBox(frame10, QStringLiteral("Text5(0)"), 3, "10", Label5[0]);
    Text5[1] = MakeBox(frame10, QStringLiteral("Text5(1)"), 3, "10", Label5[1]);
    Command7 = plat::makeButton(frame10, QStringLiteral("Command7"), QStringLiteral("&More Options"));
    connect(Command7, &QPushButton::clicked, this, [this] { Command7_Click(); });
    grid10->addWidget(Label5[0], 0, 0);
    grid10->addWidget(Text5[0], 0, 1);
    grid10->addWidget(Label5[1], 1, 0);
    grid10->addWidget(Text5[1], 1, 1);
    grid10->addWidget(Command7, 0, 2, 2, 1);

    // Vacant scores.
    auto* grid11 = new QGridLayout(frame11);
    Check4[0] = plat::makeCheck(
        frame11, QStringLiteral("Check4(0)"),
        QStringLiteral("Check here if you will be using a set handicap for the vacant male bowlers"));
    // Ticked from the start, which is why the male handicap box below stays enabled while its
    // female counterpart is switched off.
    Check4[0]->setChecked(true);
    Label5[2] = MakeLabel(frame11, QStringLiteral("Label5(2)"),
                          "Enter the handicap you would like to use for a vacant male bowler");
    Text5[3] = MakeBox(frame11, QStringLiteral("Text5(3)"), 3, "10", Label5[2]);
    // Label and box numbers do not run in step in this frame: Text5(3) goes with Label5(2),
    // Text5(2) with Label5(4), Text5(5) with Label5(3) and Text5(4) with Label5(5). Use these
    // pairs when enabling a box together with its label.
    Label5[4] = MakeLabel(frame11, QStringLiteral("Label5(4)"),
                          "Enter the score you would like to use for a vacant male bowler (as a negative number)");
    Text5[2] = MakeBox(frame11, QStringLiteral("Text5(2)"), 4, "-120", Label5[4]);
    Check4[1] = plat::makeCheck(
        frame11, QStringLiteral("Check4(1)"),
        QStringLiteral("Check here if you will be using a set handicap for the vacant female bowlers"));
    Label5[3] = MakeLabel(frame11, QStringLiteral("Label5(3)"),
                          "Enter the handicap you would like to use for a vacant female bowler");
    Text5[5] = MakeBox(frame11, QStringLiteral("Text5(5)"), 4, "10", Label5[3]);
    // The female set-handicap box starts unticked, so its handicap field and label start disabled,
    // the state HideBlinds would give them.
    Text5[5]->setEnabled(false);
    Label5[3]->setEnabled(false);
    Label5[5] = MakeLabel(frame11, QStringLiteral("Label5(5)"),
                          "Enter the score you would like to use for a vacant female bowler (as a negative number)");
    Text5[4] = MakeBox(frame11, QStringLiteral("Text5(4)"), 4, "-120", Label5[5]);
    Check4[6] = plat::makeCheck(
        frame11, QStringLiteral("Check4(6)"),
        QStringLiteral("Check here if you want the vacant average to be the same as the vacant score"));
    // The rows come out as tick box 0 in row 0, Text5(3) and Text5(2) in rows 1 and 2, tick box 1
    // in row 3, Text5(5) and Text5(4) in rows 4 and 5, and tick box 6 in row 6. The handicap
    // stands above the score although its index is higher.
    int row = 0;
    grid11->addWidget(Check4[0], row++, 0, 1, 2);
    for (int i : {3, 2}) {
        grid11->addWidget(i == 3 ? Label5[2] : Label5[4], row, 0);
        grid11->addWidget(Text5[i], row++, 1);
    }
    grid11->addWidget(Check4[1], row++, 0, 1, 2);
    for (int i : {5, 4}) {
        grid11->addWidget(i == 5 ? Label5[3] : Label5[5], row, 0);
        grid11->addWidget(Text5[i], row++, 1);
    }
    grid11->addWidget(Check4[6], row, 0, 1, 2);

    // Blind teams.
    auto* grid12 = new QGridLayout(frame12);
    Check4[2] = plat::makeCheck(
        frame12, QStringLiteral("Check4(2)"),
        QStringLiteral("Check here if your league will have a blind or vacant team (Team with no bowlers)"));
    Label5[6] = MakeLabel(frame12, QStringLiteral("Label5(6)"),
                          "Enter the vacant team's number so we may automatically enter that team's scores");
    Text5[6] = MakeBox(frame12, QStringLiteral("Text5(6)"), 3, "0", Label5[6]);
    Label15 = MakeLabel(frame12, QStringLiteral("Label15"),
                        "Pins a bowler must come within their average to win the vacant team {ie 10} (.20 = 80%)");
    Text5[7] = MakeBox(frame12, QStringLiteral("Text5(7)"), 3, "0", Label15);
    Check4[3] = plat::makeCheck(frame12, QStringLiteral("Check4(3)"),
                                QStringLiteral("Check here if would you like to set the vacant team's handicap to 0"));
    Check4[4] = plat::makeCheck(
        frame12, QStringLiteral("Check4(4)"),
        QStringLiteral("Check here if you would you like to set the bowler's handicap to 0 on the blind team"));
    Check4[5] = plat::makeCheck(
        frame12, QStringLiteral("Check4(5)"),
        QStringLiteral("Check here if you want the vacant team's wins and losses to increment each week"));
    // Never shown: it carries the week's bye/draw flag through the dialog.
    Check4[7] = plat::makeCheck(
        frame12, QStringLiteral("Check4(7)"),
        QStringLiteral("Check here if you want to use the Bye or Draw System             (Rule number 114c)"));
    // It stays out of the grid and of the Enter order, yet FillBlinds, HideBlinds and StuffBlinds
    // treat it like the others, so it has to exist.
    Check4[7]->hide();
    grid12->addWidget(Check4[2], 0, 0, 1, 2);
    grid12->addWidget(Label5[6], 1, 0);
    grid12->addWidget(Text5[6], 1, 1);
    grid12->addWidget(Label15, 2, 0);
    grid12->addWidget(Text5[7], 2, 1);
    grid12->addWidget(Check4[3], 3, 0, 1, 2);
    grid12->addWidget(Check4[4], 4, 0, 1, 2);
    grid12->addWidget(Check4[5], 5, 0, 1, 2);
    // Check4(2) starts unticked, so what depends on a blind team starts disabled. HideBlinds keeps
    // the same eight widgets in its own list; a field added to this group belongs in both.
    for (QWidget* w : {static_cast<QWidget*>(Label5[6]), static_cast<QWidget*>(Text5[6]),
                       static_cast<QWidget*>(Label15), static_cast<QWidget*>(Text5[7]),
                       static_cast<QWidget*>(Check4[3]), static_cast<QWidget*>(Check4[4]),
                       static_cast<QWidget*>(Check4[5]), static_cast<QWidget*>(Check4[7])})
        w->setEnabled(false);

    // The order follows the screen from top to bottom, not the indexes, so the handicap boxes 3
    // and 5 come before the score boxes 2 and 4. Check4(7) is left out because it is hidden.
    order_ << Text5[0] << Text5[1] << Command7 << Check4[0] << Text5[3] << Text5[2] << Check4[1] << Text5[5]
           << Text5[4] << Check4[6] << Check4[2] << Text5[6] << Text5[7] << Check4[3] << Check4[4] << Check4[5];
    // One loop serves both arrays because each has eight entries. The index is captured by value,
    // so each handler keeps its own number after the loop has ended.
    for (int i = 0; i < 8; ++i) {
        keys_->onEnter(Text5[i], [this, i] { ShowStatusBlinds(i); });
        keys_->onLeave(Text5[i], [this, i] { BlindsBoxLeft(i); });
        // The boxes' rule runs by the user's hand only: a loader setting them runs nothing.
        keys_->onEnter(Check4[i], [this, i] {
            ShowStatusBlinds1(i);
            BlindsCheckMarked();
        });
        plat::FormKeys::onRelease(Check4[i], [this] {
            HideBlinds(2);
            BlindsCheckMarked();
        });
    }
    // More Options only shows a message: the Enter road passes it (Enter on it would show the
    // message again and again), Tab still reaches it.
    keys_->skipOnEnter(Command7);
    // Going forward from the button leads to the first vacant-score tick box. After Up nothing is
    // forced, so the user can go back to the blind scores.
    keys_->onLeave(Command7, [this] {
        if (keys_->movingForward() == -1)
            keys_->focusOn(Check4[0]);
    });
    // With no blind team the fields after this box are disabled, which makes it the last stop of
    // the tab, so leaving it forward brings up Custom 1. With the box ticked, the road goes on and
    // Check4(5) below is the last stop.
    keys_->onLeave(Check4[2], [this] {
        if (!Check4[2]->isChecked())
            BringUpNextTab(kCustom1Tab);
    });
    keys_->onLeave(Check4[5], [this] { BringUpNextTab(kCustom1Tab); });
}

// Boxes 2 and 4 share one text and 3 and 5 another, as they are the male and female forms of the
// same entry. An index outside 0 to 7 returns before the status bar or the tab is touched.
void frmConfigNx::ShowStatusBlinds(int index)
{
    QString text;
    switch (index) {
    case 0:
        text = QStringLiteral(
            "Enter the number of pins to deduct from a bowler's average if they don't show. (10 Pins is the norm)");
        break;
    case 1:
        text = QStringLiteral(
            "The pins to drop can be a percentage by entering it as a decimal instead of a whole number (ie .90)");
        break;
    case 2:
    case 4:
        text = QStringLiteral("Pressing V for a vacant score while entering scores will return the value entered "
                              "here (Use a negative number)");
        break;
    case 3:
    case 5:
        text = QStringLiteral("You can also have a set handicap entered for the vacant bowler if you enter one here");
        break;
    case 6:
        text = QStringLiteral(
            "If you have a blind team, enter it here and Tenvora will take care of them for you automatically");
        break;
    case 7:
        text = QStringLiteral(
            "Enter the number of pins your bowlers must come with their average to win against the blind team");
        break;
    default: return;
    }
    StatusBar1->showMessage(text);
    // The tab follows the field: when the focus arrives from another tab, Blinds comes to the
    // front.
    SSTab1->setCurrentIndex(kThisTab);
}

// Index 7, the hidden box, has no text and falls to the default, which leaves both the status bar
// and the current tab alone.
void frmConfigNx::ShowStatusBlinds1(int index)
{
    QString text;
    switch (index) {
    case 0:
    case 1:
        text = QStringLiteral(
            "You can use a set handicap for vacant bowlers by checking this box and entering that amount next");
        break;
    case 2:
        text = QStringLiteral(
            "If you have a blind team, check this box and then fill in the information after this checkbox");
        break;
    case 3:
        text = QStringLiteral("You can have TenvoraNx set the blind team's handicap to 0 by checking this box");
        break;
    case 4: text = QStringLiteral("Check this box and the bowlers on the blind team will not receive a handicap"); break;
    case 5:
        text = QStringLiteral("If you don't want the blind team to have any wins and losses, check this box and we "
                              "will zero them out.");
        break;
    case 6: text = QStringLiteral("Click this box if you draw for the blind team to bowl against."); break;
    default: return;
    }
    StatusBar1->showMessage(text);
    SSTab1->setCurrentIndex(kThisTab);
}

// This runs when a tick box is merely entered as well as when it is released, so walking through
// the boxes is enough for Cancel to ask its question. Cancel then puts back the value held in
// DataChangedAtOpen.
void frmConfigNx::BlindsCheckMarked()
{
    // The blind options travel partly in the week (the bye/draw flag): touching one marks it.
    DataChanged = -1;
    ShowFileSaved();
}

void frmConfigNx::Command7_Click()
{
    plat::MsgBox(BlindMoreOptionsText(), plat::MB_OK);
}

// The index is only a gate: 0, 1 and 2 all refresh the three groups in full. Turning an option off
// overwrites its boxes with 0, so unticking the male handicap while it shows 10 and ticking it
// again leaves 0, not 10. The vacant score boxes 2 and 4 are not touched, since a score is needed
// with or without a set handicap.
void frmConfigNx::HideBlinds(int index)
{
    if (index > 2)
        return;
    // The three groups are independent: each reads its own tick box, so the order between them
    // does not matter.
    const bool male = Check4[0]->isChecked();
    Text5[3]->setEnabled(male);
    if (!male)
        SetBoxText(Text5[3], QStringLiteral("0"));
    const bool female = Check4[1]->isChecked();
    Label5[3]->setEnabled(female);
    Text5[5]->setEnabled(female);
    if (!female)
        SetBoxText(Text5[5], QStringLiteral("0"));
    const bool team = Check4[2]->isChecked();
    for (QWidget* w : {static_cast<QWidget*>(Check4[3]), static_cast<QWidget*>(Check4[4]),
                       static_cast<QWidget*>(Check4[5]), static_cast<QWidget*>(Check4[7]),
                       static_cast<QWidget*>(Label5[6]), static_cast<QWidget*>(Text5[6]),
                       static_cast<QWidget*>(Label15), static_cast<QWidget*>(Text5[7])})
        w->setEnabled(team);
    if (!team) {
        // Setting the ticks from code does not start the release handlers, so this neither calls
        // HideBlinds again nor marks the week as changed. Box 7 is cleared too, so without a blind
        // team StuffBlinds hands over an unticked bye/draw flag.
        for (int i : {3, 4, 5, 7})
            Check4[i]->setChecked(false);
        SetBoxText(Text5[6], QStringLiteral("0"));
        SetBoxText(Text5[7], QStringLiteral("0"));
    }
}

// Only the two pins-to-drop boxes have a display format; other indexes pass through unchanged,
// which lets BlindsBoxLeft call this for any box. SetBoxText is used because the formatted text
// may be longer than the three characters allowed for typing.
void frmConfigNx::FormatBlindScores(int index)
{
    if (index == 0 || index == 1)
        SetBoxText(Text5[index], FormatBlindScore(Text5[index]->text()));
}

// Each box gets the check for its kind of value. Boxes 0 to 5 also pass the value now in the
// record, which a refused entry can fall back on. Nothing is written to the record here; that
// waits for StuffBlinds.
void frmConfigNx::BlindsBoxLeft(int index)
{
    QLineEdit* box = Text5[index];
    BoxCheck check;
    switch (index) {
    case 0: check = CheckPinsToDrop(box->text(), LeagueConst.BlindDropMale); break;
    case 1: check = CheckPinsToDrop(box->text(), LeagueConst.BlindDropFemale); break;
    case 2: check = CheckVacantScore(box->text(), LeagueConst.VacantScoreMale); break;
    case 3: check = CheckVacantHandicap(box->text(), LeagueConst.VacantHndcpMale); break;
    case 4: check = CheckVacantScore(box->text(), LeagueConst.VacantScoreFemale); break;
    case 5: check = CheckVacantHandicap(box->text(), LeagueConst.VacantHndcpFemale); break;
    // This check also looks across to the Teams tab: it receives the text now in that tab's first
    // box beside NumTeams, so an edit made there but not yet stored can count.
    case 6: check = CheckBlindTeam(box->text(), Text2[0]->text(), NumTeams); break;
    // Only box 7 gets here. Its check takes no stored value, just the text.
    default: check = CheckWithinPins(box->text()); break;
    }
    // Must come before the formatting, which reads the box again and so needs the checked text in
    // it. For box 0, an accepted entry is written back and then formatted; a refused one is
    // written back, reported and left as it is.
    ApplyCheck(box, check);
    // A refused pins-to-drop entry comes back as stored, unformatted.
    if (check.accepted() || index > 1)
        FormatBlindScores(index);
}

// Loading sets the boxes from code, so no box check runs and the week is not marked as changed.
void frmConfigNx::FillBlinds()
{
    const BlindsValues v = BlindsFromRecord(LeagueConst, ByeDraw);
    for (int i = 0; i < 8; ++i) {
        SetBoxText(Text5[i], v.Text5[i]);
        Check4[i]->setChecked(v.Check4[i]);
    }
    // Called after the loop because it needs all the ticks in place. It also clears values whose
    // option is off: if the female set handicap is unticked, Text5(5) shows 0 whatever was loaded
    // into it, and OK then hands that 0 on.
    HideBlinds(0);
}

// The boxes are taken as they stand, disabled ones included, without running the checks again;
// those ran when each box was left. ByeDraw is passed beside the record because the flag belongs
// to the week. StuffVars must call this before SaveConstants for the values to be saved.
void frmConfigNx::StuffBlinds()
{
    BlindsValues v;
    for (int i = 0; i < 8; ++i) {
        v.Text5[i] = Text5[i]->text();
        v.Check4[i] = Check4[i]->isChecked();
    }
    BlindsIntoRecord(v, LeagueConst, ByeDraw);
}
