/*
 * Shows the season's schedule in a grid with boxes for start date, weeks, current week and days
 * between, and lets the user edit it by mouse, keyboard, pop-up menus and calendar. The Schedule
 * member holds the data and makes the decisions: handlers copy a box's text into it, call it, then
 * copy the result back with ShowBoxes and ShowButtons. The event filter drives the checks made
 * when a box loses the focus, and the flags filling_ and checking_ keep these updates from setting
 * each other off. leave records the outcome before closing, so ShowSchedule can act on it
 * afterwards. The free functions at the end reach the dialog through one shared slot, sometimes
 * without showing it.
 */
#include "setup/ui/frmSchedule.h"

#include "core/Schedule.h"
#include "core/State.h"
#include "core/ui/FormSlot.h"
#include "core/ui/WindowServices.h"
#include "platform/Messages.h"
#include "platform/Twips.h"
#include "platform/ui/Controls.h"
#include "platform/ui/GridView.h"
#include "platform/ui/Modal.h"
#include "reports/ReportBuffer.h"
#include "setup/SchedulePrintout.h"
#include "setup/ui/frmManualSchedule.h"
#include "setup/ui/frmStartingLanes.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QCursor>
#include <QDate>
#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

namespace {

constexpr int kHelpTopic = 11620;
// Used both to read grid cells and to write them, so the two directions must keep agreeing. The
// month and day need two digits: 09/05/2024 is read, 9/5/2024 gives an invalid date.
const char* kDateFormat = "MM/dd/yyyy";

QString Trimmed(const QString& text)
{
    // TrimNull works on the string it is given, so a copy is trimmed and the caller's text stays
    // as it was.
    QString t = text;
    TrimNull(t);
    return t;
}

QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& text)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setWordWrap(true);
    return label;
}

QLineEdit* MakeBox(QWidget* parent, const QString& name, const QString& accessible, const QString& tip)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setAccessibleName(accessible);
    box->setToolTip(tip);
    return box;
}

} // namespace

