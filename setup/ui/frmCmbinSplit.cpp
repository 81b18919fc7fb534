/*
 * Offers to combine the standings of a split season's parts and carries that out. AskCombineSplit
 * puts the question, captions the backup file list for combining and runs the dialog, whose radio
 * buttons choose what is added. OK opens the file list, collects the marked week files and passes
 * them with the choice to the global CombineSplitHalves. RetCode, WeekFile and the team globals
 * are shared with the rest of the program, so their values outlast the dialog. The file list stays
 * loaded until the dialog has gone, and is then unloaded.
 */
#include "setup/ui/frmCmbinSplit.h"

#include "core/MasterRecords.h"
#include "core/State.h"
#include "core/UiServices.h"
#include "core/WeekFile.h"
#include "core/ui/WindowServices.h"
#include "core/ui/frmBackup.h"
#include "core/ui/frmTenvoraNx.h"
#include "platform/Messages.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Modal.h"
#include "setup/SplitSeason.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QVBoxLayout>

namespace {

constexpr int kHelpSplitSeason = 730;

// Listed in the order of the choice numbers: choice() returns the index of the checked button, and
// that number goes to the global CombineSplitHalves.
constexpr const char* kChoices[6] = {
    "Combine all wins/losses and total pins", "Combine current won/lost and total pins",
    "Combine season won/lost and total pins", "Combine current won/lost only",
    "Combine seasons won/lost only",          "Don't combine standings",
};

// The example boxes: team 1's current won and lost, season won and lost, scratch and handicap pins.
constexpr int kExampleValues[6] = {14, 15, 12, 13, 10, 11};

} // namespace

// Builds the controls with the team name and example boxes still blank; Form_Load fills them and
// has to run before the dialog is shown.
frmCmbinSplit::frmCmbinSplit(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmCmbinSplit"));
    setWindowTitle(QStringLiteral("Split Season"));
    setAccessibleName(windowTitle());

    auto* options = new QVBoxLayout;
    for (size_t i = 0; i < Option1.size(); ++i) {
        Option1[i] = plat::makeOption(this, QStringLiteral("Option1(%1)").arg(i), QString::fromLatin1(kChoices[i]));
        Option1[i]->setToolTip(QStringLiteral("Allows you to combine totals from 1 or more previous weeks"));
        options->addWidget(Option1[i]);
    }
    // One option is checked from the start, so OK has a choice to work with even if the user
    // touches none.
    Option1[0]->setChecked(true);

    Label1 = plat::makeLabel(this, QStringLiteral("Label1"), QStringLiteral("Team Name:"));
    Label2 = plat::makeLabel(this, QStringLiteral("Label2"), QString());
    // The frame's title serves as the column headings, in the order of the six boxes beneath it.
    auto* frame = new QGroupBox(QStringLiteral("[  Won     Lost     Won      Lost     sPins    hPins ]"), this);
    frame->setObjectName(QStringLiteral("Frame1"));
    auto* boxes = new QGridLayout(frame);
    const QString captions[4] = {QStringLiteral("Current"), QStringLiteral("Season"), QStringLiteral("Total"),
                                 QStringLiteral("Total")};
    const QString names[6] = {QStringLiteral("Current won"), QStringLiteral("Current lost"),
                              QStringLiteral("Season won"),  QStringLiteral("Season lost"),
                              QStringLiteral("Scratch pins"), QStringLiteral("Pins with handicap")};
    for (int i = 0; i < 6; ++i) {
        auto* box = new QLineEdit(frame);
        box->setObjectName(QStringLiteral("Text1(%1)").arg(i));
        box->setAccessibleName(names[i]);
        // An example only: nothing typed here is read back.
        box->setReadOnly(true);
        // Keeps Tab from stopping at boxes that cannot be edited.
        box->setFocusPolicy(Qt::NoFocus);
        Text1[static_cast<size_t>(i)] = box;
        boxes->addWidget(box, 1, i);
    }
    for (int i = 0; i < 4; ++i) {
        QLabel* label = plat::makeLabel(frame, QStringLiteral("Label3(%1)").arg(i), captions[i]);
        // Under each pair of boxes: "Current", "Season", then "Total" under each pins box.
        const int column = i < 2 ? 2 * i : 4 + (i - 2);
        // Captions sit in row 0 and boxes in row 1. The first two start at columns 0 and 2 and
        // span two boxes each; the last two take columns 4 and 5 alone.
        boxes->addWidget(label, 0, column, 1, i < 2 ? 2 : 1);
    }

    Command1 = plat::makeButton(this, QStringLiteral("Command1"), QStringLiteral("&OK"));
    Command2 = plat::makeButton(this, QStringLiteral("Command2"), QStringLiteral("&Cancel"));
    Command3 = plat::makeButton(this, QStringLiteral("Command3"), QStringLiteral("&Help"));
    Command1->setToolTip(QStringLiteral("Accepts your changes"));
    Command2->setToolTip(QStringLiteral("Cancel your changes"));
    Command3->setToolTip(QStringLiteral("Brings up the help screen"));
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });

    auto* team = new QHBoxLayout;
    team->addWidget(Label1);
    team->addWidget(Label2, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* b : {Command1, Command2, Command3})
        buttons->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(options);
    layout->addLayout(team);
    layout->addWidget(frame);
    layout->addLayout(buttons);
}

