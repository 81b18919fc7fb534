/*
 * Shows a prize fund model in two tabs, a payout grid and a currency table, and writes it to disk
 * when the dialog closes. A key typed on the grid opens one floating editor over the current cell,
 * commitEditor puts its text back and recomputes, and tabTrapStep moves the cursor on. Until that
 * commit the typed text exists in the editor alone, so handlers that save, print, reload or hide
 * commit first. Printing passes its report name, printout kind and outcome through shared globals,
 * which must be set before the report is shown.
 */
#include "finance/ui/frmPrizeFund3.h"

#include "core/State.h"
#include "core/UiServices.h"
#include "core/Requests.h"
#include "core/ui/FormSlot.h"
#include "core/ui/WindowServices.h"
#include "finance/PrizeFundPrint.h"
#include "finance/ui/frmPrinterOptions.h"
#include "platform/Grid.h"
#include "platform/ui/Controls.h"
#include "platform/ui/GridView.h"
#include "platform/ui/Modal.h"

#include <QAction>
#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {

constexpr int kHelpPrizeFund = 11560;
// Pointer zones of the grid, twips from its left edge, where moving commits the cell editor.
constexpr int kZoneLeft = 1800;
constexpr int kZoneRight = 9000;

// Both arrays are indexed by the hide mark, which also indexes Model.Hide and mnuHide. A change of
// order must be made in all of them, and mnuHide_Click relies on the column marks coming before
// the row marks.
const char* const kHideCaptions[kPrizeHideMarks] = {
    "Hide Won/Per Win Columns", "Hide Lost/Per Lost Columns", "Hide Place Money", "Hide High Game and Series",
    "Hide Charges",             "Hide Teams",                 "Hide Bowlers",     "Hide Subs"};
const char* const kHideNames[kPrizeHideMarks] = {"mnuHideWins",   "mnuHideLost",  "mnuHidePlace",
                                                 "mnuHideHigh",   "mnuHideCharges", "mnuHideTeams",
                                                 "mnuHideBowlers", "mnuHideSubs"};

const QString kHintStart = QStringLiteral(
    "Right click on the cells or click the hide menu above to show or hide teams, bowlers, subs  or categories");
const QString kHintGrid = QStringLiteral(
    "Right click on any cell to bring up a menu to hide or unhide teams, bowlers or subs or categories");
const QString kHintTotal =
    QStringLiteral("This will tell you the totals of the Total Column Plus the amount to the left of this field");
const QString kHintDescription = QStringLiteral(
    "This is a field that you can replace to describe where the amount to the right of this field goes");
const QString kHintMisc = QStringLiteral(
    "Enter the extra amount for secretary or miscellaneous money to be included in the money and report");
const QString kHintCurrency = QStringLiteral(
    "This screen will allow you to change the currency or not use some of the currency at your descression");
const QString kHintValue =
    QStringLiteral("If you change currency, you can place the amount this currency is worth in this text box");
const QString kHintCheck =
    QStringLiteral("Check or uncheck these boxes to use or not use some of the dollars or fifty cent pieces");
const QString kHintName = QStringLiteral(
    "These text boxes can be changed to other currencies by typing over any one and replace it with yours.");

QLineEdit* makeBox(QWidget* parent, const QString& name, const QString& accessible)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setAccessibleName(accessible);
    return box;
}

} // namespace

