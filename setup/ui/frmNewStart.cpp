/*
 * Takes in a roster one team a page, carrying it between the widgets and the records as a
 * StartPage. The shared TeamIdx names the page on screen: StuffStartupText fills the boxes from
 * the records, StuffStartupScores writes them back, and the buttons that turn a page, suspend or
 * finish store it first. HideBoxes has to run before the first fill, because reading and storing
 * follow the layout it computes. Keys pressed in the fields pass through eventFilter, which turns
 * pages, types names and sets capitals. ShowNewStart runs the dialog and makes sure RetCode ends
 * as 26 or 27.
 */
#include "setup/ui/frmNewStart.h"

#include "core/Constants.h"
#include "core/State.h"
#include "core/UiServices.h"
#include "core/WeekFile.h"
#include "core/ui/EntryBoxes.h"
#include "core/ui/MenuSupport.h"
#include "platform/Files.h"
#include "platform/Messages.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FormKeys.h"
#include "platform/ui/Modal.h"
#include "setup/ConfigBoxes.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QMessageBox>
#include <QWindow>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace {

// Grid columns 0 to 9. The first six follow the order of `boxes` in the constructor; the last four
// follow the sex codes through kSexM + code - 1, so code 3 lands in 6 + 3 - 1 = 8, kSexJM.
// Changing the order here moves the boxes away from their headings.
enum Column { kFirst, kInitial, kLast, kSuffix, kNickname, kAverage, kSexM, kSexF, kSexJM, kSexJF };

const QString kCrLf = QStringLiteral("\r\n");

// `width` is a limit in characters, not pixels; the narrow boxes get their pixel width in the
// constructor.
QLineEdit* makeBox(QWidget* parent, const QString& name, int width, const QString& accessible)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setMaxLength(width);
    box->setAccessibleName(accessible);
    SelectAllOnEntry(box);
    return box;
}

} // namespace

