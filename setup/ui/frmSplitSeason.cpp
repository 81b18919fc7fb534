/*
 * Lets the user choose what a season split zeroes, and shows each choice at once on a standing
 * sheet in the preview window. A changed box goes through boxChanged into the SplitBoxes state,
 * which is then shown back on all the boxes; a click by the user also runs RefreshSheets, which
 * reloads the stored week, applies the zeroing and rebuilds the sheet. ShowSplitSeason constructs
 * the dialog, calls Form_Load and runs it, and the first show calls Form_Activate. OK and Cancel
 * both end in finish, and finished_ keeps a second closing from doing anything. The outcome is
 * left in the globals SplitAsked and RetCode.
 */
#include "setup/ui/frmSplitSeason.h"

#include "core/MasterRecords.h"
#include "core/State.h"
#include "core/UiServices.h"
#include "core/WeekFile.h"
#include "core/ui/WindowServices.h"
#include "core/ui/frmTenvoraNx.h"
#include "editor/ui/frmPreview.h"
#include "platform/Messages.h"
#include "platform/Twips.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Modeless.h"
#include "reports/Highs.h"
#include "reports/ReportBuffer.h"
#include "reports/TeamStandings.h"
#include "scoring/WeekInput.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int kHelpSplitSeason = 730;

// The pointer empties itself when the dialog is destroyed, so SplitSeasonIfOpen gives null
// afterwards and the destructor needs no line for it.
QPointer<frmSplitSeason>& openDialog()
{
    static QPointer<frmSplitSeason> dialog;
    return dialog;
}

// One row per box. The row number is also the box's index in boxes_ and in the state's ticked and
// enabled arrays, so moving a row alone would put the wrong caption on a rule.
struct BoxText {
    const char* name;
    const char* caption;
    const char* tip;
};

// By the order of setup/SplitSeason.h; the captions' double blanks are the system's own.
constexpr BoxText kBoxes[kSplitBoxCount] = {
    {"Check1(0)", "Show current wins", "Prints the current wins and losses on the standing sheet"},
    {"Check1(1)", "Sort on current wins", "Sorts on the current won lost column"},
    {"Check1(2)", "Zero every weekly", "This will zero the current wins and losses every week"},
    {"Check1(3)", "Zero current won/lost", "Allows you zero the current wins and losses for the split season"},
    {"Check2(0)", "Show season wins", "Lets you print the season wins and losses on the standing sheet"},
    {"Check2(1)", "Sort on season wins", "Sorts on the season wins and losses"},
    {"Check2(2)", "Freeze this column",
     "Freezes the season wins and losses, only the current won lost column chnages"},
    {"Check2(3)", "Zero season won/lost", "Allows you zero the season wins and losses for the split season"},
    {"Check3(0)", "Zero pins games and averages (On team standings)",
     "Allows you zero pins games and averages for the split season"},
    {"Check4(0)", "Zero high games (On team standings)", "Allows you zero team highs for the split season"},
    {"Check4(1)", "Sort on percentages", ""},
    {"Check5(0)", "Zero high games (For teams only)", ""},
    {"Check5(1)", "Zero yearly high games (For bowlers only)",
     "Allows you zero bowler's high games and series  for the split season"},
    {"Check6", "Zero bowler's individual  wins and losses (Points)", ""},
};

} // namespace

