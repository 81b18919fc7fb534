/*
 * Lets the secretary fill in and print a WIBC award application for a woman who bowled in the
 * loaded week. Form_Load lists the women and fills the league boxes from LeagueConst; picking a
 * name sends her week row and member record through StuffScores into the boxes, and the check
 * boxes keep each achievement in step with its choices. Values gathers the screen for
 * PrintWIBCCopies. The league block lives on in LeagueConst, which done writes out, while the
 * member data goes with the dialog. RetCode links the two: 26 after a print makes
 * ShowWibcAwardsForm open a fresh form.
 */
#include "awards/ui/frmAwardsForm.h"

#include "core/Constants.h"
#include "core/MasterRecords.h"
#include "core/State.h"
#include "core/UiServices.h"
#include "core/ui/EntryBoxes.h"
#include "core/ui/WindowServices.h"
#include "platform/Messages.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FormKeys.h"
#include "platform/ui/Modal.h"
#include "platform/ui/Printers.h"
#include "scoring/ui/PointBoxes.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int kHelpTopic = 11230;
// Compared with column 31 of a week row in Form_Load; rows with another value stay off the list.
constexpr int kFemale = 2;

// The league block's boxes as the first tab shows them, each with its label.
struct BlockBox {
    // Both the index into Text1 and the number of the league block field, so a wrong number here
    // loads and stores another field's text.
    int box;
    const char* label;
};
// The array order is the order on screen and for the keyboard; the box numbers need not ascend.
// Together with the secretary's boxes it covers 0 to 12, the mailing frame adds 13 to 17 and the
// second tab 18.
const BlockBox kLeagueBoxes[] = {{0, "League Code"}, {1, "Day/Time League Bowls"}, {3, "Association  Name"},
    {4, "Association #"}, {5, "Lg/Tourn Name"}, {12, "Lg/Tourn #"}, {6, "Center Name"}, {2, "Center Number"}};
const BlockBox kSecretaryBoxes[] = {
    {7, "Name"}, {8, "Title (WBA)"}, {9, "Address"}, {10, "City"}, {11, "State and Zip"}};

// Runs parallel to kLeftPoints: entry i of both describes the same row, whose check box is
// Check1(i).
const char* const kLeftAchievements[7] = {"75 Pins over avg. (Game)", "125 pins over avg. (Series)", "All Spare game",
    "Dutch 200", "Triple", "7-10 Split", "Big 4 split"};
const char* const kLeftPoints[7] = {"20", "20", "20", "20", "20", "100", "100"};
const char* const kRightAchievements[8] = {"200 Game (150 ave or less", "275-279 Game*", "400 Series (115 Avg or less)",
    "500 Series (140 Avg or less)", "600 Series (175 Avg or less", "700 Series*", "100 Pins over avg (Game)",
    "11 Strikes in a row"};

// One character per box. Typing does not go through the line edit's own handling: digitKey
// replaces the content and moves the focus on.
QLineEdit* makeDigit(QWidget* parent, const QString& name, const QString& accessible)
{
    QLineEdit* box = MakeEntryBox(parent, name, accessible, 1);
    box->setAlignment(Qt::AlignCenter);
    box->setFixedWidth(24);
    return box;
}

// The choices of achievement `i` of each frame.
std::vector<int> leftChoices(int i)
{
    // Check1 holds the seven achievements at 0 to 6 and then their choices in pairs: achievement 0
    // has 7 and 8, achievement 3 has 13 and 14, achievement 6 has 19 and 20. Check1_Click reverses
    // this with (index - 7) / 2, so both formulas must change together.
    return {7 + 2 * i, 8 + 2 * i};
}
std::vector<int> rightChoices(int i)
{
    // Check2 keeps its eight achievements at 0 to 7. Achievements 0 to 5 have pairs from 8 to 19,
    // but number 6 has three choices, which pushes those of number 7 to 23 and 24; the pair
    // formula would give 20 and 21 for number 6 and miss the third.
    if (i == 6)
        return {20, 21, 22};
    if (i == 7)
        return {23, 24};
    return {8 + 2 * i, 9 + 2 * i};
}

// The list's entries in alphabetical order whatever their case, as a sorted list box keeps them.
class NameItem : public QListWidgetItem {
public:
    using QListWidgetItem::QListWidgetItem;
    // QListWidget sorts its items through this operator once sorting is enabled.
    bool operator<(const QListWidgetItem& other) const override
    {
        // Names that differ only in case compare equal here, so the plain comparison below breaks
        // the tie and keeps their order fixed.
        const int c = text().compare(other.text(), Qt::CaseInsensitive);
        return c != 0 ? c < 0 : text() < other.text();
    }
};

// Turns box numbers into pointers, so that achievementChanged and choiceTicked serve both frames
// although Check1 and Check2 differ in size. The indexes are not range checked.
template <size_t N>
std::vector<QCheckBox*> boxesOf(const std::array<QCheckBox*, N>& all, const std::vector<int>& indexes)
{
    std::vector<QCheckBox*> out;
    for (int i : indexes)
        out.push_back(all[i]);
    return out;
}

} // namespace

