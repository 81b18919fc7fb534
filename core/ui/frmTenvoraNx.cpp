/*
 * Builds the program's main window and keeps its menus, status strip and closing in step with the
 * league state. The constructor makes the menus and strip, then connects them to the notifier,
 * through which league code changes captions, progress and enabled items without touching the
 * widgets. A menu click goes through the lambda made in buildMenus, which may close the team
 * editor first, to the menu's handler with the item's index. Form_Load must succeed before the
 * program goes on, and closeEvent decides through the shared TempStr and RetCode whether the run
 * ends.
 */
#include "core/ui/frmTenvoraNx.h"

#include "core/MasterRecords.h"
#include "core/Notifier.h"
#include "core/State.h"
#include "core/Startup.h"
#include "core/ui/Startup.h"
#include "core/UiServices.h"
#include "core/ui/WindowServices.h"
#include "core/WeekFile.h"
#include "platform/Files.h"
#include "platform/Messages.h"
#include "platform/Shell.h"
#include "platform/SingleInstance.h"
#include "roster/ui/frmEditTeams.h"

#include <QAction>
#include <cstring>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>

#include <initializer_list>
#include <utility>

namespace {

constexpr int kTwipsPerInch = 1440;

// Holds the one main window. The QPointer turns null by itself when the window is destroyed, so
// MainFormIfLoaded does not hand out a dangling pointer.
QPointer<frmTenvoraNx>& mainForm()
{
    static QPointer<frmTenvoraNx> form;
    return form;
}

using Handler = void (frmTenvoraNx::*)(int);

// Indexes without an item are skipped, since MenuArray gives null for them.
void enable(const MenuArray& menu, std::initializer_list<int> indexes, bool on)
{
    for (int i : indexes)
        if (QAction* a = menu[i])
            a->setEnabled(on);
}

// Works on the menu's own entry in the bar; the enabled state of the items inside is left as it
// was and counts again when the menu comes back.
void enableTop(std::initializer_list<QMenu*> menus, bool on)
{
    for (QMenu* m : menus)
        if (m)
            m->menuAction()->setEnabled(on);
}

// Read from the league's constants at each call, so the answer follows whichever league is loaded.
bool treasurerOnly()
{
    return LeagueConst.TreasurerMode == 1;
}
using Items = std::initializer_list<std::pair<int, const char*>>;

} // namespace

QAction* MenuArray::operator[](int index) const
{
    // Uses find because the map's own [] would insert a null entry for an unknown index, and
    // cannot be used on a const map.
    const auto it = items.find(index);
    return it == items.end() ? nullptr : it->second;
}

frmTenvoraNx::frmTenvoraNx()
{
    setObjectName(QStringLiteral("frmTenvoraNx"));
    MDIArea = new QMdiArea(this);
    MDIArea->setObjectName(QStringLiteral("MDIArea"));
    MDIArea->setAccessibleName(QStringLiteral("League windows"));
    setCentralWidget(MDIArea);
    // Menus and strip come before the notifier, whose handlers use Check1, Text1, Picture2 and
    // Label1 without a null check.
    buildMenus();
    buildStatusStrip();
    connectNotifier();
    connect(qApp, &QGuiApplication::focusWindowChanged, this, &frmTenvoraNx::onFocusWindowChanged);
}

// Defined here and not in the header, because the unique_ptr can delete its SingleInstance only
// where that class is fully declared.
frmTenvoraNx::~frmTenvoraNx() = default;