frmSchedule::frmSchedule() : QDialog(nullptr)
{
    setObjectName(QStringLiteral("frmSchedule"));
    setWindowTitle(QStringLiteral("Schedule"));
    setMouseTracking(true);

    MenuBar = new QMenuBar(this);
    MenuBar->setObjectName(QStringLiteral("MenuBar"));
    mnuFilesMenu = MenuBar->addMenu(QStringLiteral("&Files"));
    mnuFilesMenu->setObjectName(QStringLiteral("mnuFiles"));
    QAction* exit = mnuFilesMenu->addAction(QStringLiteral("E&xit"));
    exit->setObjectName(QStringLiteral("mnuFiles(15)"));
    connect(exit, &QAction::triggered, this, [this] { mnuFiles_Click(15); });
    mnuPrintMenu = MenuBar->addMenu(QStringLiteral("&Print"));
    mnuPrintMenu->setObjectName(QStringLiteral("mnuPrint"));
    QAction* print = mnuPrintMenu->addAction(QStringLiteral("Print &Schedule"));
    print->setObjectName(QStringLiteral("mnuPrint(1)"));
    connect(print, &QAction::triggered, this, [this] { mnuPrint_Click(1); });
    // The two pop-ups over the grid, indexed as their items are numbered.
    mnuInsertMenu = new QMenu(QStringLiteral("&Add or Remove Weeks"), this);
    mnuInsertMenu->setObjectName(QStringLiteral("mnuInsert"));
    // The number is the command handed to AddOrRemoveWeeks and the row order is only the menu
    // order, so rows may move but must keep their numbers. Numbers 10 to 12 have no item. A
    // doubled ampersand shows as a single one.
    static const std::pair<int, const char*> insertItems[] = {
        {1, "Labor Day"},
        {2, "Thanksgiving"},
        {3, "Christmas"},
        {4, "New Years"},
        {5, "Easter"},
        {6, "Memorial Day"},
        {7, "Independence Day"},
        {8, "Snow Day"},
        {9, "Manually Pair Teams && Replace Schedule"},
        {13, "Insert Comment && Move Schedule Down "},
        {14, "-"},
        {15, "Position Round"},
        {16, "Split Season (First Week Of)"},
        {17, "Manually Pair Teams  && Move Schedule Down"},
        {18, "Insert a Comment"},
        {19, "-"},
        {20, "Clear Selected Cell"},
        {21, "Clear &All Cells"},
        {22, "Cancel"},
    };
    for (const auto& [index, caption] : insertItems) {
        QAction* action = QString::fromLatin1(caption) == u"-" ? mnuInsertMenu->addSeparator()
                                                                : mnuInsertMenu->addAction(QString::fromLatin1(caption));
        action->setObjectName(QStringLiteral("mnuInsert(%1)").arg(index));
        // Separators are stored as well, so 14 and 19 hold an action like the others.
        mnuInsert[static_cast<size_t>(index)] = action;
        // A plain copy is captured because a structured binding cannot be captured by a lambda
        // before C++20.
        const int i = index;
        connect(action, &QAction::triggered, this, [this, i] { mnuInsert_Click(i); });
    }
    mnuMoveScheduleMenu = new QMenu(QStringLiteral("Swap Schedule"), this);
    mnuMoveScheduleMenu->setObjectName(QStringLiteral("mnuMoveSchedule"));
    static const char* const moveItems[] = {"Move Selected Schedule Up one Row", "Move Selected Schedule Down one Row",
                                            "Manually &Pair Teams"};
    for (int index = 1; index <= 3; ++index) {
        QAction* action = mnuMoveScheduleMenu->addAction(QString::fromLatin1(moveItems[index - 1]));
        action->setObjectName(QStringLiteral("mnuMoveSchedule(%1)").arg(index));
        mnuMoveSchedule[static_cast<size_t>(index)] = action;
        connect(action, &QAction::triggered, this, [this, index] { mnuMoveSchedule_Click(index); });
    }

    QAction* help = MenuBar->addAction(QStringLiteral("&Help"));
    help->setObjectName(QStringLiteral("mnuHelpMain"));
    connect(help, &QAction::triggered, this, [this] { mnuHelpMain_Click(); });

    Frame1 = new QGroupBox(QStringLiteral("[ Dates and Schedule ]"), this);
    Frame1->setObjectName(QStringLiteral("Frame1(6)"));
    Frame1->setMouseTracking(true);

    Text1[1] = MakeBox(Frame1, QStringLiteral("Text1(1)"), QStringLiteral("Weeks to bowl"),
                       QStringLiteral("Number of weeks this league will bowl"));
    Text1[3] = MakeBox(Frame1, QStringLiteral("Text1(3)"), QStringLiteral("Number of weeks you have entered scores for."),
                       QStringLiteral("Enter 0 if this this is the start of a new season"));
    Text1[6] = MakeBox(Frame1, QStringLiteral("Text1(6)"), QStringLiteral("Days in between"),
                       QStringLiteral("Number of days between dates bowled This is usually 7 days"));
    MaskEdBox1 = MakeBox(Frame1, QStringLiteral("MaskEdBox1(0)"), QStringLiteral("Date your league will start"),
                         QStringLiteral("The first time your league bowls"));
    // Each 9 is a digit that may be left blank, and blanks show as underscores: an empty box
    // displays __/__/____. text() drops those blanks, which is why the date is read with
    // displayText() throughout and an underscore means unfinished.
    MaskEdBox1->setInputMask(QStringLiteral("99/99/9999;_"));
    for (QLineEdit* box : {Text1[1], Text1[3], Text1[6]})
        box->setMaximumWidth(plat::twipsToPixels(900, logicalDpiX()));
    MaskEdBox1->setMaximumWidth(plat::twipsToPixels(1500, logicalDpiX()));
    Text1[1]->setText(QStringLiteral("32"));
    Text1[3]->setText(QStringLiteral("0"));
    Text1[6]->setText(QStringLiteral("7"));

    auto* boxes = new QGridLayout;
    const auto addBox = [&](int column, const QString& caption, QWidget* box, const QString& labelName) {
        QLabel* label = MakeLabel(Frame1, labelName, caption);
        label->setBuddy(box);
        boxes->addWidget(label, 0, column, Qt::AlignBottom);
        boxes->addWidget(box, 1, column);
    };
    addBox(0, QStringLiteral("Date your league will start"), MaskEdBox1, QStringLiteral("Label1(0)"));
    addBox(1, QStringLiteral("Weeks to bowl"), Text1[1], QStringLiteral("Label1(1)"));
    addBox(2, QStringLiteral("Number of weeks you have entered scores for."), Text1[3], QStringLiteral("Label1(3)"));
    addBox(3, QStringLiteral("Days in between"), Text1[6], QStringLiteral("Label1(6)"));
    boxes->addWidget(MakeLabel(Frame1, QStringLiteral("Label1(4)"), QStringLiteral("Enter a 0 if you have not enterd any scores yet")), 2, 2);

    Label18 = MakeLabel(Frame1, QStringLiteral("Label18"), QStringLiteral("Date Bowled is in Yellow"));
    Label19 = MakeLabel(Frame1, QStringLiteral("Label19"), QStringLiteral("Starting Lane is in Green"));
    Label18->setStyleSheet(QStringLiteral("background-color: rgb(255, 255, 0);"));
    Label19->setStyleSheet(QStringLiteral("background-color: rgb(0, 255, 0);"));
    boxes->addWidget(Label18, 0, 4);
    boxes->addWidget(Label19, 1, 4);
    // The empty sixth column takes all the spare width, so the boxes stay together on the left.
    boxes->setColumnStretch(5, 1);

    MSFlexGrid1 = new plat::GridView(Frame1);
    MSFlexGrid1->setObjectName(QStringLiteral("MSFlexGrid1"));
    MSFlexGrid1->setAccessibleName(QStringLiteral("Schedule of the weeks: week, date, description, starting lane and teams on each lane"));
    // The view draws the model's own grid rather than a copy, so both share one current row and
    // column. The destructor has to undo this link.
    MSFlexGrid1->setGrid(&Schedule.Grid);

    // Parented to the dialog and put in no layout, so that it can float over the grid;
    // ShowCalendar sizes and places it by hand.
    MonthView1 = new QCalendarWidget(this);
    MonthView1->setObjectName(QStringLiteral("MonthView1"));
    MonthView1->setAccessibleName(QStringLiteral("Calendar"));
    MonthView1->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    MonthView1->hide();

    Label2 = MakeLabel(Frame1, QStringLiteral("Label2"),
                       QStringLiteral("Click in the Week number in the week column change the current week  Click on the Date to "
                                      "change in the Week Column, to change that date   For position rounds, split season, "
                                      "holidays, manually pair teams, click on the description column on the week you want to "
                                      "make the change and a pop up menu will appear so you can insert then into the schedule"));

    auto* frame = new QVBoxLayout(Frame1);
    frame->addLayout(boxes);
    frame->addWidget(MSFlexGrid1, 1);
    frame->addWidget(Label2);

    Command1 = plat::makeButton(this, QStringLiteral("Command1"), QStringLiteral("&OK"));
    Command2 = plat::makeButton(this, QStringLiteral("Command2"), QStringLiteral("&Cancel"));
    Command3 = plat::makeButton(this, QStringLiteral("Command3"), QStringLiteral("&Modify Starting Lane or Split Schedule"));
    Command4 = plat::makeButton(this, QStringLiteral("Command4"), QStringLiteral("Show Calendar"));
    Command5 = plat::makeButton(this, QStringLiteral("Command5"), QStringLiteral("&Rebuild Schedule"));
    Command5->setToolTip(QStringLiteral("Sets the schedule to the default settings and recomputes the dates"));
    Command6 = plat::makeButton(this, QStringLiteral("Command6"), QStringLiteral("Print Schedule"));
    Command6->setToolTip(QStringLiteral("Prints out your schedule"));
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });
    connect(Command5, &QPushButton::clicked, this, [this] { Command5_Click(); });
    connect(Command6, &QPushButton::clicked, this, [this] { Command6_Click(); });

    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {Command1, Command2, Command3, Command4, Command5, Command6})
        buttons->addWidget(b);
    buttons->addStretch();

    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);

    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(MenuBar);
    layout->addWidget(Frame1, 1);
    layout->addLayout(buttons);
    layout->addWidget(StatusBar1);
    resize(plat::twipsToPixels(11400, logicalDpiX()), plat::twipsToPixels(8400, logicalDpiY()));

    // These widgets send their events through eventFilter first. The boxes need it for focus and
    // keys, the buttons and the calendar for the status text shown when the pointer enters them.
    for (QWidget* w : {static_cast<QWidget*>(Text1[1]), static_cast<QWidget*>(Text1[3]), static_cast<QWidget*>(Text1[6]),
                       static_cast<QWidget*>(MaskEdBox1), static_cast<QWidget*>(Command1), static_cast<QWidget*>(Command2),
                       static_cast<QWidget*>(Command3), static_cast<QWidget*>(Command4), static_cast<QWidget*>(Command5),
                       static_cast<QWidget*>(Command6), static_cast<QWidget*>(MonthView1)})
        w->installEventFilter(this);

    // Runs on each change the user makes to the date, while filling_ screens out the changes made
    // by ShowBoxes. A complete date also moves the calendar, but only if it exists: 02/30/2025 has
    // no blanks left and still leaves the calendar where it was.
    connect(MaskEdBox1, &QLineEdit::textChanged, this, [this] {
        if (filling_)
            return;
        Schedule.StartDateBox = MaskEdBox1->displayText();
        Schedule.StartDateEdited();
        ShowButtons();
        if (Schedule.StartDateBox.contains(u'_')) {
            setStatus(QStringLiteral("The OK button will appear after the starting date has been entered and schedule built"));
        } else {
            const QDate date = QDate::fromString(Schedule.StartDateBox, QString::fromLatin1(kDateFormat));
            if (date.isValid())
                MonthView1->setSelectedDate(date);
        }
    });
    connect(MSFlexGrid1, &plat::GridView::pressed, this, [this](Qt::MouseButton b, int x) { MSFlexGrid1_MouseDown(b, x); });
    connect(MSFlexGrid1, &plat::GridView::moved, this, [this](int x) { MSFlexGrid1_MouseMove(x); });
    connect(MSFlexGrid1, &plat::GridView::released, this, [this](Qt::MouseButton, int x) { MSFlexGrid1_MouseUp(x); });
    connect(MSFlexGrid1, &plat::GridView::cellEntered, this, [this](int, int col) { MSFlexGrid1_EnterCell(col); });
    connect(MSFlexGrid1, &plat::GridView::keyPressed, this, [this](int key, bool& handled) { handled = MSFlexGrid1_KeyPress(key); });
    connect(MonthView1, &QCalendarWidget::clicked, this, [this](const QDate& d) { MonthView1_DateClick(d); });
}

