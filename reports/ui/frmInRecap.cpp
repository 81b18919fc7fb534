/*
 * Lets the user tick teams, bowlers and subs, set a date range and options, and print the
 * individual recap sheets. List1 is the master list, which decides whether OK is enabled and which
 * names are printed; List2 is a sorted copy whose ticks are carried into it. The filling_ flag
 * silences both lists' handlers while code fills or ticks them. Names and most options travel in a
 * RecapChoice, together with the weeks from the backup form, while the dates, the printer switch,
 * the won/lost switch and RetCode travel in globals.
 */
#include "reports/ui/frmInRecap.h"

#include "core/Constants.h"
#include "core/State.h"
#include "core/UiServices.h"
#include "core/ui/WindowServices.h"
#include "core/ui/frmBackup.h"
#include "core/ui/frmTenvoraNx.h"
#include "platform/Messages.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FormKeys.h"
#include "platform/ui/Modal.h"
#include "reports/ui/frmConfigureAltStandings.h"
#include "scoring/ui/PointBoxes.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int kHelpTopic = 4890;
const QString kNoDate = QStringLiteral("00/00/0000");

QListWidget* makeTickList(QWidget* parent, const QString& name, const QString& accessibleName)
{
    auto* list = new QListWidget(parent);
    list->setObjectName(name);
    list->setAccessibleName(accessibleName);
    list->setMinimumWidth(list->fontMetrics().horizontalAdvance(QString(40, u'M')) / 2);
    return list;
}

// Adds an entry with a tick box, not yet ticked. The item joins the list on construction, so
// setting its check state already raises itemChanged; callers set filling_ first.
void addTicked(QListWidget* list, const QString& text)
{
    auto* item = new QListWidgetItem(text, list);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Unchecked);
}

QLineEdit* makeDateBox(QWidget* parent, const QString& name, QLabel* label)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setAccessibleName(label->text());
    // The slashes are fixed and each digit may be left blank, so a half-typed date is possible.
    // The displayed text is still ten characters long.
    box->setInputMask(QStringLiteral("99/99/9999"));
    box->setFixedWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("00/00/00000")) + 12);
    label->setBuddy(box);
    return box;
}

} // namespace

