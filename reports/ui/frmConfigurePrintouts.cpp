/*
 * Edits the league's standing-sheet options on a six-tab dialog that stays open beside a preview
 * of the sheets. The Fill...Text methods copy settings into the controls; a user's change then
 * runs a handler or Fill...Vars method that reads the controls, stores them in the settings and
 * calls a Refresh method to rebuild the sheet and reload the preview. The shared flag ready_ is
 * down while code is filling controls, so their signals are not taken for user input. Changes take
 * effect in memory at once: OK writes them to disk, while Cancel reads the old ones back. Both end
 * in finish(), which closes the preview and schedules the dialog's deletion.
 */
#include "reports/ui/frmConfigurePrintouts.h"

#include "awards/HighsRecount.h"
#include "awards/ui/frmSorts.h"
#include "core/Constants.h"
#include "core/State.h"
#include "core/UiServices.h"
#include "core/WeekFile.h"
#include "core/ui/EntryBoxes.h"
#include "editor/ui/frmPreview.h"
#include "platform/Files.h"
#include "platform/Messages.h"
#include "platform/Twips.h"
#include "platform/ui/Controls.h"
#include "reports/PrintoutOptions.h"
#include "reports/SheetPreview.h"
#include "reports/ui/frmAltStandings.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// A QPointer clears itself when the dialog is destroyed, so the deferred deletion in finish()
// needs no matching reset here and the next opening builds a new dialog.
QPointer<frmConfigurePrintouts> openDialog;

// The values are tab positions, so they must follow the order in which the constructor calls the
// build...Tab methods; each of those appends one page. Swapping two calls without changing this
// list would make RefreshCurrentTab rebuild the wrong sheet.
enum Tab : int { kHeading = 0, kTeams, kHighs, kPrecedence, kBowlers, kSubs };

// A row's position is its identity: row i is shown from and read back into element i of
// TeamTabValues::List1. Reordering the texts would attach them to different settings. The count of
// 12 is repeated in buildTeamsTab and FillTeamVars and must change with the table.
const char* const kTeamRows[] = {
    "Show only the Won/Lost column that is being sorted (Current or Season, listed below)",
    "Zero the Current Won Lost every week and sort on the Seasons Won Lost",
    "Sort on the Current Won Lost column. Uncheck to sort on Season Won Lost column",
    "Remove Total Pins Hndcp from the standing sheets",
    "Remove (PinsH), High Game Hndcp (HiGH) and High Series Hndcp (HiSH) from standing sheets",
    "Remove Total Pins Scratch from the standing sheets",
    "Remove (PinsS), High Game Scr(HiGS) and High Series Scr(HiSS) from standing sheets",
    "Remove the team losses on standing sheet and show team points won only",
    "Remove the percentage/division column from the standing sheet",
    "Remove team averages (Total pins / number of games for the team)",
    "Freeze yearly wins and losses from first split season and keep incrementing current won lost",
    "Double space the teams on standing sheet where the wins and losses are displayed",
};

// Position matters here too: row i pairs with element i of HighsTabValues::List2, and the count of
// 12 is repeated in buildHighsTab and FillHiVars.
const char* const kHighsRows[] = {
    "Include the team's scratch high games and series when printing the yearly highs",
    "Include the team's handicap high games and series when printing the yearly highs",
    "Include the bowler's scratch high games and series when printing the yearly highs",
    "Include the bowler's handicap high games and series when printing the yearly highs",
    "Always sort the bowlers high games according to precedence after any change",
    "Always use all games bowled to find high series. Uses 3 games by default.",
    "Zero high games every week. Use if not printing high games for the year and week",
    "Change the order the high scores are printed. Print high series first then hi games",
    "Don't include bowler's high handicap games or series if the bowler's handicap = 0",
    "Don't include team's high handicap games or series if the team's handicap = 0",
    "Print seasons high games and series and last weeks high game and series",
    "Include Subs in high games and series",
};

// Seven rows, matched by position to BowlersTabValues::List3. The row number is also handed to
// StoreBowlersTab as the row that changed.
const char* const kBowlersRows[] = {
    "Add up and print the bowler's handicaps",
    "Total and print the bowler's averages",
    "Print team handicaps on standing sheet",
    "Add an extra line between bowlers and teams",
    "Place teams in bowling order not lane order",
    "Remove the lane #'s on bowler's standings",
    "Total and print the bowler's book averages",
};

// Builds the object name of one member of a control group, for example "Text1" and 2 give
// "Text1(2)".
QString indexed(const char* name, int index)
{
    return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index);
}

// The caller must pass the exact number of rows, since the pointer carries no length and the loop
// reads rows[0] to rows[count - 1]. The items belong to the list, which deletes them.
QListWidget* makeList(
    QWidget* parent, const QString& name, const QString& accessible, const char* const* rows, int count)
{
    auto* list = new QListWidget(parent);
    list->setObjectName(name);
    list->setAccessibleName(accessible);
    for (int i = 0; i < count; ++i) {
        auto* item = new QListWidgetItem(QString::fromUtf8(rows[i]), list);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        // An item shows a check box only once it has a check state, so every row gets one here.
        // The callers connect itemChanged after this function returns, so these first states raise
        // no handler.
        item->setCheckState(Qt::Unchecked);
    }
    return list;
}

