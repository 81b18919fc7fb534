/*
 * Collects the choices for printing score sheets, stores them in the league's configuration and
 * starts the printing routine of the chosen type. Form_Load moves the shared week on to the coming
 * one, showing the form fills its controls, and OK hides it, stores the choices and prints. The
 * week goes back when the form is unloaded, so a loaded form has to end through UnloadScoreSheet.
 * Some boxes write into LeagueConst as soon as they change, the others when OK is pressed. RetCode
 * is set to 27 on Cancel and also after type 5, which is drawn from here directly.
 */
#include "reports/ui/frmScoreSheet.h"

#include "core/Constants.h"
#include "core/Schedule.h"
#include "core/State.h"
#include "core/UiServices.h"
#include "core/ui/EntryBoxes.h"
#include "core/ui/FormSlot.h"
#include "core/ui/WindowServices.h"
#include "core/ui/frmTenvoraNx.h"
#include "platform/OldRuntime.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Modal.h"
#include "platform/ui/Printers.h"
#include "reports/PrintMenu.h"
#include "reports/ui/frmChangePrinters.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFocusEvent>
#include <QFontDialog>
#include <QFontInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QVBoxLayout>

namespace {

FormSlot<frmScoreSheet> slot;

constexpr int kHelpTopic = 4350;

// The option boxes and the bit each stands for in ScoreSheetOptions.
constexpr std::array<std::pair<int, int16_t>, 6> kOptionBoxes = {{{0, kSheetHandicap}, {1, kSheetAverage},
    {2, kSheetTeamHandicaps}, {3, kSheetTotalAverages}, {4, kSheetTotalHandicaps}, {11, kSheetHandicapInBox}}};

// The position is the box's number in Check1. The help texts, kOptionBoxes and the bare numbers in
// Option2_Click, Check1_Click, Choice and StoreSheetOptions all count on this order, so a caption
// can't be moved alone.
const char* const kCheck1Captions[12] = {"Print bowlers handicap", "Print bowlers Average", "Print team handicaps",
    "Total bowlers averages", "Total bowlers handicaps", "Don't print bowler's name", "Send directly to printer ",
    "Use Nicknames", "Add team handicap box on", "Print Points on Score sheets", "Add extra line for subs",
    "Place hndcp in handicap box"};

// In the order of kCheck1Captions; Check1Help checks its index against the same 12.
const char* const kCheck1Help[12] = {"Prints the bowler's handicap next to their name",
    "Prints the bowler's average next to their name", "Prints the team handicap on the score sheet",
    "Totals the bowler's average under the last bowler's average",
    "Totals the bowlers handicap under the last bowler's handicap", "Removes the bower's names from the score sheets",
    "Sends the score sheets directly to the printer bypassing the editor",
    "Replaces the bowler's real names with their nickname", "Inserts a handicap box on the plain paper score sheet",
    "Prints the bowler's points won next to their names", "Adds an extra line after the bowlers to allow for a sub",
    "Prints the total handicap in the handicap box"};

const QString kCheck2Help = QStringLiteral("Allows you to selectivly print one or more score sheets");
const QString kCheck3Help =
    QStringLiteral("Allows you to change the font and the font size for the pre printed score sheets");

// The configuration keeps these ticks as 1 and 0, unlike DataChanged and SendToPrinter, which use
// -1 for yes.
int16_t Ticked(const QCheckBox* box)
{
    return box->isChecked() ? 1 : 0;
}

// Qt reports the main key as Key_Return and the one on the number pad as Key_Enter.
bool IsEnter(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

} // namespace

frmScoreSheet& ScoreSheetForm() { return slot.get(); }
frmScoreSheet* ScoreSheetFormIfLoaded() { return slot.ifLoaded(); }

// Puts the week back before the form goes, as the kept values live in the form. With no form
// loaded there is no week to restore.
void UnloadScoreSheet()
{
    if (frmScoreSheet* form = slot.ifLoaded())
        form->Form_QueryUnload();
    slot.unload();
}

QString frmScoreSheet::Check1Help(int index)
{
    return index >= 0 && index < 12 ? QString::fromLatin1(kCheck1Help[index]) : QString();
}

// Builds and connects the controls only. Their values come later, from Form_Load and from
// Form_Activate at each showing.
frmScoreSheet::frmScoreSheet()
    : QDialog(MainFormIfLoaded(), Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmScoreSheet"));
    setWindowTitle(QStringLiteral("Print Score Sheets"));

    // Made in the order Enter and Tab walk them.
    Frame1 = new QGroupBox(QStringLiteral("Type of Score Sheets"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    auto* types = new QVBoxLayout(Frame1);
    // The button's index is the sheet type less one: Option2(0) is type 1, Option2(6) is type 7.
    for (int i = 0; i < 7; ++i) {
        Option2[i] = plat::makeOption(Frame1, QStringLiteral("Option2(%1)").arg(i), ScoreSheetTypeCaption(i + 1));
        types->addWidget(Option2[i]);
        // The signal is clicked, not toggled, so choosing a button by code does not run
        // Option2_Click; Form_Activate calls it itself.
        connect(Option2[i], &QRadioButton::clicked, this, [this, i] { Option2_Click(i); });
    }

    Frame2 = new QGroupBox(QStringLiteral("Schedule Options"), this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    auto* options = new QVBoxLayout(Frame2);
    Label4 = plat::makeLabel(Frame2, QStringLiteral("Label4"), QStringLiteral("plain paper score sheets"));
    for (int i = 0; i < 12; ++i) {
        Check1[i] =
            plat::makeCheck(Frame2, QStringLiteral("Check1(%1)").arg(i), QString::fromLatin1(kCheck1Captions[i]));
        Check1[i]->setAccessibleDescription(Check1Help(i));
        Check1[i]->installEventFilter(this);
        // A box set by code acts as one ticked by hand.
        connect(Check1[i], &QCheckBox::toggled, this, [this, i] { Check1_Click(i); });
        // The heading belongs to the boxes from 8 on and is shown and hidden in Option2_Click.
        if (i == 8)
            options->addWidget(Label4);
        options->addWidget(Check1[i]);
    }

    Label1 = plat::makeLabel(this, QStringLiteral("Label1"), QStringLiteral("Extra lines between"));
    Label2 = plat::makeLabel(this, QStringLiteral("Label2"), QStringLiteral("teams on scoresheets"));
    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text2 = new QLineEdit(this);
    Text2->setObjectName(QStringLiteral("Text2"));
    for (QLineEdit* box : {Text1, Text2}) {
        box->setMaxLength(3);
        box->setAlignment(Qt::AlignRight);
        box->setFixedWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 12);
        AcceptOnly(box, QStringLiteral("0-9"));
        SelectAllOnEntry(box);
        box->installEventFilter(this);
    }

    Check2 = plat::makeCheck(this, QStringLiteral("Check2"), QStringLiteral("Selectivly print score sheets"));
    Check3 = plat::makeCheck(this, QStringLiteral("Check3"), QStringLiteral("Change printer fonts"));
    for (QCheckBox* box : {Check2, Check3}) {
        box->setAccessibleDescription(box == Check2 ? kCheck2Help : kCheck3Help);
        box->installEventFilter(this);
    }

    Label3 = plat::makeLabel(this, QStringLiteral("Label3"), QStringLiteral("Comments"));
    Text3 = new QPlainTextEdit(this);
    Text3->setObjectName(QStringLiteral("Text3"));
    Text3->setAccessibleName(QStringLiteral("Comments"));
    // Tab leaves the comment instead of putting a tab character into it.
    Text3->setTabChangesFocus(true);
    Text3->installEventFilter(this);
    Label3->setBuddy(Text3);
    Command4 = plat::makeButton(this, QStringLiteral("Command4"), QStringLiteral("Clear Comment Field"));

    Label5 = plat::makeLabel(this, QStringLiteral("Label5"), QStringLiteral("Date for printout"));
    MaskEdBox1 = new QLineEdit(this);
    MaskEdBox1->setObjectName(QStringLiteral("MaskEdBox1"));
    MaskEdBox1->setAccessibleName(QStringLiteral("Date for printout"));
    // Digits with fixed slashes; an empty place shows as an underscore, so an empty date reads
    // "__/__/____".
    MaskEdBox1->setInputMask(QStringLiteral("99/99/9999;_"));
    MaskEdBox1->setFixedWidth(MaskEdBox1->fontMetrics().horizontalAdvance(QStringLiteral("00/00/00000")) + 12);
    SelectAllOnEntry(MaskEdBox1);
    MaskEdBox1->installEventFilter(this);
    Label5->setBuddy(MaskEdBox1);

    Label17 = plat::makeLabel(this, QStringLiteral("Label17"), QString());
    Label17->setFrameShape(QFrame::Panel);
    Label17->setFrameShadow(QFrame::Sunken);
    // Keeps a line's height while the label is empty, so the dialog does not shift when a help
    // text appears.
    Label17->setMinimumHeight(Label17->fontMetrics().height() + 6);

    Command1 = plat::makeButton(this, QStringLiteral("Command1(0)"), QStringLiteral("OK"));
    Command2 = plat::makeButton(this, QStringLiteral("Command2"), QStringLiteral("&Cancel"));
    Command3 = plat::makeButton(this, QStringLiteral("Command3"), QStringLiteral("&Help"));
    // Enter goes forward to OK: it never lands on a button that cancels, opens help or clears
    // the comment, nor in the comment itself, whose Enter starts a new line.
    skipOnEnter_ = {Command2, Command3, Command4, Text3};

    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });

    auto* counts = new QGridLayout;
    counts->addWidget(Label1, 0, 0);
    // The two number boxes stand side by side, but at most one is shown at a time, depending on
    // the sheet type.
    counts->addWidget(Text1, 0, 1, 2, 1);
    counts->addWidget(Text2, 0, 2, 2, 1);
    counts->addWidget(Label2, 1, 0);
    auto* left = new QVBoxLayout;
    left->addWidget(Frame1);
    left->addLayout(counts);
    left->addWidget(Check2);
    left->addWidget(Check3);
    left->addStretch();
    auto* top = new QHBoxLayout;
    top->addLayout(left);
    top->addWidget(Frame2);
    auto* comment = new QHBoxLayout;
    comment->addWidget(Label3);
    comment->addStretch();
    comment->addWidget(Command4);
    auto* date = new QHBoxLayout;
    date->addWidget(Label5);
    date->addWidget(MaskEdBox1);
    date->addStretch();
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Command1);
    buttons->addWidget(Command2);
    buttons->addWidget(Command3);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(comment);
    layout->addWidget(Text3);
    layout->addLayout(date);
    layout->addWidget(Label17);
    layout->addLayout(buttons);
}