void frmTenvoraNx::connectNotifier()
{
    Notifier& n = LeagueNotifier();
    // The progress is counted on the strip of the program's main window.
    n.progressStripTwips = [] {
        // Looks the window up at each call and does not capture this, so a call made after the
        // window is gone gives 0.
        const frmTenvoraNx* f = MainFormIfLoaded();
        return f ? f->pixelsToTwipsX(f->statusBar()->width()) : 0;
    };
    // 0 ticks the box and -1, the old True, clears it; other values leave it as it is.
    connect(&n, &Notifier::fileSavedShown, this, [this](int dataChanged) {
        if (dataChanged == 0)
            Check1->setChecked(true);
        else if (dataChanged == -1)
            Check1->setChecked(false);
    });
    connect(&n, &Notifier::statusLineChanged, this, [this](const QString& text) { Text1->setText(text); });
    connect(&n, &Notifier::captionChanged, this, [this](const QString& caption) { setWindowTitle(caption); });
    // The count is a bar length in twips, on the same scale as progressStripTwips: at 96 dpi a
    // count of 1500 draws a bar 100 pixels wide.
    connect(&n, &Notifier::progressStepped, this, [this](int count, const QString& text) {
        Picture2->show();
        Label1->setFixedWidth(twipsToPixelsX(count));
        Label1->setText(text);
    });
    // The width goes back to 0 as well, so the next progress does not start with the old length.
    connect(&n, &Notifier::progressHidden, this, [this] {
        Label1->setFixedWidth(0);
        Picture2->hide();
    });
    connect(&n, &Notifier::dataMenusDisabled, this, &frmTenvoraNx::drawDataMenusDisabled);
    connect(&n, &Notifier::dataMenusEnabled, this, &frmTenvoraNx::drawDataMenusEnabled);
    connect(&n, &Notifier::mainMenusEnabled, this, &frmTenvoraNx::enableMenuBar);
    connect(&n, &Notifier::loadingAnotherWeekAllowed, this, [this] {
        if (QAction* open = mnuFiles[1])
            open->setEnabled(true);
    });
    connect(&n, &Notifier::reInputItemDisabled, this, [this] {
        if (QAction* reInput = mnuInput[2])
            reInput->setEnabled(false);
    });
}

void frmTenvoraNx::drawDataMenusDisabled()
{
    // Deleting files depends on what is on disk and not on a loaded week: one .tql file in the
    // current folder is enough.
    mnuFiles[4]->setEnabled(!plat::listFiles(QDir::currentPath(), QStringLiteral("*.tql")).isEmpty());
    enable(mnuFiles, {1, 2, 3, 8, 11, 13}, false);
    enable(mnuFiles, {9}, true);
    // Restoring needs to know the league's folder, so a blank LeagueFolder turns the item off.
    enable(mnuFiles, {12}, !LeagueFolder.trimmed().isEmpty());

    enable(mnuInput, {1}, false);
    if (treasurerOnly())
        mnuInput[3]->setVisible(false);

    // The Utilities menu is left out of this list: it stays open, with just its items that are
    // listed below turned off.
    enableTop({mnuCnfgBar, mnuEditBar, mnuPrintBar, mnuSortsBar}, false);
    enable(mnuUtil, {4, 5, 8, 11}, false);
}

// Undoes drawDataMenusDisabled and also sets visibility and captions afresh, because the league
// now loaded may differ in treasurer mode from the one before.
void frmTenvoraNx::drawDataMenusEnabled()
{
    const QString here = QDir::currentPath();
    enable(mnuFiles, {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13}, true);
    enable(mnuInput, {1}, true);
    if (treasurerOnly()) {
        mnuInput[2]->setVisible(false);
        mnuInput[3]->setVisible(false);
    } else {
        // Shown again: a treasurer-only league opened before may have hidden it.
        mnuInput[2]->setVisible(true);
        // Re-input is offered only while ReInputMode is -1; the notifier's reInputItemDisabled can
        // turn it off again later.
        mnuInput[2]->setEnabled(ReInputMode == -1);
        mnuInput[3]->setVisible(true);
        mnuInput[3]->setEnabled(true);
    }
    enableTop({mnuEditBar, mnuCnfgBar, mnuPrintBar, mnuSortsBar, mnuUtilBar}, true);
    enable(mnuUtil, {6, 8, 10, 11}, true);
    // Prize Fund and the address database are offered only if BowlrRec.Tqk exists in the current
    // folder.
    enable(mnuUtil, {4, 5}, plat::fileExists(here, QStringLiteral("BowlrRec.Tqk")));
    // Written in both modes, so a caption left by an earlier league is replaced.
    mnuInput[1]->setText(treasurerOnly() ? QStringLiteral("&Weekly Bowler Payments") : QStringLiteral("&Weekly Scores"));
}

