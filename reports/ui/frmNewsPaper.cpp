/*
 * Lets the user edit seven numbers and three choices held in the league constants, then builds the
 * news files from them. Form_Load copies the constants into the widgets, and leaving a box checks
 * its text. OK validates all the boxes before it stores any of them, saves the constants, builds
 * the files and unloads the form. Captions, boxes and constant fields are matched purely by array
 * index, so their orders have to stay in step.
 */
#include "reports/ui/frmNewsPaper.h"

#include "core/Constants.h"
#include "core/State.h"
#include "core/UiServices.h"
#include "core/ui/EntryBoxes.h"
#include "core/ui/FormSlot.h"
#include "core/ui/frmTenvoraNx.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FormKeys.h"
#include "platform/ui/Modal.h"
#include "reports/NewsFiles.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <limits>

namespace {

FormSlot<frmNewsPaper> slot;

constexpr const char* kBoxCaptions[7] = {
    "Show team high games that are equal to or over",
    "Show team series that are equal to or over",
    "Show all male bowlers with a game equal to or over",
    "Show all male bowlers with a series equal to or over",
    "Show all female bowlers with games equal to or over",
    "Show all female bowlers with a series equal to or over",
    "How many high team scores would you like to print",
};
constexpr const char* kCheckCaptions[3] = {"Print team high scores", "Print male high scores",
                                           "Print female high scores"};

// Positions in kBoxCaptions and in the array inside Stored. They have to move along if either
// order changes.
constexpr int kWomenSeriesBox = 5;
constexpr int kTeamLinesBox = 6;

// A whole number that fits the 16-bit field: digits with an optional sign, blanks around it; a
// blank box is 0.
bool WholeNumber(const QString& text, int16_t& value)
{
    if (text.trimmed().isEmpty()) {
        value = 0;
        return true;
    }
    bool ok = false;
    const int number = text.trimmed().toInt(&ok, 10);
    // The text is parsed as a wider int first, so 40000 is refused here instead of wrapping to
    // -25536 in the cast. The caller's value is left untouched when the result is false.
    if (!ok || number < std::numeric_limits<int16_t>::min() || number > std::numeric_limits<int16_t>::max())
        return false;
    value = static_cast<int16_t>(number);
    return true;
}

int16_t& ChoiceField(int index)
{
    ConstantRec& c = LeagueConst;
    int16_t* fields[3] = {&c.NewsTeams, &c.NewsMen, &c.NewsWomen};
    // The array of pointers is local, but the reference returned is to a field of LeagueConst, so
    // it stays valid after the return. The index is not checked and has to be 0 to 2.
    return *fields[index];
}

} // namespace

// The order follows kBoxCaptions: index 0 is the team game minimum and index 6 the number of team
// lines. Callers both read and assign through the reference, and the index has to be 0 to 6.
int16_t& frmNewsPaper::Stored(int index)
{
    ConstantRec& c = LeagueConst;
    int16_t* fields[7] = {&c.NewsTeamGame,   &c.NewsTeamSeries,   &c.NewsMaleGame, &c.NewsMaleSeries,
                          &c.NewsFemaleGame, &c.NewsFemaleSeries, &c.NewsTeamLines};
    return *fields[index];
}

