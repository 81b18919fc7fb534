// "Edit Teams Bowlers and Subs", its team grid and its bowler and sub grid.
#include "roster/ui/frmEditTeams.h"
#include "roster/ui/frmFindTeamBowler.h"

#include "core/Constants.h"
#include "core/Dates.h"
#include "core/FileMessages.h"
#include "core/Requests.h"
#include "core/State.h"
#include "core/UiServices.h"
#include "core/WeekFile.h"
#include "core/ui/WindowServices.h"
#include "core/ui/frmLoadData.h"
#include "core/ui/frmTenvoraNx.h"
#include "platform/Files.h"
#include "platform/Messages.h"
#include "platform/OldRuntime.h"
#include "platform/ui/GridView.h"
#include "platform/ui/Modal.h"
#include "reports/ReportBuffer.h"
#include "roster/AddressPrintouts.h"

#include <QApplication>
#include <QTimer>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QCloseEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollBar>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>
#include <QWindow>

using namespace roster;

namespace {

QPointer<frmEditTeams>& openForm()
{
    static QPointer<frmEditTeams> form;
    return form;
}

template <class W>
W* named(W* widget, const char* name, const QString& accessible)
{
    widget->setObjectName(QLatin1String(name));
    widget->setAccessibleName(accessible);
    return widget;
}

int twipsToPixels(const QWidget* w, int twips)
{
    const int dpi = w->logicalDpiX() > 0 ? w->logicalDpiX() : 96;
    return twips * dpi / 1440;
}

constexpr int kFirstTeamRow = kTeamHeadingRows;

// A character typed as text (no Ctrl or Alt chord, no control character).
bool typedChar(const QKeyEvent* event, QChar& typed)
{
    const QString text = event->text();
    if (text.size() != 1 || !text.at(0).isPrint() || (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
        return false;
    typed = text.at(0);
    return true;
}

} // namespace

frmEditTeams::frmEditTeams(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmEditTeams"));
    setWindowTitle(QStringLiteral("Edit Teams Bowlers and Subs"));
    setAttribute(Qt::WA_DeleteOnClose, false);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    menuBar = named(new QMenuBar(this), "MenuBar", QStringLiteral("Menu"));
    outer->addWidget(menuBar);
    mnuFilesMain = menuBar->addMenu(QStringLiteral("&Files"));
    mnuFilesMain->setObjectName(QStringLiteral("mnuFilesMain"));
    mnuFilesMain->addSeparator();
    QAction* exitItem = mnuFilesMain->addAction(QStringLiteral("E&xit"));
    exitItem->setObjectName(QStringLiteral("mnuFiles(11)"));
    connect(exitItem, &QAction::triggered, this, [this] { mnuFiles_Click(); });
    mnuMainPrint = menuBar->addMenu(QStringLiteral("&Print"));
    mnuMainPrint->setObjectName(QStringLiteral("mnuMainPrint"));
    const char* prints[] = {"",
                            "Print Single Labels",
                            "Three Wide Avery 5160",
                            "Two Wide Avery 5159",
                            "Two Wide Avery 5161/66",
                            "Two Wide Avery 5162",
                            "Print Records with SS#",
                            "Print Records without SS#",
                            "&Names and Phone Numbers"};
    for (int i = 1; i <= 8; ++i) {
        QAction* print = mnuMainPrint->addAction(QString::fromUtf8(prints[i]));
        print->setObjectName(QStringLiteral("mnuPrint(%1)").arg(i));
        connect(print, &QAction::triggered, this, [this, i] { mnuPrint_Click(i); });
        mnuPrint[static_cast<size_t>(i)] = print;
    }
    mnuOptionsMain = menuBar->addMenu(QStringLiteral("&Options"));
    mnuOptionsMain->setObjectName(QStringLiteral("mnuOptionsMain"));
    const char* options[] = {"", "&Use USA formats for City State and Phone Numbers", "Use &Euro formats (dd-mm-yyyy) for dates",
                             "&Auto Proper Case"};
    for (int i = 1; i <= 3; ++i) {
        mnuOptions[static_cast<size_t>(i)] = mnuOptionsMain->addAction(QString::fromUtf8(options[i]));
        mnuOptions[static_cast<size_t>(i)]->setObjectName(QStringLiteral("mnuOptions(%1)").arg(i));
        mnuOptions[static_cast<size_t>(i)]->setCheckable(true);
        connect(mnuOptions[static_cast<size_t>(i)], &QAction::triggered, this, [this, i] { mnuOptions_Click(i); });
    }
    mnuOptions[4] = mnuOptionsMain->addAction(QStringLiteral("Write names and address to delimited file"));
    mnuOptions[4]->setObjectName(QStringLiteral("mnuOptions(4)"));
    connect(mnuOptions[4], &QAction::triggered, this, [this] { mnuOptions_Click(4); });
    mainTips = menuBar->addMenu(QStringLiteral("&Helpfull Tips"));
    mainTips->setObjectName(QStringLiteral("mainTips"));
    const char* tips[] = {"&Editing within a field", "&Phone Numbers", "&Team Names"};
    for (int i = 0; i < 3; ++i) {
        QAction* tip = mainTips->addAction(QString::fromUtf8(tips[i]));
        tip->setObjectName(QStringLiteral("mnuTips(%1)").arg(i));
        connect(tip, &QAction::triggered, this, [this, i] { mainTips_Click(i); });
    }

    Toolbar1 = named(new QToolBar(this), "Toolbar1", QStringLiteral("Toolbar"));
    outer->addWidget(Toolbar1);
    struct Button {
        const char* caption;
        const char* tip;
    };
    const Button buttons[] = {
        {"", ""},
        {"E&xit", "Exit and return to Tenvora's main menu"},
        {"&Open", "Opens the File Open menu to load in another week"},
        {"&Save Tql", "Saves the file and turns on file saved checkbox"},
        {"&Print...", "Opens up a menu to allow different printouts"},
        {"&Find", "Brings up a dialog box to allow you to search for a name or score"},
        {"&Calculator", "Brings up our handicap calculator"},
        {"&A_Sorts", "Sorts the Name and address database Ascending"},
        {"&D_Sorts", "Sorts the Name and address database Decending"},
        {"&Help", "Starts the help engine"},
    };
    for (int i = 1; i <= 9; ++i) {
        QAction* action = Toolbar1->addAction(QString::fromUtf8(buttons[i].caption));
        action->setObjectName(QStringLiteral("Toolbar1(%1)").arg(i));
        action->setToolTip(QString::fromUtf8(buttons[i].tip));
        connect(action, &QAction::triggered, this, [this, i] { Toolbar1_ButtonClick(i); });
        Buttons[static_cast<size_t>(i)] = action;
    }

    Frame1 = named(new QFrame(this), "Frame1", QStringLiteral("Editor"));
    outer->addWidget(Frame1, 1);
    auto* frameLayout = new QVBoxLayout(Frame1);
    SSTab1 = named(new QTabWidget(Frame1), "SSTab1", QStringLiteral("Tabs"));
    frameLayout->addWidget(SSTab1, 1);
    auto* teamsPage = new QWidget;
    auto* teamsLayout = new QVBoxLayout(teamsPage);
    MSFlexGrid1 = named(new plat::GridView(teamsPage), "MSFlexGrid1", QStringLiteral("Teams"));
    MSFlexGrid1->setGrid(&Grid1);
    MSFlexGrid1->setGridToolTip(QStringLiteral("You may edit any team name by typing over the name after selecting it with the mouse"));
    teamsLayout->addWidget(MSFlexGrid1);
    SSTab1->addTab(teamsPage, QStringLiteral("&Teams"));
    auto* bowlersPage = new QWidget;
    auto* bowlersLayout = new QVBoxLayout(bowlersPage);
    MSFlexGrid2 = named(new plat::GridView(bowlersPage), "MSFlexGrid2", QStringLiteral("Bowlers and Subs"));
    MSFlexGrid2->setGrid(&Grid2);
    MSFlexGrid2->setGridToolTip(QStringLiteral("To edit a bowler's name, click on the name we will open up the fields to edit the names"));
    bowlersLayout->addWidget(MSFlexGrid2);
    SSTab1->addTab(bowlersPage, QStringLiteral("&Bowlers and Subs"));
    auto* addressPage = new QWidget;
    auto* addressLayout = new QVBoxLayout(addressPage);
    MSFlexGrid3 = named(new plat::GridView(addressPage), "MSFlexGrid3", QStringLiteral("Names and Addresses"));
    MSFlexGrid3->setGrid(&Grid3);
    MSFlexGrid3->setColumnRangeSelection(true);
    addressLayout->addWidget(MSFlexGrid3);
    SSTab1->addTab(addressPage, QStringLiteral("&Names and Addresses"));
    auto* pagesTab = new QWidget;
    SSTab1->addTab(pagesTab, QStringLiteral("&Single Screen Teams and Bowlers"));
    buildRecordPages(pagesTab);

    Text1 = named(new QLineEdit(MSFlexGrid1), "Text1", QStringLiteral("Team cell"));
    Text1->setFrame(false);
    Text1->hide();
    Text2 = named(new QLineEdit(MSFlexGrid2), "Text2", QStringLiteral("Bowler cell"));
    Text2->setFrame(false);
    Text2->hide();
    Text3 = named(new QLineEdit(MSFlexGrid3), "Text3", QStringLiteral("Address cell"));
    Text3->setFrame(false);
    Text3->hide();
    CboAuto = named(new QComboBox(MSFlexGrid3), "CboAuto", QStringLiteral("City"));
    CboAuto->setEditable(true);
    CboAuto->setInsertPolicy(QComboBox::NoInsert);
    CboAuto->setCompleter(nullptr); // the city list completes through CboAuto_Change
    CboAuto->hide();
    // Read through displayText(): text() drops the "_" of an unfinished entry.
    MaskEdBox1 = named(new QLineEdit(MSFlexGrid3), "MaskEdBox1", QStringLiteral("Date"));
    MaskEdBox1->setInputMask(QStringLiteral("99/99/9999;_"));
    MaskEdBox1->setText(QStringLiteral("00/00/0000"));
    MaskEdBox1->hide();
    MaskEdBox2 = named(new QLineEdit(MSFlexGrid3), "MaskEdBox2", QStringLiteral("Social security number"));
    MaskEdBox2->setInputMask(QStringLiteral("999-99-9999;_"));
    MaskEdBox2->setText(QStringLiteral("000-00-0000"));
    MaskEdBox2->hide();

    auto* bottom = new QHBoxLayout;
    frameLayout->addLayout(bottom);
    Command1 = named(new QPushButton(QStringLiteral("&OK"), Frame1), "Command1", QStringLiteral("OK"));
    Command2 = named(new QPushButton(QStringLiteral("&Cancel"), Frame1), "Command2", QStringLiteral("Cancel"));
    Check1 = named(new QCheckBox(QStringLiteral("Open up blank rows"), Frame1), "Check1", QStringLiteral("Open up blank rows"));
    bottom->addWidget(Command1);
    bottom->addWidget(Command2);
    bottom->addWidget(Check1);
    const char* legend[] = {"Male", "Female", "Junior Male", "Junior Female"};
    const QColor colours[] = {QColor(0, 255, 255), QColor(255, 192, 255), QColor(0, 192, 192), QColor(255, 0, 255)};
    for (int i = 0; i < 4; ++i) {
        auto* label = new QLabel(QString::fromUtf8(legend[i]), Frame1);
        label->setObjectName(QStringLiteral("Label%1").arg(11 + i));
        label->setAutoFillBackground(true);
        QPalette palette = label->palette();
        palette.setColor(QPalette::Window, colours[i]);
        label->setPalette(palette);
        bottom->addWidget(label);
        Legend[static_cast<size_t>(i)] = label;
    }
    bottom->addStretch(1);
    Command1->setAutoDefault(false);
    Command2->setAutoDefault(false);

    StatusBar1 = named(new QStatusBar(this), "StatusBar1", QStringLiteral("Help line"));
    StatusBar1->setSizeGripEnabled(false);
    outer->addWidget(StatusBar1);

    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Check1, &QCheckBox::toggled, this, [this] { Check1_Click(); });
    connect(SSTab1, &QTabWidget::currentChanged, this, [this](int now) {
        const int left = shownTab_;
        shownTab_ = now;
        SSTab1_Click(left);
    });
    connect(MSFlexGrid1, &plat::GridView::cellEntered, this, [this](int row, int col) { MSFlexGrid1_EnterCell(row, col); });
    connect(MSFlexGrid1, &plat::GridView::pressed, this, [this](Qt::MouseButton, int xTwips) {
        // The press moved the cursor already: the cell left is ours to close.
        const int row = Grid1.Row();
        const int col = Grid1.Col();
        if (curRow_ >= 0 && (row != curRow_ || col != curCol_))
            MSFlexGrid1_LeaveCell();
        Grid1.setFixedCols(xTwips > 7000 ? 2 : 1);
        if (col > 1)
            SyncGrid2TeamName();
        if (row >= kFirstTeamRow && Grid1.ColWidth(col) > 10 && TeamColumnMaxLen(col) > 0) {
            curRow_ = row;
            curCol_ = col;
            openText1(Grid1.TextMatrix(row, col), true);
        }
    });
    connect(MSFlexGrid1->horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { MSFlexGrid1_Scroll(); });
    connect(MSFlexGrid1->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { MSFlexGrid1_Scroll(); });
    connect(Text1, &QLineEdit::textEdited, this, [this](const QString& text) {
        Grid1.setTextMatrix(EditRow, EditCol, text);
        DataChanged = -1;
        ShowFileSaved();
    });
    MSFlexGrid1->installEventFilter(this);
    Text1->installEventFilter(this);

    connect(MSFlexGrid2, &plat::GridView::cellEntered, this, [this](int row, int col) { MSFlexGrid2_EnterCell(row, col); });
    connect(MSFlexGrid2, &plat::GridView::pressed, this, [this](Qt::MouseButton, int) { MSFlexGrid2_MouseDown(); });
    connect(MSFlexGrid2, &plat::GridView::gridDoubleClicked, this, [this](int, int) { MSFlexGrid2_DblClick(); });
    connect(MSFlexGrid2->horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { MSFlexGrid2_Scroll(); });
    connect(MSFlexGrid2->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { MSFlexGrid2_Scroll(); });
    connect(Text2, &QLineEdit::textEdited, this, [this](const QString& text) {
        Grid2.setTextMatrix(EditRow, EditCol, text);
        GridEdited = true;
        if (EditCol >= kFirstNamePartCol && EditCol <= kSuffixCol) {
            if (BowlerRowHasRecord(Grid2, EditRow))
                SyncGrid2ToGrid3();
        } else if (EditCol >= kBowlerPinsCol && EditCol <= kBookAvgCol) {
            CalcSeriesBowler(Grid2, EditRow, EditCol, BowlerPage);
        } else {
            markChanged();
        }
    });
    MSFlexGrid2->installEventFilter(this);
    Text2->installEventFilter(this);

    connect(MSFlexGrid3, &plat::GridView::cellEntered, this, [this](int row, int col) { MSFlexGrid3_EnterCell(row, col); });
    connect(MSFlexGrid3, &plat::GridView::pressed, this, [this](Qt::MouseButton button, int xTwips) {
        if (button == Qt::LeftButton)
            MSFlexGrid3_MouseDown(xTwips);
    });
    connect(MSFlexGrid3, &plat::GridView::gridDoubleClicked, this, [this](int, int) { MSFlexGrid3_DblClick(); });
    connect(MSFlexGrid3->horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { MSFlexGrid3_Scroll(); });
    connect(MSFlexGrid3->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { MSFlexGrid3_Scroll(); });
    connect(Text3, &QLineEdit::textEdited, this, [this](const QString& text) {
        Grid3.setTextMatrix(EditRow, EditCol, text);
        GridEdited = true;
    });
    for (QLineEdit* box : {MaskEdBox1, MaskEdBox2}) {
        connect(box, &QLineEdit::textEdited, this, [this, box] {
            Grid3.setTextMatrix(maskRow_, maskCol_, box->displayText());
            GridEdited = true;
        });
        box->installEventFilter(this);
    }
    connect(CboAuto->lineEdit(), &QLineEdit::textEdited, this, [this] { CboAuto_Change(); });
    MSFlexGrid3->installEventFilter(this);
    Text3->installEventFilter(this);
    CboAuto->installEventFilter(this);
    CboAuto->lineEdit()->installEventFilter(this);
    connect(qApp, &QGuiApplication::focusWindowChanged, this, &frmEditTeams::onFocusWindowChanged);
}

frmEditTeams::~frmEditTeams()
{
    MSFlexGrid1->setGrid(nullptr);
    MSFlexGrid2->setGrid(nullptr);
    MSFlexGrid3->setGrid(nullptr);
}

void frmEditTeams::Form_Load()
{
    SSTab1->blockSignals(true);
    SSTab1->setCurrentIndex(0);
    SSTab1->blockSignals(false);
    FillingGrids = -1;
    mnuOptions[1]->setChecked(LeagueConst.USAFormat == 1);
    mnuOptions[2]->setChecked(LeagueConst.EuroDates != 0);
    mnuOptions[3]->setChecked(LeagueConst.AutoProperCase != 0);
    StuffGrid1();
    StuffGrid2();
    StuffGrid3();
    Check1->setChecked(LeagueConst.OpenBlankRows != 0);

    if (const QWidget* main = MainFormIfLoaded()) {
        const QRect frame = main->geometry();
        resize(std::max(400, frame.width() - twipsToPixels(this, 200)), std::max(300, frame.height() - twipsToPixels(this, 1200)));
        move(main->pos());
    } else {
        resize(1000, 640);
    }
    if (const QScreen* shown = screen())
        ScreenTwips = shown->geometry().height() * 1440 / std::max(1, logicalDpiY());
    SSTab1_Click(-1); // the tab-dependent controls as on the first tab
    if (RetCode == 26) {
        RetCode = 0;
        SSTab1->setCurrentIndex(2);
        FillingGrids = 0;
        SSTab1_Click(0);
        FillingGrids = -1;
    }
}

void frmEditTeams::Form_Activate()
{
    Grid1.setRow(kFirstTeamRow);
    Grid1.setCol(kTeamNameCol);
    curRow_ = Grid1.Row();
    curCol_ = Grid1.Col();
    MSFlexGrid1->setFocusPolicy(Qt::ClickFocus);
    const bool requested = (RetCode >= 100 && RetCode <= 150) || (RetCode >= 200 && RetCode <= 250) || (RetCode >= 300 && RetCode <= 350);
    if (RetCode >= 100 && RetCode <= 150) {
        SSTab1->setCurrentIndex(0);
        if (RetCode - 100 < Grid1.Cols()) {
            Grid1.setCol(RetCode - 100);
            curCol_ = Grid1.Col();
        }
    } else if (RetCode >= 200 && RetCode <= 250) {
        SSTab1->setCurrentIndex(1);
        if (RetCode - 200 < Grid2.Cols()) {
            Grid2.setCol(RetCode - 200);
            curCol2_ = Grid2.Col();
        }
    } else if (RetCode >= 300 && RetCode <= 350) {
        SSTab1->setCurrentIndex(2);
        // The cursor never stands in the two fixed columns.
        if (RetCode - 300 < Grid3.Cols() && RetCode - 300 >= kAddrFirstCol)
            Grid3.setCol(RetCode - 300);
    }
    RetCode = 0;
    FillingGrids = 0;
    // A tab chosen by a request while the grids were still filling gets its buttons and menus
    // now: "&Save Tqk" must not save the week on the address tab.
    if (requested)
        SSTab1_Click(-1);
    SavedDataChanged = DataChanged;
    WroteWeekTables = false;
    CityListQuiet = -1;
    if (SSTab1->currentIndex() == 0) {
        MSFlexGrid1->setFocus();
        StatusbarTeams();
    } else if (SSTab1->currentIndex() == 1 && !Text2->isVisible()) {
        MSFlexGrid2->setFocus();
        StatusbarScores();
    } else if (SSTab1->currentIndex() == 2 && !Text3->isVisible() && !CboAuto->isVisible() && !MaskEdBox1->isVisible()
               && !MaskEdBox2->isVisible()) {
        MSFlexGrid3->setFocus();
        StatusbarAddress();
    }
}

void frmEditTeams::onFocusWindowChanged(QWindow* now)
{
    // Only the program's own windows count: coming back from a message box is no activation, nor
    // coming back from "Find Names", whose choice the first team's row would otherwise undo.
    if (!now)
        return;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->windowHandle() == now
            && (qobject_cast<QMessageBox*>(w) || qobject_cast<QInputDialog*>(w) || qobject_cast<frmFindTeamBowler*>(w)))
            return;
    QWindow* before = lastWindow_;
    lastWindow_ = now;
    if (now == windowHandle() && before != now && !closing_)
        Form_Activate();
}

