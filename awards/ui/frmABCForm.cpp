/*
 * Runs the dialog that prints award forms for the bowlers and subs of the loaded week. Loading
 * fills the league boxes from LeagueConst and the name list from the week's rows; choosing a name
 * finds its row again, fills the member boxes and keeps a copy of the master record. Printing
 * gathers both tabs into one AbcAwardForm for sheet_, which can hold a sheet open until it is
 * ejected. Closing ejects such a sheet and saves the league boxes unless RetCode is 27. RecNo,
 * BowlerRecBuf and RetCode are globals, so the order of reads and resets matters.
 */
#include "awards/ui/frmABCForm.h"

#include "core/Constants.h"
#include "core/Dates.h"
#include "core/MasterRecords.h"
#include "core/State.h"
#include "core/UiServices.h"
#include "core/ui/EntryBoxes.h"
#include "core/ui/WindowServices.h"
#include "platform/Messages.h"
#include "platform/PrintSurface.h"
#include "platform/ReportLine.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FormKeys.h"
#include "platform/ui/Modal.h"
#include "platform/ui/Printers.h"
#include "scoring/ui/PointBoxes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int kHelpTopic = 11220;

// The league boxes as the first tab shows them, each with its label.
struct BlockBox {
    // Index into Text1 and key into AbcLeagueBlockFields(), not a position on the tab.
    int box;
    const char* label;
};
// The order here is both the display order and the Enter order. Each box number must also occur in
// AbcLeagueBlockFields(), because the constructor uses the entry it looks up directly.
const BlockBox kLeagueBoxes[] = {{5, "Name of League/Tournament"}, {0, "ABC Sanction Number"}, {1, "Secretary Name"},
    {8, "Street Address"}, {4, "City"}, {10, "State/Prov"}, {7, "Zip code"}, {2, "Name of Center"},
    {9, "Certification #"}};

struct MemberBox {
    int box;
    const char* label;
    int maxLength;
};
// Display and Enter order of the member boxes. Boxes 1 and 19 get extra treatment in the
// constructor, which recognises them by number.
const MemberBox kMemberBoxes[] = {{1, "Social Security #", 0}, {2, "Date Bowled", 0}, {3, "Game 1", 0},
    {4, "Game 2", 0}, {5, "Game 3", 0}, {6, "Total", 0}, {7, "National ID# first part", 5},
    {8, "National ID# second part", 7}, {19, "Average", 3}, {20, "#of Games", 3}, {21, "Age", 0}};

const QString kRemoveCaption = QStringLiteral("Remove all Non ABC card holders");
const QString kRestoreCaption = QStringLiteral("Restore all names to the list");

// The display name of the row's master record (the last one read stays in BowlerRecBuf).
QString NameOfRow(const WeekRow& row)
{
    // Value 0 of a week row is the master record number. The read goes through globals, so each
    // call replaces the record left by the one before.
    RecNo = static_cast<int16_t>(row[0]);
    GetBowlerRec();
    return BowlerName.trimmed();
}

// The week's rows in the order the list is filled and searched: the teams' slots, then the subs.
template <typename Visit>
void ForEachRow(Visit visit)
{
    for (int t = 1; t <= NumTeams; ++t)
        for (int p = 1; p <= BowlersPerTeam; ++p)
            if (visit(BowlerWeek[p][t]))
                return;
    for (int s = 1; s <= NumSubs; ++s)
        if (visit(SubWeek[s]))
            return;
}

} // namespace

void ShowAbcAwardsForm()
{
    frmABCForm form;
    form.Form_Load();
    plat::RunModal(form);
}