// Has to run before the form is shown, since Form_Activate puts the date found here into the date
// box. The caller's week is kept first: with WeekNo 12 the form works on 13, and unloading brings
// 12 back.
void frmScoreSheet::Form_Load()
{
    // The sheets are for the coming week: its pairing, lanes and date.
    keptWeekNo_ = WeekNo;
    keptWeekDate_ = WeekDate;
    loaded_ = true;
    ++WeekNo;
    // After the step to the next week, and before the date is read from LaneRecord.
    LoadWeekPairing();
    WeekDate = LaneRecord.WeekDate;

    Label1->setText(QStringLiteral("Extra lines between"));
    Label2->setText(QStringLiteral("teams on scoresheets"));
    Text1->show();
    Text2->hide();
    showBoxLabels();
    Text3->setPlainText(LoadScoreSheetComment());
}

// Undoes the week change of Form_Load, including a date the user typed and OK stored in WeekDate.
// The flag makes a second call do nothing, so old values can't overwrite a week set since.
void frmScoreSheet::Form_QueryUnload()
{
    if (!loaded_)
        return;
    loaded_ = false;
    WeekNo = keptWeekNo_;
    WeekDate = keptWeekDate_;
}

void frmScoreSheet::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!centred_) {
        centred_ = true;
        // Centred on the screen, as the dialog always opened.
        if (const QScreen* s = screen())
            move(s->availableGeometry().center() - rect().center());
    }
    // Outside the test above: the centring happens once, but the controls are filled anew at each
    // showing.
    Form_Activate();
}