void ShowWibcAwardsForm()
{
    // Cleared before the first round so that a 26 left by an earlier run has no effect.
    RetCode = 0;
    do {
        // A new dialog for each round is what empties the member, achievement and merchandise
        // boxes after a print; Form_Load then refills the league boxes from LeagueConst, so the
        // secretary need not type them again.
        frmAwardsForm form;
        form.Form_Load();
        plat::RunModal(form);
    } while (RetCode == 26);
}

// Builds the four tabs, then the button row, and makes the connections last, because the loops at
// the end go through Text1, Text3 and Text4 without a null test and need every box to exist. No
// data is read here; Form_Load must follow before the dialog is shown.
frmAwardsForm::frmAwardsForm()
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmAwardsForm"));
    setWindowTitle(QStringLiteral("WIBC  Awards"));
    keys_ = new plat::FormKeys(this);

    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    SSTab1->setAccessibleName(QStringLiteral("WIBC Award Form"));
    // Each section adds its controls as it builds them, and the finished list goes to
    // keys_->setOrder. A control not added here is missing from the keyboard order.
    QList<QWidget*> order;

    // ---- League Information ----
    auto* league = new QWidget;
    auto* leagueGrid = new QGridLayout(league);
    int row = 0;
    const auto blockBox = [&](QWidget* parent, QGridLayout* grid, int box, const QString& label, int r, int c) {
        const LeagueBlockField* f = FindLeagueBlockField(box);
        // The label is simplified for the accessible name, which collapses runs of spaces:
        // "Association  Name" is announced with a single space. A box without a league block field
        // gets 0 as its entry rule.
        Text1[box] = MakeEntryBox(parent, QStringLiteral("Text1(%1)").arg(box), label.simplified(), f ? f->accepts : 0);
        grid->addWidget(new QLabel(label, parent), r, c);
        grid->addWidget(Text1[box], r, c + 1);
    };
    for (const BlockBox& b : kLeagueBoxes) {
        blockBox(league, leagueGrid, b.box, QString::fromLatin1(b.label), row++, 0);
        order << Text1[b.box];
    }
    Option2[0] = plat::makeOption(league, QStringLiteral("Option2(0)"), QStringLiteral("Bowled in: League"));
    Option2[1] = plat::makeOption(league, QStringLiteral("Option2(1)"), QStringLiteral("     or Tournament"));
    leagueGrid->addWidget(Option2[0], row, 0);
    leagueGrid->addWidget(Option2[1], row++, 1);
    order << Option2[0] << Option2[1];
    auto* secretary = new QGroupBox(QStringLiteral("Provide Local Association Secretary info."), league);
    secretary->setObjectName(QStringLiteral("Frame1"));
    auto* secretaryGrid = new QGridLayout(secretary);
    int srow = 0;
    for (const BlockBox& b : kSecretaryBoxes) {
        blockBox(secretary, secretaryGrid, b.box, QString::fromLatin1(b.label), srow++, 0);
        order << Text1[b.box];
    }
    // The eight league boxes take rows 0 to 7 and the options row 8. This frame stands beside rows
    // 0 to 4 and the mailing frame beside rows 5 to 8.
    leagueGrid->addWidget(secretary, 0, 2, 5, 2);
    auto* mailing = new QGroupBox(QStringLiteral("Mail Awards to"), league);
    mailing->setObjectName(QStringLiteral("Frame2"));
    auto* mailingGrid = new QGridLayout(mailing);
    blockBox(mailing, mailingGrid, 13, QStringLiteral("Mail Awards to"), 0, 0);
    blockBox(mailing, mailingGrid, 14, QStringLiteral("Address"), 1, 0);
    mailingGrid->addWidget(new QLabel(QStringLiteral("City && State Zip"), mailing), 2, 0);
    auto* cityRow = new QHBoxLayout;
    const char* const cityNames[3] = {"City", "State", "Zip"};
    for (int i = 15; i <= 17; ++i) {
        const LeagueBlockField* f = FindLeagueBlockField(i);
        Text1[i] = MakeEntryBox(mailing, QStringLiteral("Text1(%1)").arg(i),
            QStringLiteral("Mail Awards to ") + QString::fromLatin1(cityNames[i - 15]), f->accepts);
        cityRow->addWidget(Text1[i]);
    }
    mailingGrid->addLayout(cityRow, 2, 1);
    leagueGrid->addWidget(mailing, 5, 2, 4, 2);
    order << Text1[13] << Text1[14] << Text1[15] << Text1[16] << Text1[17];
    SSTab1->addTab(league, QStringLiteral("League Information"));

    // ---- Qualifying for awards ----
    auto* member = new QWidget;
    auto* memberGrid = new QGridLayout(member);
    List1 = new QListWidget(member);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setAccessibleName(QStringLiteral("Women of the week"));
    List1->setSortingEnabled(true);
    memberGrid->addWidget(List1, 0, 0, 8, 1);
    // There is no box 3, so Text2[3] stays null and loops over the whole of Text2 have to test the
    // pointer.
    const std::pair<int, const char*> memberBoxes[] = {
        {0, "Member's Name"}, {1, "Social Security #"}, {2, "Current Average"}, {4, "Day Phone"}};
    int mrow = 0;
    for (const auto& [i, label] : memberBoxes) {
        Text2[i] = MakeEntryBox(member, QStringLiteral("Text2(%1)").arg(i), QString::fromLatin1(label), i == 0 ? 30 : 0);
        memberGrid->addWidget(new QLabel(QString::fromLatin1(label), member), mrow, 1);
        memberGrid->addWidget(Text2[i], mrow++, 2, 1, 3);
    }
    // Stands among the Text1 boxes but is member data: StuffAwardFields and Form_Load stop at 17,
    // so the address is printed through Values and never reaches LeagueConst.
    Text1[18] = MakeEntryBox(member, QStringLiteral("Text1(18)"), QStringLiteral("Email Address"), 0);
    memberGrid->addWidget(new QLabel(QStringLiteral("Email Address"), member), mrow, 1);
    memberGrid->addWidget(Text1[18], mrow++, 2, 1, 3);

    // Fills `count` consecutive elements of the given array from `first` on. The array is a
    // generic parameter because Text2 and Text4 have different sizes.
    const auto digitRow = [&](const QString& label, auto& boxes, const QString& name, int first, int count) {
        auto* line = new QHBoxLayout;
        for (int k = 0; k < count; ++k) {
            boxes[first + k] = makeDigit(member, QStringLiteral("%1(%2)").arg(name).arg(first + k),
                QStringLiteral("%1 %2").arg(label).arg(k + 1));
            line->addWidget(boxes[first + k]);
        }
        line->addStretch();
        return line;
    };
    auto* dateLine = digitRow(QStringLiteral("Date Bowled"), Text4, QStringLiteral("Text4"), 0, 8);
    memberGrid->addWidget(new QLabel(QStringLiteral("Date Bowled"), member), mrow, 1);
    memberGrid->addLayout(dateLine, mrow++, 2, 1, 3);
    auto* scores = new QGridLayout;
    const char* const scoreLabels[6] = {
        "Game 1", "Game 2", "Game 3", "Series Total", "Average for Award", "Games in Average"};
    for (int g = 0; g < 6; ++g) {
        auto* caption = new QLabel(QString::fromLatin1(scoreLabels[g]), member);
        // Kept apart from the other captions because its text changes with the average rule chosen
        // in Option1.
        if (g == 4) {
            Label7 = caption;
            Label7->setObjectName(QStringLiteral("Label7"));
        }
        scores->addWidget(caption, 0, g);
        // Six groups of three from 5 on: the games take 5 to 13, the series 14 to 16, the average
        // 17 to 19 and the games in the average 20 to 22. Option1_Click writes to 17 to 19 by
        // number, so moving a group breaks it.
        scores->addLayout(
            digitRow(QString::fromLatin1(scoreLabels[g]), Text2, QStringLiteral("Text2"), 5 + 3 * g, 3), 1, g);
    }
    memberGrid->addLayout(scores, mrow++, 1, 1, 4);
    auto* idLine = new QHBoxLayout;
    idLine->addLayout(digitRow(QStringLiteral("National ID# first part"), Text2, QStringLiteral("Text2"), 23, 5));
    idLine->addWidget(new QLabel(QStringLiteral("---"), member));
    idLine->addLayout(digitRow(QStringLiteral("National ID# second part"), Text2, QStringLiteral("Text2"), 28, 7));
    memberGrid->addWidget(new QLabel(QStringLiteral("National ID#"), member), mrow, 1);
    memberGrid->addLayout(idLine, mrow++, 2, 1, 3);
    auto* rule = new QGroupBox(QStringLiteral("Average rule"), member);
    rule->setObjectName(QStringLiteral("Frame3"));
    auto* ruleLine = new QHBoxLayout(rule);
    const char* const ruleCaptions[3] = {
        "Current Avg This league", "Last seasons final Average", "Highest final avg last season"};
    for (int i = 0; i < 3; ++i) {
        Option1[i] = plat::makeOption(rule, QStringLiteral("Option1(%1)").arg(i), QString::fromLatin1(ruleCaptions[i]));
        ruleLine->addWidget(Option1[i]);
        // Uses clicked, which setChecked does not emit. StuffScores can therefore select the rule
        // without Option1_Click running and replacing the average digits it has just filled in.
        connect(Option1[i], &QRadioButton::clicked, this, [this, i] { Option1_Click(i); });
    }
    memberGrid->addWidget(rule, mrow++, 1, 1, 4);
    order << Text2[0] << List1 << Text2[1] << Text2[2] << Text2[4] << Text1[18];
    for (QLineEdit* box : Text4)
        order << box;
    for (int i = 5; i <= 34; ++i)
        order << Text2[i];
    for (QRadioButton* o : Option1)
        order << o;
    SSTab1->addTab(member, QStringLiteral("Qualifying for awards"));

    // ---- Achievement/choices ----
    auto* achievements = new QWidget;
    auto* achievementLayout = new QGridLayout(achievements);
    auto* left = new QGroupBox(QStringLiteral("[ Achievement ]"), achievements);
    left->setObjectName(QStringLiteral("Frame4"));
    auto* leftGrid = new QGridLayout(left);
    leftGrid->addWidget(new QLabel(QStringLiteral("Emblem"), left), 0, 1);
    leftGrid->addWidget(new QLabel(QStringLiteral("Points"), left), 0, 2);
    for (int i = 0; i < 7; ++i) {
        Check1[i] =
            plat::makeCheck(left, QStringLiteral("Check1(%1)").arg(i), QString::fromLatin1(kLeftAchievements[i]));
        Check1[7 + 2 * i] = plat::makeCheck(left, QStringLiteral("Check1(%1)").arg(7 + 2 * i), QStringLiteral("OR"));
        Check1[8 + 2 * i] =
            plat::makeCheck(left, QStringLiteral("Check1(%1)").arg(8 + 2 * i), QString::fromLatin1(kLeftPoints[i]));
        leftGrid->addWidget(Check1[i], i + 1, 0);
        leftGrid->addWidget(Check1[7 + 2 * i], i + 1, 1);
        leftGrid->addWidget(Check1[8 + 2 * i], i + 1, 2);
        order << Check1[i] << Check1[7 + 2 * i] << Check1[8 + 2 * i];
    }
    auto* right = new QGroupBox(QStringLiteral("[ Achievement ]"), achievements);
    right->setObjectName(QStringLiteral("Frame5"));
    auto* rightGrid = new QGridLayout(right);
    rightGrid->addWidget(new QLabel(QStringLiteral("Pin"), right), 0, 1);
    rightGrid->addWidget(new QLabel(QStringLiteral("Points"), right), 0, 3);
    for (int i = 0; i < 8; ++i) {
        Check2[i] =
            plat::makeCheck(right, QStringLiteral("Check2(%1)").arg(i), QString::fromLatin1(kRightAchievements[i]));
        rightGrid->addWidget(Check2[i], i + 1, 0);
        order << Check2[i];
        const std::vector<int> choices = rightChoices(i);
        for (size_t c = 0; c < choices.size(); ++c) {
            const int k = choices[c];
            // The last choice in a row is the points box and the ones before it read "OR". Where
            // "OR" does not tell what is chosen, the accessible name below says it.
            QString caption = c + 1 == choices.size() ? QStringLiteral("100") : QStringLiteral("OR");
            if (i == 6 && c == 0)
                caption = QStringLiteral("Emblem");
            Check2[k] = plat::makeCheck(right, QStringLiteral("Check2(%1)").arg(k), caption);
            if (i == 6 && c == 1)
                Check2[k]->setAccessibleName(QStringLiteral("Watch"));
            if (i == 7 && c == 0)
                Check2[k]->setAccessibleName(QStringLiteral("Plaque"));
            // Three choices take columns 1, 2 and 3; two take 1 and 3, which keeps the points
            // boxes of all rows under the "Points" heading.
            rightGrid->addWidget(Check2[k], i + 1, choices.size() == 3 ? 1 + static_cast<int>(c) : (c == 0 ? 1 : 3));
            order << Check2[k];
        }
    }
    achievementLayout->addWidget(left, 0, 0);
    achievementLayout->addWidget(right, 0, 1);
    achievementLayout->addWidget(
        new QLabel(QStringLiteral("* 275-297 game and 400,500,600,700 series awards are limited to one per member per "
                                  "season per association."),
            achievements),
        1, 0, 1, 2);
    achievementLayout->addWidget(
        new QLabel(
            QStringLiteral("** 100 Pins over average; 11 Strikes in a row are limited to one per member per season."),
            achievements),
        2, 0, 1, 2);
    for (int i = 0; i < 7; ++i) {
        // Uses toggled, so ticks set by code count as well: when achievementChanged ticks the
        // first choice, the handler of that choice runs and clears the others.
        connect(Check1[i], &QCheckBox::toggled, this, [this, i] { Check1_Click(i); });
        for (int k : leftChoices(i))
            connect(Check1[k], &QCheckBox::toggled, this, [this, k] { Check1_Click(k); });
    }
    for (int i = 0; i < 8; ++i) {
        connect(Check2[i], &QCheckBox::toggled, this, [this, i] { Check2_Click(i); });
        for (int k : rightChoices(i))
            connect(Check2[k], &QCheckBox::toggled, this, [this, k] { Check2_Click(k); });
    }
    SSTab1->addTab(achievements, QStringLiteral("Achievement/choices"));

    // ---- Merchandise order form ----
    auto* merchandise = new QWidget;
    auto* merchandiseGrid = new QGridLayout(merchandise);
    merchandiseGrid->addWidget(
        new QLabel(QStringLiteral("Select merchandise item and complete the following:"), merchandise), 0, 0, 1, 6);
    merchandiseGrid->addWidget(new QLabel(QStringLiteral("I wish to order"), merchandise), 1, 2, 1, 4);
    const char* const heads[5] = {"Points", "Catalog #", "Quantity", "Catalog #", "Quantity"};
    for (int h = 0; h < 5; ++h)
        merchandiseGrid->addWidget(new QLabel(QString::fromLatin1(heads[h]), merchandise), 2, 1 + h);
    const char* const rows[3] = {"Number of points earned on this application",
        "Number of points stored previously at WIBC", "Number of points redeemed"};
    // The groups add up to 13 boxes per row, so the three rows start at 0, 13 and 26 and Text3
    // ends at 38. digitKey relies on that total of 39.
    const int groupSizes[5] = {3, 3, 2, 3, 2};
    for (int r = 0; r < 3; ++r) {
        merchandiseGrid->addWidget(new QLabel(QString::fromLatin1(rows[r]), merchandise), 3 + r, 0);
        int at = 13 * r;
        for (int g = 0; g < 5; ++g) {
            auto* line = new QHBoxLayout;
            for (int k = 0; k < groupSizes[g]; ++k, ++at) {
                Text3[at] = makeDigit(merchandise, QStringLiteral("Text3(%1)").arg(at),
                    QStringLiteral("%1 %2 %3")
                        .arg(QString::fromLatin1(rows[r]), QString::fromLatin1(heads[g]))
                        .arg(k + 1));
                line->addWidget(Text3[at]);
                order << Text3[at];
            }
            merchandiseGrid->addLayout(line, 3 + r, 1 + g);
        }
    }
    Text5 = new QLineEdit(merchandise);
    Text5->setObjectName(QStringLiteral("Text5"));
    Text5->setAccessibleName(QStringLiteral("Enclosed amount"));
    SelectAllOnEntry(Text5);
    merchandiseGrid->addWidget(new QLabel(QStringLiteral("Enclosed amount"), merchandise), 6, 0);
    merchandiseGrid->addWidget(Text5, 6, 1, 1, 2);
    order << Text5;
    SSTab1->addTab(merchandise, QStringLiteral("Merchandise order form"));

    // ---- Below the tabs ----
    Check3 = plat::makeCheck(this, QStringLiteral("Check3"), QStringLiteral("Turn off legal/continuous paper"));
    Check3->setToolTip(QStringLiteral("Click this box if you use a dot matrix printer"));
    connect(Check3, &QCheckBox::clicked, this, [this] { Check3_Click(); });
    Command2 = plat::makeButton(this, QStringLiteral("Command2"), QStringLiteral("&Print Award Form"));
    Command4 = plat::makeButton(this, QStringLiteral("Command4"), QStringLiteral("Printer &Setup"));
    Command3 = plat::makeButton(this, QStringLiteral("Command3"), QStringLiteral("&Help"));
    Command1 = plat::makeButton(this, QStringLiteral("Command1"), QStringLiteral("E&xit"));
    // A freshly opened form has no name yet; the textChanged connection on Text2(0) enables the
    // button.
    Command2->setEnabled(false);
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });
    order << Check3 << Command2 << Command4 << Command3 << Command1;
    // Enter goes forward: never onto the buttons that open other windows or leave.
    keys_->skipOnEnter(Command4);
    keys_->skipOnEnter(Command3);
    keys_->skipOnEnter(Command1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Check3);
    buttons->addStretch();
    for (QPushButton* b : {Command2, Command4, Command3, Command1})
        buttons->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(SSTab1);
    layout->addLayout(buttons);
    keys_->setOrder(order);

    // Both signals are needed: currentRowChanged follows the keyboard, while itemClicked also
    // answers a click on the row that is already current, which reloads that bowler over any
    // edits. A click on another row runs List1_Click twice with the same result.
    connect(List1, &QListWidget::itemClicked, this, [this] { List1_Click(); });
    connect(List1, &QListWidget::currentRowChanged, this, [this](int r) {
        // Row -1 means that no row is current, so there is no bowler to load.
        if (r >= 0)
            List1_Click();
    });
    // The print button wakes once a name is there and stays awake.
    connect(Text2[0], &QLineEdit::textChanged, this, [this](const QString& text) {
        if (!text.isEmpty())
            Command2->setEnabled(true);
    });

    // Boxes: whole text selected under the mouse, trimmed when left; the league block reaches the
    // configuration as it is left.
    for (QLineEdit* box : Text1) {
        box->installEventFilter(this);
        // Trims first, because StuffAwardFields reads the texts back from the boxes and would
        // otherwise store the blanks.
        keys_->onLeave(box, [this, box] {
            box->setText(box->text().trimmed());
            StuffAwardFields();
        });
    }
    for (QLineEdit* box : Text2)
        if (box) {
            box->installEventFilter(this);
            keys_->onLeave(box, [box] { box->setText(box->text().trimmed()); });
        }
    for (QLineEdit* box : Text3) {
        box->installEventFilter(this);
        keys_->onLeave(box, [box] { box->setText(box->text().trimmed()); });
    }
    for (QLineEdit* box : Text4)
        box->installEventFilter(this);
    // Enter in the last box of the block goes on to the member's name on the next tab.
    keys_->onEnter(Text2[0], [this] { SSTab1->setCurrentIndex(1); });
    for (QRadioButton* o : Option2)
        connect(o, &QRadioButton::toggled, this, [this] { StuffAwardFields(); });
}