// Switches the bar entries of all ten menus together; what each item was set to by the two methods
// above is kept.
void frmTenvoraNx::enableMenuBar(bool on)
{
    enableTop({mnuFileBar, mnuInputBar, mnuEditBar, mnuPrintBar, mnuSortsBar, mnuInternetBar, mnuUtilBar, mnuCnfgBar,
               mnuAccessoriesBar, mnuHelpBar},
              on);
}

// Multiplies before dividing, as the integer division would otherwise lose the fraction: 200 twips
// at 96 dpi are 19200 / 1440 = 13 pixels, rounded down.
int frmTenvoraNx::twipsToPixelsX(int twips) const
{
    return twips * logicalDpiX() / kTwipsPerInch;
}

int frmTenvoraNx::twipsToPixelsY(int twips) const
{
    return twips * logicalDpiY() / kTwipsPerInch;
}

// The inverse of twipsToPixelsX, with 100 pixels at 96 dpi giving 1500 twips. Both round down, so
// 200 twips become 13 pixels and come back as 195. A dpi of 0 gives 0 and avoids a division by
// zero.
int frmTenvoraNx::pixelsToTwipsX(int pixels) const
{
    const int dpi = logicalDpiX();
    return dpi > 0 ? pixels * kTwipsPerInch / dpi : 0;
}