// Fills the controls from LeagueConst and the shared sheet settings. Ticking a box here runs
// Check1_Click as a user's click would, so some values are written back while being read. The type
// is applied before most of the stored ticks, because Option2_Click changes boxes itself.
void frmScoreSheet::Form_Activate()
{
    ConstantRec& c = LeagueConst;
    StartupFlag = 0;
    Check1[7]->setChecked(c.UseNicknames == 1);
    Check1[8]->setChecked(c.TeamHndcpBox == 1);

    // A stored 19 is kept, 20 or more becomes 0.
    if (ScoreSheetLines >= 20)
        ScoreSheetLines = 0;
    Text1->setText(QString::number(ScoreSheetLines));

    // A type outside 1 to 7, such as the 0 of a league that has not chosen yet, selects type 1.
    const int type = ScoreSheetType >= 1 && ScoreSheetType <= 7 ? ScoreSheetType : 1;
    Option2[type - 1]->setChecked(true);
    Option2_Click(type - 1);
    if (ScoreSheetType == 0 && c.ScoreSheetFontSize == 0) {
        // The drawn sheets' font before anyone chose one.
        c.ScoreSheetFontSize = 12;
        // Bold is kept as -1 for yes and 0 for no, the way SetFonts writes it.
        c.ScoreSheetFontBold = -1;
    }
    // Cleared before box 6 is set from it below, so types 3 to 5 open with "Send directly to
    // printer" unticked.
    if (ScoreSheetType >= 3 && ScoreSheetType <= 5)
        c.ScoreSheetDirect = 0;
    if (ScoreSheetType == 4)
        Check1[9]->setEnabled(true);

    // Sets ticks and removes none: a bit that is 0 leaves its box as it stands, for example as the
    // card stock type has just set it.
    for (const auto& [index, bit] : kOptionBoxes)
        if (ScoreSheetOptions & bit)
            Check1[index]->setChecked(true);

    if (c.NoBowlerName == 1)
        Check1[5]->setChecked(true);
    // Overrides the tick that the card stock type gave this box a moment ago; the stored setting
    // wins on opening.
    Check1[6]->setChecked(c.ScoreSheetDirect == 1);
    Check1[9]->setChecked(c.ScoreSheetPoints == 1);
    // Another nonzero value, such as -1, is brought to the 1 that StoreSheetOptions writes.
    if (c.ExtraSubLine != 0) {
        c.ExtraSubLine = 1;
        Check1[10]->setChecked(true);
    }
    MaskEdBox1->setText(WeekDate);
}

