/*
 * Shows the dialog that recounts the high games of the stored weeks, and runs the recount when OK
 * is clicked. Form_Load notes the constants in force, Form_Activate fills the boxes on the first
 * showing, and Command1_Click writes the boxes to LeagueConst, zeroes the highs week by week and
 * then recounts them. Both OK and Cancel end in closeForm, which reads RetCode: 27 means nothing
 * is saved there, anything else may ask whether the new settings stay. The rest steers the
 * keyboard, with one shared check on Text5.
 */
#include "awards/ui/frmUpdateHiGames.h"

#include "awards/HighsRecount.h"
#include "core/Constants.h"
#include "core/State.h"
#include "core/UiServices.h"
#include "core/ui/EntryBoxes.h"
#include "core/ui/FormSlot.h"
#include "core/ui/WindowServices.h"
#include "core/ui/frmTenvoraNx.h"
#include "platform/Messages.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Modal.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// ShowUpdateHiGames unloads the form after each showing, so the work done once per form, such as
// filling the lists, starts afresh the next time.
FormSlot<frmUpdateHiGames> slot;

constexpr int kHelpTopic = 10530;
// Property set on Cancel and Help: moveFocus passes such widgets over for Enter, while Tab and the
// arrows still stop on them.
const char* const kSkipOnEnter = "skipOnEnter";

// The stored precedence code is the position plus 1: "HGame HSeries SGame SSeries" stands at index
// 3 and is code 4. Reordering would change the meaning of stored codes, and the limit of 10 is
// repeated in ListIndexOf and Form_Activate.
const char* const kPrecedences[10] = {
    "One award in each category",
    "HSeries HGame SSeries SGame",
    "SSeries SGame HSeries HGame",
    "HGame HSeries SGame SSeries",
    "SGame SSeries HGame HSeries",
    "No precedence win all awards",
    "SGame and SSeries No Handicap Scores",
    "HGame and HSeries No Scratch Scores",
    "HSeries SSeries and HGame SGame",
    "SSeries HSeries and SGame HGame",
};

// The code here compares several of these flags with 1, so a tick has to become exactly 1.
int16_t Ticked(const QCheckBox* box)
{
    return box->isChecked() ? 1 : 0;
}

// The boxes take at most four digits: their value always fits.
int16_t BoxValue(const QLineEdit* box)
{
    // An empty box reads as 0, which is what toInt gives for text it cannot convert. The largest
    // entry, 9999, is well under the 32767 an int16_t holds.
    return static_cast<int16_t>(box->text().trimmed().toInt());
}

// Code 10 gives index 9; codes 0 and 11 both give index 0.
int ListIndexOf(int16_t precedence)
{
    // A code the list does not hold shows (and is stored as) the first entry.
    return precedence >= 1 && precedence <= 10 ? precedence - 1 : 0;
}

// BoxValue relies on the digit filter and the length of 4 set here. A further box of this kind
// must also be added to isNumberBox, or the arrows and the refusal of other characters will not
// work in it.
QLineEdit* makeNumberBox(QWidget* parent, const QString& name, const QString& accessibleName, const QString& text)
{
    auto* box = new QLineEdit(text, parent);
    box->setObjectName(name);
    box->setAccessibleName(accessibleName);
    box->setMaxLength(4);
    box->setAlignment(Qt::AlignRight);
    box->setFixedWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("000000")) + 12);
    AcceptOnly(box, QStringLiteral("0-9"));
    SelectAllOnEntry(box);
    return box;
}

} // namespace

frmUpdateHiGames* UpdateHiGamesIfLoaded() { return slot.ifLoaded(); }