void frmEditTeams::SSTab1_Click(int previousTab)
{
    if (FillingGrids && previousTab >= 0)
        return;
    if (Text1->isVisible())
        commitText1();
    if (Text2->isVisible())
        commitText2();
    hideAddressEditors();
    const int tab = SSTab1->currentIndex();
    mnuMainPrint->setEnabled(false);
    for (int b : {4, 7, 8})
        Buttons[static_cast<size_t>(b)]->setEnabled(false);
    Check1->setEnabled(false);
    for (QLabel* label : Legend)
        label->hide();
    Buttons[3]->setText(QStringLiteral("&Save Tql"));
    if (tab == 1 || tab == 2) {
        Check1->setEnabled(true);
        for (QLabel* label : Legend)
            label->show();
    }
    if (tab == 2) {
        mnuMainPrint->setEnabled(true);
        Buttons[3]->setText(QStringLiteral("&Save Tqk"));
        for (int b : {4, 7, 8})
            Buttons[static_cast<size_t>(b)]->setEnabled(true);
    }
    if (previousTab == 3)
        commitPageBox();
    if (tab == 3) {
        // The record pages read the records: the addresses reach them first.
        StuffTeamText();
        StuffGridScore3();
        StuffAddressText();
        StuffFullAddress();
        StuffBowlerText();
        StatusBar1->showMessage(QStringLiteral("Edit the bowlers scores as needed, click OK when satisfied, or Cancel to abort"));
        // The page of the grid that was left.
        if (previousTab >= 0 && previousTab <= 2)
            SSTab2->setCurrentIndex(previousTab);
    }
    ApplySmallScreen();
    LastRow = 0;
    LastCol = 0;
    Grid2.setColWidth(kBowlerNameCol, 2500);
    if (tab == 1 && previousTab >= 0 && !FillingGrids)
        focusFirstBowler();
    if (tab == 2 && !FillingGrids) {
        MSFlexGrid3->flush();
        MSFlexGrid3->setFocus();
        StatusbarAddress();
    }
}

