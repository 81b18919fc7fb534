/*
 * Collects the category, games limit, layout and options of the final averages and passes them to
 * PrintFinalAverages on OK. Part of the choice travels in a FinalAvgChoice; the games limit, the
 * heading and the nickname setting travel in ReportMinGames, FinalAvgHeading and
 * LeagueConst.UseNicknames. These globals have to be current before the print call, so OK first
 * runs the games box's leave handler again. RetCode is set to 0 by OK and to 27 by Cancel.
 */
#include "reports/ui/frmFinalAvg.h"

#include "core/State.h"
#include "core/ui/EntryBoxes.h"
#include "core/ui/frmTenvoraNx.h"
#include "platform/OldRuntime.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Modal.h"

#include <QCheckBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QVBoxLayout>

frmFinalAvg::frmFinalAvg(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmFinalAvg"));
    setWindowTitle(QStringLiteral("Final Average"));

    // Made in the order Enter and Tab walk them.
    Frame1 = MakeCategoryFrame(this, Option1);
    Label1 = plat::makeLabel(
        this, QStringLiteral("Label1"), QStringLiteral("Ignore scores with number of games games bowled less than"));
    Label1->setWordWrap(true);
    Text1 = new QLineEdit(QStringLiteral("21"), this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setAccessibleName(Label1->text());
    // With digits only, three characters limit the value to 0 through 999, so the conversion in
    // Text1_LostFocus cannot overflow.
    Text1->setMaxLength(3);
    Text1->setAlignment(Qt::AlignRight);
    Text1->setFixedWidth(Text1->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 12);
    Label1->setBuddy(Text1);
    AcceptOnly(Text1, QStringLiteral("0-9"));
    SelectAllOnEntry(Text1);
    Text1->installEventFilter(this);
    // None of the three layouts is checked at the start, and Choice() then reports
    // FinalAvgLayout::None.
    Option2 = plat::makeOption(this, QStringLiteral("Option2"), QStringLiteral("Print with card# and birthday"));
    Option3 = plat::makeOption(this, QStringLiteral("Option3"), QStringLiteral("Print with card# no birthday"));
    Option4 = plat::makeOption(this, QStringLiteral("Option4"), QStringLiteral("Print two wide just scores"));
    Check1 = plat::makeCheck(this, QStringLiteral("Check1"), QStringLiteral("Print League Heading"));
    Check2 = plat::makeCheck(this, QStringLiteral("Check2"), QStringLiteral("Show hidden subs if eligible"));
    Check3 = plat::makeCheck(this, QStringLiteral("Check3"), QStringLiteral("Use NickNames in printouts"));
    Check4 = plat::makeCheck(this, QStringLiteral("Check4"), QStringLiteral("Do not print Social Security #"));
    // The listing is handed out and posted: the numbers print only when the user asks for them.
    Check4->setChecked(true);
    Command1 = plat::makeButton(this, QStringLiteral("Command1"), QStringLiteral("&OK"));
    Command2 = plat::makeButton(this, QStringLiteral("Command2"), QStringLiteral("&Cancel"));

    // Uses clicked, not toggled, so that Form_Activate can set the box from UseNicknames without
    // running the handler.
    connect(Check3, &QCheckBox::clicked, this, [this] { Check3_Click(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });

    auto* games = new QHBoxLayout;
    games->addWidget(Label1, 1);
    games->addWidget(Text1);
    auto* right = new QVBoxLayout;
    right->addLayout(games);
    for (QWidget* w : std::initializer_list<QWidget*>{Option2, Option3, Option4, Check1, Check2, Check3, Check4})
        right->addWidget(w);
    right->addStretch();
    auto* top = new QHBoxLayout;
    top->addWidget(Frame1);
    top->addLayout(right, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Command1);
    buttons->addWidget(Command2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(buttons);

    Form_Load();
}

void frmFinalAvg::Form_Load()
{
    // Runs from the constructor, before the first showing, so Form_Activate finds 0 and the
    // nickname box starts unticked.
    LeagueConst.UseNicknames = 0;
}

void frmFinalAvg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!centred_) {
        centred_ = true;
        // Centred on the screen, as the dialog always opened.
        if (const QScreen* s = screen())
            move(s->availableGeometry().center() - rect().center());
    }
    // Unlike the centring, this runs at each show event, so the heading tick and the category go
    // back to their defaults while the layout and the games limit stay.
    Form_Activate();
}

void frmFinalAvg::Form_Activate()
{
    Check3->setChecked(LeagueConst.UseNicknames == 1);
    Check1->setChecked(true);
    ChooseCategory(Option1);
}

void frmFinalAvg::Text1_LostFocus()
{
    // An emptied box is given a visible "0", so the limit in use and the one on screen agree.
    if (Text1->text().trimmed().isEmpty())
        Text1->setText(QStringLiteral("0"));
    ReportMinGames = plat::CInt(plat::Val(Text1->text()));
}

void frmFinalAvg::Check3_Click()
{
    LeagueConst.UseNicknames = Check3->isChecked() ? 1 : 0;
}

FinalAvgChoice frmFinalAvg::Choice() const
{
    FinalAvgChoice choice;
    choice.Category = ChosenCategory(Option1);
    choice.Layout = Option2->isChecked()   ? FinalAvgLayout::CardAndBirthday
                    : Option3->isChecked() ? FinalAvgLayout::CardNoBirthday
                    : Option4->isChecked() ? FinalAvgLayout::TwoWide
                                           : FinalAvgLayout::None;
    choice.ShowHiddenSubs = Check2->isChecked();
    choice.NoSocialSecurity = Check4->isChecked();
    return choice;
}

void frmFinalAvg::Command1_Click()
{
    // Needed even if the box was never entered: no focus event has then run, and without this call
    // the preset 21 would not reach ReportMinGames.
    Text1_LostFocus();
    FinalAvgHeading = Check1->isChecked() ? 1 : 0;
    // Cleared before the listing is made, so a code set while printing is still there for the
    // caller.
    RetCode = 0;
    PrintFinalAverages(Choice());
    accept();
}

void frmFinalAvg::Command2_Click()
{
    RetCode = 27;
    // Calls the base version by name; the override below leads back here and would recurse without
    // end.
    QDialog::reject();
}

void frmFinalAvg::reject()
{
    Command2_Click();
}

// SeasonListingKey gets the key first, with the actions for moving on and for cancelling. Only a
// key it does not take goes to QDialog.
void frmFinalAvg::keyPressEvent(QKeyEvent* event)
{
    if (!SeasonListingKey(
            *this, event, [this] { focusNextChild(); }, [this] { Command2_Click(); }))
        QDialog::keyPressEvent(event);
}

bool frmFinalAvg::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Text1) {
        // Opening the box's context menu also takes the focus, with the popup reason. That is not
        // leaving the box, and an emptied one must not turn into "0" behind the menu.
        if (event->type() == QEvent::FocusIn)
            Text1->setText(Text1->text().trimmed());
        else if (event->type() == QEvent::FocusOut &&
                 static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason)
            Text1_LostFocus();
    }
    return QDialog::eventFilter(watched, event);
}

void ShowFinalAvg()
{
    frmFinalAvg dialog(MainFormIfLoaded());
    plat::RunModal(dialog);
}
