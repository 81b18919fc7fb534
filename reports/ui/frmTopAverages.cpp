/*
 * Lets the user edit the top-average options kept in LeagueConst. ShowTopAveragesForm runs the
 * form in the slot modally; Form_Load has to come before the first show, since Form_Activate then
 * fills the boxes from LeagueConst and shows the limit worked out there. The number boxes are
 * checked on leaving and again by OK, which writes the controls back, saves and sets RetCode to 0,
 * while Cancel sets 27. Two flags hold off the focus check: checking_ during its own message,
 * closing_ once the dialog is ending.
 */
#include "reports/ui/frmTopAverages.h"

#include "core/Constants.h"
#include "core/State.h"
#include "core/UiServices.h"
#include "core/ui/EntryBoxes.h"
#include "core/ui/FormSlot.h"
#include "core/ui/frmTenvoraNx.h"
#include "platform/Messages.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Modal.h"
#include "reports/ThresholdCounts.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

FormSlot<frmTopAverages> slot;

// Ties the index of a Text1 box to its field: 0 count, 1 decimals, 2 fewest games. The array is
// local but the reference goes to LeagueConst, so it can be assigned through. The index isn't
// checked; callers keep to 0 to 2.
int16_t& StoredValue(int index)
{
    ConstantRec& c = LeagueConst;
    int16_t* values[3] = {&c.TopAvgCount, &c.TopAvgDecimals, &c.TopAvgMinGames};
    return *values[index];
}

} // namespace

frmTopAverages::frmTopAverages()
    : QDialog(MainFormIfLoaded(), Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("frmTopAverages"));
    setWindowTitle(QStringLiteral("Top Average Options"));

    // Made in the order Enter and Tab walk them.
    Label2 = plat::makeLabel(this, QStringLiteral("Label2"), QStringLiteral("Options To Print Next To Bowler's Names"));
    Combo1 = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setAccessibleName(Label2->text());
    Label2->setBuddy(Combo1);

    Frame1 = new QGroupBox(QStringLiteral("Sort Averages This Way"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Option1[0] = plat::makeOption(Frame1, QStringLiteral("Option1(0)"), QStringLiteral("Sort From High To Low"));
    Option1[1] = plat::makeOption(Frame1, QStringLiteral("Option1(1)"), QStringLiteral("Sort From Low to High"));
    auto* sort = new QVBoxLayout(Frame1);
    sort->addWidget(Option1[0]);
    sort->addWidget(Option1[1]);

    Label1[0] = plat::makeLabel(this, QStringLiteral("Label1(0)"), QStringLiteral("Number of averages"));
    Label1[1] = plat::makeLabel(this, QStringLiteral("Label1(1)"), QStringLiteral("to print, from 1 to"));
    Label1[1]->setToolTip(QStringLiteral("Lets you choose how many top averages to print"));
    Label1[2] = plat::makeLabel(this, QStringLiteral("Label1(2)"), QString());
    Label1[2]->setToolTip(QStringLiteral("Shows the maximum number of bowlers you can print"));
    Label3 = plat::makeLabel(this, QStringLiteral("Label3"), QStringLiteral("Number of decimal places  to show. From 0 to 3"));
    Label4 = plat::makeLabel(this, QStringLiteral("Label4"), QStringLiteral("3 decimal places will return a 2 place Carryover"));
    Label5 = plat::makeLabel(this, QStringLiteral("Label5"), QStringLiteral("Don't print bowlers with games  Less than x games "));
    const int lengths[3] = {3, 1, 2};
    const QString names[3] = {QStringLiteral("Number of averages to print"), Label3->text(), Label5->text()};
    for (int i = 0; i < 3; ++i) {
        Text1[i] = new QLineEdit(this);
        Text1[i]->setObjectName(QStringLiteral("Text1(%1)").arg(i));
        Text1[i]->setAccessibleName(names[i]);
        Text1[i]->setMaxLength(lengths[i]);
        Text1[i]->setAlignment(Qt::AlignRight);
        Text1[i]->setFixedWidth(Text1[i]->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 12);
        // Filters characters only; whether they form a whole number is settled by WholeNumberBox
        // in Text1_LostFocus.
        AcceptOnly(Text1[i], QStringLiteral("0-9.\\-"));
        SelectAllOnEntry(Text1[i]);
        Text1[i]->installEventFilter(this);
    }
    Label1[0]->setBuddy(Text1[0]);
    Label3->setBuddy(Text1[1]);
    Label5->setBuddy(Text1[2]);

    Command1 = plat::makeButton(this, QStringLiteral("Command1"), QStringLiteral("&OK"));
    Command2 = plat::makeButton(this, QStringLiteral("Command2"), QStringLiteral("&Cancel"));
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    for (QWidget* w : std::initializer_list<QWidget*> {Combo1, Option1[0], Option1[1], Command1, Command2})
        w->installEventFilter(this);

    auto* boxes = new QGridLayout;
    boxes->addWidget(Label1[0], 0, 0);
    auto* most = new QHBoxLayout;
    most->addWidget(Label1[1]);
    most->addWidget(Label1[2]);
    most->addStretch();
    boxes->addLayout(most, 1, 0);
    boxes->addWidget(Text1[0], 0, 1);
    boxes->addWidget(Label3, 2, 0);
    boxes->addWidget(Text1[1], 2, 1);
    boxes->addWidget(Label4, 3, 0);
    boxes->addWidget(Label5, 4, 0);
    boxes->addWidget(Text1[2], 4, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Command1);
    buttons->addWidget(Command2);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label2);
    layout->addWidget(Combo1);
    layout->addWidget(Frame1);
    layout->addLayout(boxes);
    layout->addLayout(buttons);
}