frmInRecap::frmInRecap(QWidget* parent) : QDialog(parent ? parent : MainFormIfLoaded())
{
    setObjectName(QStringLiteral("frmInRecap"));
    setWindowTitle(QStringLiteral("Individual Recap Sheets"));
    keys_ = new plat::FormKeys(this);

    List1 = makeTickList(this, QStringLiteral("List1"), QStringLiteral("Teams, bowlers and subs"));
    List2 = makeTickList(this, QStringLiteral("List2"), QStringLiteral("Teams, bowlers and subs by first name"));
    // Sorting means that a row number in List2 does not point to the same entry in List1, so the
    // two are matched by text.
    List2->setSortingEnabled(true);
    List2->hide();
    Check9 = plat::makeCheck(this, QStringLiteral("Check9"), QStringLiteral("Sort Bowlers by First Name"));

    Frame1 = new QGroupBox(QStringLiteral("[ Selective or total printout ]"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Option1[0] = plat::makeOption(Frame1, QStringLiteral("Option1(0)"), QStringLiteral("Selective"));
    Option1[1] = plat::makeOption(Frame1, QStringLiteral("Option1(1)"), QStringLiteral("Total"));
    auto* options = new QVBoxLayout(Frame1);
    options->addWidget(Option1[0]);
    options->addWidget(Option1[1]);

    Label1 = plat::makeLabel(this, QStringLiteral("Label1"), QStringLiteral("Starting date"));
    MaskEdBox1 = makeDateBox(this, QStringLiteral("MaskEdBox1"), Label1);
    Label2 = plat::makeLabel(this, QStringLiteral("Label2"), QStringLiteral("Ending Date"));
    MaskEdBox2 = makeDateBox(this, QStringLiteral("MaskEdBox2"), Label2);

    Check1 = plat::makeCheck(this, QStringLiteral("Check1"), QStringLiteral("Send  directly to printer "));
    Check2 = plat::makeCheck(this, QStringLiteral("Check2"), QStringLiteral("Don't print bowler's won/lost"));
    Check3 = plat::makeCheck(this, QStringLiteral("Check3"), QStringLiteral("Show Pacers or Prebowls with an *"));
    Check4 = plat::makeCheck(this, QStringLiteral("Check4"), QStringLiteral("Zero Hi scores weekly"));
    Check5 = plat::makeCheck(this, QStringLiteral("Check5"), QStringLiteral("Ignore all weeks not bowled"));
    Check6 = plat::makeCheck(this, QStringLiteral("Check6"), QStringLiteral("Print high games and series scratch only"));
    Check7 = plat::makeCheck(this, QStringLiteral("Check7"), QStringLiteral("Refresh Recap Datafile "));
    Check8 = plat::makeCheck(this, QStringLiteral("Check8"), QStringLiteral("Print current wins instead of seasons"));

    Text1 = new QPlainTextEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setReadOnly(true);
    Text1->setFocusPolicy(Qt::NoFocus);
    Text1->setPlainText(QStringLiteral("Select the bowlers you wish to include in the \n"
                                       "individual recap sheet by placing a checkmark \n"
                                       "in the box for each bowler and team you wish \n"
                                       "to print, or click Select Total to print them all.\n"));
    Text1->setAccessibleName(Text1->toPlainText().simplified());
    Text1->setMaximumHeight(Text1->fontMetrics().lineSpacing() * 5 + 12);

    Command1 = plat::makeButton(this, QStringLiteral("Command1"), QStringLiteral("&OK"));
    Command2 = plat::makeButton(this, QStringLiteral("Command2"), QStringLiteral("&Cancel"));
    Command3 = plat::makeButton(this, QStringLiteral("Command3"), QStringLiteral("&Help"));
    Command4 = plat::makeButton(this, QStringLiteral("Command4"), QStringLiteral("&Reconfigure 175 200 Games"));

    connect(Option1[0], &QRadioButton::clicked, this, [this] { Option1_Click(0); });
    connect(Option1[1], &QRadioButton::clicked, this, [this] { Option1_Click(1); });
    // itemChanged comes once for each changed row. While filling_ is set the handler is skipped,
    // and the code doing the filling calls it once at the end.
    connect(List1, &QListWidget::itemChanged, this, [this] {
        if (!filling_)
            List1_Click();
    });
    connect(List2, &QListWidget::itemChanged, this, [this] {
        if (!filling_)
            List2_Click();
    });
    connect(Check2, &QCheckBox::toggled, this, [this] { Check2_Click(); });
    connect(Check7, &QCheckBox::toggled, this, [this] { Check7_Click(); });
    connect(Check9, &QCheckBox::toggled, this, [this] { Check9_Click(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });

    auto* dates = new QGridLayout;
    dates->addWidget(Label1, 0, 0);
    dates->addWidget(MaskEdBox1, 0, 1);
    dates->addWidget(Label2, 1, 0);
    dates->addWidget(MaskEdBox2, 1, 1);
    auto* right = new QVBoxLayout;
    right->addWidget(Frame1);
    right->addLayout(dates);
    for (QCheckBox* box : {Check1, Check2, Check3, Check4, Check5, Check6, Check7, Check8})
        right->addWidget(box);
    right->addStretch();
    auto* left = new QVBoxLayout;
    left->addWidget(List1, 1);
    left->addWidget(List2, 1);
    left->addWidget(Check9);
    auto* top = new QHBoxLayout;
    top->addLayout(left, 1);
    top->addLayout(right);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {Command1, Command2, Command3, Command4})
        buttons->addWidget(b);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Text1);
    layout->addLayout(top, 1);
    layout->addLayout(buttons);

    // Enter walks the lists, the options and the boxes on to OK; it never lands on Cancel, Help or
    // the button that opens the threshold dialog.
    keys_->setOrder({List1, List2, Check9, Option1[0], Option1[1], MaskEdBox1, MaskEdBox2, Check1, Check2, Check3,
                     Check4, Check5, Check6, Check7, Check8, Command1, Command2, Command3, Command4});
    for (QWidget* w : std::initializer_list<QWidget*>{Command2, Command3, Command4})
        keys_->skipOnEnter(w);
    // Selecting the whole date on entry lets the first typed digit start a new one.
    for (QLineEdit* box : {MaskEdBox1, MaskEdBox2})
        keys_->onEnter(box, [box] { box->selectAll(); });
    for (QRadioButton* option : Option1)
        keys_->onEnter(option, [this] {
            // Leaving a typed starting date for the options keeps the dates typed so far.
            if (MaskEdBox1->cursorPosition() > 0 || MaskEdBox1->selectionStart() > 0)
                SaveConstants();
        });
    keys_->onActivate([this] {
        // The first activation is the showing's own, which ran Form_Activate already.
        if (justShown_) {
            justShown_ = false;
            return;
        }
        Form_Activate();
    });

    Form_Load();
}

void frmInRecap::Form_Load()
{
    List1->clear();
    // The box starts ticked when the lineup size differs from the number of bowlers per team,
    // which leaves out the bowlers' won/lost.
    Check2->setChecked(LineupSize != BowlersPerTeam);
    Check6->setChecked(LeagueConst.TeamHndcpType == 1);
    // Set explicitly because toggled is raised only by a real change: a box that was unticked and
    // stays unticked would leave the global at its earlier value.
    RecapNoWonLost = Check2->isChecked() ? 1 : 0;
    ConstantRec& c = LeagueConst;
    // The pairs hold pointers into LeagueConst, so a date that does not fit the box is replaced by
    // kNoDate in the configuration itself, not only on screen.
    for (auto [box, stored] : {std::pair{MaskEdBox1, &c.StartDate}, std::pair{MaskEdBox2, &c.WeekDate}}) {
        if (!RecapDateFitsBox(*stored))
            *stored = kNoDate;
        box->setText(*stored);
    }
}

void frmInRecap::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (justShown_)
        return;
    // Set before Form_Activate, which can open a message box or another dialog. An activation
    // arriving meanwhile is taken as the showing's own and does not fill the list a second time.
    justShown_ = true;
    CentreOnScreen(this);
    Form_Activate();
}

