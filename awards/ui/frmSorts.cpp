/*
 * Builds the sorts window and runs it: a team grid and a bowler grid on two tabs are filled from
 * the loaded week, sorted in place and handed to the printouts as they then stand. Toolbar and
 * menu commands share the same handlers, several of which choose the grid by the current tab.
 * RetCode carries the opener's choice of tab and column in, and 27 from AskSaveData stops an open
 * or a close. Since Open can replace the program's loaded week, the window remembers the week it
 * started with and loads it back when it closes.
 */
#include "awards/ui/frmSorts.h"

#include "awards/SortReports.h"
#include "awards/Sorts.h"
#include "awards/ui/frmSortBowlerOptions.h"
#include "awards/ui/frmSortOptions.h"
#include "core/Constants.h"
#include "core/State.h"
#include "core/UiServices.h"
#include "core/WeekFile.h"
#include "core/ui/frmLoadData.h"
#include "core/ui/frmTenvoraNx.h"
#include "platform/ui/GridView.h"
#include "platform/ui/Modal.h"
#include "reports/PrintMenu.h"
#include "reports/SortTables.h"

#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QScrollBar>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <memory>

namespace {

// A QPointer turns null by itself when the window is deleted on closing, so nothing has to reset
// it and the next ShowSorts makes a new window.
QPointer<frmSorts>& sortsForm()
{
    static QPointer<frmSorts> form;
    return form;
}

// The sub-window of the main window that holds the sorts window; null when it stands alone.
QMdiSubWindow* subWindowOf(frmSorts* form)
{
    return form ? qobject_cast<QMdiSubWindow*>(form->parentWidget()) : nullptr;
}

// Entry i - 1 is the caption of menu item i, and that same i goes to TeamSortsReport, so the order
// here must follow the report numbers.
constexpr const char* kTeamSortItems[] = {
    "&Scratch Series (Week)",      "&Handicap Series (Week)",      "Scratch &Game (Week)",
    "H&andicap Game (Week)",       "T&otal Pins Scratch (Year)",   "&Total Pins + Hndcp (Year)",
    "H&igh Scratch Series (Year)", "High Ha&ndicap Series (Year)", "High Scra&tch Game (Year)",
    "High Han&dicap Game (Year)",
};

constexpr const char* kBowlerSortItems[] = {
    "&Scratch Series (Week)",       "&Handicap Series (Week)",      "Scratch &Game (Week)",
    "H&andicap Game (Week)",        "High A&verage (Week)",         "Total &Pins",
    "High Av&erage (Year)",         "H&igh Scratch Series (Year)",  "High Ha&ndicap Series (Year)",
    "High Scra&tch Game (Year)",    "High Han&dicap Game (Year)",   "Sort &On Points",
    "&Pins Over Average",
};

// Turns a menu caption into spoken text. The doubled ampersand is parked as \x01 while the
// mnemonic marks are removed, so "Print && Sort &Teams" gives "Print & Sort Teams".
QString plain(const QString& caption)
{
    QString text = caption;
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(u'&');
    text.replace(u'\x01', u'&');
    return text.trimmed();
}

QAction* addItem(QMenu* menu, const QString& name, const QString& caption)
{
    QAction* action = menu->addAction(caption);
    action->setObjectName(name);
    return action;
}

} // namespace