frmUpdateHiGames::frmUpdateHiGames()
    : QDialog(MainFormIfLoaded(), Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmUpdateHiGames"));
    setWindowTitle(QStringLiteral("Update High Games"));

    // Made in the order Enter, Tab and the arrows walk them.
    Text1 = new QPlainTextEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setPlainText(QStringLiteral("This will allow you to update the high games from week 1 and update each week "
                                       "thereafter saving each week and re calculating the high games and series for "
                                       "each week."));
    Text1->setReadOnly(true);
    Text1->setAccessibleName(QStringLiteral("About this screen"));
    Text1->setFixedHeight(Text1->fontMetrics().lineSpacing() * 4);
    Text1->setTabChangesFocus(true);

    Label6 = plat::makeLabel(this, QStringLiteral("Label6"), QStringLiteral("Start tracking high games from week"));
    Text6 = makeNumberBox(this, QStringLiteral("Text6"), Label6->text(), QStringLiteral("0"));
    Label6->setBuddy(Text6);

    Frame1 = new QGroupBox(QStringLiteral("[ Set Precedence in this order ]"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Label3 = plat::makeLabel(Frame1, QStringLiteral("Label3"), QStringLiteral("Precedence for team top 3 high scores"));
    Combo1 = new QComboBox(Frame1);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setAccessibleName(Label3->text());
    Label3->setBuddy(Combo1);
    Label5 = plat::makeLabel(Frame1, QStringLiteral("Label5"), QStringLiteral("Precedence for Bowler's top 3 high scores"));
    Combo2 = new QComboBox(Frame1);
    Combo2->setObjectName(QStringLiteral("Combo2"));
    Combo2->setAccessibleName(Label5->text());
    Label5->setBuddy(Combo2);
    auto* precedence = new QGridLayout(Frame1);
    precedence->addWidget(Label3, 0, 0);
    precedence->addWidget(Combo1, 0, 1);
    precedence->addWidget(Label5, 1, 0);
    precedence->addWidget(Combo2, 1, 1);

    Label2 = plat::makeLabel(this, QStringLiteral("Label2"), QStringLiteral("Sort/Print highs on how many  (1-12)"));
    Text5 = makeNumberBox(this, QStringLiteral("Text5"), Label2->text(), QStringLiteral("3"));
    Label2->setBuddy(Text5);
    Label4 = plat::makeLabel(this, QStringLiteral("Label4"), QStringLiteral("Base high series on how many games "));
    Text4 = makeNumberBox(this, QStringLiteral("Text4"), Label4->text(), QString());
    Label4->setBuddy(Text4);

    Label1 = plat::makeLabel(this, QStringLiteral("Label1"),
        QStringLiteral("Show high hndcp games after bowling x games or more. Always use 0 to track from the beginning of "
                       "the league"));
    Label1->setWordWrap(true);
    Label10 = plat::makeLabel(this, QStringLiteral("Label10"), QStringLiteral("Bowlers"));
    Text2 = makeNumberBox(this, QStringLiteral("Text2"), QStringLiteral("Bowlers: show high handicap games after bowling x games or more"), QString());
    Label10->setBuddy(Text2);
    Label9 = plat::makeLabel(this, QStringLiteral("Label9"), QStringLiteral("Teams"));
    Text3 = makeNumberBox(this, QStringLiteral("Text3"), QStringLiteral("Teams: show high handicap games after bowling x games or more"), QString());
    Label9->setBuddy(Text3);

    Check1 = plat::makeCheck(this, QStringLiteral("Check1"), QStringLiteral("Re count number of 175 200's"));
    Check2 = plat::makeCheck(this, QStringLiteral("Check2"), QStringLiteral("Highest score takes precedence"));
    Check3 = plat::makeCheck(this, QStringLiteral("Check3"), QStringLiteral("Zero scores if there is no name"));
    Check4 = plat::makeCheck(this, QStringLiteral("Check4"), QStringLiteral("Zero high games every week"));
    Check5 = plat::makeCheck(this, QStringLiteral("Check5"), QStringLiteral("Ignore team highs if handicap = 0"));
    Check6 = plat::makeCheck(this, QStringLiteral("Check6"), QStringLiteral("Include subs in high games"));
    Check7 = plat::makeCheck(this, QStringLiteral("Check7"), QStringLiteral("Make bowlers wins same as teams"));

    Command1 = plat::makeButton(this, QStringLiteral("Command1"), QStringLiteral("&OK"));
    Command2 = plat::makeButton(this, QStringLiteral("Command2"), QStringLiteral("&Cancel"));
    Command3 = plat::makeButton(this, QStringLiteral("Command3"), QStringLiteral("&Help"));
    Command2->setProperty(kSkipOnEnter, true);
    Command3->setProperty(kSkipOnEnter, true);
    // With auto-default on, Enter in a box could click a button through QDialog; here Enter is
    // meant to move to the next widget.
    for (QPushButton* b : {Command1, Command2, Command3})
        b->setAutoDefault(false);

    Label8 = plat::makeLabel(this, QStringLiteral("Label8"), QString());
    Label8->setWordWrap(true);
    Label8->setMinimumHeight(Label8->fontMetrics().lineSpacing() * 2);

    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    // clicked comes from the user and not from setChecked, so filling the boxes in Form_Load and
    // Form_Activate does not run these handlers.
    connect(Check2, &QCheckBox::clicked, this, [this] { Check2_Click(); });
    connect(Check4, &QCheckBox::clicked, this, [this] { Check4_Click(); });
    // A click on it moves on, as it always has.
    connect(Check5, &QCheckBox::clicked, this, [this] { moveFocus(true, false); });

    // The labels are watched for the mouse, to show their hints in Label8; for the boxes and
    // buttons the same filter also handles the keys.
    for (QWidget* w : std::initializer_list<QWidget*> {Text1, Text6, Combo1, Combo2, Text5, Text4, Text2, Text3, Check1,
                                                       Check2, Check3, Check4, Check5, Check6, Check7, Command1,
                                                       Command2, Command3, Label1, Label2, Label3, Label4, Label5,
                                                       Label6, Label9, Label10})
        w->installEventFilter(this);

    auto* form = new QGridLayout;
    form->addWidget(Label6, 0, 0);
    form->addWidget(Text6, 0, 1);
    form->addWidget(Frame1, 1, 0, 1, 2);
    form->addWidget(Label2, 2, 0);
    form->addWidget(Text5, 2, 1);
    form->addWidget(Label4, 3, 0);
    form->addWidget(Text4, 3, 1);
    form->addWidget(Label1, 4, 0, 1, 2);
    auto* handicaps = new QHBoxLayout;
    handicaps->addWidget(Label10);
    handicaps->addWidget(Text2);
    handicaps->addWidget(Label9);
    handicaps->addWidget(Text3);
    handicaps->addStretch();
    form->addLayout(handicaps, 5, 0, 1, 2);
    auto* checks = new QVBoxLayout;
    for (QCheckBox* c : {Check1, Check2, Check3, Check4, Check5, Check6, Check7})
        checks->addWidget(c);
    checks->addStretch();
    auto* middle = new QHBoxLayout;
    middle->addLayout(form);
    middle->addLayout(checks);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Command1);
    buttons->addWidget(Command2);
    buttons->addWidget(Command3);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Text1);
    layout->addLayout(middle);
    layout->addWidget(Label8);
    layout->addLayout(buttons);
}

