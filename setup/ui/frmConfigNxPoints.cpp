// The Points tab of the configuration dialog: team and individual points, game options and
// the total line.
#include "setup/ui/frmConfigNx.h"

#include "core/State.h"
#include "core/ui/EntryBoxes.h"
#include "platform/OldRuntime.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FormKeys.h"
#include "setup/ConfigPoints.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QStatusBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Positions of pages in SSTab1, counted from 0; they have to follow the order in which the pages
// are added.
constexpr int kThisTab = 3;
constexpr int kBlindsTab = 4;

// The boxes' places for PointsBoxLeft.
enum PointsBox { kGamePoints, kSeriesPoints, kIndGamePoints, kIndSeriesPoints, kGames, kMaxGame };

} // namespace

// Builds the frames first and connects the handlers last, so no handler can run while a box it
// reads is still missing. Ticks and box checks lead to ShowTotalPoints, directly or through
// CalcPoints, which keeps the total line in step with the page.
void frmConfigNx::BuildPointsTab(QWidget* page)
{
    auto* layout = new QVBoxLayout(page);
    auto* frame7 = new QGroupBox(QStringLiteral("[ Team Points ]"), page);
    frame7->setObjectName(QStringLiteral("Frame7"));
    layout->addWidget(frame7);
    auto* frame8 = new QGroupBox(QStringLiteral("[ Individual Points ]"), page);
    frame8->setObjectName(QStringLiteral("Frame8"));
    layout->addWidget(frame8);
    auto* frame9 = new QGroupBox(QStringLiteral("[ Game Options ]"), page);
    frame9->setObjectName(QStringLiteral("Frame9"));
    layout->addWidget(frame9);

    auto* grid7 = new QGridLayout(frame7);
    QLabel* gameLabel = MakeLabel(frame7, QStringLiteral("Label4(0)"),
                                  "Number of points a team receives for winning one game                            "
                                  "(Usually 1 or 2)");
    QLabel* seriesLabel = MakeLabel(frame7, QStringLiteral("Label4(1)"),
                                    "Enter the number of points a team can receive for winning the series              "
                                    " (0 or higher)");
    Text4[0] = MakeBox(frame7, QStringLiteral("Text4(0)"), 2, "1", gameLabel);
    Text4[1] = MakeBox(frame7, QStringLiteral("Text4(1)"), 2, "1", seriesLabel);
    Check12 = plat::makeCheck(frame7, QStringLiteral("Check12"),
                              QStringLiteral("Teams receive points for scratch games as well as handicap games won"));
    grid7->addWidget(gameLabel, 0, 0);
    grid7->addWidget(Text4[0], 0, 1);
    grid7->addWidget(seriesLabel, 1, 0);
    grid7->addWidget(Text4[1], 1, 1);
    grid7->addWidget(Check12, 2, 0, 1, 2);

    auto* grid8 = new QGridLayout(frame8);
    Check3 = plat::makeCheck(
        frame8, QStringLiteral("Check3"),
        QStringLiteral("Check this box if your league uses the match point system where bowlers bowl head to head"));
    Label6[3] = MakeLabel(frame8, QStringLiteral("Label6(3)"),
                          "Enter the number of individual game points a bowler can receive (Match Point)");
    Label6[4] = MakeLabel(frame8, QStringLiteral("Label6(4)"),
                          "Enter the number of individual series points a bowler can receive (Match Point)");
    Text6[0] = MakeBox(frame8, QStringLiteral("Text6(0)"), 2, "0", Label6[3]);
    Text6[1] = MakeBox(frame8, QStringLiteral("Text6(1)"), 2, "0", Label6[4]);
    Check14 = plat::makeCheck(
        frame8, QStringLiteral("Check14"),
        QStringLiteral("Check here if your league wants to keep the individual match points separate from the teams"));
    // The casts give the list one element type; labels, boxes and the tick box are different
    // classes, and the compiler could not deduce a common one. These controls start disabled and
    // follow Check3 in MatchPointsClicked.
    for (QWidget* w : {static_cast<QWidget*>(Label6[3]), static_cast<QWidget*>(Label6[4]),
                       static_cast<QWidget*>(Text6[0]), static_cast<QWidget*>(Text6[1]),
                       static_cast<QWidget*>(Check14)})
        w->setEnabled(false);
    grid8->addWidget(Check3, 0, 0, 1, 2);
    grid8->addWidget(Label6[3], 1, 0);
    grid8->addWidget(Text6[0], 1, 1);
    grid8->addWidget(Label6[4], 2, 0);
    grid8->addWidget(Text6[1], 2, 1);
    grid8->addWidget(Check14, 3, 0, 1, 2);

    auto* grid9 = new QGridLayout(frame9);
    QLabel* gamesLabel = MakeLabel(frame9, QStringLiteral("Label7(0)"),
                                   "How many games will be bowled each session,                                        "
                                   "     {from 1 to 6}");
    QLabel* maxLabel = MakeLabel(frame9, QStringLiteral("Label7(1)"),
                                 "What is the highest game a bowler can bowl, 300 for 10 pin bowling, etc");
    Text7[0] = MakeBox(frame9, QStringLiteral("Text7(0)"), 1, "3", gamesLabel);
    Text7[1] = MakeBox(frame9, QStringLiteral("Text7(1)"), 3, "300", maxLabel);
    grid9->addWidget(gamesLabel, 0, 0);
    grid9->addWidget(Text7[0], 0, 1);
    grid9->addWidget(maxLabel, 1, 0);
    grid9->addWidget(Text7[1], 1, 1);

    auto* total = new QHBoxLayout;
    QLabel* totalLabel = MakeLabel(
        page, QStringLiteral("Label11"),
        "Total number of points a team can receive for winning all games (Not counting bonus points)");
    // A starting text only; ShowTotalPoints replaces it whenever the total is worked out.
    Label12 = MakeLabel(page, QStringLiteral("Label12"), "4");
    // The total is a label without a caption of its own, so it takes over the text of the label in
    // front of it.
    Label12->setAccessibleName(totalLabel->text());
    total->addWidget(totalLabel);
    total->addWidget(Label12);
    total->addStretch();
    layout->addLayout(total);
    layout->addStretch();

    order_ << Text4[0] << Text4[1] << Check12 << Check3 << Text6[0] << Text6[1] << Check14 << Text7[0] << Text7[1];
    // The order must match the PointsBox enum, because the position b is what PointsBoxLeft
    // receives as its selector: Text7[1] stands at place 5, which is kMaxGame.
    const std::array<QLineEdit*, 6> boxes = {Text4[0], Text4[1], Text6[0], Text6[1], Text7[0], Text7[1]};
    // The array is local to this method, so the pointer itself is copied into the handler along
    // with b.
    for (int b = 0; b < 6; ++b)
        keys_->onLeave(boxes[b], [this, box = boxes[b], b] { PointsBoxLeft(box, b); });
    for (int i = 0; i < 2; ++i) {
        keys_->onEnter(Text4[i], [this, i] { ShowStatusPoints0(i); });
        keys_->onEnter(Text6[i], [this, i] { ShowStatusPoints1(i); });
        keys_->onEnter(Text7[i], [this, i] { ShowStatusPoints2(i); });
    }
    // The help for Check3 comes on entry, while the work of switching match points comes from the
    // change handler below.
    keys_->onEnter(Check3, [this] { ShowStatusPointsCheck(); });
    plat::FormKeys::onChange(Check3, [this] { MatchPointsClicked(); });
    plat::FormKeys::onChange(Check12, [this] { CalcPoints(); });
    plat::FormKeys::onChange(Check14, [this] { CalcPoints(); });
}

