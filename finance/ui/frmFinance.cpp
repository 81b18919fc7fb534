/*
 * Builds the budget dialog in code and keeps its boxes, its computed labels and one FinanceSheet
 * in step. The constructor creates the widgets and ends in Form_Load, which fills Sheet and shows
 * it. From then on typed text goes straight into Sheet, and leaving a number box or changing the
 * mode runs the calculation on Sheet; showSheet then copies the result back to the widgets and
 * rebuilds the Tab order. Sheet is therefore the one source for calculating, saving and printing,
 * and the widgets are only a view of it. A mode change has to go through SetFinanceMode, applyMode
 * and RecalcFinance in that order, because the later steps read what the earlier ones set. Saving
 * and cancelling both set RetCode to 0, but only cancelling writes the remembered sponsor total
 * back to LeagueConst.
 */
#include "finance/ui/frmFinance.h"

#include "core/State.h"
#include "core/ui/EntryBoxes.h"
#include "core/ui/WindowServices.h"
#include "platform/Messages.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FormKeys.h"
#include "platform/ui/Modal.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTabWidget>
#include <QVBoxLayout>

using plat::Currency;

namespace {

constexpr int kHelpFinance = 6960;
const QString kWeeksZero = QStringLiteral("No calculations can be done with number of weeks = 0");
const QString kPaleYellow = QStringLiteral("QLabel { background-color: rgb(255, 255, 128); }");
const QString kLightGrey = QStringLiteral("QLabel { background-color: rgb(224, 224, 224); }");

// One format for all the computed money labels; LblTotalBowlers does not use it because it shows a
// count.
QString block(Currency v)
{
    return plat::Format(v, u"#####.00");
}

// One captioned number box: box is the index into both Text1 and Caption, and a null tip means
// that no tooltip is set.
struct BoxInfo {
    int box;
    const char* caption;
    const char* tip;
};

// The order of the entries is the order of the grid rows. The Tab order is made separately in
// setOrder, so moving an entry here does not move it there.
const BoxInfo kPerPerson[] = {
    {kFinLineage, "Lineage", "Amount paid each week for lineage"},
    {kFinSecretary, "Secretary", "Amount paid each week for the secretary"},
    {kFinTreasurer, "Treasurer", "Amount paid each week for the Treasurer"},
    {kFinTrophies, "Trophies", "Amount paid each week for the trophies"},
    {kFinPrizeFund, "Prize Fund", "Amount paid each week for the point or prize fund"},
    {kFinPlaceMoney, "Place Money", "Amount paid each week for the place money"},
};
const BoxInfo kIncome[] = {
    {kFinBowlingFees, "Bowling Fees", "Income fees"},
    {kFinSponsor, "Sponsor Fees", nullptr},
    {kFinEntryFee, "Entry Fee", nullptr},
    {kFinTickets, "Tickets", nullptr},
    {kFinFiftyFifty, "50/50 Pot", nullptr},
};
// Each entry except kFinExpLineage takes one place in ExpenseCaption, which holds five. A further
// entry needs that array enlarged, or the constructor writes past its end.
const BoxInfo kExpenses[] = {
    {kFinExpLineage, "Lineage", "Lets you enter or change the lineage paid to the house"},
    {kFinExpLineage + 1, "Secretary ", "Monies to be paid to the secretary"},
    {kFinExpLineage + 2, "Treasurer", "Monies to be paid to the treasurer"},
    {kFinExpLineage + 3, "Trophies", "Money allotted for the trophies"},
    {kFinExpPrizeFund, "Prize Fund", "Money allotted for the prize fund"},
    {kFinExpPlaceMoney, "Place Money", "Money allotted for place money"},
};

} // namespace