// Builds and connects the controls but decides no ticks: those come with Form_Load, which has to
// run before the dialog is shown. The preview is borrowed, not owned.
frmSplitSeason::frmSplitSeason(frmPreview* preview, QWidget* parent)
    : QDialog(parent)
    , preview_(preview)
{
    setObjectName(QStringLiteral("frmSplitSeason"));
    setWindowTitle(QStringLiteral("Split Season"));
    setAccessibleName(windowTitle());

    for (int i = 0; i < kSplitBoxCount; ++i) {
        const BoxText& t = kBoxes[i];
        QCheckBox* check = plat::makeCheck(this, QString::fromLatin1(t.name), QString::fromLatin1(t.caption));
        if (*t.tip)
            check->setToolTip(QString::fromLatin1(t.tip));
        boxes_[static_cast<size_t>(i)] = check;
        // The rules follow every change of a box, by the user or by code; the preview follows the
        // user's own changes.
        connect(check, &QCheckBox::toggled, this, [this, i](bool ticked) { boxChanged(i, ticked); });
        // Qt emits toggled before clicked, so state_ already holds the new tick when the sheet is
        // rebuilt. A setChecked from code emits no clicked, so showBoxes cannot start a rebuild.
        connect(check, &QCheckBox::clicked, this, [this] { RefreshSheets(); });
    }
    // These members are second names for the widgets in boxes_, not more boxes. The loop relies on
    // the four indices of each won-lost group following one another.
    for (size_t i = 0; i < 4; ++i) {
        Check1[i] = boxes_[kShowCurrentWins + i];
        Check2[i] = boxes_[kShowSeasonWins + i];
    }
    Check3[0] = boxes_[kZeroPinsGames];
    Check4 = {boxes_[kZeroStandingHighs], boxes_[kSortOnPercentages]};
    Check5 = {boxes_[kZeroTeamLists], boxes_[kZeroBowlerLists]};
    Check6 = boxes_[kZeroBowlerPoints];

    Command1 = plat::makeButton(this, QStringLiteral("Command1"), QStringLiteral("&OK"));
    Command2 = plat::makeButton(this, QStringLiteral("Command2"), QStringLiteral("&Cancel"));
    Command3 = plat::makeButton(this, QStringLiteral("Command3"), QStringLiteral("&Help"));
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });

    const auto frame = [this](const QString& name, const QString& caption) {
        auto* f = new QGroupBox(caption, this);
        f->setObjectName(name);
        return f;
    };
    // Adding a box to the frame's layout makes the frame its parent in place of the dialog, so the
    // box is positioned and hidden with its frame.
    const auto wonLost = [&](const QString& name, const QString& label, const std::array<QCheckBox*, 4>& checks) {
        QGroupBox* f = frame(name, QStringLiteral("[ Won Lost ]"));
        auto* l = new QVBoxLayout(f);
        l->addWidget(plat::makeLabel(f, name + QStringLiteral("Label"), label));
        for (QCheckBox* c : checks)
            l->addWidget(c);
        return f;
    };
    QGroupBox* current = wonLost(QStringLiteral("Frame1"), QStringLiteral("Current"), Check1);
    QGroupBox* season = wonLost(QStringLiteral("Frame2"), QStringLiteral("Season "), Check2);
    QGroupBox* pins = frame(QStringLiteral("Frame3"), QStringLiteral("[ Zero Pins Games, and Averages ]"));
    auto* pinsLayout = new QVBoxLayout(pins);
    pinsLayout->addWidget(Check3[0]);
    pinsLayout->addWidget(Check4[0]);
    QGroupBox* pct = frame(QStringLiteral("Frame4"), QStringLiteral("[ Percentages ]"));
    (new QVBoxLayout(pct))->addWidget(Check4[1]);
    QGroupBox* highs = frame(QStringLiteral("Frame5"), QStringLiteral("[ High Games ]"));
    auto* highsLayout = new QVBoxLayout(highs);
    highsLayout->addWidget(Check5[0]);
    highsLayout->addWidget(Check5[1]);
    highsLayout->addWidget(Check6);

    auto* grid = new QGridLayout;
    grid->addWidget(current, 0, 0);
    grid->addWidget(season, 0, 1);
    grid->addWidget(pins, 1, 0);
    grid->addWidget(pct, 1, 1);
    grid->addWidget(highs, 2, 0, 1, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Command1);
    buttons->addWidget(Command2);
    buttons->addWidget(Command3);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);

    // The order the keys walk: the boxes frame by frame, then the buttons.
    QWidget* previous = nullptr;
    for (QWidget* w : std::initializer_list<QWidget*> {Check1[0], Check1[1], Check1[2], Check1[3], Check2[0], Check2[1],
                                                       Check2[2], Check2[3], Check3[0], Check4[0], Check4[1], Check5[0],
                                                       Check5[1], Check6, Command1, Command2, Command3}) {
        // Each call links two neighbours, so the first control is only remembered: 17 controls
        // give 16 links.
        if (previous)
            setTabOrder(previous, w);
        previous = w;
    }
    openDialog() = this;
}

// The preview can outlive this dialog, and its handler holds this. After finish preview_ is null
// and there is nothing left to unhook.
frmSplitSeason::~frmSplitSeason()
{
    if (preview_)
        preview_->onClosing = nullptr;
}