frmPrizeFund3::frmPrizeFund3(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmPrizeFund3"));
    setWindowTitle(QStringLiteral("Prize Fund"));

    auto* menuBar = new QMenuBar(this);
    QMenu* files = menuBar->addMenu(QStringLiteral("&Files"));
    files->setObjectName(QStringLiteral("mnuFiles"));
    auto addItem = [this](QMenu* menu, const char* name, const QString& caption, auto handler) {
        QAction* a = menu->addAction(caption);
        a->setObjectName(QString::fromLatin1(name));
        connect(a, &QAction::triggered, this, handler);
        return a;
    };
    addItem(files, "mnuNew", QStringLiteral("&New"), [this] { mnuNew_Click(); });
    mnuOpenLast = addItem(files, "mnuOpenLast", QStringLiteral("&Open Last Session"), [this] { mnuOpenLast_Click(); });
    addItem(files, "mnuSave", QStringLiteral("&Save"), [this] { mnuSave_Click(); });
    // Leaves the same way as Cancel, through done, which still saves the prize file.
    addItem(files, "mnuExit", QStringLiteral("&Exit"), [this] { reject(); });
    QMenu* print = menuBar->addMenu(QStringLiteral("&Print"));
    print->setObjectName(QStringLiteral("mnuPrint"));
    mnuMoney = addItem(print, "mnuMoney", QStringLiteral("&Money Breakdown"), [this] { mnuMoney_Click(); });
    mnuSingleLabels = addItem(print, "mnuSingleLabels", QStringLiteral("Print &Single Wide Labels"),
                              [this] { mnuSingleLabels_Click(); });
    mnuAvery = addItem(print, "mnuAvery", QStringLiteral("&Avery 5160 Labels"), [this] { mnuAvery_Click(); });
    mnuHideMenu = menuBar->addMenu(QStringLiteral("&Hide"));
    mnuHideMenu->setObjectName(QStringLiteral("mnuHide"));
    for (int mark = 0; mark < kPrizeHideMarks; ++mark) {
        QAction* a = addItem(mnuHideMenu, kHideNames[mark], QString::fromLatin1(kHideCaptions[mark]),
                             [this, mark] { mnuHide_Click(mark); });
        a->setCheckable(true);
        mnuHide[static_cast<size_t>(mark)] = a;
    }
    addItem(mnuHideMenu, "mnuHideAll", QStringLiteral("Hide All Columns"), [this] { mnuHideAll_Click(true); });
    addItem(mnuHideMenu, "mnuUnhideAll", QStringLiteral("Unhide All Columns"), [this] { mnuHideAll_Click(false); });

    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));

    // "&Prize Money"
    auto* money = new QWidget;
    MSFlexGrid1 = new plat::GridView(money);
    MSFlexGrid1->setObjectName(QStringLiteral("MSFlexGrid1"));
    MSFlexGrid1->setAccessibleName(QStringLiteral("Prize money per team, bowler and sub"));
    // With the table's own Tab handling off, Tab leaves the grid for the next widget in the tab
    // order, which is how it reaches tabSimm.
    MSFlexGrid1->setTabKeyNavigation(false);
    // Without tracking, Qt reports mouse moves only while a button is held down.
    MSFlexGrid1->setMouseTracking(true);
    MSFlexGrid1->viewport()->setMouseTracking(true);
    MSFlexGrid1->setGrid(&Model.Grid);
    Text1 = makeBox(MSFlexGrid1, QStringLiteral("Text1"), QStringLiteral("Cell editor"));
    Text1->hide();
    tabSimm = makeBox(money, QStringLiteral("tabSimm"), QStringLiteral("Next cell"));
    // One pixel is enough for a widget whose job is to receive the focus from Tab. It must stay
    // shown and enabled, since Tab skips hidden and disabled widgets.
    tabSimm->setFixedSize(1, 1);
    Text4 = makeBox(money, QStringLiteral("Text4"), QStringLiteral("Misc description"));
    Text5 = makeBox(money, QStringLiteral("Text5"), QStringLiteral("Misc amount"));
    auto* totalCaption = plat::makeLabel(money, QStringLiteral("Label1"), QStringLiteral("Total"));
    Label2 = plat::makeLabel(money, QStringLiteral("Label2"), QString());
    Label2->setAccessibleName(QStringLiteral("Grand total"));
    Label2->setMinimumWidth(90);
    Label2->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    StatusBar1 = new QStatusBar(money);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    StatusBar1->showMessage(kHintStart);
    auto* moneyLayout = new QVBoxLayout(money);
    moneyLayout->addWidget(MSFlexGrid1, 1);
    auto* misc = new QHBoxLayout;
    misc->addWidget(tabSimm);
    misc->addWidget(Text4, 3);
    misc->addWidget(Text5, 1);
    misc->addWidget(totalCaption);
    misc->addWidget(Label2);
    moneyLayout->addLayout(misc);
    moneyLayout->addWidget(StatusBar1);
    SSTab1->addTab(money, QStringLiteral("&Prize Money"));

    // "&Configure Currency"
    auto* currency = new QWidget;
    Frame1 = new QGroupBox(currency);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    auto* table = new QGridLayout(Frame1);
    for (int side = 0; side < 2; ++side) {
        const int left = side * 3;
        table->addWidget(new QLabel(side == 0 ? QStringLiteral("Dollars") : QStringLiteral("Cents")), 0, left + 1);
        table->addWidget(new QLabel(QStringLiteral("Use")), 1, left);
        table->addWidget(new QLabel(QStringLiteral("Value")), 1, left + 2);
    }
    for (int i = 0; i < kDenominations; ++i) {
        const size_t k = static_cast<size_t>(i);
        // Two heading rows come first, then eight denominations to a side, each taking three grid
        // columns. Index 10, for example, goes to row 2 + 10 % 8 = 4, starting at column 3.
        const int row = 2 + i % 8;
        const int left = i < 8 ? 0 : 3;
        Check1[k] = plat::makeCheck(Frame1, QStringLiteral("Check1(%1)").arg(i), QString());
        Check1[k]->setTristate(true);
        Text2[k] = makeBox(Frame1, QStringLiteral("Text2(%1)").arg(i), QStringLiteral("Denomination %1 name").arg(i + 1));
        Text3[k] = makeBox(Frame1, QStringLiteral("Text3(%1)").arg(i), QStringLiteral("Denomination %1 value").arg(i + 1));
        Check1[k]->setAccessibleName(QStringLiteral("Use denomination %1").arg(i + 1));
        table->addWidget(Check1[k], row, left);
        table->addWidget(Text2[k], row, left + 1);
        table->addWidget(Text3[k], row, left + 2);
        // The model's numbers are not Qt's: the model has 1 for checked and 2 for partly checked,
        // Qt the other way round. A plain cast would swap the two.
        connect(Check1[k], &QCheckBox::stateChanged, this, [this, k](int state) {
            Model.Denominations[k].State = state == Qt::Checked ? 1 : state == Qt::PartiallyChecked ? 2 : 0;
        });
        // textEdited fires for the user's typing but not for setText, so showModel can fill these
        // boxes without writing back into the model.
        connect(Text2[k], &QLineEdit::textEdited, this, [this, k](const QString& t) { Model.Denominations[k].Name = t; });
        connect(Text3[k], &QLineEdit::textEdited, this, [this, k](const QString& t) { Model.Denominations[k].Value = t; });
        for (QWidget* w : {static_cast<QWidget*>(Check1[k]), static_cast<QWidget*>(Text2[k]), static_cast<QWidget*>(Text3[k])})
            w->installEventFilter(this);
    }
    StatusBar2 = new QStatusBar(currency);
    StatusBar2->setObjectName(QStringLiteral("StatusBar2"));
    StatusBar2->setSizeGripEnabled(false);
    StatusBar2->showMessage(kHintCurrency);
    auto* currencyLayout = new QVBoxLayout(currency);
    currencyLayout->addWidget(Frame1, 1);
    currencyLayout->addWidget(StatusBar2);
    SSTab1->addTab(currency, QStringLiteral("&Configure Currency"));
    // The dialog opens on the first tab, so the currency boxes start disabled; the handler below
    // enables them while tab 1 is showing.
    Frame1->setEnabled(false);
    connect(SSTab1, &QTabWidget::currentChanged, this, [this](int tab) { Frame1->setEnabled(tab == 1); });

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
    resize(900, 560);

    // The trap must directly follow the grid. With another widget between them, Tab would leave
    // the grid without stepping to the next cell.
    setTabOrder(MSFlexGrid1, tabSimm);
    setTabOrder(tabSimm, Text4);
    setTabOrder(Text4, Text5);

    // The grid is watched twice because the keys go to the view itself, while the mouse enters its
    // viewport.
    for (QWidget* w : {static_cast<QWidget*>(MSFlexGrid1), static_cast<QWidget*>(Text1), static_cast<QWidget*>(tabSimm),
                       static_cast<QWidget*>(Text4), static_cast<QWidget*>(Text5), static_cast<QWidget*>(Label2),
                       MSFlexGrid1->viewport()})
        w->installEventFilter(this);
    connect(MSFlexGrid1, &plat::GridView::pressed, this, [this](Qt::MouseButton button, int) {
        if (button == Qt::RightButton)
            mnuHideMenu->popup(QCursor::pos());
    });
    connect(MSFlexGrid1, &plat::GridView::moved, this, [this](int xTwips) {
        StatusBar1->showMessage(kHintGrid);
        // The limits themselves count as inside, so 1800 leaves the editor open and 1799 commits
        // it.
        if ((xTwips < kZoneLeft || xTwips > kZoneRight) && Text1->isVisible()) {
            // Taking the focus from the editor normally commits it through the FocusOut branch of
            // eventFilter. The call below then finds it hidden and returns at once; it does the
            // work when no focus event was sent.
            MSFlexGrid1->setFocus(Qt::MouseFocusReason);
            commitEditor();
        }
    });

    // Done last, because showModel writes into the widgets built above.
    OpenPrizeFund(Model);
    showModel();
}