// Only builds the controls. The grids stay unfilled and the buttons unadjusted until Form_Load
// runs.
frmSorts::frmSorts()
{
    setObjectName(QStringLiteral("frmSorts"));
    setWindowTitle(QStringLiteral("Bowler Sorts"));
    setAccessibleName(QStringLiteral("Bowler Sorts"));

    buildMenus();
    buildToolbar();

    Frame1 = new QFrame(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setFrameShape(QFrame::StyledPanel);
    SSTab1 = new QTabWidget(Frame1);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    SSTab1->setAccessibleName(QStringLiteral("Teams and bowlers"));
    // The view keeps pointing at a grid that is a member of this window, which is why the
    // destructor has to detach it.
    const auto makeGrid = [this](plat::Grid* grid, const QString& name, const QString& accessible) {
        auto* view = new plat::GridView(SSTab1);
        view->setObjectName(name);
        view->setAccessibleName(accessible);
        view->setGrid(grid);
        return view;
    };
    MSFlexGrid1 = makeGrid(&TeamGrid, QStringLiteral("MSFlexGrid1"),
                           QStringLiteral("Teams: weekly and yearly highs, total pins, points won and lost, games"));
    MSFlexGrid2 = makeGrid(&BowlerGrid, QStringLiteral("MSFlexGrid2"),
                           QStringLiteral("Bowlers: weekly and yearly highs, total pins, points, averages, games, gender"));
    SSTab1->addTab(MSFlexGrid1, QStringLiteral("&Teams"));
    SSTab1->addTab(MSFlexGrid2, QStringLiteral("&Bowlers"));
    (new QVBoxLayout(Frame1))->addWidget(SSTab1);
    setCentralWidget(Frame1);

    StatusBar1 = statusBar();
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setAccessibleName(QStringLiteral("Column hint"));

    // Connected after both tabs are added, because adding the first tab already changes the
    // current index; Form_Load calls EnableButtons itself for the starting state.
    connect(SSTab1, &QTabWidget::currentChanged, this, [this](int) { SSTab1_Click(); });
    connect(MSFlexGrid1, &plat::GridView::cellEntered, this, [this](int, int) { StatusbarTeams(); });
    connect(MSFlexGrid2, &plat::GridView::cellEntered, this, [this](int, int) {
        // Filling can move the grid's cursor; hints are held back while StuffGrid2 has the flag at
        // -1.
        if (FillingBowlerGrid != -1)
            StatusbarScores();
    });
    // A right-button press pops up the grid's sorts reports.
    connect(MSFlexGrid1, &plat::GridView::pressed, this, [this](Qt::MouseButton button, int) {
        if (button == Qt::RightButton)
            mnuTSortsMenu->popup(QCursor::pos());
    });
    connect(MSFlexGrid2, &plat::GridView::pressed, this, [this](Qt::MouseButton button, int) {
        if (button == Qt::RightButton)
            mnuBSortsMenu->popup(QCursor::pos());
    });
}

// Members are destroyed before the base class deletes the child widgets, so without detaching, the
// views would briefly outlive the grids they point to.
frmSorts::~frmSorts()
{
    // The views stop following the grids before the grids go.
    MSFlexGrid1->setGrid(nullptr);
    MSFlexGrid2->setGrid(nullptr);
}

void frmSorts::buildMenus()
{
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("MenuBar"));

    mnuFilesMenu = bar->addMenu(QStringLiteral("&Files"));
    mnuFilesMenu->setObjectName(QStringLiteral("mnuFiles"));
    mnuFiles[1] = addItem(mnuFilesMenu, QStringLiteral("mnuFiles(1)"), QStringLiteral("Open"));
    mnuFiles[2] = mnuFilesMenu->addSeparator();
    mnuFiles[2]->setObjectName(QStringLiteral("mnuFiles(2)"));
    mnuFiles[3] = addItem(mnuFilesMenu, QStringLiteral("mnuFiles(3)"), QStringLiteral("Exit"));
    // Entry 2 is the separator and gets no handler. Index 0 of these arrays stays unused so that
    // index and item number agree.
    for (int i : {1, 3})
        connect(mnuFiles[static_cast<size_t>(i)], &QAction::triggered, this, [this, i] { mnuFiles_Click(i); });

    mnuTSortsMenu = bar->addMenu(QStringLiteral("Print && Sort &Teams"));
    mnuTSortsMenu->setObjectName(QStringLiteral("mnuTSorts"));
    for (int i = 1; i <= 10; ++i) {
        mnuTSorts[static_cast<size_t>(i)] = addItem(mnuTSortsMenu, QStringLiteral("mnuTSorts(%1)").arg(i),
                                                    QString::fromLatin1(kTeamSortItems[i - 1]));
        connect(mnuTSorts[static_cast<size_t>(i)], &QAction::triggered, this, [this, i] { mnuTSorts_Click(i); });
    }

    mnuBSortsMenu = bar->addMenu(QStringLiteral("Print && Sort &Bowlers"));
    mnuBSortsMenu->setObjectName(QStringLiteral("mnuBSorts"));
    for (int i = 1; i <= 13; ++i) {
        mnuBSorts[static_cast<size_t>(i)] = addItem(mnuBSortsMenu, QStringLiteral("mnuBSorts(%1)").arg(i),
                                                    QString::fromLatin1(kBowlerSortItems[i - 1]));
        connect(mnuBSorts[static_cast<size_t>(i)], &QAction::triggered, this, [this, i] { mnuBSorts_Click(i); });
    }

    mnuPrintMenu = bar->addMenu(QStringLiteral("&Print as Configured Below"));
    mnuPrintMenu->setObjectName(QStringLiteral("mnuPrint"));
    mnuPrint[1] = addItem(mnuPrintMenu, QStringLiteral("mnuPrint(1)"), QStringLiteral("Print &Teams"));
    mnuPrint[2] = addItem(mnuPrintMenu, QStringLiteral("mnuPrint(2)"), QStringLiteral("Print &Bowlers"));
    for (int i : {1, 2})
        connect(mnuPrint[static_cast<size_t>(i)], &QAction::triggered, this, [this, i] { mnuPrint_Click(i); });

    for (QMenu* menu : {mnuFilesMenu, mnuTSortsMenu, mnuBSortsMenu, mnuPrintMenu})
        menu->setAccessibleName(plain(menu->title()));
}