void frmSplitSeason::Form_Load()
{
    state_.lastOptionGroup = 1;
    // Kept for Command1_Click, which puts the setting back; until then every sheet is built with
    // the 0 set below.
    SavedOfficerLanes = LeagueConst.ShowOfficerLanes;
    // The officers' lanes belong to the coming week's pairing, which the split has not made yet.
    LeagueConst.ShowOfficerLanes = 0;
    state_ = OpeningSplitBoxes();
    showBoxes();
    if (preview_)
        preview_->onClosing = [this] {
            // Leaving the preview leaves the dialog as its close box does.
            preview_ = nullptr;
            // preview_ is null by now, so finish leaves onClosing alone and does not replace the
            // handler while it is still running.
            if (!finished_)
                Command1_Click();
        };
    placeOverPreview();
}

void frmSplitSeason::Form_Activate()
{
    if (activated_)
        return;
    // Set before the work starts, so that another show event arriving during the rebuild or its
    // message box returns at once.
    activated_ = true;
    ActivateSplitBoxes(state_);
    showBoxes();
    // The ticks just set came from code and emitted no clicked, so the first sheet has to be asked
    // for here, after the state and the boxes agree.
    RefreshSheets();
    Check1[0]->setFocus(Qt::OtherFocusReason);
}

// Takes one tick into the state and then shows every box again, because the rules may change the
// ticks or the enabling of others.
void frmSplitSeason::boxChanged(int which, bool ticked)
{
    if (showing_)
        return;
    SetSplitBox(state_, which, ticked);
    showBoxes();
}

void frmSplitSeason::showBoxes()
{
    // setChecked emits toggled whenever a tick changes. Without this flag boxChanged would run in
    // the middle of the loop and feed boxes not yet updated back through the rules.
    showing_ = true;
    for (int i = 0; i < kSplitBoxCount; ++i) {
        QCheckBox* check = boxes_[static_cast<size_t>(i)];
        check->setChecked(state_.ticked[static_cast<size_t>(i)]);
        check->setEnabled(state_.enabled[static_cast<size_t>(i)]);
    }
    showing_ = false;
}

// The leading :: picks the free function; without it the name would mean this method, which takes
// no argument.
void frmSplitSeason::ApplySplitZeroing()
{
    ::ApplySplitZeroing(state_);
}

// Reloads, zeroes and prints in that order: zeroing before the load would be overwritten by it,
// and zeroing after the printing would not show on the sheet.
void frmSplitSeason::RefreshSheets()
{
    if (finished_)
        return;
    // Both globals are put back at the end, so the caller finds them unchanged whatever the
    // loading and printing do to them. WeekNo is also restored straight after the load: if it is
    // 18 on entry, the sections print with 18 and the method returns with 18.
    const int16_t operation = OperationCode;
    const int16_t week = WeekNo;
    // Every rebuild starts from the stored week, so an unticked box brings its values back; the
    // input road has already moved WeekNo on to the week being entered.
    RetCode = 0;
    LoadWeekFile();
    WeekNo = week;
    DisableMainMenus();
    ReportName = QStringLiteral("Standing Sheet");
    ApplySplitZeroing();
    {
        // Lives to the end of this block, so it covers the printing of the four sections and is
        // gone before a message box can appear.
        const MasterRecordsInMemory records;
        SetColorPars();
        OpenScreenRtf();
        WriteScreenRtf(ParDarkRed);
        OpenScreenTxt();
        PrintCurSeasonSection();
        PrintStandHeadSection();
        PrintStandSection();
        PrintHighsSection();
    }
    // Asked of the state rather than of a box: the message appears only while the last option
    // group is 4, and its wording follows the tick as it stands now.
    if (state_.lastOptionGroup == 4)
        plat::MsgBox(state_.ticked[kZeroBowlerPoints]
                         ? QStringLiteral("Bowler's wins and losses have been set to zero")
                         : QStringLiteral("Bowler's wins and losses have NOT!!! been set to zero"));
    CloseScreenRtf();
    OperationCode = operation;
    WeekNo = week;
    RetCode = 0;
    HideProgress();
    // When the report buffer failed, the preview is not told to load it.
    if (preview_ && !ReportBufferFailed())
        preview_->LoadScreen();
}

