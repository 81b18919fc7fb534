/*
 * Edits the options of the high games listing: six marks, two column choices, the space between
 * teams and the order. Form_Load fills the extra column's box and Form_Activate the other controls
 * from LeagueConst; SaveThresholdOptions carries everything back, saves the configuration and
 * closes. OK, the recount, Esc, Page Down and the close box all go through that save, and only
 * Cancel leaves without it. closing_ makes the first close count and turns later ones into
 * nothing. Keys, focus changes and the mouse reach eventFilter before the controls, which gives
 * the form its own way of walking from field to field.
 */
#include "reports/ui/frmConfigureAltStandings.h"

#include "core/Constants.h"
#include "core/State.h"
#include "core/UiServices.h"
#include "core/ui/EntryBoxes.h"
#include "core/ui/FormSlot.h"
#include "core/ui/frmTenvoraNx.h"
#include "platform/Messages.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Modal.h"
#include "reports/ReportBuffer.h"
#include "reports/ThresholdCounts.h"

#include <QCheckBox>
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
#include <QScreen>
#include <QVBoxLayout>

namespace {

FormSlot<frmConfigureAltStandings> slot;

// Entry i belongs to Text1[i], kDefaultThresholds[i] and StoredThreshold(i), so the order must
// stay the same in all of them. The numbers in the texts are fixed and do not follow
// kDefaultThresholds.
const char* const kTrackLabels[6] = {
    "Track the number of {Default 175 games}",  "Track the number of {Default 200 games}",
    "Track the number of {Default 450 series}", "Track the number of {Default 500 series}",
    "Track the number of {Default 600 series}", "Track the number of {Default 700 series}",
};

// The position is what gets stored, plus one: "Percentages" at index 2 is saved as AltExtraColumn
// 3. Moving an entry would change the meaning of configurations already saved.
const char* const kExtraTexts[10] = {
    "Leave it blank",
    "Bowler's handicap",
    "Percentages",
    "Entering averages",
    "Last weeks series",
    "Both points and handicaps",
    "Series needed to bump average by 1",
    "Pins over or under last weeks average",
    "Series to Bump Avg by+1 and handicaps",
    "Individual points won",
};

// Stored by position in the same way, as AltLastColumn 1 to 5: "match points" at index 2 is 3.
const char* const kLastColumnTexts[5] = {
    "Print number of 175 games as usual",
    "Replace 175 games with entering average",
    "Replace 175 games with match points",
    "Replace with pins over entering average",
    "Replace with the number of 111 games",
};

// Gives access to the mark inside LeagueConst itself, so assigning to the result changes the
// configuration in memory. The index is not checked and must be 0 to 5.
int16_t& StoredThreshold(int index)
{
    ConstantRec& c = LeagueConst;
    int16_t* marks[6] = {&c.Threshold1, &c.Threshold2, &c.Threshold3, &c.Threshold4, &c.Threshold5, &c.Threshold6};
    return *marks[index];
}

} // namespace