// Fits the dialog to the sheet type; index is the type less one. Each call first brings back what
// some type hides and then takes away what this type does not use, so the user can go from any
// type to any other.
void frmScoreSheet::Option2_Click(int index)
{
    Check3->hide();
    for (QWidget* w : std::initializer_list<QWidget*> {Check1[10], Check1[6], Text3, Label3, Command4})
        w->show();

    switch (index) {
    case 0:
        Label1->setText(QStringLiteral("Extra lines between"));
        Label2->setText(QStringLiteral("teams on scoresheets"));
        Text1->show();
        Text2->hide();
        break;
    case 1:
    case 2:
    case 3:
        // A stored count wins over the team size: 0 stored and teams of 5 show 5, 3 stored shows
        // 3.
        Text2->setText(QString::number(ScoreSheetBowlers != 0 ? ScoreSheetBowlers : BowlersPerTeam));
        Label1->setText(QStringLiteral("Number of bowlers"));
        Label2->setText(QStringLiteral("To print 0 - 15"));
        Text1->hide();
        Text2->show();
        break;
    case 4:
        // Type 5 takes neither lines nor a count nor a comment, and offers the font box instead.
        // The empty labels also empty the accessible names at the end.
        Label1->clear();
        Label2->clear();
        for (QWidget* w : std::initializer_list<QWidget*> {Text1, Text2, Text3, Label3, Command4, Check1[6]})
            w->hide();
        Check3->show();
        break;
    default: break;
    }

    // Type 6. The switch above leaves the number boxes and their labels as the type before had
    // them.
    if (index == 5) {
        // Card stock has its own fixed layout: every figure printed, sent to the printer.
        for (int i : {0, 1, 2, 3, 4, 6, 11})
            Check1[i]->setChecked(true);
        // Disabled boxes keep their ticks but can't be changed. Choosing another type enables them
        // again without taking the ticks away.
        for (int i : {5, 6, 8, 9, 10})
            Check1[i]->setEnabled(false);
        Check1[4]->setEnabled(true);
    } else {
        for (int i : {4, 5, 6, 8, 9, 10})
            Check1[i]->setEnabled(true);
    }

    // Type 4 alone has these boxes and their heading, so this also hides box 10 again after it was
    // shown at the top.
    const bool plainText = index == 3;
    Check1[8]->setVisible(plainText);
    Check1[10]->setVisible(plainText);
    Label4->setVisible(plainText);

    // Type 7. Comes after the enabling above, which would otherwise make box 9 usable again.
    // Removing the ticks runs Check1_Click, so a set TeamHndcpBox or ScoreSheetPoints turns 0 in
    // LeagueConst at once.
    if (index == 6) {
        Label1->setText(QStringLiteral("Number of bowlers"));
        Label2->setText(QStringLiteral("To print 0 - 8"));
        Text1->hide();
        Text2->show();
        Text2->setText(QString::number(BowlersPerTeam));
        Check1[8]->setChecked(false);
        Check1[8]->hide();
        Check1[9]->setChecked(false);
        Check1[9]->setEnabled(false);
    }
    showBoxLabels();
}

