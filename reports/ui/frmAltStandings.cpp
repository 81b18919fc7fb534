/*
 * Lets the user mark and order the sections of the alternate standing sheet before it is printed.
 * The rows of List1 are the working data: they are read from the stored recipe, marked with a
 * leading ">", moved as whole lines and written back by SaveMenu. The toolbar writes the colour
 * and stop choices into LeagueConst as soon as a button is pressed, while the bypass box is stored
 * only together with the recipe. ShowAltStandings runs the dialog modally, and the menu code then
 * reads the outcome from RetCode, where 27 means it was not accepted.
 */
#include "reports/ui/frmAltStandings.h"

#include "core/State.h"
#include "core/ui/FormSlot.h"
#include "core/ui/WindowServices.h"
#include "core/ui/frmTenvoraNx.h"
#include "editor/EditorDialogs.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Modal.h"
#include "reports/AltStandingSheet.h"
#include "reports/ui/frmConfigureAltStandings.h"
#include "reports/ui/frmEditor.h"
#include "reports/ui/frmMostImproved.h"
#include "reports/ui/frmNewsPaper.h"
#include "reports/ui/frmPrcpOptions.h"
#include "reports/ui/frmTopAverages.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <map>

namespace {

FormSlot<frmAltStandings> slot;

constexpr int kHelpTopic = 440;

// The texts are read as Latin-1. The "&" in a caption marks its Alt key and is removed where the
// caption serves as object name and accessible name.
struct ToolbarButton {
    const char* caption;
    const char* tooltip;
    const char* status;
};

// The order is fixed by use: entry i - 1 belongs to button i, and Toolbar1_ButtonClick, the
// checkable range 3 to 6 and the move range 7 to 10 all go by that position. A button inserted in
// the middle shifts every one of them.
const ToolbarButton kToolbar[10] = {
    {"E&xit", "Exits this form", "Exits the alternate standing sheet and returns to the main menu"},
    {"C&lear", "Clears all selected checkmarks from the list",
        "Restores the list of items to print, to no items selected"},
    {"&Color", "Prints the alternate standing sheets in color", "Sets the printouts to always print in color"},
    {"&No Color", "Prints the alternate standing sheets in black and white",
        "Sets the printouts to always print in black and white"},
    {"&Go", "Does not stop for any options before going to the editor", "Never stops to change options before printing"},
    {"&Stop", "Stops and asks for options on different printouts.",
        "Stops for each selected item and allows changes to each selected option before printing"},
    {"&Up", "Click to move selected list item up one row",
        "Moves the selected item on the list box up one row. Select or desect item with space bar"},
    {"&Down", "Click to move selected list item down one row",
        "Moves the selected item on the list box down one row. Select or desect item with space bar"},
    {"&Top", "Click to move selected list item to the top",
        "Moves the selected item on the list box to the top. Select or desect item with space bar"},
    {"&Bottom", "Click to move selected list item to the bottom",
        "Moves the selected item on the list box to the bottom. Select or desect item with space bar"},
};

// The status text of each control, shown in the status bar while the mouse is over it (for Cancel
// when a mouse button goes down on it).
const char* const kStatusProperty = "tnxStatusText";

void setStatusText(QWidget* w, const char* text)
{
    w->setProperty(kStatusProperty, QString::fromLatin1(text));
}

QString statusText(const QObject* w)
{
    // A widget without the property gives an empty string, which the event filter takes as "leave
    // the status bar as it is".
    return w->property(kStatusProperty).toString();
}

// An empty row counts as not selected, so a caller may touch the first character of a row once
// this has returned true.
bool IsSelected(const QString& item)
{
    return item.startsWith(u'>');
}

} // namespace