// Must run once after construction. It fills the list, then the league boxes, the options and the
// date, and leaves the member boxes empty. RecNo and the bowler globals are left at the last row
// looked at.
void frmAwardsForm::Form_Load()
{
    List1->clear();
    {
        // Lives for this block only, so it spans every GetBowlerRec call made while the list is
        // filled and is released before the rest of the form is loaded.
        const MasterRecordsInMemory records;
        const auto consider = [this](const WeekRow& row) {
            // GetBowlerRec takes its record number from the global RecNo and leaves the names in
            // globals, so RecNo has to be set first for each row.
            RecNo = static_cast<int16_t>(row[0]);
            GetBowlerRec();
            // The nickname is used for the list only, and only if there is one; StuffScores hands
            // BowlerName to the form.
            const QString name =
                (LeagueConst.UseNicknames == 1 && !BowlerNickName.isEmpty() ? BowlerNickName : BowlerName).trimmed();
            if (name.isEmpty() || name.toUpper().contains(QStringLiteral("BLIND"))
                || name.contains(QStringLiteral("VACANT")) || static_cast<int>(row[31]) != kFemale)
                return;
            auto* item = new NameItem(name);
            // Sorting moves the rows about, so the item carries its record number and StuffScores
            // finds the bowler by that, not by row or name. Nothing filters duplicates: a bowler
            // who stands in two slots of the week is listed twice with the same number.
            item->setData(Qt::UserRole, static_cast<int>(row[0]));
            List1->addItem(item);
        };
        // Teams, bowlers and substitutes count from 1, and BowlerWeek takes the bowler before the
        // team.
        for (int t = 1; t <= NumTeams; ++t)
            for (int p = 1; p <= BowlersPerTeam; ++p)
                consider(BowlerWeek[p][t]);
        for (int s = 1; s <= NumSubs; ++s)
            consider(SubWeek[s]);
    }
    // Signals are blocked so that clearing the selection does not reach the handlers connected to
    // the list.
    List1->blockSignals(true);
    List1->setCurrentRow(-1);
    List1->clearSelection();
    List1->blockSignals(false);
    CentreOnScreen(this);
    for (int i = 0; i <= 17; ++i)
        Text1[i]->setText(LeagueBlockText(LeagueConst, i));
    // Any value other than zero becomes 1, the same value the check box stores.
    if (LeagueConst.NoLegalPaper != 0)
        LeagueConst.NoLegalPaper = 1;
    Check3->setChecked(LeagueConst.NoLegalPaper != 0);
    // Has to come after the league boxes and Check3 are filled: setting the option emits toggled,
    // which runs StuffAwardFields and copies all of them into LeagueConst. Run earlier, it would
    // overwrite the stored block with empty boxes. A stored -1 means league, and any other value
    // selects tournament.
    Option2[LeagueConst.BowledInLeague == -1 ? 0 : 1]->setChecked(true);
    const std::array<QString, 8> date = WibcDateBoxes(WeekDate);
    for (int i = 0; i < 8; ++i)
        Text4[i]->setText(date[i]);
    // A choice can be ticked only while its achievement is; with nothing ticked yet, all choices
    // start disabled.
    for (int i = 0; i < 7; ++i)
        for (int k : leftChoices(i))
            Check1[k]->setEnabled(false);
    for (int i = 0; i < 8; ++i)
        for (int k : rightChoices(i))
            Check2[k]->setEnabled(false);
    SSTab1->setCurrentIndex(0);
}