// Reached from the button, the close box, the closing preview and the end of ShowSplitSeason, so
// it must bear being called twice. Nothing is reloaded here, which is why the zeroing of the last
// rebuild stays in the tables.
void frmSplitSeason::Command1_Click()
{
    if (finished_)
        return;
    LeagueConst.ShowOfficerLanes = SavedOfficerLanes;
    finish(false);
}

void frmSplitSeason::Command2_Click()
{
    if (finished_)
        return;
    // The week's input is abandoned: the newest saved week, the configuration as saved (the
    // officers' lanes among it) and the schedule as it was before the input.
    AbandonNewWeekInput();
    finish(true);
    // Has to follow finish, which sets -1. OK thus ends with SplitAsked -1 and RetCode 0, Cancel
    // with 0 and 27.
    SplitAsked = 0;
}

void frmSplitSeason::Command3_Click()
{
    ShowHelpTopic(kHelpSplitSeason);
}

void frmSplitSeason::finish(bool cancelled)
{
    // Raised first, because hiding, unloading and ending the dialog can lead back into the closing
    // methods, which then return at once.
    finished_ = true;
    hide();
    if (preview_) {
        // Unhooked before UnloadPreview, so the preview's closing does not call back into a dialog
        // that is ending.
        preview_->onClosing = nullptr;
        preview_ = nullptr;
    }
    UnloadPreview();
    EnableMainMenus();
    HideProgress();
    SplitAsked = -1;
    RetCode = cancelled ? 27 : 0;
    done(cancelled ? QDialog::Rejected : QDialog::Accepted);
}

// QDialog comes here by itself on Esc. finish ends the dialog with done, not with reject, so this
// does not call itself.
void frmSplitSeason::reject()
{
    // Esc cancels.
    Command2_Click();
}

void frmSplitSeason::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    Form_Activate();
}

void frmSplitSeason::closeEvent(QCloseEvent* event)
{
    // The close box closes as OK does: the week's input goes on with the choices made.
    if (!finished_)
        Command1_Click();
    // QDialog's own handler is left out, as for a visible dialog it calls reject, which here means
    // Cancel.
    event->accept();
}

void frmSplitSeason::keyPressEvent(QKeyEvent* event)
{
    // Enter goes forward: it presses the button that has the focus, else it moves to OK.
    if (plat::enterPressesOrMovesToOk(event, focusWidget(), Command1, [this] { Command2_Click(); }))
        return;
    QDialog::keyPressEvent(event);
}

void frmSplitSeason::placeOverPreview()
{
    // The size must be settled first, since the position is worked out from the frame's height and
    // width.
    adjustSize();
    QRect area;
    if (preview_ && preview_->isVisible())
        area = QRect(preview_->mapToGlobal(QPoint(0, 0)), preview_->size());
    else if (const QScreen* screen = QGuiApplication::primaryScreen())
        area = screen->availableGeometry();
    // Near the bottom of the preview, so the standings above stay in view; kept on the screen.
    int top = area.bottom() - frameGeometry().height() - plat::twipsToPixels(600, logicalDpiY());
    // With a bottom edge at 999, a frame 400 high and 96 dots per inch, 600 twips are 40 pixels
    // and top is 559. The outer max wins over the min, so a dialog taller than the screen starts
    // at 0 and keeps its title in view.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        top = std::max(0, std::min(top, screen->availableGeometry().bottom() - frameGeometry().height()));
    int left = area.left() + (area.width() - frameGeometry().width()) / 2;
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        left = screen->availableGeometry().left()
               + (screen->availableGeometry().width() - frameGeometry().width()) / 2;
    move(left, top);
}

frmSplitSeason* SplitSeasonIfOpen()
{
    return openDialog().data();
}

void ShowSplitSeason()
{
    // The preview is shown before Form_Load, because placeOverPreview takes its position from the
    // preview only when that is visible.
    frmPreview& preview = PreviewForm();
    preview.showView();
    frmSplitSeason dialog(&preview, MainFormIfLoaded());
    dialog.Form_Load();
    plat::RunModeless(dialog);
    // However the loop ended, the dialog has closed as OK closes it (nothing when it has already).
    dialog.Command1_Click();
}