// The customized flags ask for a title bar without a close button. OperationCode must be set
// before construction, as the mode is read from it below, and the first page is already filled
// when the constructor returns.
frmNewStart::frmNewStart()
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("frmNewStart"));
    setWindowTitle(QStringLiteral("Teams and Bowlers"));
    keys_ = new plat::FormKeys(this);

    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    auto* teamLabel = new QLabel(QStringLiteral("Team Name"), this);
    Text1 = makeBox(this, QStringLiteral("Text1"), 30, QStringLiteral("Team Name"));
    teamLabel->setBuddy(Text1);
    Text1->installEventFilter(this);

    Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    auto* grid = new QGridLayout(Frame1);
    grid->setVerticalSpacing(2);
    // Row 0 holds the group headings and row 1 the column headings, so bowler k sits in grid row k
    // + 1: bowler 1 in row 2.
    const auto head = [&](const QString& text, int column, int row = 1) {
        auto* l = new QLabel(text, Frame1);
        grid->addWidget(l, row, column);
        return l;
    };
    head(QStringLiteral("First Name"), kFirst);
    head(QStringLiteral("MI"), kInitial);
    head(QStringLiteral("Last Name"), kLast);
    head(QStringLiteral("Jr, Sr, III"), kSuffix);
    lblNickname = head(QStringLiteral("Nickname"), kNickname);
    lblEntering = head(QStringLiteral("Entering"), kAverage, 0);
    lblAverage = head(QStringLiteral("Average"), kAverage);
    lblSex = new QLabel(QStringLiteral("Bowlers Sex"), Frame1);
    lblSex->setObjectName(QStringLiteral("lblSex"));
    grid->addWidget(lblSex, 0, kSexM, 1, 4);
    lblAdult = new QLabel(QStringLiteral("M  F"), Frame1);
    lblAdult->setObjectName(QStringLiteral("lblAdult"));
    grid->addWidget(lblAdult, 1, kSexM, 1, 2);
    lblJunior = new QLabel(QStringLiteral("JM JF"), Frame1);
    lblJunior->setObjectName(QStringLiteral("lblJunior"));
    grid->addWidget(lblJunior, 1, kSexJM, 1, 2);

    const char* const sexNames[5] = {"", "M", "F", "JM", "JF"};
    // Rows count from 1, and element 0 of the arrays stays null. Every possible row is built once
    // here; HideBoxes decides which are seen.
    for (int k = 1; k <= kMaxPositions; ++k) {
        const QString n = QString::number(k);
        const QString bowler = QStringLiteral("Bowler %1 ").arg(k);
        txtFirst[k] = makeBox(Frame1, QStringLiteral("txtFirst(%1)").arg(k), 12, bowler + QStringLiteral("First Name"));
        txtInitial[k] = makeBox(Frame1, QStringLiteral("txtInitial(%1)").arg(k), 1, bowler + QStringLiteral("MI"));
        txtLast[k] = makeBox(Frame1, QStringLiteral("txtLast(%1)").arg(k), 20, bowler + QStringLiteral("Last Name"));
        txtSuffix[k] = makeBox(Frame1, QStringLiteral("txtSuffix(%1)").arg(k), 3, bowler + QStringLiteral("Jr, Sr, III"));
        txtNickname[k] = makeBox(Frame1, QStringLiteral("txtNickname(%1)").arg(k), 10, bowler + QStringLiteral("Nickname"));
        txtAverage[k] = makeBox(Frame1, QStringLiteral("txtAverage(%1)").arg(k), 3, bowler + QStringLiteral("Average"));
        txtAverage[k]->setText(QStringLiteral("0"));
        txtAverage[k]->setAlignment(Qt::AlignRight);
        // Measured in the box's own font with 10 pixels added, so the short columns stay narrow at
        // different font sizes.
        txtInitial[k]->setFixedWidth(txtInitial[k]->fontMetrics().horizontalAdvance(QStringLiteral("WW")) + 10);
        txtSuffix[k]->setFixedWidth(txtSuffix[k]->fontMetrics().horizontalAdvance(QStringLiteral("WWW")) + 10);
        txtAverage[k]->setFixedWidth(txtAverage[k]->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 10);
        const std::array<QLineEdit*, 6> boxes = {txtFirst[k], txtInitial[k], txtLast[k],
                                                 txtSuffix[k], txtNickname[k], txtAverage[k]};
        for (int c = 0; c < 6; ++c) {
            boxes[c]->installEventFilter(this);
            grid->addWidget(boxes[c], k + 1, c);
        }
        // One exclusive group a row makes the check boxes act like radio buttons: ticking F clears
        // M in the same row and leaves other rows alone. showPage relies on this when it ticks a
        // box.
        auto* group = new QButtonGroup(Frame1);
        group->setExclusive(true);
        for (int code = 1; code <= 4; ++code) {
            QCheckBox* box = plat::makeCheck(Frame1, QStringLiteral("chkSex(%1,%2)").arg(n).arg(code),
                                             QString::fromLatin1(sexNames[code]));
            // The visible caption goes because the heading above the column names it; the
            // accessible name keeps the full wording, such as "Bowler 2 F".
            box->setText(QString());
            box->setAccessibleName(bowler + QString::fromLatin1(sexNames[code]));
            box->setAutoFillBackground(true);
            // With no caption to carry a focus mark, the box turns blue while it has the keyboard.
            box->setStyleSheet(QStringLiteral("QCheckBox { background-color: rgb(224, 224, 224); }"
                                              " QCheckBox:focus { background-color: rgb(0, 0, 255); }"));
            // The check boxes are filtered too, so that paging, F11 and F12 also work from them.
            box->installEventFilter(this);
            group->addButton(box, code);
            chkSex[k][code] = box;
            grid->addWidget(box, k + 1, kSexM + code - 1);
        }
    }

    Check1 = plat::makeCheck(this, QStringLiteral("Check1"), QStringLiteral("Auto Proper Case"));
    connect(Check1, &QCheckBox::clicked, this, [this](bool on) { LeagueConst.AutoProperCase = on ? 1 : 0; });
    Command1 = plat::makeButton(this, QStringLiteral("Command1"), QStringLiteral("&Next"));
    Command2 = plat::makeButton(this, QStringLiteral("Command2"), QStringLiteral("&Back"));
    Command3 = plat::makeButton(this, QStringLiteral("Command3"), QStringLiteral("&Suspend"));
    Command4 = plat::makeButton(this, QStringLiteral("Command4"), QStringLiteral("&Abort"));
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });

    auto* top = new QHBoxLayout;
    top->addWidget(Label1);
    top->addSpacing(12);
    top->addWidget(teamLabel);
    top->addWidget(Text1, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(Check1);
    bottom->addStretch();
    for (QPushButton* b : {Command2, Command1, Command3, Command4})
        bottom->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(Frame1);
    layout->addLayout(bottom);
    // The dialog keeps to the size its layout asks for, so it shrinks when rows are hidden and the
    // user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Opening.
    addTeams_ = OperationCode == 640;
    // A suspended start-up is taken up from page 1 without InitRecords being called. When teams
    // are being added, a suspended start-up is passed over.
    if (SuspendedStartExists() && !addTeams_) {
        TeamIdx = BowlerIdx = 1;
        lowestPage_ = 1;
        Command2->setEnabled(false);
    } else {
        InitRecords();
    }
    // Comes before the fill: ReadStartPage and showPage both use the layout_ set here.
    HideBoxes();
    StuffStartupText();
    // setChecked does not emit clicked, so the handler above does not run and the flag must be set
    // on its own.
    LeagueConst.AutoProperCase = 1;
    Check1->setChecked(true);
    // Filled again when the user comes back from another of the program's forms, never after
    // its own message box, nor from another program (what was typed on the page stays).
    connect(qApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* now) {
        // When the focus goes to another program, `now` is null and is remembered as such; on
        // return `before` is null and the page is left alone. As a QPointer, lastWindow_ also
        // turns null if its window is destroyed.
        QWindow* before = lastWindow_;
        lastWindow_ = now;
        if (!now || now != windowHandle() || !before || before == now)
            return;
        // Looks for the widget that owns the window just left. The refill replaces whatever was
        // typed since the page was last stored, so message and input boxes are excluded.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->windowHandle() == before && w != this && !qobject_cast<QMessageBox*>(w)
                && !qobject_cast<QInputDialog*>(w)) {
                StuffStartupText();
                return;
            }
    });
    // The dialog has not been shown yet, so its size hint stands in for its real size when
    // centring.
    if (QScreen* screen = QApplication::primaryScreen())
        move(screen->availableGeometry().center() - QPoint(sizeHint().width() / 2, sizeHint().height() / 2));
}