// Loads the bowler of the current list row into the second tab. Without a current row, or if
// FindBowler does not find the record, the boxes keep what they show.
void frmAwardsForm::StuffScores()
{
    QListWidgetItem* item = List1->currentItem();
    if (!item)
        return;
    RecNo = static_cast<int16_t>(item->data(Qt::UserRole).toInt());
    FindBowler();
    if (RecFound == 0)
        return;
    // FindBowler leaves the position in globals: a team index above 0 means a team slot, otherwise
    // the row comes from the substitutes. The copy stays in row_ because Option1_Click works out
    // the average from it later.
    row_ = TeamIdx > 0 ? BowlerWeek[BowlerIdx][TeamIdx] : SubWeek[SubIdx];
    GetBowlerRec();
    // The copy outlives the shared record buffer, and Values takes the address lines from it at
    // print time, since no box shows them.
    member_ = BowlerRecBuf;
    // The leading :: is needed because this method hides the free function of the same name, which
    // does the calculation.
    const WibcMemberData d = ::StuffScores(row_, member_, BowlerName.trimmed(), LeagueConst.GamesPerSession);
    Text2[2]->setText(d.CurrentAverage);
    Text2[0]->setText(d.Name);
    Text2[1]->setText(d.SocialSecurity);
    Text2[4]->setText(d.DayPhone);
    for (int i = 5; i <= 34; ++i)
        Text2[i]->setText(d.Boxes[i]);
    // setChecked does not run Option1_Click, so the caption is set by hand on the next line.
    Option1[d.AverageOption]->setChecked(true);
    Label7->setText(WibcAverageCaption(d.AverageOption));
}

