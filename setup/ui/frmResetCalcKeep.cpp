/*
 * Asks for a number of games, stores it in LeagueConst and has every week of the season rewritten
 * by it. The box is only checked when the focus leaves it, through the event filter and
 * Text1_LostFocus. OK saves first, hides the dialog, runs the rewrite and then closes. Both
 * buttons and the window's close box end in done, which also unloads the load-data form.
 */
#include "setup/ui/frmResetCalcKeep.h"

#include "core/Constants.h"
#include "core/State.h"
#include "core/ui/EntryBoxes.h"
#include "core/ui/FormSlot.h"
#include "core/ui/frmLoadData.h"
#include "platform/Messages.h"
#include "platform/OldRuntime.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Modal.h"
#include "setup/SeasonAverages.h"

#include <QApplication>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

frmResetCalcKeep::frmResetCalcKeep(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmResetCalcKeep"));
    setWindowTitle(QStringLiteral("Set Calculate Keep Averages"));

    Label1 = new QLabel(
        QStringLiteral("This option sets the Calculate Keep flag to True for all bowlers with an established book "
                       "average from last year. If they have more games than specified below, or they don't have a "
                       "book average, they will be set to False.    Setting how many to 0 will recalculate them from "
                       "week 1"),
        this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setWordWrap(true);
    Label1->setFrameShape(QFrame::Box);
    Label1->setAutoFillBackground(true);
    Label1->setStyleSheet(QStringLiteral("QLabel { background: white; }"));
    Label2 = new QLabel(QStringLiteral("Keep  the averages for how many games (0 to 21)"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setAccessibleName(Label2->text());
    Text1->setMaxLength(3);
    Text1->setAlignment(Qt::AlignRight);
    Text1->setFixedWidth(Text1->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 12);
    Text1->setText(QString::number(LeagueConst.KeepAvgGames));
    Label2->setBuddy(Text1);
    SelectAllOnEntry(Text1);
    // Text1_LostFocus is called from the event filter alone, so without this line the range
    // warning would not appear.
    Text1->installEventFilter(this);
    Command1 = plat::makeButton(this, QStringLiteral("Command1"), QStringLiteral("&OK"));
    Command1->setDefault(true);
    Command2 = plat::makeButton(this, QStringLiteral("Command2"), QStringLiteral("&Cancel"));
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });

    auto* games = new QHBoxLayout;
    games->addWidget(Label2, 1);
    games->addWidget(Text1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Command1);
    buttons->addWidget(Command2);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addLayout(games);
    layout->addLayout(buttons);
    setMinimumWidth(420);
}

void frmResetCalcKeep::Text1_LostFocus()
{
    // Empty text counts as 0 and passes; 21 passes as well, and 22 is the first whole number that
    // warns.
    if (warning_ || plat::Val(Text1->text()) <= 21)
        return;
    // The message box takes the focus; its own focus change must not warn again.
    warning_ = true;
    plat::MsgBox(QStringLiteral("Should be between 0 and 21"));
    warning_ = false;
}

void frmResetCalcKeep::Command1_Click()
{
    // SetCalcKeepAllWeeks is given no argument, so the new count must be in LeagueConst before it
    // runs.
    LeagueConst.KeepAvgGames = plat::CInt(plat::Val(Text1->text()));
    SaveConstants();
    // Out of the way while every week is rewritten; the dialog closes from hidden at the end.
    HideKeepingLoop(*this);
    // The message appears only when the rewrite reports success. The dialog is accepted either
    // way, and the count saved above stays saved.
    if (SetCalcKeepAllWeeks())
        plat::MsgBox(QStringLiteral("All bowlers and subs Calculate/Keep Variables have been set"));
    accept();
}

void frmResetCalcKeep::Command2_Click()
{
    reject();
}

// accept and reject both pass through here, which makes it the one place where the clean-up covers
// each way of closing.
void frmResetCalcKeep::done(int result)
{
    UnloadLoadData();
    QDialog::done(result);
}

bool frmResetCalcKeep::eventFilter(QObject* watched, QEvent* event)
{
    // The box's own context menu takes the focus with the popup reason; that is not leaving the
    // box, so it is not checked. The event is still passed on below, because the line edit needs
    // it for its own focus handling.
    if (watched == Text1 && event->type() == QEvent::FocusOut
        && static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason)
        Text1_LostFocus();
    return QDialog::eventFilter(watched, event);
}

void ShowResetCalcKeep()
{
    frmResetCalcKeep dialog(QApplication::activeWindow());
    plat::RunModal(dialog);
}