void frmUpdateHiGames::Form_Load()
{
    const ConstantRec& c = LeagueConst;
    // Taken before Form_Activate corrects anything: a stored team precedence of 12 is remembered
    // as 12, and closeForm compares with it and can put it back.
    loadedTeamPrecedence_ = c.TeamPrecedence;
    loadedBowlerPrecedence_ = c.BowlerPrecedence;
    loadedSeriesGames_ = c.SeriesGames;
    loadedHighsToPrint_ = c.HighsToPrint;
    // Scratch and handicap while the dialog is loaded; its callers put the league's back.
    TeamHighsCode = 3;
    LeagueConst.BowlerHighsCode = 3;
    // The lists are not cleared first, so a second call on the same form would show each entry
    // twice.
    for (const char* text : kPrecedences) {
        Combo1->addItem(QString::fromLatin1(text));
        Combo2->addItem(QString::fromLatin1(text));
    }
    // A league with match points cannot choose this; Command1_Click tests the enabled state again
    // before it copies wins.
    Check7->setEnabled(c.MatchPoints == 0);
    Check2->setChecked(c.HighestTakesPrecedence == 1);
}

// The filling happens on the first showing only, so showing the form again would keep what has
// been entered.
void frmUpdateHiGames::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (activated_)
        return;
    activated_ = true;
    // Subtracting the form's own middle gives its top left corner: in a free area of 1000 by 800
    // at the origin, a form of 400 by 300 goes to 300, 250.
    if (const QScreen* s = screen())
        move(s->availableGeometry().center() - rect().center());
    Form_Activate();
}