void frmSorts::buildToolbar()
{
    Toolbar1 = addToolBar(QStringLiteral("Toolbar1"));
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    Toolbar1->setAccessibleName(QStringLiteral("Sorts tools"));
    Toolbar1->setMovable(false);
    struct Button {
        const char* caption;
        const char* tip;
    };
    // Button i takes entry i - 1, and its position fixes its index in Buttons, which the
    // connections and EnableButtons use by number. A null tip leaves the button without a tooltip.
    const Button buttons[7] = {
        {"E&xit", "Exit and return to Tenvora's main menu"},
        {"&Open", "Opens any prior week for sorting"},
        {"&Print...", "Opens a print dialog box for printing options"},
        {"&D Sorts", "Decending sorts.  Click on the column to sort from low to high"},
        {"&A Sorts", "Ascending sorts. Sorts on the select column"},
        {"&Gender", nullptr},
        {"&Clear", nullptr},
    };
    for (int i = 1; i <= 7; ++i) {
        const Button& b = buttons[i - 1];
        auto* button = new QToolButton(Toolbar1);
        button->setObjectName(QStringLiteral("Toolbar1(%1)").arg(i));
        button->setText(QString::fromLatin1(b.caption));
        button->setAccessibleName(plain(button->text()));
        button->setToolButtonStyle(Qt::ToolButtonTextOnly);
        button->setFocusPolicy(Qt::StrongFocus);
        if (b.tip)
            button->setToolTip(QString::fromLatin1(b.tip));
        Toolbar1->addWidget(button);
        Buttons[static_cast<size_t>(i)] = button;
    }
    connect(Buttons[1], &QToolButton::clicked, this, [this] { Exit_Click(); });
    connect(Buttons[2], &QToolButton::clicked, this, [this] { Open_Click(); });
    connect(Buttons[3], &QToolButton::clicked, this, [this] { Print_Click(); });
    connect(Buttons[4], &QToolButton::clicked, this, [this] { DSorts_Click(); });
    connect(Buttons[5], &QToolButton::clicked, this, [this] { ASorts_Click(); });
    connect(Buttons[7], &QToolButton::clicked, this, [this] { Clear_Click(); });

    mnuGender = new QMenu(Buttons[6]);
    mnuGender->setObjectName(QStringLiteral("mnuGender"));
    mnuGender->setAccessibleName(QStringLiteral("Gender"));
    // mnuGenderItems has slots 0 to 7, so kGenderFilters may be at most 7 unless the array grows
    // with it.
    for (int g = 1; g <= kGenderFilters; ++g) {
        mnuGenderItems[static_cast<size_t>(g)] =
            addItem(mnuGender, QStringLiteral("mnuGender(%1)").arg(g), GenderFilterCaption(g));
        connect(mnuGenderItems[static_cast<size_t>(g)], &QAction::triggered, this, [this, g] { Gender_Click(g); });
    }
    // Button 6 has no clicked handler: with InstantPopup a press opens the menu, and the chosen
    // entry calls Gender_Click.
    Buttons[6]->setMenu(mnuGender);
    Buttons[6]->setPopupMode(QToolButton::InstantPopup);
}

// Index 0 is the team tab because it is added first; changing the tab order would swap the target
// of sorting and printing.
bool frmSorts::teamsShown() const
{
    return SSTab1->currentIndex() == 0;
}

// RetCode is read here but not cleared, since Form_Activate still needs it for the column. The
// gender filter is corrected before StuffGrid2, which both uses it and saves it.
void frmSorts::Form_Load()
{
    SSTab1->setCurrentIndex(0);
    SortDescending = -1;
    StuffGrid1();
    // 0 (never chosen) shows every bowler; so does a value no entry stands for.
    if (LeagueConst.SortGender < 1 || LeagueConst.SortGender > kGenderFilters)
        LeagueConst.SortGender = 7;
    // The week to return to, noted before Open can change WeekFile.
    OpenedWeekFile = WeekFile;
    StuffGrid2();
    SSTab1->setCurrentIndex(RetCode == 100 ? 0 : 1);
    // Needed even after the tab was set: currentChanged is not sent when the index stays the same,
    // as when RetCode is 100 and the team tab is already current.
    EnableButtons();
}