frmNewsPaper::frmNewsPaper()
    : QDialog(MainFormIfLoaded(), Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                                      Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("frmNewsPaper"));
    setWindowTitle(QStringLiteral("News Paper Report"));
    keys_ = new plat::FormKeys(this);

    auto* boxes = new QGridLayout;
    for (int i = 0; i < 7; ++i) {
        const QString caption = QString::fromLatin1(kBoxCaptions[i]);
        Label1[i] = plat::makeLabel(this, QStringLiteral("Label1(%1)").arg(i), caption);
        Text1[i] = new QLineEdit(QStringLiteral("0"), this);
        Text1[i]->setObjectName(QStringLiteral("Text1(%1)").arg(i));
        Text1[i]->setAccessibleName(caption);
        Text1[i]->setAlignment(Qt::AlignRight);
        // Six characters leave room for the longest value accepted, -32768.
        Text1[i]->setMaxLength(6);
        Text1[i]->setFixedWidth(Text1[i]->fontMetrics().horizontalAdvance(QStringLiteral("000000")) + 12);
        Label1[i]->setBuddy(Text1[i]);
        SelectAllOnEntry(Text1[i]);
        keys_->onLeave(Text1[i], [this, i] { Text1_LostFocus(i); });
        boxes->addWidget(Label1[i], i, 0);
        boxes->addWidget(Text1[i], i, 1);
    }
    auto* checks = new QVBoxLayout;
    for (int i = 0; i < 3; ++i) {
        Check1[i] = plat::makeCheck(this, QStringLiteral("Check1(%1)").arg(i), QString::fromLatin1(kCheckCaptions[i]));
        // The user's click: the choices set on loading run nothing.
        connect(Check1[i], &QCheckBox::clicked, this, [this, i] { Check1_Click(i); });
        checks->addWidget(Check1[i]);
    }
    OKButton = plat::makeButton(this, QStringLiteral("OKButton"), QStringLiteral("OK"));
    Command2 = plat::makeButton(this, QStringLiteral("Command2"), QStringLiteral("Cancel"));
    connect(OKButton, &QPushButton::clicked, this, [this] { OKButton_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    keys_->skipOnEnter(Command2);
    keys_->onActivate([this] { Form_Activate(); });

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(OKButton);
    buttons->addWidget(Command2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(boxes);
    layout->addLayout(checks);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // The order is given explicitly as the seven boxes, the three choices and the buttons. The
    // women's series box is thus followed directly by the team count box, which TestTeam relies on
    // when it presets the count.
    QList<QWidget*> order;
    for (QLineEdit* box : Text1)
        order << box;
    for (QCheckBox* box : Check1)
        order << box;
    order << OKButton << Command2;
    keys_->setOrder(order);
}

void frmNewsPaper::Form_Load()
{
    for (int i = 0; i < 7; ++i)
        Text1[i]->setText(QString::number(Stored(i)));
    bool any = false;
    for (int i = 0; i < 3; ++i) {
        Check1[i]->setChecked(ChoiceField(i) == 1);
        any = any || Check1[i]->isChecked();
    }
    // OK waits for a part to be chosen, from the start as after every click.
    OKButton->setEnabled(any);
}

void frmNewsPaper::Form_Activate()
{
    const ConstantRec& c = LeagueConst;
    // With a minimum already stored and a part chosen, the user can usually just confirm, so the
    // focus starts on OK. For example, a team game minimum of 200 with one tick starts there,
    // while three zeros start in the first box. OK is tested as well because a disabled button
    // cannot take the focus.
    if (c.NewsTeamGame + c.NewsMaleGame + c.NewsFemaleGame != 0 && OKButton->isEnabled())
        keys_->focusOn(OKButton);
    else
        keys_->focusOn(Text1[0]);
}

void frmNewsPaper::TestTeam()
{
    if (Check1[0]->isChecked()) {
        QLineEdit* box = Text1[kTeamLinesBox];
        // Only the box changes here; the constant follows when StuffNews2 runs. A count of 8
        // therefore becomes 1 again each time the women's series box is left with the tick set.
        box->setText(QStringLiteral("1"));
        // Leaving the women's series box lands here after the move: the next key typed replaces
        // the count, as in any box entered.
        if (box->hasFocus())
            box->selectAll();
    } else
        LeagueConst.NewsTeamLines = 0;
}

void frmNewsPaper::StuffNews2()
{
    for (int i = 0; i < 7; ++i) {
        int16_t value = 0;
        // A text that is not a valid number leaves its stored value as it was. OKButton_Click has
        // already ruled that out, so this matters for other callers.
        if (WholeNumber(Text1[i]->text(), value))
            Stored(i) = value;
    }
    for (int i = 0; i < 3; ++i)
        ChoiceField(i) = Check1[i]->isChecked() ? 1 : 0;
    SaveConstants();
}

bool frmNewsPaper::Text1_LostFocus(int index)
{
    QLineEdit* box = Text1[index];
    bool accepted = true;
    int16_t value = 0;
    if (box->text().trimmed().isEmpty()) {
        box->setText(QStringLiteral("0"));
    } else if (!WholeNumber(box->text(), value)) {
        BeepUser();
        // The refused text is replaced by the value last stored, not by the last one typed: with
        // 200 stored, typing 12.5 brings back 200.
        box->setText(QString::number(Stored(index)));
        accepted = false;
    }
    // This runs after a refused text too, so the count is preset whenever the box is left.
    if (index == kWomenSeriesBox)
        TestTeam();
    return accepted;
}

void frmNewsPaper::Check1_Click(int index)
{
    if (index == 0)
        TestTeam();
    OKButton->setEnabled(Check1[0]->isChecked() || Check1[1]->isChecked() || Check1[2]->isChecked());
}

void frmNewsPaper::OKButton_Click()
{
    // The button's state is tested again for direct calls, so no files are built without a chosen
    // part.
    if (closing_ || !OKButton->isEnabled())
        return;
    // What the boxes show counts, also when OK was reached without leaving one; a box refused
    // keeps the dialog open with the focus on it.
    for (int i = 0; i < 7; ++i) {
        // The whole set is checked before StuffNews2 runs, so a bad last box leaves the constants
        // entirely unchanged instead of half updated.
        int16_t value = 0;
        if (!WholeNumber(Text1[i]->text(), value)) {
            Text1_LostFocus(i);
            keys_->focusOn(Text1[i]);
            return;
        }
    }
    // The choices have to be in the constants first, since MakeNewsFiles is given no arguments.
    StuffNews2();
    MakeNewsFiles();
    // Set before the unload, so that a reject arriving while the form closes returns early and
    // cannot turn a finished OK into RetCode 27.
    closing_ = true;
    slot.unload();
}

void frmNewsPaper::Command2_Click()
{
    if (closing_)
        return;
    RetCode = 27;
    closing_ = true;
    slot.unload();
}

void frmNewsPaper::reject()
{
    Command2_Click();
}

void ShowNewsPaper()
{
    frmNewsPaper& form = slot.get();
    // RetCode is shared, so a 27 from an earlier dialog is cleared before this one runs.
    RetCode = 0;
    plat::RunModal(form);
    // OK and Cancel have unloaded the form already, so the reference above must not be used after
    // the modal run. This call covers a run that ended in another way.
    slot.unload();
}