void frmTenvoraNx::buildMenus()
{
    // Fills one menu in list order and records each action under its index, which is the number
    // the handler receives. Indexes may have gaps, so an item's place in the menu says nothing
    // about its index. A caption of "-" makes a separator, which also gets an entry in the array.
    auto fill = [this](MenuArray& array, QMenu* menu, const char* arrayName, Items items, Handler handler,
                       std::initializer_list<std::pair<int, MenuArray*>> submenus = {}) {
        array.menu = menu;
        for (const auto& [index, caption] : items) {
            const QString text = QString::fromUtf8(caption);
            QAction* action = nullptr;
            MenuArray* sub = nullptr;
            for (const auto& [subIndex, subArray] : submenus)
                if (subIndex == index)
                    sub = subArray;
            if (sub) {
                // An item with a submenu gets no handler of its own; the clicks come from the
                // submenu's items. Storing subMenu in the array is what lets a later fill add
                // them.
                QMenu* subMenu = menu->addMenu(text);
                action = subMenu->menuAction();
                sub->menu = subMenu;
            } else if (text == u"-") {
                action = menu->addSeparator();
            } else {
                action = menu->addAction(text);
                // The team editor holds edits of the loaded week: it closes as its OK does before
                // an item that uses the week runs (Help, Internet and Accessories leave it open).
                const bool keepsEditor = std::strcmp(arrayName, "mnuHelp") == 0 || std::strcmp(arrayName, "mnuInternet") == 0
                                         || std::strcmp(arrayName, "mnuAccessories") == 0;
                // The editor is closed before the handler runs, so the handler sees the edits. The
                // index is captured by value, since the loop variable is gone when the click
                // comes.
                connect(action, &QAction::triggered, this, [this, handler, index, keepsEditor] {
                    if (!keepsEditor)
                        CloseEditTeamsAsOk();
                    (this->*handler)(index);
                });
            }
            // Gives names such as mnuFiles(1), by which an action can be found among the window's
            // children.
            action->setObjectName(QStringLiteral("%1(%2)").arg(QLatin1String(arrayName)).arg(index));
            array.items[index] = action;
        }
    };
    auto top = [this](const char* name, const char* caption) {
        QMenu* menu = menuBar()->addMenu(QString::fromUtf8(caption));
        menu->setObjectName(QLatin1String(name));
        menu->menuAction()->setObjectName(QLatin1String(name));
        return menu;
    };

    mnuFileBar = top("mnuFileBar", "&File");
    mnuInputBar = top("mnuInputBar", "&Input");
    mnuEditBar = top("mnuEditBar", "&Edit");
    mnuPrintBar = top("mnuPrintBar", "&Print");
    mnuSortsBar = top("mnuSortsBar", "&Sorts");
    mnuInternetBar = top("mnuInternetBar", "I&nternet Utilities");
    mnuUtilBar = top("mnuUtilBar", "&Utilities");
    mnuCnfgBar = top("mnuCnfgBar", "&Configure Tenvora");
    mnuAccessoriesBar = top("mnuAccessoriesBar", "&Accessories");
    mnuHelpBar = top("mnuHelpBar", "&Help");

    // These indexes are used as bare numbers in drawDataMenusDisabled, drawDataMenusEnabled and
    // connectNotifier, so renumbering an item means changing them there too.
    fill(mnuFiles, mnuFileBar, "mnuFiles",
         {{1, "&Open..."}, {2, "&Save"}, {3, "&Save As ..."}, {4, "&Delete Files (Selectively)..."}, {5, "-"},
          {6, "&Change to Another League..."}, {7, "Create a & New League..."}, {8, "StartThis &League Over..."},
          {9, "&Delete a League..."}, {10, "-"}, {11, "&Backup  .Tq? Files..."}, {12, "&Restore .Tq? Files..."},
          {13, "&Convert Vodadezo or Zevazoviv Files"}, {14, "-"}, {15, "Shell to &Dos"}, {16, "E&xit..."}},
         &frmTenvoraNx::mnuFiles_Click);

    fill(mnuInput, mnuInputBar, "mnuInput",
         {{1, "&Input Weekly Scores"}, {2, "&Re Input Weekly Scores"}, {3, "&Makeup Games"}},
         &frmTenvoraNx::mnuInput_Click);

    // Items 2 and 10 open submenus, so mnuEdit_Click is not called with those indexes from the
    // menu.
    fill(mnuEdit, mnuEditBar, "mnuEdit",
         {{1, "&Edit Teams/Bowlers/Subs Scores"}, {2, "&Add, Remove, Hide, Swap, Teams or Bowlers"},
          {3, "Edit &Date and Schedule"}, {4, ""}, {7, "&High Games"}, {8, "&Arrange Team Order"},
          {9, "&Arrange Bowler's Lineup"}, {10, "&Recompute or Update Scores"}, {12, "&Weekly Bowler Payments"}},
         &frmTenvoraNx::mnuEdit_Click, {{2, &mnuArrangeMain}, {10, &mnuUpdate}});
    // The item has an empty caption and would show as a blank line; hidden, it still keeps its
    // index in the array.
    mnuEdit[4]->setVisible(false);

    // Must follow the mnuEdit fill: mnuArrangeMain.menu is null until that call has made the
    // submenu. The same holds for mnuUpdate.
    fill(mnuArrangeMain, mnuArrangeMain.menu, "mnuArrangeMain",
         {{1, "Add &Two New Teams"}, {2, "Add New &Bowler"}, {3, "Add &New Sub"},
          {4, "&Increment # of Bowlers on Each Team by One"}, {10, "-"}, {11, "&Remove Two Teams"},
          {12, "Remove &Bowler"}, {13, "Remove &Sub"}, {14, "&Decrement # of Bowlers on Each Team by One"}, {20, "-"},
          {21, "&Hide Sub"}, {22, "R&ecall Hidden Sub"}, {30, "-"}, {31, "Sw&ap Two Bowlers"},
          {32, "Swap Sub &With Bowler"}},
         &frmTenvoraNx::mnuArrangeMain_Click);

    fill(mnuUpdate, mnuUpdate.menu, "mnuUpdate",
         {{1, "&Update High Scores"}, {2, "Update A &Team's Score"}, {3, "Update A &Bowler or Sub's Score"},
          {4, "&Recompute Entering Averages"}, {5, "Recompute Bowler's &Handicaps"},
          {6, "&Set/Reset Averages to Calculate or Keep"}},
         &frmTenvoraNx::mnuUpdate_Click);

    fill(mnuPrint, mnuPrintBar, "mnuPrint",
         {{1, "&Standing Sheet"}, {2, "Print &True Recap Sheet"}, {3, "Classic &Recap Sheet"},
          {4, "&Alternate Standing Sheet"}, {5, "Sc&ore Sheets"}, {6, "-"}, {7, "&Final Averages"},
          {8, "&Most Improved Bowler"}, {9, "&Individual Recap Sheets"}, {10, "&ABC/WIBC/YABA Awards"}, {11, "-"},
          {12, "&Handicap Sheets"}, {13, "A&verage Sheets"}, {14, "S&chedule"}, {15, "&Lane Efficiency Report"},
          {16, "&News Paper Reports"}, {17, "&Team Captains"}, {18, "Bowlers and &Nicknames"}, {19, "Readme F&ile"},
          {20, "&Financial Printouts"}},
         &frmTenvoraNx::mnuPrint_Click, {{10, &Awards}, {16, &mnuNews}, {20, &mnuFinance}});

    // This and the next two fills need the submenus made by the mnuPrint fill above, so they
    // cannot move before it.
    fill(Awards, Awards.menu, "Awards",
         {{1, "&ABC Award Forms"}, {2, "&WIBC Award Form"}, {3, "&Earned Awards"}}, &frmTenvoraNx::Awards_Click);
    fill(mnuNews, mnuNews.menu, "mnuNews",
         {{1, "&Pre Set News Paper Reports"}, {2, "&Configure News Paper Report"}, {3, "Configured &News Paper Report"}},
         &frmTenvoraNx::mnuNews_Click);
    fill(mnuFinance, mnuFinance.menu, "mnuFinance",
         {{1, "&Weekly Financial Report"}, {2, "Weekly Bowler Payment Sheets"}}, &frmTenvoraNx::mnuFinance_Click);

    fill(mnuSortsSubMain, mnuSortsBar, "mnuSortsSubMain", {{1, "&Team Sorts"}, {2, "&Bowler Sorts"}},
         &frmTenvoraNx::mnuSortsSubMain_Click);

    // Index 5 has no item here, so mnuInternet[5] gives null and needs a check before use.
    fill(mnuInternet, mnuInternetBar, "mnuInternet",
         {{1, "&Visit The Tenvora Home Page"}, {2, "The &National Bowling Association Home Page"},
          {3, "&Download Our Current Version Of Tenvora"}, {4, "&What's New In The Current Version Of Tenvora"},
          {6, "&Email Us or Send Your League Data"}},
         &frmTenvoraNx::mnuInternet_Click);

    fill(mnuUtil, mnuUtilBar, "mnuUtil",
         {{4, "&Prize Fund"}, {5, "&Name and Address Database"}, {6, "&League Financial Sheet"}, {7, "-"},
          {8, "&Write Delimited file"}, {9, "Write Delimited For Week"}, {10, "-"}, {11, "Install Bowling &Clipart"}},
         &frmTenvoraNx::mnuUtil_Click);

    fill(mnuCnfg, mnuCnfgBar, "mnuCnfg",
         {{1, "&Configure League Information"}, {2, "Configure &Schedule"}, {3, "Configure &Standing Sheet"},
          {4, "Configure &Recap Sheets"}, {5, "Configure &Alternate Standing Sheet"},
          {6, "Configure &175 200 Games 600 Series etc."}, {7, "Configure Comment &Editor"}, {8, "Change &Editors"},
          {9, "&Repair Bad or Duplicate Bowler Records"}, {10, "&Repair our editors configuration file."}},
         &frmTenvoraNx::mnuCnfg_Click);

    fill(mnuAccessories, mnuAccessoriesBar, "mnuAccessories", {{1, "&Clipart"}, {2, "&Recap Sheets"}},
         &frmTenvoraNx::mnuAccessories_Click);

    fill(mnuHelp, mnuHelpBar, "mnuHelp",
         {{1, "&Questions and Answers"}, {2, "-"}, {3, "&Contents"}, {4, "&Search On Help"}, {5, "-"},
          {6, "&About Tenvora (Zenth Edition)..."}, {7, "-"}, {9, "&Obtaining Technical Help"}, {10, "-"},
          {11, "TenvoraNx &Manual"}, {12, "&TenvoraNx User Guide"}},
         &frmTenvoraNx::mnuHelp_Click);
}