void frmEditTeams::Toolbar1_ButtonClick(int button)
{
    if (Text1->isVisible())
        commitText1();
    if (Text2->isVisible())
        commitText2();
    hideAddressEditors();
    FindInProgress = -1;
    switch (button) {
    case 1: closeAsOk(); break;
    case 2: {
        AskSaveData();
        if (RetCode == 27)
            break;
        plat::RunModal(LoadDataForm());
        ShowStatusLine();
        FillingGrids = -1;
        StuffGrid1();
        StuffGrid2();
        StuffGrid3();
        FillingGrids = 0;
        if (RetCode != 27) {
            RetCode = static_cast<int16_t>(SSTab1->currentIndex() + 23);
            unloadForm();
            ShowEditTeamsForm();
            return;
        }
        break;
    }
    case 3:
        if (SSTab1->currentIndex() == 2) {
            StuffGridScore3();
            break;
        }
        StuffGridScore1();
        StuffGridScore2();
        if (SaveWeekFile()) {
            DataChanged = 0;
            WroteWeekTables = false;
        }
        ShowFileSaved();
        HideProgress();
        break;
    case 4: {
        // Under the button, where a user who reached it by keyboard looks.
        const QWidget* button = Toolbar1->widgetForAction(Buttons[4]);
        mnuMainPrint->popup(button ? button->mapToGlobal(QPoint(0, button->height())) : QCursor::pos());
        break;
    }
    case 5: {
        FindRoutine();
        ScrollDown();
        plat::Grid* grids[] = {&Grid1, &Grid2, &Grid3};
        plat::GridView* views[] = {MSFlexGrid1, MSFlexGrid2, MSFlexGrid3};
        const int tab = SSTab1->currentIndex();
        if (tab >= 0 && tab <= 2) {
            plat::Grid& grid = *grids[tab];
            const int row = grid.Row();
            if (row < grid.Rows() - 1) {
                grid.setRow(row + 1);
                views[tab]->flush();
                grid.setRow(row);
                views[tab]->flush();
            }
        }
        break;
    }
    case 6: ShowCalculatorModeless(); break;
    case 7: SortAddresses(true); break;
    case 8: SortAddresses(false); break;
    case 9: ShowHelpTopic(10900); break;
    default: break;
    }
    FindInProgress = 0;
}

void frmEditTeams::ExitEditTeams()
{
    commitPageBox();
    if (Text1->isVisible())
        commitText1();
    if (Text2->isVisible())
        commitText2();
    hideAddressEditors();
    StuffGridScore1();
    StuffGridScore2();
    StuffGridScore3();
}

void frmEditTeams::closeAsOk()
{
    ExitEditTeams();
    RetCode = 0;
    unloadForm();
}

void frmEditTeams::Command1_Click()
{
    closeAsOk();
}

void frmEditTeams::Command2_Click()
{
    if (plat::MsgBox(QStringLiteral("Do you really want to exit without saving?"), plat::MB_YESNO | plat::MB_ICONQUESTION,
                     windowTitle())
        != plat::IDYES)
        return;
    LeagueConst.BlindTeamNo = SavedBlindTeamNo;
    // What a write-back put into the week tables is there to stay: the week no longer equals
    // the file as it was when the editor was activated.
    DataChanged = WroteWeekTables ? int16_t(-1) : SavedDataChanged;
    ShowFileSaved();
    unloadForm();
}

void frmEditTeams::Check1_Click()
{
    LeagueConst.OpenBlankRows = Check1->isChecked() ? 1 : 0;
    SaveConstants();
    ShowBlankRows(Grid2, Check1->isChecked());
    MSFlexGrid2->flush();
    ShowBlankAddressRows(Grid3, Check1->isChecked());
    MSFlexGrid3->flush();
}