// Sets up the records for the mode already held in addTeams_. Back starts disabled, since the
// first page shown is also the lowest.
void frmNewStart::InitRecords()
{
    if (addTeams_) {
        Command3->setVisible(false);
        InitNewTeamsRecords();
        // The page current after the set-up is the floor for Back: if TeamIdx is 7 here, Back is
        // enabled on page 8 and disabled on page 7.
        lowestPage_ = TeamIdx;
    } else {
        InitStartupRecords();
        lowestPage_ = 1;
    }
    Command2->setEnabled(false);
}

// Derives the layout from the league's settings and fits rows, headings and keyboard order to it.
// Boxes are hidden, not removed, so other methods can go through all positions without null
// checks.
void frmNewStart::HideBoxes()
{
    layout_ = StartPageLayoutFor(LeagueConst, AvgOption);
    // With BowlersPerTeam 4, rows 1 to 4 are shown; a value out of range is brought back to 0 or
    // kMaxPositions.
    const int shownRows = std::clamp<int>(BowlersPerTeam, 0, kMaxPositions);
    for (int k = 1; k <= kMaxPositions; ++k) {
        const bool row = k <= shownRows;
        for (QLineEdit* box : {txtFirst[k], txtInitial[k], txtLast[k], txtSuffix[k]})
            box->setVisible(row);
        txtNickname[k]->setVisible(row && layout_.nicknames);
        txtAverage[k]->setVisible(row && layout_.averages);
        for (int code = 1; code <= 4; ++code)
            chkSex[k][code]->setVisible(row && layout_.sexBoxes[code]);
    }
    lblNickname->setVisible(layout_.nicknames);
    lblSex->setVisible(layout_.anySexBox());
    lblAdult->setVisible(layout_.sexBoxes[1] || layout_.sexBoxes[2]);
    lblJunior->setVisible(layout_.sexBoxes[3] || layout_.sexBoxes[4]);
    // A heading names both boxes or just the one that is shown. When neither is, the text comes
    // out as "F", but the label is hidden by then.
    lblAdult->setText(layout_.adultPair() ? QStringLiteral("M  F") : layout_.sexBoxes[1] ? QStringLiteral("M")
                                                                                         : QStringLiteral("F"));
    lblJunior->setText(layout_.juniorPair() ? QStringLiteral("JM JF") : layout_.sexBoxes[3] ? QStringLiteral("JM")
                                                                                            : QStringLiteral("JF"));
    lblEntering->setVisible(AvgOption == 96);
    lblAverage->setVisible(layout_.averages);
    keys_->setOrder(fieldOrder());
    // The Enter road of a page ends on Next (on the last page, on OK): it never lands on Auto
    // Proper Case, Back, Suspend or Abort, where a fast typist would go back a page or leave.
    for (QWidget* w : {static_cast<QWidget*>(Check1), static_cast<QWidget*>(Command2), static_cast<QWidget*>(Command3)})
        keys_->skipOnEnter(w);
    // Command1_Click sets this again when the last page is reached, because the button then means
    // OK and Enter may land on it.
    keys_->skipOnEnter(Command4, !lastPage_);
    adjustSize();
}

