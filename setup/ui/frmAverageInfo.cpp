/*
 * Asks how new bowlers' averages are to be entered and, during a league's start-up, also for the
 * league type and two game counts. ShowAverageInfo clears RetCode and runs the one dialog kept in
 * the slot; each showing refills it from OperationCode and LeagueConst. OK writes the answers to
 * LeagueConst (start-up only) and AverageInfo, applies them with GetAvgOption and hides the
 * dialog. Cancel sets RetCode to 27 and unloads it, so callers tell the two endings apart by
 * RetCode.
 */
#include "setup/ui/frmAverageInfo.h"

#include "core/Averages.h"
#include "core/State.h"
#include "core/UiServices.h"
#include "core/ui/EntryBoxes.h"
#include "core/ui/FormSlot.h"
#include "platform/Messages.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FormKeys.h"
#include "platform/ui/Modal.h"
#include "setup/NewLeagueStart.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStringList>
#include <QVBoxLayout>

namespace {

// The three access functions below go through this slot, so they reach the same dialog.
FormSlot<frmAverageInfo> slot;

// The position of a text is its choice number: Command1_Click stores the index of the checked
// button in AverageInfo.Option, so reordering these lines changes what a choice means.
const char* const kOptions[4] = {
    "Input the bowler's average and we will make the entering average the same",
    "Input the bowler's entering average and make their average zero",
    "Input the bowler's average and make the entering average zero",
    "Don't enter any average and we will make the current and entering averages zero",
};

} // namespace

frmAverageInfo& AverageInfoForm()
{
    return slot.get();
}
// May be null, so a caller has to test the result before using it.
frmAverageInfo* AverageInfoFormIfLoaded()
{
    return slot.ifLoaded();
}
void UnloadAverageInfo()
{
    slot.unload();
}

