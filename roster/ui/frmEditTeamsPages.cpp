// The team editor's fourth tab, "&Single Screen Teams and Bowlers": one team, one bowler or one
// bowler's address and card data as a page. A page keeps nothing of its own: each value is read
// from its grid row and every change goes straight back into that row (a key in a number box, a
// click on an option, leaving an address box), so OK, a Save button or leaving the tab needs no
// further step. Also the toolbar's "&Find", which moves the current grid to a chosen name.
#include "roster/ui/frmEditTeams.h"

#include "core/State.h"
#include "core/UiServices.h"
#include "platform/OldRuntime.h"
#include "platform/ui/GridView.h"
#include "platform/ui/Modal.h"
#include "roster/FindNames.h"
#include "roster/ui/frmFindTeamBowler.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

using namespace roster;

namespace {

// Gives the widget its object name and its accessible name and hands the same pointer back, so
// that a new widget can be made, named and stored in one expression. Ownership stays with the
// parent passed to the widget's constructor.
template <class W>
W* named(W* widget, const QString& name, const QString& accessible)
{
    widget->setObjectName(name);
    widget->setAccessibleName(accessible);
    return widget;
}

// A character typed as text (no Ctrl or Alt chord, no control character).
bool typedChar(const QKeyEvent* event, QChar& typed)
{
    // Arrow and function keys carry no text and fail on the size; Backspace carries a control
    // character and fails on isPrint(). `typed` is set just when the answer is true, so callers
    // must not read it after false.
    const QString text = event->text();
    if (text.size() != 1 || !text.at(0).isPrint() || (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
        return false;
    typed = text.at(0);
    return true;
}

// Qt gives the main Return key and the keypad's Enter separate codes; the pages treat both alike.
bool isEnter(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

// The order is bound to the team grid: caption i belongs to box Text4(i), which shows column i +
// kFirstTeamBoxCol. "Series" is entry 6 and so stands for column 9. Moving a caption without its
// column would label the wrong figure.
const char* const kTeamCaptions[27] = {
    "Game 1", "Game 2", "Game 3", "Game 4", "Game 5", "Game 6", "Series", "Scratch totals", "Handicap totals",
    "Games won today", "Current number of wins", "Current number of losses", "Season number of wins",
    "Season number of losses", "Peterson Points", "Games Bowled", "High game scratch", "High game handicap",
    "High series scratch", "High series handicap", "Division (0 - 9)", "Hndcp Game 1", "Hndcp Game 2", "Hndcp Game 3",
    "Hndcp Game 4", "Hndcp Game 5", "Hndcp Game 6"};

// Caption j belongs to Text5(j) and column j + kFirstBowlerBoxCol; "No. of Games", entry 8, is
// column 15. The fixed box numbers in pageFigures, showPageFigures and recalculatesOnLeaving rest
// on this order too.
const char* const kBowlerCaptions[28] = {
    "Game 1", "Game 2", "Game 3", "Game 4", "Game 5", "Game 6", "Series", "Total", "No. of Games", "Book Average",
    "Last Weeks Average", "Current average", "Current handicap", "Last weeks handicap", "High scratch game",
    "High handicap game", "High scratch series", "High handicap series", "Points won today", "Games/points won",
    "Games/points lost", "Division number", "# of 175 games", "# of 200 games", "# of 450 series", "# of 500 series",
    "# of 600 series", "# of 700 series"};

constexpr int kFirstTeamBoxCol = 3;
constexpr int kFirstBowlerBoxCol = 7;
// These four are positions in Text6, not grid columns. kCardBoxCol turns them into columns: the
// city box 7 is column 9, the phone box 10 is column 13.
constexpr int kCityBox = 7;
constexpr int kStateBox = 8;
constexpr int kPhoneBox = 10;
constexpr int kEMailBox = 13;

// The address-grid column of each box of the sanction card page.
constexpr int kCardBoxCol[14] = {19, 20, 4, 2, 3, 7, 8, 9, 10, 11, 13, 21, 22, 23};

// The boxes whose change recomputes the series and the temporary average when left: the games,
// "Total", "No. of Games" and "Current average".
bool recalculatesOnLeaving(int index) { return index <= 5 || index == 7 || index == 8 || index == 11; }

// The fee options in their order on the page: this league, another league, the local
// association, not paid; the stored codes put "not paid" first.
int feeCodeOfOption(int option) { return (option + 1) % 4; }

// Flags lie in the bowler grid as text. The page compares with exactly this word, so a blank cell
// or another spelling counts as off.
const QString kTrueText = QStringLiteral("True");
const QString kFalseText = QStringLiteral("False");

QString flagText(bool on) { return on ? kTrueText : kFalseText; }

// The colours of the gender options: the bowler grid's row colours by sex code.
const QColor kMaleColour(0, 255, 255);
const QColor kFemaleColour(255, 192, 255);
// The darker pair replaces the two colours above while "Junior" is ticked (colourGenderOptions).
const QColor kJuniorMaleColour(0, 192, 192);
const QColor kJuniorFemaleColour(255, 0, 255);

// A child widget does not paint its own background unless autoFillBackground is on. Both palette
// roles are set because it depends on the widget and the style which of them is painted from.
void setBackground(QWidget* w, const QColor& colour)
{
    w->setAutoFillBackground(true);
    QPalette palette = w->palette();
    palette.setColor(QPalette::Window, colour);
    palette.setColor(QPalette::Button, colour);
    w->setPalette(palette);
}

// A chooser's list of entries, each carrying a number.
void addEntry(QComboBox* combo, const QString& text, int number) { combo->addItem(text, number); }

// Places a caption and its box side by side. Each `col` takes two columns of the layout, the label
// at col * 2 and the box right of it: col 1 fills layout columns 2 and 3. Code that adds to the
// same layout by hand, as the card page does, must count in these doubled columns.
QLineEdit* box(QWidget* parent, const QString& name, const QString& caption, QGridLayout* grid, int row, int col)
{
    auto* label = new QLabel(caption, parent);
    auto* edit = named(new QLineEdit(parent), name, caption);
    label->setBuddy(edit);
    grid->addWidget(label, row, col * 2);
    grid->addWidget(edit, row, col * 2 + 1);
    return edit;
}

} // namespace

// ---- Building the tab ----

void frmEditTeams::buildRecordPages(QWidget* tab)
{
    auto* outer = new QVBoxLayout(tab);
    SSTab2 = named(new QTabWidget(tab), QStringLiteral("SSTab2"), QStringLiteral("Record pages"));
    outer->addWidget(SSTab2, 0, Qt::AlignHCenter);

    // Builds the top row the three pages share and returns the chooser and the number label
    // through the reference parameters. pageIndex picks the slot in BackButton and NextButton and
    // the name of the chooser; backNo names Back, and Next takes the number after it. For the
    // bowler page, 1 and 5 give Combo2, Command5 and Command6.
    const auto chooserRow = [this](QWidget* page, QVBoxLayout* layout, const QString& what, QComboBox*& combo, int pageIndex,
                                   int backNo, const QString& numberCaption, QLabel*& number, const QString& numberName) {
        auto* row = new QHBoxLayout;
        auto* caption = new QLabel(what, page);
        combo = named(new QComboBox(page), QStringLiteral("Combo%1").arg(pageIndex + 1), what);
        combo->setMinimumContentsLength(24);
        caption->setBuddy(combo);
        auto* back = named(new QPushButton(QStringLiteral("&Back"), page), QStringLiteral("Command%1").arg(backNo),
                           QStringLiteral("Back"));
        back->setToolTip(QStringLiteral("Hit F6 or click here to go back one set of teams"));
        auto* next = named(new QPushButton(QStringLiteral("&Next"), page), QStringLiteral("Command%1").arg(backNo + 1),
                           QStringLiteral("Next"));
        next->setToolTip(QStringLiteral("Hit F7 or click here to go ahead one set of teams"));
        // Push buttons in a QDialog are auto-default, so Enter could press one of them. On these
        // pages Enter moves on to the next field instead (pageEvent).
        for (QPushButton* b : {back, next})
            b->setAutoDefault(false);
        BackButton[static_cast<size_t>(pageIndex)] = back;
        NextButton[static_cast<size_t>(pageIndex)] = next;
        auto* numberLabel = new QLabel(numberCaption, page);
        number = named(new QLabel(page), numberName, numberCaption);
        number->setMinimumWidth(40);
        row->addWidget(caption);
        row->addWidget(combo);
        row->addWidget(back);
        row->addWidget(next);
        row->addSpacing(20);
        row->addWidget(numberLabel);
        row->addWidget(number);
        row->addStretch(1);
        layout->addLayout(row);
        // pageIndex is captured by value: the click comes long after this helper has returned.
        connect(back, &QPushButton::clicked, this, [this, pageIndex] { Back_Click(pageIndex); });
        connect(next, &QPushButton::clicked, this, [this, pageIndex] { Next_Click(pageIndex); });
        for (QWidget* w : {static_cast<QWidget*>(combo), static_cast<QWidget*>(back), static_cast<QWidget*>(next)})
            w->installEventFilter(this);
    };

    // "&Teams"
    {
        auto* page = new QWidget(SSTab2);
        auto* layout = new QVBoxLayout(page);
        chooserRow(page, layout, QStringLiteral("Team"), Combo1, 0, 3, QStringLiteral("Team No"), Label3, QStringLiteral("Label3"));
        auto* grid = new QGridLayout;
        layout->addLayout(grid);
        // Twenty-seven boxes in three columns of nine. Box 10 lands in row 1 of the second column
        // (10 % 9 and 10 / 9).
        for (int i = 0; i < 27; ++i) {
            QLineEdit* edit = box(page, QStringLiteral("Text4(%1)").arg(i), QString::fromLatin1(kTeamCaptions[i]), grid, i % 9, i / 9);
            const int len = TeamColumnMaxLen(i + kFirstTeamBoxCol);
            if (len > 0)
                edit->setMaxLength(len);
            edit->installEventFilter(this);
            // textEdited reports what the user types, not setText, so filling the page from the
            // grid neither writes back nor marks a change. The chooser's index can stand for the
            // row because StuffTeamText enters every team row, those with blank names included;
            // leaving rows out there would make this write into the wrong team.
            connect(edit, &QLineEdit::textEdited, this, [this, i](const QString& text) {
                const int index = Combo1->currentIndex();
                if (index < 0)
                    return;
                Grid1.setTextMatrix(index + kTeamHeadingRows, i + kFirstTeamBoxCol, text);
                markChanged();
            });
            Text4[static_cast<size_t>(i)] = edit;
        }
        layout->addStretch(1);
        SSTab2->addTab(page, QStringLiteral("&Teams"));
    }

    // "&Bowlers"
    {
        auto* page = new QWidget(SSTab2);
        auto* layout = new QVBoxLayout(page);
        chooserRow(page, layout, QStringLiteral("Bowler"), Combo2, 1, 5, QStringLiteral("Record No."), Label5,
                   QStringLiteral("Label5"));
        auto* grid = new QGridLayout;
        layout->addLayout(grid);
        // Twenty-eight boxes in columns of ten; box 23 lands in row 3 of the third column.
        for (int j = 0; j < 28; ++j) {
            QLineEdit* edit = box(page, QStringLiteral("Text5(%1)").arg(j), QString::fromLatin1(kBowlerCaptions[j]), grid, j % 10, j / 10);
            const int len = BowlerColumnMaxLen(j + kFirstBowlerBoxCol);
            if (len > 0)
                edit->setMaxLength(len);
            edit->installEventFilter(this);
            // The bowler chooser leaves out rows without a record or a name, so its index says
            // nothing about the row. The row is looked up by the record number the page shows, and
            // with no record shown the typing stays in the box.
            connect(edit, &QLineEdit::textEdited, this, [this, j](const QString& text) {
                const int row = bowlerPageRow();
                if (row < 0)
                    return;
                Grid2.setTextMatrix(row, j + kFirstBowlerBoxCol, text);
                markChanged();
            });
            Text5[static_cast<size_t>(j)] = edit;
        }
        auto* flags = new QHBoxLayout;
        layout->addLayout(flags);
        auto* averages = named(new QGroupBox(QStringLiteral("[ Averages ]"), page), QStringLiteral("Frame2"), QStringLiteral("Averages"));
        auto* averagesLayout = new QVBoxLayout(averages);
        const char* averageCaptions[] = {"Calculate", "Keep"};
        for (int i = 0; i < 2; ++i) {
            Option2[static_cast<size_t>(i)] = named(new QRadioButton(QString::fromLatin1(averageCaptions[i]), averages),
                                                    QStringLiteral("Option2(%1)").arg(i), QString::fromLatin1(averageCaptions[i]));
            averagesLayout->addWidget(Option2[static_cast<size_t>(i)]);
            // clicked comes from the user's action and not from setChecked, so loading a bowler
            // into the page does not run the handlers of the options and check boxes.
            connect(Option2[static_cast<size_t>(i)], &QRadioButton::clicked, this, [this, i] { Option2_Click(i); });
        }
        auto* gender = named(new QGroupBox(QStringLiteral("[ Gender ]"), page), QStringLiteral("Frame3"), QStringLiteral("Gender"));
        auto* genderLayout = new QVBoxLayout(gender);
        const char* genderCaptions[] = {"Male", "Female"};
        for (int i = 0; i < 2; ++i) {
            Option1[static_cast<size_t>(i)] = named(new QRadioButton(QString::fromLatin1(genderCaptions[i]), gender),
                                                    QStringLiteral("Option1(%1)").arg(i), QString::fromLatin1(genderCaptions[i]));
            genderLayout->addWidget(Option1[static_cast<size_t>(i)]);
            connect(Option1[static_cast<size_t>(i)], &QRadioButton::clicked, this, [this, i] { Option1_Click(i); });
        }
        auto* checks = new QVBoxLayout;
        Check2 = named(new QCheckBox(QStringLiteral("Junior"), page), QStringLiteral("Check2"), QStringLiteral("Junior"));
        connect(Check2, &QCheckBox::clicked, this, [this] { Check2_Click(); });
        checks->addWidget(Check2);
        const char* markCaptions[] = {"Pacer", "Pre bowl", "Team Captain"};
        for (int i = 0; i < 3; ++i) {
            Check3[static_cast<size_t>(i)] = named(new QCheckBox(QString::fromLatin1(markCaptions[i]), page),
                                                   QStringLiteral("Check3(%1)").arg(i), QString::fromLatin1(markCaptions[i]));
            connect(Check3[static_cast<size_t>(i)], &QCheckBox::clicked, this, [this] { Check3_Click(); });
            checks->addWidget(Check3[static_cast<size_t>(i)]);
        }
        Check4 = named(new QCheckBox(QStringLiteral("ABC/WIBC"), page), QStringLiteral("Check4"), QStringLiteral("ABC/WIBC"));
        Check4->setToolTip(QStringLiteral("Holds both ABC and WIBC cards"));
        connect(Check4, &QCheckBox::clicked, this, [this] { Check4_Click(); });
        checks->addWidget(Check4);
        flags->addWidget(averages);
        flags->addWidget(gender);
        flags->addLayout(checks);
        flags->addStretch(1);
        for (QWidget* w : {static_cast<QWidget*>(Option2[0]), static_cast<QWidget*>(Option2[1]),
                           static_cast<QWidget*>(Option1[0]), static_cast<QWidget*>(Option1[1]), static_cast<QWidget*>(Check2),
                           static_cast<QWidget*>(Check3[0]), static_cast<QWidget*>(Check3[1]),
                           static_cast<QWidget*>(Check3[2]), static_cast<QWidget*>(Check4)})
            w->installEventFilter(this);
        layout->addStretch(1);
        SSTab2->addTab(page, QStringLiteral("&Bowlers"));
    }

    // "&Sanction Cards"
    {
        auto* page = new QWidget(SSTab2);
        auto* layout = new QVBoxLayout(page);
        chooserRow(page, layout, QStringLiteral("Bowler"), Combo3, 2, 7, QStringLiteral("Record No."), Label10,
                   QStringLiteral("Label10"));
        auto* grid = new QGridLayout;
        layout->addLayout(grid);
        struct Place {
            int index;
            const char* caption;
            int row;
            int col;
        };
        // `index` is the box's place in Text6 and so decides its grid column through kCardBoxCol;
        // row and col are just its place on the page. Boxes 0, 1, 11 and 12 are missing here
        // because cardPair makes them. All fourteen must exist before the loop that sets lengths
        // and filters.
        const Place places[] = {{2, "Last Name", 0, 0}, {3, "First", 0, 1},   {4, "Initial", 0, 2},      {5, "Address", 1, 0},
                                {6, "Apt #", 1, 1},     {7, "City", 2, 0},    {8, "State", 2, 1},        {9, "Zip/Postal", 2, 2},
                                {10, "Evening Phone", 3, 0}, {13, "Email Address", 3, 1}};
        for (const Place& place : places) {
            Text6[static_cast<size_t>(place.index)] =
                box(page, QStringLiteral("Text6(%1)").arg(place.index), QString::fromLatin1(place.caption), grid, place.row, place.col);
        }
        // A card number is kept in two boxes and two grid columns but reads as one field. The pair
        // shares a layout cell and one label, whose shortcut leads to the first box; the second
        // gets an accessible name of its own so that the two can be told apart.
        const auto cardPair = [&](int first, int second, const QString& caption, int row) {
            auto* label = new QLabel(caption, page);
            auto* pair = new QHBoxLayout;
            Text6[static_cast<size_t>(first)] = named(new QLineEdit(page), QStringLiteral("Text6(%1)").arg(first), caption);
            Text6[static_cast<size_t>(second)] =
                named(new QLineEdit(page), QStringLiteral("Text6(%1)").arg(second), caption + QStringLiteral(" second part"));
            label->setBuddy(Text6[static_cast<size_t>(first)]);
            pair->addWidget(Text6[static_cast<size_t>(first)]);
            pair->addWidget(new QLabel(QStringLiteral("-"), page));
            pair->addWidget(Text6[static_cast<size_t>(second)]);
            grid->addWidget(label, row, 0);
            grid->addLayout(pair, row, 1);
        };
        cardPair(0, 1, QStringLiteral("ABC ID #"), 4);
        cardPair(11, 12, QStringLiteral("WIBC ID#"), 5);
        for (int i = 0; i < 14; ++i) {
            QLineEdit* edit = Text6[static_cast<size_t>(i)];
            const int len = AddressColumnMaxLen(kCardBoxCol[i]);
            if (len > 0)
                edit->setMaxLength(len);
            edit->installEventFilter(this);
            // Typing in a card box does not write into the grid; that happens when the box is left
            // (Text6_LostFocus) or the record is turned with a page key. The city box alone reacts
            // at once, and just while CityListQuiet is 0, which pageEvent sets for a typed
            // character and takes back for Backspace and Delete.
            connect(edit, &QLineEdit::textEdited, this, [this, i] {
                if (i == kCityBox && !CityListQuiet)
                    CitySearch();
            });
        }
        auto* ssnLabel = new QLabel(QStringLiteral("Social Security"), page);
        // Read through displayText(): text() drops the "_" of an unfinished entry.
        MaskEdBox3 = named(new QLineEdit(page), QStringLiteral("MaskEdBox3"), QStringLiteral("Social Security"));
        // The "_" after the semicolon is the character shown for each digit not yet typed.
        MaskEdBox3->setInputMask(QStringLiteral("999-99-9999;_"));
        ssnLabel->setBuddy(MaskEdBox3);
        auto* birthLabel = new QLabel(QStringLiteral("Birthday"), page);
        MaskEdBox4 = named(new QLineEdit(page), QStringLiteral("MaskEdBox4"), QStringLiteral("Birthday"));
        MaskEdBox4->setInputMask(QStringLiteral("99/99/9999;_"));
        birthLabel->setBuddy(MaskEdBox4);
        grid->addWidget(ssnLabel, 6, 0);
        grid->addWidget(MaskEdBox3, 6, 1);
        grid->addWidget(birthLabel, 6, 2);
        grid->addWidget(MaskEdBox4, 6, 3);
        for (QLineEdit* mask : {MaskEdBox3, MaskEdBox4})
            mask->installEventFilter(this);
        // Unlike the social security number, the birthday goes into its cell with each edit.
        // FindCurrentRow3 comes first because the cell is addressed through the grid's cursor,
        // which may stand on another record than the one chosen.
        connect(MaskEdBox4, &QLineEdit::textEdited, this, [this] {
            FindCurrentRow3();
            if (Combo3->currentIndex() >= 0)
                Grid3.setTextMatrix(Grid3.Row(), kBirthdayCol, MaskEdBox4->displayText());
            GridEdited = true;
        });
        auto* fees = named(new QGroupBox(QStringLiteral("[ Sanction Fees were Paid in ]"), page), QStringLiteral("Frame4"),
                           QStringLiteral("Sanction Fees were Paid in"));
        auto* feesLayout = new QHBoxLayout(fees);
        const char* feeCaptions[] = {"In This League", "In Another League", "In Local Association", "Not Paid"};
        for (int i = 0; i < 4; ++i) {
            Option3[static_cast<size_t>(i)] = named(new QRadioButton(QString::fromLatin1(feeCaptions[i]), fees),
                                                    QStringLiteral("Option3(%1)").arg(i), QString::fromLatin1(feeCaptions[i]));
            feesLayout->addWidget(Option3[static_cast<size_t>(i)]);
            Option3[static_cast<size_t>(i)]->installEventFilter(this);
            connect(Option3[static_cast<size_t>(i)], &QRadioButton::clicked, this, [this, i] { Option3_Click(i); });
        }
        layout->addWidget(fees);
        layout->addStretch(1);
        // The city list lies over the page below the city box while it is shown. It never takes
        // the focus: the city box keeps it, so a click on a city lands in the box being edited.
        List1 = named(new QListWidget(page), QStringLiteral("List1"), QStringLiteral("Cities"));
        List1->setFocusPolicy(Qt::NoFocus);
        List1->hide();
        List1->viewport()->installEventFilter(this);
        connect(List1, &QListWidget::itemClicked, this, [this] { List1_Click(); });
        SSTab2->addTab(page, QStringLiteral("&Sanction Cards"));
    }

    // currentIndexChanged also comes when code sets the index. Back and Next count on that to load
    // the record, and the Stuff methods must raise FillingLists against it while they fill a list.
    connect(Combo1, &QComboBox::currentIndexChanged, this, [this] { Combo1_Click(); });
    connect(Combo2, &QComboBox::currentIndexChanged, this, [this] { Combo2_Click(); });
    connect(Combo3, &QComboBox::currentIndexChanged, this, [this] { Combo3_Click(); });
    // Connected after the last page is built. The first page added to an empty tab widget becomes
    // current and signals it, and SSTab2_Click uses List1, which is created with the third page.
    connect(SSTab2, &QTabWidget::currentChanged, this, [this] { SSTab2_Click(); });
}

// True for anything inside the record pages, buttons and choosers included, not just text boxes.
// False for SSTab2 itself, and for everything until the pages have been built.
bool frmEditTeams::isPageBox(const QObject* watched) const
{
    if (!SSTab2 || !List1 || !watched)
        return false;
    if (watched == List1->viewport())
        return true;
    const auto* w = qobject_cast<const QWidget*>(watched);
    return w && SSTab2->isAncestorOf(w);
}

// Any number other than 0 and 1 gives Combo3, so Back_Click and Next_Click check the range before
// they ask.
QComboBox* frmEditTeams::pageCombo(int page) const
{
    return page == 0 ? Combo1 : page == 1 ? Combo2 : Combo3;
}

// ---- Keys and focus on the pages ----

bool frmEditTeams::pageEvent(QObject* watched, QEvent* event)
{
    // The press comes before the list's itemClicked. Typing has left CityListQuiet at 0, and
    // List1_Click would then ignore the clicked city; -1 makes it take the city. False lets the
    // list handle the press itself.
    if (watched == List1->viewport()) {
        if (event->type() == QEvent::MouseButtonPress)
            CityListQuiet = -1;
        return false;
    }
    // The cast needs a widget. isPageBox answers true for nothing else, so it is the test to make
    // before calling this method.
    auto* widget = static_cast<QWidget*>(watched);
    auto* edit = qobject_cast<QLineEdit*>(widget);
    // Gives the box's position in the array, or -1. A box stands in one of the three arrays at
    // most, so no more than one of team, bowler, card and mask applies to an event; for a button,
    // option or chooser none does.
    const auto indexIn = [edit](const auto& boxes) {
        for (size_t i = 0; i < boxes.size(); ++i)
            if (boxes[i] == edit)
                return static_cast<int>(i);
        return -1;
    };
    const int team = edit ? indexIn(Text4) : -1;
    const int bowler = edit ? indexIn(Text5) : -1;
    const int card = edit ? indexIn(Text6) : -1;
    const bool mask = edit && (edit == MaskEdBox3 || edit == MaskEdBox4);

    switch (event->type()) {
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        const int k = key->key();
        if (k == Qt::Key_F6 || k == Qt::Key_F7) {
            // As the tool tips of "&Back" and "&Next" say.
            if (k == Qt::Key_F6)
                Back_Click(SSTab2->currentIndex());
            else
                Next_Click(SSTab2->currentIndex());
            return true;
        }
        if (k == Qt::Key_Escape) {
            RetCode = 27;
            Command2_Click();
            // Answered No: the editor stays, and a 27 left behind would make the next Find do
            // nothing.
            if (!closing_)
                RetCode = 0;
            return true;
        }
        // Enter works like Tab. Moving the focus brings the FocusOut case below, which puts the
        // value of the left box into the grid, so nothing has to be written here.
        if (isEnter(k)) {
            focusNextPrevChild(true);
            return true;
        }
        // What follows is for text boxes. Choosers, buttons and options keep the arrow and page
        // keys for themselves, which is how the arrows scroll through a chooser.
        if (!edit)
            return false;
        if (k == Qt::Key_Down || k == Qt::Key_Up) {
            focusNextPrevChild(k == Qt::Key_Down);
            return true;
        }
        // The record is turned while the focus stays in the same box, so no FocusOut would store
        // what was typed before the next record is loaded over it. The box is therefore written
        // first and the page turned afterwards. Team boxes need no such step: their text reached
        // the grid as it was typed.
        if (k == Qt::Key_PageUp || k == Qt::Key_PageDown) {
            const bool forward = k == Qt::Key_PageDown;
            // While the city list is open the page keys move in it by ten entries and leave the
            // record alone.
            if (card == kCityBox && List1->isVisible()) {
                stepCityList(forward ? 10 : -10);
                return true;
            }
            if (card >= 0) {
                SyncBowlerTextToGrid3();
                StuffCityCombo();
            } else if (mask) {
                FindCurrentRow3();
                putMaskBox(edit);
            } else if (bowler >= 0) {
                Text5_LostFocus(bowler);
            }
            if (card >= 0 || mask || bowler >= 0 || team >= 0) {
                const int page = SSTab2->currentIndex();
                if (forward)
                    Next_Click(page);
                else
                    Back_Click(page);
                return true;
            }
            return false;
        }
        if (card == kCityBox && (k == Qt::Key_Backspace || k == Qt::Key_Delete)) {
            // Taking characters away is no typing to complete: else the completed part came back.
            CityListQuiet = -1;
            return false;
        }
        QChar typed;
        if (!typedChar(key, typed))
            return false;
        const ushort code = typed.unicode();
        // Team figures take digits and a point. Any other character beeps, moves to the next box
        // and is swallowed.
        if (team >= 0) {
            if ((code >= u'0' && code <= u'9') || typed == u'.')
                return false;
            BeepUser();
            focusNextPrevChild(true);
            return true;
        }
        // Bowler figures also take a minus sign, and a refused character leaves the focus where it
        // is.
        if (bowler >= 0) {
            if ((code >= u'0' && code <= u'9') || typed == u'.' || typed == u'-')
                return false;
            BeepUser();
            return true;
        }
        if (card >= 0) {
            // Refused characters stop here, before the change of case and before the city search
            // can see them.
            if (!TakesWin1252(typed)) {
                BeepUser();
                return true;
            }
            QChar cased = typed;
            // The range covers the unaccented small letters, so accented ones stay as typed. With
            // USAFormat 1 the state box turns them into capitals: "o", 111, becomes 79, "O". The
            // e-mail box keeps the case typed, and the other boxes leave the decision to PCaseIt3.
            if (LeagueConst.AutoProperCase == 1 && code >= 96 && code <= 122) {
                // A typed character replaces the selection, so its case is judged at the start of
                // the selection and not at the caret, which may be at its end.
                const int caret = edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
                if (card == kStateBox) {
                    if (LeagueConst.USAFormat == 1)
                        cased = QChar(static_cast<ushort>(code - 32));
                } else if (card != kEMailBox) {
                    cased = PCaseIt3(typed, edit->text(), caret);
                }
            }
            // Must be set before the character reaches the box by either way below: the insertion
            // signals textEdited at once, and the handler of the city box searches just when it
            // finds 0 here.
            CityListQuiet = card == kCityBox ? 0 : -1;
            if (cased == typed)
                return false;
            edit->insert(QString(cased)); // the box tells its change as typing does
            return true;
        }
        return false;
    }
    case QEvent::FocusIn: {
        if (widget == Combo1)
            StatusBar1->showMessage(QStringLiteral("Scroll through the teams with up down arrow keys while the combo box is selected"));
        else if (widget == Combo2)
            StatusBar1->showMessage(QStringLiteral("Scroll through the bowlers with up down arrow keys while the combo box is selected"));
        if (!edit)
            return false;
        // The box takes its focus first; then its whole text is selected, before any key that
        // follows (a click places the caret afterwards, so it is selected again once it has).
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        // With the filter still on, sendEvent would come straight back into this case without end.
        // The event is reported as handled because the box has already had it by then; letting it
        // through would deliver it twice.
        edit->removeEventFilter(this);
        QCoreApplication::sendEvent(edit, event);
        edit->installEventFilter(this);
        edit->selectAll();
        // The box is the timer's context object, so the call is dropped if the box is destroyed
        // first.
        if (reason == Qt::MouseFocusReason)
            QTimer::singleShot(0, edit, [edit] { edit->selectAll(); });
        return true;
    }
    case QEvent::FocusOut: {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        // A context menu or a change to another window takes the focus for a while without the box
        // being left, so nothing is stored or recalculated. The same holds while the editor is
        // closing. In every case false is returned, so that the box still sees its own event.
        if (!edit || reason == Qt::PopupFocusReason || reason == Qt::ActiveWindowFocusReason || closing_)
            return false;
        if (bowler >= 0)
            Text5_LostFocus(bowler);
        else if (card >= 0)
            Text6_LostFocus(card);
        else if (mask) {
            FindCurrentRow3();
            putMaskBox(edit);
        }
        return false;
    }
    case QEvent::MouseButtonPress:
        // A click in the city box opens the list or puts it away. The list is placed anew each
        // time it opens because the box may have moved with the layout.
        if (card == kCityBox) {
            if (List1->isVisible()) {
                List1->hide();
            } else {
                placeList1();
                List1->show();
                List1->raise();
            }
        }
        return false;
    default: return false;
    }
}

// Team boxes have no case here because their typing has already gone into Grid1. With the focus
// outside the pages, or on something other than a text box, there is nothing to store.
void frmEditTeams::commitPageBox()
{
    if (!SSTab2)
        return;
    auto* edit = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    if (!edit || !SSTab2->isAncestorOf(edit))
        return;
    for (size_t j = 0; j < Text5.size(); ++j)
        if (Text5[j] == edit)
            Text5_LostFocus(static_cast<int>(j));
    for (size_t i = 0; i < Text6.size(); ++i)
        if (Text6[i] == edit)
            Text6_LostFocus(static_cast<int>(i));
    if (edit == MaskEdBox3 || edit == MaskEdBox4) {
        FindCurrentRow3();
        putMaskBox(edit);
    }
}

// Writes into the row under Grid3's cursor, so callers run FindCurrentRow3 first; without that the
// value could land in another bowler's record.
void frmEditTeams::putMaskBox(QLineEdit* box)
{
    if (Combo3->currentIndex() < 0)
        return;
    const int row = Grid3.Row();
    const int col = box == MaskEdBox3 ? kSSNoCol : kBirthdayCol;
    const QString text = box->displayText();
    // The zeros the box shows for a number never given are no number: the record stays blank.
    if (col == kSSNoCol && text == QLatin1String("000-00-0000") && Grid3.TextMatrix(row, col).trimmed().isEmpty())
        return;
    // Passing through a box without a change must not count as an edit: GridEdited is raised just
    // when the text differs.
    if (Grid3.TextMatrix(row, col) == text)
        return;
    Grid3.setTextMatrix(row, col, text);
    GridEdited = true;
}

// ---- Back and Next, the pages as a whole ----

void frmEditTeams::Back_Click(int page)
{
    if (page < 0 || page > 2)
        return;
    // Changing the index signals the chooser's handler, which stores the new position and loads
    // the page. At the first entry, or with none chosen, Back is greyed instead. On the bowler
    // page FindCurrentRow also greys the button at either end as soon as that end is reached; the
    // other two pages do so at the next press.
    QComboBox* combo = pageCombo(page);
    const int index = combo->currentIndex();
    if (index <= 0) {
        BackButton[static_cast<size_t>(page)]->setEnabled(false);
    } else {
        combo->setCurrentIndex(index - 1);
        NextButton[static_cast<size_t>(page)]->setEnabled(true);
    }
    // The city list belongs to the record just left, so it is put away, and no completion starts
    // until a character is typed in the city box again.
    if (page == 2) {
        List1->hide();
        CityListQuiet = -1;
    }
}

void frmEditTeams::Next_Click(int page)
{
    if (page < 0 || page > 2)
        return;
    QComboBox* combo = pageCombo(page);
    const int index = combo->currentIndex();
    // Covers the empty chooser too: its index is -1 and count() - 1 is -1 as well, so Next is
    // greyed. With entries but none chosen, -1 + 1 leads to the first one.
    if (index >= combo->count() - 1) {
        NextButton[static_cast<size_t>(page)]->setEnabled(false);
    } else {
        combo->setCurrentIndex(index + 1);
        BackButton[static_cast<size_t>(page)]->setEnabled(true);
    }
    if (page == 2) {
        List1->hide();
        CityListQuiet = -1;
    }
}

// The small-screen layout depends on which record page is shown, so it is worked out again at each
// change of page.
void frmEditTeams::SSTab2_Click()
{
    List1->hide();
    ApplySmallScreen();
}

// Does nothing while ScreenTwips is still 0 or when the screen is high enough. The visibility of
// the three controls is set both ways, so leaving the card page brings them back. The disabling of
// Check1 and the hiding of the legend are not undone here.
void frmEditTeams::ApplySmallScreen()
{
    if (!SSTab2 || ScreenTwips <= 0 || ScreenTwips >= 8000)
        return;
    const bool pages = SSTab1->currentIndex() == 3;
    const bool cards = pages && SSTab2->currentIndex() == 2;
    for (QWidget* w : {static_cast<QWidget*>(Command1), static_cast<QWidget*>(Command2), static_cast<QWidget*>(Check1)})
        w->setVisible(!cards);
    if (pages && !cards) {
        Check1->setEnabled(false);
        for (QLabel* label : Legend)
            label->hide();
    }
}

// ---- The "&Teams" page ----

void frmEditTeams::StuffTeamText()
{
    // Clearing a chooser, adding its first entry and setting its index each signal a change.
    // Without this flag Combo1_Click would move the grid to the first team, and the current row
    // would be lost before the chooser is set to it.
    FillingLists = -1;
    // A cursor in the heading rows would give a negative index below.
    if (Grid1.Row() < kTeamHeadingRows)
        Grid1.setRow(kTeamHeadingRows);
    Combo1->clear();
    // Each entry carries its row less 1, the same figure the page shows as "Team No", and
    // Combo1_Click adds the 1 again: row 5 carries 4 and leads back to row 5. Blank names must
    // stay in the list, as the boxes find their row by the entry's position.
    for (int row = kTeamHeadingRows; row < Grid1.Rows(); ++row)
        addEntry(Combo1, Grid1.TextMatrix(row, kTeamNameCol), row - 1);
    Combo1->setCurrentIndex(Grid1.Row() - kTeamHeadingRows);
    BackButton[0]->setEnabled(true);
    NextButton[0]->setEnabled(true);
    // The flag has kept Combo1_Click from loading the page, so it is loaded here.
    SyncTeamTextToGrid();
    FillingLists = 0;
}

void frmEditTeams::SyncTeamTextToGrid()
{
    const int row = Grid1.Row();
    Label3->setText(plat::Format(row - 1, "##"));
    for (int i = 0; i < 27; ++i)
        Text4[static_cast<size_t>(i)]->setText(Grid1.TextMatrix(row, i + kFirstTeamBoxCol));
}

// The cursor is moved first because SyncTeamTextToGrid reads the row under it. FillingGrids is put
// back to its earlier value and not to 0, so that a caller who had raised it finds it still
// raised.
void frmEditTeams::Combo1_Click()
{
    if (FillingLists || Combo1->currentIndex() < 0)
        return;
    const int16_t filling = FillingGrids;
    FillingGrids = -1;
    Grid1.setRow(Combo1->currentData().toInt() + 1);
    MSFlexGrid1->flush();
    SyncTeamTextToGrid();
    FillingGrids = filling;
}

// ---- The "&Bowlers" page ----

void frmEditTeams::StuffBowlerText()
{
    // As in StuffTeamText, the flag keeps the signals of the filling from moving the grid. Entries
    // carry the record number, since skipped rows make the position useless for finding a row.
    FillingLists = -1;
    Combo2->clear();
    for (int row = kFirstBowlerRow; row < Grid2.Rows(); ++row) {
        const QString name = Grid2.TextMatrix(row, kBowlerNameCol);
        if (BowlerRowHasRecord(Grid2, row) && !name.trimmed().isEmpty())
            addEntry(Combo2, name, plat::TruncInteger(plat::Val(Grid2.TextMatrix(row, kBowlerRecCol))));
    }
    const int16_t filling = FillingGrids;
    FillingGrids = -1;
    // A cursor on a heading or on a row without a record goes to the first row that has one. If no
    // row has, the cursor stays, no entry is chosen here, and SyncBowlerTextFromGrid leaves the
    // page untouched.
    if (!BowlerRowHasRecord(Grid2, Grid2.Row()) || Grid2.Row() < kFirstBowlerRow) {
        for (int row = kFirstBowlerRow; row < Grid2.Rows(); ++row)
            if (BowlerRowHasRecord(Grid2, row)) {
                Grid2.setRow(row);
                break;
            }
        MSFlexGrid2->flush();
    }
    if (BowlerRowHasRecord(Grid2, Grid2.Row())) {
        RecNo = static_cast<int16_t>(plat::TruncInteger(plat::Val(Grid2.TextMatrix(Grid2.Row(), kBowlerRecCol))));
        // A bowler with a record but a blank name is not in the list. findData then gives -1 and
        // the chooser shows no choice, while the page still shows the record.
        Combo2->setCurrentIndex(Combo2->findData(static_cast<int>(RecNo)));
    }
    BackButton[1]->setEnabled(true);
    NextButton[1]->setEnabled(true);
    SyncBowlerTextFromGrid();
    FillingLists = 0;
    FillingGrids = filling;
}

// Finds the row of the chosen record and makes that record current. Both buttons are switched on
// first and then greyed at the ends, so with a single bowler in the list both end up grey. If no
// row matches, the cursor and RecNo stay as they were.
void frmEditTeams::FindCurrentRow()
{
    BackButton[1]->setEnabled(true);
    NextButton[1]->setEnabled(true);
    const int chosen = Combo2->currentData().toInt();
    for (int row = kBowlerHeadingRows; row < Grid2.Rows(); ++row) {
        if (BowlerRowHasRecord(Grid2, row) && plat::Val(Grid2.TextMatrix(row, kBowlerRecCol)) == chosen) {
            Grid2.setRow(row);
            MSFlexGrid2->flush();
            RecNo = static_cast<int16_t>(chosen);
            break;
        }
    }
    const int index = Combo2->currentIndex();
    if (index == 0)
        BackButton[1]->setEnabled(false);
    if (index == Combo2->count() - 1)
        NextButton[1]->setEnabled(false);
}

// FindCurrentRow has to come first: SyncBowlerTextFromGrid takes everything from the row under the
// cursor.
void frmEditTeams::Combo2_Click()
{
    if (FillingLists || Combo2->currentIndex() < 0)
        return;
    const int16_t filling = FillingGrids;
    FillingGrids = -1;
    FindCurrentRow();
    SyncBowlerTextFromGrid();
    FillingGrids = filling;
}

// Loads the page from the cursor's row. Label5 is written before the rest because it is the page's
// key: bowlerPageRow and pageFigures take the record from it, and every later write-back goes to
// that record. A row without a record leaves the page as it is.
void frmEditTeams::SyncBowlerTextFromGrid()
{
    const int row = Grid2.Row();
    if (!BowlerRowHasRecord(Grid2, row))
        return;
    // The row's own record (RecNo holds it after a choice; a stale one must not name the page).
    RecNo = static_cast<int16_t>(plat::TruncInteger(plat::Val(Grid2.TextMatrix(row, kBowlerRecCol))));
    Label5->setText(plat::Format(static_cast<int>(RecNo), "####"));
    for (int j = 0; j < 28; ++j)
        Text5[static_cast<size_t>(j)]->setText(Grid2.TextMatrix(row, j + kFirstBowlerBoxCol));
    const int16_t filling = FillingGrids;
    FillingGrids = -1;
    Option2[Grid2.TextMatrix(row, kKeepAvgCol) == kTrueText ? 1 : 0]->setChecked(true);
    // The code is compared with its two leading blanks. Any other content, a blank cell included,
    // shows as "Female".
    Option1[Grid2.TextMatrix(row, kSexCol) == QLatin1String("  M") ? 0 : 1]->setChecked(true);
    Check2->setChecked(Grid2.TextMatrix(row, kJuniorCol) == kTrueText);
    // The three marks lie in the columns right after kJuniorCol, in the order of the check boxes:
    // "Pacer" is kJuniorCol + 1 and "Team Captain" kJuniorCol + 3. Check3_Click writes them by the
    // same rule.
    for (int i = 0; i < 3; ++i)
        Check3[static_cast<size_t>(i)]->setChecked(Grid2.TextMatrix(row, kJuniorCol + 1 + i) == kTrueText);
    Check4->setChecked(Grid2.TextMatrix(row, kSanctionCol) == kTrueText);
    // The ABC/WIBC mark can be changed for women alone. This reads the gender option, so it must
    // follow the line that sets it.
    Check4->setEnabled(Option1[1]->isChecked());
    colourGenderOptions();
    FillingGrids = filling;
    // The temporary average is worked out on a copy of the boxes and shown. No line here writes it
    // into the grid; Text5_LostFocus does when a box is left.
    BowlerPageFigures page = pageFigures();
    CalcTempBowlerAvg(page);
    showPageFigures(page);
}

// Goes by the number on the page and not by the grid's cursor, so an edit reaches the bowler shown
// even if the cursor has moved. A blank label reads as 0 and gives -1, on which the callers do
// nothing.
int frmEditTeams::bowlerPageRow() const
{
    const int recNo = plat::TruncInteger(plat::Val(Label5->text()));
    return recNo > 0 ? RowOfRecord(Grid2, recNo, kFirstBowlerRow) : -1;
}

// Collects just the boxes the calculations work with. The box numbers must match those in
// showPageFigures, or a result would return to a different box than the one it was read from.
BowlerPageFigures frmEditTeams::pageFigures() const
{
    BowlerPageFigures page;
    for (size_t g = 0; g < 6; ++g)
        page.Games[g] = Text5[g]->text();
    page.Series = Text5[6]->text();
    page.Pins = Text5[7]->text();
    page.GamesBowled = Text5[8]->text();
    page.CurAvg = Text5[11]->text();
    page.CurHndcp = Text5[12]->text();
    page.RecNoLabel = Label5->text();
    return page;
}

// Puts the calculated figures back into the boxes, all but the record label. setText does not
// signal textEdited, so the grid does not get them from here.
void frmEditTeams::showPageFigures(const BowlerPageFigures& page)
{
    for (size_t g = 0; g < 6; ++g)
        Text5[g]->setText(page.Games[g]);
    Text5[6]->setText(page.Series);
    Text5[7]->setText(page.Pins);
    Text5[8]->setText(page.GamesBowled);
    Text5[11]->setText(page.CurAvg);
    Text5[12]->setText(page.CurHndcp);
}

// Stores a bowler box when it is left. An emptied box becomes "0" first, so that the calculation
// and the grid get a number. Leaving "Game 2" empty, box 1, gives 0, recalculates because 1 is
// among the games, and then writes the whole page to the bowler's row.
void frmEditTeams::Text5_LostFocus(int index)
{
    QLineEdit* edit = Text5[static_cast<size_t>(index)];
    if (edit->text().isEmpty())
        edit->setText(QStringLiteral("0"));
    const int recNo = plat::TruncInteger(plat::Val(Label5->text()));
    if (recNo <= 0)
        return;
    // The page's own record, whatever another step left in RecNo.
    RecNo = static_cast<int16_t>(recNo);
    // The average is worked out before the series, both on the same figures, and the boxes are
    // refreshed before they are copied to the grid.
    if (recalculatesOnLeaving(index)) {
        BowlerPageFigures page = pageFigures();
        CalcTempBowlerAvg(page);
        CalcBowlerSeries(page);
        showPageFigures(page);
    }
    const int row = RowOfRecord(Grid2, recNo, 1);
    if (row < 0)
        return;
    // All 28 boxes are written and not just the one left, since the calculation may have changed
    // others, such as "Series" or "Current handicap", and setting those from code does not reach
    // the grid.
    for (int j = 0; j < 28; ++j)
        Grid2.setTextMatrix(row, j + kFirstBowlerBoxCol, Text5[static_cast<size_t>(j)]->text());
}

void frmEditTeams::Option2_Click(int index)
{
    (void)index;
    const int row = bowlerPageRow();
    if (FillingGrids || row < 0)
        return;
    // Once the bowler has KeepAvgGames games the average can no longer be kept. With a limit of 12
    // and 12 games, a click on "Keep" jumps back to "Calculate". The two options exclude each
    // other, so the next line then stores "False". setChecked does not signal clicked, so this
    // does not call itself.
    if (plat::Val(Text5[8]->text()) >= LeagueConst.KeepAvgGames)
        Option2[0]->setChecked(true);
    Grid2.setTextMatrix(row, kKeepAvgCol, flagText(Option2[1]->isChecked()));
    BowlerPageFigures page = pageFigures();
    CalcBowlerSeries(page);
    showPageFigures(page);
    markChanged();
}

// Each click clears the ABC/WIBC mark, a click on "Female" included, so it has to be ticked again
// afterwards if it applies. The cells are written before ColourBowlerRow, which is handed just the
// grid and the row and so has to find the new sex there.
void frmEditTeams::Option1_Click(int index)
{
    const int row = bowlerPageRow();
    if (FillingGrids || row < 0)
        return;
    Grid2.setTextMatrix(row, kSexCol, index == 0 ? QStringLiteral("  M") : QStringLiteral("  F"));
    Grid2.setTextMatrix(row, kSanctionCol, kFalseText);
    // The box shows what its cell now holds.
    Check4->setChecked(false);
    Check4->setEnabled(index == 1);
    ColourBowlerRow(Grid2, row);
    markChanged();
}

void frmEditTeams::Check2_Click()
{
    const int row = bowlerPageRow();
    if (FillingGrids || row < 0)
        return;
    // The cell comes before the colouring of the row, which depends on it. Junior changes the
    // shade of both gender options and of the grid row.
    Grid2.setTextMatrix(row, kJuniorCol, flagText(Check2->isChecked()));
    colourGenderOptions();
    ColourBowlerRow(Grid2, row);
    markChanged();
}

// Reads the check box and not the grid, so Check2 must already show the bowler's value when this
// is called.
void frmEditTeams::colourGenderOptions()
{
    const bool junior = Check2->isChecked();
    setBackground(Option1[0], junior ? kJuniorMaleColour : kMaleColour);
    setBackground(Option1[1], junior ? kJuniorFemaleColour : kFemaleColour);
}

// One handler serves the three marks and writes all of them from the boxes; the two not clicked
// get the value they already had.
void frmEditTeams::Check3_Click()
{
    const int row = bowlerPageRow();
    if (FillingGrids || row < 0)
        return;
    for (int i = 0; i < 3; ++i)
        Grid2.setTextMatrix(row, kJuniorCol + 1 + i, flagText(Check3[static_cast<size_t>(i)]->isChecked()));
    markChanged();
}

void frmEditTeams::Check4_Click()
{
    const int row = bowlerPageRow();
    if (FillingGrids || row < 0)
        return;
    Grid2.setTextMatrix(row, kSanctionCol, flagText(Check4->isChecked()));
    markChanged();
}

// ---- The "&Sanction Cards" page ----

void frmEditTeams::StuffAddressText()
{
    // The flag keeps Combo3_Click from loading records during the filling. This method sets the
    // cursor and the chooser but does not fill the boxes; that is StuffFullAddress's work and
    // needs the choice made here.
    FillingLists = -1;
    // A grid with nothing but its heading has no row 1; the minimum then leaves the cursor on row
    // 0.
    if (Grid3.Row() < 1 || Grid3.TextMatrix(Grid3.Row(), kAddrRecCol).trimmed().isEmpty())
        Grid3.setRow(std::min(1, Grid3.Rows() - 1));
    Combo3->clear();
    for (int row = 1; row < Grid3.Rows(); ++row) {
        const QString name = Grid3.TextMatrix(row, kAddrNameCol);
        if (!Grid3.TextMatrix(row, kAddrRecCol).trimmed().isEmpty() && !name.trimmed().isEmpty())
            addEntry(Combo3, name, plat::TruncInteger(plat::Val(Grid3.TextMatrix(row, kAddrRecCol))));
    }
    Combo3->setCurrentIndex(Combo3->findData(plat::TruncInteger(plat::Val(Grid3.TextMatrix(Grid3.Row(), kAddrRecCol)))));
    BackButton[2]->setEnabled(true);
    NextButton[2]->setEnabled(true);
    FillingLists = 0;
}

// The card page reads and writes the row under Grid3's cursor. This brings that cursor to the
// chosen record and therefore goes before each such access. With no choice, or a record not found,
// the cursor stays where it is.
void frmEditTeams::FindCurrentRow3()
{
    if (Combo3->currentIndex() < 0)
        return;
    const int row = RowOfRecord(Grid3, Combo3->currentData().toInt(), 1);
    if (row >= 0 && row != Grid3.Row()) {
        Grid3.setRow(row);
        MSFlexGrid3->flush();
    }
}

void frmEditTeams::Combo3_Click()
{
    // While the list is being filled, a change of index moves the focus to the first card box if
    // that is on screen, and loads nothing.
    if (FillingLists) {
        if (Text6[0]->isVisible())
            Text6[0]->setFocus();
        return;
    }
    if (Combo3->currentIndex() < 0)
        return;
    const int16_t filling = FillingGrids;
    FillingGrids = -1;
    FindCurrentRow3();
    StuffFullAddress();
    FillingGrids = filling;
}

// Loads the card page from the row under Grid3's cursor, which FindCurrentRow3 must have set to
// the chosen record.
void frmEditTeams::StuffFullAddress()
{
    if (Combo3->currentIndex() < 0)
        return;
    const int row = Grid3.Row();
    Label10->setText(plat::Format(Combo3->currentData().toInt(), "####"));
    for (int i = 0; i < 14; ++i)
        Text6[static_cast<size_t>(i)]->setText(Grid3.TextMatrix(row, kCardBoxCol[i]));
    const std::optional<int> fee = FeeCode(Grid3.TextMatrix(row, kFeesCol));
    for (int i = 0; i < 4; ++i) {
        QRadioButton* option = Option3[static_cast<size_t>(i)];
        // Qt does not let the checked button of an exclusive group be unchecked from code.
        // Exclusion is lifted for the moment so that all four can be off when the cell holds no
        // known fee. Otherwise one matches: code 0 is the fourth option, "Not Paid", and code 1
        // the first.
        option->setAutoExclusive(false);
        option->setChecked(fee && feeCodeOfOption(i) == *fee);
        option->setAutoExclusive(true);
    }
    const QString ssn = Grid3.TextMatrix(row, kSSNoCol);
    // The zeros stand for a blank cell in the display alone; putMaskBox recognises them and leaves
    // the cell blank.
    MaskEdBox3->setText(ssn.trimmed().isEmpty() ? QStringLiteral("000-00-0000") : ssn);
    // Checks the shape and not the calendar: two digits, two digits, four digits. 99/99/9999
    // passes, while 1/5/1980 is replaced by zeros.
    static const QRegularExpression kDate(QStringLiteral("^\\d\\d/\\d\\d/\\d\\d\\d\\d$"));
    const QString birthday = Grid3.TextMatrix(row, kBirthdayCol);
    if (birthday.trimmed().isEmpty() || !kDate.match(birthday).hasMatch()) {
        MaskEdBox4->setText(QStringLiteral("00/00/0000"));
        // The zeros go into the cell as well as the box. A later putMaskBox then finds both equal
        // and does not count the visit as an edit.
        Grid3.setTextMatrix(row, kBirthdayCol, QStringLiteral("00/00/0000"));
    } else {
        MaskEdBox4->setText(birthday);
    }
}

// Writes the whole card page into the chosen record's row. Cells are compared first, so GridEdited
// is raised for real changes alone. The name parts must be in the row before SyncNameParts runs,
// since it works from that row.
void frmEditTeams::SyncBowlerTextToGrid3()
{
    FindCurrentRow3();
    if (Combo3->currentIndex() < 0)
        return;
    const int row = Grid3.Row();
    const auto put = [this, row](int col, const QString& text) {
        if (Grid3.TextMatrix(row, col) == text)
            return;
        Grid3.setTextMatrix(row, col, text);
        GridEdited = true;
    };
    put(kAddrRecCol, Label10->text());
    for (int i = 0; i < 14; ++i)
        put(kCardBoxCol[i], Text6[static_cast<size_t>(i)]->text());
    putMaskBox(MaskEdBox3);
    putMaskBox(MaskEdBox4);
    // The display name, here and in the bowler grid's row of the same record.
    SyncNameParts(Grid3, row, Grid2, kFirstBowlerRow, Combo3->currentData().toInt());
}

void frmEditTeams::Text6_LostFocus(int index)
{
    if (index == kCityBox)
        List1->hide();
    // The phone number is brought into its form before the page is stored, so the grid receives
    // the formatted number.
    if (index == kPhoneBox && LeagueConst.USAFormat == 1)
        Text6[kPhoneBox]->setText(UsaPhone(Text6[kPhoneBox]->text()));
    SyncBowlerTextToGrid3();
    StuffCityCombo();
}

// CitySearch uses a position in CityList as a row of List1, so a new city has to go to the end of
// both. Blank names and cities already listed are not added.
void frmEditTeams::StuffCityList()
{
    const QString city = Text6[kCityBox]->text();
    if (city.trimmed().isEmpty() || CityListHas(CityList, city))
        return;
    // One list: the address grid's city box offers what the card page's list holds.
    CityList << city;
    CboAuto->addItem(city);
    List1->addItem(city);
}

void frmEditTeams::placeList1()
{
    QLineEdit* city = Text6[kCityBox];
    // The box's position is translated into the coordinates of the list's parent, which
    // setGeometry expects. The list is at least 160 wide, so that names fit under a narrow box.
    const QPoint below = city->mapTo(List1->parentWidget(), QPoint(0, city->height()));
    List1->setGeometry(below.x(), below.y(), std::max(city->width(), 160), 120);
}

// Completes the city as it is typed. With "Ak" typed and "Akron" found, the box is filled with
// "Akron", the caret position 2 is kept and "ron" is selected, so the next character replaces the
// guess. Filling the box from code does not signal textEdited, so the search does not start itself
// again.
void frmEditTeams::CitySearch()
{
    QLineEdit* city = Text6[kCityBox];
    if (city->text().isEmpty()) {
        List1->hide();
        return;
    }
    placeList1();
    List1->show();
    List1->raise();
    const int p = city->cursorPosition();
    // Tells List1_Click that a search is calling and not a mouse click: it then completes the text
    // and keeps the typed part unselected.
    citySearching_ = true;
    const int index = CityPrefixIndex(CityList, city->text().left(p));
    if (index < 0) {
        if (CityListQuiet) {
            city->setText(city->text().left(p));
            city->end(false);
            CityListQuiet = 0;
        }
    } else {
        List1->setCurrentRow(index);
        List1_Click();
    }
    citySearching_ = false;
}

void frmEditTeams::List1_Click()
{
    QLineEdit* city = Text6[kCityBox];
    List1->show();
    // Read before the text is replaced, because setText moves the caret to the end. After a click
    // on the list it is 0, and the whole city is selected.
    const int q = citySearching_ ? city->cursorPosition() : 0;
    // A search completes the typed part with the city found; a click on the list takes it.
    if (const QListWidgetItem* item = List1->currentItem(); item && (CityListQuiet || citySearching_)) {
        city->setText(item->text());
        CityListQuiet = 0;
    }
    city->setSelection(q, static_cast<int>(city->text().size()) - q);
    List1->hide();
    SetCityAndZip();
}

// Moves the choice in the open list and stops at its ends. With nothing chosen, a step of 10 goes
// to row 9, the tenth city; the next goes to row 19, and in a list of 25 the one after that stops
// at row 24. A step back with nothing chosen goes to row 0.
void frmEditTeams::stepCityList(int by)
{
    if (List1->count() == 0)
        return;
    const int at = List1->currentRow();
    const int to = std::clamp(at < 0 ? (by > 0 ? by - 1 : 0) : at + by, 0, List1->count() - 1);
    List1->setCurrentRow(to);
    // A city chosen in the list is this bowler's: it goes into his city box at once.
    QLineEdit* city = Text6[kCityBox];
    city->setText(List1->item(to)->text());
    city->selectAll();
    CityListQuiet = -1;
    SetCityAndZip();
}

// Takes state and zip from an address row that already has this city and replaces what the boxes
// held. An unknown city leaves both as they are. The values reach the grid when the page is next
// stored.
void frmEditTeams::SetCityAndZip()
{
    const auto found = StateZipOfCity(Grid3, Text6[kCityBox]->text());
    if (!found)
        return;
    Text6[kStateBox]->setText(found->first);
    Text6[9]->setText(found->second);
}

// Stores the fee as text that StuffFullAddress reads back through FeeCode. "Not Paid", option 3,
// gives (3 + 1) % 4 = 0; the first option gives 1.
void frmEditTeams::Option3_Click(int index)
{
    FindCurrentRow3();
    if (Combo3->currentIndex() < 0)
        return;
    Grid3.setTextMatrix(Grid3.Row(), kFeesCol, FeeText(feeCodeOfOption(index)));
    GridEdited = true;
}

// ---- Finding a name ----

void frmEditTeams::FindRoutine()
{
    // 0 means no name chosen. It is set before the dialog opens, so that FindMe does not move to a
    // record left over from earlier work.
    RecNo = 0;
    const int tab = SSTab1->currentIndex();
    const plat::Grid* grids[] = {&Grid1, &Grid2, &Grid3};
    // On the fourth tab there is no current grid, and the dialog gets an empty list.
    const QList<FindEntry> entries = tab >= 0 && tab <= 2 ? FindListEntries(tab, *grids[tab]) : QList<FindEntry>();
    frmFindTeamBowler dialog(entries, this);
    plat::RunModal(dialog);
    FindInProgress = -1;
    FindMe();
    FindInProgress = 0;
}

// Moves the current grid to the record in RecNo. A cancel, RetCode 27, is used up here and set
// back to 0, so that it cannot stop the next search. A record not found puts the cursor on the
// last row.
void frmEditTeams::FindMe()
{
    if (RetCode == 27) {
        RetCode = 0;
        return;
    }
    const int tab = SSTab1->currentIndex();
    if (tab < 0 || tab > 2 || RecNo == 0)
        return;
    plat::Grid* grids[] = {&Grid1, &Grid2, &Grid3};
    plat::GridView* views[] = {MSFlexGrid1, MSFlexGrid2, MSFlexGrid3};
    plat::Grid& grid = *grids[tab];
    views[tab]->setFocus();
    int row = RowOfRecord(grid, RecNo, grid.FixedRows());
    if (row < 0)
        row = grid.Rows() - 1;
    grid.setRow(row);
    views[tab]->flush();
}

// Brings the found row into view by placing the cursor a little above it and letting Down keys do
// the rest. It works on the three grid tabs and needs a record in RecNo.
void frmEditTeams::ScrollDown()
{
    const int tab = SSTab1->currentIndex();
    if (tab < 0 || tab > 2 || RecNo == 0)
        return;
    plat::Grid* grids[] = {&Grid1, &Grid2, &Grid3};
    plat::GridView* views[] = {MSFlexGrid1, MSFlexGrid2, MSFlexGrid3};
    plat::Grid& grid = *grids[tab];
    plat::GridView* view = views[tab];
    // The cursor stands on the found name, never in the hidden record-number column.
    grid.setCol(tab == 2 ? kAddrFirstCol : kTeamNameCol);
    FindInProgress = -1;
    const int firstDataRow = tab == 0 ? kTeamHeadingRows : tab == 1 ? kBowlerHeadingRows : 1;
    const int found = RowOfRecord(grid, RecNo, tab == 0 ? 2 : 1);
    if (found < 0)
        return;
    // The number of Down keys to send: two in the team grid when the found row lies below row 2,
    // otherwise one. FindStartRow chooses the starting row to suit this number, and the loop below
    // sends what is left in `downs` after that call.
    int downs = tab == 0 && found > 2 ? 2 : 1;
    const int start = FindStartRow(grid, found, firstDataRow, downs);
    grid.setRow(start);
    view->flush();
    // The grid's own Down keys bring the row into view and run its enter-cell handling once the
    // toolbar's action is over.
    for (int i = 0; i < downs; ++i)
        QCoreApplication::postEvent(view, new QKeyEvent(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier));
    // Without a Down key nothing would run the enter-cell handling, so it is called directly. It
    // is queued to run after the current action, just as the posted keys would.
    if (downs == 0)
        QMetaObject::invokeMethod(
            this,
            [this, tab, found] {
                // The grids are listed again because the array above is local and gone by the time
                // this runs; just the tab and the row are carried over.
                plat::Grid* all[] = {&Grid1, &Grid2, &Grid3};
                const int col = all[tab]->Col();
                if (tab == 0)
                    MSFlexGrid1_EnterCell(found, col);
                else if (tab == 1)
                    MSFlexGrid2_EnterCell(found, col);
                else
                    MSFlexGrid3_EnterCell(found, col);
            },
            Qt::QueuedConnection);
}