// Besides filling the boxes this corrects two constants in memory: the flag for teams without
// handicap and a team precedence above 10.
void frmUpdateHiGames::Form_Activate()
{
    ConstantRec& c = LeagueConst;
    // Ticks the box but does not clear it; that is enough because a new check box starts clear and
    // this runs once per form.
    if (c.ZeroYearlyHighs == 1)
        Check4->setChecked(true);
    if (c.IgnoreZeroHdcpTeamHighs == 1)
        Check5->setChecked(true);
    Text2->setText(QString::number(BowlerHdcpHighGames));
    Text3->setText(QString::number(TeamHdcpHighGames));
    // Only the fourth team handicap method can leave a team without handicap.
    if (c.TeamHndcpType == 4) {
        Check5->setEnabled(true);
    } else {
        // The tick and the constant are cleared together, so storeChecks will later store 0 as
        // well.
        Check5->setEnabled(false);
        Check5->setChecked(false);
        c.IgnoreZeroHdcpTeamHighs = 0;
    }
    Check6->setChecked(c.SubsInHighs != 0);
    Text4->setText(QString::number(c.SeriesGames));
    Text5->setText(QString::number(c.HighsToPrint));
    // This changes the constant itself, whereas ListIndexOf changes only what is shown. A bowler
    // precedence out of range stays as it is until OK stores the list's choice.
    if (c.TeamPrecedence > 10)
        c.TeamPrecedence = 1;
    Combo1->setCurrentIndex(ListIndexOf(c.TeamPrecedence));
    Combo2->setCurrentIndex(ListIndexOf(c.BowlerPrecedence));
    Text6->setFocus(Qt::OtherFocusReason);
}

// storeChecks in Command1_Click leaves this box out, so the click itself has to bring the choice
// into LeagueConst.
void frmUpdateHiGames::Check2_Click()
{
    LeagueConst.HighestTakesPrecedence = Ticked(Check2);
}

void frmUpdateHiGames::Check4_Click()
{
    LeagueConst.ZeroYearlyHighs = Ticked(Check4);
}

// Shared by OK, Enter, Tab, the arrows and the mouse check. A value such as 13 is reported and
// replaced by 3, so the next call succeeds; false tells the caller to stay on the box. 0 and an
// empty box pass.
bool frmUpdateHiGames::Text5_Validate()
{
    if (BoxValue(Text5) <= 12)
        return true;
    plat::MsgBox(QStringLiteral("Please enter a number between 0 and 12"));
    Text5->setText(QStringLiteral("3"));
    Text5->selectAll();
    return false;
}

void frmUpdateHiGames::Command1_Click()
{
    // Once closeForm has begun, a further click must not start a second run.
    if (closing_)
        return;
    ConstantRec& c = LeagueConst;
    // A global switch, turned off again in closeForm on both roads out.
    if (Check1->isChecked())
        RecountAwardCounts = -1;

    c.SeriesGames = BoxValue(Text4);
    // 0 is accepted: the message only informs, and the run goes on after it.
    if (c.SeriesGames == 0)
        plat::MsgBox(QStringLiteral("Base high series on how many games has been set to 0\r\n"
                                    "This is okay if you do not want to track the series\r\n"
                                    "If you do, go back and set it to the 3 or the number of games bowled"));
    // Capped at the games of one session: with 3 per session, a typed 5 becomes 3 in the constant
    // and in the box.
    if (c.GamesPerSession < c.SeriesGames) {
        c.SeriesGames = c.GamesPerSession;
        Text4->setText(QString::number(c.SeriesGames));
    }
    // The result can be ignored, because a refused value has already been replaced by 3 and the
    // next line reads a number from 0 to 12.
    Text5_Validate();
    c.HighsToPrint = BoxValue(Text5);

    auto storeChecks = [&] {
        c.ZeroYearlyHighs = Ticked(Check4);
        c.IgnoreZeroHdcpTeamHighs = Ticked(Check5);
        c.SubsInHighs = Ticked(Check6);
    };
    HighsRecountOptions options;
    options.startWeek = BoxValue(Text6);
    options.recountCounts = Check1->isChecked();
    options.copyWins = Check7->isEnabled() && Check7->isChecked();
    {
        // One object serves both walks and ends with this block, before closeForm asks and saves;
        // weeksLoaded has to be read while it still exists.
        HighsRecount run(options);
        // The zeroing walk runs with both precedences at 1; the choices from the lists are stored
        // only after it, for the recount.
        c.TeamPrecedence = 1;
        c.BowlerPrecedence = 1;
        storeChecks();
        SaveConstants();
        const bool zeroed = ZeroHiScoresAllWeeks(run);

        // List positions count from 0 and codes from 1, so the first entry is stored as 1.
        c.TeamPrecedence = static_cast<int16_t>(Combo1->currentIndex() + 1);
        c.BowlerPrecedence = static_cast<int16_t>(Combo2->currentIndex() + 1);
        BowlerHdcpHighGames = BoxValue(Text2);
        TeamHdcpHighGames = BoxValue(Text3);
        // A week the zeroing walk could not load does not keep the recount from the others.
        storeChecks();
        // The second save replaces the constants saved for the zeroing walk, so the recount starts
        // with the user's choices stored.
        SaveConstants();
        // If zeroing fails the recount is skipped, and 27 makes closeForm treat the run like a
        // Cancel, without the question or the save.
        if (zeroed)
            UpdateHiScoresAllWeeks(run);
        else
            RetCode = 27;
        weeksLoaded_ = run.weeksLoaded();
    }
    closeForm();
}