// sheet_ is built on *printer_, and members are built in the order the class declares them, so
// printer_ must stay declared before sheet_.
frmABCForm::frmABCForm()
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , printer_(std::make_unique<plat::PrintSurface>(
          plat::currentPrinterBackend(), QStringLiteral("ABC Award Form"), AbcFormPage()))
    , sheet_(*printer_)
{
    setObjectName(QStringLiteral("frmABCForm"));
    setWindowTitle(QStringLiteral("ABC Form"));
    keys_ = new plat::FormKeys(this);
    QList<QWidget*> order;

    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    SSTab1->setAccessibleName(QStringLiteral("ABC Award Form"));

    // ---- League Information ----
    auto* league = new QWidget;
    auto* leagueGrid = new QGridLayout(league);
    int row = 0;
    for (const BlockBox& b : kLeagueBoxes) {
        const auto& fields = AbcLeagueBlockFields();
        // Finds the box's stored field to learn how much text it accepts, so that the entry limit
        // and the league record come from one table.
        const auto f = std::find_if(fields.begin(), fields.end(), [&](const LeagueBlockField& x) { return x.box == b.box; });
        const QString label = QString::fromLatin1(b.label);
        Text1[b.box] = MakeEntryBox(league, QStringLiteral("Text1(%1)").arg(b.box), label, f->accepts);
        leagueGrid->addWidget(new QLabel(label, league), row, 0);
        leagueGrid->addWidget(Text1[b.box], row++, 1);
        order << Text1[b.box];
    }
    leagueGrid->setRowStretch(row, 1);
    SSTab1->addTab(league, QStringLiteral("&League Information"));

    // ---- Qualifying for awards ----
    auto* member = new QWidget;
    auto* memberGrid = new QGridLayout(member);
    Label3_0 = plat::makeLabel(member, QStringLiteral("Label3(0)"), AbcHeading());
    Label4 = plat::makeLabel(member, QStringLiteral("Label4"), AbcNote());
    memberGrid->addWidget(Label3_0, 0, 0, 1, 2);
    memberGrid->addWidget(Label4, 0, 2, 1, 2);
    Combo1 = new QComboBox(member);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setAccessibleName(QStringLiteral("Bowlers of the week"));
    memberGrid->addWidget(Combo1, 1, 0, 1, 2);
    Check3 = plat::makeCheck(member, QStringLiteral("Check3"), kRemoveCaption);
    memberGrid->addWidget(Check3, 1, 2, 1, 2);
    order << Combo1 << Check3;
    int mrow = 2;
    for (const MemberBox& m : kMemberBoxes) {
        QString label = QString::fromLatin1(m.label);
        Text3[m.box] = MakeEntryBox(member, QStringLiteral("Text3(%1)").arg(m.box), label, m.maxLength);
        QLabel* caption = new QLabel(label, member);
        // This label is kept because Combo1_Click replaces its text with the name of the average
        // actually used.
        if (m.box == 19) {
            Label3_9 = caption;
            Label3_9->setObjectName(QStringLiteral("Label3(9)"));
            Label3_9->setText(QStringLiteral("Current Average"));
        }
        memberGrid->addWidget(caption, mrow, 0);
        memberGrid->addWidget(Text3[m.box], mrow++, 1);
        order << Text3[m.box];
        // The check box takes a grid row of its own: the social security box is in row 2, this one
        // in row 3 and the date in row 4.
        if (m.box == 1) {
            Check2 = plat::makeCheck(member, QStringLiteral("Check2"), QStringLiteral("Print Social Security #"));
            memberGrid->addWidget(Check2, mrow++, 1);
            order << Check2;
        }
    }
    const auto& captions = AbcAchievementCaptions();
    // The achievements start in row 2 beside the member boxes, and their index i is the one
    // Values() copies into the form.
    for (int i = 0; i < kAbcAchievements; ++i) {
        Check1[i] = plat::makeCheck(member, QStringLiteral("Check1(%1)").arg(i), captions[i]);
        memberGrid->addWidget(Check1[i], 2 + i, 2, 1, 2);
        order << Check1[i];
    }
    SSTab1->addTab(member, QStringLiteral("&Qualifying for awards"));

    // ---- Beside the tabs ----
    Command2 = plat::makeButton(this, QStringLiteral("Command2"), QStringLiteral("&Print Award Form"));
    Command5 = plat::makeButton(this, QStringLiteral("Command5"), QStringLiteral("E&ject Form"));
    Command4 = plat::makeButton(this, QStringLiteral("Command4"), QStringLiteral("Select Printer"));
    Command3 = plat::makeButton(this, QStringLiteral("Command3"), QStringLiteral("&Help"));
    Command1 = plat::makeButton(this, QStringLiteral("Command1"), QStringLiteral("&Exit"));
    auto* label2 = plat::makeLabel(this, QStringLiteral("Label2"), QStringLiteral("Forms sent to the printer"));
    Label5 = plat::makeLabel(this, QStringLiteral("Label5"), QStringLiteral("0"));
    Label5->setAccessibleName(QStringLiteral("Forms sent to the printer"));
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });
    connect(Command5, &QPushButton::clicked, this, [this] { Command5_Click(); });
    order << Command2 << Command5 << Command4 << Command3 << Command1;
    // Enter goes forward onto "&Print Award Form", never onto a button that ejects, opens another
    // window or leaves.
    for (QPushButton* b : {Command5, Command4, Command3, Command1})
        keys_->skipOnEnter(b);
    auto* buttons = new QVBoxLayout;
    for (QPushButton* b : {Command2, Command5, Command4, Command3, Command1})
        buttons->addWidget(b);
    buttons->addSpacing(12);
    buttons->addWidget(label2);
    buttons->addWidget(Label5);
    buttons->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(SSTab1, 1);
    layout->addLayout(buttons);
    // Set last, when `order` holds the controls of both tabs and the buttons.
    keys_->setOrder(order);

    // Qt reports index -1 when nothing is selected, and there is no bowler to load then.
    connect(Combo1, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (i >= 0)
            Combo1_Click();
    });
    // done() reads RetCode to decide on saving, so a value left over while the list was in use is
    // cleared on leaving it.
    keys_->onLeave(Combo1, [] { RetCode = 0; });
    connect(Check3, &QCheckBox::toggled, this, [this] { Check3_Click(); });
}

