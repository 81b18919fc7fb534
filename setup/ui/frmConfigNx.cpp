/*
 * Builds the configuration window and carries it from loading to closing. Form_Load either fills
 * the tabs from the league or, with no week file in the current folder, starts the new-league
 * wizard on the boxes' built-in values. The tab builders register their fields with keys_ and
 * append them to order_, so keys_ must exist before them and the order is handed over after them.
 * OK gathers the tabs through StuffVars, while Cancel and Exit skip that step. These ways out meet
 * in Unload, which empties the slot, runs the pairing hand-back and resets the globals that
 * steered the opening.
 */
#include "setup/ui/frmConfigNx.h"

#include "core/Constants.h"
#include "core/LeagueRepair.h"
#include "core/Notifier.h"
#include "core/State.h"
#include "core/UiServices.h"
#include "core/ui/EntryBoxes.h"
#include "core/ui/FormSlot.h"
#include "core/ui/WindowServices.h"
#include "core/ui/frmTenvoraNx.h"
#include "platform/Files.h"
#include "platform/Messages.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FormKeys.h"
#include "setup/NewLeagueConfig.h"
#include "setup/ui/StartNewLeague.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

FormSlot<frmConfigNx> slot;

// The function object is a local static, built at first use, so a hand-back can be installed
// however early the caller runs. Until one is installed it is empty, which Unload tests before
// calling it.
std::function<void()>& pairTeamHandBack()
{
    static std::function<void()> handBack;
    return handBack;
}

const QString kTabStripHelp = QStringLiteral(
    "These tabs will allow you to configure Tenvora. Simply follow the prompts. For more information, click Help");

} // namespace

frmConfigNx& ConfigNxForm() { return slot.get(); }
frmConfigNx* ConfigNxFormIfLoaded() { return slot.ifLoaded(); }
void UnloadConfigNx() { slot.unload(); }

void SetPairTeamHandBack(std::function<void()> handBack)
{
    pairTeamHandBack() = std::move(handBack);
}

// The position is worked out only while the form is hidden and a main window exists. Calling this
// with the dialog already up just raises it, leaving it where the user moved it.
void ShowConfigNx()
{
    frmConfigNx& form = ConfigNxForm();
    const frmTenvoraNx* main = MainFormIfLoaded();
    if (!form.isVisible() && main) {
        // Centred on the main window, a little above its middle.
        form.adjustSize();
        const QPoint centre = main->geometry().center();
        // With the main window's centre at (800, 450), a form of 600 by 500 and 500 twips giving
        // 33 pixels, the corner lands at (500, 167). adjustSize has to come first, as width and
        // height are used here.
        form.move(centre.x() - form.width() / 2, centre.y() - form.height() / 2 - main->twipsToPixelsY(500));
    }
    form.show();
    form.raise();
    form.activateWindow();
    // Called outright because a window that is already active gets no new activation event, and
    // the first Officers box would then not receive the focus.
    form.Form_Activate();
}