frmConfigureAltStandings::frmConfigureAltStandings()
    : QDialog(MainFormIfLoaded(), Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmConfigureAltStandings"));
    setWindowTitle(QStringLiteral("Track High Games"));

    // Made in the order Enter, Tab and the arrows walk them.
    Frame1 = new QGroupBox(QStringLiteral("[ Alter the 175 200 Games]"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    auto* marks = new QGridLayout(Frame1);
    for (int i = 0; i < 6; ++i) {
        const QString index = QString::number(i);
        Text1[i] = new QLineEdit(QString::number(kDefaultThresholds[i]), Frame1);
        Text1[i]->setObjectName(QStringLiteral("Text1(%1)").arg(index));
        Text1[i]->setAccessibleName(QString::fromLatin1(kTrackLabels[i]));
        // Six characters are enough for the longest 16-bit value, -32768.
        Text1[i]->setMaxLength(6);
        Text1[i]->setAlignment(Qt::AlignRight);
        Text1[i]->setFixedWidth(Text1[i]->fontMetrics().horizontalAdvance(QStringLiteral("0000000")) + 12);
        // Limits the characters only; whether the whole text is a number is settled by
        // WholeNumberBox when the box is left and again when the options are stored.
        AcceptOnly(Text1[i], QStringLiteral("0-9.\\-"));
        SelectAllOnEntry(Text1[i]);
        Label1[i] = plat::makeLabel(Frame1, QStringLiteral("Label1(%1)").arg(index), QString::fromLatin1(kTrackLabels[i]));
        Label1[i]->setBuddy(Text1[i]);
        marks->addWidget(Label1[i], i, 0);
        marks->addWidget(Text1[i], i, 1);
    }
    // Made right after the marks, so it follows the sixth box in the Tab order; focusNextPrevChild
    // steps over it on the way forward.
    Command5 = plat::makeButton(this, QStringLiteral("Command5"), QStringLiteral("&Set to Defaults"));

    Frame2 = new QGroupBox(QStringLiteral("[Print option below next to the bowlers names]"), this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    Combo1 = new QComboBox(Frame2);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setAccessibleName(QStringLiteral("Print option below next to the bowlers names"));
    (new QVBoxLayout(Frame2))->addWidget(Combo1);

    Frame3 = new QGroupBox(QStringLiteral("[ Options For High Games (175 - 200 etc )]"), this);
    Frame3->setObjectName(QStringLiteral("Frame3"));
    auto* lastColumn = new QVBoxLayout(Frame3);
    for (int i = 0; i < 5; ++i) {
        // Radio buttons with the same parent exclude each other, so these five need a frame of
        // their own, apart from the two of Option1.
        Option4[i] = plat::makeOption(Frame3, QStringLiteral("Option4(%1)").arg(i), QString::fromLatin1(kLastColumnTexts[i]));
        lastColumn->addWidget(Option4[i]);
    }
    Check1 = plat::makeCheck(this, QStringLiteral("Check1"), QStringLiteral("Add a space between each team"));

    Frame4 = new QGroupBox(QStringLiteral("[Print the 175 200 games in what order ]"), this);
    Frame4->setObjectName(QStringLiteral("Frame4"));
    auto* order = new QVBoxLayout(Frame4);
    Option1[0] = plat::makeOption(Frame4, QStringLiteral("Option1(0)"), QStringLiteral("Print bowlers in team order "));
    Option1[1] = plat::makeOption(Frame4, QStringLiteral("Option1(1)"), QStringLiteral("Print bowlers in average order "));
    order->addWidget(Option1[0]);
    order->addWidget(Option1[1]);

    Command1 = plat::makeButton(this, QStringLiteral("Command1"), QStringLiteral("&OK"));
    Command3 = plat::makeButton(this, QStringLiteral("Command3"), QStringLiteral("&Cancel"));
    Command4 = plat::makeButton(this, QStringLiteral("Command4"), QStringLiteral("&Help"));
    // Last in the walk: Enter never reaches the recount on its way forward from the marks.
    Command2 = plat::makeButton(this, QStringLiteral("Command2"), QStringLiteral("&Re Count 175, 200 Games"));

    Label4 = plat::makeLabel(this, QStringLiteral("Label4"), QStringLiteral("Options for Printing the 175 200 Games"));
    Label5 = plat::makeLabel(this, QStringLiteral("Label5"),
        QStringLiteral("You can track the number of 175 games, or change these default values to any number"));
    Label5->setWordWrap(true);
    Label6 = plat::makeLabel(this, QStringLiteral("Label6"),
        QStringLiteral("If you change values after you start, you can recount them under Edit, Recompute Yearly Highs"));
    Label6->setWordWrap(true);

    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });
    connect(Command5, &QPushButton::clicked, this, [this] { Command5_Click(); });

    // The form sees every key first (the old KeyPreview); the boxes also their focus and the mouse.
    for (QWidget* w : std::initializer_list<QWidget*> {Command5, Command2, Combo1, Check1, Option1[0], Option1[1],
                                                       Command1, Command3, Command4})
        w->installEventFilter(this);
    for (QWidget* w : Text1)
        w->installEventFilter(this);
    for (QWidget* w : Option4)
        w->installEventFilter(this);

    auto* left = new QVBoxLayout;
    left->addWidget(Label4);
    left->addWidget(Frame1);
    auto* markButtons = new QHBoxLayout;
    markButtons->addWidget(Command5);
    markButtons->addWidget(Command2);
    left->addLayout(markButtons);
    left->addWidget(Label5);
    auto* right = new QVBoxLayout;
    right->addWidget(Frame2);
    right->addWidget(Frame3);
    right->addWidget(Check1);
    right->addWidget(Frame4);
    auto* top = new QHBoxLayout;
    top->addLayout(left);
    top->addLayout(right);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Command1);
    buttons->addWidget(Command3);
    buttons->addWidget(Command4);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(Label6);
    layout->addLayout(buttons);
}

void frmConfigureAltStandings::Form_Load()
{
    // The texts are appended, so a second call on the same dialog would list all ten twice.
    for (const char* text : kExtraTexts)
        Combo1->addItem(QString::fromLatin1(text));
    // 0 (never set) leaves the box without a choice.
    Combo1->setCurrentIndex(LeagueConst.AltExtraColumn >= 1 && LeagueConst.AltExtraColumn <= 10
                                ? LeagueConst.AltExtraColumn - 1
                                : -1);
}