// Ticks in one pass with the handler silenced, then updates OK once: 200 rows cost one scan at the
// end instead of one for each row.
void frmInRecap::setAllTicks(bool ticked)
{
    filling_ = true;
    for (int i = 0; i < List1->count(); ++i)
        List1->item(i)->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
    filling_ = false;
    List1_Click();
}

// Rebuilds the dialog's list at the first showing and at later activations. The order matters:
// Selective is chosen first, then List1 is filled, then List2 is copied from it, and OK is updated
// last.
void frmInRecap::Form_Activate()
{
    Option1[0]->setChecked(true);
    // Setting the button from code raises no clicked signal, so its handler is called directly.
    Option1_Click(0);
    filling_ = true;
    List1->clear();
    for (const QString& entry : IndividualRecapEntries())
        addTicked(List1, entry);
    filling_ = false;
    // List2 is a copy of List1, so while it is the visible list it has to be built again from the
    // new entries.
    if (Check9->isChecked())
        Check9_Click();
    List1_Click();
    // Command4_Click sets this name while the threshold dialog is open. Without the check, an
    // activation during that time could ask the question below again on top of it.
    if (ReportName == u"InRecap")
        return;
    const ConstantRec& c = LeagueConst;
    // The question comes only when all six thresholds are 0; a single one that is set is enough to
    // skip it.
    if (c.Threshold1 == 0 && c.Threshold2 == 0 && c.Threshold3 == 0 && c.Threshold4 == 0 && c.Threshold5 == 0
        && c.Threshold6 == 0) {
        AskYesNo(QStringLiteral("Set to defaults"), QStringLiteral("The 175 200 games are all set to zero\r\n"
                                                                   "Do you want to set them to their default values?"));
        // Yes takes the same route as the reconfigure button and opens the threshold dialog.
        if (MsgAnswer == plat::IDYES)
            Command4_Click();
    }
}

// Index 1 is Total and ticks each row; index 0 is Selective and clears them all.
void frmInRecap::Option1_Click(int index)
{
    setAllTicks(index == 1);
}

// OK is enabled only while at least one row is ticked. The scan stops at the first tick, and an
// empty list disables the button.
void frmInRecap::List1_Click()
{
    bool any = false;
    for (int i = 0; i < List1->count() && !any; ++i)
        any = List1->item(i)->checkState() == Qt::Checked;
    Command1->setEnabled(any);
}

