/*
 * Asks how the new season is to begin and then starts it. Command1_Click takes the games count,
 * offers the removal of subs, repairs the records, lets the teams be rearranged if wanted and
 * calls StartNewSeason with the ticked choices. ShowStartSeason runs the dialog modally and goes
 * on to the schedule only if the season was started. The result travels in the global RetCode: 27
 * for cancelled or not started, 0 for done.
 */
#include "setup/ui/frmStartSeason.h"

#include "core/LeagueRepair.h"
#include "core/Requests.h"
#include "core/State.h"
#include "core/UiServices.h"
#include "core/ui/EntryBoxes.h"
#include "core/ui/FormSlot.h"
#include "core/ui/WindowServices.h"
#include "platform/Messages.h"
#include "platform/OldRuntime.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Modal.h"
#include "roster/ui/frmArrangeTeam.h"
#include "setup/NewSeason.h"
#include "setup/ui/frmRemoveSubs.h"

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace {

constexpr int kHelpTopic = 11010;

// The caption doubles as the accessible name, and an empty tip leaves the box without a tooltip.
QCheckBox* makeCheck(QWidget* parent, const char* name, const char* caption, const char* tip)
{
    auto* box = new QCheckBox(QString::fromLatin1(caption), parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setAccessibleName(QString::fromLatin1(caption));
    box->setToolTip(QString::fromLatin1(tip));
    return box;
}

} // namespace

frmStartSeason::frmStartSeason(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmStartSeason"));
    setWindowTitle(QStringLiteral("Start New Season"));

    Text1 = new QPlainTextEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setAccessibleName(QStringLiteral("WARNING!!"));
    Text1->setReadOnly(true);
    Text1->setPlainText(QStringLiteral("                 WARNING!!\n"
                                       "  This routine will erase all files and save\n"
                                       "  current information in 00START.TQL in\n"
                                       "  preperation to start a new season.\n"
                                       "  The averages and book average will\n"
                                       "  be saved unless you elect to zero them"));
    Text1->setStyleSheet(QStringLiteral("QPlainTextEdit { color: yellow; background: red; }"));
    // Room for the six lines of the warning and one to spare: at a line spacing of 16 pixels this
    // is 7 * 16 + 12 = 124.
    Text1->setFixedHeight(Text1->fontMetrics().lineSpacing() * 7 + 12);

    const char* zeroTip = "Allows you to zero portions of the scores for the new season";
    Check1 = makeCheck(this, "Check1", "Zero bowler's book average", zeroTip);
    Check2 = makeCheck(this, "Check2", "Zero the bowlers average", zeroTip);
    Check3 = makeCheck(this, "Check3", "Change the team order", "Allows you to change the team order for the new season");
    Check4 = makeCheck(this, "Check4", "Keep some or all of your subs", "");
    Check4->setChecked(true);
    // Tied to clicked, not toggled, so the message in FixKeepAvg answers only the user's own
    // click.
    connect(Check2, &QCheckBox::clicked, this, [this] { FixKeepAvg(); });

    Label2 = new QLabel(QStringLiteral("If a bowler has a book average from last year, you can use this average for for "
                                       "the first few weeks from 1 to 21 games"),
        this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setWordWrap(true);
    Label3 = new QLabel(QStringLiteral("Use book avg for how many games"), this);
    Label3->setObjectName(QStringLiteral("Label3"));
    Text2 = new QLineEdit(this);
    Text2->setObjectName(QStringLiteral("Text2"));
    Text2->setAccessibleName(Label3->text());
    // Limits the length only; what is typed is turned into a number when OK is pressed.
    Text2->setMaxLength(2);
    Text2->setAlignment(Qt::AlignRight);
    Text2->setToolTip(QStringLiteral("Bowlers without a book average are tracked from the first week they bowl"));
    Text2->setFixedWidth(Text2->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 12);
    Text2->setText(QString::number(LeagueConst.KeepAvgGames));
    Label3->setBuddy(Text2);
    SelectAllOnEntry(Text2);

    Command1 = plat::makeButton(this, QStringLiteral("Command1"), QStringLiteral("&OK"));
    Command1->setToolTip(QStringLiteral("Accepts the changes"));
    Command2 = plat::makeButton(this, QStringLiteral("Command2"), QStringLiteral("&Cancel"));
    Command2->setToolTip(QStringLiteral("Cancel changes"));
    Command3 = plat::makeButton(this, QStringLiteral("Command3"), QStringLiteral("&Help"));
    Command3->setToolTip(QStringLiteral("Brings up help screen"));
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });

    auto* games = new QHBoxLayout;
    games->addWidget(Label3);
    games->addWidget(Text2);
    games->addStretch();
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* b : {Command1, Command2, Command3})
        buttons->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Text1);
    for (QCheckBox* c : {Check1, Check2, Check3, Check4})
        layout->addWidget(c);
    layout->addWidget(Label2);
    layout->addLayout(games);
    layout->addLayout(buttons);
    // Holds the dialog at the size its layout asks for, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Enter and the arrow keys move between the controls, Esc cancels, from any control.
    for (QWidget* w : {static_cast<QWidget*>(Text1), static_cast<QWidget*>(Check1), static_cast<QWidget*>(Check2),
                       static_cast<QWidget*>(Check3), static_cast<QWidget*>(Check4), static_cast<QWidget*>(Text2),
                       static_cast<QWidget*>(Command1), static_cast<QWidget*>(Command2),
                       static_cast<QWidget*>(Command3)})
        w->installEventFilter(this);
}