// Defined here, where PrintSurface is a complete type, as the unique_ptr needs in order to delete
// it.
frmABCForm::~frmABCForm() = default;

void frmABCForm::Form_Load()
{
    // A 27 left by an earlier dialog must not keep this one's league block from being written.
    RetCode = 0;
    LeagueConst.UseNicknames = 0;
    CentreOnScreen(this);
    Label5->setText(QStringLiteral("0"));
    StuffAllNames();
    for (const LeagueBlockField& f : AbcLeagueBlockFields())
        Text1[f.box]->setText(StoredBlockText(LeagueConst, f));
    Check2->setChecked(true);
    // Must follow StuffAllNames(), which leaves the list without a selection; choosing entry 0
    // then loads the first bowler.
    selectFirst();
    // The date is set once here and is not touched when another bowler is chosen, so an edited
    // date carries over from form to form.
    if (LeagueConst.EuroDates != 0) {
        FormatWeekDate();
        Text3[2]->setText(DateText);
    } else {
        Text3[2]->setText(WeekDate);
    }
    SSTab1->setCurrentIndex(0);
}

void frmABCForm::StuffAllNames()
{
    QStringList names;
    {
        // The inner block limits this object's life to the scan, the only part that reads master
        // records.
        const MasterRecordsInMemory records;
        ForEachRow([&](const WeekRow& row) {
            const QString name = NameOfRow(row);
            if (AbcListed(name, static_cast<int>(row[kAbcSex]), static_cast<int>(row[kAbcStatus]),
                    BowlerRecBuf.SanctionMember))
                names << name;
            // False keeps the walk going, since the list needs all rows.
            return false;
        });
    }
    // A sorted list, as the old sorted combo box kept it: by letters whatever their case.
    std::stable_sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        // Names that differ only in case compare equal at first, and the second comparison gives
        // them a fixed order: "Lee" comes before "lee".
        const int c = a.compare(b, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a < b;
    });
    // Adding the first item to an empty combo box selects it, which would run Combo1_Click on a
    // half-filled list. With signals blocked and the index put back to -1, the caller decides when
    // a bowler is loaded.
    const QSignalBlocker quiet(Combo1);
    Combo1->clear();
    for (const QString& name : names)
        Combo1->addItem(name, 1);
    Combo1->setCurrentIndex(-1);
    // Without a name there is nobody to print a form for.
    Command2->setEnabled(Combo1->count() > 0);
}

void frmABCForm::selectFirst()
{
    if (Combo1->count() == 0)
        return;
    // Setting the index a combo box already has emits no signal, so the click handler is called
    // directly in that case. An empty list leaves the member boxes as they are.
    if (Combo1->currentIndex() == 0)
        Combo1_Click();
    else
        Combo1->setCurrentIndex(0);
}

void frmABCForm::Combo1_Click()
{
    Command2->setEnabled(true);
    const QString chosen = Combo1->currentText();
    // Points into the global week arrays, so it stays valid after the block that holds the master
    // records has ended.
    const WeekRow* found = nullptr;
    {
        const MasterRecordsInMemory records;
        ForEachRow([&](const WeekRow& row) {
            // Both sides are the trimmed display name, as the list was filled. The first match in
            // the order of ForEachRow is taken.
            if (NameOfRow(row) != chosen)
                return false;
            found = &row;
            return true;
        });
    }
    if (found) {
        const WeekRow& row = *found;
        // The search stopped on this bowler, so the global buffer still holds the right record. It
        // is copied because later reads overwrite the buffer, while Values() needs the address at
        // print time.
        member_ = BowlerRecBuf;
        Text3[1]->setText(member_.SSNo);
        const auto [part1, part2] = AbcNationalId(member_);
        Text3[7]->setText(plat::TrimmedNumber(part1));
        Text3[8]->setText(plat::TrimmedNumber(part2));
        Text3[21]->setText(plat::TrimmedNumber(member_.Age));
        // The row's game count less one session: 24 games with 3 per session shows 21.
        Text3[20]->setText(plat::TrimmedNumber(row[kAbcGames] - static_cast<float>(LeagueConst.GamesPerSession)));
        for (int g = 0; g < 3; ++g)
            Text3[3 + g]->setText(plat::TrimmedNumber(row[kAbcGame1 + g]));
        // Adds the three games shown above it, whatever the number of games per session: 200, 180
        // and 190 give 570.
        Text3[6]->setText(plat::TrimmedNumber(row[kAbcGame1] + row[kAbcGame1 + 1] + row[kAbcGame1 + 2]));
        // The rule returns the caption together with the value, so the label always names the
        // average shown.
        const AbcAverage average = AbcAverageRule(row, LeagueConst.GamesPerSession);
        Label3_9->setText(average.caption);
        Text3[19]->setText(plat::TrimmedNumber(average.value));
    }
    RetCode = 0;
}

