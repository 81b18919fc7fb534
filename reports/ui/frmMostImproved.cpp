/*
 * Carries the options of the most-improved list from a dialog to the report through shared globals
 * rather than a return value. One instance lives in a slot. Each time it shows, Form_Activate
 * copies the boxes into those globals, and OK copies them once more before it saves the league
 * constants and hides the window. After OK the form has to stay loaded until its owner has read
 * the boxes, while Cancel sets RetCode to 27 and unloads it at once.
 */
#include "reports/ui/frmMostImproved.h"

#include "core/Constants.h"
#include "core/State.h"
#include "core/UiServices.h"
#include "core/ui/EntryBoxes.h"
#include "core/ui/FormSlot.h"
#include "core/ui/WindowServices.h"
#include "core/ui/frmTenvoraNx.h"
#include "platform/Messages.h"
#include "platform/OldRuntime.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Modal.h"
#include "reports/MostImproved.h"
#include "setup/ui/frmEnteringAvg.h"

#include <QCheckBox>
#include <QFocusEvent>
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

FormSlot<frmMostImproved> slot;

constexpr int kHelpTopic = 4510;

} // namespace

frmMostImproved& MostImprovedForm() { return slot.get(); }
frmMostImproved* MostImprovedFormIfLoaded() { return slot.ifLoaded(); }
void UnloadMostImproved() { slot.unload(); }

frmMostImproved::frmMostImproved()
    : QDialog(MainFormIfLoaded(), Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmMostImproved"));
    setWindowTitle(QStringLiteral("Most Improved"));

    // Made in the order Enter and Tab walk them.
    Frame1 = MakeCategoryFrame(this, Option1);
    Label1 = plat::makeLabel(this, QStringLiteral("Label1"), QStringLiteral("Ignore Scores Lower Than"));
    Text1 = new QLineEdit(QStringLiteral("21"), this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setAccessibleName(QStringLiteral("Ignore Scores Lower Than (games)"));
    // Three characters cap the number at 999, which stays well inside a 16-bit integer when CInt
    // converts it.
    Text1->setMaxLength(3);
    Text1->setAlignment(Qt::AlignRight);
    Text1->setFixedWidth(Text1->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 12);
    Label1->setBuddy(Text1);
    Label2 = plat::makeLabel(this, QStringLiteral("Label2"), QStringLiteral("Games"));
    AcceptOnly(Text1, QStringLiteral("0-9"));
    SelectAllOnEntry(Text1);
    // Focus events go to the box and not to the dialog, so eventFilter has to watch the box to
    // learn when it is entered or left.
    Text1->installEventFilter(this);

    Check1 = plat::makeCheck(this, QStringLiteral("Check1"), QStringLiteral("Include Subs In Most Improved"));
    Check2 = plat::makeCheck(this, QStringLiteral("Check2"), QStringLiteral("Include Bowler With 0 Entering Avg"));
    Check3 = plat::makeCheck(this, QStringLiteral("Check3"), QStringLiteral("Use Nicknames"));
    Check4 = plat::makeCheck(this, QStringLiteral("Check4"), QStringLiteral("Recompute Entering Averages"));
    Check5 = plat::makeCheck(this, QStringLiteral("Check5"), QStringLiteral("Include decimal places for ties"));
    Command1 = plat::makeButton(this, QStringLiteral("Command1"), QStringLiteral("&OK"));
    Command2 = plat::makeButton(this, QStringLiteral("Command2"), QStringLiteral("&Cancel"));
    Command3 = plat::makeButton(this, QStringLiteral("Command3"), QStringLiteral("&Help"));
    Command4 =
        plat::makeButton(this, QStringLiteral("Command4"), QStringLiteral("Recompute bowlers Entering Averages"));

    // The two list options follow their boxes at once, so OK lists what the boxes show.
    connect(Check1, &QCheckBox::toggled, this, [](bool on) { ImprovedIncludeSubs = on ? 1 : 0; });
    connect(Check2, &QCheckBox::toggled, this, [](bool on) { ImprovedIncludeZeroEntering = on ? 1 : 0; });
    // Connected to clicked, not toggled: Form_Activate sets this box from the constants, and only
    // a click by the user should write the setting back.
    connect(Check3, &QCheckBox::clicked, this, [this] { Check3_Click(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });

    auto* games = new QHBoxLayout;
    games->addWidget(Label1);
    games->addWidget(Text1);
    games->addWidget(Label2);
    games->addStretch();
    auto* checks = new QVBoxLayout;
    checks->addLayout(games);
    for (QCheckBox* box : {Check1, Check2, Check3, Check4, Check5})
        checks->addWidget(box);
    checks->addStretch();
    auto* top = new QHBoxLayout;
    top->addWidget(Frame1);
    top->addLayout(checks);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Command1);
    buttons->addWidget(Command2);
    buttons->addWidget(Command3);
    buttons->addStretch();
    buttons->addWidget(Command4);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(buttons);
}

void frmMostImproved::Form_Load()
{
    // Read once on loading and not again in Form_Activate, so a tick the user has changed survives
    // a trip to the entering averages.
    Check5->setChecked(LeagueConst.TieDecimals == 1);
}

void frmMostImproved::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Only the first show centres the window; a hidden dialog shown again stays where the user
    // moved it.
    if (!centred_) {
        centred_ = true;
        // Centred on the screen, as the dialog always opened.
        if (const QScreen* s = screen())
            move(s->availableGeometry().center() - rect().center());
    }
    Form_Activate();
}