void frmTenvoraNx::buildStatusStrip()
{
    QStatusBar* strip = statusBar();
    strip->setObjectName(QStringLiteral("StatusStrip"));
    strip->setSizeGripEnabled(false);
    // 300 twips are 20 pixels at 96 dpi.
    strip->setFixedHeight(twipsToPixelsY(300));

    Text1 = new QLineEdit(strip);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setReadOnly(true);
    Text1->setFocusPolicy(Qt::NoFocus);
    Text1->setAccessibleName(QStringLiteral("League and week file"));
    // A line longer than the box is read from its start (a hint of the score entry form).
    connect(Text1, &QLineEdit::textChanged, Text1, [this] { Text1->setCursorPosition(0); });
    // The stretch factors 2 here and 3 for Picture2 share the strip's free width between text and
    // progress.
    strip->addWidget(Text1, 2);

    Picture2 = new QFrame(strip);
    Picture2->setObjectName(QStringLiteral("Picture2"));
    Picture2->setAccessibleName(QStringLiteral("Progress"));
    auto* progressLayout = new QHBoxLayout(Picture2);
    progressLayout->setContentsMargins(0, 0, 0, 0);
    Label1 = new QLabel(Picture2);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAccessibleName(QStringLiteral("Progress"));
    // The bar is the label's own background, so without this the navy Window colour would not be
    // painted.
    Label1->setAutoFillBackground(true);
    QPalette bar = Label1->palette();
    bar.setColor(QPalette::Window, QColor(0, 0, 128));
    bar.setColor(QPalette::WindowText, Qt::white);
    Label1->setPalette(bar);
    Label1->setFixedWidth(0);
    progressLayout->addWidget(Label1);
    // The stretch takes up the rest of the area, which keeps the label at the left so that the bar
    // grows to the right.
    progressLayout->addStretch(1);
    strip->addWidget(Picture2, 3);
    Picture2->hide();

    // "File Saved" sits 200 twips in from the right edge.
    auto* savedBox = new QWidget(strip);
    auto* savedLayout = new QHBoxLayout(savedBox);
    savedLayout->setContentsMargins(0, 0, twipsToPixelsX(200), 0);
    Check1 = new QCheckBox(QStringLiteral("File Saved"), savedBox);
    Check1->setObjectName(QStringLiteral("Check1"));
    Check1->setAccessibleName(QStringLiteral("File Saved"));
    Check1->setChecked(true);
    savedLayout->addWidget(Check1);
    strip->addPermanentWidget(savedBox);
    // The box shows the state; a click by the user changes nothing.
    connect(Check1, &QCheckBox::clicked, this, [this] { Check1_Click(); });
}