// Schedule is a member and is destroyed before the child widgets, which the QObject base deletes
// last. Without this line the view would for a while point at a grid that is gone.
frmSchedule::~frmSchedule()
{
    MSFlexGrid1->setGrid(nullptr);
}

void frmSchedule::Form_Load()
{
    Command4->setText(LeagueConst.ShowCalendar != 0 ? QStringLiteral("Hide Calendar") : QStringLiteral("Show Calendar"));
    // Open must come first, since ShowBoxes and ShowButtons only copy what the model holds by
    // then.
    Schedule.Open();
    ShowBoxes();
    ShowButtons();
    MSFlexGrid1->flush();
}

// Copies the model's texts into the boxes, never the other way. filling_ is up meanwhile, because
// otherwise setting the date would come back through textChanged as an edit by the user. The date
// is set only when it differs, since setText moves the cursor to the end even for the same text.
void frmSchedule::ShowBoxes()
{
    filling_ = true;
    Text1[1]->setText(Schedule.WeeksBox);
    Text1[3]->setText(Schedule.CurrentWeekBox);
    Text1[6]->setText(Schedule.DaysBox);
    if (MaskEdBox1->displayText() != Schedule.StartDateBox)
        MaskEdBox1->setText(Schedule.StartDateBox);
    filling_ = false;
}