// Goes through the page row by row, left to right, then the buttons as they stand on screen. Boxes
// hidden by the layout are listed as well.
QList<QWidget*> frmNewStart::fieldOrder() const
{
    QList<QWidget*> order{Text1};
    for (int k = 1; k <= kMaxPositions; ++k) {
        order << txtFirst[k] << txtInitial[k] << txtLast[k] << txtSuffix[k] << txtNickname[k] << txtAverage[k];
        for (int code = 1; code <= 4; ++code)
            order << chkSex[k][code];
    }
    order << Check1 << Command2 << Command1 << Command3 << Command4;
    return order;
}

// Puts a page into the boxes without touching the records. Nicknames and averages are filled only
// when the layout has them.
void frmNewStart::showPage(const StartPage& page)
{
    Text1->setText(page.teamName);
    for (int k = 1; k <= kMaxPositions; ++k) {
        const StartRow& row = page.rows[k];
        txtFirst[k]->setText(row.first);
        txtInitial[k]->setText(row.initial);
        txtLast[k]->setText(row.last);
        txtSuffix[k]->setText(row.suffix);
        if (layout_.nicknames)
            txtNickname[k]->setText(row.nickname);
        if (layout_.averages)
            txtAverage[k]->setText(row.average);
        // The highest ticked code wins. If there is none, or its box is hidden, the loop downwards
        // ends on the lowest code shown: a row ticked as 3 in a league showing only 1 and 2 gets
        // 1. It stays 0 only where no sex box is shown.
        int ticked = 0;
        for (int code = 1; code <= 4; ++code)
            if (row.ticked[code])
                ticked = code;
        // A ticked box this league does not show would leave the row without a choice.
        if (layout_.anySexBox() && (ticked == 0 || !layout_.sexBoxes[ticked]))
            for (int code = 4; code >= 1; --code)
                if (layout_.sexBoxes[code])
                    ticked = code;
        // The row's exclusive group clears the tick left from the previous page.
        if (ticked > 0)
            chkSex[k][ticked]->setChecked(true);
    }
}