// Help for the two team boxes. The page is brought up only after a message was shown; an unknown
// index returns first and changes nothing.
void frmConfigNx::ShowStatusPoints0(int index)
{
    if (index == 0)
        StatusBar1->showMessage(QStringLiteral("This is the number of points the team will receive for winning one game"));
    else if (index == 1)
        StatusBar1->showMessage(QStringLiteral("Enter the number of points the team will receive for winning the "
                                               "series, not counting any bonus points"));
    else
        return;
    SSTab1->setCurrentIndex(kThisTab);
}

// Help for the two match point boxes, which can take the focus only while Check3 has enabled them.
void frmConfigNx::ShowStatusPoints1(int index)
{
    if (index == 0)
        StatusBar1->showMessage(QStringLiteral(
            "Enter the number of individual points an individual can receive for winning one game"));
    else if (index == 1)
        StatusBar1->showMessage(QStringLiteral(
            "Enter the number of individual points an individual can receive for winning the series"));
    else
        return;
    SSTab1->setCurrentIndex(kThisTab);
}

void frmConfigNx::ShowStatusPoints2(int index)
{
    if (index == 0)
        StatusBar1->showMessage(
            QStringLiteral("Enter the number of games each bowler will bowl. Usually 3, but can be from 1 to 6"));
    else if (index == 1)
        StatusBar1->showMessage(
            QStringLiteral("This option is used to keep you from entering an invalid. this is usually 300"));
    else
        return;
    SSTab1->setCurrentIndex(kThisTab);
}

