/*
 * Shows the keys, hints and colours of score entry on one card and lets the user change two
 * settings there. The constructor builds the labels from constant tables, whose lengths are tied
 * to the array sizes in the class. ShowHotKeys then calls Form_Load to set the boxes from
 * LeagueConst before the card runs modally. A click on a box changes LeagueConst and calls
 * SaveConstants at once, so OK has nothing left to store.
 */
#include "scoring/ui/frmHotKeys.h"

#include "core/Constants.h"
#include "core/State.h"
#include "core/ui/frmTenvoraNx.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Modal.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QVBoxLayout>

namespace {

// One row of the key table: the key's name for the left column and its explanation for the right
// one.
struct KeyLine {
    const char* key;
    const char* text;
};

// The table is as long as kKeys. A row added without raising kKeys does not compile, while a
// raised kKeys without a new row leaves null texts, which show as empty labels.
const KeyLine kKeyLines[frmHotKeys::kKeys] = {
    {"B", "Press the letter B to enter a Blind score. Scores only count for the teams."},
    {"V", "Press the letter V to enter a  vacant score as set up set in the configuration"},
    {"A", "Press the letter A to toggle a bowler from a regular bowler to a Pacer"},
    {"P", "Press the letter P for prebowl, and they are not eligible for high games"},
    {"ESC", "Total all scores and sets cursor on the OK button"},
    {"F5", "Get Lineup for for either team, or add a new sub"},
    {"F3", "Brings up a Handicap Calculator or press the calculator icon"},
};

const char* const kLineTexts[frmHotKeys::kLines] = {
    "Page Up, Page Down, Home End  Up Arrow, Down Arrow, Left Arrow and Right Arrow will let you scroll through data "
    "entry fields",
    "Use the Enter key after each entry or turn the turbo key on",
    "Blind and vacant scores are preceeded by a - sign ie -150",
    "This screen may be brought up at any time  by clicking on the help menu while entering scores",
};

// A legend entry: the word shown and the background it is shown on.
struct ColourLine {
    const char* text;
    QColor colour;
};

// These colours are written out here and not read from the entry grids, so a colour changed there
// has to be changed here too for the legend to match.
const ColourLine kColourLines[frmHotKeys::kColours] = {
    {"Won", QColor(255, 255, 0)},
    {"Lost", QColor(255, 255, 255)},
    {"Tie", QColor(128, 255, 128)},
    {"Cursor", QColor(192, 255, 255)},
};

} // namespace

