/*
 * Collects the settings of a bowler sort and, once they are accepted, runs the report.
 * RunBowlerSorts prepares the sort, adapts the single dialog kept in slot to the chosen item and
 * shows it modally. OK only hides the dialog, so its boxes can be read by Options and reused next
 * time; Cancel unloads it, and the missing form is how RunBowlerSorts learns to stop. Some
 * settings live outside the dialog: LeagueConst supplies and receives several of them, and
 * SortHowMany holds the count typed in Text4.
 */
#include "awards/ui/frmSortOptions.h"

#include "core/State.h"
#include "core/UiServices.h"
#include "core/ui/EntryBoxes.h"
#include "core/ui/FormSlot.h"
#include "core/ui/WindowServices.h"
#include "core/ui/frmTenvoraNx.h"
#include "platform/OldRuntime.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FormKeys.h"
#include "platform/ui/Modal.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

namespace {

FormSlot<frmSortOptions> slot;

constexpr int kHelpTopic = 720;

// A caption's position is its index in Check1, which the kSort constants, the toggle at 17 and the
// box array of Options rely on. Moving a caption means changing those as well.
const char* const kCheckCaptions[18] = {
    "Sort on male bowlers",       "Sort on female bowlers",   "Sort on junior male bowlers",
    "Sort on junior female bowlers", "Print only the highest game", "Print prebowl games",
    "Print last names first",     "Print team numbers",       "Print games bowled",
    "Print points won",           "Print total pins",         "Print scratch games",
    "Print handicap games",       "Print scratch series",     "Print handicap series",
    "Print high score heading",   "Include subs in sorts",    "Toggle state of all checkboxes",
};

QLineEdit* makeBox(QWidget* parent, const QString& name, const QString& accessible, int maxLength)
{
    auto* box = new QLineEdit(QStringLiteral("0"), parent);
    box->setObjectName(name);
    box->setAccessibleName(accessible);
    box->setAlignment(Qt::AlignRight);
    // A maxLength of 0 leaves both the length and the width free, as Text4 needs for counts of
    // more than three digits.
    if (maxLength > 0) {
        box->setMaxLength(maxLength);
        box->setFixedWidth(box->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 12);
    }
    SelectAllOnEntry(box);
    return box;
}

} // namespace

frmSortOptions& SortOptionsForm() { return slot.get(); }
// Returns null when no dialog is loaded, which RunBowlerSorts reads as a cancelled sort.
frmSortOptions* SortOptionsFormIfLoaded() { return slot.ifLoaded(); }
void UnloadSortOptions() { slot.unload(); }