void frmTenvoraNx::placeWindow()
{
    // Top-left corner of the screen, the screen's full width, its height less 400 twips.
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    // With no screen to measure, the window keeps the geometry it has.
    if (!screen)
        return;
    const QRect s = screen->geometry();
    // At 96 dpi 400 twips are 26 pixels, so a screen 1080 high gives a window 1054 high. The
    // height does not go below 200.
    setGeometry(s.x(), s.y(), s.width(), std::max(s.height() - twipsToPixelsY(400), 200));
}

bool frmTenvoraNx::Form_Load(const QString& lockFolder)
{
    placeWindow();

    // Held in a member, so the instance object lives as long as the window and not just for this
    // call.
    instance_ = std::make_unique<plat::SingleInstance>(QStringLiteral("TenvoraNx.lock"), lockFolder);
    // Leaves before the settings are read or written, so a second copy does not touch the first
    // one's ini file.
    if (!instance_->isFirst()) {
        const QString exeName = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
        plat::MsgBox(exeName + QStringLiteral(" already running "), plat::MB_ICONEXCLAMATION);
        return false;
    }

    MakeVersionText();
    setWindowTitle(QStringLiteral("Tenvora Nx. Version ") + VersionText);

    // The settings are written back straight after loading. Without an ini file in DataPath both
    // steps are skipped and none is made here.
    if (plat::fileExists(DataPath, QStringLiteral("QmInfoNx.Ini"))) {
        LoadProgramIni();
        SaveProgramIni();
    }

    RetCode = 0;
    InitHelp(this);
    return true;
}