void frmSorts::Form_Activate()
{
    // The team grid's cursor to row 2, and what the Home key then did: its first column that
    // scrolls, the grid scrolled back to the left.
    TeamGrid.setRow(2);
    TeamGrid.setCol(TeamGrid.FixedCols());
    MSFlexGrid1->horizontalScrollBar()->setValue(0);
    // For example, 207 selects the bowler tab and column 7, and 100 the team tab and column 0.
    // Values outside both ranges leave the tab alone.
    if (RetCode >= 100 && RetCode <= 150) {
        SSTab1->setCurrentIndex(0);
        TeamGrid.setCol(RetCode - 100);
    } else if (RetCode >= 200 && RetCode <= 250) {
        SSTab1->setCurrentIndex(1);
        BowlerGrid.setCol(RetCode - 200);
    }
    // Cleared so that a later activation does not force the same tab and column again.
    RetCode = 0;
}

void frmSorts::StuffGrid1()
{
    FillTeamSortGrid(TeamGrid);
}

void frmSorts::StuffGrid2()
{
    FillingBowlerGrid = -1;
    FillBowlerSortGrid(BowlerGrid, LeagueConst.SortGender);
    FillingBowlerGrid = 0;
    // Keeps the gender filter for the next opening.
    SaveConstants();
}

// Empties the bowler grid only; the team grid has no clearing command.
void frmSorts::ClearGrid()
{
    ClearSortGrid(BowlerGrid);
}

// Sorts the grid of the visible tab only. SortDescending is -1 for descending and 0 for ascending,
// so it is compared with -1 to get the flag.
void frmSorts::Sorts()
{
    if (teamsShown())
        SortSortsGrid(TeamGrid, false, SortDescending == -1);
    else
        SortSortsGrid(BowlerGrid, true, SortDescending == -1);
}

// A column without a hint leaves the previous message standing, as showMessage without a timeout
// stays until it is replaced.
void frmSorts::StatusbarTeams()
{
    const QString hint = TeamSortHint(TeamGrid.Col());
    if (!hint.isEmpty())
        StatusBar1->showMessage(hint);
}

void frmSorts::StatusbarScores()
{
    const QString hint = BowlerSortHint(BowlerGrid.Col());
    if (!hint.isEmpty())
        StatusBar1->showMessage(hint);
}

// Gender and Clear act on the bowler grid alone, so they are off while the teams are shown.
void frmSorts::EnableButtons()
{
    const bool bowlers = !teamsShown();
    Buttons[6]->setEnabled(bowlers);
    Buttons[7]->setEnabled(bowlers);
}

void frmSorts::SSTab1_Click()
{
    EnableButtons();
}

// Inside the main window the sub-window is closed, not just its content; it closes this window in
// turn, so closeEvent can still refuse.
void frmSorts::Exit_Click()
{
    if (QMdiSubWindow* sub = subWindowOf(this))
        sub->close();
    else
        close();
}

void frmSorts::Open_Click()
{
    AskSaveData();
    // 27 abandons the open with the present week still loaded; the code is cleared so that it is
    // not read again later.
    if (RetCode == 27) {
        RetCode = 0;
        return;
    }
    plat::RunModal(LoadDataForm());
    UnloadLoadData();
    // Names that differ only in case count as the same week. The flag is not taken back here, so
    // returning to the first week still leads to the save question and a reload on closing.
    if (WeekFile.compare(OpenedWeekFile, Qt::CaseInsensitive) != 0)
        OtherWeekOpened = -1;
    ShowStatusLine();
    // Both grids are refilled whether or not another week was chosen in the dialog.
    StuffGrid1();
    StuffGrid2();
}

void frmSorts::Print_Click()
{
    if (teamsShown())
        printTeams();
    else
        printBowlers();
}

void frmSorts::DSorts_Click()
{
    SortDescending = -1;
    Sorts();
}

void frmSorts::ASorts_Click()
{
    SortDescending = 0;
    Sorts();
}

