/*
 * Runs the dialog in which a team's weekly payments, sanction fees, special fund and charge
 * settings are edited and printed. The widgets hold text; `model` holds the same texts and does
 * the sums. FillTextBoxes loads a team into the model and showPage copies it to the boxes; when a
 * box is left, its text goes back to the model and the result is shown again. Sanction ticks and
 * card dates bypass the model's page: LoadSanction and SaveSanction move them between widgets and
 * bowler records. The globals TeamIdx, BowlerIdx and RecNo select what the record calls work on,
 * so they must be set first, and a page must be saved before TeamIdx changes.
 */
#include "finance/ui/frmCharges.h"

#include "core/Constants.h"
#include "core/MasterRecords.h"
#include "core/State.h"
#include "core/Requests.h"
#include "core/UiServices.h"
#include "core/ui/WindowServices.h"
#include "finance/ChargesReport.h"
#include "finance/PaymentSheets.h"
#include "platform/Messages.h"
#include "platform/OldRuntime.h"
#include "platform/Twips.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FormKeys.h"
#include "platform/ui/Modal.h"
#include "reports/PrintMenu.h"
#include "reports/ReportBuffer.h"
#include "scoring/ui/PointBoxes.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {

constexpr int kHelpTopic = 8280;
const QString kNoDate = QStringLiteral("00/00/0000");
// Index 0 is unused, so that the index is the box number 1 to 4 used throughout for the sanction
// boxes.
const std::array<const char*, 5> kSanctionCaptions = {"", "T", "O", "N", "L"};

// Points into the live week data, so writing through it changes the week. The array is indexed by
// slot first, then team. Null when either is outside its range, which callers must test.
WeekRow* weekRow(int team, int slot)
{
    if (team < 1 || team > kMaxTeams || slot < 1 || slot > kMaxPositions)
        return nullptr;
    return &BowlerWeek[static_cast<size_t>(slot)][static_cast<size_t>(team)];
}

// The rows of the page that can hold a bowler. A roster larger than the page is cut to
// kChargeRows, and a negative size counts as none.
int rosterSlots()
{
    return std::clamp<int>(BowlersPerTeam, 0, kChargeRows);
}

size_t at(int i)
{
    return static_cast<size_t>(i);
}

QLineEdit* makeBox(QWidget* parent, const QString& name, const QString& accessible)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setAccessibleName(accessible);
    return box;
}

// Each part, the last one too, ends in CR LF, so an empty part gives a blank line in the message.
QString lines(std::initializer_list<const char*> parts)
{
    QString text;
    for (const char* part : parts)
        text += QString::fromLatin1(part) + QLatin1String("\r\n");
    return text;
}

} // namespace

frmCharges::frmCharges(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmCharges"));
    setWindowTitle(QStringLiteral("Weekly Bowlers Payments"));
    keys_ = new plat::FormKeys(this);
    // The dialog sees its keys before its controls, ahead of the form's Enter and arrow handling.
    qApp->installEventFilter(this);

    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    SSTab1->setAccessibleName(QStringLiteral("Weekly Bowlers Payments"));
    std::array<QWidget*, 4> pages{};
    const std::array<const char*, 4> tabCaptions = {"&Weekly Bowlers Payments", "&Printouts", "&50/50 or Special Fund",
                                                     "&Initialize Payments"};
    for (size_t i = 0; i < pages.size(); ++i) {
        pages[i] = new QWidget(SSTab1);
        pages[i]->setObjectName(QStringLiteral("SSTab1(%1)").arg(i));
        SSTab1->addTab(pages[i], QString::fromLatin1(tabCaptions[i]));
    }
    buildPayments(pages[0]);
    buildPrintouts(pages[1]);
    buildFund(pages[2]);
    buildSettings(pages[3]);

    Command1 = plat::makeButton(this, QStringLiteral("Command1"), QStringLiteral("&Exit"));
    Command2 = plat::makeButton(this, QStringLiteral("Command2"), QStringLiteral("&Cancel"));
    Command9 = plat::makeButton(this, QStringLiteral("Command9"), QStringLiteral("&Help"));
    auto* weekCaption = plat::makeLabel(this, QStringLiteral("Label3"), QStringLiteral("Week No."));
    WeekNoLabel = plat::makeLabel(this, QStringLiteral("WeekNo"), QString());
    WeekNoLabel->setAccessibleName(QStringLiteral("Week No."));
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command9, &QPushButton::clicked, this, [this] { Command9_Click(); });

    auto* foot = new QHBoxLayout;
    foot->addWidget(weekCaption);
    foot->addWidget(WeekNoLabel);
    foot->addStretch();
    foot->addWidget(Command1);
    foot->addWidget(Command2);
    foot->addWidget(Command9);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(SSTab1);
    layout->addLayout(foot);

    // The tab order runs along a row before going down: payments, weeks exempt, the four sanction
    // boxes, then the date. The date boxes are indexed from 0, the other row controls from 1.
    QList<QWidget*> order;
    for (int r = 1; r <= kChargeRows; ++r) {
        order << Text3[at(r)] << Text2[at(r)] << Text5[at(r)];
        for (int k = 1; k <= 4; ++k)
            order << Sanction[at(r)][at(k)];
        order << MaskEdBox1[at(r - 1)];
    }
    order << Check18 << Command5 << Command6;
    order << Check21 << Check20 << Text6 << Command8 << Command7;
    order << Check19 << Text4[0] << Text4[1];
    for (QLineEdit* box : Text1)
        order << box;
    order << Command11 << Command3 << Check16 << Check17;
    order << Command1 << Command2 << Command9;
    keys_->setOrder(order);
    keys_->onActivate([this] { Form_Activate(); });

    // Has to come last: it fills widgets on all four tabs, and for two operation codes it prints
    // straight away.
    Form_Load();
}

// The application-wide filter is taken off while the object is still a complete frmCharges, before
// its members and child widgets are destroyed.
frmCharges::~frmCharges()
{
    qApp->removeEventFilter(this);
}

// ---- Building the tabs ----