// Builds every control once, in the order create, connect, tab order, layout. The league's
// settings are not read here: Form_Load sets the buttons and the box, and the first showEvent
// fills the list.
frmAltStandings::frmAltStandings()
    : QDialog(MainFormIfLoaded(), Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmAltStandings"));
    setWindowTitle(QStringLiteral("Alternate Standing Sheet"));

    Toolbar1 = new QToolBar(this);
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    Toolbar1->setAccessibleName(QStringLiteral("Alternate standing sheet tools"));
    // Buttons are numbered from 1, so the table is read one lower: i = 7 takes kToolbar[6], "&Up",
    // and is stored in Buttons[7].
    for (int i = 1; i <= 10; ++i) {
        const ToolbarButton& b = kToolbar[i - 1];
        auto* button = new QToolButton(Toolbar1);
        // Each button's key is its caption.
        button->setObjectName(QString::fromLatin1(b.caption).remove(u'&'));
        button->setText(QString::fromLatin1(b.caption));
        button->setAccessibleName(QString::fromLatin1(b.caption).remove(u'&'));
        button->setToolTip(QString::fromLatin1(b.tooltip));
        button->setToolButtonStyle(Qt::ToolButtonTextOnly);
        // Reached by Tab too, so the keyboard alone can press every button.
        button->setFocusPolicy(Qt::StrongFocus);
        // Only colour, no colour, go and stop stay down when pressed; the others act once and
        // spring back.
        button->setCheckable(i >= 3 && i <= 6);
        setStatusText(button, b.status);
        Toolbar1->addWidget(button);
        Buttons[static_cast<size_t>(i)] = button;
        // The number is captured by value because the loop variable is gone by the time a click
        // arrives.
        connect(button, &QToolButton::clicked, this, [this, i] { Toolbar1_ButtonClick(i); });
    }
    // A button group is exclusive by default, so pressing one button releases its partner. Two
    // groups are needed: in a single one, choosing a colour would release the go or stop button.
    colourPair_ = new QButtonGroup(this);
    colourPair_->addButton(Buttons[3]);
    colourPair_->addButton(Buttons[4]);
    modePair_ = new QButtonGroup(this);
    modePair_->addButton(Buttons[5]);
    modePair_->addButton(Buttons[6]);

    List1 = new QListWidget(this);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setAccessibleName(QStringLiteral("Items to print"));
    List1->setToolTip(QStringLiteral("Only items starting with a > will print, Select with Space bar or Enter"));
    setStatusText(List1, "Double click any item to select it and move it up to the next position. Unchecked items won't print");
    // Measured in the list's own font, so a long caption still fits when the system font is
    // larger; the 40 pixels leave room beyond the text.
    List1->setMinimumWidth(List1->fontMetrics().horizontalAdvance(QStringLiteral("> Print High Games, Teams and Bowlers")) + 40);
    List1->setMinimumHeight(List1->fontMetrics().height() * 15);

    Label1 = plat::makeLabel(this, QStringLiteral("Label1"), QStringLiteral("0"));
    Label1->setAccessibleName(QStringLiteral("Items Selected"));
    Label2 = plat::makeLabel(this, QStringLiteral("Label2"), QStringLiteral("Items Selected"));

    Check1 = plat::makeCheck(this, QStringLiteral("Check1"), QStringLiteral("Always bypass this form when printing"));
    setStatusText(Check1,
        "Bypass this screen and go directly to the printouts. (Modify from the Config Alt Standings Menu)");

    Command1 = plat::makeButton(this, QStringLiteral("Command1"), QStringLiteral("&OK"));
    Command1->setToolTip(QStringLiteral("Accepts the changes made to the order of the printout"));
    setStatusText(Command1, "Completes this screen and prints what you and how you configured the alternate standing sheet");
    // OK stays off until CaptionCount finds a selected row, since that method only ever turns it
    // on.
    Command1->setEnabled(false);
    Command2 = plat::makeButton(this, QStringLiteral("Command2"), QStringLiteral("&Cancel"));
    Command2->setToolTip(QStringLiteral("Returns you to the main menu"));
    setStatusText(Command2, "Cancels this screen and returns you to the main menu");
    Command3 = plat::makeButton(this, QStringLiteral("Command3"), QStringLiteral("&Help"));
    Command3->setToolTip(QStringLiteral("Brings up the help screen"));
    setStatusText(Command3, "Brings up the help engine and offers more information on this screen");

    Frame1 = new QGroupBox(QStringLiteral("[ Modify Options Before Printing ]"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    // The option buttons are created inside the frame, and each gets its status text along with
    // its caption.
    const auto option = [this](const char* name, const char* caption, const char* status) {
        QPushButton* b = plat::makeButton(Frame1, QString::fromLatin1(name), QString::fromLatin1(caption));
        setStatusText(b, status);
        return b;
    };
    Command5 = option("Command5", "Add Comments and Change Lane Schedules",
        "This will bring up the comment editor to allow comments on the standing sheets");
    Command6 = option("Command6", "Modify 175, 200, 500, 600 Games/Series",
        "Allows you to select what and how you print the number of 175, 200, 500, 600,700 series");
    Command7 = option("Command7", "Modify Top Averages", "Lets you change how many top averages you print");
    Command8 = option("Command8", "Modify Recap Sheets", "Lets you change how you print the recap sheets");
    Command10 = option("Command10", "Modify News Paper Report", "Lets you change the news paper report before printing");
    Command11 = option("Command11", "Most Improved Bowler",
        "Lets you change some items on the most improved bowler before printing");
    Command12 = option("Command12", "Change Editors", "Gives you the option to change the editor you use for printing");

    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setAccessibleName(QStringLiteral("Status"));
    StatusBar1->setSizeGripEnabled(false);

    connect(List1, &QListWidget::itemDoubleClicked, this, [this] { List1_Select(); });
    connect(List1, &QListWidget::currentRowChanged, this, [this] { List1_Click(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    connect(Command5, &QPushButton::clicked, this, [this] { Command5_Click(); });
    connect(Command6, &QPushButton::clicked, this, [this] { Command6_Click(); });
    connect(Command7, &QPushButton::clicked, this, [this] { Command7_Click(); });
    connect(Command8, &QPushButton::clicked, this, [this] { Command8_Click(); });
    connect(Command10, &QPushButton::clicked, this, [this] { Command10_Click(); });
    connect(Command11, &QPushButton::clicked, this, [this] { Command11_Click(); });
    connect(Command12, &QPushButton::clicked, this, [this] { Command12_Click(); });

    // The form sees every key first (the old KeyPreview), and the status texts follow the mouse.
    for (QWidget* w : std::initializer_list<QWidget*> {List1, Check1, Command1, Command2, Command3, Command5, Command6,
             Command7, Command8, Command10, Command11, Command12})
        w->installEventFilter(this);
    for (int i = 1; i <= 10; ++i)
        Buttons[static_cast<size_t>(i)]->installEventFilter(this);

    // The keyboard's road: the list, the bypass box, OK, Cancel, Help, the options, the toolbar.
    QWidget* order[] = {List1, Check1, Command1, Command2, Command3, Command5, Command6, Command7, Command8, Command10,
        Command11, Command12};
    // Each call links one pair, so the loop stops one short of the end: 12 controls need 11 links.
    // The next call joins the last option button to the toolbar's own chain.
    for (size_t i = 0; i + 1 < std::size(order); ++i)
        setTabOrder(order[i], order[i + 1]);
    setTabOrder(Command12, Buttons[1]);
    for (int i = 1; i < 10; ++i)
        setTabOrder(Buttons[static_cast<size_t>(i)], Buttons[static_cast<size_t>(i + 1)]);

    auto* count = new QHBoxLayout;
    count->addWidget(Label1);
    count->addWidget(Label2);
    count->addStretch();
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Command1);
    buttons->addWidget(Command2);
    buttons->addWidget(Command3);
    auto* left = new QVBoxLayout;
    left->addWidget(List1);
    left->addLayout(count);
    left->addLayout(buttons);
    auto* options = new QVBoxLayout(Frame1);
    // Check1 was created as a child of the dialog; adding it to the frame's layout makes the frame
    // its parent.
    for (QWidget* w : std::initializer_list<QWidget*> {Command5, Command6, Command7, Command8, Command10, Command11,
             Command12, Check1})
        options->addWidget(w);
    options->addStretch();
    auto* middle = new QHBoxLayout;
    middle->addLayout(left);
    middle->addWidget(Frame1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Toolbar1);
    layout->addLayout(middle);
    layout->addWidget(StatusBar1);
}

// Puts the league's stored choices on the buttons. setChecked does not emit clicked, so
// Toolbar1_ButtonClick does not run and nothing is written back to LeagueConst.
void frmAltStandings::Form_Load()
{
    // Cleared first, so that any way of closing other than an accepted OK counts as a cancel in
    // done().
    OkFlag = false;
    Buttons[LeagueConst.AltStandingsSet == 1 ? 5 : 6]->setChecked(true);
    Buttons[LeagueConst.ColorStandings == 1 ? 3 : 4]->setChecked(true);
    Buttons[7]->setEnabled(false);
    Check1->setChecked(LeagueConst.AltStandingsOn == 1);
}

// Centring, filling and focusing happen at the first show only; a later show of the same dialog
// keeps its position and the rows as the user left them.
void frmAltStandings::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (shown_)
        return;
    shown_ = true;
    if (const QScreen* s = screen())
        move(s->availableGeometry().center() - rect().center());
    Form_Activate();
    List1->setFocus(Qt::OtherFocusReason);
}

// Fills the list from the stored recipe, or from the default one when it cannot be read. It runs
// at the first show and again after each option dialog.
void frmAltStandings::Form_Activate()
{
    QStringList recipe;
    if (!ReadMenuRecipe(recipe)) {
        FillDefaultMenu();
        return;
    }
    // Clearing and filling would otherwise report row changes, and List1_Click would switch the
    // move buttons for rows that are about to go.
    const QSignalBlocker quiet(List1);
    List1->clear();
    for (const QString& line : recipe)
        if (!line.trimmed().isEmpty())
            List1->addItem(line);
    CaptionCount();
}

void frmAltStandings::FillDefaultMenu()
{
    const QSignalBlocker quiet(List1);
    List1->clear();
    List1->addItems(DefaultMenuRecipe());
    Label1->setText(QStringLiteral("0"));
    CaptionCount();
}

// Both ends are included, and the numbers must lie within 1 to 10 because the array is indexed
// without a check.
void frmAltStandings::setButtonsEnabled(int first, int last, bool enabled)
{
    for (int i = first; i <= last; ++i)
        Buttons[static_cast<size_t>(i)]->setEnabled(enabled);
}

// Counts the rows that will print and adjusts the buttons to match. With none, the move buttons go
// off but OK is left alone, so a caller that may have removed the last mark disables OK
// beforehand, as ToggleMenuItem does.
void frmAltStandings::CaptionCount()
{
    int count = 0;
    // The test is narrower than IsSelected: the "P" must follow the mark directly, so ">Print" is
    // counted and "> Print" is not.
    for (int i = 0; i < List1->count(); ++i)
        if (List1->item(i)->text().startsWith(QStringLiteral(">P")))
            ++count;
    if (count == 0)
        setButtonsEnabled(7, 10, false);
    else
        Command1->setEnabled(true);
    Label1->setText(QString::number(count));
}

// Adds or removes the mark on the current row, then brings the selected rows to the front. With no
// current row only the sorting and counting are done.
void frmAltStandings::ToggleMenuItem()
{
    // Turned off before the change; CaptionCount turns it on again if at least one selected row
    // remains.
    Command1->setEnabled(false);
    QListWidgetItem* item = List1->currentItem();
    if (item) {
        QString text = item->text();
        if (IsSelected(text)) {
            // The mark becomes a blank and all leading blanks are then cut, so ">Print" and ">
            // Print" both end as "Print". The row must begin with its own letter again for the
            // sort below and for the next count.
            text[0] = u' ';
            qsizetype b = 0;
            while (b < text.size() && text[b] == u' ')
                ++b;
            text = text.mid(b);
        } else {
            text.prepend(u'>');
        }
        item->setText(text);
    }
    // One exchange pass on the first characters: ">" sorts before "P", so the selected items come
    // first in their order; the unselected ones follow as the exchanges leave them.
    const int n = List1->count();
    // With the rows P1, P2, >P3, the first round exchanges rows 0 and 2 and gives >P3, P2, P1: the
    // selected row leads, and the unselected ones have changed their order.
    for (int j = 0; j < n; ++j)
        for (int k = j + 1; k < n; ++k) {
            QListWidgetItem* upper = List1->item(j);
            QListWidgetItem* lower = List1->item(k);
            if (upper->text().left(1) > lower->text().left(1)) {
                // Only the texts change places. The items stay put, so the current row keeps its
                // number even though another section may now stand on it.
                const QString swap = upper->text();
                upper->setText(lower->text());
                lower->setText(swap);
            }
        }
    CaptionCount();
}

// Toggles and then steps down one row, so that repeated presses of Space or Enter work through the
// list. On the last row the selection stays where it is.
void frmAltStandings::List1_Select()
{
    ToggleMenuItem();
    const int row = List1->currentRow();
    if (row >= 0 && row < List1->count() - 1)
        List1->setCurrentRow(row + 1);
}

// Fits the move buttons to the new position: no Up on the first row, no Down on the last. It also
// runs when code changes the current row, as MoveUp and MoveDown do.
void frmAltStandings::List1_Click()
{
    const int row = List1->currentRow();
    // The row is -1 when the list has no current item, for instance while it is empty.
    if (row < 0)
        return;
    if (row != 0)
        setButtonsEnabled(7, 10, true);
    else
        Buttons[7]->setEnabled(false);
    Buttons[8]->setEnabled(row != List1->count() - 1);
}

// Stores all rows, marked or not, so the order of the unselected sections is kept too. False means
// the recipe was not written, and the bypass setting then keeps its old value.
bool frmAltStandings::SaveMenu()
{
    QStringList lines;
    for (int i = 0; i < List1->count(); ++i)
        lines << List1->item(i)->text();
    if (!WriteMenuRecipe(lines))
        return false;
    LeagueConst.AltStandingsOn = Check1->isChecked() ? 1 : 0;
    return true;
}

void frmAltStandings::MoveUp()
{
    Buttons[8]->setEnabled(true);
    const int row = List1->currentRow();
    if (row <= 0) {
        Buttons[7]->setEnabled(false);
        return;
    }
    // takeItem hands the item over to the caller and insertItem gives it back to the list, so
    // nothing may return between the two. From row 3 the item goes in at row 2.
    QListWidgetItem* item = List1->takeItem(row);
    List1->insertItem(row - 1, item);
    // Removing the item made a neighbour current; this puts the selection back on the moved item,
    // which MoveTop relies on to repeat the step.
    List1->setCurrentRow(row - 1);
}

void frmAltStandings::MoveDown()
{
    Buttons[7]->setEnabled(true);
    const int row = List1->currentRow();
    if (row < 0)
        return;
    if (row == List1->count() - 1) {
        Buttons[8]->setEnabled(false);
        return;
    }
    QListWidgetItem* item = List1->takeItem(row);
    // Counted after the removal: taking row 2 moves the old row 3 up to 2, so inserting at 3
    // places the item just behind it.
    List1->insertItem(row + 1, item);
    List1->setCurrentRow(row + 1);
}

void frmAltStandings::MoveTop()
{
    // Each MoveUp lowers the current row by one, so row 3 takes three steps. With no current row
    // the loop does not start.
    while (List1->currentRow() > 0)
        MoveUp();
    Buttons[8]->setEnabled(true);
    Buttons[7]->setEnabled(false);
}

void frmAltStandings::MoveBottom()
{
    // The lower bound matters: without a current row, -1 would still be less than the last row
    // while MoveDown changes nothing, and the loop would not end.
    while (List1->currentRow() >= 0 && List1->currentRow() < List1->count() - 1)
        MoveDown();
    Buttons[7]->setEnabled(true);
    Buttons[8]->setEnabled(false);
}

// The numbers are those given in the constructor. The colour and stop choices go straight into
// LeagueConst, and leaving by Cancel does not take them back.
void frmAltStandings::Toolbar1_ButtonClick(int index)
{
    switch (index) {
    case 1: Command2_Click(); break;
    case 2:
        Command1->setEnabled(false);
        FillDefaultMenu();
        // The cleared list is stored at once, so it stays cleared even if the dialog is cancelled
        // afterwards.
        SaveMenu();
        // Refilling leaves the list without a current row, and its signals were blocked, so
        // List1_Click has not adjusted these buttons.
        setButtonsEnabled(7, 10, false);
        break;
    case 3: LeagueConst.ColorStandings = 1; break;
    case 4: LeagueConst.ColorStandings = 0; break;
    case 5: LeagueConst.AltStandingsSet = 1; break;
    case 6: LeagueConst.AltStandingsSet = 0; break;
    case 7: MoveUp(); break;
    case 8: MoveDown(); break;
    case 9: MoveTop(); break;
    case 10: MoveBottom(); break;
    default: break;
    }
    // A pair shows the one just pressed, whatever the click did to it.
    if (index >= 3 && index <= 6)
        Buttons[static_cast<size_t>(index)]->setChecked(true);
}

// Accepts the dialog. The steps are ordered: the recipe must be written before anything is marked
// as accepted, and OkFlag must be set before done(), which reads it.
void frmAltStandings::Command1_Click()
{
    if (!Command1->isEnabled())
        return;
    RetCode = 0;
    // A recipe that could not be written keeps the dialog open: the user was told, and the
    // sheet must not print an order other than the one on the screen.
    if (!SaveMenu())
        return;
    SkipEditorCancel = 0;
    OkFlag = true;
    done(QDialog::Accepted);
}

void frmAltStandings::Command2_Click()
{
    OkFlag = false;
    // Calls done() and not reject(), because reject() is overridden to come back here.
    done(QDialog::Rejected);
}

void frmAltStandings::Command3_Click()
{
    ShowHelpTopic(kHelpTopic);
}

// Runs one of the option dialogs and then refills the list from the stored recipe. The RetCode
// such a dialog leaves behind does not count: OK sets it to 0 and every other way out sets it to
// 27.
void frmAltStandings::runOptionDialog(void (*show)())
{
    show();
    Form_Activate();
}

void frmAltStandings::Command5_Click()
{
    runOptionDialog(ShowCommentEditorForm);
}

void frmAltStandings::Command6_Click()
{
    runOptionDialog(ShowConfigureAltStandingsForm);
}

void frmAltStandings::Command7_Click()
{
    runOptionDialog(ShowTopAveragesForm);
}

void frmAltStandings::Command8_Click()
{
    // The lambda captures nothing, which is what lets it convert to the plain function pointer
    // that runOptionDialog takes.
    runOptionDialog([] {
        // As from the Configure menu: the options are set for later recaps, and the choices the
        // dialog makes for a recap about to be written go back before the unload writes them.
        const int16_t useNicknames = LeagueConst.UseNicknames;
        const int16_t bowlersBySchedule = LeagueConst.BowlersBySchedule;
        RetCode = 0;
        ShowPrcpOptions();
        LeagueConst.UseNicknames = useNicknames;
        LeagueConst.BowlersBySchedule = bowlersBySchedule;
        PrintAsBowled = 0;
        UnloadPrcpOptions();
    });
}

void frmAltStandings::Command10_Click()
{
    runOptionDialog(ShowNewsPaper);
}

void frmAltStandings::Command11_Click()
{
    runOptionDialog(ShowMostImproved);
}

void frmAltStandings::Command12_Click()
{
    runOptionDialog(ShowNameEditor);
}

// The window's close box and Qt's own handling of Esc arrive here, so they end the same way as the
// Cancel button.
void frmAltStandings::reject()
{
    Command2_Click();
}

// The common way out for OK and Cancel. The menu code that opened the dialog prints no sheet when
// it finds 27.
void frmAltStandings::done(int result)
{
    if (!OkFlag)
        RetCode = 27;
    SplitAsked = 0;
    QDialog::done(result);
}

// Sees the events of the list, the box and the buttons before they do. Returning true ends the
// event here; everything else goes on to the control itself.
bool frmAltStandings::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Left to Qt so that Alt with an underlined letter still works. Shift and the keypad flag
        // are not tested, since the keypad's Enter carries that flag.
        if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
            break;
        switch (key->key()) {
        case Qt::Key_Escape: Command2_Click(); return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (watched == List1) {
                List1_Select();
            } else if (auto* button = qobject_cast<QAbstractButton*>(watched); button && !qobject_cast<QCheckBox*>(watched)) {
                button->click();
            } else {
                // On the bypass box Enter moves to the next control and does not change the tick.
                // Taking the key here also keeps QDialog from pressing its default button.
                focusNextPrevChild(true);
            }
            return true;
        // The list needs its own handling for Space; buttons and the box already react to it by
        // themselves.
        case Qt::Key_Space:
            if (watched == List1) {
                List1_Select();
                return true;
            }
            break;
        default: break;
        }
        break;
    }
    // This is the mouse pointer entering a control, not the Enter key. The message has no time
    // limit, so it stays until another one replaces it.
    case QEvent::Enter:
        if (watched != Command2 && !statusText(watched).isEmpty())
            StatusBar1->showMessage(statusText(watched));
        break;
    case QEvent::MouseButtonPress:
        if (watched == Command2)
            StatusBar1->showMessage(statusText(watched));
        break;
    default: break;
    }
    return QDialog::eventFilter(watched, event);
}

// Returns nothing: the outcome is in RetCode, LeagueConst and the stored recipe, so the form can
// be unloaded as soon as it closes.
void ShowAltStandings()
{
    plat::RunModal(slot.get());
    slot.unload();
}

frmAltStandings* AltStandingsIfLoaded()
{
    return slot.ifLoaded();
}