// Sees a key before the control does, and returning true keeps it from the control. That is why
// the arrows leave the warning text instead of scrolling it.
bool frmStartSeason::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        const bool onButton = qobject_cast<QPushButton*>(watched) != nullptr;
        if (key == Qt::Key_Escape) {
            Command2_Click();
            return true;
        }
        // Enter on a button presses it; elsewhere it moves on like the Down arrow.
        if (key == Qt::Key_Down || ((key == Qt::Key_Return || key == Qt::Key_Enter) && !onButton)) {
            // Follows the tab order and passes over disabled controls, so Text2 is skipped while
            // FixKeepAvg has it locked.
            focusNextChild();
            return true;
        }
        if (key == Qt::Key_Up) {
            focusPreviousChild();
            return true;
        }
    }
    // Other keys, such as digits and the space bar, reach the control as usual, and so does Enter
    // on a button.
    return QDialog::eventFilter(watched, event);
}

// Ticking the box forces the games count to 0 and locks it. Unticking opens it again with the 0
// still there; the earlier number is not brought back.
void frmStartSeason::FixKeepAvg()
{
    if (Check2->isChecked()) {
        plat::MsgBox(QStringLiteral("You may not keep the bowler's averages if you set them to 0"));
        Text2->setText(QStringLiteral("0"));
        Text2->setEnabled(false);
        Label3->setEnabled(false);
    } else {
        Text2->setEnabled(true);
        Label3->setEnabled(true);
    }
}

void frmStartSeason::Command1_Click()
{
    // The fraction is cut off before the conversion, so that .9 gives 0 and cannot be rounded up
    // to 1.
    LeagueConst.KeepAvgGames = plat::CInt(std::trunc(plat::Val(Text2->text())));
    const bool keepSubs = Check4->isChecked();
    // Without subs there is nothing to choose from, so the removal dialog is skipped and the
    // season starts directly.
    if (keepSubs && NumSubs > 0) {
        ShowRemoveSubs();
        // Cancelling the subs dialog returns to this one, which stays open. The code is cleared so
        // that the 27 is not taken later for a cancel of the whole start.
        if (RetCode == 27) {
            RetCode = 0;
            return;
        }
    }
    // Set for this one repair and cleared right after it, before any other dialog can run.
    RetCode = 333;
    RepairLeagueRecords();
    RetCode = 0;
    // Out of the way while the season is started; the dialog closes from hidden at the end.
    HideKeepingLoop(*this);
    if (Check3->isChecked()) {
        ShowArrangeTeam();
        // The records are repaired a second time because the team order may just have changed, and
        // StartNewSeason is to work on the repaired ones.
        RepairLeagueRecords();
    }
    // The order of the arguments matters, as all three are plain booleans: keep the subs, zero the
    // book averages, zero the averages.
    started_ = StartNewSeason(keepSubs, Check1->isChecked(), Check2->isChecked());
    if (started_) {
        plat::MsgBox(QStringLiteral("Ready to start new season"));
        ShowCaption();
        accept();
    } else {
        RetCode = 27;
        reject();
    }
}

// Serves the button and, through eventFilter, Esc from any of the controls.
void frmStartSeason::Command2_Click()
{
    RetCode = 27;
    QDialog::reject();
}

void frmStartSeason::Command3_Click()
{
    ShowHelpTopic(kHelpTopic);
}

void ShowStartSeason()
{
    OperationCode = 8;
    frmStartSeason dialog(QApplication::activeWindow());
    plat::RunModal(dialog);
    // The dialog object still exists after the modal loop, so its answer can be read here. Every
    // way of leaving without a started season, the close box included, gives 27.
    if (!dialog.started()) {
        RetCode = 27;
        return;
    }
    RetCode = 0;
    ShowScheduleDialog();
    ShowFileSaved();
    // Cleared last, so that a flag raised while the schedule dialog was open is cleared too.
    DataChanged = 0;
}