// Each row whose state really changes emits itemChanged, so callers lower ready_ first. The list
// must hold at least N items, because item() gives null past the end.
template <size_t N>
void showRows(QListWidget* list, const std::array<bool, N>& rows)
{
    for (size_t i = 0; i < N; ++i)
        list->item(static_cast<int>(i))->setCheckState(rows[i] ? Qt::Checked : Qt::Unchecked);
}

// The reverse of showRows: element i is true only when row i is fully checked. N comes from the
// caller and has to match the list's row count.
template <size_t N>
std::array<bool, N> rowsOf(const QListWidget* list)
{
    std::array<bool, N> rows {};
    for (size_t i = 0; i < N; ++i)
        rows[i] = list->item(static_cast<int>(i))->checkState() == Qt::Checked;
    return rows;
}

QLineEdit* makeBox(QWidget* parent, const QString& name, const QString& label)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setAccessibleName(label.trimmed());
    // Three characters at most, so the largest whole number that fits is 999. Ranges narrower than
    // that are left to the checks made when a box is stored.
    box->setMaxLength(3);
    box->setMaximumWidth(60);
    AcceptOnly(box, QStringLiteral("0-9.\\-"));
    SelectAllOnEntry(box);
    return box;
}

QLabel* makeLabel(QWidget* parent, const QString& text, QWidget* buddy = nullptr)
{
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    if (buddy)
        label->setBuddy(buddy);
    return label;
}

// The keys every box and button lets pass to its own handling (moving the cursor, Tab).
bool passesThrough(int key)
{
    // True makes eventFilter let the key through without trying keyInBox. Digits and Backspace are
    // not listed, yet they still reach the box, because keyInBox declines them as well.
    switch (key) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Delete:
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_Meta:
    case Qt::Key_NumLock: return true;
    default: return false;
    }
}

} // namespace