void frmMostImproved::Form_Activate()
{
    // The nickname setting is shared with other dialogs, the recap print options among them, so it
    // is read afresh at each activation.
    Check3->setChecked(LeagueConst.UseNicknames == 1);
    ReportMinGames = plat::CInt(plat::Val(Text1->text()));
    ImprovedIncludeSubs = Check1->isChecked() ? 1 : 0;
    ImprovedIncludeZeroEntering = Check2->isChecked() ? 1 : 0;
    ChooseCategory(Option1);
    // The flag goes from 0 to -1 before the averages are even checked, so the question comes up at
    // most once until something sets the flag back to 0.
    if (BookAvgQuestionAsked != 0)
        return;
    BookAvgQuestionAsked = -1;
    if (!BookAveragesMissing())
        return;
    AskYesNo(QStringLiteral("Bowler's Entering Averages"),
        QStringLiteral("One or more bowlers do not have a book average after 21 games\r\n"
                       "Would you like to recalculate them now?"));
    // Command4_Click calls Form_Activate again. That inner call stops at the flag set above, so
    // answering yes cannot lead to a second question.
    if (MsgAnswer == plat::IDYES)
        Command4_Click();
}

void frmMostImproved::Text1_LostFocus()
{
    // A blank box is given a visible 0, so what the user sees and the number put into
    // ReportMinGames agree. A box reading 21 gives 21.
    if (Text1->text().trimmed().isEmpty())
        Text1->setText(QStringLiteral("0"));
    ReportMinGames = plat::CInt(plat::Val(Text1->text()));
}

void frmMostImproved::Check3_Click()
{
    LeagueConst.UseNicknames = Check3->isChecked() ? 1 : 0;
}

void frmMostImproved::Command1_Click()
{
    // What the box shows counts, also when OK was reached without leaving it.
    Text1_LostFocus();
    ImprovedIncludeSubs = Check1->isChecked() ? 1 : 0;
    ImprovedIncludeZeroEntering = Check2->isChecked() ? 1 : 0;
    // ChosenCategory gives 0 when no category is selected; the stored category is then kept rather
    // than overwritten with 0.
    if (const int category = ChosenCategory(Option1); category != 0)
        LeagueConst.MostImprovedGender = static_cast<int16_t>(category);
    LeagueConst.TieDecimals = Check5->isChecked() ? 1 : 0;
    // A printout's options are written when its dialog closes with anything but Cancel.
    SaveConstants();
    // Clears a 27 left by an earlier cancelled dialog, which the caller would otherwise take for a
    // cancel of this one.
    RetCode = 0;
    // Only hidden: the Print menu reads "Recompute Entering Averages" and unloads the dialog.
    done(QDialog::Accepted);
}

void frmMostImproved::Command2_Click()
{
    // RetCode is how the caller learns of the cancel, since the form and its result are gone after
    // the unload. Nothing is saved on this path, so the category and the tie decimals keep their
    // stored values.
    RetCode = 27;
    done(QDialog::Rejected);
    UnloadMostImproved();
}

void frmMostImproved::Command3_Click()
{
    ShowHelpTopic(kHelpTopic);
}

void frmMostImproved::Command4_Click()
{
    ShowEnteringAvg();
    // The dialog is active again: its boxes count afresh.
    Form_Activate();
}

void frmMostImproved::reject()
{
    // Qt calls reject for Esc and for the close box. Sending both through the Cancel handler gives
    // them the same return code and unload; done does not call reject, so this does not loop.
    Command2_Click();
}

void frmMostImproved::keyPressEvent(QKeyEvent* event)
{
    // The first callback moves the focus forward and the second cancels. Keys the helper does not
    // take go on to the normal dialog handling.
    if (!SeasonListingKey(
            *this, event, [this] { focusNextChild(); }, [this] { Command2_Click(); }))
        QDialog::keyPressEvent(event);
}

bool frmMostImproved::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Text1) {
        if (event->type() == QEvent::FocusIn)
            Text1->setText(Text1->text().trimmed());
        else if (event->type() == QEvent::FocusOut &&
                 static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason)
            Text1_LostFocus();
    }
    // The event is passed on in every case; the box still needs its own focus handling for the
    // cursor and the selection.
    return QDialog::eventFilter(watched, event);
}

void ShowMostImproved()
{
    // This has to be noted before MostImprovedForm is called, because that call creates the form
    // when there is none. A form made here is unloaded afterwards, while one that was already
    // loaded is left to its owner.
    const bool loaded = MostImprovedFormIfLoaded() != nullptr;
    plat::RunModal(MostImprovedForm());
    if (!loaded)
        UnloadMostImproved();
}