// The first showing centres the dialog and loads the options; later show events stop at centred_,
// as another Form_Activate would overwrite marks typed but not yet stored.
void frmConfigureAltStandings::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (centred_)
        return;
    centred_ = true;
    if (const QScreen* s = screen())
        move(s->availableGeometry().center() - rect().center());
    Form_Activate();
}

void frmConfigureAltStandings::Form_Activate()
{
    ConstantRec& c = LeagueConst;
    int sum = 0;
    for (int i = 0; i < 6; ++i) {
        Text1[i]->setText(QString::number(StoredThreshold(i)));
        sum += StoredThreshold(i);
    }
    // Anything above 0 means team order; 0 or less means average order.
    Option1[c.AltGroupByTeam > 0 ? 0 : 1]->setChecked(true);
    Check1->setChecked(c.AltBlankBeforeTeam == 1);
    // 0 (never set) counts as the first choice. The 1 goes into LeagueConst at once, not at OK.
    if (c.AltLastColumn == 0)
        c.AltLastColumn = 1;
    // A value outside 1 to 5 checks no option, and SaveThresholdOptions then stores 1.
    if (c.AltLastColumn >= 1 && c.AltLastColumn <= 5)
        Option4[c.AltLastColumn - 1]->setChecked(true);
    // The focus event passes through eventFilter, which selects the first mark and shows its help
    // line.
    Text1[0]->setFocus(Qt::OtherFocusReason);
    // A sum other than 0 means at least one mark is set, so the stored marks stay as they are.
    if (sum != 0)
        return;
    if (ReportName != u"InRecap") {
        AskYesNo(QStringLiteral("Set to defaults"),
            QStringLiteral("The 175 200 games are all set to zero\r\nDo you want to set them to their default values?"));
        if (MsgAnswer != plat::IDYES)
            return;
    }
    // Puts the defaults into the boxes only. LeagueConst keeps its zeros until the options are
    // stored, so Cancel still drops them.
    Command5_Click();
    plat::MsgBox(QStringLiteral("Click on recount the number of 175 200 games to bring them all up to date"));
}

// Runs when the box gets the focus and also when the mouse merely enters it.
void frmConfigureAltStandings::Text1Help(int index)
{
    Text1[index]->selectAll();
    Label5->setText(QStringLiteral("You can change the default value from %1 to any amount").arg(kDefaultThresholds[index]));
}

// Repairs the text and stores nothing. With a stored mark of 200, a box left reading "1-2" beeps
// and shows 200 again.
void frmConfigureAltStandings::Text1_LostFocus(int index)
{
    int16_t value = 0;
    if (Text1[index]->text().trimmed().isEmpty()) {
        Text1[index]->setText(QStringLiteral("0"));
    } else if (!WholeNumberBox(Text1[index]->text(), value)) {
        BeepUser();
        Text1[index]->setText(QString::number(StoredThreshold(index)));
    }
}

void frmConfigureAltStandings::SaveThresholdOptions()
{
    ConstantRec& c = LeagueConst;
    // The texts are tested again here because Esc and Page Down store the options while a box
    // still has the focus, before Text1_LostFocus has seen it. One bad box costs only its own
    // mark; the others are still stored.
    for (int i = 0; i < 6; ++i) {
        int16_t value = 0;
        if (WholeNumberBox(Text1[i]->text(), value))
            StoredThreshold(i) = value;
        else
            BeepUser(); // the stored mark stands
    }
    c.AltGroupByTeam = Option1[0]->isChecked() ? 1 : 0;
    // The reverse of Form_Load: index 2 is stored as 3, and a box without a choice (-1) as 0.
    c.AltExtraColumn = static_cast<int16_t>(Combo1->currentIndex() + 1);
    c.AltBlankBeforeTeam = Check1->isChecked() ? 1 : 0;
    // Stands when no option is checked; otherwise the loop replaces it, Option4[3] giving 4.
    c.AltLastColumn = 1;
    for (int i = 0; i < 5; ++i)
        if (Option4[i]->isChecked())
            c.AltLastColumn = static_cast<int16_t>(i + 1);
    SaveConstants();
    RetCode = 0;
    // Set before done, so that a button or close request arriving while the dialog goes away does
    // not store or cancel a second time.
    closing_ = true;
    done(QDialog::Accepted);
}

void frmConfigureAltStandings::Command1_Click()
{
    if (!closing_)
        SaveThresholdOptions();
}