// The number and title boxes are made first, as children of the dialog, because the tab sections
// below only place them; adding them to a group box's layout gives them their final parent. A box
// that is never added to a layout would stay loose on the dialog.
frmFinance::frmFinance() : QDialog(nullptr)
{
    setObjectName(QStringLiteral("frmFinance"));
    setWindowTitle(QStringLiteral("League Financial Sheet"));
    // Has to exist before the box loop, which registers a leave handler on it for every number
    // box.
    keys_ = new plat::FormKeys(this);

    auto* menuBar = new QMenuBar(this);
    QMenu* print = menuBar->addMenu(QStringLiteral("Print "));
    print->setObjectName(QStringLiteral("mnuPrint"));
    mnuPrintFinance = print->addAction(QStringLiteral("Financial Sheet"));
    mnuPrintFinance->setObjectName(QStringLiteral("mnuPrintFinance"));
    mnuPrintWeekly = print->addAction(QStringLiteral("Print Weekly Sheet"));
    mnuPrintWeekly->setObjectName(QStringLiteral("mnuPrintWeekly"));
    mnuExit = print->addAction(QStringLiteral("E&xit"));
    mnuExit->setObjectName(QStringLiteral("mnuExit"));
    connect(mnuPrintFinance, &QAction::triggered, this, [this] { mnuPrintFinance_Click(); });
    connect(mnuPrintWeekly, &QAction::triggered, this, [this] { mnuPrintWeekly_Click(); });
    connect(mnuExit, &QAction::triggered, this, [this] { mnuExit_Click(); });

    for (int i = 0; i < kFinanceNumbers; ++i) {
        auto* box = new QLineEdit(this);
        box->setObjectName(QStringLiteral("Text1(%1)").arg(i));
        box->setAlignment(Qt::AlignRight);
        SelectAllOnEntry(box);
        box->installEventFilter(this);
        // Qt emits textEdited for the user's typing but not for setText, so showSheet can rewrite
        // a box without coming back here. Sheet holds the raw text after every keystroke; the
        // totals wait until the box is left.
        connect(box, &QLineEdit::textEdited, this, [this, i](const QString& t) { Sheet.Text1[static_cast<size_t>(i)] = t; });
        keys_->onLeave(box, [this, i] { Text1_LostFocus(i); });
        Text1[static_cast<size_t>(i)] = box;
    }
    // Titles are stored as typed and have no leave handler, so editing one starts no calculation.
    for (int i = 0; i < kFinanceTitles; ++i) {
        auto* box = new QLineEdit(this);
        box->setObjectName(QStringLiteral("Text2(%1)").arg(i));
        box->setStyleSheet(QStringLiteral("QLineEdit { background-color: rgb(0, 255, 255); }"));
        SelectAllOnEntry(box);
        box->installEventFilter(this);
        connect(box, &QLineEdit::textEdited, this, [this, i](const QString& t) { Sheet.Text2[static_cast<size_t>(i)] = t; });
        Text2[static_cast<size_t>(i)] = box;
    }
    // The user cannot type here; the box shows whatever Sheet holds for it, put there by
    // showSheet.
    Text1[kFinBowlingFees]->setReadOnly(true);
    // Makes the caption of a number box and records it in Caption, which is how applyMode hides
    // the two together. Boxes that get no caption, such as the misc amounts, keep a null entry
    // there.
    const auto caption = [this](QWidget* parent, int box, const char* text, const char* tip) {
        QLabel* label = plat::makeLabel(parent, QStringLiteral("Caption%1").arg(box), QString::fromLatin1(text));
        label->setBuddy(Text1[static_cast<size_t>(box)]);
        Text1[static_cast<size_t>(box)]->setAccessibleName(QString::fromLatin1(text).trimmed());
        if (tip)
            Text1[static_cast<size_t>(box)]->setToolTip(QString::fromLatin1(tip));
        Caption[static_cast<size_t>(box)] = label;
        return label;
    };
    // Makes an empty result label; its text first arrives with the showSheet call in Form_Load.
    const auto computed = [](QWidget* parent, const char* name, const char* accessible, const char* tip) {
        QLabel* label = plat::makeLabel(parent, QString::fromLatin1(name), QString());
        label->setAccessibleName(QString::fromLatin1(accessible));
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        label->setMinimumWidth(90);
        if (tip)
            label->setToolTip(QString::fromLatin1(tip));
        return label;
    };

    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));

    // ---- "Income" ----
    auto* incomeTab = new QWidget;
    auto* perPerson = new QGroupBox(QStringLiteral("[ Per Person Per Week ]"), incomeTab);
    perPerson->setObjectName(QStringLiteral("Frame1"));
    auto* pp = new QGridLayout(perPerson);
    // Counts grid rows for one group at a time and is set back to 0 for the next. The first widget
    // of a line uses row and the last one uses row++, so both land on the same line.
    int row = 0;
    for (const BoxInfo& b : kPerPerson) {
        pp->addWidget(caption(perPerson, b.box, b.caption, b.tip), row, 0);
        pp->addWidget(Text1[static_cast<size_t>(b.box)], row++, 1);
    }
    // Text2 is divided into blocks by fixed offsets: titles 0 to 2 belong to the per person
    // amounts, those from 3 to income, from 8 to expenditures, from 18 to the left prize column
    // and from 32 to the right one. setOrder repeats these offsets, so a change to one has to be
    // made in both places.
    for (int i = 0; i < 3; ++i) {
        Text2[static_cast<size_t>(i)]->setAccessibleName(QStringLiteral("Per person misc %1 title").arg(i + 1));
        Text2[static_cast<size_t>(i)]->setToolTip(QStringLiteral("Tied to income if not a lump sum, or enter a title an amount"));
        Text1[static_cast<size_t>(kFinPersonMisc + i)]->setAccessibleName(QStringLiteral("Per person misc %1").arg(i + 1));
        pp->addWidget(Text2[static_cast<size_t>(i)], row, 0);
        pp->addWidget(Text1[static_cast<size_t>(kFinPersonMisc + i)], row++, 1);
    }
    pp->addWidget(caption(perPerson, kFinLumpFee, "Lump sum Bowler Fee", "Lump sum if not paying by week"), row, 0);
    pp->addWidget(Text1[kFinLumpFee], row++, 1);
    LblWeekly = computed(perPerson, "LblWeekly", "Total Per Person Per Week", nullptr);
    pp->addWidget(plat::makeLabel(perPerson, QStringLiteral("Label1"), QStringLiteral("Total Per Person Per Week")), row, 0);
    pp->addWidget(LblWeekly, row++, 1);

    auto* modes = new QGroupBox(incomeTab);
    modes->setObjectName(QStringLiteral("Frame2"));
    auto* modesLayout = new QVBoxLayout(modes);
    Option1[0] = plat::makeOption(modes, QStringLiteral("Option1(0)"), QStringLiteral("Bowler fee by week"));
    Option1[1] = plat::makeOption(modes, QStringLiteral("Option1(1)"), QStringLiteral("By Lump Sum"));
    Option1[0]->setToolTip(QStringLiteral("Income broken down by weekly amounts"));
    Option1[1]->setToolTip(QStringLiteral("Income set up in a lump sum"));
    for (int i = 0; i < 2; ++i) {
        modesLayout->addWidget(Option1[static_cast<size_t>(i)]);
        // A change of option emits toggled twice, once for the button going off and once for the
        // one coming on. Acting only on the second runs Option1_Click once for each change.
        connect(Option1[static_cast<size_t>(i)], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on)
                Option1_Click(i);
        });
    }
    auto* counts = new QGridLayout;
    counts->addWidget(caption(incomeTab, kFinTeams, "Teams", "Number of teams in this league"), 0, 0);
    counts->addWidget(Text1[kFinTeams], 0, 1);
    counts->addWidget(caption(incomeTab, kFinBowlers, "Bowlers", "Number of bowlers in this league"), 1, 0);
    counts->addWidget(Text1[kFinBowlers], 1, 1);
    counts->addWidget(caption(incomeTab, kFinWeeks, "Weeks", "Number of weeks to be bowled"), 2, 0);
    counts->addWidget(Text1[kFinWeeks], 2, 1);
    LblTotalBowlers = computed(incomeTab, "LblTotalBowlers", "Teams * Bowlers * Weeks", nullptr);
    counts->addWidget(plat::makeLabel(incomeTab, QStringLiteral("Label2"), QStringLiteral("Teams * Bowlers * Weeks = ")), 3, 0);
    counts->addWidget(LblTotalBowlers, 3, 1);
    counts->addWidget(caption(incomeTab, kFinFromYear, "From", "Year the financial sheet started"), 4, 0);
    counts->addWidget(Text1[kFinFromYear], 4, 1);
    counts->addWidget(caption(incomeTab, kFinToYear, "to", "Year the financial sheet ends"), 5, 0);
    counts->addWidget(Text1[kFinToYear], 5, 1);

    auto* income = new QGroupBox(QStringLiteral("Income"), incomeTab);
    income->setObjectName(QStringLiteral("Frame3"));
    auto* in = new QGridLayout(income);
    row = 0;
    for (const BoxInfo& b : kIncome) {
        in->addWidget(caption(income, b.box, b.caption, b.tip), row, 0);
        in->addWidget(Text1[static_cast<size_t>(b.box)], row++, 1);
    }
    for (int i = 0; i < 5; ++i) {
        QLineEdit* title = Text2[static_cast<size_t>(3 + i)];
        title->setAccessibleName(QStringLiteral("Income misc %1 title").arg(i + 1));
        Text1[static_cast<size_t>(kFinIncomeMisc + i)]->setAccessibleName(QStringLiteral("Income misc %1").arg(i + 1));
        in->addWidget(title, row, 0);
        in->addWidget(Text1[static_cast<size_t>(kFinIncomeMisc + i)], row++, 1);
    }
    LblIncome = computed(income, "LblIncome", "Total Income", nullptr);
    in->addWidget(plat::makeLabel(income, QStringLiteral("Label3"), QStringLiteral("Total Income")), row, 0);
    in->addWidget(LblIncome, row++, 1);

    auto* incomeLayout = new QGridLayout(incomeTab);
    incomeLayout->addWidget(perPerson, 0, 0, 2, 1);
    incomeLayout->addWidget(modes, 0, 1);
    incomeLayout->addLayout(counts, 1, 1);
    incomeLayout->addWidget(income, 0, 2, 2, 1);
    SSTab1->addTab(incomeTab, QStringLiteral("Income"));

    // ---- "Expenditures" ----
    auto* expTab = new QWidget;
    auto* expenses = new QGroupBox(QStringLiteral("Expenditures"), expTab);
    expenses->setObjectName(QStringLiteral("Frame4"));
    auto* ex = new QGridLayout(expenses);
    row = 0;
    int captionIndex = 0;
    for (const BoxInfo& b : kExpenses) {
        QLabel* label = caption(expenses, b.box, b.caption, b.tip);
        // The prefix replaces the accessible name that caption has just set, since the Income tab
        // already has boxes named "Lineage", "Secretary" and so on.
        label->setAccessibleName(QStringLiteral("Expenditure ") + QString::fromLatin1(b.caption).trimmed());
        Text1[static_cast<size_t>(b.box)]->setAccessibleName(label->accessibleName());
        // Lineage is kept out, so its caption is not recoloured by applyMode and the other five
        // fill places 0 to 4.
        if (b.box != kFinExpLineage)
            ExpenseCaption[static_cast<size_t>(captionIndex++)] = label;
        ex->addWidget(label, row, 0);
        ex->addWidget(Text1[static_cast<size_t>(b.box)], row++, 1);
    }
    for (int i = 0; i < kFinExpMiscCount; ++i) {
        QLineEdit* title = Text2[static_cast<size_t>(8 + i)];
        title->setAccessibleName(QStringLiteral("Expenditure misc %1 title").arg(i + 1));
        title->setToolTip(QStringLiteral("Enter a title for the expenditures"));
        Text1[static_cast<size_t>(kFinExpMisc + i)]->setAccessibleName(QStringLiteral("Expenditure misc %1").arg(i + 1));
        ex->addWidget(title, row, 0);
        ex->addWidget(Text1[static_cast<size_t>(kFinExpMisc + i)], row++, 1);
    }
    auto* sums = new QGridLayout;
    int sumRow = 0;
    // Adds one line to the column of sums: a label and either a computed value or, when value is
    // null, the input box given instead, so one of the two must be supplied. Each call moves
    // sumRow on, which makes the order of the calls the order on screen. The pair is returned so
    // that the caller can put the line in blockWidgets_.
    const auto sumLine = [&](QLabel* value, const char* text, QWidget* box = nullptr) {
        QLabel* label = plat::makeLabel(expenses, QStringLiteral("LblBlock%1").arg(sumRow), QString::fromLatin1(text));
        sums->addWidget(label, sumRow, 0);
        QWidget* shown = value ? static_cast<QWidget*>(value) : box;
        sums->addWidget(shown, sumRow++, 1);
        return std::pair<QWidget*, QWidget*>(label, shown);
    };
    LblMiscTotal = computed(expenses, "LblMiscTotal", "Misc 1- 10 Total", nullptr);
    LblTotal = computed(expenses, "LblTotal", "Total", "Total amount calculated above");
    LblAvailable = computed(expenses, "LblAvailable", "Available", "Total amount available");
    LblIndTeam = computed(expenses, "LblIndTeam", "Ind & Team",
                          "Total amount of money spent on individual and team prizes");
    LblPrizeFund = computed(expenses, "LblPrizeFund", "Total Prize Fund", "The total prize fund calculated");
    LblUnspent = computed(expenses, "LblUnspent", "Unspent", "Money that has not been assigned");
    // This line and "Ind & Team " are not put in blockWidgets_, so they stay visible in both
    // modes.
    sumLine(LblMiscTotal, "Misc 1- 10 Total");
    // The calls inside braces are evaluated from left to right, so Total takes row 1 and Available
    // row 2, after the misc total in row 0.
    for (auto [label, value] : {sumLine(LblTotal, "Total "), sumLine(LblAvailable, "Available")})
        blockWidgets_ << label << value;
    sumLine(LblIndTeam, "Ind & Team ");
    {
        // Only the label joins blockWidgets_. The box is a number box, so applyMode already shows
        // or hides it according to FinanceBoxShown.
        auto [label, value] = sumLine(nullptr, "Place Money", Text1[kFinLumpPlace]);
        Caption[kFinLumpPlace] = static_cast<QLabel*>(label);
        Text1[kFinLumpPlace]->setAccessibleName(QStringLiteral("Lump sum place money"));
        Text1[kFinLumpPlace]->setToolTip(QStringLiteral("Amount to be entered for place money"));
        blockWidgets_ << label;
    }
    for (auto [label, value] : {sumLine(LblPrizeFund, "Total Prize Fund"), sumLine(LblUnspent, "Unspent")})
        blockWidgets_ << label << value;
    LblExpence = computed(expenses, "LblExpence", "Total Expenditures", nullptr);
    sums->addWidget(plat::makeLabel(expenses, QStringLiteral("Label5"), QStringLiteral("Total Expenditures")), sumRow, 0);
    sums->addWidget(LblExpence, sumRow++, 1);
    // By now row is the number of lines on the left, and the sums span all of them, aligned to the
    // top. This has to come after the misc loop, or the span would be too short.
    ex->addLayout(sums, 0, 2, row, 1, Qt::AlignTop);
    (new QVBoxLayout(expTab))->addWidget(expenses);
    SSTab1->addTab(expTab, QStringLiteral("Expenditures"));

    // ---- "Individual and team prizes" ----
    auto* prizeTab = new QWidget;
    auto* prizes = new QGroupBox(QStringLiteral("Team and Individual prize money"), prizeTab);
    prizes->setObjectName(QStringLiteral("Frame5"));
    auto* pz = new QGridLayout(prizes);
    // Each pass lays out one grid row with two prizes. The first, k = 0, places titles 18 and 32
    // and names them Prize 1 and Prize 15; k = 1 gives 19 and 33, Prize 2 and Prize 16.
    for (int k = 0; k < kFinPrizePairs; ++k) {
        const int left = kFinPrizeLeft + k;
        const int right = kFinPrizeRight + k;
        Text2[static_cast<size_t>(18 + k)]->setAccessibleName(QStringLiteral("Prize %1 title").arg(k + 1));
        Text1[static_cast<size_t>(left)]->setAccessibleName(QStringLiteral("Prize %1").arg(k + 1));
        Text2[static_cast<size_t>(32 + k)]->setAccessibleName(QStringLiteral("Prize %1 title").arg(k + 15));
        Text1[static_cast<size_t>(right)]->setAccessibleName(QStringLiteral("Prize %1").arg(k + 15));
        pz->addWidget(Text2[static_cast<size_t>(18 + k)], k, 0);
        pz->addWidget(Text1[static_cast<size_t>(left)], k, 1);
        pz->addWidget(Text2[static_cast<size_t>(32 + k)], k, 2);
        pz->addWidget(Text1[static_cast<size_t>(right)], k, 3);
    }
    // A read-only line edit and not a label, so that its long text can be scrolled and selected.
    // It is in neither Text1 nor Text2 and so needs its own event filter.
    HelpText = new QLineEdit(
        QStringLiteral("For best results on the printouts, select the options across from each other. High average Male  "
                       "              15.00       High average Female             15.00                    This will "
                       "print in two columns on the printouts."),
        prizes);
    HelpText->setObjectName(QStringLiteral("Text3"));
    HelpText->setAccessibleName(QStringLiteral("How the prizes print"));
    HelpText->setReadOnly(true);
    HelpText->installEventFilter(this);
    pz->addWidget(HelpText, kFinPrizePairs, 0, 1, 4);
    Label4 = computed(prizes, "Label4", "Total Ind and team prize", nullptr);
    pz->addWidget(plat::makeLabel(prizes, QStringLiteral("Label6"), QStringLiteral("Total Ind and team prize")),
                  kFinPrizePairs + 1, 2);
    pz->addWidget(Label4, kFinPrizePairs + 1, 3);
    (new QVBoxLayout(prizeTab))->addWidget(prizes);
    SSTab1->addTab(prizeTab, QStringLiteral("Individual and team prizes"));

    Command1 = plat::makeButton(this, QStringLiteral("Command1"), QStringLiteral("&OK"));
    Command2 = plat::makeButton(this, QStringLiteral("Command2"), QStringLiteral("&Cancel"));
    Command3 = plat::makeButton(this, QStringLiteral("Command3"), QStringLiteral("&Help"));
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(Command1);
    buttons->addWidget(Command2);
    buttons->addWidget(Command3);

    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(menuBar);
    layout->addWidget(SSTab1, 1);
    layout->addLayout(buttons);

    keys_->skipOnEnter(Command2);
    keys_->skipOnEnter(Command3);
    keys_->onEnter(Command1, [this] { RecalcFinance(); });
    keys_->onActivate([this] { RecalcFinance(); });

    // Has to stay last: it reaches showSheet, applyMode and setOrder, which use the boxes, labels,
    // options and buttons made above without checking them for null.
    Form_Load();
}

