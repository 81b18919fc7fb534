/*
 * Shows a modal form that collects one new person, either a sub or the bowler for a roster slot
 * just added, and passes what was typed on for storing. The constructor settles the mode once from
 * OperationCode, builds the boxes, and then reserves a sub number or clears the bowler record, so
 * creating the form already has effects that OK or Cancel must finish. OK gathers the boxes
 * through Entry(); the Cancel button, Esc and closing the window meet in Command2_Click. The
 * outcome goes back to the callers in the global RetCode, where 27 means given up. AvgOption,
 * TeamIdx and BowlerIdx are read during construction and so must be set beforehand.
 */
#include "roster/ui/frmNewSub.h"

#include "core/Averages.h"
#include "core/Constants.h"
#include "core/MasterRecords.h"
#include "core/State.h"
#include "core/UiServices.h"
#include "core/ui/EntryBoxes.h"
#include "core/ui/frmTenvoraNx.h"
#include "platform/Messages.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FormKeys.h"
#include "platform/ui/Modal.h"
#include "setup/ConfigBoxes.h"
#include "setup/ui/frmAverageInfo.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace {

// AddBowlerToEachTeam puts this value in OperationCode for the length of its loop, and the
// constructor tests for it.
constexpr int16_t kNewBowlerCode = 645;
// With this value in AvgOption, HideBoxes takes away the average box, its label and the keep box.
constexpr int16_t kNoAverages = 100;
// With this value in AvgOption, typing an average above 0 also ticks the keep box (see
// averageKey).
constexpr int16_t kAverageAsEntering = 6;

// Positions in Text1. The limits and names arrays in the constructor follow the same order, so a
// change here has to be made there too.
enum Box { kPhone = 0, kFirst = 1, kMiddle = 2, kLast = 3, kSuffix = 4, kNickname = 5, kAverage = 6 };

// Indexed like Check1, so the order must stay M, F, JM, JF, the same order from which Entry()
// derives the sex code.
const char* const kSexHints[] = {"Check here if this is a male bowler", "Check here if this is a female bowler",
                                 "Check here if this is a junior male bowler",
                                 "Check here if this is a female junior bowler"};

// Puts a space before the number, which some callers rely on: "Record Number" + str(12) reads
// "Record Number 12".
QString str(int value) { return QStringLiteral(" ") + QString::number(value); }

} // namespace