void frmAwardsForm::List1_Click()
{
    if (!List1->currentItem())
        return;
    StuffScores();
    Command1->setText(QStringLiteral("&Cancel"));
    // Makes Command1_Click ask before leaving; a successful print clears it again.
    memberChosen_ = true;
}

void frmAwardsForm::Option1_Click(int index)
{
    Label7->setText(WibcAverageCaption(index));
    const QString text = WibcAverageText(row_, index);
    // One character per box: "145" gives 1, 4 and 5 in Text2(17) to Text2(19). For a shorter text
    // mid returns an empty string, which clears the remaining boxes.
    for (int k = 0; k < 3; ++k)
        Text2[17 + k]->setText(text.mid(k, 1));
}

// Unticking an achievement clears and disables its choices, so none stays ticked without it.
// Ticking enables them and, with tickFirst, also ticks the first as the default.
void frmAwardsForm::achievementChanged(QCheckBox* achievement, const std::vector<QCheckBox*>& choices, bool tickFirst)
{
    const bool on = achievement->isChecked();
    for (QCheckBox* c : choices) {
        if (!on)
            c->setChecked(false);
        c->setEnabled(on);
    }
    if (on && tickFirst)
        choices.front()->setChecked(true);
}

void frmAwardsForm::choiceTicked(QCheckBox* choice, const std::vector<QCheckBox*>& choices)
{
    // Clearing the other boxes below emits toggled for each of them and comes back here; this
    // return ends that chain. It also lets the user untick a choice without another taking its
    // place, so none may be ticked.
    if (!choice->isChecked())
        return;
    for (QCheckBox* c : choices)
        if (c != choice)
            c->setChecked(false);
}