void frmCharges::buildPayments(QWidget* page)
{
    Frame2 = new QGroupBox(page);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    auto* grid = new QGridLayout(Frame2);
    const std::array<const char*, 9> headings = {"Name", " No. of Charges", " Paid  Today", "Paid to     Date",
                                                 "  + Or -  to date ", "Season     Payoff", "Weeks Exempt",
                                                 "*T  O  N  L", "Card fees    paid on"};
    // The sanction heading spans the four box columns 7 to 10, which puts the date in column 11.
    const std::array<int, 9> columns = {0, 1, 2, 3, 4, 5, 6, 7, 11};
    for (size_t c = 0; c < headings.size(); ++c) {
        auto* heading = plat::makeLabel(Frame2, QStringLiteral("Heading(%1)").arg(c), QString::fromLatin1(headings[c]));
        grid->addWidget(heading, 0, columns[c], 1, c == 7 ? 4 : 1);
        if (c == 1)
            ChargesHeading = heading;
    }
    for (int r = 1; r <= kChargeRows; ++r) {
        const QString row = QStringLiteral(" row %1").arg(r);
        Label4[at(r)] = plat::makeLabel(Frame2, QStringLiteral("Label4(%1)").arg(r), QString());
        // A label does not paint its own background by default; without this the red that
        // FillTextBoxes puts in the palette for a zero series would not show.
        Label4[at(r)]->setAutoFillBackground(true);
        Label10[at(r)] = plat::makeLabel(Frame2, QStringLiteral("Label10(%1)").arg(r), QString());
        Text3[at(r)] = makeBox(Frame2, QStringLiteral("Text3(%1)").arg(r), QStringLiteral("Paid Today") + row);
        Text2[at(r)] = makeBox(Frame2, QStringLiteral("Text2(%1)").arg(r), QStringLiteral("Paid to Date") + row);
        Label2[at(r)] = plat::makeLabel(Frame2, QStringLiteral("Label2(%1)").arg(r), QString());
        Label5[at(r)] = plat::makeLabel(Frame2, QStringLiteral("Label5(%1)").arg(r), QString());
        Text5[at(r)] = makeBox(Frame2, QStringLiteral("Text5(%1)").arg(r), QStringLiteral("Weeks Exempt") + row);
        for (QLabel* label : {Label10[at(r)], Label2[at(r)], Label5[at(r)]})
            label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        for (QLineEdit* box : {Text3[at(r)], Text2[at(r)], Text5[at(r)]}) {
            box->setAlignment(Qt::AlignRight);
            box->setMaximumWidth(80);
        }
        Label10[at(r)]->setAccessibleName(QStringLiteral("No. of Charges") + row);
        Label2[at(r)]->setAccessibleName(QStringLiteral("+ Or - to date") + row);
        Label5[at(r)]->setAccessibleName(QStringLiteral("Season Payoff") + row);
        grid->addWidget(Label4[at(r)], r, 0);
        grid->addWidget(Label10[at(r)], r, 1);
        grid->addWidget(Text3[at(r)], r, 2);
        grid->addWidget(Text2[at(r)], r, 3);
        grid->addWidget(Label2[at(r)], r, 4);
        grid->addWidget(Label5[at(r)], r, 5);
        grid->addWidget(Text5[at(r)], r, 6);
        for (int k = 1; k <= 4; ++k) {
            auto* box = plat::makeCheck(Frame2, QStringLiteral("Check%1(%2)").arg(r).arg(k),
                                        QString::fromLatin1(kSanctionCaptions[at(k)]));
            box->setAccessibleName(QStringLiteral("Sanction fees paid %1").arg(QString::fromLatin1(kSanctionCaptions[at(k)])) + row);
            // The letter stands in the column heading, so the box shows no text; the accessible
            // name keeps it.
            box->setText(QString());
            Sanction[at(r)][at(k)] = box;
            grid->addWidget(box, r, 6 + k);
            // clicked comes from the user and not from setChecked, so loading a row's ticks does
            // not run Sanction_Click and fill in a date.
            connect(box, &QCheckBox::clicked, this, [this, r, k] { Sanction_Click(r, k); });
        }
        auto* date = makeBox(Frame2, QStringLiteral("MaskEdBox1(%1)").arg(r - 1), QStringLiteral("Card fees paid on") + row);
        // The mask leaves the slashes in place, so an emptied box still reads as "//" and not as
        // an empty string; SaveSanction therefore looks for digits.
        date->setInputMask(QStringLiteral("99/99/9999"));
        date->setText(kNoDate);
        MaskEdBox1[at(r - 1)] = date;
        grid->addWidget(date, r, 11);

        // The number handed to rowLeft names the box: 3 for Text3, 2 for Text2, 5 for Text5.
        keys_->onLeave(Text3[at(r)], [this, r] { rowLeft(r, 3); });
        keys_->onLeave(Text2[at(r)], [this, r] { rowLeft(r, 2); });
        keys_->onLeave(Text5[at(r)], [this, r] { rowLeft(r, 5); });
        QLineEdit* weeks = Text5[at(r)];
        // textEdited is sent for typing but not for setText, so the correction does not call
        // itself. An emptied box, "x" and "00" all become "0".
        connect(weeks, &QLineEdit::textEdited, this, [weeks](const QString& text) {
            // A count of weeks that reads as none shows as "0".
            if (plat::Val(text) == 0 && text != QLatin1String("0"))
                weeks->setText(QStringLiteral("0"));
        });
    }
    const std::array<const char*, 4> totals = {"Total paid today", "Total paid to date", "Total + or - to date",
                                               "Total season payoff"};
    for (int i = 0; i < 4; ++i) {
        Label1[at(i)] = plat::makeLabel(Frame2, QStringLiteral("Label1(%1)").arg(i), QString());
        Label1[at(i)]->setAccessibleName(QString::fromLatin1(totals[at(i)]));
        Label1[at(i)]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // Columns 2 to 5 place the totals under paid today, paid to date, plus or minus, and
        // season payoff.
        grid->addWidget(Label1[at(i)], kChargeRows + 1, 2 + i);
    }

    Frame3 = new QGroupBox(page);
    Frame3->setObjectName(QStringLiteral("Frame3"));
    auto* notes = new QGridLayout(Frame3);
    Check18 = plat::makeCheck(Frame3, QStringLiteral("Check18"), QStringLiteral("Team Paid Sponser"));
    connect(Check18, &QCheckBox::clicked, this, [this] { Check18_Click(); });
    // Left and right triangles.
    Command5 = plat::makeButton(Frame3, QStringLiteral("Command5"), QString(QChar(0x25C4)));
    Command5->setAccessibleName(QStringLiteral("Previous team"));
    Command5->setToolTip(QStringLiteral("Click here to go back to the previous team"));
    Command6 = plat::makeButton(Frame3, QStringLiteral("Command6"), QString(QChar(0x25BA)));
    Command6->setAccessibleName(QStringLiteral("Next team"));
    Command6->setToolTip(QStringLiteral("Click here to advance to the next team"));
    connect(Command5, &QPushButton::clicked, this, [this] { Command5_Click(); });
    connect(Command6, &QPushButton::clicked, this, [this] { Command6_Click(); });
    PreFillNote = plat::makeLabel(Frame3, QStringLiteral("Label6"),
                                  QStringLiteral("Bowlers payments are pre filled with weekly amounts. Change any bowler "
                                                 "that pays ahead or doesn't pay."));
    WeekZeroNote = plat::makeLabel(Frame3, QStringLiteral("Label7"),
                                   QStringLiteral("No charges or payments may be entered until the data has been entered for week 1"));
    PreFillNote->setWordWrap(true);
    WeekZeroNote->setWordWrap(true);
    notes->addWidget(Check18, 0, 0, 1, 3);
    notes->addWidget(Command5, 0, 3);
    notes->addWidget(Command6, 0, 4);
    notes->addWidget(PreFillNote, 1, 0, 1, 5);
    notes->addWidget(WeekZeroNote, 2, 0, 1, 5);
    notes->addWidget(plat::makeLabel(Frame3, QStringLiteral("Label8"), QStringLiteral("* Sanction fees paid by bowler in")), 3, 0);
    notes->addWidget(plat::makeLabel(Frame3, QStringLiteral("Label9"), QStringLiteral("T = This league  N = Not Paid")), 3, 1);
    notes->addWidget(plat::makeLabel(Frame3, QStringLiteral("Label11"), QStringLiteral("O = Other league       L = Local Association")),
                     3, 2, 1, 3);
    ZeroSeriesNote = plat::makeLabel(page, QStringLiteral("Label12"), QStringLiteral("Bowlers with a 0 series are in red"));

    auto* layout = new QVBoxLayout(page);
    layout->addWidget(Frame2);
    layout->addWidget(Frame3);
    layout->addWidget(ZeroSeriesNote);
}