void frmUpdateHiGames::Command2_Click()
{
    if (closing_)
        return;
    RetCode = 27;
    closeForm();
}

void frmUpdateHiGames::Command3_Click()
{
    ShowHelpTopic(kHelpTopic);
}

// QDialog calls this for the close box too. The base version would end the dialog without setting
// 27 and without the work in closeForm.
void frmUpdateHiGames::reject()
{
    Command2_Click();
}

void frmUpdateHiGames::closeForm()
{
    // Set first, so that a click or a loss of focus while the question below is open starts
    // neither another ending nor the check on Text5.
    closing_ = true;
    RecountAwardCounts = 0;
    // Cancelled or failed: no week was recounted, and the week in memory keeps its state.
    if (RetCode != 27) {
        ConstantRec& c = LeagueConst;
        // A changed number of highs to print does not raise the question by itself, but No puts it
        // back along with the other three. The weeks already recounted are not touched by the
        // answer.
        if (c.TeamPrecedence != loadedTeamPrecedence_ || c.BowlerPrecedence != loadedBowlerPrecedence_
            || c.SeriesGames != loadedSeriesGames_) {
            const int answer = plat::MsgBox(QStringLiteral("Would you like to keep the new settings?"),
                                            plat::MB_YESNO, QStringLiteral("Keep Precedence"));
            if (answer == plat::IDNO) {
                c.TeamPrecedence = loadedTeamPrecedence_;
                c.BowlerPrecedence = loadedBowlerPrecedence_;
                c.SeriesGames = loadedSeriesGames_;
                c.HighsToPrint = loadedHighsToPrint_;
            }
        }
        // Every week was saved.
        DataChanged = 0;
        // Saved after the answer, so that what is stored agrees with it.
        SaveConstants();
    }
    done(RetCode == 27 ? QDialog::Rejected : QDialog::Accepted);
}

bool frmUpdateHiGames::isNumberBox(const QObject* watched) const
{
    return watched == Text2 || watched == Text3 || watched == Text4 || watched == Text5 || watched == Text6;
}

// Moves the focus by hand for Enter, the arrows and refused characters. Text5 has to pass its
// check before it is left, and without a focused widget nothing happens.
void frmUpdateHiGames::moveFocus(bool next, bool byEnter)
{
    QWidget* from = focusWidget();
    if (from == Text5 && !Text5_Validate())
        return;
    QWidget* to = from ? (next ? from->nextInFocusChain() : from->previousInFocusChain()) : nullptr;
    // The chain also holds labels, the frame and disabled boxes, so what Tab would not stop on has
    // to be passed over here.
    const auto passedOver = [byEnter](const QWidget* w) {
        return !w->isEnabled() || !w->isVisibleTo(w->window()) || !(w->focusPolicy() & Qt::TabFocus)
               || (byEnter && w->property(kSkipOnEnter).toBool());
    };
    // The chain is a ring, so meeting the starting widget again ends the search when nothing else
    // can take the focus.
    while (to && to != from && passedOver(to))
        to = next ? to->nextInFocusChain() : to->previousInFocusChain();
    // The tab reasons also keep the FocusOut branch of eventFilter, which looks for the mouse,
    // from checking Text5 a second time.
    if (to && to != from)
        to->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
}

// Returning true tells Qt that the key has been dealt with, so the focus stays on Text5.
bool frmUpdateHiGames::focusNextPrevChild(bool next)
{
    // Tab out of "Sort/Print highs on how many" checks it first and stays on a refused value.
    if (focusWidget() == Text5 && !Text5_Validate())
        return true;
    return QDialog::focusNextPrevChild(next);
}