// The caption is split over two labels, so a screen reader gets them joined, as in "Number of
// bowlers To print 0 - 15". Needed after each change of the labels.
void frmScoreSheet::showBoxLabels()
{
    const QString name = (Label1->text() + u' ' + Label2->text()).trimmed();
    Text1->setAccessibleName(name);
    Text2->setAccessibleName(name);
}

// Runs for each change of a tick, by hand or by code. These four go straight into LeagueConst, and
// Cancel does not set them back; the other boxes count when OK stores them.
void frmScoreSheet::Check1_Click(int index)
{
    ConstantRec& c = LeagueConst;
    const int16_t value = Ticked(Check1[index]);
    switch (index) {
    case 2: c.TeamHndcpOnSheet = value; break;
    case 7: c.UseNicknames = value; break;
    case 8: c.TeamHndcpBox = value; break;
    case 9: c.ScoreSheetPoints = value; break;
    default: break;
    }
}

void frmScoreSheet::Text1_GotFocus()
{
    // Shows the number as stored, so a text that was read differently from how it was typed is
    // replaced on return.
    Text1->setText(QString::number(ScoreSheetLines));
    Text1->selectAll();
}

void frmScoreSheet::Text1_LostFocus()
{
    ScoreSheetLines = plat::CInt(plat::Val(Text1->text()));
}

// Accepts 0 to 15. Callers that place the focus themselves pass false for moveFocus.
void frmScoreSheet::Text2_LostFocus(bool moveFocus)
{
    const double typed = plat::Val(Text2->text());
    if (typed < 0 || typed > 15) {
        BeepUser();
        Text2->setText(QString::number(BowlersPerTeam));
    }
    // Read from the box again, so a corrected value is the one stored: 16 typed with teams of 5
    // beeps and stores 5.
    ScoreSheetBowlers = plat::CInt(plat::Val(Text2->text()));
    if (moveFocus)
        Command1->setFocus(Qt::OtherFocusReason);
}

// The type from 1 to 7; 1 when no button is chosen.
int frmScoreSheet::SelectedType() const
{
    for (int i = 0; i < 7; ++i)
        if (Option2[i]->isChecked())
            return i + 1;
    return 1;
}

QString frmScoreSheet::CommentText() const
{
    QString text = Text3->toPlainText();
    // The edit box separates lines with a bare line feed; the stored and printed comment has
    // carriage return and line feed.
    text.replace(u'\n', QLatin1String("\r\n"));
    return text;
}

