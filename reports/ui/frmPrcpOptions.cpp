/*
 * Edits the options of the recap printout, which live in the league constants, and keeps the form
 * loaded while the report runs. StuffRecapText fills the widgets and StoreRecapOptions does the
 * reverse. OK copies the boxes into the constants in memory and hides the form; the constants are
 * saved later, in UnloadPrcpOptions. That function goes by RetCode, so RetCode has to be settled
 * before it is called: 27 means that the boxes are dropped.
 */
#include "reports/ui/frmPrcpOptions.h"

#include "core/Constants.h"
#include "core/State.h"
#include "core/UiServices.h"
#include "core/ui/FormSlot.h"
#include "core/ui/WindowServices.h"
#include "core/ui/frmTenvoraNx.h"
#include "editor/EditorDialogs.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Modal.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QVBoxLayout>

namespace {

FormSlot<frmPrcpOptions> slot;

constexpr int kHelpTopic = 10540;

int16_t Ticked(const QCheckBox* box)
{
    return box->isChecked() ? 1 : 0;
}

} // namespace

frmPrcpOptions& PrcpOptionsForm() { return slot.get(); }
frmPrcpOptions* PrcpOptionsFormIfLoaded() { return slot.ifLoaded(); }

void UnloadPrcpOptions()
{
    // Without a loaded form there are no boxes to read, and after a cancel they must not be
    // stored, so both cases skip the save. After OK this stores the same boxes a second time and
    // then saves them.
    if (frmPrcpOptions* form = slot.ifLoaded(); form && RetCode != 27) {
        form->StoreRecapOptions();
        SaveConstants();
    }
    // Wins to date apply to one printout only, so the flag is cleared here even after a cancel or
    // when no form was loaded.
    RecapWinsToDate = 0;
    slot.unload();
}

frmPrcpOptions::frmPrcpOptions()
    : QDialog(MainFormIfLoaded(), Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmPrcpOptions"));
    setWindowTitle(QStringLiteral("Print Options"));

    // Made in the order Tab walks them.
    Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setAccessibleName(QStringLiteral("Handicap column"));
    const char* captions[4] = {"Print last weeks handicap", "Print this weeks handicap",
                               "Print averages beside bowler", "Print as they bowled"};
    auto* kinds = new QVBoxLayout(Frame1);
    for (int i = 0; i < 4; ++i) {
        Option1[static_cast<size_t>(i)] = plat::makeOption(Frame1, QStringLiteral("Option1(%1)").arg(i),
                                                           QString::fromLatin1(captions[i]));
        kinds->addWidget(Option1[static_cast<size_t>(i)]);
        // The click signal is not sent by setChecked, so filling the options from the constants
        // does not mark the data as changed.
        connect(Option1[static_cast<size_t>(i)], &QRadioButton::clicked, this, [this] { MarkChangedByClick(); });
    }
    Check1 = plat::makeCheck(this, QStringLiteral("Check1"), QStringLiteral("Print scores if zero"));
    Check2 = plat::makeCheck(this, QStringLiteral("Check2"), QStringLiteral("Print teams by team number"));
    Check3 = plat::makeCheck(this, QStringLiteral("Check3"), QStringLiteral("Use Nicknames"));
    Check4 = plat::makeCheck(this, QStringLiteral("Check4"), QStringLiteral("Print team totals scratch"));
    Check5 = plat::makeCheck(this, QStringLiteral("Check5"), QStringLiteral("Print weekly highs"));
    Check6 = plat::makeCheck(this, QStringLiteral("Check6"), QStringLiteral("Print team scratch games/series"));
    Check7 = plat::makeCheck(this, QStringLiteral("Check7"), QStringLiteral("Print total match wins to date"));
    Check8 = plat::makeCheck(this, QStringLiteral("Check8"), QStringLiteral("Print team points won"));
    Check9 = plat::makeCheck(this, QStringLiteral("Check9"), QStringLiteral("Bypass this screen "));
    Command1 = plat::makeButton(this, QStringLiteral("Command1"), QStringLiteral("&OK"));
    Command2 = plat::makeButton(this, QStringLiteral("Command2"), QStringLiteral("&Cancel"));
    Command3 = plat::makeButton(this, QStringLiteral("Command3"), QStringLiteral("&Help"));
    Command4 = plat::makeButton(this, QStringLiteral("Command4"), QStringLiteral("Change Editors"));

    connect(Check1, &QCheckBox::clicked, this, [this] { MarkChangedByClick(); });
    connect(Check2, &QCheckBox::clicked, this, [this] { MarkChangedByClick(); });
    connect(Check3, &QCheckBox::clicked, this, [this] { Check3_Click(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });

    auto* checks = new QVBoxLayout;
    for (QCheckBox* box : {Check1, Check2, Check3, Check4, Check5, Check6, Check7, Check8, Check9})
        checks->addWidget(box);
    auto* top = new QHBoxLayout;
    top->addWidget(Frame1);
    top->addLayout(checks);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {Command1, Command2, Command3, Command4})
        buttons->addWidget(button);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(buttons);
}

void frmPrcpOptions::Form_Load()
{
    // Held at 0 while the widgets are filled; StuffRecapText sets it to 1 at its end, and only
    // then does MarkChangedByClick react.
    LoadedFlag = 0;
    StuffRecapText();
}