// Builds the controls once, with the start-up ones hidden; FillAvgInfo decides at each showing
// which of them appear. The window hints give a title bar without a close button, which leaves the
// dialog's own buttons and Esc as the ways out.
frmAverageInfo::frmAverageInfo()
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("frmAverageInfo"));
    setWindowTitle(QStringLiteral("Average information"));
    // Made before the controls because the game-count boxes register their leave handlers with it
    // in the loop below.
    keys_ = new plat::FormKeys(this);

    Frame1 = new QGroupBox(QStringLiteral("[ Entering Averages ]"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Label1 = new QLabel(
        QStringLiteral("Entering averages are used for awards, so don't leave them at zero unless you have a special "
                       "reason for doing so. The awards that are average dependent use this average if the bowler "
                       "does not have 21 games or more. After this, the program uses the bowler's current average "
                       "for the bowler's awards Bowlers without an entering average gets their entering average set "
                       "after 21 games or what you set it for in the configuration of Tenvora in the Custom 1 Tab."),
        Frame1);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setWordWrap(true);
    Label1->setAutoFillBackground(true);
    Label1->setStyleSheet(QStringLiteral("QLabel { color: rgb(255, 255, 0); background-color: rgb(255, 0, 0); }"));
    (new QVBoxLayout(Frame1))->addWidget(Label1);

    Frame2 = new QGroupBox(QStringLiteral("[ What would you like to do to the bowler's averages ]"), this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    auto* options = new QVBoxLayout(Frame2);
    for (int i = 0; i < 4; ++i) {
        Option1[i] = plat::makeOption(Frame2, QStringLiteral("Option1(%1)").arg(i), QString::fromLatin1(kOptions[i]));
        options->addWidget(Option1[i]);
    }
    Combo1 = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setAccessibleName(QStringLiteral("Type of league"));
    Combo1->setVisible(false);

    Frame3 = new QGroupBox(QStringLiteral("[ Calculate or Keep Averages ]"), this);
    Frame3->setObjectName(QStringLiteral("Frame3"));
    auto* counts = new QGridLayout(Frame3);
    const char* const labels[2] = {
        " We want to keep the bowler's averages for how many games (0 to 21)",
        "Entering averages are computed after x games (usually 21) if the don't have one"};
    const char* const labelTips[2] = {
        "Averages and handicaps won't change for x games if a number is entered larger than 0",
        "Entering averages are used for awards only and not for scoring"};
    const char* const boxTips[2] = {
        "Averages and handicaps won't change for any bowler that has an average for this many games",
        "Any bowler with a zero entering average will get one when the bowler bowles this many games"};
    for (int i = 0; i < 2; ++i) {
        Label2[i] = new QLabel(QString::fromLatin1(labels[i]), Frame3);
        Label2[i]->setObjectName(QStringLiteral("Label2(%1)").arg(i));
        Label2[i]->setToolTip(QString::fromLatin1(labelTips[i]));
        Text1[i] = new QLineEdit(QStringLiteral("0"), Frame3);
        Text1[i]->setObjectName(QStringLiteral("Text1(%1)").arg(i));
        // Three characters cap a count at 999, the upper end of the range Text1_LostFocus accepts.
        Text1[i]->setMaxLength(3);
        Text1[i]->setAlignment(Qt::AlignRight);
        Text1[i]->setFixedWidth(Text1[i]->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 12);
        Text1[i]->setToolTip(QString::fromLatin1(boxTips[i]));
        Text1[i]->setAccessibleName(Label2[i]->text().trimmed());
        Label2[i]->setBuddy(Text1[i]);
        SelectAllOnEntry(Text1[i]);
        // The filter judges each key as it is typed; the leave handler judges the finished text.
        Text1[i]->installEventFilter(this);
        // Captures `i` by value, since the handler runs long after the loop has ended.
        keys_->onLeave(Text1[i], [this, i] { Text1_LostFocus(i); });
        counts->addWidget(Label2[i], i, 0);
        counts->addWidget(Text1[i], i, 1);
    }
    Frame3->setVisible(false);

    Command1 = plat::makeButton(this, QStringLiteral("Command1"), QStringLiteral("&OK"));
    Command2 = plat::makeButton(this, QStringLiteral("Command2"), QStringLiteral("&Cancel"));
    Command3 = plat::makeButton(this, QStringLiteral("Command3"), QStringLiteral("&Help"));
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Command1);
    buttons->addWidget(Command2);
    buttons->addWidget(Command3);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Frame1);
    layout->addWidget(Frame2);
    layout->addWidget(Combo1);
    layout->addWidget(Frame3);
    layout->addLayout(buttons);
    // Ties the dialog's size to its layout, so it grows and shrinks as the start-up controls are
    // shown or hidden.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    keys_->setOrder({Option1[0], Option1[1], Option1[2], Option1[3], Combo1, Text1[0], Text1[1], Command1, Command2,
                     Command3});
    // The Enter road ends on OK, never on Cancel or Help.
    keys_->skipOnEnter(Command2);
    keys_->skipOnEnter(Command3);
}

// Sets the button and the stored choice together, so AverageInfo agrees with the screen before OK
// is pressed.
void frmAverageInfo::Form_Load()
{
    Option1[0]->setChecked(true);
    AverageInfo.Option = 0;
}

void frmAverageInfo::FillAvgInfo()
{
    // The mode is kept in a member because OperationCode is a global: StuffAvgInfo then follows
    // the mode the dialog was filled for, even if the code changes meanwhile.
    startupMode_ = OperationCode == 7 || OperationCode == 8;
    if (!startupMode_) {
        Combo1->setVisible(false);
        Frame3->setVisible(false);
        // An earlier start-up showing of this same dialog may have left Cancel disabled.
        Command2->setEnabled(true);
        return;
    }
    Frame3->setVisible(true);
    Combo1->setVisible(true);
    // Without the clear, a second showing would list the league types twice.
    Combo1->clear();
    for (int entry = 0; entry < kLeagueTypes; ++entry)
        Combo1->addItem(LeagueTypeText(entry));
    int entry = LeagueTypeEntry(LeagueConst);
    if (entry < 0) {
        // No group at all: an all-male league is assumed at once.
        LeagueConst.AdultMale = 1;
        // LeagueConst is changed here already, before OK; entry 0 has to be the type that
        // AdultMale stands for, so that list and flag agree.
        entry = 0;
    }
    Combo1->setCurrentIndex(entry);
    Text1[0]->setText(QString::number(LeagueConst.KeepAvgGames));
    Text1[1]->setText(QString::number(LeagueConst.EntAvgGames));
    // Start-up needs an answer: with Cancel off, reject() ignores Esc as well, and OK is the way
    // on.
    Command2->setEnabled(false);
}