bool frmUpdateHiGames::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Combinations such as Alt+O for OK or Ctrl+C in a box are left to Qt.
        if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
            break;
        const bool numberBox = isNumberBox(watched);
        switch (key->key()) {
        // Returning true keeps QDialog from handling the same Esc again.
        case Qt::Key_Escape: Command2_Click(); return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (auto* button = qobject_cast<QPushButton*>(watched))
                button->click();
            else
                moveFocus(true, true);
            return true;
        case Qt::Key_Up:
        case Qt::Key_Down:
            // The combo boxes are left out, because there the arrows choose an entry.
            if (numberBox || watched == Text1 || watched == Check1) {
                moveFocus(key->key() == Qt::Key_Down, false);
                return true;
            }
            break;
        case Qt::Key_Backspace: break;
        // Typing a letter in Text6 beeps and goes on to Combo1. Keys without text, such as Home,
        // and control characters, such as that of Tab, go through to the box.
        default:
            // Digits go into the box; any other character beeps and moves on.
            if (numberBox && !key->text().isEmpty() && key->text().at(0).category() != QChar::Other_Control
                && !(key->text().size() == 1 && key->text().at(0) >= u'0' && key->text().at(0) <= u'9')) {
                BeepUser();
                moveFocus(true, false);
                return true;
            }
            break;
        }
        break;
    }
    // The focus is still changing at this point, so the zero timer sets it once the change is
    // over. Text5 is the timer's context, so nothing runs if the box is gone by then.
    case QEvent::FocusOut:
        // Left by the mouse: the check runs once and the box takes the focus back.
        if (watched == Text5 && !closing_ && static_cast<QFocusEvent*>(event)->reason() == Qt::MouseFocusReason
            && !Text5_Validate())
            QTimer::singleShot(0, Text5, [box = Text5] { box->setFocus(Qt::OtherFocusReason); });
        break;
    case QEvent::Enter: {
        // Widgets without a hint of their own, such as Check3 or Combo1, leave this null, and
        // Label8 keeps the last text shown.
        const char* hint = nullptr;
        if (watched == Check2)
            hint = "This option allows the highest game or series to be awarded regardless of precedence";
        else if (watched == Check4)
            hint = "This option will zero out the high games every week before computing the new ones.";
        else if (watched == Check1)
            hint = "Re counts the number of 175 200, 600. 700 games and series";
        else if (watched == Check5)
            hint = "This option will skip over team handicap games if their handicap is 0";
        else if (watched == Command1)
            hint = "Click OK to complete the task";
        else if (watched == Command2)
            hint = "Click Cancel and return to the main menu with no action taken";
        else if (watched == Command3)
            hint = "Click Help to bring up the help screen assigned to this form";
        else if (watched == Label1)
            hint = "We can change ignore handicap games for the teams or bowlers until they bowl x games or more";
        else if (watched == Label10 || watched == Text2)
            hint = "We can change ignore handicap games for the bowlers until they bowl x games or more";
        else if (watched == Label9 || watched == Text3)
            hint = "We can change ignore handicap games for the team until they bowl x games or more";
        else if (watched == Label2 || watched == Text5)
            hint = "We can print up to 12 high games on the standing sheets, we usually print 3";
        else if (watched == Label3)
            hint = "We can change the precedence of the high games and series for the teams";
        else if (watched == Label5)
            hint = "We can change the precedence of the high games and series for the bowlers";
        else if (watched == Label4 || watched == Text4)
            hint = "We can track the high series on any number of games, usually the first 3 games";
        else if (watched == Label6 || watched == Text6)
            hint = "We can Start tracking the high games from any week specified here";
        if (hint)
            Label8->setText(QString::fromLatin1(hint));
        break;
    }
    default: break;
    }
    return QDialog::eventFilter(watched, event);
}

// recountCounts only sets the starting tick of Check1; the user can still change it before OK.
bool ShowUpdateHiGames(bool recountCounts)
{
    frmUpdateHiGames& form = slot.get();
    if (recountCounts)
        form.Check1->setChecked(true);
    plat::RunModal(form);
    // Read before the unload, after which the reference to the form must no longer be used.
    const bool loaded = form.weeksLoaded();
    slot.unload();
    return loaded;
}