void frmEditTeams::mnuOptions_Click(int index)
{
    if (index == 1)
        Grid3.setColWidth(kStateCol, AddressColumnWidth(kStateCol, mnuOptions[1]->isChecked()));
    if (index == 4)
        WriteNameAddressFile();
    // The action has reversed its own tick; the three settings are stored as the ticks stand.
    LeagueConst.USAFormat = mnuOptions[1]->isChecked() ? 1 : 0;
    LeagueConst.EuroDates = mnuOptions[2]->isChecked() ? 1 : 0;
    LeagueConst.AutoProperCase = mnuOptions[3]->isChecked() ? 1 : 0;
    SaveConstants();
}

void frmEditTeams::mnuPrint_Click(int item)
{
    hideAddressEditors();
    // Every printout shows the formal names; the league's setting comes back however it ends.
    const int16_t nicknames = LeagueConst.UseNicknames;
    const auto restoreNicknames = qScopeGuard([nicknames] { LeagueConst.UseNicknames = nicknames; });
    LeagueConst.UseNicknames = 0;
    SSTab1->setCurrentIndex(2);
    ReportIsText = 0;
    PrintLabels(item);
    CloseReportFiles();
    if (RetCode == 27) {
        RetCode = 0;
        return;
    }
    ReportIsText = -1;
    ShowReport();
}

void frmEditTeams::PrintLabels(int item)
{
    RetCode = 0;
    const QList<int> rows = AddressPrintRows(Grid3);
    int topLines = 0;
    if (int16_t* stored = LabelTopLinesSetting(item)) {
        for (;;) {
            const QString answer = plat::InputBox(
                QStringLiteral("To adjust for the many printers, we can set the number of blank lines to print at the top of the "
                               "label, from 0 to 10"),
                QStringLiteral("Number of from top of label (0 - 10)"), QString::number(*stored));
            if (answer.isEmpty()) {
                RetCode = 27;
                return;
            }
            if (const std::optional<int> lines = LabelTopLinesAnswer(answer)) {
                topLines = *lines;
                // Kept for the next sheet; written with the configuration the next time it is saved.
                *stored = static_cast<int16_t>(topLines);
                break;
            }
            BeepUser();
            plat::MsgBox(QStringLiteral("Must be between 0  and 10  no decimals"), plat::MB_OK);
        }
    }
    if (item == kNamesAndPhones)
        plat::MsgBox(QStringLiteral("You may click on any column and sort it ascending or decending before printing"), plat::MB_OK);
    OpenScreenTxt();
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const auto restoreCursor = qScopeGuard([] { QGuiApplication::restoreOverrideCursor(); });
    ReportIsText = -1;
    WriteAddressPrintout(Grid3, rows, item, topLines, ScreenTxt());
    const AddressPrintoutKind kind = AddressPrintoutOf(item);
    ReportName = kind.ReportName;
    PrintoutNo = kind.PrintoutNo;
    CloseReportFiles();
}

bool frmEditTeams::askUnsaved()
{
    if (!GridEdited)
        return true;
    const int answer = plat::MsgBox(QStringLiteral("Your changes in the grids have not been saved into the week.\r\n\r\n"
                                                   "Yes saves them, No drops them, Cancel returns to the editor."),
                                    plat::MB_YESNOCANCEL | plat::MB_ICONQUESTION, windowTitle());
    if (answer == plat::IDCANCEL)
        return false;
    if (answer == plat::IDYES)
        ExitEditTeams();
    return true;
}

void frmEditTeams::mnuFiles_Click()
{
    if (!askUnsaved())
        return;
    unloadForm();
}

void frmEditTeams::mainTips_Click(int index)
{
    const char* tips[] = {
        "To edit within a field without destroying it first. Click on the field to select it and press the CTRL key",
        "You do not have to format the phone numbers, just enter them and press Enter and it will be formatted if using the USA format",
        "To edit a team name. First select the team name to edit and type over it, or press CTRL to edit the existing name",
    };
    plat::MsgBox(QString::fromUtf8(tips[index]), plat::MB_OK);
}

void frmEditTeams::closeEvent(QCloseEvent* event)
{
    if (closing_) {
        event->accept();
        return;
    }
    event->ignore();
    mnuFiles_Click();
}

void frmEditTeams::reject()
{
    // Esc belongs to the grids (a write-back); the window closes only through its own buttons.
}

void frmEditTeams::unloadForm()
{
    closing_ = true;
    if (openForm() == this)
        openForm().clear();
    hide();
    deleteLater();
}

// ---- The team grid ----

void frmEditTeams::StuffGrid1()
{
    Text1->hide();
    TeamFill = roster::StuffGrid1(Grid1);
    SavedBlindTeamNo = static_cast<int16_t>(TeamFill.SavedBlindTeamNo);
    GridEdited = false;
    MSFlexGrid1->flush();
}

void frmEditTeams::StuffGridScore1()
{
    roster::StuffGridScore1(Grid1);
    WroteWeekTables = true;
    GridEdited = false;
}

void frmEditTeams::StatusbarTeams()
{
    StatusBar1->showMessage(TeamColumnStatus(Grid1.Col()));
}

void frmEditTeams::MSFlexGrid1_LeaveCell()
{
    if (FillingGrids)
        return;
    if (Text1->isVisible())
        commitText1();
    LastRow = curRow_;
    LastCol = curCol_;
    if (curCol_ > 5)
        Grid1.setFixedCols(2);
}

void frmEditTeams::MSFlexGrid1_EnterCell(int row, int col)
{
    if (curRow_ >= 0 && (row != curRow_ || col != curCol_))
        MSFlexGrid1_LeaveCell();
    curRow_ = row;
    curCol_ = col;
    if (FillingGrids || FindInProgress)
        return;
    if (col == kSeriesCol) {
        // The series is computed from the games: the cursor passes over it.
        int to = LastCol < kSeriesCol ? kSeriesCol + 1 : kSeriesCol - 1;
        const int step = LastCol < kSeriesCol ? 1 : -1;
        while (to > 0 && to < kTeamGridCols - 1 && Grid1.ColWidth(to) == 0)
            to += step;
        Grid1.setCol(to);
        curCol_ = to;
        col = to;
    }
    StatusbarTeams();
    MovingUp = row < LastRow ? -1 : 0;
    LastCol = col;
}

void frmEditTeams::MSFlexGrid1_Scroll()
{
    if (Text1->isVisible()) {
        hideText1();
        Text1->clear();
    }
}

void frmEditTeams::openBox(plat::GridView* view, QLineEdit* box, int maxLen, bool left, const QString& text, bool selectAll)
{
    const plat::Grid& grid = *view->grid();
    EditRow = grid.Row();
    EditCol = grid.Col();
    view->flush();
    QRect cell = view->visualRect(view->model()->index(view->viewRow(EditRow), EditCol));
    cell.moveTopLeft(view->viewport()->mapTo(view, cell.topLeft()));
    box->setGeometry(cell);
    box->setMaxLength(maxLen);
    box->setAlignment(left ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignRight | Qt::AlignVCenter);
    box->setText(text);
    box->show();
    box->raise();
    box->setFocus();
    if (selectAll)
        box->selectAll();
    else
        box->end(false);
}

void frmEditTeams::hideBox(plat::GridView* view, QLineEdit* box)
{
    // The grid takes the focus first: a focused box that disappears hands the focus on as Tab
    // would, and the grid would take that for a move to the next cell.
    if (box->hasFocus())
        view->setFocus();
    box->hide();
}

void frmEditTeams::markChanged()
{
    GridEdited = true;
    DataChanged = -1;
    ShowFileSaved();
}

void frmEditTeams::openText1(const QString& text, bool selectAll)
{
    const int col = Grid1.Col();
    if (col == kTeamNameCol)
        OldTeamName = Grid1.TextMatrix(Grid1.Row(), col);
    openBox(MSFlexGrid1, Text1, TeamColumnMaxLen(col), col == kTeamNameCol, text, selectAll);
}

void frmEditTeams::commitText1()
{
    const int row = EditRow;
    const int col = EditCol;
    Grid1.setTextMatrix(row, col, Text1->text());
    hideText1();
    Text1->clear();
    roster::CalcTeamSeries(Grid1, row, col);
}

void frmEditTeams::hideText1()
{
    hideBox(MSFlexGrid1, Text1);
}

void frmEditTeams::moveRight()
{
    const int row = Grid1.Row();
    const int col = Grid1.Col();
    int toRow = row;
    int toCol = col;
    if (col < TeamFill.LastTeamCol) {
        toCol = col + 1;
        while (toCol < TeamFill.LastTeamCol && Grid1.ColWidth(toCol) == 0)
            ++toCol;
    } else if (row < Grid1.Rows() - 1) {
        toRow = row + 1;
        toCol = kTeamNameCol;
        Grid1.setFixedCols(1);
    } else {
        // The last team's last column: on to the bowlers.
        SSTab1->setCurrentIndex(1);
        focusFirstBowler();
        return;
    }
    Grid1.setRow(toRow);
    Grid1.setCol(toCol);
    MSFlexGrid1->flush();
    MSFlexGrid1_EnterCell(toRow, toCol);
}

