#include "roster/ui/frmUpdateBowlerScores.h"

#include "core/State.h"
#include "core/UiServices.h"
#include "core/WeekFile.h"
#include "core/ui/frmTenvoraNx.h"
#include "platform/Messages.h"
#include "platform/Twips.h"
#include "platform/ui/Controls.h"
#include "platform/ui/GridView.h"
#include "platform/ui/Modal.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>

using namespace roster;

namespace {

const QString kCrLf = QStringLiteral("\r\n");

bool isEnter(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

// The characters a score cell takes.
bool scoreChar(QChar c)
{
    return c.isDigit() || c == u'-' || c == u'.';
}

int twips(const QWidget* w, int value)
{
    return plat::twipsToPixels(value, w->logicalDpiX());
}

} // namespace

frmUpdateBowlerScores::frmUpdateBowlerScores()
    : QDialog(MainFormIfLoaded(), Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                      Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmUpdateBowlerScores"));
    setWindowTitle(QStringLiteral("Update Bowler Scores"));
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(8.25);
    font.setBold(true);
    setFont(font);

    Combo1 = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setAccessibleName(QStringLiteral("Bowler or sub"));
    Combo1->setMinimumContentsLength(30);
    Command4 = plat::makeButton(this, QStringLiteral("Command4"), QStringLiteral("3"));
    Command4->setToolTip(QStringLiteral("Click here to go back to the previous team"));
    Command4->setAccessibleName(QStringLiteral("Previous"));
    Command5 = plat::makeButton(this, QStringLiteral("Command5"), QStringLiteral("4"));
    Command5->setToolTip(QStringLiteral("Click here to advance to the next team"));
    Command5->setAccessibleName(QStringLiteral("Next"));
    QFont glyphs(QStringLiteral("Marlett"));
    for (QPushButton* b : {Command4, Command5}) {
        b->setFont(glyphs);
        b->setFixedWidth(twips(this, 400));
    }
    Command4->setEnabled(false);
    Check1 = plat::makeCheck(this, QStringLiteral("Check1"), QStringLiteral("Separate subs from bowlers"));
    Check2 = plat::makeCheck(this, QStringLiteral("Check2"), QStringLiteral("Turn off automatic calculations"));

    Frame1 = new QFrame(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    MSFlexGrid1 = new plat::GridView(Frame1);
    MSFlexGrid1->setObjectName(QStringLiteral("MSFlexGrid1"));
    MSFlexGrid1->setAccessibleName(QStringLiteral("Weeks of the bowler or sub"));
    MSFlexGrid1->setFixedSize(twips(this, 10455), twips(this, 4935));
    MSFlexGrid1->setFocusPolicy(Qt::StrongFocus);
    Text1 = new QLineEdit(MSFlexGrid1);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setAccessibleName(QStringLiteral("Cell"));
    Text1->setFrame(false);
    Text1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Text1->setStyleSheet(QStringLiteral("background-color: #00FFFF;"));
    Text1->hide();
    Command1 = plat::makeButton(Frame1, QStringLiteral("Command1"), QStringLiteral("&OK"));
    Command2 = plat::makeButton(Frame1, QStringLiteral("Command2"), QStringLiteral("&Cancel"));
    Command3 = plat::makeButton(Frame1, QStringLiteral("Command3"), QStringLiteral("&Redo"));
    // Enter presses the button that has the focus, and no other.
    for (QPushButton* b : {Command1, Command2, Command3, Command4, Command5})
        b->setAutoDefault(true);

    auto* top = new QHBoxLayout;
    top->addWidget(Combo1);
    top->addWidget(Command4);
    top->addWidget(Command5);
    top->addWidget(Check1);
    top->addWidget(Check2);
    top->addStretch(1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(Command1);
    buttons->addWidget(Command2);
    buttons->addWidget(Command3);
    auto* frame = new QVBoxLayout(Frame1);
    frame->addWidget(MSFlexGrid1);
    frame->addLayout(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(Frame1);
    setTabOrder(Combo1, MSFlexGrid1);
    setTabOrder(MSFlexGrid1, Command1);
    setTabOrder(Command1, Command2);
    setTabOrder(Command2, Command3);
    setTabOrder(Command3, Command4);
    setTabOrder(Command4, Command5);
    setTabOrder(Command5, Check1);
    setTabOrder(Check1, Check2);

    connect(Combo1, &QComboBox::activated, this, [this](int) { Combo1_Click(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });
    connect(Command5, &QPushButton::clicked, this, [this] { Command5_Click(); });
    connect(Check1, &QCheckBox::clicked, this, [this] { StuffCombo1(); });
    connect(MSFlexGrid1, &plat::GridView::pressed, this, [this](Qt::MouseButton button, int) {
        if (button == Qt::LeftButton)
            MSFlexGrid1_MouseDown();
    });
    MSFlexGrid1->installEventFilter(this);
    Text1->installEventFilter(this);
    Combo1->installEventFilter(this);
}

void frmUpdateBowlerScores::Form_Load()
{
    ScoresChanged = false;
    MSFlexGrid1->setGrid(&Grid1);
    StuffGrid1();
    setFixedSize(std::max(sizeHint().width(), twips(this, 11265)), std::max(sizeHint().height(), twips(this, 6525)));
    if (const QScreen* screen = QApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void frmUpdateBowlerScores::StuffGrid1()
{
    SetBowlerHistoryColumns(Grid1);
    StuffCombo1();
}

void frmUpdateBowlerScores::StuffCombo1()
{
    Combo1->clear();
    auto entries = BowlerHistoryEntries(Check1->isChecked());
    // The list is sorted as the user reads it, ignoring case.
    std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
        return a.first.compare(b.first, Qt::CaseInsensitive) < 0;
    });
    for (const auto& [text, recNo] : entries)
        Combo1->addItem(text, int(recNo));
    if (Combo1->count() == 0)
        return;
    Combo1->setCurrentIndex(0);
    Combo1_Click();
}

int16_t frmUpdateBowlerScores::chosenRecNo() const
{
    return int16_t(Combo1->currentData().toInt());
}

void frmUpdateBowlerScores::Combo1_Click()
{
    if (Combo1->currentIndex() < 0)
        return;
    RecNo = chosenRecNo();
    Text1->hide();
    Text1->clear();
    StuffWeeks();
    Command1->setEnabled(true);
    enableSteps();
}

void frmUpdateBowlerScores::StuffWeeks()
{
    const int16_t recNo = chosenRecNo();
    ListSeasonWeeks(History, [recNo] { return FindBowlerEntry(recNo); }, ListBowlerRow);
    ScoresChanged = false;
    MSFlexGrid1->flush();
}

bool frmUpdateBowlerScores::UpdateTheBowler()
{
    const int16_t recNo = chosenRecNo();
    const bool saved = RewriteSeasonWeeks(History, [recNo] { return FindBowlerEntry(recNo); }, StuffBowlerRow);
    if (saved)
        ScoresChanged = false;
    return saved;
}

// ---- The edit box ----

void frmUpdateBowlerScores::openText1(const QString& text, bool selectAll)
{
    editRow_ = Grid1.Row();
    editCol_ = Grid1.Col();
    MSFlexGrid1->flush();
    QRect cell = MSFlexGrid1->visualRect(MSFlexGrid1->model()->index(MSFlexGrid1->viewRow(editRow_), editCol_));
    cell.moveTopLeft(MSFlexGrid1->viewport()->mapTo(MSFlexGrid1, cell.topLeft()));
    Text1->setGeometry(cell);
    Text1->setText(text);
    Text1->show();
    Text1->raise();
    Command1->setEnabled(false);
    Text1->setFocus();
    if (selectAll)
        Text1->selectAll();
    else
        Text1->end(false);
}

void frmUpdateBowlerScores::commitText1()
{
    const int row = editRow_;
    const int col = editCol_;
    const QString typed = Text1->text();
    // The grid takes the focus first: a focused box that disappears would hand it on as Tab does.
    if (Text1->hasFocus())
        MSFlexGrid1->setFocus();
    Text1->hide();
    Command1->setEnabled(true);
    if (col == Grid1.Cols() - 1) {
        Grid1.setTextMatrix(row, col, typed);
        Text1->clear();
        Command1->setFocus();
        return;
    }
    ScoresChanged = true;
    const AverageWork work = BowlerAverageWork(History, chosenRecNo());
    const int stopped = CommitBowlerCell(History, row, col, typed, Check2->isChecked(), work);
    Text1->clear();
    if (stopped >= 0)
        plat::MsgBox(History.files[stopped - kHistoryHeadingRows]
                     + QStringLiteral(" did not load, so the correction was not carried to the weeks after it."));
    MSFlexGrid1->setFocus();
    MSFlexGrid1->flush();
}

void frmUpdateBowlerScores::moveTo(int row, int col)
{
    Grid1.setRow(row);
    Grid1.setCol(col);
    MSFlexGrid1->flush();
}

void frmUpdateBowlerScores::enableSteps()
{
    const int index = Combo1->currentIndex();
    Command4->setEnabled(index > 0);
    Command5->setEnabled(index >= 0 && index < Combo1->count() - 1);
}

void frmUpdateBowlerScores::MSFlexGrid1_MouseDown()
{
    const int row = Grid1.Row();
    const int col = Grid1.Col();
    // The press moved the cursor: the box left open belongs to the cell it was over.
    if (Text1->isVisible() && (row != editRow_ || col != editCol_))
        commitText1();
    if (row < kHistoryHeadingRows || col < 1 || !RowShown(Grid1, row))
        return;
    if (col > kHistBookCol) {
        plat::MsgBox(QStringLiteral("This column may not be edited") + kCrLf + QStringLiteral("To recompute calculate keep")
                     + kCrLf + QStringLiteral("Click Edit, Recompute and update scores") + kCrLf
                     + QStringLiteral("and click on set reset calculate keep") + kCrLf);
        return;
    }
    openText1(Grid1.TextMatrix(row, col), true);
}

bool frmUpdateBowlerScores::gridKeyPress(QKeyEvent* event)
{
    const int key = event->key();
    const int row = Grid1.Row();
    const int col = Grid1.Col();
    if (isEnter(key)) {
        const int last = Grid1.Cols() - 1;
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
    if (key == Qt::Key_Tab || key == Qt::Key_Backtab || key == Qt::Key_Escape || text.isEmpty()
        || !text.at(0).isPrint())
        return false;
    if (scoreChar(text.at(0)) && row >= kHistoryHeadingRows && col >= 1) {
        openText1(text.left(1), false);
        return true;
    }
    BeepUser();
    return true;
}

bool frmUpdateBowlerScores::text1KeyPress(QKeyEvent* event)
{
    const int key = event->key();
    Command1->setEnabled(false);
    Command4->setEnabled(false);
    Command5->setEnabled(false);
    if (isEnter(key) || key == Qt::Key_Tab) {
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

bool frmUpdateBowlerScores::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == MSFlexGrid1 && event->type() == QEvent::KeyPress)
        return gridKeyPress(static_cast<QKeyEvent*>(event));
    // Enter on the list goes forward, to the chosen entry's weeks.
    if (watched == Combo1 && event->type() == QEvent::KeyPress && isEnter(static_cast<QKeyEvent*>(event)->key())) {
        MSFlexGrid1->setFocus();
        return true;
    }
    if (watched == Text1) {
        if (event->type() == QEvent::KeyPress)
            return text1KeyPress(static_cast<QKeyEvent*>(event));
        if (event->type() == QEvent::FocusIn)
            Text1->selectAll();
        if (event->type() == QEvent::FocusOut) {
            Command1->setEnabled(true);
            enableSteps();
        }
    }
    return QDialog::eventFilter(watched, event);
}

// ---- The buttons ----

void frmUpdateBowlerScores::Command1_Click()
{
    if (Text1->isVisible())
        commitText1();
    if (ScoresChanged && !UpdateTheBowler())
        return;
    closing_ = true;
    accept();
}

void frmUpdateBowlerScores::Command2_Click()
{
    if (ScoresChanged) {
        AskYesNo(QStringLiteral("Abort Update Scores"), QStringLiteral("Cancel will abort and you will lose any changes")
                                                            + kCrLf + kCrLf
                                                            + QStringLiteral("      Do you wish to continue?"));
        if (MsgAnswer != plat::IDYES)
            return;
        // The week in memory is loaded again, whatever a step may have left in it.
        RetCode = 0;
        LoadWeekFile();
        DataChanged = 0;
        ShowFileSaved();
        RetCode = 27;
    } else {
        DataChanged = 0;
        ShowFileSaved();
    }
    closing_ = true;
    QDialog::reject();
}

void frmUpdateBowlerScores::Command3_Click()
{
    Combo1_Click();
}

void frmUpdateBowlerScores::Command4_Click()
{
    if (Text1->isVisible())
        commitText1();
    if (ScoresChanged && !UpdateTheBowler())
        return;
    if (Combo1->currentIndex() > 0) {
        Combo1->setCurrentIndex(Combo1->currentIndex() - 1);
        Combo1_Click();
    }
    enableSteps();
}

void frmUpdateBowlerScores::Command5_Click()
{
    if (Text1->isVisible())
        commitText1();
    if (ScoresChanged && !UpdateTheBowler())
        return;
    if (Combo1->currentIndex() < Combo1->count() - 1) {
        Combo1->setCurrentIndex(Combo1->currentIndex() + 1);
        Combo1_Click();
    }
    enableSteps();
}

void frmUpdateBowlerScores::reject()
{
    // Esc is Cancel.
    Command2_Click();
}

void frmUpdateBowlerScores::closeEvent(QCloseEvent* event)
{
    if (closing_) {
        QDialog::closeEvent(event);
        return;
    }
    // The title-bar close is Cancel: the question when edits are pending, then the reload.
    event->ignore();
    Command2_Click();
}

void ShowUpdateBowlerScores()
{
    frmUpdateBowlerScores form;
    form.Form_Load();
    plat::RunModal(form);
}