void frmPrcpOptions::StuffRecapText()
{
    ConstantRec& c = LeagueConst;
    Check8->setChecked(c.RecapTeamPointsWon == 1);
    Check6->setChecked(c.RecapTeamScratch == 1);
    Check9->setChecked(c.BypassRecapOptions == 1);
    Check3->setChecked(c.UseNicknames == 1);
    // The box for match wins is usable only in a league with match points. Its tick is not read
    // from the constants, as it is chosen anew for each printout.
    Check7->setEnabled(c.MatchPoints == 1);
    const int kind = c.RecapHndcpKind;
    // Stored kinds count from 1 and the buttons from 0, so kind 3 selects button 2. Kind 1 and all
    // values outside 2 to 4 select the first button, which keeps the index inside the array.
    Option1[static_cast<size_t>(kind >= 2 && kind <= 4 ? kind - 1 : 0)]->setChecked(true);
    // Two ticks share one number: 1 stands for the first box and 2 for the second. A stored 2
    // ticks only Check2 and a stored 3 ticks both; a number outside 0 to 3 leaves both boxes as
    // they are.
    if (c.RecapOptions >= 0 && c.RecapOptions <= 3) {
        Check1->setChecked((c.RecapOptions & 1) != 0);
        Check2->setChecked((c.RecapOptions & 2) != 0);
    }
    // Any other number is turned into 0 in the constants themselves, not just in the box, so the
    // field holds 0 or 1 from here on.
    if (c.RecapTeamTotalsScratch != 1)
        c.RecapTeamTotalsScratch = 0;
    Check4->setChecked(c.RecapTeamTotalsScratch == 1);
    // The stored choice: ticked at every opening, the weekly highs could never be switched off.
    Check5->setChecked(c.RecapWeeklyHighs == 1);
    LoadedFlag = 1;
}

void frmPrcpOptions::StoreRecapOptions()
{
    ConstantRec& c = LeagueConst;
    // The buttons share one parent and so exclude each other; at most one index matches. If none
    // is checked, the stored kind stays.
    for (int i = 0; i < 4; ++i)
        if (Option1[static_cast<size_t>(i)]->isChecked())
            c.RecapHndcpKind = static_cast<int16_t>(i + 1);
    // The reverse of the split in StuffRecapText: both boxes ticked give 1 + 2 = 3, and only the
    // second gives 2.
    c.RecapOptions = static_cast<int16_t>(Ticked(Check1) + 2 * Ticked(Check2));
    c.RecapTeamTotalsScratch = Ticked(Check4);
    c.RecapWeeklyHighs = Ticked(Check5);
    c.RecapTeamPointsWon = Ticked(Check8);
    c.RecapTeamScratch = Ticked(Check6);
    c.BypassRecapOptions = Ticked(Check9);
}

void frmPrcpOptions::MarkChangedByClick()
{
    if (LoadedFlag != 1)
        return;
    DataChanged = -1;
    ShowFileSaved();
}

void frmPrcpOptions::Check3_Click()
{
    // Nicknames take effect at the click and are therefore absent from StoreRecapOptions.
    LeagueConst.UseNicknames = Ticked(Check3);
}

void frmPrcpOptions::Command1_Click()
{
    StoreRecapOptions();
    // A box that is disabled may still carry a tick, so being enabled is tested too. The flag is
    // -1 for yes and lasts until UnloadPrcpOptions clears it.
    RecapWinsToDate = Check7->isEnabled() && Check7->isChecked() ? -1 : 0;
    RetCode = 0;
    // With the flag back at 0, later clicks no longer mark the data as changed.
    LoadedFlag = 0;
    // The fourth kind, printing as they bowled, also needs these two settings. The first is a
    // league constant and is saved with the others at the unload.
    if (Option1[3]->isChecked()) {
        LeagueConst.BowlersBySchedule = 1;
        PrintAsBowled = -1;
    }
    // Only hidden: the Print menu unloads it after the report.
    done(QDialog::Accepted);
}

void frmPrcpOptions::Command2_Click()
{
    // This has to come before the unload, which would otherwise store and save the boxes the user
    // has just cancelled.
    RetCode = 27;
    done(QDialog::Rejected);
    UnloadPrcpOptions();
}

void frmPrcpOptions::Command3_Click()
{
    ShowHelpTopic(kHelpTopic);
}

void frmPrcpOptions::Command4_Click()
{
    ShowNameEditor();
    // The editor choice leaves its own code; this dialog is still open.
    RetCode = 0;
}

void frmPrcpOptions::reject()
{
    done(QDialog::Rejected);
    // RetCode is not changed on this path, so the unload stores and saves the boxes unless it is
    // already 27.
    UnloadPrcpOptions();
}

void frmPrcpOptions::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!centred_) {
        centred_ = true;
        if (const QScreen* s = screen())
            move(s->availableGeometry().center() - rect().center());
    }
}

void frmPrcpOptions::keyPressEvent(QKeyEvent* event)
{
    // Enter goes forward: it presses the button that has the focus, else it moves to OK.
    if (plat::enterPressesOrMovesToOk(event, focusWidget(), Command1, [this] { Command2_Click(); }))
        return;
    QDialog::keyPressEvent(event);
}

void ShowPrcpOptions()
{
    // There is no unload here: after OK the hidden form is still needed, and Cancel has already
    // unloaded it. The caller tells the two apart by RetCode.
    plat::RunModal(PrcpOptionsForm());
}