bool frmEditTeams::gridKeyPress(QKeyEvent* event)
{
    const int key = event->key();
    const int row = Grid1.Row();
    const int col = Grid1.Col();
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Tab) {
        Text1->clear();
        moveRight();
        return true;
    }
    if (key == Qt::Key_Escape) {
        ExitEditTeams();
        return true;
    }
    const bool editable = row >= kFirstTeamRow && TeamColumnMaxLen(col) > 0 && Grid1.ColWidth(col) > 10;
    if (key == Qt::Key_Control) {
        if (editable)
            openText1(Grid1.TextMatrix(row, col), false);
        return true;
    }
    if (key == Qt::Key_Delete) {
        if (editable) {
            openText1(QString(), false);
            Grid1.setTextMatrix(row, col, QString());
            GridEdited = true;
        }
        return true;
    }
    QChar typed;
    if (!typedChar(event, typed))
        return false;
    if (!editable || !TeamColumnAcceptsKey(col, typed)) {
        BeepUser();
        return true;
    }
    if (col == kTeamNameCol)
        typed = PCaseIt1(typed, QString(), 0);
    openText1(QString(typed), false);
    Grid1.setTextMatrix(row, col, Text1->text());
    markChanged();
    return true;
}

void frmEditTeams::Text1_KeyPress(QKeyEvent* event)
{
    const int key = event->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Tab) {
        const int row = EditRow;
        const int col = EditCol;
        Grid1.setTextMatrix(row, col, Text1->text());
        hideText1();
        if (col <= kLastGameCol)
            roster::CalcTeamSeries(Grid1, row, col);
        Text1->clear();
        moveRight();
        event->accept();
        return;
    }
    if (key == Qt::Key_Escape) {
        MSFlexGrid1->setFocus();
        ExitEditTeams();
        event->accept();
        return;
    }
    event->ignore();
}

void frmEditTeams::Text1_LostFocus(int row, int col)
{
    if (col >= 12 && col <= 16 && row >= kFirstTeamRow)
        Grid1.setTextMatrix(row, col, PointsText(Grid1.TextMatrix(row, col)));
    if (col == kTeamNameCol) {
        if (LeagueConst.BlindTeamNo > 0)
            FindBlindTeam();
        SyncGrid2TeamName();
    }
}

void frmEditTeams::FindBlindTeam()
{
    if (!BlindTeamRenamed(Grid1, TeamFill.BlindTeamName))
        return;
    AskYesNo(QStringLiteral("Blind Team"),
             QStringLiteral("Would you like to change this team from a blind team to a regular team?\r\n\r\n"));
    if (MsgAnswer == plat::IDYES)
        LeagueConst.BlindTeamNo = 0;
}

void frmEditTeams::SyncGrid2TeamName()
{
    // The bowler grid's heading of a renamed team follows it, in the form the find reads.
    const int team = EditRow - kTeamHeadingRows + 1;
    if (EditCol != kTeamNameCol || team < 1 || team > NumTeams)
        return;
    const QString name = Grid1.TextMatrix(EditRow, kTeamNameCol);
    if (name == OldTeamName)
        return;
    const int row = kBowlerHeadingRows + (team - 1) * (std::clamp<int>(BowlersPerTeam, 0, kMaxPositions) + 1);
    const QString heading = QStringLiteral("{%1} %2").arg(team, 2).arg(name.trimmed());
    Grid2.setTextMatrix(row, kBowlerNameCol, heading);
    Grid2.setTextMatrix(row, kFirstNamePartCol, heading);
}

// ---- The bowler and sub grid ----

void frmEditTeams::StuffGrid2()
{
    Text2->hide();
    BowlerFill = roster::StuffGrid2(Grid2, Check1->isChecked());
    curRow2_ = Grid2.Row();
    curCol2_ = Grid2.Col();
    MSFlexGrid2->flush();
}

void frmEditTeams::StuffGridScore2()
{
    roster::StuffGridScore2(Grid2);
    WroteWeekTables = true;
    GridEdited = false;
}

void frmEditTeams::StatusbarScores()
{
    StatusBar1->showMessage(BowlerColumnStatus(Grid2.Col()));
}

void frmEditTeams::SetMaxLenText2()
{
    const int len = BowlerColumnMaxLen(Grid2.Col());
    if (len > 0)
        Text2->setMaxLength(len);
}

void frmEditTeams::SyncGrid2ToGrid3()
{
    RecNo = plat::TruncInteger(plat::Val(Grid2.TextMatrix(EditRow, kBowlerRecCol)));
    roster::SyncNameParts(Grid2, EditRow, Grid3, 1, RecNo);
}

void frmEditTeams::focusFirstBowler()
{
    int row = kFirstBowlerRow;
    while (row < Grid2.Rows() && !BowlerRowHasRecord(Grid2, row))
        ++row;
    if (row >= Grid2.Rows())
        row = std::min(kFirstBowlerRow, Grid2.Rows() - 1);
    int col = kFirstBowlerGameCol;
    while (col < BowlerFill.LastBowlerCol && Grid2.ColWidth(col) == 0)
        ++col;
    Grid2.setRow(row);
    Grid2.setCol(col);
    curRow2_ = row;
    curCol2_ = col;
    LastRow = row;
    LastCol = col;
    MSFlexGrid2->flush();
    MSFlexGrid2->setFocus();
    StatusbarScores();
}

void frmEditTeams::MSFlexGrid2_LeaveCell()
{
    if (FillingGrids)
        return;
    LastRow = curRow2_;
    LastCol = curCol2_;
    if (Text2->isVisible())
        commitText2();
    if (!FindInProgress) {
        EditRow = curRow2_;
        EditCol = curCol2_;
    }
}

void frmEditTeams::MSFlexGrid2_EnterCell(int row, int col)
{
    if (curRow2_ >= 0 && (row != curRow2_ || col != curCol2_))
        MSFlexGrid2_LeaveCell();
    curRow2_ = row;
    curCol2_ = col;
    if (FillingGrids || FindInProgress)
        return;
    MovingUp = row < LastRow ? -1 : 0;
    int toRow = row;
    int toCol = col;
    if (col == kBowlerSeriesCol) {
        // The series is computed from the games: the cursor passes over it.
        const int step = LastCol < kBowlerSeriesCol ? 1 : -1;
        toCol = kBowlerSeriesCol + step;
        while (toCol > kBowlerNameCol && toCol < BowlerFill.LastBowlerCol && Grid2.ColWidth(toCol) == 0)
            toCol += step;
    }
    const auto restsOn = [this](int r) { return BowlerRowHasRecord(Grid2, r) && Grid2.RowHeight(r) > 0; };
    if (!restsOn(row)) {
        // Headings and empty slots are passed over in the direction of travel; above the first
        // bowler the way leads down again.
        int found = -1;
        for (int r = row; MovingUp && r >= kFirstBowlerRow; --r)
            if (restsOn(r)) {
                found = r;
                break;
            }
        for (int r = MovingUp ? kFirstBowlerRow : row; found < 0 && r < Grid2.Rows(); ++r)
            if (restsOn(r))
                found = r;
        for (int r = row; found < 0 && r >= kFirstBowlerRow; --r)
            if (restsOn(r))
                found = r;
        if (found >= 0)
            toRow = found;
    }
    if (toRow != row || toCol != col) {
        Grid2.setRow(toRow);
        Grid2.setCol(toCol);
        curRow2_ = toRow;
        curCol2_ = toCol;
        MSFlexGrid2->flush();
    }
    StatusbarScores();
    LastCol = toCol;
}

void frmEditTeams::MSFlexGrid2_Scroll()
{
    if (Text2->isVisible()) {
        hideBox(MSFlexGrid2, Text2);
        Text2->clear();
    }
}

void frmEditTeams::MSFlexGrid2_MouseDown()
{
    // The press moved the cursor already: the cell left is ours to close.
    const int row = Grid2.Row();
    int col = Grid2.Col();
    if (curRow2_ >= 0 && (row != curRow2_ || col != curCol2_))
        MSFlexGrid2_LeaveCell();
    curRow2_ = row;
    curCol2_ = col;
    if (col == kBowlerNameCol || col == kFirstNamePartCol) {
        // The display name clicked: its parts open, the first name current.
        SetMaxLenText2();
        OpenNameParts(Grid2, true);
        Grid2.setCol(kFirstNamePartCol);
        curCol2_ = kFirstNamePartCol;
        MSFlexGrid2->flush();
        return;
    }
    if (col > kSuffixCol && Grid2.ColWidth(kFirstNamePartCol) > 0) {
        OpenNameParts(Grid2, false);
        MSFlexGrid2->flush();
    }
    SetMaxLenText2();
    // The record number is never typed over: the write-back finds the row's owner by it.
    if (col < kFirstNamePartCol || BowlerColumnToggles(col) || Grid2.ColWidth(col) <= 10 || !BowlerRowHasRecord(Grid2, row)
        || BowlerColumnMaxLen(col) == 0)
        return;
    openText2(Grid2.TextMatrix(row, col), true);
}