void frmConfigNx::ShowStatusPointsCheck()
{
    StatusBar1->showMessage(
        QStringLiteral("Check this box if your leagues has bowlers bowling head to head to win points"));
    SSTab1->setCurrentIndex(kThisTab);
}

// Switches the match point controls with Check3. Ticking loads the amounts from the record;
// unticking shows zeros but leaves the record's amounts alone in this method. If the record holds
// 2 game points, for example, unticking shows "0" and ticking again brings back "2", as long as
// nothing has been stored in between.
void frmConfigNx::MatchPointsClicked()
{
    const bool on = Check3->isChecked();
    for (QWidget* w : {static_cast<QWidget*>(Label6[3]), static_cast<QWidget*>(Label6[4]),
                       static_cast<QWidget*>(Text6[0]), static_cast<QWidget*>(Text6[1]),
                       static_cast<QWidget*>(Check14)})
        w->setEnabled(on);
    if (on) {
        SetBoxText(Text6[0], QString::number(LeagueConst.IndGamePoints));
        SetBoxText(Text6[1], QString::number(LeagueConst.IndSeriesPoints));
        // Reduces a value above 1 to 0 in the record itself before it is used, so a stored 2 gives
        // an unticked box here, not a ticked one.
        if (LeagueConst.SeparateMatchPts > 1)
            LeagueConst.SeparateMatchPts = 0;
        Check14->setChecked(LeagueConst.SeparateMatchPts != 0);
    } else {
        SetBoxText(Text6[0], QStringLiteral("0"));
        SetBoxText(Text6[1], QStringLiteral("0"));
        // Cleared together with the amounts, so a disabled box cannot still count as "separate"
        // when ShowTotalPoints reads it.
        Check14->setChecked(false);
    }
    // The total follows the boxes just changed, whether or not "separate" changed with them.
    ShowTotalPoints();
}

// Works out the total from what the controls show now, not from the record, so changes that are
// not yet stored count too. It only reads boxes and sets the label, which lets it run at any time
// without moving the user to another page.
void frmConfigNx::ShowTotalPoints()
{
    PointsTexts t;
    t.gamePoints = Text4[0]->text();
    t.seriesPoints = Text4[1]->text();
    t.indGamePoints = Text6[0]->text();
    t.indSeriesPoints = Text6[1]->text();
    t.games = Text7[0]->text();
    // Text2[1] is not built on this page, so it has to exist before the total is first worked out.
    t.bowling = Text2[1]->text();
    t.scratchPoints = Check12->isChecked();
    t.separateMatchPoints = Check14->isChecked();
    Label12->setText(TotalPointsText(t));
}

// Refreshes the total and, where that does not disturb the user, brings this page up.
// MatchPointsClicked calls ShowTotalPoints instead because it needs the number without the page
// switch.
void frmConfigNx::CalcPoints()
{
    // The tab comes up with its total, unless the focus is already in a field of another tab,
    // which would be left hidden under it.
    const QWidget* focus = QApplication::focusWidget();
    const QWidget* page = SSTab1->widget(kThisTab);
    // True only if the focus is inside the tab widget but not on this page. With no focus at all,
    // or with the focus on a button outside the pages, it is false and the page comes up.
    const bool elsewhere = focus && SSTab1->isAncestorOf(focus) && !page->isAncestorOf(focus);
    if (!elsewhere)
        SSTab1->setCurrentIndex(kThisTab);
    ShowTotalPoints();
}