void frmConfigureAltStandings::Command2_Click()
{
    // The button is already disabled if a report was open when the dialog was shown; this also
    // covers one opened since.
    if (closing_ || RichTextReportOpen())
        return;
    // The recount is passed no values, so the typed marks must be in LeagueConst before it starts.
    // The save also closes the dialog, but the object lives on until RunModal has returned and the
    // slot is unloaded, so the rest of this method may still run.
    SaveThresholdOptions();
    RecountThresholds();
    // The dialog itself closed as OK, whatever became of the recount.
    RetCode = 0;
}

void frmConfigureAltStandings::Command3_Click()
{
    if (closing_)
        return;
    RetCode = 27;
    closing_ = true;
    // Calls done directly, because reject() in this dialog means OK and would store the options.
    done(QDialog::Rejected);
}

void frmConfigureAltStandings::Command4_Click()
{
    plat::MsgBox(QStringLiteral("Double click on each item in the order you want to print them."));
}

// Changes the boxes only; the marks are stored on closing, and Cancel gives the old ones back.
void frmConfigureAltStandings::Command5_Click()
{
    for (int i = 0; i < 6; ++i)
        Text1[i]->setText(QString::number(kDefaultThresholds[i]));
}

// QDialog calls this for the close box, and for an Esc that eventFilter has not already taken.
void frmConfigureAltStandings::reject()
{
    Command1_Click();
}

bool frmConfigureAltStandings::focusNextPrevChild(bool next)
{
    // Leaving the last mark forwards skips "&Set to Defaults", as it always has.
    const bool fromLastMark = next && Text1[5]->hasFocus();
    // Where the focus was had to be noted before this call, which moves it.
    const bool moved = QDialog::focusNextPrevChild(next);
    // From the sixth mark the first step lands on Command5 and the second goes on to Combo1.
    // Walking backwards from Combo1 still stops at Command5, so the button stays within reach of
    // the keyboard.
    if (moved && fromLastMark && focusWidget() == Command5)
        return QDialog::focusNextPrevChild(true);
    return moved;
}

bool frmConfigureAltStandings::eventFilter(QObject* watched, QEvent* event)
{
    // Finds which mark the event belongs to; index stays -1 for the other controls, which then get
    // no mark handling.
    const auto box = std::find(Text1.begin(), Text1.end(), watched);
    const int index = box == Text1.end() ? -1 : static_cast<int>(box - Text1.begin());
    switch (event->type()) {
    case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Combinations with Ctrl, Alt or Meta go on to normal handling, so the Alt letters of the
        // buttons keep working. Shift is not tested: Shift+Enter acts as Enter.
        if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
            break;
        switch (key->key()) {
        case Qt::Key_Escape:
        case Qt::Key_PageDown: Command1_Click(); return true;
        // Taking the arrows here also keeps them from changing the choice in Combo1 or in the
        // option groups; they only move the focus.
        case Qt::Key_Up: focusNextPrevChild(false); return true;
        case Qt::Key_Down: focusNextPrevChild(true); return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (auto* button = qobject_cast<QPushButton*>(watched))
                button->click();
            else
                focusNextPrevChild(true);
            // Reported as handled, otherwise QDialog would see the Enter as well and could press
            // its default button.
            return true;
        default: break;
        }
        break;
    }
    case QEvent::FocusIn:
        if (index >= 0)
            Text1Help(index);
        break;
    case QEvent::FocusOut:
        // A popup such as the box's own context menu takes the focus only for a while; the entry
        // is not finished, so the text is left alone.
        if (index >= 0 && static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason)
            Text1_LostFocus(index);
        break;
    // This is the mouse pointer entering a control, not the Enter key.
    case QEvent::Enter:
        if (index >= 0)
            Text1Help(index);
        else if (watched == Command4)
            Label5->setText(QStringLiteral(
                "This will bring up a help screen and explain in more detail what is happening on this screen."));
        else if (watched == Command1)
            Label5->setText(QStringLiteral("This will take you to close this screen and return you to the main menu"));
        break;
    default: break;
    }
    // Focus and mouse events are only watched: they go on to the control, which needs them to draw
    // its cursor and highlight.
    return QDialog::eventFilter(watched, event);
}

// Each run needs a fresh dialog, since closing_ and centred_ are never set back to false; a reused
// one would neither reload its options nor react to its closing buttons. RetCode lies outside the
// dialog, so the caller can still read it after the unload.
void ShowConfigureAltStandingsForm()
{
    frmConfigureAltStandings& form = slot.get();
    // The recount writes its own report through the buffer: not while a sheet is being built.
    form.Command2->setEnabled(!RichTextReportOpen());
    plat::RunModal(form);
    slot.unload();
}