void frmEditTeams::MSFlexGrid2_DblClick()
{
    markChanged();
    ToggleBowlerCell(Grid2, Grid2.Row(), Grid2.Col());
}

void frmEditTeams::openText2(const QString& text, bool selectAll)
{
    const int col = Grid2.Col();
    openBox(MSFlexGrid2, Text2, BowlerColumnMaxLen(col), col <= kSuffixCol, text, selectAll);
}

void frmEditTeams::commitText2()
{
    const int row = EditRow;
    const int col = EditCol;
    Grid2.setTextMatrix(row, col, Text2->text());
    hideBox(MSFlexGrid2, Text2);
    Text2->clear();
    if (col <= kLastBowlerGameCol)
        CalcSeriesBowler(Grid2, row, col, BowlerPage);
}

void frmEditTeams::moveRight2()
{
    const int row = Grid2.Row();
    const int col = Grid2.Col();
    const int last = BowlerFill.LastBowlerCol;
    int toRow = row;
    int toCol = col;
    if (col < last) {
        toCol = col + 1;
        while (toCol < last && Grid2.ColWidth(toCol) == 0)
            ++toCol;
    } else if (row < Grid2.Rows() - 1) {
        toRow = row + 1;
        toCol = kFirstNamePartCol;
        while (toCol < last && Grid2.ColWidth(toCol) == 0)
            ++toCol;
    } else {
        // The last bowler's last column: on to the names and addresses.
        SSTab1->setCurrentIndex(2);
        return;
    }
    Grid2.setRow(toRow);
    Grid2.setCol(toCol);
    MSFlexGrid2->flush();
    MSFlexGrid2_EnterCell(toRow, toCol);
}

bool frmEditTeams::grid2KeyPress(QKeyEvent* event)
{
    const int key = event->key();
    const int row = Grid2.Row();
    const int col = Grid2.Col();
    if (col > kSuffixCol && Grid2.ColWidth(kFirstNamePartCol) > 0) {
        OpenNameParts(Grid2, false);
        MSFlexGrid2->flush();
    }
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Tab) {
        Text2->clear();
        moveRight2();
        return true;
    }
    if (key == Qt::Key_Escape) {
        ExitEditTeams();
        return true;
    }
    const bool typable = BowlerRowHasRecord(Grid2, row) && BowlerColumnMaxLen(col) > 0 && Grid2.ColWidth(col) > 10;
    if (key == Qt::Key_Q && (event->modifiers() & Qt::ControlModifier)) {
        if (typable)
            openText2(Grid2.TextMatrix(row, col), false);
        return true;
    }
    if (key == Qt::Key_Delete || key == Qt::Key_Backspace) {
        if (typable) {
            SetMaxLenText2();
            openText2(QString(), false);
            Grid2.setTextMatrix(row, col, QString());
            markChanged();
        }
        return true;
    }
    if (key == Qt::Key_Space && (col <= kBowlerNameCol || col >= kKeepAvgCol)) {
        MSFlexGrid2_DblClick();
        return true;
    }
    QChar typed;
    if (!typedChar(event, typed))
        return false;
    if (!typable)
        return true;
    if (!BowlerColumnAcceptsKey(col, typed)) {
        BeepUser();
        return true;
    }
    if (col == kSuffixCol)
        typed = typed.toUpper();
    else if (col < kFirstBowlerGameCol)
        typed = PCaseIt2(typed, QString(), 0);
    SetMaxLenText2();
    openText2(QString(typed), false);
    Grid2.setTextMatrix(row, col, Text2->text());
    markChanged();
    if (col < kFirstBowlerGameCol && BowlerRowHasRecord(Grid2, row))
        SyncGrid2ToGrid3();
    return true;
}

bool frmEditTeams::text2KeyPress(QKeyEvent* event)
{
    const int key = event->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Tab) {
        const int row = EditRow;
        const int col = EditCol;
        Grid2.setTextMatrix(row, col, Text2->text());
        hideBox(MSFlexGrid2, Text2);
        if (col <= kLastBowlerGameCol)
            CalcSeriesBowler(Grid2, row, col, BowlerPage);
        Text2->clear();
        moveRight2();
        return true;
    }
    if (key == Qt::Key_Escape) {
        MSFlexGrid2->setFocus();
        ExitEditTeams();
        return true;
    }
    QChar typed;
    if (!typedChar(event, typed))
        return false; // Backspace, the arrows and the like work in the box
    // A key typed marks the week changed even when the column refuses it.
    markChanged();
    if (!BowlerColumnAcceptsKey(EditCol, typed)) {
        BeepUser();
        return true;
    }
    QChar cased = typed;
    if (EditCol == kSuffixCol && typed.unicode() >= 96 && typed.unicode() <= 122)
        cased = typed.toUpper();
    else if (EditCol >= kFirstNamePartCol && EditCol < kSuffixCol)
        cased = PCaseIt2(typed, Text2->text(), Text2->cursorPosition());
    if (cased == typed)
        return false;
    Text2->insert(QString(cased));
    emit Text2->textEdited(Text2->text());
    return true;
}

void frmEditTeams::Text2_LostFocus(int row, int col)
{
    if (row < kFirstBowlerRow)
        return;
    if (col == kPriorAvgCol || col == kCurAvgCol)
        Grid2.setTextMatrix(row, col, AverageCellText(Grid2.TextMatrix(row, col)));
    else if (col >= 25 && col <= 27)
        Grid2.setTextMatrix(row, col, plat::Format(plat::Val(Grid2.TextMatrix(row, col)), "###.0"));
}

bool frmEditTeams::eventFilter(QObject* watched, QEvent* event)
{
    if (!StatusBar1) // still being built: the controls looked at below may not exist yet
        return QDialog::eventFilter(watched, event);
    if (isPageBox(watched))
        return pageEvent(watched, event);
    if (watched == MSFlexGrid1 && event->type() == QEvent::KeyPress)
        return gridKeyPress(static_cast<QKeyEvent*>(event));
    if (watched == Text1) {
        if (event->type() == QEvent::KeyPress) {
            auto* key = static_cast<QKeyEvent*>(event);
            const int k = key->key();
            if (k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Tab || k == Qt::Key_Escape) {
                Text1_KeyPress(key);
                return true;
            }
            QChar typed;
            if (typedChar(key, typed)) {
                if (!TeamColumnAcceptsKey(EditCol, typed)) {
                    BeepUser();
                    return true;
                }
                if (EditCol == kTeamNameCol) {
                    const QChar cased = PCaseIt1(typed, Text1->text(), Text1->cursorPosition());
                    if (cased != typed) {
                        Text1->insert(QString(cased));
                        Grid1.setTextMatrix(EditRow, EditCol, Text1->text());
                        markChanged();
                        return true;
                    }
                }
            }
            GridEdited = true;
        } else if (event->type() == QEvent::FocusOut) {
            auto* focus = static_cast<QFocusEvent*>(event);
            // After the handler that moved the focus, for the cell the box was over then (the
            // question about the blind team must not open inside a focus change).
            if (focus->reason() != Qt::PopupFocusReason && Text1->isVisible())
                QMetaObject::invokeMethod(
                    this, [this, row = EditRow, col = EditCol] { Text1_LostFocus(row, col); }, Qt::QueuedConnection);
        }
    }
    if (watched == MSFlexGrid3 && event->type() == QEvent::KeyPress)
        return grid3KeyPress(static_cast<QKeyEvent*>(event));
    if (watched == Text3) {
        if (event->type() == QEvent::KeyPress)
            return text3KeyPress(static_cast<QKeyEvent*>(event));
        if (event->type() == QEvent::FocusIn) {
            SetMaxLenText3();
            FindInProgress = 0;
        }
        if (event->type() == QEvent::FocusOut && static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason
            && Text3->isVisible())
            QMetaObject::invokeMethod(
                this, [this, row = EditRow, col = EditCol] { Text3_LostFocus(row, col); }, Qt::QueuedConnection);
    }
    if (watched == MaskEdBox1 || watched == MaskEdBox2) {
        auto* box = static_cast<QLineEdit*>(watched);
        if (event->type() == QEvent::KeyPress)
            return maskKeyPress(box, static_cast<QKeyEvent*>(event));
        if (event->type() == QEvent::FocusOut && static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason
            && box->isVisible()) {
            // The box belongs to the cell it was opened over; it is put away once left.
            const int row = maskRow_;
            const int col = maskCol_;
            if (box == MaskEdBox1)
                QMetaObject::invokeMethod(this, [this, row, col] { MaskEdBox1_LostFocus(row, col); }, Qt::QueuedConnection);
            QMetaObject::invokeMethod(this, [box] { if (!box->hasFocus()) box->hide(); }, Qt::QueuedConnection);
        }
    }
    // The combo box takes the focus and hands its keys to its line edit; a click may focus the
    // line edit itself.
    if (watched == CboAuto || watched == CboAuto->lineEdit()) {
        if (event->type() == QEvent::KeyPress)
            return cboKeyPress(static_cast<QKeyEvent*>(event));
        if (event->type() == QEvent::FocusOut && static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason
            && CboAuto->isVisible() && !cboHasFocus())
            QMetaObject::invokeMethod(this, [this, row = EditRow] { CboAuto_LostFocus(row); }, Qt::QueuedConnection);
    }
    if (watched == MSFlexGrid2 && event->type() == QEvent::KeyPress)
        return grid2KeyPress(static_cast<QKeyEvent*>(event));
    if (watched == MSFlexGrid2 && event->type() == QEvent::FocusIn) {
        MSFlexGrid2->setFocusPolicy(Qt::ClickFocus);
        SetMaxLenText2();
    }
    if (watched == Text2) {
        if (event->type() == QEvent::KeyPress)
            return text2KeyPress(static_cast<QKeyEvent*>(event));
        if (event->type() == QEvent::FocusOut) {
            auto* focus = static_cast<QFocusEvent*>(event);
            if (focus->reason() != Qt::PopupFocusReason && Text2->isVisible())
                QMetaObject::invokeMethod(
                    this, [this, row = EditRow, col = EditCol] { Text2_LostFocus(row, col); }, Qt::QueuedConnection);
        }
    }
    return QDialog::eventFilter(watched, event);
}

