/*
 * Lets the user tick two teams for a makeup match and stores them in slots 1 and 2 of the shared
 * MatchOrder. StuffList fills the list for the chosen option, and List1_ItemCheck keeps ticked_,
 * the two slots and the OK button in step with the ticks. A relisting empties ticked_ and turns OK
 * off, so whoever relists clears the two slots as well. The dialog ends through Command1_Click,
 * which accepts, or through Command2_Click, which leaves RetCode 27 for the caller.
 */
#include "scoring/ui/frmGetMakeupTeam.h"

#include "core/State.h"
#include "core/ui/WindowServices.h"
#include "core/ui/frmTenvoraNx.h"
#include "platform/Messages.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Modal.h"
#include "scoring/Makeups.h"

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Grows MatchOrder when it is too short, since slots 1 and 2 are written by index: an empty list
// and slot 2 give size 3 with zeros in slots 0 and 1. A longer list keeps its other entries.
void setPairTeam(int slot, int16_t team)
{
    if (static_cast<int>(MatchOrder.size()) <= slot)
        MatchOrder.resize(static_cast<size_t>(slot) + 1, 0);
    MatchOrder[static_cast<size_t>(slot)] = team;
}

} // namespace

frmGetMakeupTeam::frmGetMakeupTeam(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("frmGetMakeupTeam"));
    setWindowTitle(QStringLiteral("Select Makeup Team"));

    List1 = new QListWidget(this);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setAccessibleName(QStringLiteral("Teams"));
    List1->setMinimumSize(320, 240);
    List1->setFont(QFont(QStringLiteral("Courier New"), 10));
    List1->installEventFilter(this);
    Option1[0] = plat::makeOption(this, QStringLiteral("Option1(0)"), QStringLiteral("Show Only Makup Teams"));
    Option1[1] = plat::makeOption(this, QStringLiteral("Option1(1)"), QStringLiteral("Show All Teams"));
    Option1[0]->setChecked(true);
    Check1 = plat::makeCheck(this, QStringLiteral("Check1"), QStringLiteral("Exclude makeups in  highs"));
    Command1 = plat::makeButton(this, QStringLiteral("Command1"), QStringLiteral("&OK"));
    Command2 = plat::makeButton(this, QStringLiteral("Command2"), QStringLiteral("&Cancel"));
    Command3 = plat::makeButton(this, QStringLiteral("Command3"), QStringLiteral("&Help"));
    Command1->setDefault(true);

    // This fires for a tick set by the mouse and for one set by the event filter, so both go
    // through the same rules.
    connect(List1, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) { List1_ItemCheck(item); });
    connect(List1, &QListWidget::itemDoubleClicked, this, [this] {
        if (Command1->isEnabled())
            Command1_Click();
    });
    for (int i = 0; i < 2; ++i)
        connect(Option1[static_cast<size_t>(i)], &QRadioButton::clicked, this, [this, i] { Option1_Click(i); });
    connect(Check1, &QCheckBox::clicked, this, [this] { Check1_Click(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });

    auto* options = new QHBoxLayout;
    options->addWidget(Option1[0]);
    options->addWidget(Option1[1]);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {Command1, Command2, Command3})
        buttons->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(List1);
    layout->addLayout(options);
    layout->addWidget(Check1);
    layout->addLayout(buttons);

    // Loading comes after all controls exist, because it fills the list and reads the option
    // buttons. It may put up a message box before the dialog itself is visible.
    Form_Load();
    adjustSize();
    // Centring uses rect(), so it has to follow adjustSize.
    if (const QScreen* screen = QApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void frmGetMakeupTeam::Form_Load()
{
    Command1->setEnabled(false);
    Check1->setChecked(ExcludeMakeupHighs == 1);
    StuffList();
}

void frmGetMakeupTeam::StuffList()
{
    const bool all = Option1[1]->isChecked();
    const std::vector<MakeupTeamItem> items = MakeupTeamItems(all);
    // With nothing to offer, the second option is selected in code, which sends no clicked signal,
    // and the method calls itself once. That second run has `all` true, so even an empty list
    // cannot lead to a third.
    if (items.empty() && !all) {
        const QString crlf = QStringLiteral("\r\n");
        plat::MsgBox(QStringLiteral("We can't find the makeup teams with fewer wins and losses than the rest.") + crlf + crlf
                     + QStringLiteral("Another problem may be that you are trying to choose the blind team") + crlf
                     + QStringLiteral("Pick the teams and then edit the wins and losses when you are through."));
        Option1[1]->setChecked(true);
        StuffList();
        return;
    }
    // While filling_ is set, List1_ItemCheck ignores item changes, so building the list cannot
    // alter the pair.
    filling_ = true;
    List1->clear();
    ticked_.clear();
    for (const MakeupTeamItem& team : items) {
        auto* item = new QListWidgetItem(team.Text);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
        item->setData(Qt::UserRole, int(team.Team));
        List1->addItem(item);
    }
    if (List1->count() > 0)
        List1->setCurrentRow(0);
    filling_ = false;
    Command1->setEnabled(false);
}

void frmGetMakeupTeam::List1_ItemCheck(QListWidgetItem* item)
{
    if (filling_ || !item)
        return;
    // Ticks are kept by team number in the order they were made. Ticking 12 and then 5 gives slot
    // 1 = 12 and slot 2 = 5; clearing 12 moves 5 to slot 1, sets slot 2 to 0 and turns OK off.
    const auto team = static_cast<int16_t>(item->data(Qt::UserRole).toInt());
    const auto at = std::find(ticked_.begin(), ticked_.end(), team);
    if (item->checkState() == Qt::Checked) {
        if (at == ticked_.end())
            ticked_.push_back(team);
    } else if (at != ticked_.end()) {
        ticked_.erase(at);
    }
    // A third tick is not just refused: both slots go to 0 and the list is built again without
    // ticks, so the user starts over.
    if (ticked_.size() > 2) {
        plat::MsgBox(QStringLiteral("Only two teams at a time can be selected"));
        setPairTeam(1, 0);
        setPairTeam(2, 0);
        StuffList();
        return;
    }
    // The first team ticked is the left one, the second the right one; a cleared tick takes
    // its team out of the pair.
    setPairTeam(1, ticked_.empty() ? int16_t{0} : ticked_[0]);
    setPairTeam(2, ticked_.size() < 2 ? int16_t{0} : ticked_[1]);
    Command1->setEnabled(ticked_.size() == 2);
}

void frmGetMakeupTeam::Option1_Click(int /*index*/)
{
    // The relisted items carry no ticks, so a pair chosen under the other option must not stay
    // behind in the slots.
    setPairTeam(1, 0);
    setPairTeam(2, 0);
    StuffList();
}

// Takes effect at once; leaving by Cancel does not put the old value back.
void frmGetMakeupTeam::Check1_Click() { ExcludeMakeupHighs = Check1->isChecked() ? 1 : 0; }

void frmGetMakeupTeam::Command1_Click()
{
    if (List1->count() == 0) {
        Command2_Click();
        return;
    }
    // TeamIdx takes the highlighted row's team, which need not be one of the two ticked teams.
    if (const QListWidgetItem* item = List1->currentItem())
        TeamIdx = static_cast<int16_t>(item->data(Qt::UserRole).toInt());
    accept();
}

void frmGetMakeupTeam::Command2_Click()
{
    RetCode = 27;
    // The base class is named outright because this class's own reject calls Command2_Click; an
    // unqualified call would recurse without end.
    QDialog::reject();
}

void frmGetMakeupTeam::Command3_Click() { ShowHelpTopic(11190); }

void frmGetMakeupTeam::reject() { Command2_Click(); }

bool frmGetMakeupTeam::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == List1 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Enter and Space take the pair once two teams are ticked; until then Space ticks.
        if ((key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) && Command1->isEnabled()) {
            Command1_Click();
            return true;
        }
        // The key is used up here, so the list does not handle Space as well and flip the tick
        // back.
        if (key == Qt::Key_Space) {
            if (QListWidgetItem* item = List1->currentItem())
                item->setCheckState(item->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void ShowGetMakeupTeam()
{
    // Owned by the main window: the load dialog shown just before is on its way out.
    frmGetMakeupTeam dialog(MainFormIfLoaded());
    plat::RunModal(dialog);
}