// Copies each position as typed, hidden rows included, without trimming or checking. The layout
// goes to StoreStartPage along with the page.
StartPage frmNewStart::pageFromBoxes() const
{
    StartPage page;
    page.teamName = Text1->text();
    for (int k = 1; k <= kMaxPositions; ++k) {
        StartRow& row = page.rows[k];
        row.first = txtFirst[k]->text();
        row.initial = txtInitial[k]->text();
        row.last = txtLast[k]->text();
        row.suffix = txtSuffix[k]->text();
        row.nickname = txtNickname[k]->text();
        row.average = txtAverage[k]->text();
        for (int code = 1; code <= 4; ++code)
            row.ticked[code] = chkSex[k][code]->isChecked();
    }
    return page;
}

// Overwrites every shown field, so the page being left has to be stored before TeamIdx changes.
// The cursor returns to the team name, ready for the next page.
void frmNewStart::StuffStartupText()
{
    setWindowTitle(QStringLiteral("Team and Bowler Stats"));
    Label1->setText(QStringLiteral("# ") + QString::number(TeamIdx));
    showPage(ReadStartPage(TeamIdx, layout_));
    keys_->focusOn(Text1);
}

// Callers keep TeamIdx in a local and put it back afterwards; do not count on its value straight
// after this call.
void frmNewStart::StuffStartupScores()
{
    StoreStartPage(TeamIdx, pageFromBoxes(), layout_, LeagueConst);
}

// The leading :: picks the free function; without it the method would call itself without end.
void frmNewStart::KillTempStart()
{
    ::KillTempStart();
}

// Stores the page, then moves on if there is a next one. With NumTeams 8, Next on page 7 stores 7,
// shows 8, disables itself and turns Abort into OK. On page 8, reached through PageDown, it only
// stores.
void frmNewStart::Command1_Click()
{
    if (TeamIdx <= NumTeams) {
        const int16_t page = TeamIdx;
        StuffStartupScores();
        TeamIdx = page;
        Command2->setEnabled(true);
        if (TeamIdx < NumTeams) {
            ++TeamIdx;
            StuffStartupText();
        }
    }
    lastPage_ = TeamIdx == NumTeams;
    Command1->setEnabled(!lastPage_);
    Command4->setText(lastPage_ ? QStringLiteral("&OK") : QStringLiteral("&Abort"));
    Command4->setAccessibleName(lastPage_ ? QStringLiteral("OK") : QStringLiteral("Abort"));
    keys_->skipOnEnter(Command4, !lastPage_);
}

// Stores the page before going back, so nothing typed is lost: from page 5 it stores 5 and shows
// 4. If the result would be 0, TeamIdx returns to 1 and the boxes stay as they are.
void frmNewStart::Command2_Click()
{
    const int16_t page = TeamIdx;
    StuffStartupScores();
    TeamIdx = static_cast<int16_t>(page - 1);
    if (TeamIdx <= 0)
        TeamIdx = 1;
    else
        StuffStartupText();
    Command1->setEnabled(true);
    Command2->setEnabled(TeamIdx > lowestPage_);
}

