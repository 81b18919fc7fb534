/*
 * Shows the week's pairing and steers what follows until score entry starts or the input is given
 * up. Each button that leaves the dialog records a Road through closeFor, which ends the modal
 * run; RunPairTeam then reads lastRoad, opens the chosen dialog and goes round again with a fresh
 * activation. OK and Cancel unload the form, while the other buttons leave it loaded for the next
 * round. The steps share global state: SplitAsked keeps the split question from being repeated,
 * and RetCode 27 marks an abandoned input.
 */
#include "scoring/ui/frmPairTeam.h"

#include "core/Requests.h"
#include "core/Schedule.h"
#include "core/State.h"
#include "core/WeekFile.h"
#include "core/ui/FormSlot.h"
#include "core/ui/WindowServices.h"
#include "platform/Messages.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Modal.h"
#include "scoring/PairTeams.h"
#include "scoring/WeekInput.h"
#include "scoring/ui/EntryForms.h"
#include "setup/ui/frmSplitSeason.h"
#include "setup/ui/frmConfigNx.h"
#include "setup/ui/frmSchedule.h"

#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

FormSlot<frmPairTeam> slot;
// The road the last closing took; read after the modal run, when OK and Cancel have already
// unloaded the dialog.
frmPairTeam::Road lastRoad = frmPairTeam::Road::Stay;

constexpr int kHelpPairTeams = 650;
constexpr int kManualPairCommand = 3;

QString NoScheduleText()
{
    return QStringLiteral("No schedule found either manually pair teams or configure schedule to continue");
}

} // namespace

frmPairTeam& PairTeamForm() { return slot.get(); }
frmPairTeam* PairTeamFormIfLoaded() { return slot.ifLoaded(); }
void UnloadPairTeam() { slot.unload(); }