// The filter is stored first because StuffGrid2 reads it from LeagueConst and then saves it with
// the other constants.
void frmSorts::Gender_Click(int gender)
{
    LeagueConst.SortGender = static_cast<int16_t>(gender);
    ClearGrid();
    StuffGrid2();
}

// Leaves the chosen gender as it is; choosing a gender or opening a week fills the grid again.
void frmSorts::Clear_Click()
{
    ClearGrid();
}

void frmSorts::mnuFiles_Click(int index)
{
    if (index == 1)
        Open_Click();
    else if (index == 3)
        Exit_Click();
}

void frmSorts::mnuTSorts_Click(int index)
{
    TeamSortsReport(index);
}

void frmSorts::mnuBSorts_Click(int index)
{
    RunBowlerSorts(index);
}

void frmSorts::mnuPrint_Click(int index)
{
    if (index == 1)
        printTeams();
    else if (index == 2)
        printBowlers();
}

// The grids' printouts read TeamGrid and BowlerGrid in their present order.
void frmSorts::printTeams()
{
    PrintTeamHiSorts(TeamGrid);
    // A code left over from printing would otherwise be taken for a tab and column at the next
    // activation.
    RetCode = 0;
}

// The dialog calls the lambda with the minimum number of games. Both the dialog and the captured
// window outlive the call, since RunModal returns before options goes out of scope.
void frmSorts::printBowlers()
{
    frmSortBowlerOptions options(
        [this](int minimumGames) {
            PrintBowlerHiSorts(BowlerGrid, minimumGames);
            RetCode = 0;
        },
        this);
    plat::RunModal(options);
}

// Asks and reloads only if another week was opened; otherwise the window closes at once. Ignoring
// the event on 27 keeps the window and the other week in place.
void frmSorts::closeEvent(QCloseEvent* event)
{
    if (OtherWeekOpened == -1) {
        // The week that Open brought may have been changed meanwhile: it is offered for saving
        // before the week of the window's opening is loaded over it.
        AskSaveData();
        if (RetCode == 27) {
            RetCode = 0;
            event->ignore();
            return;
        }
        // LoadWeekFile takes no argument, so the name has to be set back before the call.
        WeekFile = OpenedWeekFile;
        LoadWeekFile();
        ShowStatusLine();
    }
    event->accept();
}

frmSorts* SortsIfOpen()
{
    return sortsForm().data();
}

void ShowSorts()
{
    frmSorts* form = SortsIfOpen();
    frmTenvoraNx* main = MainFormIfLoaded();
    if (!form) {
        form = new frmSorts;
        // Stored before loading, so that SortsIfOpen already finds the window while Form_Load
        // runs.
        sortsForm() = form;
        form->Form_Load();
        if (main) {
            QMdiSubWindow* sub = main->MDIArea->addSubWindow(form);
            sub->setObjectName(QStringLiteral("frmSortsWindow"));
            // Closing deletes the sub-window and with it the sorts window, its child; standing
            // alone, the window needs the attribute itself.
            sub->setAttribute(Qt::WA_DeleteOnClose);
            // Activate runs when the window becomes active coming from another window of the
            // main window, not when it comes back from a message box of its own.
            auto last = std::make_shared<QPointer<QMdiSubWindow>>(sub);
            // With form as the context object the connection ends when the window is destroyed. A
            // null now leaves last unchanged: sorts, null, sorts does not activate again, but
            // sorts, another window, sorts does.
            QObject::connect(main->MDIArea, &QMdiArea::subWindowActivated, form, [form, sub, last](QMdiSubWindow* now) {
                if (!now)
                    return;
                if (now == sub && *last != sub)
                    form->Form_Activate();
                *last = now;
            });
        } else {
            form->setAttribute(Qt::WA_DeleteOnClose);
        }
    }
    // A sub-window exists only if the main window was there when the form was made, which is why
    // main is used here without a test.
    if (QMdiSubWindow* sub = subWindowOf(form)) {
        sub->showMaximized();
        main->MDIArea->setActiveSubWindow(sub);
    } else {
        form->showMaximized();
        form->raise();
        form->activateWindow();
    }
    // Called directly because last starts out as this sub-window, so the signal handler skips the
    // first showing. It also applies a new RetCode when the window was already active.
    form->Form_Activate();
    (form->SSTab1->currentIndex() == 0 ? form->MSFlexGrid1 : form->MSFlexGrid2)->setFocus();
}

// Goes through Exit, so the save question may appear and the window can stay open after this
// returns.
void UnloadSorts()
{
    if (frmSorts* form = SortsIfOpen())
        form->Exit_Click();
}
