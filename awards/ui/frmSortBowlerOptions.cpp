/*
 * Asks for a minimum number of games and passes it to the print function given at construction.
 * The dialog knows nothing of the grid or the printer: OK reads the box through MinimumGames,
 * calls print_ and then accepts, while Cancel closes without calling it. Keyboard movement between
 * the box and the buttons is left to keys_.
 */
#include "awards/ui/frmSortBowlerOptions.h"

#include "platform/OldRuntime.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FormKeys.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include <cmath>
#include <utility>

// The function is moved into print_ and kept as long as the dialog lives, so whatever it captures
// must last that long too.
frmSortBowlerOptions::frmSortBowlerOptions(std::function<void(int)> print, QWidget* parent)
    : QDialog(parent), print_(std::move(print))
{
    setObjectName(QStringLiteral("frmSortBowlerOptions"));
    setWindowTitle(QStringLiteral("Sort Options"));
    keys_ = new plat::FormKeys(this);

    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("Frame1"));
    frame->setFrameShape(QFrame::StyledPanel);
    Label1 = plat::makeLabel(
        frame, QStringLiteral("Label1"),
        QStringLiteral("Anything that is on the Sort Bowler Form will be printed except for the bowlers that do not meet "
                       "the required number of games bowled in the text box below. Set up the Sort Bowler Form with the "
                       "bowlers you would like to see in the printout such as Male, Female and Junior Bowlers. Sort on "
                       "the column of your choice. "));
    Label1->setWordWrap(true);
    (new QVBoxLayout(frame))->addWidget(Label1);

    // The box stands in the gap of its line: "... has not bowled [ 21 ] games or more".
    auto* before = plat::makeLabel(this, QStringLiteral("Label2"), QStringLiteral("Don't print scores if bowler has not bowled"));
    auto* after = plat::makeLabel(this, QStringLiteral("Label3"), QStringLiteral("games or more"));
    Text1 = new QLineEdit(QStringLiteral("21"), this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setAccessibleName(QStringLiteral("Don't print scores if bowler has not bowled this many games or more"));
    Text1->setAlignment(Qt::AlignRight);
    // Only the length is limited here. Characters other than digits can still be typed, and
    // MinimumGames has to turn them into a number.
    Text1->setMaxLength(3);
    Text1->setFixedWidth(Text1->fontMetrics().horizontalAdvance(QStringLiteral("00000")));
    before->setBuddy(Text1);
    auto* line = new QHBoxLayout;
    line->addWidget(before);
    line->addWidget(Text1);
    line->addWidget(after);
    line->addStretch(1);

    Command1 = plat::makeButton(this, QStringLiteral("Command1"), QStringLiteral("&OK"));
    Command2 = plat::makeButton(this, QStringLiteral("Command2"), QStringLiteral("&Cancel"));
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(Command1);
    buttons->addWidget(Command2);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frame);
    layout->addLayout(line);
    layout->addLayout(buttons);

    // Enter in the box goes on to OK, and Enter on OK prints.
    keys_->setOrder({Text1, Command1, Command2});
    // Selecting the text lets the first digit typed replace the 21 instead of being added to it.
    keys_->onEnter(Text1, [this] { Text1->selectAll(); });
    // The final size must be known before centring, because rect().center() below is half of it.
    adjustSize();
    if (QScreen* screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
}

int frmSortBowlerOptions::MinimumGames() const
{
    // Read afresh from the box at each call, so there is no stored value to keep in step with what
    // is typed.
    return plat::TruncInteger(plat::Val(Text1->text()));
}

void frmSortBowlerOptions::Command1_Click()
{
    // An empty std::function throws when called, so it is tested first. Printing runs while the
    // dialog is still open, and accept follows once it returns.
    if (print_)
        print_(MinimumGames());
    accept();
}

void frmSortBowlerOptions::Command2_Click()
{
    // Esc and the window's close box end in the same reject, so they too leave without printing.
    reject();
}