void frmSchedule::ShowButtons()
{
    Command1->setVisible(Schedule.OkShown);
    Command2->setVisible(Schedule.CancelShown);
}

void frmSchedule::ShowCalendar(bool shown)
{
    if (!shown) {
        MonthView1->hide();
        return;
    }
    // Over the date column, below the heading.
    const QPoint at = MSFlexGrid1->mapTo(this, QPoint(MSFlexGrid1->columnViewportPosition(kDateCol) + MSFlexGrid1->frameWidth(),
                                                      MSFlexGrid1->horizontalHeader()->height() + MSFlexGrid1->frameWidth()));
    // No layout manages the calendar, so its size must be given here. Raising it puts it above
    // Frame1, which would otherwise cover it if it stood higher among the dialog's children.
    MonthView1->resize(MonthView1->sizeHint());
    MonthView1->move(at);
    MonthView1->raise();
    MonthView1->show();
}

void frmSchedule::setStatus(const QString& text)
{
    if (text.isEmpty())
        StatusBar1->clearMessage();
    else
        StatusBar1->showMessage(text);
}

// The common exit. outcome_ is set before done, so that a focus change caused by the closing finds
// the dialog no longer open and starts no check in boxLeft or dateLeft. Cancel and Exit both give
// Rejected, and only outcome_ tells them apart. A RetCode of 27 is cleared unless this is a
// Cancel, so one left from earlier does not pass for it.
void frmSchedule::leave(Outcome outcome)
{
    outcome_ = outcome;
    if (outcome != Outcome::Cancel && RetCode == 27)
        RetCode = 0;
    done(outcome == Outcome::Ok ? QDialog::Accepted : QDialog::Rejected);
}