frmPairTeam::frmPairTeam()
    : QDialog(nullptr, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmPairTeam"));
    setWindowTitle(QStringLiteral("Pair Teams"));
    setAccessibleName(windowTitle());

    const QString listTip = QStringLiteral("Shows the teams as they will bowl");
    auto makeList = [&](const QString& name, const QString& accessible) {
        auto* list = new QListWidget(this);
        list->setObjectName(name);
        list->setAccessibleName(accessible);
        list->setToolTip(listTip);
        QFont fixed(QStringLiteral("Courier New"));
        fixed.setStyleHint(QFont::TypeWriter);
        list->setFont(fixed);
        list->setMinimumWidth(list->fontMetrics().horizontalAdvance(QString(36, u'M')));
        return list;
    };
    lstPairTeam = makeList(QStringLiteral("lstPairTeam"), QStringLiteral("Teams on the first lane of each pair"));
    lstPairTeam2 = makeList(QStringLiteral("lstPairTeam2"), QStringLiteral("Teams on the second lane of each pair"));

    for (int i = 0; i < 6; ++i)
        Label1[static_cast<size_t>(i)] = plat::makeLabel(this, QStringLiteral("Label1(%1)").arg(i), i < 2 ? QStringLiteral("Lane") : QString());
    Label1[2]->setAccessibleName(QStringLiteral("Lane of the first team"));
    Label1[3]->setAccessibleName(QStringLiteral("Lane of the second team"));
    Label1[4]->setAccessibleName(QStringLiteral("Week Number"));
    Label1[5]->setAccessibleName(QStringLiteral("Date Bowled"));
    Label2 = plat::makeLabel(this, QStringLiteral("Label2"), QStringLiteral("Week Number"));
    Label3 = plat::makeLabel(this, QStringLiteral("Label3"), QStringLiteral("Date Bowled"));
    Label5 = plat::makeLabel(this, QStringLiteral("Label5"), QString());
    Label5->setAccessibleName(QStringLiteral("Description of the week"));
    Label5->setAlignment(Qt::AlignCenter);

    Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    auto* frame = new QGridLayout(Frame1);
    frame->addWidget(Label2, 0, 0);
    frame->addWidget(Label1[4], 0, 1);
    frame->addWidget(Label3, 1, 0);
    frame->addWidget(Label1[5], 1, 1);

    Label4 = plat::makeLabel(this, QStringLiteral("Label4"), QStringLiteral("Team number to use in place of the blind team  [ B]=Blind"));
    Text1 = new QLineEdit(QStringLiteral("0"), this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setAccessibleName(Label4->text());
    Text1->setMaxLength(2);
    Label4->setBuddy(Text1);
    Label4->hide();
    Text1->hide();

    Command7 = plat::makeButton(this, QStringLiteral("Command7"), QStringLiteral("&Position Round"));
    Command6 = plat::makeButton(this, QStringLiteral("Command6"), QStringLiteral("&Manually Pair Teams"));
    Command6->setToolTip(QStringLiteral("Click here to manually pair teams"));
    Command3 = plat::makeButton(this, QStringLiteral("Command3"), QStringLiteral("&Adjust Schedule or Dates"));
    Command3->setToolTip(QStringLiteral("Click this button to change the schedule"));
    Command5 = plat::makeButton(this, QStringLiteral("Command5"), QStringLiteral("&Split Season"));
    Command5->setToolTip(QStringLiteral("Click here to zero all or part of the team standings for the split season"));
    Command4 = plat::makeButton(this, QStringLiteral("Command4"), QStringLiteral("&Help"));
    Command1 = plat::makeButton(this, QStringLiteral("Command1"), QStringLiteral("&OK"));
    Command1->setToolTip(QStringLiteral("Click OK to continue entering scores"));
    Command1->setDefault(true);
    Command2 = plat::makeButton(this, QStringLiteral("Command2"), QStringLiteral("&Cancel"));
    Command2->setToolTip(QStringLiteral("Click Cancel to cancel this operation"));
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });
    connect(Command5, &QPushButton::clicked, this, [this] { Command5_Click(); });
    connect(Command6, &QPushButton::clicked, this, [this] { Command6_Click(); });
    connect(Command7, &QPushButton::clicked, this, [this] { Command7_Click(); });

    auto* lists = new QGridLayout;
    auto* leftHead = new QHBoxLayout;
    leftHead->addWidget(Label1[0]);
    leftHead->addWidget(Label1[2]);
    leftHead->addStretch();
    auto* rightHead = new QHBoxLayout;
    rightHead->addWidget(Label1[1]);
    rightHead->addWidget(Label1[3]);
    rightHead->addStretch();
    lists->addLayout(leftHead, 0, 0);
    lists->addLayout(rightHead, 0, 1);
    lists->addWidget(lstPairTeam, 1, 0);
    lists->addWidget(lstPairTeam2, 1, 1);

    auto* side = new QVBoxLayout;
    side->addWidget(Frame1);
    side->addWidget(Label5);
    for (QPushButton* b : {Command7, Command6, Command3, Command5, Command4})
        side->addWidget(b);
    side->addStretch();
    side->addWidget(Label4);
    side->addWidget(Text1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Command1);
    buttons->addWidget(Command2);

    auto* top = new QHBoxLayout;
    top->addLayout(lists, 1);
    top->addLayout(side);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(buttons);
}

void frmPairTeam::Form_Load()
{
    RecNo = 0;
}

// Runs before each showing, from RunPairTeam and from ComeBack, and both must heed the result: on
// false the dialog stays hidden and Next holds the road to take.
bool frmPairTeam::Form_Activate()
{
    Next = Road::Stay;
    LoadWeekPairing();
    WeekDate = LaneRecord.WeekDate;
    FillPairLists();
    if (SplitAsked != 0) {
        WeekDate = LaneRecord.WeekDate;
        FillPairLists();
    } else if (OffersSplitSeason()) {
        HideKeepingLoop(*this);
        MsgAnswer = static_cast<int16_t>(
            plat::MsgBox(SplitQuestionText(), plat::MB_YESNO | plat::MB_ICONQUESTION, SplitQuestionTitle()));
        if (MsgAnswer == plat::IDYES) {
            Next = Road::SplitSeason;
            return false;
        }
        // Remembers the No, so that activations after a trip to the schedule do not ask again;
        // RunPairTeam sets it back to 0 after OK.
        SplitAsked = -1;
    }
    // Slot 1 decides whether there is a pairing. A MatchOrder that is too short or holds 0 there
    // leaves OK disabled, and showEvent then tells the user why.
    const bool paired = MatchOrder.size() > 1 && MatchOrder[1] != 0;
    Command1->setEnabled(paired);
    return true;
}