void frmAwardsForm::Check1_Click(int index)
{
    if (index < 7) {
        achievementChanged(Check1[index], boxesOf(Check1, leftChoices(index)), true);
        return;
    }
    // Integer division finds the achievement of either box in a pair: 13 and 14 both give 3, since
    // 6 / 2 and 7 / 2 are 3.
    choiceTicked(Check1[index], boxesOf(Check1, leftChoices((index - 7) / 2)));
}

void frmAwardsForm::Check2_Click(int index)
{
    if (index < 8) {
        // Achievement 6, the one with three choices, gets no default: its choices are enabled and
        // the user has to pick.
        achievementChanged(Check2[index], boxesOf(Check2, rightChoices(index)), index != 6);
        return;
    }
    // The reverse of rightChoices: 23 and 24 belong to 7, 20 to 22 belong to 6, and below that 15
    // gives (15 - 8) / 2 = 3, whose choices are 14 and 15.
    const int achievement = index >= 23 ? 7 : index >= 20 ? 6 : (index - 8) / 2;
    choiceTicked(Check2[index], boxesOf(Check2, rightChoices(achievement)));
}

void frmAwardsForm::Check3_Click()
{
    LeagueConst.NoLegalPaper = Check3->isChecked() ? 1 : 0;
}

// Copies the first tab and the paper setting into LeagueConst in memory; the write to storage
// comes in done. It takes every box each time, so all of them must already be filled when it runs.
void frmAwardsForm::StuffAwardFields()
{
    for (int i = 0; i <= 17; ++i)
        StoreLeagueBlockText(LeagueConst, i, Text1[i]->text());
    LeagueConst.NoLegalPaper = Check3->isChecked() ? 1 : 0;
    LeagueConst.BowledInLeague = Option2[0]->isChecked() ? -1 : 0;
}