frmConfigurePrintouts::frmConfigurePrintouts(frmPreview* preview, QWidget* parent)
    : QDialog(parent)
    , preview_(preview)
{
    setObjectName(QStringLiteral("frmConfigurePrintouts"));
    setWindowTitle(QStringLiteral("Configure Standing Sheets"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    // Modeless, so the user can look at the preview and scroll it while changing options.
    setModal(false);

    auto* menuBar = new QMenuBar(this);
    QMenu* files = menuBar->addMenu(QStringLiteral("&Files"));
    files->setObjectName(QStringLiteral("mnuFiles"));
    QAction* exit = files->addAction(QStringLiteral("E&xit"));
    exit->setObjectName(QStringLiteral("mnuExit"));
    // The menu's Exit takes the same path as OK, so it saves the options; only Cancel, closing the
    // dialog's window or closing the preview discards them.
    connect(exit, &QAction::triggered, this, [this] { Command1_Click(); });

    SSTab2 = new QTabWidget(this);
    SSTab2->setObjectName(QStringLiteral("SSTab2"));
    SSTab2->setAccessibleName(QStringLiteral("Standing sheet options"));
    // The order of these calls fixes the tab numbers in Tab. The highs tab must also come before
    // the precedence tab, which installs filters on every Text3 box, including the one that the
    // highs tab creates.
    buildHeadingTab();
    buildTeamsTab();
    buildHighsTab();
    buildPrecedenceTab();
    buildBowlersTab();
    buildSubsTab();

    Check4 = plat::makeCheck(this, QStringLiteral("Check4"), QStringLiteral("Print the standing sheets in color"));
    Command1 = plat::makeButton(this, QStringLiteral("Command1"), QStringLiteral("&OK"));
    Command2 = plat::makeButton(this, QStringLiteral("Command2"), QStringLiteral("&Cancel"));
    Command4 = plat::makeButton(this, QStringLiteral("Command4"), QStringLiteral("&Hide This Screen"));
    Command4->setToolTip(QStringLiteral("Restore screen by moving cursor off screen to the right"));

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Check4);
    buttons->addStretch(1);
    buttons->addWidget(Command4);
    buttons->addWidget(Command1);
    buttons->addWidget(Command2);
    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(menuBar);
    layout->addWidget(SSTab2);
    layout->addLayout(buttons);

    connect(Check4, &QCheckBox::clicked, this, [this] { Check4_Click(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });
    // Connected after the pages are added: the first addTab already emits currentChanged, and
    // there is nothing to refresh at that point.
    connect(SSTab2, &QTabWidget::currentChanged, this, [this] { SSTab2_Click(); });

    // Filled with every control quiet; the comment editor is bypassed while the dialog is open,
    // so that a rebuild never stops for it.
    FillHeadingText();
    FillTeamText();
    FillHighText();
    FillPrecedenceText();
    FillBowlersText();
    FillSubsText();
    List1->setCurrentRow(0);
    List3->setCurrentRow(0);
    SSTab2->setCurrentIndex(kHeading);
    // The user's own setting is kept in bypassComments_ before being overridden. It is put back
    // before saving, in finish(), and in the destructor if neither button was used.
    bypassComments_ = LeagueConst.BypassComments;
    LeagueConst.BypassComments = 1;

    if (preview_) {
        // Closing the preview on its own counts as Cancel. The finished_ test keeps a preview that
        // closes as part of finish() from cancelling a second time.
        preview_->onClosing = [this] {
            if (!finished_)
                Command2_Click();
        };
    }
    // With no week file there is no sheet to load, so the dialog is neither positioned over the
    // preview nor asks it to draw.
    if (!WeekFileList().isEmpty()) {
        placeOverPreview();
        LoadScreen();
    }
    // From here on, signals from the controls are treated as the user's changes. Raising this
    // before the fills above would store half-filled tabs over the settings.
    ready_ = true;
}

frmConfigurePrintouts::~frmConfigurePrintouts()
{
    // A dialog deleted without OK or Cancel still gives the comment bypass back.
    if (!finished_)
        LeagueConst.BypassComments = bypassComments_;
}

// ---- Building the tabs ----

void frmConfigurePrintouts::buildHeadingTab()
{
    // The page is created without a parent; addTab at the end gives it to the tab widget, which
    // then owns it and everything on it.
    auto* page = new QWidget;
    auto* frame = new QGroupBox(QStringLiteral("[ Secretary/Treasure/Schedule Options]"), page);
    Check1[0] =
        plat::makeCheck(frame, indexed("Check1", 0), QStringLiteral("Print lanes the secretary/ treasurer are on"));
    Check1[1] =
        plat::makeCheck(frame, indexed("Check1", 1), QStringLiteral("Include the team averages in the schedule"));
    const QString labels[3] = {QStringLiteral("What is the secretary's team number"),
        QStringLiteral("What is the treasurer's team number"), QStringLiteral("Print Schedules for How Many Weeks ")};
    auto* grid = new QGridLayout(frame);
    grid->addWidget(Check1[0], 0, 0, 1, 2);
    grid->addWidget(Check1[1], 1, 0, 1, 2);
    for (int i = 0; i < 3; ++i) {
        Text1[static_cast<size_t>(i)] = makeBox(frame, indexed("Text1", i), labels[i]);
        grid->addWidget(makeLabel(frame, labels[i], Text1[static_cast<size_t>(i)]), i + 2, 0);
        grid->addWidget(Text1[static_cast<size_t>(i)], i + 2, 1);
        // The filter supplies both the arrow and Enter navigation and the check on key release, so
        // a box without it would never store what is typed.
        Text1[static_cast<size_t>(i)]->installEventFilter(this);
    }
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(frame);
    layout->addStretch(1);
    // The clicked signal comes from the user and not from setChecked, so filling the boxes does
    // not call the handler.
    for (int i = 0; i < 2; ++i)
        connect(Check1[static_cast<size_t>(i)], &QCheckBox::clicked, this, [this, i] { Check1_Click(i); });
    SSTab2->addTab(page, QStringLiteral("Hea&ding"));
}

void frmConfigurePrintouts::buildTeamsTab()
{
    auto* page = new QWidget;
    auto* label = makeLabel(page, QStringLiteral("Scroll down for More options"));
    List1 = makeList(page, QStringLiteral("List1"), QStringLiteral("Scroll down for More options"), kTeamRows, 12);
    label->setBuddy(List1);
    auto* frame1 = new QGroupBox(page);
    auto* frame1Layout = new QVBoxLayout(frame1);
    Option1[0] = plat::makeOption(frame1, indexed("Option1", 0), QStringLiteral("Sort Wins Scratch"));
    Option1[0]->setToolTip(QStringLiteral("Break ties by sorting on wins first and then total pins scratch"));
    Option1[1] = plat::makeOption(frame1, indexed("Option1", 1), QStringLiteral("Sort Wins Handicaps"));
    Option1[1]->setToolTip(QStringLiteral("Break ties by sorting on wins first and then total pins handicap"));
    auto* frame2 = new QGroupBox(page);
    auto* frame2Layout = new QVBoxLayout(frame2);
    const char* const sorts[4] = {
        "Sort standings on the team won column first and then on the team series if there are ties",
        "Sort standings on the percentage column if it is turned on and showing on the standing sheet",
        "Sort standings on divisions field if each team has a division number",
        "Sort standings on Peterson Points. You must have the program set for Peterson Points",
    };
    // Radio buttons exclude one another within the same parent. Keeping the two groups in separate
    // frames lets one tie-break choice and one sort choice be selected together.
    for (size_t i = 0; i < 2; ++i) {
        frame1Layout->addWidget(Option1[i]);
        Option1[i]->installEventFilter(this);
        connect(Option1[i], &QRadioButton::clicked, this, [this] { FillTeamVars(); });
    }
    for (size_t i = 0; i < 4; ++i) {
        Option2[i] = plat::makeOption(frame2, indexed("Option2", static_cast<int>(i)), QString::fromUtf8(sorts[i]));
        frame2Layout->addWidget(Option2[i]);
        Option2[i]->installEventFilter(this);
        connect(Option2[i], &QRadioButton::clicked, this, [this] { FillTeamVars(); });
    }
    // Unlike clicked on the buttons, itemChanged is also emitted when code sets a row, which is
    // why FillTeamVars and the fill methods depend on ready_.
    connect(List1, &QListWidget::itemChanged, this, [this] { FillTeamVars(); });
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(label);
    layout->addWidget(List1, 1);
    auto* frames = new QHBoxLayout;
    frames->addWidget(frame1);
    frames->addWidget(frame2, 1);
    layout->addLayout(frames);
    SSTab2->addTab(page, QStringLiteral("&Teams"));
}

void frmConfigurePrintouts::buildHighsTab()
{
    auto* page = new QWidget;
    List2 = makeList(page, QStringLiteral("List2"), QStringLiteral("High scores printed"), kHighsRows, 12);
    List2->installEventFilter(this);
    connect(List2, &QListWidget::itemChanged, this, [this] { FillHiVars(); });
    const QString label = QStringLiteral("Sort/Print highs on how many  (0-12)");
    // Text3 is shared by two tabs: element 3 sits here and the other four on the precedence tab.
    // Elements 3 and 4 edit the same setting, so a change in one is copied to the other by
    // showHighsToPrint.
    Text3[3] = makeBox(page, indexed("Text3", 3), label);
    auto* row = new QHBoxLayout;
    row->addWidget(makeLabel(page, label, Text3[3]));
    row->addWidget(Text3[3]);
    row->addStretch(1);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(List2, 1);
    layout->addLayout(row);
    SSTab2->addTab(page, QStringLiteral("&Highs"));
}

void frmConfigurePrintouts::buildPrecedenceTab()
{
    auto* page = new QWidget;
    auto* frame = new QGroupBox(QStringLiteral("[ Set Precedence in this order ]"), page);
    Combo1 = new QComboBox(frame);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setAccessibleName(QStringLiteral("Precedence for team top 3 high scores"));
    Combo1->setToolTip(
        QStringLiteral("Allows you to set a precedence for the team's high games. Only effects the top 3 scores"));
    Combo2 = new QComboBox(frame);
    Combo2->setObjectName(QStringLiteral("Combo2"));
    Combo2->setAccessibleName(QStringLiteral("Precedence for Bowler's top 3 high scores"));
    Combo2->setToolTip(
        QStringLiteral("Allows you to set up a precedence for the bowler's high games. Only effects the top 3 scores"));
    // The chosen position is what is stored, so both boxes must offer the texts in the order that
    // the settings code uses.
    Combo1->addItems(PrecedenceTexts());
    Combo2->addItems(PrecedenceTexts());
    Check5 = plat::makeCheck(frame, QStringLiteral("Check5"), QStringLiteral("Highest score takes precedence"));
    Check5->setToolTip(QStringLiteral("First place always beats second place in another category"));

    // The fourth label is blank only to keep the indexes aligned; box 3 already exists on the
    // highs tab and is skipped in the loop below.
    const QString labels[5] = {QStringLiteral("Teams"), QStringLiteral("Bowlers"),
        QStringLiteral("Base high series on how many games "), QString(),
        QStringLiteral("Sort/Print highs on how many  (1-12)")};
    for (int i : {0, 1, 2, 4}) {
        Text3[static_cast<size_t>(i)] = makeBox(frame, indexed("Text3", i), labels[i]);
    }
    // This runs over all five boxes, including number 3 from the other tab, so each must exist by
    // now or the call would go through a null pointer.
    for (QLineEdit* box : Text3) {
        box->setToolTip(QStringLiteral("Dont calculate handicap games until teams bowl this number of games"));
        box->installEventFilter(this);
    }
    Command3 = plat::makeButton(frame, QStringLiteral("Command3"), QStringLiteral("&Recompute High Games"));

    auto* grid = new QGridLayout(frame);
    grid->addWidget(makeLabel(frame, QStringLiteral("Precedence for team top 3 high scores"), Combo1), 0, 0);
    grid->addWidget(Combo1, 0, 1, 1, 3);
    grid->addWidget(makeLabel(frame, QStringLiteral("Precedence for Bowler's top 3 high scores"), Combo2), 1, 0);
    grid->addWidget(Combo2, 1, 1, 1, 3);
    grid->addWidget(Check5, 2, 0, 1, 4);
    grid->addWidget(
        makeLabel(frame, QStringLiteral("Show high hndcp games after bowling x games or more. ")), 3, 0, 1, 4);
    grid->addWidget(makeLabel(frame, labels[0], Text3[0]), 4, 0);
    grid->addWidget(Text3[0], 4, 1);
    grid->addWidget(makeLabel(frame, labels[1], Text3[1]), 4, 2);
    grid->addWidget(Text3[1], 4, 3);
    grid->addWidget(makeLabel(frame, labels[2], Text3[2]), 5, 0);
    grid->addWidget(Text3[2], 5, 1);
    grid->addWidget(makeLabel(frame, labels[4], Text3[4]), 6, 0);
    grid->addWidget(Text3[4], 6, 1);
    grid->addWidget(Command3, 7, 0);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(frame);
    layout->addStretch(1);

    // The activated signal is sent for a user's choice only, so setCurrentIndex in
    // FillPrecedenceText does not store anything.
    connect(Combo1, &QComboBox::activated, this, [this] { FillPresedenceVar(); });
    connect(Combo2, &QComboBox::activated, this, [this] { FillPresedenceVar(); });
    connect(Check5, &QCheckBox::clicked, this, [this] { Check5_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    SSTab2->addTab(page, QStringLiteral("&Precedence"));
}

void frmConfigurePrintouts::buildBowlersTab()
{
    auto* page = new QWidget;
    List3 = makeList(page, QStringLiteral("List3"), QStringLiteral("Bowler standings options"), kBowlersRows, 7);
    // The changed row is passed along because ticking a box need not make its row current. If row
    // 4 is ticked while row 0 is current, StoreBowlersTab must hear 4.
    connect(
        List3, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) { FillBowlersVars(List3->row(item)); });
    Combo4 = new QComboBox(page);
    Combo4->setObjectName(QStringLiteral("Combo4"));
    Combo4->setAccessibleName(QStringLiteral("Print items above next to bowler's name"));
    Combo4->setToolTip(
        QStringLiteral("Lets you decide what to print next to the bowler's names on the standing sheet"));
    Combo4->installEventFilter(this);
    connect(Combo4, &QComboBox::activated, this, [this] { FillBowlersVars(); });
    Check3 = plat::makeCheck(page, QStringLiteral("Check3"), QStringLiteral("Use Bowler's Nicknames"));
    connect(Check3, &QCheckBox::clicked, this, [this] { Check3_Click(); });
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(List3, 1);
    layout->addWidget(makeLabel(page, QStringLiteral("Print items above next to bowler's name"), Combo4));
    layout->addWidget(Combo4);
    layout->addWidget(Check3);
    layout->addWidget(makeLabel(page,
        QStringLiteral("To configure Print # of items. Go to Configure  Alternate "
                       "Standings and Configure 175, 200, 500, 600  Games/Series")));
    SSTab2->addTab(page, QStringLiteral("&Bowlers"));
}

void frmConfigurePrintouts::buildSubsTab()
{
    auto* page = new QWidget;
    auto* frame = new QGroupBox(page);
    frame->setObjectName(QStringLiteral("Frame6"));
    Check2[0] =
        plat::makeCheck(frame, indexed("Check2", 0), QStringLiteral("Print subs phone # on the standing sheets"));
    Check2[1] =
        plat::makeCheck(frame, indexed("Check2", 1), QStringLiteral("Leave the subs off of the standing sheets"));
    auto* frameLayout = new QVBoxLayout(frame);
    // Both boxes share one handler, which reads the pair together, so it does not matter which was
    // clicked.
    for (QCheckBox* check : Check2) {
        frameLayout->addWidget(check);
        connect(check, &QCheckBox::clicked, this, [this] { FillSubsVar(); });
    }
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(frame);
    layout->addStretch(1);
    SSTab2->addTab(page, QStringLiteral("&Subs"));
}

void frmConfigurePrintouts::placeOverPreview()
{
    if (!preview_)
        return;
    // The dialog has not been shown yet, so it needs its real size before the centring and the
    // height limit below can be worked out.
    adjustSize();
    // The page view's place on the screen (it is a window inside the main window).
    const QRect area(preview_->mapToGlobal(QPoint(0, 0)), preview_->size());
    const int dpi = logicalDpiY();
    // A twip is 1/1440 inch, so 600 twips at 96 dpi are 40 pixels. A view whose bottom is at 699
    // puts the dialog's top at 659, covering just the lowest strip of the sheet if the screen has
    // room.
    int top = area.bottom() - plat::twipsToPixels(600, dpi);
    // Kept on the screen: a dialog hanging below the screen's edge could not be reached.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        top = std::max(0, std::min(top, screen->availableGeometry().bottom() - frameGeometry().height()));
    move(area.left() + (area.width() - frameGeometry().width()) / 2, top);
}

// ---- Filling the controls ----

void frmConfigurePrintouts::showHeadingBoxes()
{
    const auto texts = HeadingBoxTexts();
    for (size_t i = 0; i < 3; ++i)
        Text1[i]->setText(texts[i]);
}

void frmConfigurePrintouts::FillHeadingText()
{
    // The old value is saved and restored instead of simply setting true at the end. During
    // construction it is false and must stay so until all the tabs are filled.
    const bool ready = std::exchange(ready_, false);
    Check1[0]->setChecked(LeagueConst.ShowOfficerLanes != 0);
    Check1[1]->setChecked(LeagueConst.ShowLeagueAvg != 0);
    Check4->setChecked(LeagueConst.ColorStandings == 1);
    // Team numbers of zero count as not yet known. They are looked up before the boxes are filled
    // so that the boxes can show the result, and only when officers' lanes are to be printed.
    if (LeagueConst.ShowOfficerLanes != 0) {
        if (LeagueConst.SecretaryTeam == 0)
            FindSecretaryTeam();
        if (LeagueConst.TreasurerTeam == 0)
            FindTreasurerTeam();
    }
    showHeadingBoxes();
    ready_ = ready;
}

void frmConfigurePrintouts::FillTeamText()
{
    const bool ready = std::exchange(ready_, false);
    const TeamTabValues v = TeamTabFromSettings();
    showRows(List1, v.List1);
    // Selecting one button clears its neighbours in the same frame, so only the chosen index needs
    // to be set.
    Option1[static_cast<size_t>(v.Option1)]->setChecked(true);
    Option2[static_cast<size_t>(v.Option2)]->setChecked(true);
    ready_ = ready;
}

void frmConfigurePrintouts::showHighsToPrint()
{
    // The two boxes of the highs to print always show the one stored value.
    Text3[3]->setText(QString::number(LeagueConst.HighsToPrint));
    Text3[4]->setText(QString::number(LeagueConst.HighsToPrint));
}

void frmConfigurePrintouts::FillHighText()
{
    const bool ready = std::exchange(ready_, false);
    showRows(List2, HighsTabFromSettings().List2);
    showHighsToPrint();
    ready_ = ready;
}

void frmConfigurePrintouts::FillPrecedenceText()
{
    const bool ready = std::exchange(ready_, false);
    const PrecedenceValues v = PrecedenceFromSettings();
    Combo1->setCurrentIndex(v.Combo1);
    Combo2->setCurrentIndex(v.Combo2);
    for (size_t i = 0; i < 3; ++i)
        Text3[i]->setText(v.Text3[i]);
    Check5->setChecked(LeagueConst.HighestTakesPrecedence != 0);
    showHighsToPrint();
    ready_ = ready;
}

void frmConfigurePrintouts::FillBowlersText()
{
    const bool ready = std::exchange(ready_, false);
    const BowlersTabValues v = BowlersTabFromSettings();
    showRows(List3, v.List3);
    // Cleared first, or a second fill would append the same texts again. Clearing also drops the
    // selection, so the index has to be set after the items are back.
    Combo4->clear();
    Combo4->addItems(NextToNameTexts());
    Combo4->setCurrentIndex(v.Combo4);
    Check3->setChecked(LeagueConst.UseNicknames != 0);
    ready_ = ready;
}

void frmConfigurePrintouts::FillSubsText()
{
    const bool ready = std::exchange(ready_, false);
    const SubsTabValues v = SubsTabFromSettings();
    Check2[0]->setChecked(v.Check2[0]);
    Check2[1]->setChecked(v.Check2[1]);
    ready_ = ready;
}

// ---- Storing the controls ----

void frmConfigurePrintouts::FillTeamVars()
{
    if (!ready_)
        return;
    TeamTabValues v;
    v.List1 = rowsOf<12>(List1);
    v.Option1 = Option1[1]->isChecked() ? 1 : 0;
    // The last checked button wins, though the frame allows only one. If none is checked,
    // v.Option2 keeps its initial value.
    for (int i = 0; i < 4; ++i)
        if (Option2[static_cast<size_t>(i)]->isChecked())
            v.Option2 = i;
    // Lowered because showRows below can emit itemChanged, which would bring control back into
    // this method in the middle of a store.
    ready_ = false;
    StoreTeamTab(v);
    showRows(List1, v.List1);
    // Raised before the refresh, not after it: RefreshHeadingNStandings returns at once while
    // ready_ is down, and the preview would keep the old sheet.
    ready_ = true;
    RefreshHeadingNStandings();
}

void frmConfigurePrintouts::FillHiVars()
{
    if (!ready_)
        return;
    HighsTabValues v;
    // Nothing is written back to the list on this tab, so unlike the teams tab it has no need to
    // lower ready_ during the store.
    v.List2 = rowsOf<12>(List2);
    StoreHighsTab(v);
    RefreshHighs();
    ShowFileSaved();
}

void frmConfigurePrintouts::FillPresedenceVar()
{
    if (!ready_)
        return;
    PrecedenceValues v;
    v.Combo1 = Combo1->currentIndex();
    v.Combo2 = Combo2->currentIndex();
    // Only boxes 0 to 2 belong to this group. Boxes 3 and 4 hold the number of highs to print,
    // which Text3_LostFocus passes to CheckHighsBox instead.
    for (size_t i = 0; i < 3; ++i)
        v.Text3[i] = Text3[i]->text();
    StorePrecedence(v);
    RefreshHighs();
}

void frmConfigurePrintouts::FillBowlersVars(int currentRow)
{
    if (!ready_)
        return;
    BowlersTabValues v;
    v.List3 = rowsOf<7>(List3);
    v.Combo4 = Combo4->currentIndex();
    ready_ = false;
    // Callers that are not tied to a row, such as Combo4 and the nicknames box, leave currentRow
    // negative, and the list's current row is used. Row 0 is a valid row, hence the test for >= 0.
    StoreBowlersTab(v, currentRow >= 0 ? currentRow : List3->currentRow());
    showRows(List3, v.List3);
    ready_ = true;
    RefreshBowlers();
}

void frmConfigurePrintouts::FillSubsVar()
{
    if (!ready_)
        return;
    StoreSubsTab({{Check2[0]->isChecked(), Check2[1]->isChecked()}});
    RefreshSubs();
}

// ---- The rebuilds ----

void frmConfigurePrintouts::RefreshHeadingNStandings()
{
    // The one rebuild that tests ready_ itself. The other three rely on their callers having done
    // so, which any new caller must also do.
    if (!ready_)
        return;
    PreviewHeadingNStandings();
    LoadScreen();
}

void frmConfigurePrintouts::RefreshHighs()
{
    PreviewHighs();
    LoadScreen();
}

void frmConfigurePrintouts::RefreshBowlers()
{
    PreviewBowlers();
    LoadScreen();
}

void frmConfigurePrintouts::RefreshSubs()
{
    PreviewSubs();
    LoadScreen();
}

void frmConfigurePrintouts::RefreshCurrentTab()
{
    switch (SSTab2->currentIndex()) {
    // Heading and team options appear on the same sheet, as do highs and precedence, so each pair
    // shares one rebuild.
    case kHeading:
    case kTeams: RefreshHeadingNStandings(); break;
    case kHighs:
    case kPrecedence: RefreshHighs(); break;
    case kBowlers: RefreshBowlers(); break;
    default: RefreshSubs(); break;
    }
}

void frmConfigurePrintouts::LoadScreen()
{
    // Null after finish(), or when the dialog was created without a preview; settings are still
    // stored, just not shown.
    if (preview_)
        preview_->LoadScreen();
}

void frmConfigurePrintouts::FindSecretary()
{
    FindSecretaryTeam();
    Text1[0]->setText(QString::number(LeagueConst.SecretaryTeam));
}

void frmConfigurePrintouts::FindTreasurer()
{
    FindTreasurerTeam();
    showHeadingBoxes();
    RefreshHeadingNStandings();
}

// ---- Handlers ----

void frmConfigurePrintouts::Check1_Click(int /*index*/)
{
    if (!ready_)
        return;
    // Both boxes are read whichever was clicked, which is why the index is unused.
    LeagueConst.ShowOfficerLanes = Check1[0]->isChecked() ? 1 : 0;
    LeagueConst.ShowLeagueAvg = Check1[1]->isChecked() ? 1 : 0;
    showHeadingBoxes();
    RefreshHeadingNStandings();
    if (LeagueConst.ShowOfficerLanes != 0) {
        if (LeagueConst.SecretaryTeam == 0)
            FindSecretary();
        if (LeagueConst.TreasurerTeam == 0)
            FindTreasurer();
    }
}

void frmConfigurePrintouts::Check3_Click()
{
    if (!ready_)
        return;
    // The flag is stored first because FillBowlersVars rebuilds the sheet, and that rebuild has to
    // see the new value.
    LeagueConst.UseNicknames = Check3->isChecked() ? 1 : 0;
    FillBowlersVars();
}

void frmConfigurePrintouts::Check4_Click()
{
    if (!ready_)
        return;
    LeagueConst.ColorStandings = Check4->isChecked() ? 1 : 0;
    // Colour is not tied to one tab, so the sheet being rebuilt is the one that goes with the tab
    // in front.
    RefreshCurrentTab();
}

void frmConfigurePrintouts::Check5_Click()
{
    if (!ready_)
        return;
    LeagueConst.HighestTakesPrecedence = Check5->isChecked() ? 1 : 0;
    RefreshHighs();
}

void frmConfigurePrintouts::Text1_KeyUp(int index)
{
    // The checking_ flag stops a second entry while a value is being stored, for instance from a
    // key released while a message is up.
    if (!ready_ || checking_)
        return;
    checking_ = true;
    QLineEdit* box = Text1[static_cast<size_t>(index)];
    if (!StoreHeadingBox(index, box->text()))
        box->setFocus();
    // The boxes are filled from HeadingBoxTexts rather than left as typed, so text that was not
    // taken does not linger on screen.
    showHeadingBoxes();
    checking_ = false;
    RefreshHeadingNStandings();
    RestoreDefaultPointer();
}

void frmConfigurePrintouts::Text3_LostFocus(int index)
{
    if (!ready_ || checking_)
        return;
    // The message box of a refusal takes the focus; that must not check the box again.
    checking_ = true;
    QLineEdit* box = Text3[static_cast<size_t>(index)];
    const BoxCheck check = CheckHighsBox(index, box->text());
    box->setText(check.text);
    // Boxes 3 and 4 mirror one value, so both are rewritten from the setting. Only these two pull
    // the focus back after a refusal; for boxes 0 to 2 the replacement text from the check is
    // enough.
    if (index >= 3) {
        showHighsToPrint();
        if (!check.accepted())
            box->setFocus();
    }
    // Cleared before the store below, which stands on its own ready_ test. The store runs even if
    // the text did not change, so leaving a box always rebuilds the highs.
    checking_ = false;
    FillPresedenceVar();
}

void frmConfigurePrintouts::Command1_Click()
{
    if (finished_)
        return;
    // The temporary 1 must not be saved as the user's choice, so the original goes back before the
    // constants are written and the override returns if saving fails.
    LeagueConst.BypassComments = bypassComments_;
    if (!SaveConstants()) {
        // The user was told; the options stay open to try again or cancel.
        LeagueConst.BypassComments = 1;
        return;
    }
    // Past this point the dialog is hidden and due for deletion, so the question and the week-file
    // save below work on program-wide state and not on its controls.
    finish();
    if (DataChanged == -1) {
        AskYesNo(QStringLiteral("Save data"), QStringLiteral("Would you like save the modifications now?"));
        // The week file is saved only after a yes, and DataChanged is cleared only if that save
        // succeeds, so a failed or declined save still leaves the data marked as changed.
        if (MsgAnswer == plat::IDYES && SaveWeekFile()) {
            DataChanged = 0;
            ShowFileSaved();
        }
    }
}

void frmConfigurePrintouts::Command2_Click()
{
    if (finished_)
        return;
    // Called before the reload so that the preview is gone and the comment override undone before
    // the settings are replaced.
    finish();
    // Everything the dialog changed in memory is read back from disk.
    LoadConstants();
    LoadWeekFile();
    if (RetCode == 2733)
        ShowBadWeekFile();
    ShowFileSaved();
    // Set last, after the test above has used the code left by loading the week file.
    RetCode = 27;
}

void frmConfigurePrintouts::Command3_Click()
{
    // Hiding does not send a close event, so the dialog is not cancelled, and the same object with
    // its unsaved options returns when the recomputation ends.
    hide();
    RecomputeSeasonHighs();
    show();
}

void frmConfigurePrintouts::Command4_Click()
{
    // The dialog stays alive with its options and its link to the preview. ShowConfigurePrintouts
    // finds it through openDialog and shows it again.
    hide();
}

void frmConfigurePrintouts::SSTab2_Click()
{
    if (ready_)
        RefreshCurrentTab();
}

void frmConfigurePrintouts::finish()
{
    // Set before anything is closed, because closing windows can call back into this object and
    // the OK and Cancel handlers return early once it is true.
    finished_ = true;
    ready_ = false;
    LeagueConst.BypassComments = bypassComments_;
    if (preview_) {
        // The callback is removed before close(), so the preview does not report this closing as a
        // Cancel.
        preview_->onClosing = nullptr;
        preview_->close();
        preview_ = nullptr;
    }
    HideProgress();
    hide();
    // Deferred because finish() runs inside the dialog's own handlers; deleting it directly would
    // destroy the object while they still had code to run.
    deleteLater();
    // The sorts window closes with the standing-sheet options.
    UnloadSorts();
    // After the split-season dialog the alternate sheet's dialog, when it is open, comes back
    // into view (without waiting for it) rather than staying behind the main window.
    if (SplitAsked == -1) {
        if (frmAltStandings* alt = AltStandingsIfLoaded()) {
            alt->show();
            alt->raise();
            alt->activateWindow();
        }
    }
}

// The base version is not called, so if the save fails the dialog stays open as it does for the OK
// button.
void frmConfigurePrintouts::reject()
{
    // Esc is OK here.
    Command1_Click();
}

void frmConfigurePrintouts::closeEvent(QCloseEvent* event)
{
    // The window's close button means Cancel. When finish() has already run there is nothing left
    // to undo, and the event is just accepted.
    if (!finished_)
        Command2_Click();
    event->accept();
}

bool frmConfigurePrintouts::keyInBox(QObject* watched, int key)
{
    Q_UNUSED(watched);
    // True means the key is used up. Enter has to stop here, since a QDialog would otherwise
    // answer it by pressing its default button.
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Down: focusNextChild(); return true;
    case Qt::Key_Up: focusPreviousChild(); return true;
    case Qt::Key_Escape: Command1_Click(); return true;
    default: return false;
    }
}

bool frmConfigurePrintouts::eventFilter(QObject* watched, QEvent* event)
{
    // Tells whether the watched object is one of a control array, by comparing pointers, so one
    // filter can serve all the groups.
    const auto isIn = [watched](
                          const auto& boxes) { return std::find(boxes.begin(), boxes.end(), watched) != boxes.end(); };
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
        if (isIn(Text1) || isIn(Text3))
            return !passesThrough(key) && keyInBox(watched, key);
        if (enter && isIn(Option1)) {
            focusNextChild();
            return true;
        }
        if (enter && isIn(Option2)) {
            // The sort options are on the teams tab, so this is 1 + 1 = 2, the highs tab; the
            // minimum keeps the step from ever going beyond it.
            SSTab2->setCurrentIndex(std::min(SSTab2->currentIndex() + 1, static_cast<int>(kHighs)));
            focusNextChild();
            return true;
        }
        // Enter walks between tabs in a fixed pattern: from the highs list back to the teams tab,
        // and from Combo4 back to the heading tab.
        if (enter && watched == List2) {
            SSTab2->setCurrentIndex(kTeams);
            return true;
        }
        if (enter && watched == Combo4) {
            SSTab2->setCurrentIndex(kHeading);
            return true;
        }
    } else if (event->type() == QEvent::KeyRelease) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Holding a key sends repeated releases, which are skipped so that the value is stored
        // once, at the real release. A key that moves the focus is released in the box it arrives
        // at: Enter pressed in box 0 leads to a check of box 1.
        for (size_t i = 0; i < Text1.size(); ++i)
            if (watched == Text1[i] && key->key() != Qt::Key_NumLock && !key->isAutoRepeat())
                Text1_KeyUp(static_cast<int>(i));
    } else if (event->type() == QEvent::FocusOut) {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        // A context menu or a switch to another window takes the focus without the user having
        // left the box, so neither triggers a check.
        if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason)
            for (size_t i = 0; i < Text3.size(); ++i)
                if (watched == Text3[i])
                    Text3_LostFocus(static_cast<int>(i));
    }
    return QDialog::eventFilter(watched, event);
}

// ---- Opening ----

frmConfigurePrintouts* ConfigurePrintoutsIfOpen()
{
    return openDialog.data();
}

void ShowConfigurePrintouts()
{
    // At most one dialog is kept. An existing one, even hidden, is brought forward with its
    // unsaved changes rather than replaced.
    if (frmConfigurePrintouts* open = openDialog.data()) {
        open->show();
        open->raise();
        open->activateWindow();
        return;
    }
    // Read before the preview is shown, since showing it may change which window is active and
    // this one becomes the dialog's parent.
    QWidget* main = QApplication::activeWindow();
    frmPreview& preview = PreviewForm();
    // The preview must be on screen first, because the dialog's constructor takes its position and
    // size from it and may load a sheet into it straight away.
    preview.showView();
    auto* dialog = new frmConfigurePrintouts(&preview, main);
    openDialog = dialog;
    dialog->show();
    dialog->raise();
}