void frmPairTeam::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The message is for a dialog the user sees: it waits until the dialog is on screen.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Tested when the queued call runs, since the dialog may have been closed in between.
            // With this as the context object, the call is dropped if the form is destroyed first.
            if (isVisible() && !Command1->isEnabled())
                plat::MsgBox(NoScheduleText(), plat::MB_OK);
        },
        Qt::QueuedConnection);
}

// Row i of the left list and row i of the right list form a pair, each item keeping its team
// number under Qt::UserRole. The loop counts by lists.left alone, so the other three lists must be
// at least as long.
void frmPairTeam::FillPairLists()
{
    const PairLists lists = ::FillPairLists();
    lstPairTeam->clear();
    lstPairTeam2->clear();
    auto add = [](QListWidget* list, const QString& text, int team) {
        auto* item = new QListWidgetItem(text, list);
        item->setData(Qt::UserRole, team);
    };
    for (int i = 0; i < lists.left.size(); ++i) {
        add(lstPairTeam, lists.left[i], lists.leftTeams[i]);
        add(lstPairTeam2, lists.right[i], lists.rightTeams[i]);
    }
    Label1[2]->setText(lists.lane1);
    Label1[3]->setText(lists.lane2);
    Label1[4]->setText(lists.week);
    Label1[5]->setText(lists.date);
    Label5->setText(lists.note);
}

void frmPairTeam::SplitSeason()
{
    if (MarkScheduleWeek(QStringLiteral("Split Season")))
        SplitWeek = -1;
}

void frmPairTeam::PositionRound()
{
    MarkScheduleWeek(QStringLiteral("Position Round"));
}

void frmPairTeam::CheckBlindTeamNo() {}

// A false result means Yes to the split question. Closing with Next then ends the modal run that
// is still going, and RunPairTeam takes the split road.
void frmPairTeam::ComeBack()
{
    if (Form_Activate())
        show();
    else
        closeFor(Next);
}

// Both values are set before done(), because that lets the modal run return and RunPairTeam reads
// lastRoad next, the copy that survives unloading.
void frmPairTeam::closeFor(Road road)
{
    Next = road;
    lastRoad = road;
    done(road == Road::Cancel ? QDialog::Rejected : QDialog::Accepted);
}

void frmPairTeam::Command1_Click()
{
    // The globals are set before closing, since RunPairTeam goes on to PrepareLineups and
    // InputScores as soon as the modal run returns.
    CheckBlindTeamNo();
    OperationCode = 99;
    PairingDone = -1;
    ReportName = QStringLiteral("Schedule Only");
    if (NewWeek == -1)
        ReInputMode = 0;
    closeFor(Road::Ok);
    // Has to come last: the form's members must not be used once it is unloaded.
    UnloadPairTeam();
}

// RunPairTeam also calls this for a form that was closed without a road, so it has to work on a
// dialog that is no longer on screen.
void frmPairTeam::Command2_Click()
{
    LoadNewestWeek();
    RetCode = 27;
    closeFor(Road::Cancel);
    UnloadPairTeam();
}

void frmPairTeam::reject()
{
    // The window's close button arrives here as well, so it also reads the newest week again, sets
    // RetCode 27 and unloads the form.
    Command2_Click();
}

// The form stays loaded, unlike after OK and Cancel, so the next round of RunPairTeam activates
// the same one.
void frmPairTeam::Command3_Click()
{
    ReportName = QStringLiteral("Pair Teams");
    closeFor(Road::Schedule);
}

void frmPairTeam::Command4_Click()
{
    ShowHelpTopic(kHelpPairTeams);
}

void frmPairTeam::Command5_Click()
{
    // Set first, so that the activation after the split-season dialog does not put the question
    // this button has already answered.
    SplitAsked = -1;
    SplitSeason();
    closeFor(Road::SplitSeason);
}