// ---- The name and address grid ----

void frmEditTeams::StuffGrid3()
{
    hideAddressEditors();
    roster::StuffGrid3(Grid3);
    JustifyGrid3(Grid3); // a new fill starts from plain cells
    if (Check1->isChecked())
        ShowBlankAddressRows(Grid3, true);
    StuffCityCombo();
    MSFlexGrid3->flush();
}

void frmEditTeams::StuffGridScore3()
{
    roster::StuffGridScore3(Grid3);
}

void frmEditTeams::StuffCityCombo()
{
    const QStringList added = NewCities(Grid3, CityList);
    if (added.isEmpty())
        return;
    const bool placing = placingCbo_;
    placingCbo_ = true;
    CityList += added;
    CboAuto->addItems(added);
    List1->addItems(added);
    placingCbo_ = placing;
}

void frmEditTeams::SyncGrid3ToGrid2(int row)
{
    const int16_t filling = FillingGrids;
    FillingGrids = -1;
    RecNo = plat::TruncInteger(plat::Val(Grid3.TextMatrix(row, kAddrRecCol)));
    roster::SyncNameParts(Grid3, row, Grid2, kFirstBowlerRow, RecNo);
    FillingGrids = filling;
}

void frmEditTeams::StatusbarAddress()
{
    const QString text = AddressColumnStatus(Grid3.Col());
    if (!text.isNull())
        StatusBar1->showMessage(text);
}

void frmEditTeams::SetMaxLenText3()
{
    const int len = AddressColumnMaxLen(Grid3.Col());
    if (len > 0)
        Text3->setMaxLength(len);
}

void frmEditTeams::MSFlexGrid3_EnterCell(int row, int col)
{
    if (col < kAddrFirstCol) {
        // The cursor never stands in the two fixed columns.
        Grid3.setCol(kAddrFirstCol);
        col = kAddrFirstCol;
    }
    if (FillingGrids || FindInProgress)
        return;
    (void)row;
    StatusbarAddress();
    SetMaxLenText3();
}

void frmEditTeams::placeOver(plat::GridView* view, QWidget* editor, int row, int col, int extraTwips)
{
    view->flush();
    const QModelIndex index = view->model()->index(view->viewRow(row), col);
    static_cast<QTableWidget*>(view)->scrollTo(index);
    QRect cell = view->visualRect(index);
    cell.moveTopLeft(view->viewport()->mapTo(view, cell.topLeft()));
    cell.setWidth(cell.width() + twipsToPixels(view, extraTwips));
    editor->setGeometry(cell);
    editor->show();
    editor->raise();
}

void frmEditTeams::openText3(const QString& text, bool selectAll)
{
    const int col = Grid3.Col();
    const int len = AddressColumnMaxLen(col);
    openBox(MSFlexGrid3, Text3, len > 0 ? len : Text3->maxLength(), AddressColumnLeft(col), text, selectAll);
}

void frmEditTeams::openMask(QLineEdit* box, const QString& text, int selectFrom)
{
    maskRow_ = Grid3.Row();
    maskCol_ = Grid3.Col();
    EditRow = maskRow_;
    EditCol = maskCol_;
    placeOver(MSFlexGrid3, box, maskRow_, maskCol_, 0);
    box->setText(text);
    box->setFocus();
    if (selectFrom >= 0)
        box->setSelection(selectFrom, static_cast<int>(box->displayText().size()) - selectFrom);
    else
        box->end(false);
}

void frmEditTeams::StuffCboText()
{
    placingCbo_ = true;
    EditRow = Grid3.Row();
    EditCol = kCityCol;
    placeOver(MSFlexGrid3, CboAuto, EditRow, kCityCol, 500);
    CboAuto->setEditText(Grid3.TextMatrix(EditRow, kCityCol));
    placingCbo_ = false;
}

void frmEditTeams::openCbo()
{
    StuffCboText();
    CboAuto->setFocus();
    FindInProgress = 0;
}

void frmEditTeams::CboAuto_Change()
{
    QLineEdit* edit = CboAuto->lineEdit();
    if (placingCbo_ || Completing || edit->text().isEmpty())
        return;
    GridEdited = true;
    const int caret = edit->cursorPosition();
    const std::optional<QString> completed = CompleteCity(CityList, edit->text(), caret);
    if (!completed)
        return;
    Completing = -1;
    edit->setText(*completed);
    edit->setSelection(caret, static_cast<int>(completed->size()) - caret);
    Completing = 0;
}

void frmEditTeams::CboAuto_LostFocus(int row)
{
    // Enter or Tab put the city away already; a click elsewhere leaves it here.
    if (!CboAuto->isVisible() || row != EditRow)
        return;
    Grid3.setTextMatrix(row, kCityCol, CboAuto->currentText());
    CboAuto->hide();
    StuffCityCombo();
}

bool frmEditTeams::cboHasFocus() const
{
    return CboAuto->hasFocus() || CboAuto->lineEdit()->hasFocus();
}

void frmEditTeams::hideAddressEditors()
{
    if (Text3->isVisible()) {
        hideBox(MSFlexGrid3, Text3);
        Text3->clear();
    }
    if (CboAuto->isVisible()) {
        const int row = EditRow;
        if (cboHasFocus())
            MSFlexGrid3->setFocus();
        CboAuto_LostFocus(row);
    }
    for (QLineEdit* box : {MaskEdBox1, MaskEdBox2})
        if (box->isVisible())
            hideBox(MSFlexGrid3, box);
}

void frmEditTeams::MSFlexGrid3_Scroll()
{
    // An editor laid over a cell would stand over another once the grid scrolled.
    if (!placingCbo_)
        hideAddressEditors();
}

void frmEditTeams::MSFlexGrid3_MouseDown(int xTwips)
{
    // An editor still open over another cell is put away first (its text is in its cell).
    hideAddressEditors();
    if (xTwips < 2970) // a press on the record number or the name edits the first name
        Grid3.setCol(kAddrFirstCol);
    const int row = Grid3.Row();
    const int col = Grid3.Col();
    if (row < 1 || Grid3.ColWidth(col) <= 10)
        return;
    MSFlexGrid3->flush();
    if (col == kCityCol) {
        openCbo();
        return;
    }
    if (col == kSSNoCol || col == kPhoneCol || col == kBirthdayCol || col == kFeesCol || col == kCardDateCol)
        return;
    openText3(Grid3.TextMatrix(row, col), true);
    FindInProgress = 0;
}

void frmEditTeams::MSFlexGrid3_DblClick()
{
    const int row = Grid3.Row();
    if (Grid3.Col() != kFeesCol || row < 1)
        return;
    Grid3.setTextMatrix(row, kFeesCol, NextFeeText(Grid3.TextMatrix(row, kFeesCol)));
    GridEdited = true;
}

void frmEditTeams::moveRight3()
{
    const int row = Grid3.Row();
    const int col = Grid3.Col();
    if (col < kLastAddressCol) {
        Grid3.setCol(col + 1);
    } else {
        // The next row shown; on the last one the cursor stays in its row.
        int next = row + 1;
        while (next < Grid3.Rows() && Grid3.RowHeight(next) == 0)
            ++next;
        if (next < Grid3.Rows())
            Grid3.setRow(next);
        Grid3.setCol(kAddrFirstCol);
    }
    MSFlexGrid3->flush();
    MSFlexGrid3_EnterCell(Grid3.Row(), Grid3.Col());
}