// Reads the controls, not the stored settings. This works after OK because the form is then hidden
// but still loaded.
ScoreSheetChoice frmScoreSheet::Choice() const
{
    ScoreSheetChoice choice;
    choice.Selective = Check2->isChecked();
    choice.Bowlers = Text2->text();
    choice.Comment = CommentText();
    choice.Handicap = Check1[0]->isChecked();
    choice.Average = Check1[1]->isChecked();
    choice.TeamHandicaps = Check1[2]->isChecked();
    choice.TotalHandicaps = Check1[4]->isChecked();
    choice.NoNames = Check1[5]->isChecked();
    choice.HandicapInBox = Check1[11]->isChecked();
    return choice;
}

// Takes the boxes that did not write themselves into the configuration, saves the comment and then
// the configuration. A different type or set of options marks the data changed.
void frmScoreSheet::StoreSheetOptions()
{
    ConstantRec& c = LeagueConst;
    // Kept before being overwritten, for the comparison at the end.
    const int16_t oldOptions = ScoreSheetOptions;
    const int16_t oldType = ScoreSheetType;
    int16_t options = 0;
    // Each ticked box adds its own bit once: boxes 0 and 1 alone give kSheetHandicap +
    // kSheetAverage.
    for (const auto& [index, bit] : kOptionBoxes)
        if (Check1[index]->isChecked())
            options = static_cast<int16_t>(options + bit);
    ScoreSheetOptions = options;
    c.NoBowlerName = Ticked(Check1[5]);
    c.ScoreSheetDirect = Ticked(Check1[6]);
    c.ScoreSheetPoints = Ticked(Check1[9]);
    c.ExtraSubLine = Ticked(Check1[10]);
    // From here on the type is 1 to 7, so the first-time font setting in Form_Activate, which
    // needs type 0, no longer applies.
    ScoreSheetType = static_cast<int16_t>(SelectedType());
    SaveScoreSheetComment(CommentText());
    // displayText keeps the slashes and the underscores of empty places, so the date has its ten
    // characters even when incomplete.
    WeekDate = MaskEdBox1->displayText();
    SaveConstants();
    // Just these two count here. A DataChanged already set elsewhere still leads to the saved
    // notice below.
    if (ScoreSheetOptions != oldOptions || ScoreSheetType != oldType)
        DataChanged = -1;
    if (DataChanged != 0)
        ShowFileSaved();
}

void frmScoreSheet::Command1_Click()
{
    // What the number boxes show counts, also when OK was reached without leaving them.
    if (focusWidget() == Text1)
        Text1_LostFocus();
    // Without moving the focus, as the dialog is about to hide. A number out of range is replaced
    // here too, before Choice reads the box.
    if (focusWidget() == Text2)
        Text2_LostFocus(false);
    // Hidden but loaded while the sheets are written: the Print menu unloads it.
    done(QDialog::Accepted);
    StoreSheetOptions();
    // Set before printing starts, so it can't wipe out a code left by the printing routines.
    RetCode = 0;
    const ScoreSheetChoice choice = Choice();
    if (ScoreSheetType == 5) {
        // Form A may be drawn on another printer: the one current before is current again after.
        const QString before = plat::currentPrinterName();
        if (Check3->isChecked())
            SetFonts();
        // Asks for the printer and draws the sheets in the same call; the printer may be switched
        // back only after it.
        SelectPrinter();
        plat::makePrinterCurrent(before);
        PrinterName = plat::currentPrinterName();
        // Set after success as well as after cancelling: the sheets are already drawn, and
        // SendToPrinter is left alone on this path.
        RetCode = 27;
        return;
    }
    // Types 1 and 2 fall to the default; type 5 has returned above.
    switch (ScoreSheetType) {
    case 7: PrintFormCScoreSheets(choice); break;
    case 3:
    case 4: PrintPlainScoreSheets(choice); break;
    case 6: DrawCardScoreSheets(); break;
    default: PrintCarbonScoreSheets(choice); break;
    }
    // The same tick in two forms: 1 in the configuration, -1 in SendToPrinter.
    const bool direct = Check1[6]->isChecked();
    LeagueConst.ScoreSheetDirect = direct ? 1 : 0;
    SendToPrinter = direct ? -1 : 0;
}