void frmSchedule::Command1_Click()
{
    // A refusal keeps the dialog open and puts the user back in the date box; outcome_ stays Open,
    // so the checks go on working.
    if (!Schedule.Ok()) {
        MaskEdBox1->setFocus(Qt::OtherFocusReason);
        return;
    }
    leave(Outcome::Ok);
}

void frmSchedule::Command2_Click()
{
    Schedule.Cancel();
    leave(Outcome::Cancel);
}

void frmSchedule::Command3_Click()
{
    Schedule.ModifyStartingLanes();
}

void frmSchedule::Command4_Click()
{
    // The flag is on at -1 and off at 0. A click turns -1 into 0 and anything else into -1, and
    // the calendar and the caption then follow the new value.
    LeagueConst.ShowCalendar = static_cast<int16_t>(LeagueConst.ShowCalendar == -1 ? 0 : -1);
    ShowCalendar(LeagueConst.ShowCalendar == -1);
    Command4->setText(LeagueConst.ShowCalendar == -1 ? QStringLiteral("Hide Calendar") : QStringLiteral("Show Calendar"));
}

void frmSchedule::Command5_Click()
{
    Schedule.RebuildSchedule();
    // The rebuild works on the model alone, so the boxes are filled again from it.
    ShowBoxes();
}

void frmSchedule::Command6_Click()
{
    // The printout shows what was saved.
    if (!Schedule.SaveLaneNos())
        return;
    ReportName = QStringLiteral("PrintSchedule");
    PrintoutNo = 3;
    PrintSchedqm();
}

// The free function of the same name does the printing. Inside the class the member hides it, so
// the leading :: is required.
void frmSchedule::PrintSchedqm()
{
    ::PrintSchedqm(Schedule);
}

void frmSchedule::mnuInsert_Click(int index)
{
    // Tells the model whether the dialog is on screen; it may be loaded and used without being
    // shown, as RunScheduleMoveCommand does. It is set again at each command because the answer
    // can change between two calls.
    Schedule.Unseen = !isVisible();
    Schedule.AddOrRemoveWeeks(index);
    if (index == 21)
        ShowBoxes();
    MSFlexGrid1->flush();
}

void frmSchedule::mnuMoveSchedule_Click(int index)
{
    Schedule.Unseen = !isVisible();
    Schedule.SwapSchedule(index);
    MSFlexGrid1->flush();
}

// popup returns at once and the choice arrives later through mnuInsert_Click, so nothing after it
// may count on the user having chosen. Item 17 is enabled afresh at each opening, as the model's
// answer may have changed since the last one.
void frmSchedule::popUpAddOrRemoveWeeks()
{
    ShowCalendar(false);
    mnuInsert[17]->setEnabled(Schedule.ManualPairMoveEnabled);
    mnuInsertMenu->popup(QCursor::pos());
}

// pointer is true for a mouse press and false for the space bar. The model prepares first and says
// which moves are possible, and the grid is refreshed even when no menu follows. The space bar
// skips the test for pairings and opens the menu on any row.
void frmSchedule::popUpSwapSchedule(bool pointer)
{
    const ScheduleModel::SwapItems items = Schedule.PrepareSwapSchedule(pointer);
    mnuMoveSchedule[1]->setEnabled(items.up);
    mnuMoveSchedule[2]->setEnabled(items.down);
    mnuMoveSchedule[3]->setEnabled(true);
    MSFlexGrid1->flush();
    // A press on a week without pairings opens nothing.
    if (pointer && !Schedule.IsPairedRow(Schedule.Grid.Row()))
        return;
    mnuMoveScheduleMenu->popup(QCursor::pos());
}

void frmSchedule::mnuFiles_Click(int index)
{
    if (index == 15)
        leave(Outcome::Exit);
}

void frmSchedule::mnuPrint_Click(int index)
{
    // The grid as it stands, saved or not.
    if (index != 1)
        return;
    PrintoutNo = 3;
    PrintSchedqm();
}

void frmSchedule::mnuHelpMain_Click()
{
    ShowHelpTopic(kHelpTopic);
}

void frmSchedule::reject()
{
    // Closing the window unloads the dialog without storing or restoring anything.
    leave(Outcome::Exit);
}

void frmSchedule::keyPressEvent(QKeyEvent* event)
{
    // Esc and Enter press no button of this dialog by themselves.
    if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        return;
    QDialog::keyPressEvent(event);
}

// The other half of the Enter case in eventFilter, which sets Cancelling when the pointer reaches
// the Cancel button. Mouse tracking is on for the dialog, so this arrives without a button being
// held.
void frmSchedule::mouseMoveEvent(QMouseEvent* event)
{
    // Back over the dialog's background: no longer heading for Cancel.
    Schedule.Cancelling = false;
    setStatus(QString());
    QDialog::mouseMoveEvent(event);
}

