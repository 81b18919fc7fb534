/*
 * Lets the user overwrite the won and lost points of the two teams at LeftSlot. ShowManualWin
 * copies the four global values into a local PairPoints, the dialog holds a reference to it,
 * Form_Activate puts the values into the boxes and Command1_Click reads them back; the globals are
 * written once the modal run is over. Form_Activate has to run before the dialog is shown, since
 * the constructor fills in neither team names nor points. OK and reject() both end in
 * Command1_Click, so the globals take whatever the boxes hold.
 */
#include "scoring/ui/frmManualWin.h"

#include "core/State.h"
#include "core/UiServices.h"
#include "platform/OldRuntime.h"
#include "platform/ui/FormKeys.h"
#include "platform/ui/Modal.h"
#include "scoring/ui/PointBoxes.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// A slot outside MatchOrder gives team 0 instead of an out-of-range read, which matters for
// LeftSlot + 1 at the end of the array.
int16_t slotTeam(int slot)
{
    if (slot < 0 || slot >= static_cast<int>(MatchOrder.size()))
        return 0;
    return MatchOrder[static_cast<size_t>(slot)];
}

} // namespace

// Only a reference to the points is kept, so the PairPoints has to outlive the dialog.
frmManualWin::frmManualWin(scoring::PairPoints& points, QWidget* parent) : QDialog(parent), points_(points)
{
    setObjectName(QStringLiteral("frmManualWin"));
    setWindowTitle(QStringLiteral("Wins and Losses"));
    // No control box: the dialog is left with OK (or Esc).
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    keys_ = new plat::FormKeys(this);

    auto* grid = new QGridLayout;
    const std::array<const char*, 2> teamCaptions = {"Odd Team", "Even Team"};
    const std::array<const char*, 2> boxCaptions = {"Number of wins", "Number of Losses"};
    for (int side = 0; side < 2; ++side) {
        Label1[static_cast<size_t>(side)] = new QLabel(QString::fromLatin1(teamCaptions[static_cast<size_t>(side)]), this);
        Label1[static_cast<size_t>(side)]->setObjectName(QStringLiteral("Label1(%1)").arg(side));
        grid->addWidget(Label1[static_cast<size_t>(side)], side * 2, 0, 1, 2);
        for (int k = 0; k < 2; ++k) {
            // Won and lost alternate within a side: side 1 with k 1 gives box 3, right lost, in
            // row 3 and column 3 with its label in column 2.
            const int i = side * 2 + k;
            const QString caption = QString::fromLatin1(boxCaptions[static_cast<size_t>(k)]);
            auto* label = new QLabel(caption, this);
            Text1[static_cast<size_t>(i)] = MakePointBox(this, keys_, QStringLiteral("Text1(%1)").arg(i),
                                                         (side == 0 ? QStringLiteral("Left team ") : QStringLiteral("Right team "))
                                                             + caption);
            label->setBuddy(Text1[static_cast<size_t>(i)]);
            grid->addWidget(label, side * 2 + 1, k * 2);
            grid->addWidget(Text1[static_cast<size_t>(i)], side * 2 + 1, k * 2 + 1);
        }
    }

    const PointsDialogFoot foot = LayOutPointsDialog(this, grid);
    Check1 = foot.Check1;
    Picture1 = foot.Picture1;
    Command1 = foot.Command1;
    connect(Check1, &QCheckBox::clicked, this, [this] { Check1_Click(); });
    connect(Picture1, &QPushButton::clicked, this, [this] { Picture1_Click(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });

    keys_->setOrder({Text1[0], Text1[1], Text1[2], Text1[3], Check1, Command1});
    Form_Load();
}

void frmManualWin::Form_Load()
{
    CentreOnScreen(this);
}

void frmManualWin::Form_Activate()
{
    Label1[0]->setText(TeamNameField(slotTeam(LeftSlot)));
    Label1[1]->setText(TeamNameField(slotTeam(LeftSlot + 1)));
    const std::array<float, 4> values = {points_.LeftWon, points_.LeftLost, points_.RightWon, points_.RightLost};
    for (size_t i = 0; i < Text1.size(); ++i)
        Text1[i]->setText(PointText(values[i]));
    Text1[0]->setFocus();
}

void frmManualWin::Check1_Click()
{
    // Ticking or clearing: the points of a pair that bowls a makeup later start from nothing.
    for (QLineEdit* box : Text1)
        if (box->isVisibleTo(this))
            box->setText(QStringLiteral("0"));
}

void frmManualWin::Command1_Click()
{
    auto number = [this](int i) { return static_cast<float>(plat::Val(Text1[static_cast<size_t>(i)]->text())); };
    points_.LeftWon = number(0);
    points_.LeftLost = number(1);
    points_.RightWon = number(2);
    points_.RightLost = number(3);
    // Set before accept() so that a reject() arriving while the dialog closes does not store the
    // points again. Nothing resets it, so each run needs a new dialog.
    closing_ = true;
    accept();
}

void frmManualWin::Picture1_Click()
{
    ShowCalculator();
}

void frmManualWin::reject()
{
    // Esc and closing the window keep what the boxes show.
    if (!closing_)
        Command1_Click();
}

void ShowManualWin()
{
    scoring::PairPoints points{LeftWon, LeftLost, RightWon, RightLost};
    frmManualWin form(points);
    form.Form_Activate();
    plat::RunModal(form);
    // Copied back without asking for the dialog's result, because reject() stores the boxes too.
    LeftWon = points.LeftWon;
    LeftLost = points.LeftLost;
    RightWon = points.RightWon;
    RightLost = points.RightLost;
}