void frmNewStart::Command3_Click()
{
    const int answer = plat::MsgBox(QStringLiteral("Would you suspend your configuration and resume at a later time?"),
                                    plat::MB_YESNOCANCEL, QStringLiteral("[Suspend Configuration]"));
    // Yes stores the page, saves and ends the program; No drops the start-up; Cancel returns to
    // the page with nothing changed.
    if (answer == plat::IDYES) {
        const int16_t page = TeamIdx;
        StuffStartupScores();
        TeamIdx = page;
        // SaveWeekFile takes no name, so the shared WeekFile is set to the suspended start-up's
        // name first.
        WeekFile = QString::fromUtf16(kSuspendedStart);
        // A start-up that could not be saved is not ended: the user was told, the pages stay.
        if (!SaveWeekFile())
            return;
        plat::MsgBox(QStringLiteral("Data has been saved. Run Tenvora again to resume"));
        endProgram();
    } else if (answer == plat::IDNO) {
        KillTempStart();
        // Done before RetCode becomes 27, since the menus are left alone once it has that value.
        DisableDataMenus();
        RetCode = 27;
        QDialog::reject();
    }
}

// One button with two jobs, chosen by lastPage_: finishing the roster or abandoning it. Answering
// No to either question leaves the pages open and stores nothing.
void frmNewStart::Command4_Click()
{
    if (lastPage_) {
        if (addTeams_) {
            const int16_t page = TeamIdx;
            StuffStartupScores();
            TeamIdx = page;
            QDialog::accept();
            // The week is not saved here: the loaded week's own file keeps its number of teams,
            // and the roster change writes the new make-up as the pending team-count week.
            RetCode = 26;
            return;
        }
        // Yes is the default: Enter on the question goes forward, as on the pages.
        MsgButtons = plat::MB_YESNO + plat::MB_ICONQUESTION;
        MsgAnswer = static_cast<int16_t>(plat::MsgBox(QStringLiteral("Startup completed. Leave this portion and save?"),
                                                      MsgButtons, QStringLiteral("Save Startup")));
        if (MsgAnswer != plat::IDYES)
            return;
        const int16_t page = TeamIdx;
        StuffStartupScores();
        TeamIdx = page;
        // If the suspended file stayed behind, the constructor would find it and resume a start-up
        // that is already finished.
        if (SuspendedStartExists())
            QFile::remove(plat::findFile(QDir::currentPath(), QString::fromUtf16(kSuspendedStart)));
        WeekFile = QString::fromUtf16(kStartWeek);
        ShowCaption();
        SaveConstants();
        RetCode = 26;
        QDialog::accept();
        return;
    }
    const QString first = addTeams_
                              ? QStringLiteral("If you quit now, The two teams will not be added.")
                              : QStringLiteral("If you quit now, you will lose your information and will have to "
                                               "restart from scratch");
    // Here No is the default, so a stray Enter does not throw the roster away.
    const int answer = plat::MsgBox(first + kCrLf + kCrLf + QStringLiteral("Would you like quit now?"),
                                    plat::MB_YESNO + plat::MB_ICONSTOP + plat::MB_DEFBUTTON2,
                                    QStringLiteral("MsgBox Abort Startup"));
    if (answer != plat::IDYES)
        return;
    // A start-up with scratch files on disk calls DeleteStartFiles and ends the whole program.
    // Adding teams, or a start-up without such files, only closes the pages with RetCode 27.
    if (!addTeams_ && AnyScratchFileExists()) {
        DeleteStartFiles();
        endProgram();
        return;
    }
    RetCode = 27;
    QDialog::reject();
}

void frmNewStart::endProgram()
{
    // Everything is written: the program ends at once, the main window without a question, and
    // this dialog's loop ends with it so that no caller goes on.
    programEnded_ = true;
    RetCode = 27;
    // The namespace is needed, as a bare endProgram here would mean this method.
    menus::endProgram();
    QDialog::reject();
}

// On a check box nothing is typed and only the focus moves on. In a text box, insert replaces any
// selected text and keeps to the box's maximum length.
void frmNewStart::KeyF11(QWidget* from)
{
    if (auto* box = qobject_cast<QLineEdit*>(from))
        box->insert(TeamKeyText(TeamIdx));
    if (QWidget* next = keys_->neighbour(from, true))
        keys_->focusOn(next);
}