WibcAwardForm frmAwardsForm::Values() const
{
    WibcAwardForm f;
    for (size_t i = 0; i < Text1.size(); ++i)
        f.Text1[i] = Text1[i]->text();
    // The missing box 3 leaves its element of the form at the default.
    for (size_t i = 0; i < Text2.size(); ++i)
        if (Text2[i])
            f.Text2[i] = Text2[i]->text();
    for (size_t i = 0; i < Text3.size(); ++i)
        f.Text3[i] = Text3[i]->text();
    for (size_t i = 0; i < Text4.size(); ++i)
        f.Text4[i] = Text4[i]->text();
    f.Text5 = Text5->text();
    // Passes on both states of each box, ticked and enabled, so the printing code can tell an open
    // choice from one whose achievement is not ticked.
    for (size_t i = 0; i < Check1.size(); ++i)
        f.Check1[i] = {Check1[i]->isChecked(), Check1[i]->isEnabled()};
    for (size_t i = 0; i < Check2.size(); ++i)
        f.Check2[i] = {Check2[i]->isChecked(), Check2[i]->isEnabled()};
    // With no rule selected this gives 0, the same as the first rule.
    f.Option1 = Option1[1]->isChecked() ? 1 : Option1[2]->isChecked() ? 2 : 0;
    f.BowledInLeague = Option2[0]->isChecked();
    f.Address1 = member_.Address1;
    f.City = member_.City;
    f.State = member_.State;
    f.Zip = member_.Zip;
    return f;
}