// Walks the focus chain past widgets that are hidden, disabled or not reachable by Tab. The walk
// stops when it comes round to its start, so with no other candidate the result is the starting
// widget itself and the loop still ends.
QWidget* frmSchedule::nextControl(QWidget* from, bool forward) const
{
    QWidget* w = from;
    do {
        w = forward ? w->nextInFocusChain() : w->previousInFocusChain();
    } while (w && w != from && (!w->isVisibleTo(const_cast<frmSchedule*>(this)) || !w->isEnabled() || !(w->focusPolicy() & Qt::TabFocus)));
    return w;
}

// Sees the events of the watched widgets before they do. Returning true means the event is used up
// here; cases that break pass it on to QDialog and then to the widget.
bool frmSchedule::eventFilter(QObject* watched, QEvent* event)
{
    auto* widget = qobject_cast<QWidget*>(watched);
    auto* box = qobject_cast<QLineEdit*>(watched);
    switch (event->type()) {
    case QEvent::Enter: {
        static const std::pair<const char*, const char*> tips[] = {
            {"Command1", "Click this button to accept any changes and close the form"},
            {"Command2", "Click this button to cancel any changes and close the form"},
            {"Command3", "Click this button if you want to change the starting lane, ending lane or split the teams into two groups"},
            {"Command4", "Click here to toggle the calendar on and off, or move the mouse over the dates to show the calendar."},
            {"Command5", "Click the Set Schedule to reset the dates and descriptions to the default settings."},
            {"Command6", "Click the Print Schedule to print the schedule on the screen or get a hard copy"},
            {"MonthView1", "Select the week to change by clicking on the date and then click on the new date on the calendar"},
            {"Text1(1)", "This is the number of weeks your league will bowl, counting position rounds"},
            {"Text1(3)", "Enter 0 if you haven't entered scores yet, or the number of weeks you have entered scores for"},
            {"Text1(6)", "Enter the number of days between dates bowled, usually 7 or 14"},
        };
        // Tips are found by object name, so a widget renamed in the constructor loses its tip
        // unless this table follows.
        for (const auto& [name, tip] : tips)
            if (widget && widget->objectName() == QLatin1String(name))
                setStatus(QString::fromLatin1(tip));
        // The pointer enters the button before a click can take the focus from a box, so the flag
        // is already set when boxLeft or dateLeft calls the model.
        if (watched == Command2)
            Schedule.Cancelling = true;
        if (watched == Command6)
            ShowCalendar(false);
        break;
    }
    case QEvent::FocusIn:
        if (box) {
            // The text on entry is kept so that boxLeft can give the model the old value along
            // with the new one.
            heldBefore = box == MaskEdBox1 ? box->displayText() : box->text();
            // The box takes its focus first (a date box puts its cursor on the first blank),
            // then its text is selected, before any key typed next reaches it.
            box->event(event);
            box->selectAll();
            if (box == MaskEdBox1)
                setStatus(QStringLiteral("Enter the date your league will start"));
            // The box has already handled this event above; letting it through would deliver it a
            // second time and could undo the selection.
            return true;
        }
        break;
    case QEvent::FocusOut: {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        // Another window (a message box among them) taking the focus is no leaving of the box.
        if (box && reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
            if (box == MaskEdBox1)
                dateLeft();
            else
                boxLeft(box);
        }
        break;
    }
    case QEvent::KeyPress: {
        if (!box)
            break;
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Enter and Down go forward, Up goes back. The focus moves with the Tab reason, so the box
        // being left is checked just as after a real Tab.
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Down || key == Qt::Key_Up) {
            if (QWidget* next = nextControl(box, key != Qt::Key_Up))
                next->setFocus(Qt::TabFocusReason);
            return true;
        }
        // Esc acts as Cancel only while the Cancel button is offered, and is used up either way.
        // In the date box it falls through and ends in keyPressEvent, which ignores it.
        if (key == Qt::Key_Escape && box != MaskEdBox1) {
            Schedule.Cancelling = true;
            if (Schedule.CancelShown)
                Command2_Click();
            return true;
        }
        break;
    }
    // By the time the key is released its digit is in the box and textChanged has passed the date
    // to the model, so the question can be answered. Moving the focus to the grid then makes the
    // date box lose it, which runs dateLeft.
    case QEvent::KeyRelease:
        if (box == MaskEdBox1 && Schedule.StartDateCompleted()) {
            ShowBoxes();
            ShowButtons();
            MSFlexGrid1->setFocus();
        }
        break;
    default: break;
    }
    return QDialog::eventFilter(watched, event);
}