frmSortOptions::frmSortOptions()
    : QDialog(MainFormIfLoaded(), Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmSortOptions"));
    setWindowTitle(QStringLiteral("Sort Options"));
    keys_ = new plat::FormKeys(this);

    // Made in the order Enter and Tab walk them.
    Frame1 = new QFrame(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setFrameShape(QFrame::StyledPanel);
    Label1 = plat::makeLabel(Frame1, QStringLiteral("Label1"), QStringLiteral("Don't print scores if bowler has not bowled"));
    Text1 = makeBox(Frame1, QStringLiteral("Text1"),
                    QStringLiteral("Don't print scores if bowler has not bowled this many games or more"), 3);
    Label5 = plat::makeLabel(Frame1, QStringLiteral("Label5"), QStringLiteral("games or more"));
    Label2 = plat::makeLabel(Frame1, QStringLiteral("Label2"), QStringLiteral("Ignore games or series lower than"));
    Text2 = makeBox(Frame1, QStringLiteral("Text2"), Label2->text(), 3);
    Label3 = plat::makeLabel(Frame1, QStringLiteral("Label3"), QStringLiteral("Ignore bowler hndcp scores through game x "));
    Text3 = makeBox(Frame1, QStringLiteral("Text3"), Label3->text().trimmed(), 3);
    Label1->setBuddy(Text1);
    Label2->setBuddy(Text2);
    Label3->setBuddy(Text3);
    // The number of games takes digits only; the other boxes also take a point and a minus sign.
    AcceptOnly(Text1, QStringLiteral("0-9"));
    AcceptOnly(Text2, QStringLiteral("0-9.\\-"));
    AcceptOnly(Text3, QStringLiteral("0-9.\\-"));
    auto* limits = new QGridLayout(Frame1);
    auto* first = new QHBoxLayout;
    first->addWidget(Label1);
    first->addWidget(Text1);
    first->addWidget(Label5);
    first->addStretch(1);
    limits->addLayout(first, 0, 0, 1, 2);
    limits->addWidget(Label2, 1, 0);
    limits->addWidget(Text2, 1, 1);
    limits->addWidget(Label3, 2, 0);
    limits->addWidget(Text3, 2, 1);

    Frame2 = new QGroupBox(QStringLiteral("[ Sort on how many ]"), this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    Text4 = makeBox(Frame2, QStringLiteral("Text4"), QStringLiteral("Sort on how many, from 1 to all bowlers"), 0);
    // Replaces the 0 from makeBox and matches the 999 that Form_Load puts into SortHowMany, so the
    // box and the count agree from the start.
    Text4->setText(QStringLiteral("999"));
    AcceptOnly(Text4, QStringLiteral("0-9.\\-"));
    Label4 = plat::makeLabel(Frame2, QStringLiteral("Label4"), QStringLiteral("From 1 to all bowlers"));
    Label4->setBuddy(Text4);
    auto* howMany = new QHBoxLayout(Frame2);
    howMany->addWidget(Text4);
    howMany->addWidget(Label4);

    Frame3 = new QFrame(this);
    Frame3->setObjectName(QStringLiteral("Frame3"));
    Frame3->setFrameShape(QFrame::StyledPanel);
    auto* checks = new QGridLayout(Frame3);
    for (int i = 0; i < 18; ++i) {
        QCheckBox* check = plat::makeCheck(Frame3, QStringLiteral("Check1(%1)").arg(i), QString::fromLatin1(kCheckCaptions[i]));
        if (i <= 3)
            check->setToolTip(QStringLiteral("Lets you choose what you warnt to sort on"));
        else if (i <= 7)
            check->setToolTip(QStringLiteral("Lets you decide what to print"));
        Check1[static_cast<size_t>(i)] = check;
        // Nine rows in two columns, filled downwards: box 11 stands in row 2, column 1 (11 % 9 and
        // 11 / 9).
        checks->addWidget(check, i % 9, i / 9);
    }
    // The toggle acts when it is pressed, before its own state changes on the release.
    connect(Check1[17], &QCheckBox::pressed, this, [this] { Check1_MouseDown(17); });

    Frame4 = new QGroupBox(QStringLiteral("[ Sort this way ]"), this);
    Frame4->setObjectName(QStringLiteral("Frame4"));
    Option2[0] = plat::makeOption(Frame4, QStringLiteral("Option2(0)"), QStringLiteral("High to low"));
    Option2[1] = plat::makeOption(Frame4, QStringLiteral("Option2(1)"), QStringLiteral("Low to high"));
    Option2[0]->setChecked(true);
    auto* way = new QVBoxLayout(Frame4);
    way->addWidget(Option2[0]);
    way->addWidget(Option2[1]);

    Command1 = plat::makeButton(this, QStringLiteral("Command1"), QStringLiteral("OK"));
    Command1->setToolTip(QStringLiteral("Accepts selection"));
    Command2 = plat::makeButton(this, QStringLiteral("Command2"), QStringLiteral("Cancel"));
    Command2->setToolTip(QStringLiteral("Cancels selection"));
    Command3 = plat::makeButton(this, QStringLiteral("Command3"), QStringLiteral("Help"));
    Command3->setToolTip(QStringLiteral("Brings up a help screen"));
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });

    auto* side = new QVBoxLayout;
    side->addWidget(Frame2);
    side->addWidget(Frame4);
    side->addStretch(1);
    auto* middle = new QHBoxLayout;
    middle->addWidget(Frame3);
    middle->addLayout(side);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(Command1);
    buttons->addWidget(Command2);
    buttons->addWidget(Command3);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Frame1);
    layout->addLayout(middle);
    layout->addLayout(buttons);

    // Enter walks forward to OK and presses it there; it never lands on Cancel or Help.
    QList<QWidget*> order {Text1, Text2, Text3, Text4};
    for (QCheckBox* check : Check1)
        order << check;
    // This list fixes the order of the walk, so a control added to the dialog needs its place here
    // too.
    order << Option2[0] << Option2[1] << Command1 << Command2 << Command3;
    keys_->setOrder(order);
    keys_->skipOnEnter(Command2);
    keys_->skipOnEnter(Command3);
    // The boxes are handled by their numbers 1 to 4, which box() turns into the widgets Text1 to
    // Text4.
    for (int i = 1; i <= 4; ++i)
        keys_->onLeave(box(i), [this, i] { Text_LostFocus(i); });
}