frmConfigNx::frmConfigNx()
{
    setObjectName(QStringLiteral("frmConfigNx"));
    setWindowTitle(QStringLiteral("Configuration"));
    // The slot holds the form, so Qt must not delete it by itself on a close.
    setAttribute(Qt::WA_DeleteOnClose, false);
    keys_ = new plat::FormKeys(this);

    MenuBar = new QMenuBar(this);
    QMenu* files = MenuBar->addMenu(QStringLiteral("&Files"));
    files->setObjectName(QStringLiteral("mnuFiles"));
    QAction* exit = files->addAction(QStringLiteral("E&xit"));
    exit->setObjectName(QStringLiteral("mnuExit"));
    connect(exit, &QAction::triggered, this, [this] { mnuExit_Click(); });
    QMenu* print = MenuBar->addMenu(QStringLiteral("&Print"));
    print->setObjectName(QStringLiteral("mnuPrintMain"));
    QAction* printConfig = print->addAction(QStringLiteral("Print &Configuration Report"));
    printConfig->setObjectName(QStringLiteral("mnuPrint"));
    connect(printConfig, &QAction::triggered, this, [this] { mnuPrint_Click(); });
    QAction* help = MenuBar->addAction(QStringLiteral("&Help"));
    help->setObjectName(QStringLiteral("mnuHelp"));
    connect(help, &QAction::triggered, this, [this] { mnuHelp_Click(); });

    Frame2 = new QWidget(this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    SSTab1 = new QTabWidget(Frame2);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    SSTab1->setAccessibleName(QStringLiteral("Configuration tabs"));
    // Without tracking, Qt sends mouse moves only while a button is held, and eventFilter would
    // miss a plain hover along the tabs.
    SSTab1->tabBar()->setMouseTracking(true);
    SSTab1->tabBar()->installEventFilter(this);
    // The tab strip is no stop of the Enter order: the tab follows the field that has the focus.
    SSTab1->tabBar()->setFocusPolicy(Qt::NoFocus);

    // The position in this list is the tab's index elsewhere: Form_Load selects 2 for Scoring, and
    // the Blinds code uses 4 for itself and 5 for Custom 1. Reordering the captions means changing
    // those numbers and the builder calls below.
    const std::array<const char*, 7> captions = {"&Officers", "&Teams",    "&Scoring", "&Points",
                                                 "&Blinds",   "&Custom 1", "&Custom 2"};
    std::array<QWidget*, 7> pages{};
    for (size_t i = 0; i < pages.size(); ++i) {
        pages[i] = new QWidget;
        pages[i]->setObjectName(QStringLiteral("Tab%1").arg(i));
        SSTab1->addTab(pages[i], QString::fromLatin1(captions[i]));
    }
    // The builders run in tab order because each may append its fields to order_; another sequence
    // would change the road Enter takes through the dialog.
    BuildOfficersTab(pages[0]);
    BuildTeamsTab(pages[1]);
    BuildScoringTab(pages[2]);
    BuildPointsTab(pages[3]);
    BuildBlindsTab(pages[4]);
    BuildCustom1Tab(pages[5]);
    BuildCustom2Tab(pages[6]);

    Command2 = plat::makeButton(Frame2, QStringLiteral("Command2"), QStringLiteral("&OK"));
    Command3 = plat::makeButton(Frame2, QStringLiteral("Command3"), QStringLiteral("&Cancel"));
    Command4 = plat::makeButton(Frame2, QStringLiteral("Command4"), QStringLiteral("&Help"));
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });
    SoundIcon = new QLabel(Frame2);
    SoundIcon->setObjectName(QStringLiteral("SoundIcon"));
    order_ << Command2 << Command3 << Command4;
    keys_->setOrder(order_);
    // The Enter road ends on OK: it never lands on Cancel or Help.
    keys_->skipOnEnter(Command3);
    keys_->skipOnEnter(Command4);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(SoundIcon);
    buttons->addStretch();
    buttons->addWidget(Command2);
    buttons->addWidget(Command3);
    buttons->addWidget(Command4);
    auto* frame = new QVBoxLayout(Frame2);
    frame->addWidget(SSTab1);
    frame->addLayout(buttons);

    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);

    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(MenuBar);
    layout->addWidget(Frame2);
    layout->addWidget(StatusBar1);

    keys_->onActivate([this] { Form_Activate(); });
    // The dialog belongs to the league it was opened on: leaving that league closes it unsaved.
    connect(&LeagueNotifier(), &Notifier::leagueLeft, this, [this] { mnuExit_Click(); });
}

// The test looks in the process's current directory, so that must be the league folder. It reads
// the disk at each call, so the answer can change while the dialog is open.
bool frmConfigNx::WeekFileExists()
{
    return !plat::listFiles(QDir::currentPath(), QStringLiteral("*.Tql")).isEmpty();
}

void frmConfigNx::Form_Load()
{
    wizard_ = !WeekFileExists();
    if (wizard_) {
        // A failed write has told the user; the wizard goes on with the values in memory.
        InitConfigqm();
        RebuildSched = -1;
    } else {
        FillOfficers();
        FillTeamsText();
        FillScoring();
        FillPoints();
        FillBlinds();
        FillCustom1();
        FillCustom2();
    }
    // Only the value 2 is honoured, opening Scoring; a ConfigStartTab of 1 or 5, for example,
    // opens Officers.
    SSTab1->setCurrentIndex(ConfigStartTab == 2 ? 2 : 0);
    // Taken last, so whatever state the loading leaves counts as the starting point that Cancel
    // restores.
    DataChangedAtOpen = DataChanged;
}

void frmConfigNx::Form_Activate()
{
    if (SSTab1->currentIndex() == 0)
        Text1[0]->setFocus(Qt::ActiveWindowFocusReason);
}

int frmConfigNx::MovingForward() const
{
    return keys_->movingForward();
}

QLabel* frmConfigNx::MakeLabel(QWidget* parent, const QString& name, const char* text)
{
    auto* label = new QLabel(QString::fromLatin1(text), parent);
    label->setObjectName(name);
    return label;
}

QLineEdit* frmConfigNx::MakeBox(QWidget* parent, const QString& name, int maxLength, const char* text, QLabel* label)
{
    auto* box = new QLineEdit(QString::fromLatin1(text), parent);
    box->setObjectName(name);
    box->setMaxLength(maxLength);
    box->setAccessibleName(label->text().simplified());
    label->setBuddy(box);
    SelectAllOnEntry(box);
    return box;
}

// The limit must grow before setText, which would cut the text to the old one. It stays grown:
// after a four-character value goes into a box of three, the user can type four characters there
// too.
void frmConfigNx::SetBoxText(QLineEdit* box, const QString& text)
{
    if (text.size() > box->maxLength())
        box->setMaxLength(int(text.size()));
    box->setText(text);
}