// Brings the strip up to date on the return from another form: the saved state is shown again and
// a leftover progress bar goes away.
void frmTenvoraNx::Form_Activate()
{
    ShowFileSaved();
    HideProgress();
}

// The click has already flipped the box, so the real state is shown again. It is connected to
// clicked, which setChecked does not emit, so the notifier's own change does not come back here.
void frmTenvoraNx::Check1_Click()
{
    ShowFileSaved();
}

void frmTenvoraNx::onFocusWindowChanged(QWindow* now)
{
    QWindow* before = lastFocus_;
    // Recorded before any return, so each change is followed. When another program takes the focus
    // now is null, and the return from there finds before null and does not count as Activate.
    lastFocus_ = now;
    if (!now || now != windowHandle() || !before || before == now)
        return;
    // Activate means coming back from another of the program's own forms, not from a message
    // or input box that a routine opened.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        // Finds the widget behind the previous window. If that window is no longer among the
        // top-level widgets, nothing matches and Form_Activate is not run.
        if (w->windowHandle() != before)
            continue;
        if (qobject_cast<QMessageBox*>(w) || qobject_cast<QInputDialog*>(w))
            return;
        Form_Activate();
        return;
    }
}

void frmTenvoraNx::closeEvent(QCloseEvent* event)
{
    // A TempStr of "End Now" ends the run at once, without closing the team editor first or
    // asking.
    if (TempStr == u"End Now") {
        event->accept();
        endRun();
        return;
    }
    // While a program the window waits for runs (the converter), the window stays.
    if (plat::programRunning()) {
        event->ignore();
        return;
    }
    CloseEditTeamsAsOk(); // its edits reach the week before the save prompt
    // Preset to 27, the cancel code, so the window closes only if AskEndProgram leaves another
    // value.
    RetCode = 27;
    AskEndProgram();
    if (RetCode == 27) {
        event->ignore();
    } else {
        event->accept();
        endRun();
    }
    // Reset on both paths, so that a 27 from a refused close is not taken for a cancel by later
    // code.
    RetCode = 0;
}

void frmTenvoraNx::endRun()
{
    // Closing the main window ends the program: a modeless form of the program that is still
    // open (the configuration, Save As) must not keep it running without its main window.
    QTimer::singleShot(0, QCoreApplication::instance(), &QCoreApplication::quit);
}

// The other menus' handlers are in core/ui/Menu<Name>.cpp, the Print menu's in
// reports/ui/MenuPrint.cpp, the Input menu's in scoring/ui/MenuInput.cpp and the roster changes'
// in roster/ui/MenuArrangeMain.cpp.

frmTenvoraNx* MainFormIfLoaded()
{
    return mainForm().data();
}

frmTenvoraNx& LoadMainForm()
{
    // The pointer is set after the constructor has finished, so MainFormIfLoaded still gives null
    // while the window is being built. Form_Load is not run here and remains the caller's step.
    if (!mainForm())
        mainForm() = new frmTenvoraNx;
    return *mainForm();
}

void UnloadMainForm()
{
    // Deletes at once, so it must not be called from within one of the window's own handlers. With
    // no window the delete does nothing.
    delete mainForm().data();
    mainForm() = nullptr;
}