// Fills Sheet in layers: the defaults, then the saved file, or the league's own team and bowler
// counts when the file cannot be read, then the league's sponsor fee. Later layers win, so the
// order matters.
void frmFinance::Form_Load()
{
    Sheet = DefaultFinanceSheet();
    if (!ReadFinanceFile(Sheet)) {
        Sheet.Text1[kFinTeams] = QString::number(NumTeams);
        Sheet.Text1[kFinBowlers] = QString::number(BowlersPerTeam);
    }
    // Taken before the first calculation, so that Command2_Click can put back the value the dialog
    // was opened with.
    sponsorBefore_ = LeagueConst.SponsorTotal;
    // Replaces any sponsor amount read from the file; the league's figure takes precedence at each
    // opening.
    Sheet.Text1[kFinSponsor] = plat::Format(Currency::fromSingle(LeagueConst.SponsorTotal), u"####.00");
    // The mode is derived from the lump-sum fee: a fee of 120 opens the sheet by lump sum, a fee
    // of 0 by week.
    Sheet.LumpSum = Sheet.value(kFinLumpFee) > Currency();
    // The mode as opened: by week the lump-sum fee is "0", by lump sum the per-person amounts it
    // has no room for are.
    SetFinanceMode(Sheet, Sheet.LumpSum);
    // Checking the option runs Option1_Click, which returns at once because LumpSum already has
    // the same value. LumpSum must therefore be set before this line.
    Option1[Sheet.LumpSum ? 1 : 0]->setChecked(true);
    // Called directly because Option1_Click returned without doing it. The calculation that
    // follows is the free function and not the method, so expenditures loaded from the file do not
    // take the options out of the Tab order at opening.
    applyMode();
    ::RecalcFinance(Sheet);
    showSheet();
    if (QScreen* screen = QApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

// Calculates Sheet and shows the result. optionsInOrder_ is cleared here when the call changes the
// expenditures to an amount above zero, for example from 0 to 500; a change from 500 to 0 leaves
// it alone. Nothing sets it back to true while the dialog lives.
void frmFinance::RecalcFinance()
{
    const Currency before = Sheet.Expenditures;
    ::RecalcFinance(Sheet);
    // Once the sheet balances to something, the mode is settled and Tab passes the options by.
    if (Sheet.Expenditures != before && Sheet.Expenditures > Currency())
        optionsInOrder_ = false;
    // Also rebuilds the Tab order through setOrder, so a change of optionsInOrder_ takes effect in
    // the same call.
    showSheet();
}

// Copies Sheet into the widgets. A box is written only when its text differs, because setText
// moves the cursor to the end and drops the selection, which would disturb the box the user has
// just entered.
void frmFinance::showSheet()
{
    for (size_t i = 0; i < Text1.size(); ++i)
        if (Text1[i]->text() != Sheet.Text1[i])
            Text1[i]->setText(Sheet.Text1[i]);
    for (size_t i = 0; i < Text2.size(); ++i)
        if (Text2[i]->text() != Sheet.Text2[i])
            Text2[i]->setText(Sheet.Text2[i]);
    LblTotalBowlers->setText(QString::number(Sheet.BowlerWeeks));
    LblWeekly->setText(block(Sheet.Weekly));
    LblIncome->setText(block(Sheet.Income));
    // The prize total appears on two tabs, here under the prizes and in LblIndTeam among the
    // expenditures, so both labels are set from the same value.
    Label4->setText(block(Sheet.IndTeam));
    LblIndTeam->setText(block(Sheet.IndTeam));
    LblMiscTotal->setText(block(Sheet.MiscTotal));
    LblTotal->setText(block(Sheet.Total));
    LblAvailable->setText(block(Sheet.Available));
    LblPrizeFund->setText(block(Sheet.PrizeFundTotal));
    LblUnspent->setText(block(Sheet.Unspent));
    LblExpence->setText(block(Sheet.Expenditures));
    setOrder();
}

// Shows, hides and colours the widgets for the mode in Sheet.LumpSum, which must already be set.
// It changes no amounts.
void frmFinance::applyMode()
{
    const bool lump = Sheet.LumpSum;
    for (int box = 0; box < kFinanceNumbers; ++box) {
        const bool shown = FinanceBoxShown(Sheet, box);
        Text1[static_cast<size_t>(box)]->setVisible(shown);
        if (QLabel* label = Caption[static_cast<size_t>(box)])
            label->setVisible(shown);
    }
    // Runs after the loop over the boxes on purpose: the place money label is in both Caption and
    // blockWidgets_, and the value set here is the one that stays.
    for (QWidget* w : blockWidgets_)
        w->setVisible(lump);
    for (QLabel* label : ExpenseCaption)
        label->setStyleSheet(lump ? kLightGrey : kPaleYellow);
}

// Builds the whole Tab order anew at each showSheet, since which boxes belong in it depends on the
// current Sheet. The sequence is written out by hand, apart from the layout code, so a box added
// to a tab also needs a place here.
void frmFinance::setOrder()
{
    QList<QWidget*> order;
    // Adds a number box only if the sheet's rules admit it, so the loops below can name whole
    // ranges without testing the mode.
    const auto number = [&](int box) {
        if (FinanceBoxInTabOrder(Sheet, box))
            order << Text1[static_cast<size_t>(box)];
    };
    const auto title = [&](int t) {
        if (FinanceTitleInTabOrder(Sheet, t))
            order << Text2[static_cast<size_t>(t)];
    };
    if (optionsInOrder_)
        order << Option1[0] << Option1[1];
    for (int box : {kFinTeams, kFinBowlers, kFinWeeks, kFinFromYear, kFinToYear})
        number(box);
    for (int box = kFinLineage; box <= kFinPlaceMoney; ++box)
        number(box);
    // Each title comes just before its own amount; the income and expenditure misc loops below do
    // the same.
    for (int i = 0; i < 3; ++i) {
        title(i);
        number(kFinPersonMisc + i);
    }
    number(kFinLumpFee);
    for (int box = kFinSponsor; box <= kFinFiftyFifty; ++box)
        number(box);
    for (int i = 0; i < 5; ++i) {
        title(3 + i);
        number(kFinIncomeMisc + i);
    }
    for (int box = kFinExpLineage; box <= kFinExpPlaceMoney; ++box)
        number(box);
    for (int i = 0; i < kFinExpMiscCount; ++i) {
        title(8 + i);
        number(kFinExpMisc + i);
    }
    number(kFinLumpPlace);
    // Goes across a prize row before moving down: left title, left amount, right title, right
    // amount, then the next k.
    for (int k = 0; k < kFinPrizePairs; ++k) {
        title(18 + k);
        number(kFinPrizeLeft + k);
        title(32 + k);
        number(kFinPrizeRight + k);
    }
    order << Command1 << Command2 << Command3;
    keys_->setOrder(order);
}

// Runs when number box index is left. The sheet is calculated twice, first with the text as typed
// and then, through the method, with the text as FinanceLeftBoxText rewrites it.
void frmFinance::Text1_LostFocus(int index)
{
    QLineEdit* box = Text1[static_cast<size_t>(index)];
    Sheet.Text1[static_cast<size_t>(index)] = box->text();
    // The message never stands between the user and Cancel.
    const bool toCancel = QApplication::focusWidget() == Command2;
    // The message appears only while the dialog is visible. It does not end the method: the text
    // stays in Sheet and the calculation below still runs with zero weeks.
    if (index == kFinWeeks && Sheet.value(kFinWeeks).isZero() && !toCancel && isVisible()) {
        plat::MsgBox(kWeeksZero);
        keys_->sendUp();
    }
    ::RecalcFinance(Sheet);
    // The new text is stored in Sheet only. The box gets it from showSheet inside RecalcFinance,
    // which finds that the two differ.
    Sheet.Text1[static_cast<size_t>(index)] = FinanceLeftBoxText(index, Sheet.Text1[static_cast<size_t>(index)]);
    RecalcFinance();
}

void frmFinance::Option1_Click(int index)
{
    const bool lump = index == 1;
    // Stops the call caused by setChecked in Form_Load, and any other that would not change the
    // mode, from running SetFinanceMode again.
    if (lump == Sheet.LumpSum)
        return;
    SetFinanceMode(Sheet, lump);
    applyMode();
    RecalcFinance();
}

// Shared by "&OK" and "E&xit". Unlike Command2_Click it does not touch LeagueConst.SponsorTotal,
// so the league keeps the value it has at that moment.
void frmFinance::saveAndClose()
{
    // A menu command or a keyboard shortcut can get here while a number box still has the focus
    // and has not been left. Its text is taken as it stands, without the rewriting done in
    // Text1_LostFocus. With no focus widget, or with the focus elsewhere, nothing is copied.
    if (QWidget* focus = QApplication::focusWidget())
        for (size_t i = 0; i < Text1.size(); ++i)
            if (Text1[i] == focus)
                Sheet.Text1[i] = Text1[i]->text();
    RecalcFinance();
    if (!WriteFinanceFile(Sheet))
        return; // told; the sheet stays open to be kept another time
    RetCode = 0;
    accept();
}

void frmFinance::Command1_Click()
{
    saveAndClose();
}

void frmFinance::mnuExit_Click()
{
    saveAndClose();
}

void frmFinance::Command2_Click()
{
    LeagueConst.SponsorTotal = sponsorBefore_;
    RetCode = 0;
    // The base class is named explicitly because a plain reject() would call the override below,
    // which calls this method again without end.
    QDialog::reject();
}

// QDialog calls this virtual method for Esc and for closing the visible window, so those ways out
// also restore the sponsor total.
void frmFinance::reject()
{
    Command2_Click();
}

void frmFinance::Command3_Click()
{
    ShowHelpTopic(kHelpFinance);
}

// Recalculates first so that the totals match the texts in Sheet. Typing is stored at each
// keystroke, so a box that still has the focus is included.
void frmFinance::mnuPrintFinance_Click()
{
    RecalcFinance();
    PrintFinanceSheet(Sheet);
}

void frmFinance::mnuPrintWeekly_Click()
{
    RecalcFinance();
    PrintWeeklyMoneySheet(Sheet);
}

// QEvent::Enter is the mouse pointer moving onto a widget, not the Enter key. The mouse release is
// handled for HelpText alone, so clicking in an editable box does not select its text again from
// here. The event is passed on in each case, and the box still handles it itself.
bool frmFinance::eventFilter(QObject* watched, QEvent* event)
{
    // Pointing at a box selects its text, so that typing replaces it.
    if (event->type() == QEvent::Enter || (watched == HelpText && event->type() == QEvent::MouseButtonRelease))
        if (auto* box = qobject_cast<QLineEdit*>(watched))
            box->selectAll();
    return QDialog::eventFilter(watched, event);
}

// The dialog is a local object, so each call loads the sheet afresh and a cancelled edit
// disappears with it. RetCode is 0 however the dialog was closed, so the caller cannot tell saving
// from cancelling by it.
void ShowFinance()
{
    frmFinance form;
    plat::RunModal(form);
    RetCode = 0;
}