// Asks for the font of the type 5 sheets. Cancelling leaves the stored name, style, size and
// boldness as they were.
void frmScoreSheet::SetFonts()
{
    ConstantRec& c = LeagueConst;
    // The dialog always offers Arial (as the family it resolves to here); the size and boldness
    // are the stored ones.
    QFont offered(QFontInfo(QFont(QStringLiteral("Arial"))).family());
    // With no size stored, 12 points are offered.
    offered.setPointSize(c.ScoreSheetFontSize > 0 ? c.ScoreSheetFontSize : 12);
    offered.setBold(c.ScoreSheetFontBold != 0);
    QFontDialog dialog(offered, MainFormIfLoaded());
    dialog.setObjectName(QStringLiteral("FontDialog"));
    dialog.setOption(QFontDialog::DontUseNativeDialog);
    if (plat::RunModal(dialog) != QDialog::Accepted)
        return;
    const QFont chosen = dialog.selectedFont();
    ScoreSheetFontName = chosen.family();
    // One bit per trait: italic 1, underline 2, strike-out 4, so italic with strike-out gives 5.
    // Boldness is kept apart, in the configuration.
    ScoreSheetFontStyle = static_cast<int16_t>((chosen.italic() ? 1 : 0) | (chosen.underline() ? 2 : 0) |
                                               (chosen.strikeOut() ? 4 : 0));
    c.ScoreSheetFontSize = plat::CInt(chosen.pointSizeF());
    c.ScoreSheetFontBold = chosen.bold() ? -1 : 0;
}

// Command1_Click has set RetCode to 0 before this, so an old 27 can't be mistaken for a cancelled
// printer dialog.
void frmScoreSheet::SelectPrinter()
{
    frmChangePrinters printers;
    printers.Form_Load();
    plat::RunModal(printers);
    if (RetCode == 27)
        return;
    if (!DrawFormAScoreSheets(Choice()))
        RetCode = 27;
}

// Ends the modal run first and then unloads, which puts WeekNo and WeekDate back. Esc, the close
// box and reject all come through here, so they leave the same state.
void frmScoreSheet::Command2_Click()
{
    RetCode = 27;
    done(QDialog::Rejected);
    UnloadScoreSheet();
}

void frmScoreSheet::Command3_Click()
{
    ShowHelpTopic(kHelpTopic);
}

void frmScoreSheet::Command4_Click()
{
    Text3->clear();
    Text3->setFocus(Qt::OtherFocusReason);
}

void frmScoreSheet::reject()
{
    // No loop: Command2_Click ends the dialog with done, which does not call reject.
    Command2_Click();
}

void frmScoreSheet::closeEvent(QCloseEvent* event)
{
    // Command2_Click hides and unloads the form itself; QDialog's own handling of the event would
    // call reject and cancel a second time.
    event->ignore();
    Command2_Click();
}

// Finds the next stop for Enter by following the focus chain, which is a ring. Null means no other
// control qualifies; the guard bounds the walk at 200 steps.
QWidget* frmScoreSheet::enterNeighbour(QWidget* from) const
{
    QWidget* w = from;
    for (int guard = 0; guard < 200; ++guard) {
        w = w->nextInFocusChain();
        if (!w || w == from)
            return nullptr;
        // The chain can also hold the dialog itself, hidden or disabled controls and ones Tab does
        // not reach. isVisibleTo asks whether a control would show with the dialog, whatever the
        // dialog's own state.
        if (!isAncestorOf(w) || !w->isEnabled() || !w->isVisibleTo(this) || !(w->focusPolicy() & Qt::TabFocus))
            continue;
        if (skipOnEnter_.count(w))
            continue;
        // Of the type buttons only the chosen one is a stop, as Tab has it.
        if (auto* option = qobject_cast<QRadioButton*>(w); option && !option->isChecked())
            continue;
        return w;
    }
    return nullptr;
}