frmHotKeys::frmHotKeys(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmHotKeys"));
    setWindowTitle(QStringLiteral("HotKeys"));
    setAccessibleName(QStringLiteral("Keys of score entry"));

    auto* layout = new QVBoxLayout(this);
    Label1 = plat::makeLabel(this, QStringLiteral("Label1"),
        QStringLiteral("Here are some special keys you can use while you Enter Scores. Set values from the "
                       "Configure Tenvora menu."));
    Label1->setWordWrap(true);
    layout->addWidget(Label1);

    auto* keys = new QGridLayout;
    // Row i of the table becomes grid row i, and the same index goes into the object names, such
    // as KeyName(0) and KeyText(0) for the letter B.
    for (int i = 0; i < kKeys; ++i) {
        const auto at = static_cast<size_t>(i);
        KeyName[at] =
            plat::makeLabel(this, QStringLiteral("KeyName(%1)").arg(i), QString::fromLatin1(kKeyLines[i].key));
        // font() hands out the label's current font, so the bold version is made on a copy and set
        // back; the family and size stay as they were.
        QFont bold = KeyName[at]->font();
        bold.setBold(true);
        KeyName[at]->setFont(bold);
        KeyText[at] =
            plat::makeLabel(this, QStringLiteral("KeyText(%1)").arg(i), QString::fromLatin1(kKeyLines[i].text));
        KeyText[at]->setWordWrap(true);
        // Top alignment keeps the key beside the first line of its explanation when the text wraps
        // over several lines.
        keys->addWidget(KeyName[at], i, 0, Qt::AlignTop);
        keys->addWidget(KeyText[at], i, 1);
    }
    // Spare width goes to the explanations, so the key column stays as narrow as its labels.
    keys->setColumnStretch(1, 1);
    layout->addLayout(keys);
    for (int i = 0; i < kLines; ++i) {
        Line[static_cast<size_t>(i)] =
            plat::makeLabel(this, QStringLiteral("Line(%1)").arg(i), QString::fromLatin1(kLineTexts[i]));
        Line[static_cast<size_t>(i)]->setWordWrap(true);
        layout->addWidget(Line[static_cast<size_t>(i)]);
    }

    Label2 = plat::makeLabel(this, QStringLiteral("Label2"), QStringLiteral("Color description"));
    layout->addWidget(Label2);
    auto* legend = new QHBoxLayout;
    for (int i = 0; i < kColours; ++i) {
        QLabel* swatch =
            plat::makeLabel(this, QStringLiteral("Colour(%1)").arg(i), QString::fromLatin1(kColourLines[i].text));
        swatch->setAlignment(Qt::AlignCenter);
        // A label does not normally paint its own background; without this the Window colour set
        // below would not show.
        swatch->setAutoFillBackground(true);
        swatch->setFrameShape(QFrame::Box);
        swatch->setMinimumWidth(70);
        QPalette p = swatch->palette();
        p.setColor(QPalette::Window, kColourLines[i].colour);
        // Black text is fixed along with the background, since a dark desktop theme would
        // otherwise put light text on the white or yellow swatches.
        p.setColor(QPalette::WindowText, Qt::black);
        swatch->setPalette(p);
        Colour[static_cast<size_t>(i)] = swatch;
        legend->addWidget(swatch);
    }
    legend->addStretch(1);
    layout->addLayout(legend);

    Check1 = plat::makeCheck(this, QStringLiteral("Check1"), QStringLiteral("Hide Screen"));
    Check2 = plat::makeCheck(
        this, QStringLiteral("Check2"), QStringLiteral("Turn on the Turbo key and Tenvora will press Enter for you"));
    layout->addWidget(Check1);
    layout->addWidget(Check2);
    Command1 = plat::makeButton(this, QStringLiteral("Command1"), QStringLiteral("&OK"));
    Command1->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(Command1);
    layout->addLayout(buttons);

    // Only the user's click writes the configuration; the boxes set at loading do not.
    connect(Check1, &QCheckBox::clicked, this, [this] { Check1_Click(); });
    connect(Check2, &QCheckBox::clicked, this, [this] { Check2_Click(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    resize(560, sizeHint().height());
}

void frmHotKeys::Form_Load()
{
    // A value such as 5 becomes 0 in memory only; it reaches the configuration with the next
    // SaveConstants. TurboKey is not corrected in this way: anything other than 1 just shows as
    // unticked.
    if (LeagueConst.HideHotKeys != 0 && LeagueConst.HideHotKeys != 1)
        LeagueConst.HideHotKeys = 0;
    Check1->setChecked(LeagueConst.HideHotKeys == 1);
    Check2->setChecked(LeagueConst.TurboKey == 1);
}

void frmHotKeys::Check1_Click()
{
    LeagueConst.HideHotKeys = Check1->isChecked() ? 1 : 0;
    // SaveConstants takes no argument, so the new value must be in LeagueConst before the call.
    SaveConstants();
}

void frmHotKeys::Check2_Click()
{
    LeagueConst.TurboKey = Check2->isChecked() ? 1 : 0;
    SaveConstants();
}

void frmHotKeys::Command1_Click()
{
    accept();
}

void frmHotKeys::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Centred on the screen, at the size the layout has settled on.
    if (const QScreen* screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
}

void ShowHotKeys()
{
    frmHotKeys card(MainFormIfLoaded());
    // The constructor leaves both boxes unticked, so loading has to come before the card is shown.
    // The card lives on the stack and is gone when this function returns.
    card.Form_Load();
    plat::RunModal(card);
}
