/*
 * Lets the user pick three lanes and writes a pick straight into the shared StartLane and
 * LeagueConst, so the dialog holds no pending copy. Filling the lists and selecting in code raise
 * the same change signal as a user's pick, so filling_ mutes the handler while the lists are
 * filled. A stored lane that its list lacks sends the fill to the default settings, which fill the
 * lists again; defaulting_ keeps the two from calling each other without end. After a pick or OK
 * the schedule model redoes its lane heading and starting lanes.
 */
#include "setup/ui/frmStartingLanes.h"

#include "core/State.h"
#include "platform/ui/Controls.h"
#include "platform/Messages.h"
#include "platform/ui/Modal.h"
#include "platform/OldRuntime.h"
#include "setup/ScheduleModel.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The lists go up by two from here: both starting lists hold the odd lanes 1 to 75, the ending
// list the even lanes 2 to 76.
constexpr int kFirstLane[3] = {1, 2, 1};
constexpr int kLastLane = 76;
constexpr int kDownTwips = 1000;

// The number is padded to two places so that the items line up: lane 7 gives "Lane =  7".
QString LaneItem(int lane)
{
    return QStringLiteral("Lane = ") + QString::number(lane).rightJustified(2, u' ');
}

} // namespace

frmStartingLanes::frmStartingLanes(ScheduleModel& schedule, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      schedule_(schedule)
{
    setObjectName(QStringLiteral("frmStartingLanes"));
    setWindowTitle(QStringLiteral("Set Starting and Split Lanes"));

    const char* captions[3] = {"Starting lane", "Ending Lane", "Next Starting Lane"};
    const char* notes[3] = {
        "The starting lane is the lane your league will normally start on, excluding position rounds where you may "
        "use another starting lane for each of the position rounds",
        "The Ending Lane is the highes lane the first set of teams will bowl on. Click on your highest lane, if you "
        "don't have split lanes",
        "The Next Starting Lane can be where the next set of lanes will pick up after the ending lane.",
    };
    auto* grid = new QGridLayout;
    for (int i = 0; i < 3; ++i) {
        Label1[static_cast<size_t>(i)] = new QLabel(QString::fromLatin1(captions[i]), this);
        Label1[static_cast<size_t>(i)]->setObjectName(QStringLiteral("Label1(%1)").arg(i));
        Combo1[static_cast<size_t>(i)] = new QComboBox(this);
        QComboBox* list = Combo1[static_cast<size_t>(i)];
        list->setObjectName(QStringLiteral("Combo1(%1)").arg(i));
        list->setAccessibleName(QString::fromLatin1(captions[i]));
        list->setEditable(false);
        Label1[static_cast<size_t>(i)]->setBuddy(list);
        auto* note = new QLabel(QString::fromLatin1(notes[i]), this);
        // The notes follow the three captions in Label1, so the note of list 1 is Label1(4).
        note->setObjectName(QStringLiteral("Label1(%1)").arg(i + 3));
        note->setWordWrap(true);
        Label1[static_cast<size_t>(i + 3)] = note;
        grid->addWidget(Label1[static_cast<size_t>(i)], 0, i);
        grid->addWidget(list, 1, i);
        grid->addWidget(note, 2, i, Qt::AlignTop);
        // Connected before the first fill, so filling_ alone keeps FillStartLanes from running the
        // handler.
        connect(list, &QComboBox::currentIndexChanged, this, [this, i] { Combo1_Click(i); });
    }
    Command1 = plat::makeButton(this, QStringLiteral("Command1"), QStringLiteral("&OK"));
    Command1->setDefault(true);
    Command2 = plat::makeButton(this, QStringLiteral("Command2"), QStringLiteral("&Set to Default Settings"));
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Command1);
    buttons->addWidget(Command2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    FillStartLanes();
}

void frmStartingLanes::selectLane(int index, int lane)
{
    QComboBox* list = Combo1[static_cast<size_t>(index)];
    // A lane that is not in the list gives index -1, which clears the selection; FillStartLanes
    // looks for that afterwards.
    list->setCurrentIndex(list->findData(lane));
}

int frmStartingLanes::ListLane(int index) const
{
    const QComboBox* list = Combo1[static_cast<size_t>(index)];
    return list->currentIndex() < 0 ? 0 : list->currentData().toInt();
}

void frmStartingLanes::FillStartLanes()
{
    // The first item added to an empty list becomes the current one and raises the signal.
    // Unmuted, it would set StartLane to 1 before the stored value is read below.
    filling_ = true;
    for (int i = 0; i < 3; ++i) {
        QComboBox* list = Combo1[static_cast<size_t>(i)];
        list->clear();
        for (int lane = kFirstLane[i]; lane <= kLastLane - (i == 1 ? 0 : 1); lane += 2)
            list->addItem(LaneItem(lane), lane);
    }
    selectLane(0, StartLane);
    // A lane of 0 or less counts as not set. The list then shows its first item, but the stored
    // value stays as it is until a pick is made.
    if (LeagueConst.EndLane > 0)
        selectLane(1, LeagueConst.EndLane);
    else
        Combo1[1]->setCurrentIndex(0);
    if (LeagueConst.NextStartLane > 0)
        selectLane(2, LeagueConst.NextStartLane);
    else
        Combo1[2]->setCurrentIndex(0);
    filling_ = false;

    // For example a StartLane of 4 is not among the odd lanes, so list 0 has no selection and the
    // defaults are taken.
    const bool unselected = Combo1[0]->currentIndex() < 0 || Combo1[1]->currentIndex() < 0 || Combo1[2]->currentIndex() < 0;
    // The defaults always fit the lists; the guard keeps a league of an impossible size from
    // filling them for ever.
    if (unselected && !defaulting_)
        Command2_Click();
}

void frmStartingLanes::Combo1_Click(int index)
{
    if (filling_)
        return;
    const int lane = ListLane(index);
    switch (index) {
    case 0:
        if (lane != StartLane) {
            StartLane = static_cast<int16_t>(lane);
            // When this changes list 2, the handler runs again inside this call and stores
            // NextStartLane.
            selectLane(2, lane);
        }
        // One lane for each team: starting on 5 with 12 teams, the end is 5 + 12 - 1 = 16.
        LeagueConst.EndLane = static_cast<int16_t>(StartLane + NumTeams - 1);
        // Without this check a lane beyond the list would clear the selection, and the nested call
        // would store 0 as EndLane.
        if (Combo1[1]->findData(LeagueConst.EndLane) >= 0)
            selectLane(1, LeagueConst.EndLane);
        break;
    case 1:
        LeagueConst.EndLane = static_cast<int16_t>(lane);
        break;
    default:
        LeagueConst.NextStartLane = static_cast<int16_t>(lane);
        break;
    }
    schedule_.PrintLaneHeading();
    // ListLane gives 0 when nothing is selected; the stored lane is used then.
    schedule_.StartingLanes(ListLane(0) > 0 ? ListLane(0) : StartLane);
}

void frmStartingLanes::Command1_Click()
{
    schedule_.PrintLaneHeading();
    // Picks are already stored, but Command2_Click redoes just the heading, so after it this call
    // is what hands the default starting lane to the schedule.
    schedule_.StartingLanes(ListLane(0) > 0 ? ListLane(0) : StartLane);
    accept();
}

void frmStartingLanes::Command2_Click()
{
    // Set around the fill so that a default missing from its list cannot call this method again.
    defaulting_ = true;
    StartLane = 1;
    LeagueConst.EndLane = NumTeams;
    LeagueConst.NextStartLane = 1;
    FillStartLanes();
    schedule_.PrintLaneHeading();
    defaulting_ = false;
}

void frmStartingLanes::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Centred on the schedule, a little lower, so that the grid's heading stays in view.
    if (QWidget* owner = parentWidget()) {
        QRect frame = frameGeometry();
        frame.moveCenter(owner->frameGeometry().center());
        // 1440 twips make an inch, so at 96 dpi the dialog moves down 1000 * 96 / 1440 = 66
        // pixels.
        move(frame.topLeft() + QPoint(0, kDownTwips * logicalDpiY() / 1440));
    }
}

void ShowStartingLanes(ScheduleModel& schedule)
{
    // Owned by the window in front, but not on the stack: a window closed and deleted while this
    // one runs (a schedule dialog unloaded just before) must not take it along.
    QWidget* owner = QApplication::activeWindow();
    // With no owner the dialog gets no parent, and showEvent then leaves its position alone.
    if (owner && !owner->isVisible())
        owner = nullptr;
    QPointer<frmStartingLanes> dialog = new frmStartingLanes(schedule, owner);
    plat::RunModal(*dialog);
    // If the owner has deleted the dialog meanwhile, the QPointer is null and this delete does
    // nothing.
    delete dialog.data();
}

void InstallStartingLanesDialog()
{
    SetStartingLanesOpener(ShowStartingLanes);
}