// Text2 goes to OK in either direction. From other controls, forward uses enterNeighbour with its
// skipped controls, and back uses the ordinary Tab order.
void frmScoreSheet::moveOn(QWidget* from, bool forward)
{
    if (from == Text2) {
        // The box's check sends the focus to OK; the move is its own, no second check.
        leavingText2_ = true;
        // Moves the focus inside the call, so the box's focus-out event arrives while the flag is
        // set and is passed over in eventFilter.
        Text2_LostFocus();
        leavingText2_ = false;
        return;
    }
    if (forward) {
        if (QWidget* next = enterNeighbour(from))
            next->setFocus(Qt::TabFocusReason);
    } else {
        focusNextPrevChild(false);
    }
}

// Gets the keys that the focused control did not use; the text boxes' Enter and Esc are caught
// earlier, in eventFilter.
void frmScoreSheet::keyPressEvent(QKeyEvent* event)
{
    // Shift and the number pad's modifier are not in the list, so Enter on the number pad counts
    // as plain.
    if (!(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
        if (IsEnter(event->key())) {
            // Enter goes forward: to the next control, or presses the button that has the focus.
            QWidget* focus = focusWidget();
            if (auto* button = qobject_cast<QPushButton*>(focus))
                button->click();
            else if (focus)
                moveOn(focus, true);
            // Returns even with no focus, because QDialog would answer Enter by pressing its
            // default button.
            return;
        }
        if (event->key() == Qt::Key_Escape) {
            Command2_Click();
            return;
        }
    }
    QDialog::keyPressEvent(event);
}

// Watches the option boxes for their help line and the text boxes for keys and focus changes.
// Returning true uses up a key; the rest goes on to the control.
bool frmScoreSheet::eventFilter(QObject* watched, QEvent* event)
{
    // The help line of the box under the mouse (or, from the keyboard, of the box in focus).
    if (event->type() == QEvent::Enter || event->type() == QEvent::FocusIn) {
        for (int i = 0; i < 12; ++i)
            if (watched == Check1[i])
                Label17->setText(Check1Help(i));
        if (watched == Check2)
            Label17->setText(kCheck2Help);
        if (watched == Check3)
            Label17->setText(kCheck3Help);
    }

    // Text3 is left out of these: Esc works there, but Enter has to reach it to start a new line.
    const bool box = watched == Text1 || watched == Text2 || watched == MaskEdBox1;
    if (event->type() == QEvent::KeyPress && (box || watched == Text3)) {
        auto* key = static_cast<QKeyEvent*>(event);
        const bool plain = !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
        if (plain && key->key() == Qt::Key_Escape) {
            Command2_Click();
            return true;
        }
        // Caught here because the focus would otherwise move by the normal Tab order; both Tab and
        // Shift+Tab check the count and go to OK.
        if (plain && watched == Text2 && (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab)) {
            moveOn(Text2, true);
            return true;
        }
        if (plain && box && IsEnter(key->key())) {
            moveOn(static_cast<QWidget*>(watched), true);
            return true;
        }
        // A one-line box has no use for these keys: Down goes on as Enter does, Up goes back.
        if (plain && watched == MaskEdBox1 && (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down)) {
            moveOn(MaskEdBox1, key->key() == Qt::Key_Down);
            return true;
        }
    }
    if (watched == Text1 && event->type() == QEvent::FocusIn)
        Text1_GotFocus();
    if ((watched == Text1 || watched == Text2) && event->type() == QEvent::FocusOut) {
        // The reason tells a real move within the dialog from a passing loss of focus. The
        // visibility test leaves out the focus lost when the dialog hides.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        // A message box, a menu or another window taking the focus is no leaving of the box.
        if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason && isVisible() &&
            !leavingText2_) {
            if (watched == Text1) {
                Text1_LostFocus();
            } else {
                // The number is checked now but the focus is not moved, since a focus change is
                // still under way inside this event.
                Text2_LostFocus(false);
                // The check sends the focus on to OK once the move that left the box is done.
                QMetaObject::invokeMethod(
                    this, [this] { Command1->setFocus(Qt::OtherFocusReason); }, Qt::QueuedConnection);
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}