frmPrizeFund3::~frmPrizeFund3()
{
    // Model is a member, so it is destroyed before the base class deletes the child widgets. The
    // view has to let go of the grid here, or it would outlive the grid it points to.
    MSFlexGrid1->setGrid(nullptr);
}

void frmPrizeFund3::showModel()
{
    // setChecked does not emit triggered, so restoring the ticks does not run mnuHide_Click.
    for (int mark = 0; mark < kPrizeHideMarks; ++mark)
        mnuHide[static_cast<size_t>(mark)]->setChecked(Model.Hide[static_cast<size_t>(mark)]);
    for (size_t k = 0; k < Model.Denominations.size(); ++k) {
        const Denomination& d = Model.Denominations[k];
        // Keeps setCheckState from sending the state straight back into the model.
        const QSignalBlocker block(Check1[k]);
        Check1[k]->setCheckState(d.State == 1 ? Qt::Checked : d.State == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
        Text2[k]->setText(d.Name);
        Text3[k]->setText(d.Value);
    }
    Text4->setText(Model.MiscDescription);
    Text5->setText(Model.MiscAmount);
    mnuOpenLast->setEnabled(Model.LastSessionAvailable);
    showGrandTotal();
    SSTab1->setCurrentIndex(0);
    SetTheFocus();
}

void frmPrizeFund3::showGrandTotal()
{
    Label2->setText(plat::Format(Model.GrandTotal, "#####.00"));
}

void frmPrizeFund3::SetTheFocus()
{
    // Row 0 and column 0 are not cells to type in, as openEditor shows, so the search starts from
    // 1, 1.
    int row = 1;
    int col = 1;
    FirstVisibleCell(Model.Grid, row, col);
    Model.Grid.setRow(row);
    Model.Grid.setCol(col);
    MSFlexGrid1->setFocus(Qt::OtherFocusReason);
    // Hidden after the focus has moved: if the editor held the focus, its text has by then been
    // committed to EditRow and EditCol, not to the cell just chosen.
    Text1->hide();
}

// The :: in the call is needed because this member hides the free function of the same name. The
// label shows Model.GrandTotal as that call leaves it; callers that also run ComputeGrandTotal
// must refresh it again.
void frmPrizeFund3::ComputeColumns()
{
    ::ComputeColumns(Model);
    showGrandTotal();
}

// Replaces the cell's content rather than extending it: the editor starts with the key that opened
// it and the cursor behind it. Typing 25 opens the editor with "2", and the "5" is then typed into
// the editor itself.
void frmPrizeFund3::openEditor(const QString& first)
{
    plat::Grid& g = Model.Grid;
    const int row = g.Row();
    const int col = g.Col();
    // Headings cannot be edited, and a width or height below 10 marks a hidden column or row. In
    // these cases the key has no effect.
    if (col < 1 || col >= kPrizeCols || g.ColWidth(col) < 10 || g.RowHeight(row) < 10 || row < 1)
        return;
    MSFlexGrid1->flush();
    const QModelIndex index = MSFlexGrid1->model()->index(MSFlexGrid1->viewRow(row), col);
    // Scrolling comes before visualRect, because it moves the rectangle that the editor is laid
    // over.
    static_cast<QTableWidget*>(MSFlexGrid1)->scrollTo(index);
    QRect cell = MSFlexGrid1->visualRect(index);
    // visualRect counts from the viewport, but the editor is a child of the view, so the
    // viewport's offset is added.
    cell.translate(MSFlexGrid1->viewport()->pos());
    Text1->setGeometry(cell);
    // The cell is remembered because the grid's current cell may have moved by the time the text
    // is committed.
    Model.EditRow = row;
    Model.EditCol = col;
    Text1->setText(first);
    Text1->show();
    Text1->raise();
    Text1->setFocus(Qt::OtherFocusReason);
    Text1->setCursorPosition(static_cast<int>(first.size()));
}

void frmPrizeFund3::commitEditor()
{
    // Returns at once when no editor is open, so callers need not check. isVisible is also false
    // while the dialog itself is hidden, so the commit has to come before any hiding.
    if (committing_ || !Text1->isVisible())
        return;
    // Hiding the editor below takes its focus away, and the resulting FocusOut would enter this
    // function a second time.
    committing_ = true;
    const QString typed = Text1->text();
    Text1->hide();
    plat::Grid& g = Model.Grid;
    g.setTextMatrix(Model.EditRow, Model.EditCol, PrizeCellFormat(Model.EditCol, typed));
    const int row = g.Row();
    // The recalculation runs with the edited row as the current one, and the cursor is then put
    // back. If row 4 was edited and the cursor is already on row 7, the grid is on row 4 for the
    // call and on row 7 afterwards.
    g.setRow(Model.EditRow);
    ::ComputeColumns(Model, &typed);
    g.setRow(row);
    showGrandTotal();
    committing_ = false;
}

void frmPrizeFund3::tabTrapStep()
{
    // ShiftDown is -1 for a backward step; anything else is brought to 0, a forward one.
    ShiftDown = ShiftDown == -1 ? int16_t(-1) : int16_t(0);
    const bool allHidden = !Model.colVisible(kPrizePerWin) && !Model.colVisible(kPrizePerLoss)
                           && !Model.colVisible(kPrizePlace) && !Model.colVisible(kPrizeHigh)
                           && !Model.colVisible(kPrizeOwed);
    commitEditor();
    // With these columns hidden there is nothing to step to sideways, so the cursor goes down one
    // row. In a grid of 20 rows it moves from 18 to 19 and then stays there.
    if (allHidden) {
        if (Model.Grid.Row() < Model.Grid.Rows() - 1)
            Model.Grid.setRow(Model.Grid.Row() + 1);
        MSFlexGrid1->setFocus(Qt::OtherFocusReason);
        return;
    }
    GridAtEnd = 0;
    // A true result from MoveGridCursor sends the focus on to Text4; otherwise it returns to the
    // grid. When PrizeTabTrap is not -1 the cursor stays where it is, and the assignment at the
    // end arms the trap for the next call.
    if (PrizeTabTrap == -1 && MoveGridCursor(Model.Grid, ShiftDown == -1))
        GridAtEnd = -1;
    if (GridAtEnd == -1)
        Text4->setFocus(Qt::TabFocusReason);
    else if (MSFlexGrid1->isVisible())
        MSFlexGrid1->setFocus(Qt::OtherFocusReason);
    PrizeTabTrap = -1;
}

// True means the key is used up. False lets the grid handle it, as with the arrow keys.
bool frmPrizeFund3::gridKey(QKeyEvent* key)
{
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    if (enter) {
        ShiftDown = (key->modifiers() & Qt::ShiftModifier) ? int16_t(-1) : int16_t(0);
        tabTrapStep();
        ShiftDown = 0;
        return true;
    }
    if (key->key() == Qt::Key_Backspace && key->modifiers() == Qt::ShiftModifier) {
        // Sets the direction without moving. The next Tab into tabSimm then steps backward, while
        // Enter sets the direction afresh from its own Shift state.
        ShiftDown = -1;
        return true;
    }
    const QString text = key->text();
    // One printable ASCII character, space included, starts an edit. Ctrl and Alt combinations are
    // left alone so that menu shortcuts still work.
    if (text.size() == 1 && text[0].unicode() >= 32 && text[0].unicode() <= 126
        && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        openEditor(text);
        return true;
    }
    return false;
}

// Runs before the watched widget gets the event. The mouse and focus branches only look on and let
// the event continue; key presses are the ones that may be stopped by returning true.
bool frmPrizeFund3::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::Enter) {
        if (watched == Label2)
            StatusBar1->showMessage(kHintTotal);
        else if (watched == Text4)
            StatusBar1->showMessage(kHintDescription);
        else if (watched == Text5)
            StatusBar1->showMessage(kHintMisc);
        else if (watched == MSFlexGrid1 || watched == MSFlexGrid1->viewport())
            StatusBar1->showMessage(kHintGrid);
        else
            for (size_t k = 0; k < Check1.size(); ++k) {
                if (watched == Check1[k])
                    StatusBar2->showMessage(kHintCheck);
                else if (watched == Text2[k])
                    StatusBar2->showMessage(kHintName);
                else if (watched == Text3[k])
                    StatusBar2->showMessage(kHintValue);
            }
    }
    if (type == QEvent::FocusIn) {
        // Only a forward Tab makes a step. Shift+Tab arrives with another focus reason, so the
        // focus can pass back over the trap to the grid.
        if (watched == tabSimm && static_cast<QFocusEvent*>(event)->reason() == Qt::TabFocusReason) {
            // Moved on in the focus event itself, so that keys typed right after Tab reach the
            // cell the trap moves to and never the trap.
            tabTrapStep();
        } else if (watched == Text4 || watched == Text5) {
            // From the keyboard the text is selected at once, so keys typed right after the move
            // replace it in order; after a click once the click has placed the cursor.
            auto* box = static_cast<QLineEdit*>(watched);
            if (static_cast<QFocusEvent*>(event)->reason() != Qt::MouseFocusReason)
                box->selectAll();
            else
                QTimer::singleShot(0, box, [box] { box->selectAll(); });
        }
    }
    if (type == QEvent::FocusOut) {
        // Clicking elsewhere therefore keeps what was typed, just as Enter does.
        if (watched == Text1 && !committing_)
            commitEditor();
        else if (watched == Text5) {
            // The amount must be in the model before the sums are made. The label is set again at
            // the end because ComputeColumns showed it before ComputeGrandTotal had run.
            Model.MiscAmount = Text5->text();
            ComputeColumns();
            ComputeGrandTotal(Model);
            showGrandTotal();
        } else if (watched == Text4)
            Model.MiscDescription = Text4->text();
    }
    if (type == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        // Esc closes the dialog even from inside the cell editor, and the typed text is not
        // dropped: done commits it before the dialog is hidden.
        if (key->key() == Qt::Key_Escape && watched != this) {
            reject();
            return true;
        }
        if (watched == MSFlexGrid1)
            return gridKey(key);
        if (watched == Text1 && enter) {
            ShiftDown = (key->modifiers() & Qt::ShiftModifier) ? int16_t(-1) : int16_t(0);
            tabTrapStep();
            ShiftDown = 0;
            return true;
        }
        if (watched == Text4 && enter) {
            Model.MiscDescription = Text4->text();
            // Any reason other than the mouse makes the FocusIn branch select the whole amount,
            // ready to be typed over.
            Text5->setFocus(Qt::TabFocusReason);
            return true;
        }
        if (watched == Text5) {
            if (enter) {
                // Moving the focus also triggers the FocusOut branch, which stores the amount and
                // brings the totals up to date.
                Command1->setFocus(Qt::TabFocusReason);
                return true;
            }
            const QString text = key->text();
            // Keys without text, such as the arrows, pass. Backspace is tested apart because it
            // carries a control character as its text.
            const bool navigation = text.isEmpty() && key->key() != Qt::Key_Backspace;
            const bool allowed = key->key() == Qt::Key_Backspace
                                 || (text.size() == 1 && (text[0].isDigit() || text[0] == u'-' || text[0] == u'.'));
            if (!allowed && !navigation) {
                BeepUser();
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmPrizeFund3::mnuNew_Click()
{
    // An editor left open would later write its old text into the newly loaded grid.
    commitEditor();
    LoadGrid(Model);
    ComputeGrandTotal(Model);
    showGrandTotal();
    SetTheFocus();
}

void frmPrizeFund3::mnuOpenLast_Click()
{
    commitEditor();
    // The two loads and the hides work on the model alone. showModel comes last so that the ticks,
    // boxes and total show the final result.
    LoadPrize(Model);
    ApplyColumnHides(Model);
    ApplyRowHides(Model);
    LoadWorkingCopy(Model);
    ComputeGrandTotal(Model);
    showModel();
}

void frmPrizeFund3::mnuSave_Click()
{
    commitEditor();
    Model.MiscDescription = Text4->text();
    Model.MiscAmount = Text5->text();
    // A successful save makes this session available to reopen at once. After a failed one the
    // menu item stays as it was, and SavePrize runs in either case.
    if (SaveWorkingCopy(Model))
        mnuOpenLast->setEnabled(true);
    SavePrize(Model);
}

// The misc boxes reach the model when they lose the focus, but a menu handler can run while one of
// them still has it, so they are copied here as well.
void frmPrizeFund3::takeEdits()
{
    commitEditor();
    Model.MiscDescription = Text4->text();
    Model.MiscAmount = Text5->text();
}

void frmPrizeFund3::showPrintout(int16_t kind, const QString& name)
{
    // A plain hide() would end the modal loop of a QDialog and with it the whole prize fund
    // session.
    HideKeepingLoop(*this);
    ReportIsText = -1;
    ReportName = name;
    PrintoutNo = kind;
    // A cancel left by an earlier dialog is no answer to this printout.
    RetCode = 0;
    ShowReport();
    show();
}

void frmPrizeFund3::mnuMoney_Click()
{
    takeEdits();
    if (PrintMoney(Model))
        showPrintout(31, QStringLiteral("BreakDownMoney"));
}

void frmPrizeFund3::mnuSingleLabels_Click()
{
    takeEdits();
    HideKeepingLoop(*this);
    ShowPrinterOptions(this);
    // ShowPrinterOptions presets 27, so only its OK gets past this test; after a cancel no labels
    // are built.
    if (RetCode != 27)
        SendToPort(PrinterName, PrintSingleWideLabels(Model));
    show();
}

void frmPrizeFund3::mnuAvery_Click()
{
    takeEdits();
    // Set before the labels are prepared, so both hold the label report's values even when
    // PrepareAveryLabels returns false and showPrintout is skipped.
    ReportName = QStringLiteral("Label5160");
    PrintoutNo = 12;
    if (PrepareAveryLabels(Model))
        showPrintout(12, QStringLiteral("Label5160"));
    // Runs whether or not there were labels to show, and after showPrintout, so the file is not
    // removed before the report has been called.
    RemoveLabelFile();
}

void frmPrizeFund3::mnuHide_Click(int mark)
{
    commitEditor();
    // Qt flips a checkable action before it emits triggered, so isChecked already gives the new
    // state.
    Model.Hide[static_cast<size_t>(mark)] = mnuHide[static_cast<size_t>(mark)]->isChecked();
    if (mark <= kHideCharges)
        ApplyColumnHides(Model);
    else
        ApplyRowHides(Model);
    ComputeColumns();
    ComputeGrandTotal(Model);
    showGrandTotal();
    // The current cell may be among those just hidden, so the cursor is placed on a visible one
    // again.
    SetTheFocus();
}

void frmPrizeFund3::mnuHideAll_Click(bool hide)
{
    commitEditor();
    HideAllColumns(Model, hide);
    // The ticks of the column marks are brought into line by hand. This does not run
    // mnuHide_Click, and the marks for teams, bowlers and subs keep their state.
    for (int mark = kHideWins; mark <= kHideCharges; ++mark)
        mnuHide[static_cast<size_t>(mark)]->setChecked(hide);
    ComputeColumns();
    SetTheFocus();
    // After showing everything the cursor goes to column 1, whichever column SetTheFocus picked.
    if (!hide)
        Model.Grid.setCol(1);
}

void frmPrizeFund3::Command1_Click()
{
    // The working copy has to be written here, because done, which accept leads to, calls
    // SavePrize but not SaveWorkingCopy.
    mnuSave_Click();
    accept();
}

void frmPrizeFund3::Command2_Click()
{
    reject();
}

void frmPrizeFund3::Command3_Click()
{
    ShowHelpTopic(kHelpPrizeFund);
}

// Both accept and reject end here, so a cancelled dialog saves the prize file too. The edits are
// taken in before QDialog::done hides the window, since commitEditor ignores an editor that is not
// visible.
void frmPrizeFund3::done(int result)
{
    // A second call while closing must not save again; it just goes through to the base class.
    if (!closing_) {
        closing_ = true;
        commitEditor();
        Model.MiscDescription = Text4->text();
        Model.MiscAmount = Text5->text();
        SavePrize(Model);
        RetCode = 0;
    }
    QDialog::done(result);
}

void ShowPrizeFund3()
{
    frmPrizeFund3 form;
    plat::RunModal(form);
    // A cancelled port dialog leaves 27 behind, which must not reach the caller as the result of
    // this one.
    RetCode = 0;
}