void frmPairTeam::Command6_Click()
{
    ReportName = QStringLiteral("Pair Teams");
    closeFor(Road::ManualPairing);
}

void frmPairTeam::Command7_Click()
{
    ReportName = QStringLiteral("Pair Teams");
    // The week is not marked here; RunPairTeam opens the schedule, where the user picks Position
    // Round in the description column.
    closeFor(Road::PositionRound);
}

namespace {

// The schedule file as it is now (empty when there is none).
QByteArray ScheduleBytes()
{
    // The whole content is compared, so a file rewritten with the same bytes does not count as
    // changed. A file that cannot be opened compares like an empty one.
    QFile file(SchedulePath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// One turn of the loop is one showing plus the dialog its road leads to. After Adjust Schedule,
// for example, road is Schedule, ShowScheduleDialog runs, a changed file is passed to
// TakeConfirmedSchedule, RetCode goes back to 0 and the form is activated again with the pairing
// read afresh.
void RunPairTeam()
{
    for (;;) {
        frmPairTeam& form = PairTeamForm();
        // Reset on each turn: a form closed without closeFor would otherwise repeat the road taken
        // before.
        lastRoad = frmPairTeam::Road::Stay;
        // After Yes to the split question there is no modal run and closeFor has not been called,
        // so the road comes from Next.
        if (form.Form_Activate())
            plat::RunModal(form);
        else
            lastRoad = form.Next;
        const frmPairTeam::Road road = lastRoad;
        // What a dialog opened from here changed in the schedule and did not cancel is the user's
        // confirmed choice: the input's own copy takes it, so abandoning the input keeps it.
        const QByteArray scheduleBefore = ScheduleBytes();
        // The bytes were read after the pairing dialog closed, so only what the dialog opened next
        // changes is counted. Without a change TakeConfirmedSchedule is not called.
        const auto keepConfirmed = [&scheduleBefore] {
            if (ScheduleBytes() != scheduleBefore)
                TakeConfirmedSchedule();
        };
        switch (road) {
        case frmPairTeam::Road::Ok:
            // OK always goes on, whatever the dialogs opened from the pairing left behind.
            RetCode = 0;
            // A re-input whose snapshot cannot be read has been refused: no entry forms.
            if (PrepareLineups())
                InputScores();
            // Lets the next input put the split question again.
            SplitAsked = 0;
            return;
        case frmPairTeam::Road::PositionRound:
            plat::MsgBox(QStringLiteral("To insert a Position Round, click on the description column for this week and "
                                        "select Position Round"),
                         plat::MB_OK);
            ShowScheduleDialog();
            keepConfirmed();
            break;
        case frmPairTeam::Road::ManualPairing:
            RunScheduleMoveCommand(kManualPairCommand);
            keepConfirmed();
            break;
        case frmPairTeam::Road::Schedule:
            ShowScheduleDialog();
            keepConfirmed();
            break;
        case frmPairTeam::Road::SplitSeason:
            // Cleared first, since a 27 left from earlier would be read below as a cancelled
            // split.
            RetCode = 0;
            ShowSplitSeason();
            if (RetCode == 27) {
                // RetCode stays 27, which tells the caller that the input was abandoned.
                UnloadPairTeam();
                return;
            }
            break;
        case frmPairTeam::Road::Cancel:
        case frmPairTeam::Road::Stay:
            // Closed by anything but its buttons: the input is abandoned as by Cancel.
            if (road == frmPairTeam::Road::Stay && PairTeamFormIfLoaded())
                PairTeamForm().Command2_Click();
            return;
        }
        // A code set by the dialog just visited must not outlast its turn.
        RetCode = 0;
    }
}

void InstallPairTeamHandBack()
{
    SetPairTeamHandBack([] {
        // Only a form that is loaded but hidden is brought back; one already on screen keeps its
        // present lists.
        frmPairTeam* form = PairTeamFormIfLoaded();
        if (form && !form->isVisible())
            form->ComeBack();
    });
}