// Hands the box's text to the model, lets it judge, and shows what it made of it. The check may
// open a message or move the focus, and checking_ stops the resulting focus changes from starting
// another one. A refused box gets the focus back before the flag drops, so the widget that loses
// it in turn is not checked.
void frmSchedule::boxLeft(QLineEdit* box)
{
    if (checking_ || outcome_ != Outcome::Open)
        return;
    checking_ = true;
    bool accepted = true;
    if (box == Text1[1]) {
        Schedule.WeeksBox = box->text();
        accepted = Schedule.WeeksBoxLeft(heldBefore);
    } else if (box == Text1[3]) {
        Schedule.CurrentWeekBox = box->text();
        accepted = Schedule.CurrentWeekBoxLeft(heldBefore);
    } else if (box == Text1[6]) {
        Schedule.DaysBox = box->text();
        accepted = Schedule.DaysBoxLeft(heldBefore);
    }
    ShowBoxes();
    if (!accepted)
        box->setFocus(Qt::OtherFocusReason);
    checking_ = false;
}

void frmSchedule::dateLeft()
{
    if (checking_ || outcome_ != Outcome::Open)
        return;
    checking_ = true;
    Schedule.StartDateBox = MaskEdBox1->displayText();
    // The dates are reloaded only if the box differs from the stored start date; merely passing
    // through the box leaves them alone.
    if (Schedule.StartDateBox != LeagueConst.StartDate && Schedule.ReloadDates())
        MSFlexGrid1->setFocus(Qt::OtherFocusReason);
    // On the way to OK the check is OK's own, so the user reads it once.
    if (QApplication::focusWidget() != Command1 && !Schedule.ValidateDate())
        MaskEdBox1->setFocus(Qt::OtherFocusReason);
    ShowBoxes();
    checking_ = false;
}

// Only the horizontal position is passed in and picks the zone; the row comes from the grid's
// current cell. Buttons other than the left do nothing.
void frmSchedule::MSFlexGrid1_MouseDown(Qt::MouseButton button, int xTwips)
{
    if (button != Qt::LeftButton)
        return;
    ScheduleGrid& grid = Schedule.Grid;
    const int row = grid.Row();
    switch (ZoneAt(xTwips)) {
    case ScheduleZone::Week:
        // The boxes are refreshed and the calendar put away only if the model took the row as the
        // current week.
        if (Schedule.MakeCurrentWeek(row)) {
            ShowBoxes();
            ShowCalendar(false);
        }
        break;
    case ScheduleZone::Date:
        ShowCalendar(true);
        // One fixed column instead of two while a date is being chosen. MSFlexGrid1_MouseMove sets
        // it back to two once the pointer is past kRefixTwips.
        grid.setFixedCols(1);
        break;
    case ScheduleZone::Description: popUpAddOrRemoveWeeks(); break;
    case ScheduleZone::StartLane:
        // The description is compared without its padding but otherwise exactly, capitals
        // included.
        if (Trimmed(grid.TextMatrix(row, kNoteCol)) == u"Position Round")
            InsertStartLane(Schedule, row);
        else
            plat::MsgBox(QStringLiteral("Only the Position rounds can have their starting lane different than the rest"));
        break;
    case ScheduleZone::Lanes: popUpSwapSchedule(true); break;
    }
}

void frmSchedule::MSFlexGrid1_MouseMove(int xTwips)
{
    const ScheduleZone zone = ZoneAt(xTwips);
    setStatus(ZoneStatus(zone));
    MSFlexGrid1->setGridToolTip(ZoneToolTip(zone));
    ScheduleGrid& grid = Schedule.Grid;
    if (xTwips > kRefixTwips && grid.FixedCols() == 1)
        grid.setFixedCols(2);
    // Hiding is tested first, so it wins wherever both conditions hold. The visibility test keeps
    // the calendar from being placed and raised again at every small movement.
    if (xTwips > kCalendarTwips)
        ShowCalendar(false);
    else if (zone == ScheduleZone::Date && LeagueConst.ShowCalendar == -1 && !MonthView1->isVisible())
        ShowCalendar(true);
}

// Brings the calendar to the date of the clicked week. setSelectedDate does not emit clicked, so
// MonthView1_DateClick does not run and the grid is not written back. An empty or unreadable cell
// leaves the calendar as it is.
void frmSchedule::MSFlexGrid1_MouseUp(int /*xTwips*/)
{
    const ScheduleGrid& grid = Schedule.Grid;
    if (grid.Col() != kDateCol)
        return;
    const QDate date = QDate::fromString(grid.TextMatrix(grid.Row(), kDateCol), QString::fromLatin1(kDateFormat));
    if (date.isValid())
        MonthView1->setSelectedDate(date);
}