frmNewSub::frmNewSub()
    : QDialog(MainFormIfLoaded(), Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("frmNewSub"));
    // Read once, so a later change of OperationCode does not switch an open form between modes.
    // role_ follows from it and goes into the name label and the hints.
    bowlerMode_ = OperationCode == kNewBowlerCode;
    role_ = bowlerMode_ ? QStringLiteral("Bowler's") : QStringLiteral("Sub's");
    keys_ = new plat::FormKeys(this);

    const int limits[] = {20, 12, 1, 20, 3, 10, 3};
    const char* const names[] = {"Phone Number", "First Name", "Middle Initial", "Last Name", "Jr, Sr, III",
                                 "Nickname", "Average"};
    for (int i = 0; i < 7; ++i) {
        // A reference to the array slot, so the assignment below fills Text1 itself.
        QLineEdit*& box = Text1[static_cast<size_t>(i)];
        box = new QLineEdit(this);
        box->setObjectName(QStringLiteral("Text1(%1)").arg(i));
        box->setMaxLength(limits[i]);
        box->setAccessibleName(QString::fromUtf8(names[i]));
        SelectAllOnEntry(box);
        box->installEventFilter(this);
        // Label2 is still null here and is looked up when the lambda runs, so no box may receive
        // the focus before Label2 is created further down.
        keys_->onEnter(box, [this, box] { Label2->setText(focusHint(box)); });
    }
    Text1[kPhone]->setText(QStringLiteral("0"));
    Text1[kAverage]->setText(QStringLiteral("0"));
    Text1[kPhone]->setAlignment(Qt::AlignRight);
    Text1[kAverage]->setAlignment(Qt::AlignRight);
    AcceptOnly(Text1[kAverage], QStringLiteral("0-9"));
    keys_->onLeave(Text1[kFirst], [this] { Text1_LostFocus(kFirst); });

    Label1 = plat::makeLabel(this, QStringLiteral("Label1"), role_ + QStringLiteral(" Name"));
    Label1->setBuddy(Text1[kFirst]);
    lblSuffix = plat::makeLabel(this, QStringLiteral("lblSuffix"), QStringLiteral("Jr, Sr, III"));
    lblSuffix->setBuddy(Text1[kSuffix]);
    lblNickname = plat::makeLabel(this, QStringLiteral("lblNickname"), QStringLiteral("Nickname"));
    lblNickname->setBuddy(Text1[kNickname]);
    lblAverage = plat::makeLabel(this, QStringLiteral("lblAverage"), QStringLiteral("Average"));
    lblAverage->setBuddy(Text1[kAverage]);
    lblPhone = plat::makeLabel(this, QStringLiteral("lblPhone"), QStringLiteral("Phone Number"));
    lblPhone->setBuddy(Text1[kPhone]);
    lblSex = plat::makeLabel(this, QStringLiteral("lblSex"), QStringLiteral("Bowlers Sex"));
    lblSexes = plat::makeLabel(this, QStringLiteral("lblSexes"), QStringLiteral("M  F JM JF"));
    const char* const sexNames[] = {"M", "F", "JM", "JF"};
    for (int i = 0; i < 4; ++i) {
        QCheckBox*& box = Check1[static_cast<size_t>(i)];
        box = plat::makeCheck(this, QStringLiteral("Check1(%1)").arg(i), QString());
        box->setAccessibleName(QString::fromUtf8(sexNames[i]));
        // M starts ticked, so an untouched form yields sex code 1.
        box->setChecked(i == 0);
        box->setAutoFillBackground(true);
        box->installEventFilter(this);
        // Uses clicked, not toggled: the setChecked calls inside Check1_Click do not emit clicked,
        // so the handler does not set itself off again.
        connect(box, &QCheckBox::clicked, this, [this, i] { Check1_Click(i); });
    }
    Check2 = plat::makeCheck(this, QStringLiteral("Check2"), QStringLiteral("Auto Proper Case"));
    Check2->setChecked(LeagueConst.AutoProperCase != 0);
    connect(Check2, &QCheckBox::clicked, this, [this] { Check2_Click(); });
    Check3 = plat::makeCheck(this, QStringLiteral("Check3"),
                             QStringLiteral("Keep averages for ") + str(LeagueConst.KeepAvgGames) +
                                 QStringLiteral(" Games"));
    Check3->setAccessibleName(Check3->text());

    Command1 = plat::makeButton(this, QStringLiteral("Command1"), QStringLiteral("&OK"));
    Command2 = plat::makeButton(this, QStringLiteral("Command2"), QStringLiteral("&Cancel"));
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    keys_->skipOnEnter(Command2);
    Label2 = plat::makeLabel(this, QStringLiteral("Label2"), QString());
    Label2->setAccessibleName(QStringLiteral("Hint"));
    Label2->setWordWrap(true);
    // Keeps room for three lines of text, because adjustSize runs once while a short hint is
    // showing and the average hints are far longer.
    Label2->setMinimumHeight(Label2->fontMetrics().height() * 3);

    auto* grid = new QGridLayout;
    grid->addWidget(Label1, 0, 0, 1, 3);
    grid->addWidget(lblSuffix, 0, 3);
    grid->addWidget(lblNickname, 0, 4);
    grid->addWidget(Text1[kFirst], 1, 0);
    grid->addWidget(Text1[kMiddle], 1, 1);
    grid->addWidget(Text1[kLast], 1, 2);
    grid->addWidget(Text1[kSuffix], 1, 3);
    grid->addWidget(Text1[kNickname], 1, 4);
    // The narrow boxes are sized from the font with wide sample letters plus 12 pixels for the
    // frame, so they keep fitting when the font changes.
    Text1[kMiddle]->setFixedWidth(Text1[kMiddle]->fontMetrics().horizontalAdvance(QStringLiteral("WW")) + 12);
    Text1[kSuffix]->setFixedWidth(Text1[kSuffix]->fontMetrics().horizontalAdvance(QStringLiteral("WWWW")) + 12);
    Text1[kAverage]->setFixedWidth(Text1[kAverage]->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 12);
    auto* sexes = new QHBoxLayout;
    for (QCheckBox* box : Check1)
        sexes->addWidget(box);
    grid->addWidget(lblAverage, 2, 0);
    grid->addWidget(lblSex, 2, 1, 1, 2);
    grid->addWidget(lblPhone, 2, 3, 1, 2);
    grid->addWidget(Text1[kAverage], 3, 0);
    grid->addWidget(lblSexes, 3, 1, 1, 2);
    grid->addLayout(sexes, 4, 1, 1, 2);
    grid->addWidget(Text1[kPhone], 3, 3, 1, 2);
    grid->addWidget(Check3, 5, 0, 1, 3);
    grid->addWidget(Check2, 5, 3, 1, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Command1);
    buttons->addWidget(Command2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(Label2);
    layout->addLayout(buttons);

    // The order of entry, which is not quite the order on screen: the phone comes after the sex
    // boxes and Auto Proper Case comes last. Both the Enter/arrow keys and Tab are fed from this
    // one list, so they agree.
    QList<QWidget*> order = {Text1[kFirst], Text1[kMiddle], Text1[kLast], Text1[kSuffix], Text1[kNickname],
                             Text1[kAverage]};
    for (QCheckBox* box : Check1)
        order << box;
    order << Text1[kPhone] << Check3 << Command1 << Command2 << Check2;
    keys_->setOrder(order);
    for (int i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
    // The text boxes and sex boxes got the filter when they were made. These four have no hint of
    // their own, so mouseHint hands back the text already showing.
    for (QWidget* w : std::initializer_list<QWidget*>{Check3, Check2, Command1, Command2})
        w->installEventFilter(this);

    // Opening.
    HideBoxes();
    // The boxes not wanted are hidden by now, so the adjustSize below leaves no room for them.
    if (bowlerMode_) {
        setWindowTitle(QStringLiteral("New Bowler # ") + str(BowlerIdx) + QStringLiteral(" for Team ") + str(TeamIdx));
        ClearBowlerRec();
        Label2->setText(QStringLiteral("Enter the bowler's First Name"));
    } else {
        // The number is taken while the form is being built, before it is shown. memory_ keeps
        // what CancelNewSub needs to step back.
        const int16_t number = ReserveNewSub(memory_);
        setWindowTitle(QStringLiteral("New Sub ") + QStringLiteral("Record Number") + str(number));
        Label2->setText(QStringLiteral("Enter the sub's First Name"));
    }
    Text1[kFirst]->setFocus();
    adjustSize();
    // Must follow adjustSize, as it uses the final size. On an available area of 1920 by 1040 at
    // 0,0 a 600 by 400 form goes to 959 - 299 = 660 and 519 - 199 = 320.
    if (const QScreen* screen = QApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void frmNewSub::HideBoxes()
{
    const bool averages = AvgOption != kNoAverages;
    Text1[kNickname]->setVisible(LeagueConst.UseNicknames == 1);
    lblNickname->setVisible(LeagueConst.UseNicknames == 1);
    Text1[kAverage]->setVisible(averages);
    lblAverage->setVisible(averages);
    // Needs both an average box and a number of games to keep: with KeepAvgGames 0 it stays hidden
    // even when averages are entered.
    Check3->setVisible(averages && LeagueConst.KeepAvgGames > 0);
}

// Copies the text as it stands, without trimming or checking, and the average stays text. Hidden
// boxes are read too and give their starting values.
NewPersonEntry frmNewSub::Entry() const
{
    NewPersonEntry entry;
    entry.First = Text1[kFirst]->text();
    entry.Middle = Text1[kMiddle]->text();
    entry.Last = Text1[kLast]->text();
    entry.Suffix = Text1[kSuffix]->text();
    entry.Nickname = Text1[kNickname]->text();
    entry.Phone = Text1[kPhone]->text();
    entry.Average = Text1[kAverage]->text();
    // Box 0 to 3 becomes code 1 to 4, so JF gives 4. Check1_Click leaves exactly one box ticked,
    // so the loop finds a single match.
    for (int i = 0; i < 4; ++i)
        if (Check1[static_cast<size_t>(i)]->isChecked())
            entry.SexCode = static_cast<int16_t>(i + 1);
    // isHidden reports what HideBoxes decided, whereas isVisible would also be false whenever the
    // form itself is not on screen.
    entry.KeepShown = !Check3->isHidden();
    entry.KeepTicked = Check3->isChecked();
    return entry;
}

// A sub that FinishNewSub turns down keeps the form open with the focus on the first name. Sub
// mode does not set RetCode here; it relies on the 0 that ShowNewSubForm stored.
void frmNewSub::Command1_Click()
{
    if (bowlerMode_) {
        FinishNewBowler(Entry());
        RetCode = 0;
    } else if (!FinishNewSub(Entry())) {
        Text1[kFirst]->setFocus();
        return;
    }
    done(QDialog::Accepted);
}

// RetCode becomes 27 before the question is asked, so a No has to set it back to 0 before
// returning to the open form. Sub mode cancels without asking.
void frmNewSub::Command2_Click()
{
    RetCode = 27;
    if (bowlerMode_) {
        AskYesNo(MsgTitle, QStringLiteral("Do you really wish to abort?"));
        if (MsgAnswer != plat::IDYES) {
            RetCode = 0;
            return;
        }
    } else {
        CancelNewSub(memory_);
    }
    // Calls done, not reject: reject is overridden to come back to this method and would recurse.
    done(QDialog::Rejected);
}

// Makes the four check boxes behave as one choice. Clicking the box already ticked would untick
// it, and the loop ticks it again, so the choice is never empty.
void frmNewSub::Check1_Click(int index)
{
    for (int i = 0; i < 4; ++i)
        Check1[static_cast<size_t>(i)]->setChecked(i == index);
}

// Writes straight to the shared setting, so the next key typed in this form follows it, and Cancel
// does not put it back.
void frmNewSub::Check2_Click() { LeagueConst.AutoProperCase = Check2->isChecked() ? 1 : 0; }

// Compares the start of the name without regard to case, so "Blind 2" and "vacant" both match. It
// just shows a notice: nothing is changed and the focus is not held.
void frmNewSub::Text1_LostFocus(int index)
{
    if (index != kFirst)
        return;
    const QString first = Text1[kFirst]->text().leftJustified(5, u' ').toUpper();
    if (first.startsWith(QStringLiteral("BLIND")) || first.startsWith(QStringLiteral("VACAN")) ||
        first.startsWith(QStringLiteral("DUMMY")))
        plat::MsgBox(QStringLiteral("Be sure to enter the blind or vacant bowler's Average"));
}

// QDialog comes here when the window is closed, so that route gets the same question and clean-up
// as the Cancel button.
void frmNewSub::reject() { Command2_Click(); }

void frmNewSub::keyPressEvent(QKeyEvent* event)
{
    // Esc acts once per press, not again while the key repeats.
    if (event->key() == Qt::Key_Escape) {
        if (!event->isAutoRepeat())
            Command2_Click();
        // Repeats are swallowed as well; passed on, they would reach QDialog's own Esc handling,
        // which calls reject and so Cancel.
        return;
    }
    QDialog::keyPressEvent(event);
}

QString frmNewSub::focusHint(QObject* box) const
{
    const QString enter = QStringLiteral("Enter the  ") + role_;
    if (box == Text1[kFirst])
        return enter + QStringLiteral("  First Name");
    if (box == Text1[kMiddle])
        return enter + QStringLiteral("  Middle Initial");
    if (box == Text1[kLast])
        return enter + QStringLiteral("  Last Name");
    if (box == Text1[kNickname])
        return enter + QStringLiteral("  Nickname");
    if (box == Text1[kSuffix])
        return QStringLiteral("III IV Jr, Sr, etc.");
    if (box == Text1[kAverage])
        return QStringLiteral("Enter sub's current legal average. If you leave this at 0, Tenvora will calculate the "
                              "average after you enter their scores. If you enter an average then tenvora will keep "
                              "this average.");
    // The phone box has no hint, so the text of the box before it stays.
    return Label2->text();
}

// Differs from focusHint for the average, which has its own wording, and for the sex boxes; the
// other widgets fall through to focusHint.
QString frmNewSub::mouseHint(QObject* box) const
{
    if (box == Text1[kAverage])
        return QStringLiteral("Average or Entering Average, if you leave this at 0, Tenvora will calculate the average "
                              "after you enter their scores. If you enter an average then tenvora will keep this "
                              "average.");
    for (int i = 0; i < 4; ++i)
        if (box == Check1[static_cast<size_t>(i)])
            return QString::fromUtf8(kSexHints[i]);
    if (box == Text1[kPhone])
        return Label2->text();
    return focusHint(box);
}

// The keep box follows the average typed: unticked while the average (before this key) is 0 or
// less, ticked once it is above 0 when the entered average is also the entering one.
void frmNewSub::averageKey(int key)
{
    if (LeagueConst.KeepAvgGames <= 0)
        return;
    if (key != Qt::Key_Backspace && (key < Qt::Key_0 || key > Qt::Key_9))
        return;
    // The filter runs ahead of the box, so this is the text without the new key. Typing 185 over
    // 0, the 1 sees 0 and unticks, then the 8 sees 1 and ticks if AvgOption is 6. An empty box
    // counts as 0.
    const int before = Text1[kAverage]->text().toInt();
    if (before <= 0)
        Check3->setChecked(false);
    else if (AvgOption == kAverageAsEntering)
        Check3->setChecked(true);
}

bool frmNewSub::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Enter:
        Label2->setText(mouseHint(watched));
        break;
    case QEvent::FocusIn:
        // The sex boxes carry no caption, so their background colour marks the one with the focus.
        for (QCheckBox* box : Check1)
            if (watched == box)
                box->setStyleSheet(QStringLiteral("QCheckBox { background-color: rgb(0, 0, 255); }"));
        break;
    case QEvent::FocusOut:
        for (QCheckBox* box : Check1)
            if (watched == box)
                box->setStyleSheet(QStringLiteral("QCheckBox { background-color: rgb(224, 224, 224); }"));
        break;
    case QEvent::KeyPress: {
        auto* box = qobject_cast<QLineEdit*>(watched);
        // Check boxes and buttons share this filter; their keys need no treatment here.
        if (!box)
            break;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (box == Text1[kAverage]) {
            averageKey(key->key());
            break;
        }
        // Keys that give no single character, such as the arrows, and Ctrl or Alt combinations
        // pass through unchanged.
        if (LeagueConst.AutoProperCase != 1 || key->text().size() != 1 ||
            (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
            break;
        const QChar typed = key->text().at(0);
        if (typed >= u'a' && typed <= u'z') {
            // A typed letter replaces the selection, so what precedes it ends where the selection
            // starts. With all of "smith" selected that is position 0, although the cursor may
            // stand at 5.
            const int cursor = box->hasSelectedText() ? box->selectionStart() : box->cursorPosition();
            const QChar put = ProperCaseKey(typed, QStringView(box->text()).left(cursor));
            if (put != typed) {
                // insert replaces the selection and respects the length limit, as typing does.
                // Returning true stops the original key, which would otherwise add the small
                // letter as well.
                box->insert(QString(put));
                return true;
            }
        }
        break;
    }
    default: break;
    }
    return QDialog::eventFilter(watched, event);
}

// ---- The roads into the form ----

void ShowNewSubForm()
{
    frmNewSub form;
    // Cleared after the form is built and before it runs, so a 27 found afterwards comes from this
    // showing.
    RetCode = 0;
    plat::RunModal(form);
}

void AddNewSub()
{
    // Tested before the form exists, since building it in sub mode already takes a record number.
    if (SubListFull()) {
        RetCode = 27;
        return;
    }
    ShowAverageInfo();
    if (RetCode == 27)
        return;
    // Has to come before the form, whose constructor reads AvgOption to decide which boxes to
    // show.
    GetAvgOption();
    ShowNewSubForm();
}

void AddBowlerToEachTeam()
{
    AskYesNo(QStringLiteral("Add Another Bowler to Each Team"), QStringLiteral("Do you really wish add additional bowlers?"));
    if (MsgAnswer != plat::IDYES) {
        RetCode = 27;
        return;
    }
    // Taken before the first slot is added, so a cancel at team 5 undoes the growth for the four
    // finished teams too.
    const RosterGrowth before = BeginRosterGrowth();
    const int16_t code = OperationCode;
    OperationCode = kNewBowlerCode;
    // The global TeamIdx is the loop counter because the form reads it for its title. It must keep
    // its value while the form is open.
    for (TeamIdx = 1; TeamIdx <= NumTeams; ++TeamIdx) {
        PrepareNewSlot();
        ShowNewSubForm();
        if (RetCode == 27)
            break;
        PutBowlerRec();
    }
    // Restored ahead of the test below, so both ways out leave the caller's code in place.
    OperationCode = code;
    if (RetCode == 27) {
        RollBackRosterGrowth(before);
        TeamIdx = 1;
        return;
    }
    // The loop ends one past the last team, 9 with 8 teams, so the index is brought back to a real
    // one.
    TeamIdx = 1;
    SaveConstants();
    DataChanged = -1;
    ShowFileSaved();
}