QLineEdit* frmSortOptions::box(int index) const
{
    switch (index) {
    case 1:
        return Text1;
    case 2:
        return Text2;
    case 3:
        return Text3;
    default:
        return Text4;
    }
}

void frmSortOptions::Form_Load()
{
    SortHowMany = 999;
}

void frmSortOptions::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Centred on the first showing only; a dialog the user has moved keeps its place for the next
    // sort.
    if (!centred_) {
        centred_ = true;
        adjustSize();
        if (const QScreen* s = screen())
            move(s->availableGeometry().center() - rect().center());
    }
    // The same dialog is shown again after OK, which left closing_ set; without this reset
    // Command1_Click would return at once.
    closing_ = false;
    Form_Activate();
}

// Runs at every showing. The male, female and subs boxes, the direction and Text3 are loaded again
// and lose what was set last time; the other check boxes and Text1, Text2 and Text4 keep their
// state.
void frmSortOptions::Form_Activate()
{
    const ConstantRec& c = LeagueConst;
    Check1[kSortMale]->setChecked(c.AdultMale == 1);
    Check1[kSortFemale]->setChecked(c.AdultFemale == 1);
    Check1[kSortIncludeSubs]->setChecked(c.SubsInSorts == 1);
    Text3->setText(QString::number(BowlerHdcpHighGames));
    // The value serves as an index into the two options, so anything but 0 or 1 is ignored and the
    // present choice stays.
    if (c.SortLowToHigh == 0 || c.SortLowToHigh == 1)
        Option2[static_cast<size_t>(c.SortLowToHigh)]->setChecked(true);
    Text1->setFocus(Qt::OtherFocusReason);
    Text1->selectAll();
}

void frmSortOptions::Text_LostFocus(int index)
{
    QLineEdit* b = box(index);
    // An emptied box shows 0 again. For Text4 this comes before the count is read, so leaving it
    // empty gives a count of 0.
    if (b->text().isEmpty())
        b->setText(QStringLiteral("0"));
    // Only this box has a value stored outside the dialog. 10.5 rounds to the even 10 and 11.5 to
    // 12, while 40000 is held at 32767.
    if (index == 4) {
        // The count is a 16-bit number: anything larger prints every place.
        const double count = std::clamp(plat::RoundHalfEven(plat::Val(Text4->text())), -32768.0, 32767.0);
        // The limits have to be applied before this cast, since converting a double outside the
        // 16-bit range is undefined in C++.
        SortHowMany = static_cast<int16_t>(count);
    }
}

void frmSortOptions::Check1_MouseDown(int index)
{
    if (index != 17)
        return;
    // Each box is turned over by itself, so a mixture stays a mixture: on, off, on becomes off,
    // on, off. Box 16, the subs, and the toggle itself are left alone.
    for (int i = 0; i <= 15; ++i)
        Check1[static_cast<size_t>(i)]->setChecked(!Check1[static_cast<size_t>(i)]->isChecked());
}