// Shows team 1 as the example. It leaves TeamIdx at 1 and RecNo on that team's record, so a caller
// that needs other values has to set them again. With no teams, RecNo is 0 and the name and boxes
// stay blank.
void frmCmbinSplit::Form_Load()
{
    TeamIdx = 1;
    RecNo = NumTeams >= 1 ? static_cast<int16_t>(TeamWeek[1][0]) : int16_t {0};
    GetTeamRec();
    Label2->setText(RecNo > 0 ? TeamRecBuf.TeamName.trimmed() : QString());
    // kExampleValues maps box to column: box 0 shows TeamWeek[1][14], box 4 shows TeamWeek[1][10].
    for (size_t i = 0; i < Text1.size(); ++i)
        Text1[i]->setText(NumTeams >= 1 ? QString::number(static_cast<double>(TeamWeek[1][static_cast<size_t>(kExampleValues[i])]))
                                        : QString());
}

int frmCmbinSplit::choice() const
{
    for (size_t i = 0; i < Option1.size(); ++i)
        if (Option1[i]->isChecked())
            return static_cast<int>(i);
    return kCombineAll;
}

// Runs the file list and adds the marked files to the standings. It returns early when the list is
// cancelled or no longer loaded, and when the files cannot be combined.
void frmCmbinSplit::CombineSplitHalves()
{
    // Cleared so that the test for 27 below sees the file list's answer and not an older one.
    RetCode = 0;
    frmBackup& picker = BackupForm();
    plat::RunModal(picker);
    // Asked for again because the list may have been unloaded while it ran, which would leave
    // `picker` referring to nothing.
    frmBackup* shown = BackupFormIfLoaded();
    if (RetCode == 27 || !shown)
        return;
    QStringList files;
    const QStringList entries = shown->Entries();
    // Runs parallel to the entries: with three entries and the first and third marked, `files`
    // gets those two, in list order. It must be at least as long as the entries, as the loop
    // indexes it by their count.
    const std::vector<bool> selected = shown->Selection();
    for (int i = 0; i < entries.size(); ++i)
        if (selected[static_cast<size_t>(i)])
            files << entries[i];
    QString bad;
    // The leading :: picks the global function; without it the name would mean this method.
    if (!::CombineSplitHalves(choice(), files, &bad)) {
        // Nothing was added: the sheet would otherwise hold some halves and not others.
        const QString loaded = WeekFile;
        // The bad file's name is lent to WeekFile for the message and the loaded week's name put
        // back afterwards; otherwise the program would go on with the wrong file name.
        WeekFile = bad;
        ShowBadWeekFile();
        WeekFile = loaded;
        return;
    }
    ShowStatusLine();
}

// Closes the dialog whatever came of the combining, also when the file list was cancelled; RetCode
// then still holds 27.
void frmCmbinSplit::Command1_Click()
{
    CombineSplitHalves();
    accept();
}

void frmCmbinSplit::Command2_Click()
{
    RetCode = 27;
    // Calls the base class by name: this class's own reject() leads back here, so a plain call
    // would recurse without end.
    QDialog::reject();
}

void frmCmbinSplit::Command3_Click()
{
    ShowHelpTopic(kHelpSplitSeason);
}

// Esc and closing the window come through here, so they set RetCode to 27 just as the Cancel
// button does.
void frmCmbinSplit::reject()
{
    Command2_Click();
}

void frmCmbinSplit::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Centred at the first showing only, so a later one leaves the window where the user has moved
    // it.
    if (!centred_) {
        centred_ = true;
        if (const QScreen* s = screen())
            move(s->availableGeometry().center() - rect().center());
    }
    // Puts the focus on the checked option, so the arrow keys start from the current choice.
    for (QRadioButton* option : Option1)
        if (option->isChecked())
            option->setFocus(Qt::OtherFocusReason);
}

void frmCmbinSplit::keyPressEvent(QKeyEvent* event)
{
    // Enter goes forward: it presses the button that has the focus, else it moves to OK.
    if (plat::enterPressesOrMovesToOk(event, focusWidget(), Command1, [this] { Command2_Click(); }))
        return;
    // Keys the helper did not take keep their usual dialog meaning.
    QDialog::keyPressEvent(event);
}

// Entry point of the feature. It ends without a question when there is nothing to offer, and
// without a dialog on any answer but Yes.
void AskCombineSplit()
{
    RestoreDefaultPointer();
    if (!OffersCombineSplit())
        return;
    AskYesNo(QStringLiteral("Combine Split Season"),
             QStringLiteral("If you had a split season and would like to combine the halves or quarters\r\n"
                            "You can combine them now by clicking Yes and following the prompts\r\n\r\n"
                            "Would you like to combine the halves/quarters now?"));
    if (MsgAnswer != plat::IDYES)
        return;
    // The caption puts the file list in its combining mode.
    BackupForm().setWindowTitle(QStringLiteral("Combine Split Season"));
    {
        // The inner block destroys the dialog before the file list it uses is unloaded. Its parent
        // may be null, in which case it is a window of its own.
        frmCmbinSplit form(MainFormIfLoaded());
        form.Form_Load();
        plat::RunModal(form);
    }
    // Drops the list together with the combining caption, which would otherwise stay on it for its
    // next use.
    UnloadBackup();
}