// After Up nothing happens. Otherwise the page holding the focus wins, and the tab passed in is
// used only when the focus is outside the pages, such as on OK, or nowhere.
void frmConfigNx::BringUpNextTab(int tab)
{
    if (keys_->movingForward() != -1)
        return;
    QWidget* focus = QApplication::focusWidget();
    for (int k = 0; focus && k < SSTab1->count(); ++k) {
        if (SSTab1->widget(k)->isAncestorOf(focus)) {
            SSTab1->setCurrentIndex(k);
            return;
        }
    }
    SSTab1->setCurrentIndex(tab);
}

// The checked text is written back whether accepted or refused, so a check may also tidy a good
// entry. On refusal the focus goes back only after the last message has been closed.
void frmConfigNx::ApplyCheck(QLineEdit* box, const BoxCheck& check)
{
    SetBoxText(box, check.text);
    if (check.accepted())
        return;
    for (const QString& message : check.messages) {
        BeepUser();
        plat::MsgBox(message, plat::MB_OK);
    }
    keys_->sendUp();
}

bool frmConfigNx::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == SSTab1->tabBar() && (event->type() == QEvent::MouseMove || event->type() == QEvent::Enter))
        StatusBar1->showMessage(kTabStripHelp);
    // The event is only watched: passing it on lets the tab bar still react to the mouse.
    return QDialog::eventFilter(watched, event);
}

// SaveConstants comes last because the calls before it put the boxes into the record; a tab stored
// after it would miss the save.
void frmConfigNx::StuffVars()
{
    StuffOfficers();
    StuffTeams();
    StuffScoring();
    StuffPoints();
    StuffBlinds();
    StuffCustom1();
    StuffCustom2();
    if (DataChanged == -1)
        ShowFileSaved();
    SaveConstants();
}

// The path depends on the disk at the moment of the click, not on wizard_. Without a week file, OK
// on tabs 0 to 5 moves one tab on and returns with nothing stored; on tab 6 it stores and closes.
void frmConfigNx::Command2_Click()
{
    if (WeekFileExists()) {
        StuffVars();
        Unload();
    } else if (SSTab1->currentIndex() < SSTab1->count() - 1) {
        SSTab1->setCurrentIndex(SSTab1->currentIndex() + 1);
        return;
    } else {
        StuffVars();
        Unload();
        // Asked again because saving and the hand-back have run since the first test. From Unload
        // on, this method uses only globals and static functions, so it does not depend on the
        // form still existing.
        if (!WeekFileExists())
            StartNewLeague();
    }
    // Reached only after the new rules are stored and the dialog has closed; the wizard's step to
    // the next tab returns before it.
    if (RetCode == 222)
        RecomputeAllHandicaps();
}

// Cancelling drops the edits by never calling StuffVars. DataChanged goes back to its value at
// opening, so a week that was already marked as changed stays marked.
void frmConfigNx::Command3_Click()
{
    if (DataChanged == -1) {
        AskYesNo(QStringLiteral("Abort Configure TenvoraNx"),
                 QStringLiteral("Cancel will abort and you will lose any changes") + QStringLiteral("\r\n\r\n")
                     + QStringLiteral("      Do you wish to continue?"));
        if (MsgAnswer != plat::IDYES)
            return;
    }
    DataChanged = static_cast<int16_t>(DataChangedAtOpen);
    ShowFileSaved();
    // Set before Unload, so a hand-back that Unload runs already sees this code.
    RetCode = 27;
    Unload();
}

void frmConfigNx::Command4_Click()
{
    ShowHelpTopic(10800);
}

void frmConfigNx::mnuHelp_Click()
{
    ShowHelpTopic(10800);
}

void frmConfigNx::mnuExit_Click()
{
    Unload();
}

void frmConfigNx::mnuPrint_Click()
{
    PrintVars();
}

// The guard makes a second call harmless, for instance when the league is left after the form has
// gone. The hand-back runs before ReportName is cleared, since that name decides whether it runs.
// Resetting ConfigStartTab lets the next opening begin on Officers unless its caller asks
// otherwise.
void frmConfigNx::Unload()
{
    if (ConfigNxFormIfLoaded() != this)
        return;
    UnloadConfigNx();
    if (ReportName == u"Schedule Only" && pairTeamHandBack())
        pairTeamHandBack()();
    ReportName.clear();
    ConfigStartTab = 0;
}

void frmConfigNx::reject()
{
    // Esc does nothing here: the dialog closes only through its buttons and its Files menu.
}

void frmConfigNx::closeEvent(QCloseEvent* event)
{
    // The window's own close button leaves as Files > Exit does.
    event->ignore();
    mnuExit_Click();
}