void frmEditTeams::enterAddress()
{
    if (Grid3.Col() == kLastAddressCol) {
        bool last = true;
        for (int r = Grid3.Row() + 1; r < Grid3.Rows() && last; ++r)
            last = Grid3.RowHeight(r) == 0;
        if (last)
            ExitEditTeams();
    }
    moveRight3();
    Text3->clear();
    MaskEdBox1->setText(QStringLiteral("00/00/0000"));
    MaskEdBox2->setText(QStringLiteral("000-00-0000"));
}

bool frmEditTeams::grid3KeyPress(QKeyEvent* event)
{
    const int key = event->key();
    const int row = Grid3.Row();
    const int col = Grid3.Col();
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Tab) {
        enterAddress();
        return true;
    }
    if (key == Qt::Key_Escape) {
        ExitEditTeams();
        return true;
    }
    const bool editable = row >= 1 && col >= kAddrFirstCol && Grid3.ColWidth(col) > 10;
    if (key == Qt::Key_Control) {
        if (!editable)
            return true;
        if (col == kCityCol)
            openCbo();
        else if (col == kSSNoCol)
            openMask(MaskEdBox2, SsnBoxText(Grid3.TextMatrix(row, col)), -1);
        else if (col == kBirthdayCol || col == kCardDateCol)
            openMask(MaskEdBox1, DateBoxText(Grid3.TextMatrix(row, col)), -1);
        else
            openText3(Grid3.TextMatrix(row, col), false);
        return true;
    }
    if (key == Qt::Key_Space && col == kFeesCol) {
        MSFlexGrid3_DblClick();
        return true;
    }
    QChar typed;
    if (!typedChar(event, typed))
        return false; // the arrows and the like move the cursor
    if (!editable)
        return true;
    const bool digit = typed >= u'0' && typed <= u'9';
    if (col == kSSNoCol || col == kBirthdayCol || col == kCardDateCol) {
        if (!digit) {
            BeepUser();
            return true;
        }
        if (col == kSSNoCol) {
            openMask(MaskEdBox2, QString(typed) + QStringLiteral("00-00-0000"), 1);
        } else {
            QString date = DateBoxText(Grid3.TextMatrix(row, col));
            date[0] = typed;
            openMask(MaskEdBox1, date, 1);
        }
        QLineEdit* box = col == kSSNoCol ? MaskEdBox2 : MaskEdBox1;
        Grid3.setTextMatrix(row, col, box->displayText());
        markChanged();
        return true;
    }
    if (!TakesWin1252(typed)) {
        BeepUser();
        return true;
    }
    if (col == kCityCol) {
        // The city is typed over as any other cell is: the key lands in the city box.
        openCbo();
        CboAuto->lineEdit()->selectAll();
        QKeyEvent again(QEvent::KeyPress, event->key(), Qt::NoModifier, QString(typed.toUpper()));
        resending_ = true;
        QCoreApplication::sendEvent(CboAuto->lineEdit(), &again);
        resending_ = false;
        return true;
    }
    const QChar first = col == kStateCol ? typed.toUpper() : col == kEMailCol ? typed : PCaseIt3(typed, QString(), 0);
    openText3(QString(first), false);
    FindInProgress = 0;
    Grid3.setTextMatrix(row, col, Text3->text());
    GridEdited = true;
    return true;
}

bool frmEditTeams::text3KeyPress(QKeyEvent* event)
{
    const int key = event->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Tab) {
        Grid3.setTextMatrix(EditRow, EditCol, Text3->text());
        hideBox(MSFlexGrid3, Text3);
        Text3->clear();
        moveRight3();
        return true;
    }
    if (key == Qt::Key_Escape) {
        hideBox(MSFlexGrid3, Text3);
        Text3->clear();
        ExitEditTeams();
        return true;
    }
    QChar typed;
    if (!typedChar(event, typed) || resending_)
        return false; // Backspace, the arrows and the like work in the box
    if (!AddressColumnAcceptsKey(EditCol, typed)) {
        BeepUser();
        return true;
    }
    if (!AddressColumnProperCase(EditCol))
        return false;
    const QChar cased = PCaseIt3(typed, Text3->text(), Text3->cursorPosition());
    if (cased == typed)
        return false;
    QKeyEvent again(QEvent::KeyPress, event->key(), event->modifiers(), QString(cased));
    resending_ = true;
    QCoreApplication::sendEvent(Text3, &again);
    resending_ = false;
    return true;
}

void frmEditTeams::Text3_LostFocus(int row, int col)
{
    if (FillingGrids)
        return;
    if (CboAuto->isVisible() && !cboHasFocus())
        CboAuto_LostFocus(EditRow);
    if (Text3->isVisible() && row == EditRow && col == EditCol && !Text3->hasFocus()) {
        Text3->hide();
        Text3->clear();
    }
    if (FindInProgress)
        return;
    if (col >= kAddrFirstCol && col <= kAddrSuffixCol)
        SyncGrid3ToGrid2(row);
    else if ((col == kPhoneCol || col == kCellPhoneCol || col == kWorkPhoneCol) && LeagueConst.USAFormat == 1)
        Grid3.setTextMatrix(row, col, UsaPhone(Grid3.TextMatrix(row, col)));
}

bool frmEditTeams::maskKeyPress(QLineEdit* box, QKeyEvent* event)
{
    const int key = event->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Tab) {
        Grid3.setTextMatrix(maskRow_, maskCol_, box->displayText());
        hideBox(MSFlexGrid3, box);
        moveRight3();
        return true;
    }
    markChanged();
    return false;
}

void frmEditTeams::MaskEdBox1_LostFocus(int row, int col)
{
    const QString typed = Grid3.TextMatrix(row, col);
    Grid3.setTextMatrix(row, col, FormatAddressDates(typed));
    if (col != kBirthdayCol)
        return;
    BirthDateText = typed;
    AgeYears = 0;
    ComputeAge();
    if (AgeYears > 0)
        Grid3.setTextMatrix(row, kAgeCol, QString::number(static_cast<int>(AgeYears)));
}

bool frmEditTeams::cboKeyPress(QKeyEvent* event)
{
    QLineEdit* edit = CboAuto->lineEdit();
    const int key = event->key();
    CitySkipStateZip = 0;
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Tab) {
        const int row = EditRow;
        const QString city = CboAuto->currentText();
        Grid3.setTextMatrix(row, kCityCol, city);
        MSFlexGrid3->setFocus();
        CboAuto->hide();
        StuffCityCombo();
        Grid3.setRow(row);
        Grid3.setCol(kCityCol);
        moveRight3();
        if (CopyStateZip(Grid3, row, city)) {
            // State and zip are filled: the cursor passes them and stops on S.S Number.
            CitySkipStateZip = -1;
            moveRight3();
            moveRight3();
        }
        return true;
    }
    if (key == Qt::Key_Escape) {
        Grid3.setTextMatrix(EditRow, kCityCol, CboAuto->currentText());
        MSFlexGrid3->setFocus();
        CboAuto->hide();
        ExitEditTeams();
        return true;
    }
    if ((key == Qt::Key_Backspace || key == Qt::Key_Delete) && edit->hasSelectedText()) {
        // The completed part goes first, without completing again.
        Completing = -1;
        edit->del();
        Completing = 0;
        return false;
    }
    QChar typed;
    if (!typedChar(event, typed) || resending_)
        return false;
    if (!TakesWin1252(typed)) {
        BeepUser();
        return true;
    }
    const int caret = edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
    const QChar cased = PcaseItCbo(typed, caret);
    if (cased == typed)
        return false;
    QKeyEvent again(QEvent::KeyPress, event->key(), event->modifiers(), QString(cased));
    resending_ = true;
    QCoreApplication::sendEvent(edit, &again);
    resending_ = false;
    return true;
}

void frmEditTeams::SortAddresses(bool ascending)
{
    Grid3.Sort(Grid3.Col(), Grid3.ColSel(), ascending ? plat::GridSort::TextAscending : plat::GridSort::TextDescending);
    MSFlexGrid3->flush();
}

void frmEditTeams::WriteNameAddressFile()
{
    const QString path = plat::findFile(QDir::currentPath(), QStringLiteral("NameAddress.txt"));
    QString error;
    if (!AppendNameAddress(Grid3, path, &error)) {
        ShowNotSaved(path, error);
        return;
    }
    plat::MsgBox(QStringLiteral("NameAddress.txt was saved in a comma delimited format. \r\n\r\n")
                     + QDir::toNativeSeparators(DataPath + u'/' + LeagueFolder)
                     + QStringLiteral("\r\n\r\nThe order is the same as the heading "),
                 plat::MB_OK);
}

// ---- Opening and closing ----

void ShowEditTeamsForm()
{
    if (frmEditTeams* open = openForm()) {
        open->show();
        open->raise();
        open->activateWindow();
        return;
    }
    auto* form = new frmEditTeams(MainFormIfLoaded());
    openForm() = form;
    form->Form_Load();
    form->show();
    form->raise();
    form->activateWindow();
}

frmEditTeams* EditTeamsIfLoaded()
{
    return openForm().data();
}

void CloseEditTeamsAsOk()
{
    if (frmEditTeams* open = openForm())
        open->closeAsOk();
}