void frmCharges::buildPrintouts(QWidget* page)
{
    Check21 = plat::makeCheck(page, QStringLiteral("Check21"), QStringLiteral("Do not print the paid to date column "));
    Check20 = plat::makeCheck(page, QStringLiteral("Check20"), QStringLiteral("Include Extra column for seaon payoff"));
    Check20->setToolTip(QStringLiteral("Add or remove the extra right column for bowler season payoffs"));
    auto* caption = plat::makeLabel(page, QStringLiteral("Label13"), QStringLiteral("Comment"));
    Text6 = new QPlainTextEdit(page);
    Text6->setObjectName(QStringLiteral("Text6"));
    Text6->setAccessibleName(QStringLiteral("Comment"));
    // Tab moves on instead of being typed into the comment; losing the focus is what saves it.
    Text6->setTabChangesFocus(true);
    Command8 = plat::makeButton(page, QStringLiteral("Command8"), QStringLiteral("Print &Weekly Payments Sheets"));
    Command7 = plat::makeButton(page, QStringLiteral("Command7"), QStringLiteral("&Print Financial Report"));
    // This mark and the next are saved at the click itself, while those on the other tabs wait for
    // a later SaveConstants.
    connect(Check20, &QCheckBox::clicked, this, [this] {
        LeagueConst.SeasonPayoffColumn = Check20->isChecked() ? 1 : 0;
        SaveConstants();
    });
    connect(Check21, &QCheckBox::clicked, this, [this] {
        LeagueConst.NoPaidToDate = Check21->isChecked() ? 1 : 0;
        SaveConstants();
    });
    connect(Command7, &QPushButton::clicked, this, [this] { Command7_Click(); });
    connect(Command8, &QPushButton::clicked, this, [this] { Command8_Click(); });
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(Check21);
    layout->addWidget(Check20);
    layout->addWidget(caption);
    layout->addWidget(Text6);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Command8);
    buttons->addWidget(Command7);
    layout->addLayout(buttons);
}

void frmCharges::buildFund(QWidget* page)
{
    Check19 = plat::makeCheck(page, QStringLiteral("Check19"), QStringLiteral("Always ask for the special fund"));
    connect(Check19, &QCheckBox::clicked, this, [this] { LeagueConst.AskSpecialFund = Check19->isChecked() ? 1 : 0; });
    auto* layout = new QGridLayout(page);
    layout->addWidget(Check19, 0, 0, 1, 2);
    const std::array<const char*, 2> captions = {"&50/50 Pot Collected today", "50/50 Pot Collected to date"};
    for (int i = 0; i < 2; ++i) {
        auto* label = plat::makeLabel(page, QStringLiteral("Label14(%1)").arg(i), QString::fromLatin1(captions[at(i)]));
        // The "&" marks the shortcut key in the label and is removed from a copy, so the label
        // keeps it and the accessible name reads without it.
        Text4[at(i)] = makeBox(page, QStringLiteral("Text4(%1)").arg(i), label->text().remove(u'&'));
        label->setBuddy(Text4[at(i)]);
        layout->addWidget(label, i + 1, 0);
        layout->addWidget(Text4[at(i)], i + 1, 1);
        keys_->onLeave(Text4[at(i)], [this, i] { fundLeft(i); });
    }
    layout->setRowStretch(3, 1);
}