// The counter goes up on each press, even on a check box where no text goes in, and runs on across
// pages, so a number is not repeated while the dialog lives.
void frmNewStart::KeyF12(QWidget* from)
{
    ++dummyCounter_;
    if (auto* box = qobject_cast<QLineEdit*>(from))
        box->insert(DummyBowlerText(TeamIdx, dummyCounter_));
    QWidget* target = from;
    // Steps up to six fields onward; where no neighbour is found, the target stays on the last
    // field reached.
    for (int i = 0; i < 6 && target; ++i)
        if (QWidget* next = keys_->neighbour(target, true))
            target = next;
    if (target)
        keys_->focusOn(target);
}

void frmNewStart::keyPressEvent(QKeyEvent* event)
{
    // Esc does nothing: the pages end through their buttons only.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

// Close requests from the system, such as Alt+F4, are refused here, which leaves the ending and
// its RetCode to the buttons.
void frmNewStart::closeEvent(QCloseEvent* event)
{
    event->ignore();
}

// Sees keys before the field does; returning true swallows them. Paging and function keys are
// handled for all watched fields, the rest for text boxes only.
bool frmNewStart::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    switch (key->key()) {
    // Called directly, so the button's enabled state is checked by hand; the key is swallowed
    // either way.
    case Qt::Key_PageUp:
        if (Command2->isEnabled())
            Command2_Click();
        return true;
    // Not tied to the Next button being enabled: on the last page it stores the page again and
    // stays there.
    case Qt::Key_PageDown:
        Command1_Click();
        return true;
    case Qt::Key_F11:
        KeyF11(qobject_cast<QWidget*>(watched));
        return true;
    case Qt::Key_F12:
        KeyF12(qobject_cast<QWidget*>(watched));
        return true;
    default: break;
    }
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (!box)
        return QDialog::eventFilter(watched, event);
    // Typing in a row gives its average box a "0" when it is empty.
    for (int k = 1; k <= kMaxPositions; ++k) {
        if (box == txtFirst[k] || box == txtInitial[k] || box == txtLast[k] || box == txtSuffix[k]
            || box == txtNickname[k] || box == txtAverage[k]) {
            if (txtAverage[k]->text().isEmpty())
                txtAverage[k]->setText(QStringLiteral("0"));
            // Digits pass, and so do Backspace and keys without printable text, such as Tab and
            // the arrows. Any other character, say "x", beeps and is dropped.
            if (box == txtAverage[k]) {
                const QString text = key->text();
                if (key->key() == Qt::Key_Backspace || text.isEmpty() || !text.at(0).isPrint())
                    return QDialog::eventFilter(watched, event);
                if (text.size() == 1 && text.at(0) >= u'0' && text.at(0) <= u'9')
                    return QDialog::eventFilter(watched, event);
                BeepUser();
                return true;
            }
            break;
        }
    }
    // Automatic capitals in the name boxes.
    if (LeagueConst.AutoProperCase == 1 && key->text().size() == 1
        && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
        const QChar typed = key->text().at(0);
        if (typed >= u'a' && typed <= u'z') {
            // Typing replaces a selection, so only the text before it counts. With all of "Smith"
            // selected, a typed "j" is judged as the first letter of an empty box.
            const int cursor = box->hasSelectedText() ? box->selectionStart() : box->cursorPosition();
            const QChar put = ProperCaseKey(typed, QStringView(box->text()).left(cursor));
            if (put != typed) {
                // The changed letter is inserted here and the key swallowed; passing it on as well
                // would type the letter twice.
                box->insert(QString(put));
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

bool ShowNewStart()
{
    frmNewStart pages;
    // Cleared so that a value left by an earlier dialog is not taken for this one's result.
    RetCode = 0;
    plat::RunModal(pages);
    // Closed from outside its buttons (the program quitting): abandoned, never shown again in a
    // loop that no longer waits for the user.
    if (RetCode != 26 && RetCode != 27)
        RetCode = 27;
    return !pages.ProgramEnded();
}