void frmTopAverages::Form_Load()
{
    // The limit for box 0: 20 teams of 5, for instance, give 100.
    maximum_ = NumTeams * BowlersPerTeam;
    // The order of the entries is tied to the stored value: StuffVars keeps the index plus 1.
    Combo1->addItem(QStringLiteral("Bowler's handicap"));
    Combo1->addItem(QStringLiteral("Individual points or wins"));
    Combo1->addItem(QStringLiteral("Leave it blank"));
}

void frmTopAverages::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Only the first show centres and fills the form, so a later one can't overwrite what was
    // typed.
    if (centred_)
        return;
    centred_ = true;
    // Centred on its owner.
    if (const QWidget* owner = parentWidget())
        move(owner->geometry().center() - rect().center());
    Form_Activate();
}

void frmTopAverages::Form_Activate()
{
    ConstantRec& c = LeagueConst;
    const int option = c.TopAvgNameOption;
    // Stored 2 and 3 select entries 1 and 2; 1 and any other value select entry 0.
    Combo1->setCurrentIndex(option == 2 || option == 3 ? option - 1 : 0);
    // Another value would index outside Option1, so it sets neither button; if the user picks none
    // either, StuffVars stores 0.
    if (c.SortLowToHigh == 0 || c.SortLowToHigh == 1)
        Option1[c.SortLowToHigh]->setChecked(true);
    // Done before the boxes are filled below, so a stored count of 0 shows as 10.
    if (c.TopAvgCount == 0)
        c.TopAvgCount = 10;
    Label1[2]->setText(QString::number(maximum_));
    for (int i = 0; i < 3; ++i)
        Text1[i]->setText(QString::number(StoredValue(i)));
    Combo1->setFocus(Qt::OtherFocusReason);
}

void frmTopAverages::StuffVars()
{
    ConstantRec& c = LeagueConst;
    for (int i = 0; i < 3; ++i) {
        int16_t value = 0;
        if (WholeNumberBox(Text1[i]->text(), value))
            StoredValue(i) = value;
    }
    c.SortLowToHigh = Option1[1]->isChecked() ? 1 : 0;
    c.TopAvgNameOption = static_cast<int16_t>(Combo1->currentIndex() + 1);
}

// Returns true when the box may be left. Empty text becomes 0 and passes; text that is no whole
// number is replaced by the stored value and fails; only box 0 has an upper limit. With a limit of
// 100, 120 brings the message and the focus back, while 100 passes.
bool frmTopAverages::Text1_LostFocus(int index)
{
    QLineEdit* box = Text1[index];
    int16_t value = 0;
    if (box->text().trimmed().isEmpty()) {
        box->setText(QStringLiteral("0"));
    } else if (!WholeNumberBox(box->text(), value)) {
        BeepUser();
        box->setText(QString::number(StoredValue(index)));
        return false;
    }
    if (index != 0 || !WholeNumberBox(box->text(), value) || value <= maximum_)
        return true;
    // The message box takes the focus: the check must not run again for that.
    checking_ = true;
    plat::MsgBox(QStringLiteral("You cannot exceed the number of bowlers on your league"));
    BeepUser();
    box->setFocus(Qt::OtherFocusReason);
    box->selectAll();
    // Cleared only once the focus is back, since taking it from another number box would start
    // that box's check.
    checking_ = false;
    return false;
}

void frmTopAverages::Command1_Click()
{
    if (closing_)
        return;
    // What the boxes show counts, also when OK was reached without leaving one.
    for (int i = 0; i < 3; ++i)
        if (!Text1_LostFocus(i))
            return;
    StuffVars();
    SaveConstants();
    RetCode = 0;
    // Set before done(): hiding the dialog can send a FocusOut, which must not start a check.
    closing_ = true;
    done(QDialog::Accepted);
}

void frmTopAverages::Command2_Click()
{
    if (closing_)
        return;
    RetCode = 27;
    closing_ = true;
    // Calls done() and not reject(), which is overridden to act as OK.
    done(QDialog::Rejected);
}

void frmTopAverages::reject()
{
    // QDialog calls this on a close request, so closing that way stores the options as well, and a
    // failed check keeps the dialog open.
    Command1_Click();
}

bool frmTopAverages::eventFilter(QObject* watched, QEvent* event)
{
    const auto box = std::find(Text1.begin(), Text1.end(), watched);
    const int index = box == Text1.end() ? -1 : static_cast<int>(box - Text1.begin());
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // With Ctrl, Alt or Meta held the key passes on, so shortcuts such as Alt+O still work.
        if (!(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
            switch (key->key()) {
            case Qt::Key_Escape: Command1_Click(); return true;
            case Qt::Key_Return:
            case Qt::Key_Enter:
                if (auto* button = qobject_cast<QPushButton*>(watched))
                    button->click();
                else
                    focusNextChild();
                // Keeps Enter from QDialog, which could otherwise press its default button.
                return true;
            default: break;
            }
        }
    } else if (event->type() == QEvent::FocusOut && index >= 0 && !checking_ && !closing_) {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        // A context menu or a switch to another window isn't leaving the box, so no check runs.
        if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason) {
            // The box ends its own focus first (it drops its selection), then the check, which
            // may hand the focus back with the text selected.
            Text1[index]->event(event);
            Text1_LostFocus(index);
            // The box got the event directly above, past this filter; true stops a second
            // delivery.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void ShowTopAveragesForm()
{
    plat::RunModal(slot.get());
    // Unloaded after each run so the next opening reads LeagueConst afresh; RetCode remains as the
    // result.
    slot.unload();
}