void frmABCForm::Check3_Click()
{
    if (Check3->isChecked()) {
        Check3->setText(kRestoreCaption);
        // Goes from the end, because removing an item shifts the indexes of those after it.
        for (int i = Combo1->count() - 1; i >= 0; --i)
            if (Combo1->itemData(i).toInt() != 1)
                Combo1->removeItem(i);
    } else {
        StuffAllNames();
        Check3->setText(kRemoveCaption);
    }
    // Either branch can change what stands first, so the boxes are loaded again from entry 0.
    selectFirst();
}

// The reverse of the loop in Form_Load, over the same field table. It changes LeagueConst in
// memory only; done() follows it with SaveConstants().
void frmABCForm::StuffABCAwards()
{
    for (const LeagueBlockField& f : AbcLeagueBlockFields())
        StorePaddedBlockText(LeagueConst, f, Text1[f.box]->text());
}

void frmABCForm::UnloadCheckBoxes()
{
    for (QCheckBox* c : Check1)
        c->setChecked(false);
}

AbcAwardForm frmABCForm::Values() const
{
    AbcAwardForm f;
    // Box numbers have gaps, such as 3 and 6 in Text1, where no widget exists; the form's text
    // stays empty there.
    for (size_t i = 0; i < Text1.size(); ++i)
        if (Text1[i])
            f.Text1[i] = Text1[i]->text();
    for (size_t i = 0; i < Text3.size(); ++i)
        if (Text3[i])
            f.Text3[i] = Text3[i]->text();
    f.Name = Combo1->currentText();
    f.PrintSocialSecurity = Check2->isChecked();
    for (int i = 0; i < kAbcAchievements; ++i)
        f.Check1[i] = Check1[i]->isChecked();
    // The address has no boxes on the member tab, so it comes from the record copied when the name
    // was chosen.
    f.Address1 = member_.Address1;
    f.Address2 = member_.Address2;
    f.City = member_.City;
    f.State = member_.State;
    f.Zip = member_.Zip;
    return f;
}

void frmABCForm::Command2_Click()
{
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    // The count before and after tells whether the job started. The return value alone cannot,
    // since a job may start and still end in an error.
    const int before = sheet_.SentCount();
    const bool ok = sheet_.print(Values(), copies_);
    // The normal cursor returns before a message box can open.
    QGuiApplication::restoreOverrideCursor();
    Label5->setText(QString::number(sheet_.SentCount()));
    if (!ok)
        plat::MsgBox(printer_->error(), plat::MB_OK | plat::MB_ICONEXCLAMATION, QStringLiteral("Printer Error"));
    // Leaving here keeps the ticked achievements, so the same form can be tried again.
    if (sheet_.SentCount() == before)
        return; // the sheet's job did not start: nothing was printed
    // Ejecting makes sense only while the sheet still holds a form.
    Command5->setEnabled(sheet_.SheetCount() != 0);
    UnloadCheckBoxes();
}

void frmABCForm::Command5_Click()
{
    // Before the first form has been sent there is nothing to eject.
    if (sheet_.SentCount() <= 0)
        return;
    if (!sheet_.eject())
        plat::MsgBox(printer_->error(), plat::MB_OK | plat::MB_ICONEXCLAMATION, QStringLiteral("Printer Error"));
    UnloadCheckBoxes();
}

void frmABCForm::Command4_Click()
{
    const int chosen = plat::choosePrinter(this);
    // Only a positive answer is a number of copies; otherwise the earlier number stays.
    if (chosen > 0)
        copies_ = chosen;
}

void frmABCForm::Command3_Click()
{
    ShowHelpTopic(kHelpTopic);
}

void frmABCForm::Command1_Click()
{
    // QDialog::reject() ends in done(), as closing the window does, so both ways out eject and
    // save alike.
    reject();
}

void frmABCForm::done(int result)
{
    // The eject is tried only when a form is waiting on the sheet. A failure is reported, but
    // closing and saving go on.
    if (sheet_.SheetCount() != 0 && !sheet_.eject())
        plat::MsgBox(printer_->error(), plat::MB_OK | plat::MB_ICONEXCLAMATION, QStringLiteral("Printer Error"));
    // 27 means the league boxes are to be dropped: LeagueConst keeps its earlier texts and nothing
    // is written.
    if (RetCode != 27) {
        StuffABCAwards();
        SaveConstants();
    }
    // Comes last because it hides the dialog and ends the modal run.
    QDialog::done(result);
}