void frmAwardsForm::printCopies(int copies)
{
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const int printed = PrintWIBCCopies(Values(), copies);
    QGuiApplication::restoreOverrideCursor();
    // If nothing was printed the flag stays set, so leaving the dialog still asks first.
    if (printed > 0)
        memberChosen_ = false;
}

void frmAwardsForm::Command2_Click()
{
    Command1->setText(QStringLiteral("&OK"));
    // Stores the block even if the copies question is then cancelled. A button reached by its Alt
    // shortcut may leave the focus in the box being edited, whose own leaving step has then not
    // run.
    StuffAwardFields();
    const int copies = AskAwardCopies();
    if (copies == 0)
        return;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const int printed = PrintWIBCCopies(Values(), copies);
    QGuiApplication::restoreOverrideCursor();
    // A printer that took nothing leaves the application as it is, to print again.
    if (printed == 0)
        return;
    memberChosen_ = false;
    // Has to be set before accept ends the modal loop, because ShowWibcAwardsForm tests it as soon
    // as RunModal returns.
    RetCode = 26;
    accept();
}

void frmAwardsForm::Command4_Click()
{
    // The result is a number of copies. Above zero it prints at once, and unlike Command2_Click
    // the dialog stays open with the application still filled in.
    const int copies = plat::choosePrinter(this);
    if (copies > 0)
        printCopies(copies);
}

void frmAwardsForm::Command3_Click()
{
    ShowHelpTopic(kHelpTopic);
}

void frmAwardsForm::Command1_Click()
{
    StuffAwardFields();
    RetCode = 0;
    // The caption doubles as state: List1_Click sets "&Cancel" and Command2_Click sets "&OK", so a
    // changed caption text has to be changed here too.
    if (Command1->text() != QStringLiteral("&OK") && memberChosen_) {
        AskYesNo(MsgTitle, QStringLiteral("Do you really wish to abort?"));
        // AskYesNo leaves its answer in the global MsgAnswer. Anything but yes keeps the dialog
        // open with all entries.
        if (MsgAnswer != plat::IDYES)
            return;
    }
    reject();
}

// accept and reject both end here, as do Escape and the title bar's close button through reject.
// The league block is therefore saved on a cancel too, and just the member data is dropped;
// RetCode 27 skips the save.
void frmAwardsForm::done(int result)
{
    if (RetCode != 27)
        SaveConstants();
    QDialog::done(result);
}

// Handles a key for the one-character boxes. True means the key is used up and must not reach the
// line edit; false leaves it to the normal handling, as for the name, phone and league boxes.
bool frmAwardsForm::digitKey(QLineEdit* box, QKeyEvent* key)
{
    // std::find returns the end when the box is not in the array, so the index then equals the
    // array size and fails the range tests below: 8 for Text4, 39 for Text3.
    const int scores = static_cast<int>(std::find(Text2.begin(), Text2.end(), box) - Text2.begin());
    const int date = static_cast<int>(std::find(Text4.begin(), Text4.end(), box) - Text4.begin());
    const int order = static_cast<int>(std::find(Text3.begin(), Text3.end(), box) - Text3.begin());
    const bool isScore = scores >= 5 && scores <= 34;
    const bool isDate = date < 8;
    const bool isOrder = order < 39;
    if (!isScore && !isDate && !isOrder)
        return false;
    // Shortcuts such as Ctrl+C and the Alt keys of the buttons pass through untouched.
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    const bool first = (isScore && scores == 5) || (isDate && date == 0);
    if (key->key() == Qt::Key_Backspace) {
        const bool back = isOrder ? order >= 1 && order <= 32 : !first;
        if (!back)
            return false;
        // Steps to the previous box without deleting anything. In the first score box and the
        // first date box Backspace keeps its usual effect.
        keys_->moveFocus(false);
        return true;
    }
    if (key->key() == Qt::Key_Delete) {
        if (isOrder && order > 32)
            return false;
        box->del();
        keys_->moveFocus(true);
        return true;
    }
    const QString text = key->text();
    // Enter, Tab and the arrow keys carry no printable character and go on to the normal handling.
    if (text.size() != 1 || !text.at(0).isPrint())
        return false;
    const QChar c = text.at(0);
    if (c.isDigit() || c == u' ') {
        // Replaces the whole content wherever the cursor stands, so an already filled box can be
        // typed over. A space blanks a position and moves on just like a digit.
        box->setText(QString(c));
        keys_->moveFocus(true);
        return true;
    }
    // The merchandise boxes also take a point, but the focus stays where it is.
    if (c == u'.' && isOrder) {
        box->setText(QString(c));
        return true;
    }
    BeepUser();
    // Any other character is swallowed after the beep, so letters cannot get into these boxes from
    // the keyboard.
    return true;
}

bool frmAwardsForm::eventFilter(QObject* watched, QEvent* event)
{
    auto* box = qobject_cast<QLineEdit*>(watched);
    // QEvent::Enter is the mouse pointer moving onto the box, not the Enter key.
    if (box && event->type() == QEvent::Enter)
        box->selectAll();
    if (box && event->type() == QEvent::KeyPress && digitKey(box, static_cast<QKeyEvent*>(event)))
        return true;
    return QDialog::eventFilter(watched, event);
}