// Carries the ticks of List2 into List1 by comparing names, with filling_ set so that List1's own
// handler stays quiet. Only List1's text needs trimming, because List2 was filled with trimmed
// names.
void frmInRecap::List2_Click()
{
    filling_ = true;
    for (int i = 0; i < List2->count(); ++i) {
        if (List2->item(i)->checkState() != Qt::Checked)
            continue;
        const QString ticked = List2->item(i)->text();
        for (int j = 0; j < List1->count(); ++j)
            if (List1->item(j)->text().trimmed() == ticked)
                List1->item(j)->setCheckState(Qt::Checked);
    }
    // Released before the direct call below, which then looks at List1 once for the whole
    // transfer.
    filling_ = false;
    List1_Click();
}

void frmInRecap::Check2_Click()
{
    RecapNoWonLost = Check2->isChecked() ? 1 : 0;
}

void frmInRecap::Check7_Click()
{
    // Takes effect as soon as the box is ticked, not at OK. Unticking it or cancelling does not
    // bring the earlier number back.
    if (Check7->isChecked())
        LeagueConst.RecapWeeksCached = 0;
}

// List2 is built from List1 each time the box is ticked, so it needs no upkeep while hidden. One
// list is hidden as the other is shown, and they share the same place in the layout.
void frmInRecap::Check9_Click()
{
    if (Check9->isChecked()) {
        filling_ = true;
        List2->clear();
        for (int i = 0; i < List1->count(); ++i)
            addTicked(List2, List1->item(i)->text().trimmed());
        filling_ = false;
        List1->hide();
        List2->show();
    } else {
        List1->show();
        List2->hide();
    }
}

// Reads List1 even while List2 is the visible one, so the names come in List1's order and with
// their blanks untrimmed.
QStringList frmInRecap::TickedNames() const
{
    QStringList names;
    for (int i = 0; i < List1->count(); ++i)
        if (List1->item(i)->checkState() == Qt::Checked)
            names << List1->item(i)->text();
    return names;
}

RecapChoice frmInRecap::Choice() const
{
    RecapChoice choice;
    // The weeks and their ticks belong to the backup form, if one is loaded. Without it both keep
    // the values a new RecapChoice starts with.
    if (const frmBackup* picker = BackupFormIfLoaded()) {
        choice.weeks = picker->Entries();
        choice.ticked = picker->Selection();
    }
    choice.names = TickedNames();
    choice.marksPacers = Check3->isChecked();
    choice.weeklyHighs = Check4->isChecked();
    choice.skipNotBowled = Check5->isChecked();
    choice.scratchHighsOnly = Check6->isChecked();
    choice.currentWins = Check8->isChecked();
    return choice;
}

void frmInRecap::Command1_Click()
{
    // displayText keeps the blanks of unfilled places, where text() drops them: with only a 1
    // typed, the stored date is still ten characters with its slashes in position. Both dates are
    // copied before SaveConstants, so the saved configuration includes them.
    LeagueConst.StartDate = MaskEdBox1->displayText().left(10);
    LeagueConst.WeekDate = MaskEdBox2->displayText().left(10);
    SaveConstants();
    const RecapChoice choice = Choice();
    // Only ever switched on here; an unticked box leaves SendToPrinter as it was.
    if (Check1->isChecked())
        SendToPrinter = -1;
    hide();
    // OK is disabled while nothing is ticked, so the empty case is a backstop. It reports 27 like
    // Cancel, while after printing RetCode is whatever the print call left.
    if (!choice.names.isEmpty()) {
        PrintIndividualRecaps(choice);
    } else {
        BeepUser();
        plat::MsgBox(QStringLiteral("No bowlers or teams were selected"));
        RetCode = 27;
    }
    done(QDialog::Accepted);
}

void frmInRecap::Command2_Click()
{
    // The dates typed in the boxes are dropped, because only OK copies them into LeagueConst.
    RetCode = 27;
    // Named with its class because the override leads back to this handler and would recurse
    // without end.
    QDialog::reject();
}

void frmInRecap::Command3_Click()
{
    ShowHelpTopic(kHelpTopic);
}

void frmInRecap::Command4_Click()
{
    // The name marks the threshold dialog as opened from here, and Form_Activate checks it.
    // Afterwards it becomes "PrintInRecap", whatever it was before.
    ReportName = QStringLiteral("InRecap");
    ShowConfigureAltStandingsForm();
    ReportName = QStringLiteral("PrintInRecap");
}

// Esc and the close box both arrive here, so they leave RetCode 27 just as the button does.
void frmInRecap::reject()
{
    Command2_Click();
}

void ShowInRecap()
{
    frmInRecap dialog(MainFormIfLoaded());
    plat::RunModal(dialog);
}
