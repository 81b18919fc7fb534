/*
 * Shows every bowler's entering average and runs one of two passes over the season's weeks:
 * recompute them all, or set them all to zero. The constructor notes the week that is loaded, has
 * the averages collected and fills the list; the buttons then start a pass or cancel. Recompute
 * closes the dialog, while zeroing refills the list and leaves it open. RetCode is shared with the
 * rest of the program, and 27 in it stands for a pass that was not finished or for Cancel.
 * Accepting and rejecting both leave through done(), which also puts away the load window.
 */
#include "setup/ui/frmEnteringAvg.h"

#include "core/Constants.h"
#include "core/State.h"
#include "core/UiServices.h"
#include "core/WeekFile.h"
#include "core/ui/EntryBoxes.h"
#include "core/ui/frmLoadData.h"
#include "platform/Messages.h"
#include "platform/OldRuntime.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Modal.h"
#include "setup/SeasonAverages.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

frmEnteringAvg::frmEnteringAvg(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmEnteringAvg"));
    setWindowTitle(QStringLiteral("Recompute Entering Averages "));

    Label1 = new QLabel(
        QStringLiteral("This option will allow you to recompute the entering or book average for all bowlers. Any "
                       "bowler without an entering average will get their entering average after they bowl their 21st "
                       "game or what you specified for the number of games to be bowled before computing the entering "
                       "average in the input box below (Usually 21 Games)"),
        this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setWordWrap(true);
    Combo1 = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setAccessibleName(QStringLiteral("Entering averages of the bowlers"));
    Combo1->setFont(QFont(QStringLiteral("Courier New")));
    Combo1->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    auto* heads = new QHBoxLayout;
    for (const char* head : {"Name", "Entering Average", "Games"}) {
        auto* l = new QLabel(QString::fromLatin1(head), this);
        heads->addWidget(l);
        heads->addStretch();
    }
    Command1 = plat::makeButton(this, QStringLiteral("Command1"), QStringLiteral("Recompute Entering Averages"));
    Command4 = plat::makeButton(this, QStringLiteral("Command4"), QStringLiteral("Cancel"));
    Command2 = plat::makeButton(
        this, QStringLiteral("Command2"), QStringLiteral("Zero Everyones Entering Averages. Compute Them After x Games"));
    Label2 = new QLabel(QStringLiteral("Compute Entering Averages After x Games, For Any Bowler without an entering "
                                       "Average. Usually 21 Games"),
        this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setWordWrap(true);
    Text1 = new QLineEdit(QStringLiteral("21"), this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setAccessibleName(Label2->text());
    Text1->setMaxLength(3);
    Text1->setAlignment(Qt::AlignRight);
    Text1->setFixedWidth(Text1->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 12);
    Label2->setBuddy(Text1);
    SelectAllOnEntry(Text1);
    Text1->installEventFilter(this);
    connect(Command1, &QPushButton::clicked, this, [this] { ComputeEntAvg(); });
    connect(Command2, &QPushButton::clicked, this, [this] { ZeroEntAvg(); });
    connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });

    auto* games = new QHBoxLayout;
    games->addWidget(Label2, 1);
    games->addWidget(Text1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Command1);
    buttons->addWidget(Command4);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addLayout(heads);
    layout->addWidget(Combo1);
    layout->addLayout(buttons);
    layout->addWidget(Command2);
    layout->addLayout(games);

    // Opening.
    EnteringAvgWeekFile = WeekFile;
    // Replaces the 21 the box was built with by the league's own number. Setting text moves no
    // focus, so the filter installed above does not save it back.
    Text1->setText(QString::number(LeagueConst.EntAvgGames));
    InitEntAvg();
    LoadComboBox();
}

// The leading :: picks the free function of the same name; without it this method would call
// itself without end.
void frmEnteringAvg::InitEntAvg()
{
    ::InitEntAvg();
}

void frmEnteringAvg::LoadComboBox()
{
    // The lines are sorted here and not by the combo box, so that a position in this vector is
    // also the row in the list. Lines with equal text keep the order they came in.
    std::vector<EntAvgLine> lines = EntAvgLines();
    // The list sorts itself, ignoring case.
    std::stable_sort(lines.begin(), lines.end(), [](const EntAvgLine& a, const EntAvgLine& b) {
        return a.text.compare(b.text, Qt::CaseInsensitive) < 0;
    });
    Combo1->clear();
    for (const EntAvgLine& line : lines)
        Combo1->addItem(line.text);
    // Has to follow the sort, since the result is used as a row number: 4 selects the fifth name
    // shown. A negative result selects the first row, and an empty list gets -1, which is no
    // selection.
    const int due = NextDueEntAvg(lines);
    Combo1->setCurrentIndex(due >= 0 ? due : (lines.empty() ? -1 : 0));
}

void frmEnteringAvg::ComputeEntAvg()
{
    // The pass can fail in two ways, by returning false or by leaving 27 in RetCode, and both
    // suppress the message.
    const bool saved = RecomputeEnteringAveragesAllWeeks();
    // A week that could not be saved was reported: the pass is not done.
    if (saved && RetCode != 27)
        plat::MsgBox(QStringLiteral("Entering Averages have been recomputed"));
    // Closes after a failed pass too, so the dialog's result does not tell success; RetCode does.
    accept();
}

void frmEnteringAvg::ZeroEntAvg()
{
    const bool saved = ZeroEnteringAveragesAllWeeks();
    if (saved && RetCode != 27)
        plat::MsgBox(QStringLiteral("All Entering Averages Have Been Set To 0"));
    // The list still shows the averages from before the pass, so it is built anew, also when a
    // week could not be saved.
    LoadComboBox();
    Command1->setEnabled(true);
    // Zeroing can be run once while the dialog is open; recomputing stays on offer as the next
    // step.
    Command2->setEnabled(false);
}

void frmEnteringAvg::Command4_Click()
{
    RetCode = 27;
    // The name goes back first, because LoadWeekFile takes no argument and works from the shared
    // state.
    WeekFile = EnteringAvgWeekFile;
    LoadWeekFile();
    ShowStatusLine();
    // Set again after the reload, so that the caller finds 27 whatever the calls in between left
    // there.
    RetCode = 27;
    // Named with its class on purpose: this form's own reject() leads back here and would recurse.
    QDialog::reject();
}

void frmEnteringAvg::reject()
{
    // Esc and the close box arrive here, and so reload the first week just as the Cancel button
    // does.
    Command4_Click();
}

void frmEnteringAvg::done(int result)
{
    // QDialog's accept() and reject() both end in done(), which makes this the one place that
    // covers each way of closing.
    UnloadLoadData();
    QDialog::done(result);
}

void frmEnteringAvg::Text1_LostFocus()
{
    // An emptied box counts as 0 and shows it. The number is saved on leaving the box, not on
    // closing, so a later Cancel brings back the week but not the former number.
    if (Text1->text().trimmed().isEmpty())
        Text1->setText(QStringLiteral("0"));
    LeagueConst.EntAvgGames = plat::CInt(plat::Val(Text1->text()));
    SaveConstants();
}

bool frmEnteringAvg::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Text1) {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Escape) {
                Command4_Click();
                return true;
            }
            // Enter moves on like Tab, which makes the box lose its focus and so saves the number.
            // It is swallowed so that the dialog does not also press its default button.
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                focusNextChild();
                return true;
            }
        } else if (event->type() == QEvent::FocusOut
                   && static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason) {
            // The box's context menu takes the focus for a moment with the popup reason; that is
            // not leaving the box. The event still goes on below, so the box can finish its own
            // focus handling.
            Text1_LostFocus();
        }
    }
    return QDialog::eventFilter(watched, event);
}

void ShowEnteringAvg()
{
    // Built anew for each call, because the constructor is what reads the loaded week and fills
    // the list.
    frmEnteringAvg dialog(QApplication::activeWindow());
    plat::RunModal(dialog);
}
