/*
 * Shows the weeks of one entry at a time in a grid and lets its cells be corrected. Combo1_Click
 * sets RecNo and lists the chosen entry's weeks; a click or a typed character lays the single edit
 * box, Text1, over a cell, and commitText1 hands its text to commitCell. ScoresChanged makes OK
 * and the step buttons call rewriteWeeks before they go on, and makes Cancel ask first and then
 * load the week again. What differs between the dialogs built on this code comes from rules_.
 */
#include "roster/ui/SeasonHistoryForm.h"

#include "core/State.h"
#include "core/UiServices.h"
#include "core/WeekFile.h"
#include "core/ui/frmTenvoraNx.h"
#include "platform/Messages.h"
#include "platform/Twips.h"
#include "platform/ui/Controls.h"
#include "platform/ui/GridView.h"
#include "scoring/ui/PointBoxes.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

using namespace roster;

namespace {

bool isEnter(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

// The characters a score cell takes.
bool scoreChar(QChar c)
{
    return c.isDigit() || c == u'-' || c == u'.';
}

// A twip is 1/1440 inch: at 96 dpi 15 of them make a pixel, so 3000 twips become 200 pixels.
int twips(const QWidget* w, int value)
{
    return plat::twipsToPixels(value, w->logicalDpiX());
}

} // namespace

SeasonHistoryForm::SeasonHistoryForm(Rules rules)
    : QDialog(MainFormIfLoaded(), Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                      Qt::WindowCloseButtonHint),
      rules_(std::move(rules))
{
    setObjectName(rules_.objectName);
    setWindowTitle(rules_.caption);
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(8.25);
    font.setBold(true);
    setFont(font);

    Combo1 = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setAccessibleName(rules_.entryName);
    Combo1->setMinimumContentsLength(30);
    Command3 = plat::makeButton(this, QStringLiteral("Command3"), QString());
    Command4 = plat::makeButton(this, QStringLiteral("Command4"), QString());
    Command5 = plat::makeButton(this, QStringLiteral("Command5"), QString());
    QPushButton* const numbered[] = {Command3, Command4, Command5};
    // The rules name the buttons by their own numbers, 3 to 5, so 4 picks index 1, Command4. The
    // three numbers must differ, or one button would get two jobs and another none.
    Redo = numbered[rules_.redoButton - 3];
    Previous = numbered[rules_.previousButton - 3];
    Next = numbered[rules_.nextButton - 3];
    Redo->setText(QStringLiteral("&Redo"));
    // In the Marlett font set below, "3" and "4" draw as left and right arrows; the accessible
    // names keep a screen reader from reading out digits.
    Previous->setText(QStringLiteral("3"));
    Previous->setToolTip(QStringLiteral("Click here to go back to the previous team"));
    Previous->setAccessibleName(QStringLiteral("Previous"));
    Next->setText(QStringLiteral("4"));
    Next->setToolTip(QStringLiteral("Click here to advance to the next team"));
    Next->setAccessibleName(QStringLiteral("Next"));
    QFont glyphs(QStringLiteral("Marlett"));
    for (QPushButton* b : {Previous, Next}) {
        b->setFont(glyphs);
        b->setFixedWidth(twips(this, 400));
    }
    Previous->setEnabled(false);
    Check2 = plat::makeCheck(this, QStringLiteral("Check2"), QStringLiteral("Turn off automatic calculations"));

    Frame1 = new QFrame(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    MSFlexGrid1 = new plat::GridView(Frame1);
    MSFlexGrid1->setObjectName(QStringLiteral("MSFlexGrid1"));
    MSFlexGrid1->setAccessibleName(QStringLiteral("Weeks of the ") + rules_.entryName.toLower());
    MSFlexGrid1->setFixedSize(twips(this, rules_.gridTwips.width()), twips(this, rules_.gridTwips.height()));
    MSFlexGrid1->setFocusPolicy(Qt::StrongFocus);
    MSFlexGrid1->setGrid(&Grid1);
    // A child of the grid, not of its viewport, which is why openText1 has to map the cell's
    // position.
    Text1 = new QLineEdit(MSFlexGrid1);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setAccessibleName(QStringLiteral("Cell"));
    Text1->setFrame(false);
    Text1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Text1->setStyleSheet(QStringLiteral("background-color: #00FFFF;"));
    Text1->hide();
    Command1 = plat::makeButton(Frame1, QStringLiteral("Command1"), QStringLiteral("&OK"));
    Command2 = plat::makeButton(Frame1, QStringLiteral("Command2"), QStringLiteral("&Cancel"));
    // Enter presses the button that has the focus, and no other.
    for (QPushButton* b : {Command1, Command2, Command3, Command4, Command5})
        b->setAutoDefault(true);

    TopRow = new QHBoxLayout;
    TopRow->addWidget(Combo1);
    TopRow->addWidget(Previous);
    TopRow->addWidget(Next);
    TopRow->addWidget(Check2);
    TopRow->addStretch(1);
    // OK and Cancel stand at the foot of the frame, under the grid.
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(Command1);
    buttons->addWidget(Command2);
    buttons->addWidget(Redo);
    auto* frame = new QVBoxLayout(Frame1);
    frame->addWidget(MSFlexGrid1);
    frame->addLayout(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(TopRow);
    layout->addWidget(Frame1);
    setTabOrder(Combo1, MSFlexGrid1);
    setTabOrder(MSFlexGrid1, Command1);
    setTabOrder(Command1, Command2);
    setTabOrder(Command2, Redo);
    setTabOrder(Redo, Previous);
    setTabOrder(Previous, Next);
    setTabOrder(Next, Check2);

    // activated comes only from the user's own pick. Code that calls setCurrentIndex must call
    // Combo1_Click itself, as stepEntry and listEnter do.
    connect(Combo1, &QComboBox::activated, this, [this](int) { Combo1_Click(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Redo, &QPushButton::clicked, this, [this] { RedoClick(); });
    connect(Previous, &QPushButton::clicked, this, [this] { PreviousClick(); });
    connect(Next, &QPushButton::clicked, this, [this] { NextClick(); });
    connect(MSFlexGrid1, &plat::GridView::pressed, this, [this](Qt::MouseButton button, int) {
        if (button == Qt::LeftButton)
            MSFlexGrid1_MouseDown();
    });
    MSFlexGrid1->installEventFilter(this);
    Text1->installEventFilter(this);
    Combo1->installEventFilter(this);
}

// Call it once all controls are in the layout: sizeHint() is read here and the size is then fixed.
// The larger of the hint and the size in the rules wins, for width and height separately.
void SeasonHistoryForm::placeOnScreen()
{
    setFixedSize(std::max(sizeHint().width(), twips(this, rules_.formTwips.width())),
                 std::max(sizeHint().height(), twips(this, rules_.formTwips.height())));
    CentreOnScreen(this);
}

int16_t SeasonHistoryForm::chosenRecNo() const
{
    // With no current entry the data is invalid and this gives 0.
    return int16_t(Combo1->currentData().toInt());
}

// Text left in an open edit box is thrown away, so a caller that wants to keep it commits first,
// as stepEntry does. RecNo is set before the weeks are listed.
void SeasonHistoryForm::Combo1_Click()
{
    if (Combo1->currentIndex() < 0)
        return;
    RecNo = chosenRecNo();
    Text1->hide();
    Text1->clear();
    listWeeks();
    MSFlexGrid1->flush();
    Command1->setEnabled(true);
    enableSteps();
}

// ---- The edit box ----

void SeasonHistoryForm::openText1(const QString& text, bool selectAll)
{
    // The edited cell is remembered apart from the grid's cursor, because a mouse press moves the
    // cursor before the box is closed.
    editRow_ = Grid1.Row();
    editCol_ = Grid1.Col();
    MSFlexGrid1->flush();
    // visualRect answers in viewport coordinates and in the view's own rows, so the row is
    // converted going in and the corner coming out.
    QRect cell = MSFlexGrid1->visualRect(MSFlexGrid1->model()->index(MSFlexGrid1->viewRow(editRow_), editCol_));
    cell.moveTopLeft(MSFlexGrid1->viewport()->mapTo(MSFlexGrid1, cell.topLeft()));
    Text1->setGeometry(cell);
    Text1->setText(text);
    Text1->show();
    Text1->raise();
    Command1->setEnabled(false);
    Text1->setFocus();
    // The focus just given makes eventFilter select the whole text. When typing opened the box,
    // end(false) drops that selection, so after "7" a "5" makes "75" and does not replace it.
    if (selectAll)
        Text1->selectAll();
    else
        Text1->end(false);
}

void SeasonHistoryForm::commitText1()
{
    const int row = editRow_;
    const int col = editCol_;
    const QString typed = Text1->text();
    // The grid takes the focus first: a focused box that disappears would hand it on as Tab does.
    if (Text1->hasFocus())
        MSFlexGrid1->setFocus();
    Text1->hide();
    Command1->setEnabled(true);
    // Under this rule the last column's text goes into the grid as typed, without commitCell, and
    // the focus moves on to OK.
    if (rules_.stopInLastColumn && col == Grid1.Cols() - 1) {
        Grid1.setTextMatrix(row, col, typed);
        Text1->clear();
        Command1->setFocus();
        return;
    }
    ScoresChanged = true;
    const int stopped = commitCell(row, col, typed, Check2->isChecked());
    Text1->clear();
    // A result of 0 or more is the grid row of the week that failed to load. Files are counted
    // without the headings: with two heading rows, row 5 would be files[3].
    if (stopped >= 0)
        plat::MsgBox(History.files[stopped - kHistoryHeadingRows]
                     + QStringLiteral(" did not load, so the correction was not carried to the weeks after it."));
    MSFlexGrid1->setFocus();
    MSFlexGrid1->flush();
}

// Without leavingCellCommits the text stays in the cell as typed, but commitCell is not run and
// ScoresChanged is not raised here.
void SeasonHistoryForm::leaveText1()
{
    if (rules_.leavingCellCommits) {
        commitText1();
        return;
    }
    Grid1.setTextMatrix(editRow_, editCol_, Text1->text());
    if (Text1->hasFocus())
        MSFlexGrid1->setFocus();
    Text1->hide();
    Text1->clear();
    Command1->setEnabled(true);
    MSFlexGrid1->flush();
}

void SeasonHistoryForm::moveTo(int row, int col)
{
    Grid1.setRow(row);
    Grid1.setCol(col);
    MSFlexGrid1->flush();
}

// With three entries, index 0 allows only Next and index 2 only Previous; an empty list has index
// -1 and allows neither.
void SeasonHistoryForm::enableSteps()
{
    const int index = Combo1->currentIndex();
    Previous->setEnabled(index > 0);
    Next->setEnabled(index >= 0 && index < Combo1->count() - 1);
}

void SeasonHistoryForm::MSFlexGrid1_MouseDown()
{
    const int row = Grid1.Row();
    const int col = Grid1.Col();
    // The press moved the cursor: the box left open belongs to the cell it was over.
    if (Text1->isVisible() && (row != editRow_ || col != editCol_))
        leaveText1();
    if (row < kHistoryHeadingRows || col < 1 || !RowShown(Grid1, row))
        return;
    // A negative refusedFrom refuses no column; 6 would refuse a click in column 6 and every
    // column after it.
    if (rules_.refusedFrom >= 0 && col >= rules_.refusedFrom) {
        refuseColumn();
        return;
    }
    openText1(Grid1.TextMatrix(row, col), true);
}

bool SeasonHistoryForm::gridKeyPress(QKeyEvent* event)
{
    const int key = event->key();
    const int row = Grid1.Row();
    const int col = Grid1.Col();
    if (isEnter(key)) {
        const int last = Grid1.Cols() - 1;
        // At the end of a row Enter goes to OK if there are changes to store. Otherwise it goes to
        // column 1 of the next shown row, and from the last one back to the first row under the
        // headings.
        if (col == last && ScoresChanged) {
            Command1->setFocus();
        } else if (col == last) {
            int next = row + 1;
            while (next < Grid1.Rows() && !RowShown(Grid1, next))
                ++next;
            moveTo(next < Grid1.Rows() ? next : kHistoryHeadingRows, 1);
        } else {
            moveTo(row, col + 1);
        }
        return true;
    }
    const QString text = event->text();
    // Keys that type nothing, such as the arrows, are left to the grid, and Tab and Esc keep their
    // usual work.
    if (key == Qt::Key_Tab || key == Qt::Key_Backtab || key == Qt::Key_Escape || text.isEmpty()
        || !text.at(0).isPrint())
        return false;
    // The character starts a new text in place of the cell's old one. In a heading row or column 0
    // it only beeps.
    if (scoreChar(text.at(0)) && row >= kHistoryHeadingRows && col >= 1) {
        openText1(text.left(1), false);
        return true;
    }
    BeepUser();
    return true;
}

bool SeasonHistoryForm::text1KeyPress(QKeyEvent* event)
{
    const int key = event->key();
    const bool commits = isEnter(key) || key == Qt::Key_Tab;
    // OK and the step buttons are off while a cell is being typed in; the box's FocusOut turns
    // them on again. With keyUpMarksChanged this happens only for typing before the first change.
    if (!rules_.keyUpMarksChanged || (!commits && !ScoresChanged)) {
        Command1->setEnabled(false);
        Previous->setEnabled(false);
        Next->setEnabled(false);
    }
    if (commits) {
        const int row = editRow_;
        const int col = editCol_;
        const bool last = col == Grid1.Cols() - 1;
        commitText1();
        // The cursor moves on only now, after the steps of the edited column have run.
        if (!last)
            moveTo(row, col + 1);
        return true;
    }
    const QString text = event->text();
    if (key == Qt::Key_Backspace || key == Qt::Key_Escape || text.isEmpty() || !text.at(0).isPrint())
        return false;
    if (scoreChar(text.at(0)))
        return false;
    BeepUser();
    focusPreviousChild();
    return true;
}

// Enter on the list goes forward, to the chosen entry's weeks. A name typed into an editable list
// chooses the entry it names; any other text gives way to the chosen entry's name.
bool SeasonHistoryForm::listEnter()
{
    if (Combo1->isEditable()) {
        const QString typed = Combo1->currentText().trimmed();
        int found = -1;
        // Case and outer blanks don't count and the first match wins: "eagles " finds "Eagles".
        for (int i = 0; i < Combo1->count() && found < 0; ++i)
            if (Combo1->itemText(i).trimmed().compare(typed, Qt::CaseInsensitive) == 0)
                found = i;
        if (found >= 0 && found != Combo1->currentIndex()) {
            Combo1->setCurrentIndex(found);
            Combo1_Click();
        } else if (Combo1->currentIndex() >= 0) {
            Combo1->setEditText(Combo1->itemText(Combo1->currentIndex()));
        }
    }
    MSFlexGrid1->setFocus();
    return true;
}

bool SeasonHistoryForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == MSFlexGrid1 && event->type() == QEvent::KeyPress)
        return gridKeyPress(static_cast<QKeyEvent*>(event));
    if ((watched == Combo1 || watched == Combo1->lineEdit()) && event->type() == QEvent::KeyPress
        && isEnter(static_cast<QKeyEvent*>(event)->key()))
        return listEnter();
    if (watched == Text1) {
        if (event->type() == QEvent::KeyPress)
            return text1KeyPress(static_cast<QKeyEvent*>(event));
        if (event->type() == QEvent::KeyRelease && rules_.keyUpMarksChanged)
            ScoresChanged = true;
        if (event->type() == QEvent::FocusIn)
            Text1->selectAll();
        // OK can thus be enabled while the box is still open, so Command1_Click and stepEntry look
        // for an open box first.
        if (event->type() == QEvent::FocusOut) {
            Command1->setEnabled(true);
            enableSteps();
        }
    }
    return QDialog::eventFilter(watched, event);
}

// ---- The buttons ----

void SeasonHistoryForm::Command1_Click()
{
    // The commit comes before the test because it may be what raises ScoresChanged. If
    // rewriteWeeks fails, the dialog stays open.
    if (Text1->isVisible())
        commitText1();
    if (ScoresChanged && !rewriteWeeks())
        return;
    // Raised before the dialog ends, so that closeEvent lets a close through and does not treat it
    // as another Cancel.
    closing_ = true;
    accept();
}

void SeasonHistoryForm::Command2_Click()
{
    if (ScoresChanged) {
        AskYesNo(QStringLiteral("Abort Update Scores"), rules_.cancelPrompt);
        if (MsgAnswer != plat::IDYES)
            return;
        // The week in memory is loaded again, whatever a step may have left in it.
        const int16_t retCode = RetCode;
        // RetCode is cleared for the load and afterwards gets its earlier value back, unless the
        // rules want the caller to see 27, the code for a cancel.
        RetCode = 0;
        LoadWeekFile();
        DataChanged = 0;
        ShowFileSaved();
        RetCode = rules_.cancelSetsRetCode ? int16_t(27) : retCode;
    } else {
        DataChanged = 0;
        ShowFileSaved();
    }
    closing_ = true;
    // The base class is named because this class's own reject() leads back here.
    QDialog::reject();
}

void SeasonHistoryForm::RedoClick()
{
    // Lists the chosen entry's weeks afresh, which also drops an edit box still open.
    Combo1_Click();
}

// Changes are stored before the entry is left, and a failed rewriteWeeks stays on it. A step past
// either end lists nothing: from index 4 of five entries, +1 gives 5, which fails the range check.
void SeasonHistoryForm::stepEntry(int step)
{
    if (Text1->isVisible())
        commitText1();
    if (ScoresChanged && !rewriteWeeks())
        return;
    const int index = Combo1->currentIndex() + step;
    if (index >= 0 && index < Combo1->count()) {
        Combo1->setCurrentIndex(index);
        Combo1_Click();
    }
    enableSteps();
}

void SeasonHistoryForm::PreviousClick()
{
    stepEntry(-1);
}

void SeasonHistoryForm::NextClick()
{
    stepEntry(1);
}

void SeasonHistoryForm::reject()
{
    // Esc is Cancel.
    Command2_Click();
}

void SeasonHistoryForm::closeEvent(QCloseEvent* event)
{
    if (closing_) {
        QDialog::closeEvent(event);
        return;
    }
    // The title-bar close is Cancel: the question when edits are pending, then the reload.
    event->ignore();
    // The event is ignored first, so a No to the question leaves the dialog open.
    Command2_Click();
}