void frmSchedule::MSFlexGrid1_EnterCell(int col)
{
    const QString status = ColumnStatus(col);
    // A null string means the column has no text of its own, and the message already showing
    // stays. An empty string that is not null would clear it.
    if (!status.isNull())
        setStatus(status);
}

// The result goes back to the view as its handled flag. The space bar counts as handled even in a
// column where it does nothing; all other keys are left to the view.
bool frmSchedule::MSFlexGrid1_KeyPress(int key)
{
    if (key != Qt::Key_Space)
        return false;
    switch (SpaceBarAction(Schedule.Grid.Col())) {
    case SpaceAction::ToggleCalendar: Command4_Click(); break;
    case SpaceAction::StartingLanes: Command3_Click(); break;
    case SpaceAction::AddOrRemoveWeeks: popUpAddOrRemoveWeeks(); break;
    case SpaceAction::SwapSchedule: popUpSwapSchedule(false); break;
    case SpaceAction::None: break;
    }
    return true;
}

void frmSchedule::MonthView1_DateClick(const QDate& date)
{
    MSFlexGrid1->setFocus();
    ScheduleGrid& grid = Schedule.Grid;
    // The calendar can still be open when the current cell is in another column, and a date must
    // not overwrite that cell.
    if (grid.Col() != kDateCol)
        return;
    grid.SetTextMatrix(grid.Row(), kDateCol, date.toString(QString::fromLatin1(kDateFormat)));
    // Steps down so that the next click dates the following week. With 33 rows, row 31 moves on to
    // 32, and row 32 stays because 33 is not below 33.
    if (grid.Row() + 1 < grid.Rows())
        grid.setRow(grid.Row() + 1);
}

namespace {

FormSlot<frmSchedule>& Slot()
{
    // Built at the first call rather than at program start, and shared by all the functions below,
    // so they work on the same dialog.
    static FormSlot<frmSchedule> slot;
    return slot;
}

} // namespace

frmSchedule& ScheduleForm()
{
    return Slot().get();
}

void UnloadScheduleForm()
{
    Slot().unload();
}

void ShowSchedule()
{
    // Dropping a dialog still loaded makes this one start from a fresh load.
    UnloadScheduleForm();
    frmSchedule& form = ScheduleForm();
    plat::RunModal(form);
    // Copied out now, because form refers to an object that is gone after the unload.
    const frmSchedule::Outcome outcome = form.outcome();
    UnloadScheduleForm();
    // Read once the dialog is gone: a schedule that does not fit opens it afresh.
    if (outcome == frmSchedule::Outcome::Ok && NumTeams > 1)
        LoadNextWeekSchedule();
}

// Runs a swap command without showing the dialog; the handler sees that it is not visible and
// tells the model so. The dialog is unloaded afterwards, which ends its Schedule as well.
void RunScheduleMoveCommand(int index)
{
    frmSchedule& form = ScheduleForm();
    form.mnuMoveSchedule_Click(index);
    UnloadScheduleForm();
}

void PrintScheduleFromMenu()
{
    // Earlier report files are closed before the printing starts on a new one.
    CloseReportFiles();
    PrintoutNo = 3;
    frmSchedule& form = ScheduleForm();
    form.PrintSchedqm();
    UnloadScheduleForm();
}

namespace {

// The schedule dialog steps aside while the week is paired by hand and comes back afterwards;
// a dialog loaded without being shown stays unseen.
bool PairOverSchedule(ScheduleModel& schedule)
{
    // May be null when no dialog is loaded; then the pairing simply runs without anything to hide.
    frmSchedule* form = Slot().ifLoaded();
    // Comparing addresses makes sure the visible dialog shows this very model; a dialog for
    // another schedule is left in place.
    const bool stepAside = form && &form->Schedule == &schedule && form->isVisible();
    if (stepAside)
        HideKeepingLoop(*form);
    // The answer is held until the dialog is back on screen, so it returns whether the pairing was
    // accepted or not.
    const bool accepted = ShowManualPairing(schedule);
    if (stepAside)
        form->show();
    return accepted;
}

} // namespace

void InstallManualPairingDialog()
{
    // Registers the function above as the way to open manual pairing, so it must be called before
    // the first pairing that should make the dialog step aside.
    SetManualPairingOpener(PairOverSchedule);
}