// Leaves LeagueConst alone outside start-up, when the boxes are hidden: their initial "0" would
// otherwise replace the league's real game counts.
void frmAverageInfo::StuffAvgInfo()
{
    if (!startupMode_)
        return;
    SetLeagueType(LeagueConst, Combo1->currentIndex());
    LeagueConst.KeepAvgGames = GameCountFromText(Text1[0]->text());
    LeagueConst.EntAvgGames = GameCountFromText(Text1[1]->text());
}

// Works in a fixed order: league constants first, then AverageInfo, then GetAvgOption, which works
// from the choice stored just before. RetCode 0 tells the caller that the dialog was not
// cancelled.
void frmAverageInfo::Command1_Click()
{
    StuffAvgInfo();
    // Stands if no button is checked; otherwise the loop replaces it with the index, so the third
    // button gives 2.
    AverageInfo.Option = -1;
    for (int i = 0; i < 4; ++i)
        if (Option1[i]->isChecked())
            AverageInfo.Option = static_cast<int16_t>(i);
    AverageInfo.KeepGames = GameCountFromText(Text1[0]->text());
    AverageInfo.EnteringAvgGames = GameCountFromText(Text1[1]->text());
    GetAvgOption();
    RetCode = 0;
    // Hidden, not unloaded: the caller reads the choice afterwards.
    accept();
}

// The unload comes last and no member is touched after it, because it gives up this very dialog.
void frmAverageInfo::Command2_Click()
{
    RetCode = 27;
    UnloadAverageInfo();
}

void frmAverageInfo::Command3_Click()
{
    MsgPrompt = QStringList{QStringLiteral("This option will do the following..."), QString(),
                            QStringLiteral("1. Enter the average and copy it into the entering average."),
                            QStringLiteral("2. Enter entering average and leave average 0."),
                            QStringLiteral("3. Enter current average and leave the entering average 0."),
                            QStringLiteral("4. Make both average and current average 0."),
                            QStringLiteral("5. Leave everything as it is but allow you to change it.")}
                    .join(QStringLiteral("\r\n"));
    plat::MsgBox(MsgPrompt);
    // MsgPrompt is shared, so the help text is not left behind in it.
    MsgPrompt.clear();
}

// Catches what the key filter lets through: "-5" consists of accepted characters but is out of
// range, so it beeps, shows the message and becomes "0".
void frmAverageInfo::Text1_LostFocus(int index)
{
    QLineEdit* box = Text1[index];
    if (GameCountInRange(box->text()))
        return;
    BeepUser();
    plat::MsgBox(QStringLiteral("Must be a number between 0 and 999"));
    // Zero is itself in range, so leaving the box again does not bring the message back.
    box->setText(QStringLiteral("0"));
    keys_->sendUp();
}

// Esc arrives here. With Cancel enabled it takes the same path as the button; in start-up mode it
// does nothing and the dialog stays open.
void frmAverageInfo::reject()
{
    if (Command2->isEnabled())
        Command2_Click();
}

void frmAverageInfo::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Refilled here rather than in the constructor, because OK hides the dialog and the next
    // showing may be in the other mode.
    FillAvgInfo();
    if (QScreen* screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
}

// Screens the keys of the two game-count boxes; events of other kinds go to the base class.
bool frmAverageInfo::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && (watched == Text1[0] || watched == Text1[1])) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const QString text = key->text();
        // Editing and confirming keys, keys that carry no text and Ctrl or Alt combinations pass,
        // so shortcuts keep working in the boxes.
        if (key->key() == Qt::Key_Backspace || key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter
            || text.isEmpty() || (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
            return QDialog::eventFilter(watched, event);
        // The text is not empty here, as the test above has already returned for that case.
        const QChar c = text.at(0);
        // Minus and point pass as typed characters; whether the whole text is a valid count is
        // settled when the box is left.
        if (text.size() == 1 && (c.isDigit() || c == u'-' || c == u'.'))
            return QDialog::eventFilter(watched, event);
        BeepUser();
        keys_->moveFocus(false);
        // True swallows the key, so the refused character does not reach the box.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

// RetCode is cleared first so that a 27 left by an earlier dialog is not taken for a Cancel of
// this one.
void ShowAverageInfo()
{
    frmAverageInfo& form = AverageInfoForm();
    RetCode = 0;
    plat::RunModal(form);
}