// Call it before the dialog is shown. It fits the lower limit to the sort item, and an item
// without a caption leaves both the label and the limit as they were.
void frmSortOptions::PrepareFor(int item)
{
    const QString caption = BowlerSortLimitCaption(item);
    if (caption.isEmpty())
        return;
    Label2->setText(caption);
    Label2->setAccessibleName(caption);
    Text2->setAccessibleName(caption);
    const bool games = item == 3 || item == 4 || item == 10 || item == 11;
    // The limit may be left from an earlier series sort, and one above the highest possible game
    // would shut out every game. With a MaxGame of 300, a leftover 600 becomes 100, while 150
    // stays.
    if (games && plat::Val(Text2->text()) > LeagueConst.MaxGame)
        Text2->setText(QString::number(LeagueConst.MaxGame - 200));
}

// Also works on the hidden dialog after OK, which is when RunBowlerSorts calls it.
BowlerSortOptions frmSortOptions::Options() const
{
    BowlerSortOptions o;
    o.minimumGames = plat::Val(Text1->text());
    o.lowestScore = plat::Val(Text2->text());
    o.handicapAfter = plat::Val(Text3->text());
    for (int i = 0; i < kSortOptionBoxes; ++i)
        o.box[static_cast<size_t>(i)] = Check1[static_cast<size_t>(i)]->isChecked();
    // Taken from SortHowMany and not from Text4, so Text_LostFocus(4) must have run since the last
    // edit; Command1_Click sees to that.
    o.howMany = SortHowMany;
    return o;
}

void frmSortOptions::Command1_Click()
{
    // A second OK while the dialog is closing would store the settings again.
    if (closing_)
        return;
    // What the boxes show counts, also when OK was reached without leaving the last one.
    for (int i = 1; i <= 4; ++i)
        Text_LostFocus(i);
    ConstantRec& c = LeagueConst;
    c.SortLowToHigh = Option2[1]->isChecked() ? 1 : 0;
    // A series cannot have more games than a session: with 3 games a session, a SeriesGames of 4
    // is lowered to 3. The change is made in LeagueConst itself and so outlasts this sort.
    if (c.GamesPerSession < c.SeriesGames)
        c.SeriesGames = c.GamesPerSession;
    c.SubsInSorts = Check1[kSortIncludeSubs]->isChecked() ? 1 : 0;
    RetCode = 0;
    closing_ = true;
    // Only hidden: the boxes keep their states for the next sort.
    done(QDialog::Accepted);
}

void frmSortOptions::Command2_Click()
{
    RetCode = 27;
    closing_ = true;
    done(QDialog::Rejected);
    // Unloading comes last, with no member used after it. It also discards the box states, so the
    // next sort starts with a newly made dialog.
    UnloadSortOptions();
}

void frmSortOptions::Command3_Click()
{
    ShowHelpTopic(kHelpTopic);
}

void frmSortOptions::reject()
{
    // Esc and the window's close box arrive here and so unload the dialog like the Cancel button.
    // Command2_Click closes with done and not with reject, which would lead back here without end.
    Command2_Click();
}

void RunBowlerSorts(int item)
{
    // An item outside 1 to kBowlerSortCount is dropped before anything is prepared or shown.
    if (item < 1 || item > kBowlerSortCount)
        return;
    PrepareBowlerSorts(item);
    frmSortOptions& form = SortOptionsForm();
    form.PrepareFor(item);
    // Cancel unloads the dialog during this call, so `form` must not be used afterwards; the
    // pointer is fetched again below.
    plat::RunModal(form);
    // Only the dialog's own Cancel stops the sort (it unloads the dialog); a RetCode of 27 left
    // by an earlier dialog does not.
    const frmSortOptions* accepted = SortOptionsFormIfLoaded();
    if (!accepted)
        return;
    // The options are read only now, after OK has brought SortHowMany and LeagueConst up to date.
    BowlerSortsReport(item, accepted->Options());
}