// Checks the box that was just left, applies the result and then decides whether the total and the
// page change. The number in which is a PointsBox value, and the check for each points box is
// given the record's field of the same kind.
void frmConfigNx::PointsBoxLeft(QLineEdit* box, int which)
{
    BoxCheck check;
    switch (which) {
    case kGamePoints: check = CheckPoints(box->text(), LeagueConst.GamePoints); break;
    case kSeriesPoints: check = CheckPoints(box->text(), LeagueConst.SeriesPoints); break;
    case kIndGamePoints: check = CheckPoints(box->text(), LeagueConst.IndGamePoints); break;
    case kIndSeriesPoints: check = CheckPoints(box->text(), LeagueConst.IndSeriesPoints); break;
    case kGames: check = CheckGamesPerNight(box->text(), LeagueConst.GamesPerSession); break;
    // Reached by kMaxGame, the one enum value without a case; any number outside the enum would
    // end up here as well.
    default: check = CheckMaxGame(box->text()); break;
    }
    // Comes before the total is worked out, because both CalcPoints and the comparison with 300
    // read the box again.
    ApplyCheck(box, check);
    // The four points boxes come first in the enum, so this one comparison covers them. They
    // refresh the total whether or not the entry was accepted.
    if (which < kGames) {
        CalcPoints();
        return;
    }
    // A rejected number of games or highest game stops here: the total is left alone and the user
    // is not taken to the next page.
    if (!check.accepted())
        return;
    // The number of games changes the total, so it is always worked out again. For the highest
    // game it happens only from 300 up: 300 passes through CalcPoints, while an accepted 200 goes
    // straight to the next step.
    if (which == kGames || plat::Val(box->text()) >= 300)
        CalcPoints();
    // The highest game is the last field of the page. The move to the next page has to follow
    // CalcPoints, which may bring this page up and would otherwise cancel the move.
    if (which == kMaxGame)
        BringUpNextTab(kBlindsTab);
}

// Loads the page from the record. The tick boxes come before the match point amounts, so the
// amounts written below are the ones that remain if a tick's handler has changed those boxes.
void frmConfigNx::FillPoints()
{
    SetBoxText(Text4[0], QString::number(LeagueConst.GamePoints));
    SetBoxText(Text4[1], QString::number(LeagueConst.SeriesPoints));
    Check12->setChecked(LeagueConst.ScratchPoints != 0);
    Check3->setChecked(LeagueConst.MatchPoints != 0);
    Check14->setChecked(LeagueConst.SeparateMatchPts != 0);
    const bool match = LeagueConst.MatchPoints != 0;
    Label6[3]->setEnabled(match);
    Label6[4]->setEnabled(match);
    // Without match points the box shows "0" whatever the record holds: an amount of 2 with
    // MatchPoints at 0 appears as "0". This is the same picture MatchPointsClicked gives when
    // Check3 is cleared.
    SetBoxText(Text6[0], match ? QString::number(LeagueConst.IndGamePoints) : QStringLiteral("0"));
    SetBoxText(Text6[1], match ? QString::number(LeagueConst.IndSeriesPoints) : QStringLiteral("0"));
    SetBoxText(Text7[0], QString::number(LeagueConst.GamesPerSession));
    SetBoxText(Text7[1], QString::number(LeagueConst.MaxGame));
    // Has to come last, since the total is read from the boxes filled above.
    CalcPoints();
}

// Gathers the page as it stands and hands it to PointsIntoRecord, which does the conversion. With
// match points off, the individual amounts are passed on as the "0" shown in the boxes.
void frmConfigNx::StuffPoints()
{
    PointsValues v;
    v.gamePoints = Text4[0]->text();
    v.seriesPoints = Text4[1]->text();
    v.indGamePoints = Text6[0]->text();
    v.indSeriesPoints = Text6[1]->text();
    v.games = Text7[0]->text();
    v.maxGame = Text7[1]->text();
    v.scratchPoints = Check12->isChecked();
    v.matchPoints = Check3->isChecked();
    v.separateMatchPoints = Check14->isChecked();
    PointsIntoRecord(v, LeagueConst);
}