void frmCharges::buildSettings(QWidget* page)
{
    auto* frame = new QGroupBox(QStringLiteral("[ Initialize Charges ]"), page);
    frame->setObjectName(QStringLiteral("Frame1"));
    auto* grid = new QGridLayout(frame);
    // The order is the index into Text1 here and in the model: 0 is the weekly fee, which
    // Form_Activate puts the focus on, and 5 the sponsor total, which PrintCharges rewrites. Add
    // new settings at the end.
    const std::array<const char*, 7> captions = {
        "Bowling fees per week", "Total number of week in this season", "Sanction fees for male bowlers",
        "Sanction fees for female bowlers", "Male sanction fee if it was paid in another association",
        "Total sponser fee for all teams", "Female sanction fee if it was paid in another association"};
    for (int i = 0; i < 7; ++i) {
        auto* label = plat::makeLabel(frame, QStringLiteral("Label15(%1)").arg(i), QString::fromLatin1(captions[at(i)]));
        Text1[at(i)] = makeBox(frame, QStringLiteral("Text1(%1)").arg(i), label->text());
        Text1[at(i)]->setAlignment(Qt::AlignRight);
        label->setBuddy(Text1[at(i)]);
        grid->addWidget(label, i, 0);
        grid->addWidget(Text1[at(i)], i, 1);
        // No index is needed, because settingsLeft takes all seven boxes again whichever was left.
        keys_->onLeave(Text1[at(i)], [this] { settingsLeft(); });
    }
    const std::array<const char*, 3> derived = {"Week Number the league is currently in",
                                                "Amount each bowler should have paid so far",
                                                "Total cost of league per bowler"};
    // Pointers to the label members, so that one loop can create the three labels and store each
    // in its own member.
    std::array<QLabel**, 3> targets = {&WeekNumberLabel, &ShouldHavePaidLabel, &SeasonCostLabel};
    for (int i = 0; i < 3; ++i) {
        grid->addWidget(plat::makeLabel(frame, QStringLiteral("Label16(%1)").arg(i), QString::fromLatin1(derived[at(i)])), 7 + i, 0);
        *targets[at(i)] = plat::makeLabel(frame, QStringLiteral("Label17(%1)").arg(i), QString());
        (*targets[at(i)])->setAccessibleName(QString::fromLatin1(derived[at(i)]));
        grid->addWidget(*targets[at(i)], 7 + i, 1);
    }
    Command11 = plat::makeButton(page, QStringLiteral("Command11"),
                                 QStringLiteral("Initialize everyone as being paid up to the current week"));
    Command11->setToolTip(QStringLiteral("Use this option only if starting in mid season, edit the bowlers with charges after "
                                         "initializing them"));
    Command3 = plat::makeButton(page, QStringLiteral("Command3"),
                                QStringLiteral("Initialize everyone as above but retain date and where paid"));
    Command3->setToolTip(QStringLiteral("Use this option to re initialize the bowlers payments, but retain the date paid and "
                                        "where the fees were paid"));
    Check16 = plat::makeCheck(page, QStringLiteral("Check16"),
                              QStringLiteral("Always bring up the weekly bowler payment screen after entering scores"));
    Check17 = plat::makeCheck(page, QStringLiteral("Check17"),
                              QStringLiteral("Hide the charge column on the input and printout screens"));
    connect(Command11, &QPushButton::clicked, this, [this] { Command11_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    connect(Check16, &QCheckBox::clicked, this, [this] { LeagueConst.TrackFinances = Check16->isChecked() ? 1 : 0; });
    connect(Check17, &QCheckBox::clicked, this, [this] {
        LeagueConst.HideCharges = Check17->isChecked() ? 1 : 0;
        showChargesColumn();
    });
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(frame);
    layout->addWidget(Command11);
    layout->addWidget(Command3);
    layout->addWidget(Check16);
    layout->addWidget(Check17);
}

// ---- Opening ----

void frmCharges::Form_Load()
{
    // The stored settings and fund are read into the model before they are shown, and the team
    // page is filled last.
    LoadComments();
    cyanSheet_ = QStringLiteral("background-color: cyan;");
    Check16->setChecked(LeagueConst.TrackFinances == 1);
    Check20->setChecked(LeagueConst.SeasonPayoffColumn == 1);
    Check21->setChecked(LeagueConst.NoPaidToDate == 1);
    model.LoadInitText();
    showSettings();
    model.Load50_50();
    showFund();
    WeekNoLabel->setText(plat::Str(WeekNo));

    // A weekly fee of 0 is treated as a league whose charges are not set up: the settings tab
    // opens and the charges column is shown.
    if (LeagueConst.WeeklyFee != 0) {
        SSTab1->setCurrentIndex(0);
        if (LeagueConst.HideCharges != 1)
            LeagueConst.HideCharges = 0;
        // At opening, PaidToday runs only while ChargesInitialized is 0; initialise() puts it back
        // to 0 before running it again.
        if (ChargesInitialized == 0)
            model.PaidToday();
        Check17->setChecked(LeagueConst.HideCharges == 1);
        Check19->setChecked(LeagueConst.AskSpecialFund == 1);
    } else {
        SSTab1->setCurrentIndex(3);
        Check17->setChecked(false);
        LeagueConst.HideCharges = 0;
    }
    showChargesColumn();

    TeamIdx = 1;
    FillTextBoxes();
    Command5->setEnabled(false);
    CentreOnScreen(this);

    // 1161 prints the financial report and 1162 the weekly sheets while the form is still being
    // constructed. PrintFinancialReport relies on this.
    if (OperationCode == 1161)
        PrintCharges();
    else if (OperationCode == 1162)
        PrintWeeklySheets();
}

void frmCharges::Form_Activate()
{
    // Called by ShowCharges before the dialog runs and again through keys_->onActivate, so these
    // steps have to bear repeating.
    SSTab1->setCurrentIndex(0);
    WeekZeroNote->setVisible(WeekNo == 0);
    PreFillNote->setVisible(WeekNo != 0);
    Command11->setEnabled(WeekNo >= 1);
    // Without a weekly fee there is nothing to charge, so the user is taken to the fee box first.
    if (LeagueConst.WeeklyFee == 0) {
        SSTab1->setCurrentIndex(3);
        Text1[0]->setFocus();
        return;
    }
    focusFirstRow();
}

void frmCharges::focusFirstRow()
{
    // isHidden() tells whether the box itself was hidden. isVisible() would also be false while
    // the dialog is not yet on screen or another tab is in front. With no bowler in the first row
    // the focus goes to Exit.
    if (rosterSlots() >= 1 && !Text3[1]->isHidden())
        Text3[1]->setFocus();
    else
        Command1->setFocus();
}

// ---- The page of a team ----

void frmCharges::FillTextBoxes()
{
    // Loads the team in TeamIdx: the team record, then the roster slots one by one through the
    // model, then the totals. What is typed but not yet taken into the model is lost, so callers
    // read the page first.
    const int team = TeamIdx;
    if (team >= 1 && team <= kMaxTeams) {
        RecNo = plat::TruncInteger(TeamWeek[at(team)][0]);
        if (RecNo > 0 && GetTeamRec()) {
            // Any value above 1 is brought back to 1 and stored, so that the mark is a plain yes
            // or no.
            if (TeamRecBuf.SponsorPaid > 1)
                TeamRecBuf.SponsorPaid = 1;
            Check18->setChecked(TeamRecBuf.SponsorPaid != 0);
            Check18->setText(QStringLiteral("Sponsor fees have been paid by ") + TempStr);
            PutTeamRec();
        }
        Frame2->setTitle(QStringLiteral("#") + plat::Str(TeamIdx) + u' ' + TempStr);
    }

    const bool coloured = LeagueConst.TreasurerMode != 1;
    for (int r = 1; r <= kChargeRows; ++r) {
        const bool inRoster = r <= rosterSlots();
        Label4[at(r)]->clear();
        bool shown = false;
        if (inRoster) {
            // The model's calls take no slot; they work on the bowler chosen by BowlerIdx and
            // TeamIdx. It must be set before GetSubBowler, and the figures have to be used before
            // the next turn of the loop.
            BowlerIdx = static_cast<int16_t>(r);
            model.GetSubBowler();
            // An empty place and a bowler whose name contains DUMMY are treated alike: the row is
            // hidden.
            shown = IsRealBowler() && !BowlerName.contains(QLatin1String("DUMMY"));
            WeekRow* row = weekRow(team, r);
            if (!shown) {
                // No bowler to pay: nothing of the row counts, and its master record is left alone.
                if (row)
                    (*row)[35] = (*row)[36] = (*row)[37] = 0;
                // Without these the previous team's figures would stay in the model's row,
                // although the row is hidden.
                model.Text3[at(r)] = QStringLiteral(".00");
                model.Text2[at(r)] = QStringLiteral("0");
                model.Label10[at(r)] = QStringLiteral("0");
                model.Label2[at(r)] = model.Label5[at(r)] = QStringLiteral(".00");
                model.Label2Red[at(r)] = false;
            } else {
                MaskEdBox1[at(r - 1)]->setText(CardDateShown(model.CardPaidDate));
                Label4[at(r)]->setText(BowlerName);
                QPalette palette = Label4[at(r)]->palette();
                // A series of 0 this week marks the name red, except in treasurer mode. The
                // property below records the same state apart from the colour.
                const bool red = coloured && row && (*row)[9] == 0;
                palette.setColor(QPalette::Window, red ? QColor(Qt::red) : QApplication::palette().color(QPalette::Button));
                Label4[at(r)]->setPalette(palette);
                Label4[at(r)]->setProperty("zeroSeries", red);
                model.Text5[at(r)] = QString::number(model.WeeksExempt);
                model.CalculateChanges();
                model.FormatTheBoxes();
                LoadSanction(r);
            }
        } else {
            // Rows past the roster are cleared as well, since a figure could remain there from an
            // earlier, larger roster.
            model.Text3[at(r)] = model.Label2[at(r)] = model.Label5[at(r)] = QStringLiteral(".00");
            model.Text2[at(r)] = QStringLiteral(".00");
            model.Label2Red[at(r)] = false;
        }
        // From here on the hidden state of Text3 stands for "no bowler in this row". readPage,
        // rowLeft, SaveSanction and showChargesColumn test it, so a row's controls must be shown
        // and hidden together.
        for (QWidget* w : std::initializer_list<QWidget*>{Label4[at(r)], Text3[at(r)], Text2[at(r)], Label2[at(r)],
                                                          Label5[at(r)], Text5[at(r)], MaskEdBox1[at(r - 1)]})
            w->setVisible(shown);
        Label10[at(r)]->setVisible(shown && LeagueConst.HideCharges != 1);
        for (int k = 1; k <= 4; ++k)
            Sanction[at(r)][at(k)]->setVisible(shown);
    }
    // Comes after the whole loop, when the model's rows belong to the new team; showPage then
    // copies rows and totals in one go.
    model.Totals();
    showPage();

    compact_ = BowlersPerTeam <= 9;
    ZeroSeriesNote->setVisible(compact_ && LeagueConst.TreasurerMode != 1);
    if (compact_) {
        // 6300 twips at 1440 to the inch are 4.375 inches, or 420 pixels at 96 dpi. 96 also stands
        // in when the screen gives no resolution.
        const int dpi = logicalDpiY() > 0 ? logicalDpiY() : 96;
        setFixedHeight(plat::twipsToPixels(6300, dpi));
    } else {
        // setFixedHeight sets the smallest and the largest height, so both have to be released for
        // a larger roster.
        setMinimumHeight(0);
        setMaximumHeight(QWIDGETSIZE_MAX);
    }
    CentreOnScreen(this);
    // The loop leaves this at the last roster slot; later code starts from the first bowler again.
    BowlerIdx = 1;
}

// Copies the model's texts to the widgets, hidden rows included. Sanction ticks and dates are not
// touched, so unsaved ones survive a repaint of the page.
void frmCharges::showPage()
{
    for (int r = 1; r <= kChargeRows; ++r) {
        Text3[at(r)]->setText(model.Text3[at(r)]);
        Text2[at(r)]->setText(model.Text2[at(r)]);
        Label2[at(r)]->setText(model.Label2[at(r)]);
        Label2[at(r)]->setStyleSheet(model.Label2Red[at(r)] ? QStringLiteral("color: red;") : QString());
        Label5[at(r)]->setText(model.Label5[at(r)]);
        Text5[at(r)]->setText(model.Text5[at(r)]);
        Label10[at(r)]->setText(model.Label10[at(r)]);
    }
    for (size_t i = 0; i < Label1.size(); ++i)
        Label1[i]->setText(model.Label1[i]);
}

// Takes just the three columns that can be typed in; the labels are results of the model. Hidden
// rows are passed over so that the zero texts set for them stay.
void frmCharges::readPage()
{
    for (int r = 1; r <= kChargeRows; ++r) {
        if (Text3[at(r)]->isHidden())
            continue;
        model.Text3[at(r)] = Text3[at(r)]->text();
        model.Text2[at(r)] = Text2[at(r)]->text();
        model.Text5[at(r)] = Text5[at(r)]->text();
    }
}

// The heading goes by the setting alone, while a row's figure also needs a bowler in that row.
void frmCharges::showChargesColumn()
{
    const bool visible = LeagueConst.HideCharges != 1;
    ChargesHeading->setVisible(visible);
    for (int r = 1; r <= kChargeRows; ++r)
        Label10[at(r)]->setVisible(visible && !Text3[at(r)]->isHidden());
}

void frmCharges::showSettings()
{
    for (size_t i = 0; i < Text1.size(); ++i)
        Text1[i]->setText(model.Text1[i]);
    WeekNumberLabel->setText(model.WeekNumberLabel);
    ShouldHavePaidLabel->setText(model.ShouldHavePaidLabel);
    SeasonCostLabel->setText(model.SeasonCostLabel);
}

void frmCharges::showFund()
{
    Text4[0]->setText(model.Text4[0]);
    Text4[1]->setText(model.Text4[1]);
}

// ---- Edits ----

void frmCharges::rowLeft(int r, int column)
{
    if (Text3[at(r)]->isHidden())
        return;
    // All three boxes of the row are taken whichever was left, so the model works on the row as it
    // stands on the screen.
    model.Text3[at(r)] = Text3[at(r)]->text();
    model.Text2[at(r)] = Text2[at(r)]->text();
    model.Text5[at(r)] = Text5[at(r)]->text();
    ChargesModel::Edit edit = ChargesModel::Edit::Taken;
    QLineEdit* box = nullptr;
    if (column == 3) {
        edit = model.PaidTodayLeft(r);
        box = Text3[at(r)];
    } else if (column == 2) {
        edit = model.PaidToDateLeft(r);
        box = Text2[at(r)];
    } else {
        edit = model.WeeksExemptLeft(r);
        box = Text5[at(r)];
    }
    // Shown again after a refusal too, so the page shows what the model holds before the message
    // comes up.
    showPage();
    if (edit == ChargesModel::Edit::Refused) {
        // Leaving the weeks box is refused for its range; the two payment boxes share the message
        // about payments before week one.
        plat::MsgBox(column == 5 ? QStringLiteral("Weeks exempt must be a whole number from 0 to 99") : kNoPaymentsBeforeWeekOne);
        // Back to the refused box to type it again.
        box->setFocus();
        box->selectAll();
    }
}

void frmCharges::settingsLeft()
{
    for (size_t i = 0; i < Text1.size(); ++i)
        model.Text1[i] = Text1[i]->text();
    // The typed payments go to the model before the settings are worked out. FillTextBoxes then
    // computes the team's rows afresh, because the fees on this tab decide what a bowler should
    // have paid.
    readPage();
    model.SettingsBoxLeft();
    showSettings();
    FillTextBoxes();
}

void frmCharges::fundLeft(int index)
{
    model.Text4[at(index)] = Text4[at(index)]->text();
    // Index 0 is the amount collected today, 1 the amount to date. Both boxes are shown again
    // whichever was left.
    if (index == 0)
        model.FundTodayLeft();
    else
        model.FundToDateLeft();
    showFund();
}

// The model decides whether the question is due; the answer goes to it as typed, and the fund
// boxes are refreshed from the result.
void frmCharges::askSpecialFund()
{
    if (!model.CheckSpecialFund())
        return;
    model.SpecialFundAnswered(plat::InputBox(kSpecialFundPrompt, kSpecialFundTitle, kSpecialFundDefault));
    showFund();
}

void frmCharges::Check18_Click()
{
    // The clamp keeps the index inside TeamWeek. The record is read again before the change, so
    // the write below carries the team's current data along with the new mark. It is stored at the
    // click, not when the dialog closes.
    RecNo = plat::TruncInteger(TeamWeek[at(std::clamp<int>(TeamIdx, 0, kMaxTeams))][0]);
    if (RecNo <= 0 || !GetTeamRec())
        return;
    TeamRecBuf.SponsorPaid = Check18->isChecked() ? 1 : 0;
    Check18->setText(QStringLiteral("Sponsor fees have been paid by ") + TempStr);
    PutTeamRec();
}

// ---- Sanction boxes ----

void frmCharges::LoadSanction(int r)
{
    // Uses the fees code of the bowler the model read last, so it has to be called right after
    // that bowler's GetSubBowler, as in the row loop of FillTextBoxes.
    const bool shown = r >= 1 && r <= rosterSlots();
    const int box = static_cast<int>(SanctionBoxOf(model.FeesPaidWhere));
    for (int k = 1; k <= 4; ++k) {
        Sanction[at(r)][at(k)]->setVisible(shown);
        Sanction[at(r)][at(k)]->setChecked(k == box);
    }
    MaskEdBox1[at(r - 1)]->setVisible(shown);
}

void frmCharges::Sanction_Click(int r, int box)
{
    if (sanctionBusy_[at(r)])
        return;
    sanctionBusy_[at(r)] = true;
    // One box of a row is ticked; clicking the ticked one leaves it ticked.
    for (int k = 1; k <= 4; ++k)
        Sanction[at(r)][at(k)]->setChecked(k == box);
    sanctionBusy_[at(r)] = false;
    // T and L fill in the week's date when the row has none; a date already there is kept. O and N
    // leave the date box alone, so going from T to N does not clear it.
    const auto which = static_cast<SanctionBox>(box);
    QLineEdit* date = MaskEdBox1[at(r - 1)];
    if ((which == SanctionBox::T || which == SanctionBox::L) && CardDateIsNone(date->text()))
        date->setText(WeekDate);
}

void frmCharges::SaveSanction()
{
    // Writes the page's ticks and dates to the bowler records of the team in TeamIdx, so it must
    // run before the page moves to another team. Hidden rows have no bowler and are passed over.
    for (int r = 1; r <= rosterSlots(); ++r) {
        if (Text3[at(r)]->isHidden())
            continue;
        // A row without a tick is stored as N, not paid.
        SanctionBox box = SanctionBox::N;
        if (Sanction[at(r)][4]->isChecked())
            box = SanctionBox::L;
        else if (Sanction[at(r)][2]->isChecked())
            box = SanctionBox::O;
        else if (Sanction[at(r)][1]->isChecked())
            box = SanctionBox::T;
        const WeekRow* row = weekRow(TeamIdx, r);
        // Cell 0 of the week row is the bowler's record number. The whole record is read first,
        // because PutBowlerRec writes the buffer back and the other fields have to be preserved.
        RecNo = row ? plat::TruncInteger((*row)[0]) : int16_t(0);
        if (RecNo <= 0 || !GetBowlerRec())
            continue;
        QString date = MaskEdBox1[at(r - 1)]->text();
        // An emptied date box is no date.
        if (!date.contains(QRegularExpression(QStringLiteral("[0-9]"))))
            date = kNoDate;
        BowlerRecBuf.CardPaidDate = date;
        BowlerRecBuf.FeesPaidWhere = SanctionCodeOf(box);
        PutBowlerRec();
    }
}

// ---- Paging ----

void frmCharges::Command6_Click()
{
    // Boxes to model, model to the week, ticks to the records: these three steps work on the
    // current TeamIdx and have to be done before it changes.
    readPage();
    model.SavePaidToDay();
    SaveSanction();
    // On the last team the page is saved, Next turns itself off and the special fund is asked for
    // if so set. The team stays the same; going back turns Next on again.
    if (TeamIdx >= NumTeams) {
        Command6->setEnabled(false);
        if (LeagueConst.AskSpecialFund == 1)
            askSpecialFund();
        plat::Beep();
        focusFirstRow();
        return;
    }
    TeamIdx = static_cast<int16_t>(TeamIdx + 1);
    Command5->setEnabled(true);
    FillTextBoxes();
    focusFirstRow();
}

void frmCharges::Command5_Click()
{
    readPage();
    model.SavePaidToDay();
    SaveSanction();
    // On team 1 the page is saved and filled again without moving.
    if (TeamIdx > 1) {
        TeamIdx = static_cast<int16_t>(TeamIdx - 1);
        Command6->setEnabled(true);
        if (TeamIdx == 1)
            Command5->setEnabled(false);
    }
    FillTextBoxes();
    focusFirstRow();
}

// ---- Settings buttons ----

void frmCharges::Command11_Click()
{
    initialise(false);
}

void frmCharges::Command3_Click()
{
    initialise(true);
}

void frmCharges::initialise(bool retainSanction)
{
    plat::Beep();
    QString prompt = lines({"                   WARNING!!", "This routine will set all bowlers to paid in full. ",
                            "Now just edit the bowlers with charges or over payment", ""});
    if (retainSanction)
        prompt += lines({"We will retain the date the bowlers fees were paid and where.", ""});
    prompt += lines({"         Do you wish to continue?"});
    // The second button, No, is the default, so a hasty Enter does not overwrite the payments.
    const int answer = plat::MsgBox(prompt, plat::MB_YESNO | plat::MB_ICONSTOP | plat::MB_DEFBUTTON2,
                                    QStringLiteral("Initialize all bowlers to paid"));
    // No leaves every payment of this session as typed.
    if (answer != plat::IDYES)
        return;
    // Takes the settings as they stand in the boxes, including one whose edit has not yet been
    // passed to the model.
    for (size_t i = 0; i < Text1.size(); ++i)
        model.Text1[i] = Text1[i]->text();
    if (!model.InitializeAllBowlers(retainSanction))
        return;
    plat::MsgBox(lines({"All bowlers have been initialized to amount that should have been paid",
                        "if they paid their weekly dues each week, now edit the bowlers",
                        "with charges or credits to bring these bowlers up to date"}));
    model.SaveInitText();
    showSettings();
    SSTab1->setCurrentIndex(0);
    // Set back to 0 because the prepared payments were based on the old amounts; PaidToday runs
    // anew and the page is filled from its result.
    ChargesInitialized = 0;
    model.PaidToday();
    FillTextBoxes();
}

// ---- Printouts ----

void frmCharges::Command7_Click()
{
    // The printing works with the same globals as the page, so team and slot are kept here and put
    // back afterwards.
    const int16_t team = TeamIdx;
    const int16_t slot = BowlerIdx;
    // The ticks and dates exist only in the widgets until now; this puts them in the bowler
    // records before the report is written.
    SaveSanction();
    if (!model.SpecialFundAsked)
        askSpecialFund();
    PrintCharges();
    TeamIdx = team;
    BowlerIdx = slot;
}

void frmCharges::Command8_Click()
{
    // The same frame as in Command7_Click: keep the position, store the ticks, ask for the fund if
    // not yet asked, print, restore.
    const int16_t team = TeamIdx;
    const int16_t slot = BowlerIdx;
    SaveSanction();
    if (!model.SpecialFundAsked)
        askSpecialFund();
    PrintWeeklySheets();
    TeamIdx = team;
    BowlerIdx = slot;
}

void frmCharges::PrintCharges()
{
    // The sponsor total as stored, shown in its box before the report reads it.
    model.Text1[5] = plat::Format(plat::Currency::fromSingle(LeagueConst.SponsorTotal), u"####.00");
    Text1[5]->setText(model.Text1[5]);
    const int16_t team = TeamIdx;
    WriteChargesReport(model);
    StartTxtToRtf();
    FinishTxtToRtf();
    TeamIdx = team;
    hide();
    if (ReportBufferFailed())
        return;
    // These globals describe the printout to the viewer and have to be set before ShowReport. The
    // weekly sheets use the same steps with their own number and name.
    ReportIsText = -1;
    PrintoutNo = 23;
    ReportName = QStringLiteral("Charges");
    // A cancel left by an earlier dialog is no answer to this printout.
    RetCode = 0;
    ShowReport();
}

void frmCharges::PrintWeeklySheets()
{
    WriteWeeklySheets(model);
    hide();
    if (ReportBufferFailed())
        return;
    ReportIsText = -1;
    PrintoutNo = 20;
    ReportName = QStringLiteral("WeeklySheets");
    // A cancel left by an earlier dialog is no answer to this printout.
    RetCode = 0;
    ShowReport();
}

// ---- Comment ----

void frmCharges::LoadComments()
{
    // When the file cannot be loaded, the box and CommentText stay as they are.
    QString text;
    if (!LoadCommentFile(text))
        return;
    CommentText = text;
    // The file and CommentText use CR LF, the box plain LF; commentLeft turns it back. The
    // replacement works on a copy, so CommentText keeps its line ends.
    Text6->setPlainText(QString(text).replace(QLatin1String("\r\n"), QLatin1String("\n")));
    Text6->moveCursor(QTextCursor::Start);
}

void frmCharges::commentEntered()
{
    // Stays set until commentLeft, so the saving on loss of focus happens only for a comment that
    // was really entered.
    commentFocus_ = true;
    LoadComments();
}

void frmCharges::commentLeft()
{
    commentFocus_ = false;
    const QString text = Text6->toPlainText().replace(u'\n', QLatin1String("\r\n"));
    CommentText = text;
    // A failed write has been told; the comment stays in the box to be saved again.
    SaveCommentFile(text);
}

// ---- Closing ----

void frmCharges::Command1_Click()
{
    // An edit of a row box still being typed counts as left.
    QWidget* focus = QApplication::focusWidget();
    // Only the box that still has the focus needs this; the others went through rowLeft when the
    // focus moved on.
    for (int r = 1; r <= kChargeRows; ++r) {
        if (focus == Text3[at(r)])
            rowLeft(r, 3);
        else if (focus == Text2[at(r)])
            rowLeft(r, 2);
        else if (focus == Text5[at(r)])
            rowLeft(r, 5);
    }
    if (focus == Text6)
        commentLeft();
    SaveSanction();
    if (!model.SpecialFundAsked)
        askSpecialFund();
    finish(0);
}

void frmCharges::Command2_Click()
{
    // One question at a time: a second Escape while it is open, or a reject during closing, does
    // nothing.
    if (asking_ || closing_)
        return;
    asking_ = true;
    // 27 is the code for a cancel. It stands while the question is open and is taken back to 0 on
    // No.
    RetCode = 27;
    const int answer = plat::MsgBox(QStringLiteral("Do you wish to abort editing the charges?"),
                                    plat::MB_YESNO | plat::MB_ICONQUESTION);
    asking_ = false;
    if (answer != plat::IDYES) {
        RetCode = 0;
        return;
    }
    finish(27);
}

void frmCharges::Command9_Click()
{
    ShowHelpTopic(kHelpTopic);
}

void frmCharges::finish(int code)
{
    RetCode = static_cast<int16_t>(code);
    // The settings reach the configuration file only when the dialog is not cancelled.
    if (code != 27)
        SaveConstants();
    // Set before the dialog is closed, so that reject() and closeEvent() let it pass without
    // asking or finishing a second time. The QDialog versions are called by name, because the
    // plain reject() would lead back to the question.
    closing_ = true;
    if (code == 27)
        QDialog::reject();
    else
        QDialog::accept();
}

void frmCharges::reject()
{
    // Qt's own ways of rejecting a dialog arrive here and are turned into the cancel question,
    // unless finish() is already at work.
    if (!closing_)
        Command2_Click();
}

void frmCharges::closeEvent(QCloseEvent* event)
{
    // A leftover 27 is changed to 0, because finish(27) would close without saving the settings.
    if (!closing_) {
        // The window's close box keeps the edits, as Exit does.
        finish(RetCode == 27 ? 0 : RetCode);
    }
    event->accept();
}

// ---- Keys ----

bool frmCharges::eventFilter(QObject* watched, QEvent* event)
{
    // The filter hangs on the whole application, so events of widgets outside this dialog are
    // passed on untouched first.
    auto* w = qobject_cast<QWidget*>(watched);
    if (!w || (w != this && !isAncestorOf(w)))
        return QDialog::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::FocusIn: {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        // Coming back from another window or a popup does not count as entering. Loading the
        // comment again then would overwrite what is being typed.
        if (w == Text6 && reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            commentEntered();
        if (auto* box = qobject_cast<QLineEdit*>(w)) {
            // From the keyboard the text is selected at once, so keys typed right after the move
            // replace it in order; after a click once the click has placed the cursor.
            if (reason != Qt::MouseFocusReason)
                box->selectAll();
            else
                QTimer::singleShot(0, box, [box] { box->selectAll(); });
        }
        // The sanction boxes show no caption, so the one with the focus is coloured. The test for
        // Frame2 leaves out the check boxes of the other frames and tabs.
        if (auto* check = qobject_cast<QCheckBox*>(w); check && check->parentWidget() == Frame2)
            check->setStyleSheet(cyanSheet_);
        break;
    }
    case QEvent::FocusOut: {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        // The counterpart of the test on entry: switching windows or opening a popup neither saves
        // the comment nor ends its editing.
        if (w == Text6 && commentFocus_ && reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            commentLeft();
        if (auto* check = qobject_cast<QCheckBox*>(w); check && check->parentWidget() == Frame2)
            check->setStyleSheet(QString());
        break;
    }
    // Moving the mouse over a text box selects its text too, whether or not it has the focus.
    case QEvent::Enter:
        if (auto* box = qobject_cast<QLineEdit*>(w))
            box->selectAll();
        break;
    case QEvent::KeyPress: {
        // A key its widget does not accept travels on to the parents and passes this filter again.
        // Handling it only for the focus widget keeps one PageDown from turning two pages.
        if (w != QApplication::focusWidget())
            break;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (w == Text6) {
            // The comment takes its own lines and arrows; the dialog's keys rest meanwhile.
            switch (key->key()) {
            case Qt::Key_Return:
            case Qt::Key_Enter: Text6->insertPlainText(QStringLiteral("\n")); return true;
            case Qt::Key_Up: Text6->moveCursor(QTextCursor::Up); return true;
            case Qt::Key_Down: Text6->moveCursor(QTextCursor::Down); return true;
            case Qt::Key_Escape: return true;
            default: return false;
            }
        }
        // Combinations with Ctrl, Alt or Meta are left to the shortcuts and the boxes' own editing
        // keys.
        if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
            break;
        switch (key->key()) {
        case Qt::Key_Escape: Command2_Click(); return true;
        // On the last team the key is swallowed without calling Command6_Click, so the fund
        // question and the beep belong to the button alone.
        case Qt::Key_PageDown:
            if (TeamIdx < NumTeams)
                Command6_Click();
            return true;
        case Qt::Key_PageUp:
            if (TeamIdx > 1)
                Command5_Click();
            return true;
        default: break;
        }
        // The fund boxes take digits, a point and a minus sign. Keys such as Backspace carry no
        // printable text and go through.
        if ((w == Text4[0] || w == Text4[1]) && !key->text().isEmpty() && key->text()[0].isPrint()) {
            const QChar c = key->text()[0];
            if (!c.isDigit() && c != u'.' && c != u'-') {
                plat::Beep();
                return true;
            }
        }
        break;
    }
    default: break;
    }
    return QDialog::eventFilter(watched, event);
}

// ---- Openers ----

void ShowCharges()
{
    frmCharges form;
    // Sets the notes, tab and first focus before the modal run begins; the constructor has already
    // loaded team 1.
    form.Form_Activate();
    plat::RunModal(form);
}

// OperationCode must be set beforehand: 1161 gives the financial report and 1162 the weekly
// sheets. With another code the form is built and dropped without printing.
void PrintFinancialReport()
{
    // Loaded without being shown: its loading writes and shows the chosen report.
    frmCharges form;
}
