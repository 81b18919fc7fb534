/*
 * Runs the score entry window for one pair of teams: it passes keys, clicks and buttons to the
 * model in Pair and copies the model's state back to the controls. Keys typed in a score grid are
 * caught by eventFilter and go through MSFlexGrid1_KeyPress, whose result decides whether to
 * change pairs or move the focus. Many calls on Pair work on Pair.ActiveSide, so handlers set it
 * first, and ShowState follows a change to bring the controls up to date. ResizeGrid works out
 * Layout, from which placeControls positions everything. LeftSlot, PairFormNo, MakeupMode,
 * LineupFirst and RetCode are shared with the rest of the program and steer the moves between
 * pairs.
 */
#include "scoring/ui/frmInputScores.h"

#include "core/State.h"
#include "core/UiServices.h"
#include "core/ui/WindowServices.h"
#include "core/ui/frmTenvoraNx.h"
#include "platform/Messages.h"
#include "platform/PrintSurface.h"
#include "platform/Twips.h"
#include "platform/ui/Controls.h"
#include "platform/ui/GridView.h"
#include "platform/ui/Printers.h"
#include "scoring/WeekInput.h"
#include "scoring/ui/EntryForms.h"
#include "scoring/ui/MakeupGames.h"
#include "scoring/ui/frmBowlerLineup.h"
#include "scoring/ui/frmHotKeys.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFocusEvent>
#include <QFrame>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

using namespace scoring;

constexpr int kHelpInputScores = 11070;
constexpr int kHelpTutorial = 10930;

// These sizes are in twips, 1440 to the inch, and placeControls converts them for the screen in
// use. At 96 dpi a pixel is 15 twips, so a button 1000 wide comes to about 67 pixels.
constexpr int kButtonWidth = 1000;
constexpr int kButtonHeight = 400;
constexpr int kBoxWidth = 500;
constexpr int kBoxHeight = 250;

QString sideName(int side) { return side == 0 ? QStringLiteral("left") : QStringLiteral("right"); }

} // namespace

// Creates and connects the controls but gives them no positions: those inside Frame1 have no
// layout, and placeControls sets their geometry. Loading the pair's values is left to Form_Load
// and Form_Activate.
frmInputScores::frmInputScores(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint)
{
    setObjectName(QStringLiteral("frmInputScores"));
    setAccessibleName(QStringLiteral("Score entry"));

    MenuBar = new QMenuBar(this);
    MenuBar->setObjectName(QStringLiteral("MenuBar"));
    QMenu* options = MenuBar->addMenu(QStringLiteral("&Options"));
    options->setObjectName(QStringLiteral("mnuOptionsBar"));
    const std::pair<int, QString> optionItems[] = {{1, QStringLiteral("&Turbo Key")},
                                                   {2, QStringLiteral("&Modify Configuration of Tenvora")},
                                                   {3, QStringLiteral("&Print Form")},
                                                   {15, QStringLiteral("&Exit")}};
    // The numbers are the cases of mnuOptions_Click, not positions in the menu, which is why Exit
    // can be 15. The lambda copies the index under a new name because a structured binding cannot
    // be captured directly in C++17.
    for (const auto& [index, text] : optionItems) {
        QAction* action = options->addAction(text);
        action->setObjectName(QStringLiteral("mnuOptions(%1)").arg(index));
        connect(action, &QAction::triggered, this, [this, i = index] { mnuOptions_Click(i); });
        mnuOptions[index] = action;
    }
    // A checkable action flips before it sends triggered, so mnuOptions_Click already reads the
    // new state.
    mnuOptions[1]->setCheckable(true);
    QMenu* help = MenuBar->addMenu(QStringLiteral("&Help"));
    help->setObjectName(QStringLiteral("mnuHelpBar"));
    const std::pair<int, QString> helpItems[] = {{1, QStringLiteral("&HotKeys")},
                                                 {2, QStringLiteral("&Help With Input Scores")},
                                                 {3, QStringLiteral("&Tenvora Tutorial")}};
    for (const auto& [index, text] : helpItems) {
        QAction* action = help->addAction(text);
        action->setObjectName(QStringLiteral("mnuHelp(%1)").arg(index));
        connect(action, &QAction::triggered, this, [this, i = index] { mnuHelp_Click(i); });
        mnuHelp[index] = action;
    }

    Frame1 = new QFrame(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setAccessibleName(QStringLiteral("Scores of the pair"));
    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(MenuBar);
    layout->addWidget(Frame1);

    for (int side = 0; side < 2; ++side) {
        auto* view = new plat::GridView(Frame1);
        view->setObjectName(QStringLiteral("MSFlexGrid1(%1)").arg(side));
        view->setAccessibleName(QStringLiteral("Scores of the %1 team").arg(sideName(side)));
        // With this off, Tab leaves the grid for the next control instead of walking through its
        // cells.
        view->setTabKeyNavigation(false);
        view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view->installEventFilter(this);
        // The view is given the address of the model's own grid. Cell contents are changed through
        // Pair, and this form never fills the view itself.
        view->setGrid(&Pair.MSFlexGrid1[static_cast<size_t>(side)]);
        connect(view, &plat::GridView::cellEntered, this, [this, side](int row, int col) {
            // Leaving comes before entering: the old cell's typing state is ended first, then the
            // side and row of the new cell are taken over.
            MSFlexGrid1_LeaveCell(side);
            MSFlexGrid1_EnterCell(side, row, col);
        });
        connect(view, &plat::GridView::pressed, this, [this, side](Qt::MouseButton, int) {
            // The order counts on the handicap row: ManualTotals is already set when the click
            // handler asks for the totals.
            MSFlexGrid1_MouseDown(side);
            MSFlexGrid1_Click(side);
        });
        MSFlexGrid1[static_cast<size_t>(side)] = view;

        auto* series = new plat::GridView(Frame1);
        series->setObjectName(QStringLiteral("MSFlexGrid2(%1)").arg(side));
        series->setAccessibleName(QStringLiteral("Series of the %1 team").arg(sideName(side)));
        // The series grid only displays values; without focus it receives no typing.
        series->setFocusPolicy(Qt::NoFocus);
        series->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        series->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        series->setGrid(&Pair.MSFlexGrid2[static_cast<size_t>(side)]);
        MSFlexGrid2[static_cast<size_t>(side)] = series;

        auto& boxes = side == 0 ? Check1 : Check2;
        for (int box = 0; box < kWinBoxes; ++box) {
            auto* check = new QCheckBox(QStringLiteral(" "), Frame1);
            check->setObjectName(QStringLiteral("Check%1(%2)").arg(side + 1).arg(box));
            check->setAccessibleName(box == kSeriesBox ? QStringLiteral("Series won by the %1 team").arg(sideName(side))
                                                       : QStringLiteral("Game %1 won by the %2 team").arg(box + 1).arg(sideName(side)));
            // Tracking makes the box report pointer moves with no button held, which the status
            // hints depend on.
            check->setMouseTracking(true);
            check->installEventFilter(this);
            // The clicked signal comes from the user only. ShowState sets these boxes in code, and
            // with toggled that would feed back into the model.
            connect(check, &QCheckBox::clicked, this, [this, side, box] { Check_MouseUp(side, box); });
            boxes[static_cast<size_t>(box)] = check;
        }
    }

    Command1 = plat::makeButton(Frame1, QStringLiteral("Command1"), QStringLiteral("&OK"));
    Command2 = plat::makeButton(Frame1, QStringLiteral("Command2"), QStringLiteral("&Cancel"));
    Command3 = plat::makeButton(Frame1, QStringLiteral("Command3"), QStringLiteral("&Back"));
    Command3->setToolTip(QStringLiteral("Hit F6 or click here to go back one set of teams"));
    Command4 = plat::makeButton(Frame1, QStringLiteral("Command4"), QStringLiteral("&Next"));
    Command4->setToolTip(QStringLiteral("Hit F7 or click here to go ahead one set of teams"));
    Command5 = plat::makeButton(Frame1, QStringLiteral("Command5"), QStringLiteral("Subs && &Lineup F5"));
    Command6 = plat::makeButton(Frame1, QStringLiteral("Command6"), QStringLiteral("&Show Match Wins"));
    Command7 = plat::makeButton(Frame1, QStringLiteral("Command7"), QStringLiteral("&Recalculate"));
    Command8 = plat::makeButton(Frame1, QStringLiteral("Command8"), QStringLiteral("Override Wins &Off"));
    Command8->setToolTip(QStringLiteral("Manually enter wins and losses for these two teams"));
    Command9 = plat::makeButton(Frame1, QStringLiteral("Command9"), QStringLiteral("Bottom"));
    Command10 = plat::makeButton(Frame1, QStringLiteral("Command10"), QStringLiteral("Top "));
    // Both start hidden; ShowState brings them up while the match wins are shown.
    Command9->hide();
    Command10->hide();
    Calculator = new QToolButton(Frame1);
    Calculator->setObjectName(QStringLiteral("Calculator"));
    Calculator->setText(QStringLiteral("Calculator"));
    Calculator->setAccessibleName(QStringLiteral("Calculator"));
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });
    connect(Command5, &QPushButton::clicked, this, [this] { Command5_Click(); });
    connect(Command6, &QPushButton::clicked, this, [this] { Command6_Click(); });
    connect(Command7, &QPushButton::clicked, this, [this] { Command7_Click(); });
    connect(Command8, &QPushButton::clicked, this, [this] { Command8_Click(); });
    connect(Calculator, &QToolButton::clicked, this, [this] { Calculator_Click(); });

    // The hints written into the main window's status box as the pointer passes a control.
    for (QWidget* w : std::initializer_list<QWidget*>{Command1, Command2, Command3, Command4, Command5, Command6, Command7,
                                                      Calculator, Frame1}) {
        w->setMouseTracking(true);
        w->installEventFilter(this);
    }
}

// ---------------------------------------------------------------- the form's events

void frmInputScores::Form_Load()
{
    mnuOptions[1]->setChecked(LeagueConst.TurboKey == 1);
    // KeepValues has to be settled before Size, because ResizeGrid reads it there.
    KeepValues = 0;
    Size();
    Pair.ReplaceNext = -1;
}

void frmInputScores::Size()
{
    // SetDefaultColors takes no side and goes by Pair.ActiveSide, so the loop counts with that
    // field itself. It ends at 2, which is no side, hence the reset to 0 straight afterwards. The
    // cursor then goes to the first game of the first bowler on the left.
    AlignCells();
    for (Pair.ActiveSide = 0; Pair.ActiveSide < 2; ++Pair.ActiveSide)
        SetDefaultColors();
    Pair.ActiveSide = 0;
    Pair.ColorTeamNames();
    ResizeGrid();
    Pair.scores(0).setRow(kFirstLineupRow);
    Pair.scores(0).setCol(kFirstGameCol);
    Pair.ActiveSide = 0;
}

void frmInputScores::AlignCells()
{
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    for (int side = 0; side < 2; ++side) {
        for (int row = 0; row < kScoreRows; ++row) {
            // Only the columns from kAvgCol on are set to the right; those before it keep their
            // own alignment.
            for (int col = kAvgCol; col < kScoreCols; ++col)
                Pair.scores(side).setCellAlignment(row, col, right);
            Pair.series(side).setCellAlignment(row, kSeriesCol, right);
        }
    }
}

void frmInputScores::SetDefaultColors() { Pair.SetDefaultColors(); }

void frmInputScores::ResizeGrid()
{
    // The scoring prefix is needed, since the plain name would find this method. The sizes come
    // first, then the placement, then the centring, which uses the window size that placement
    // leaves behind.
    Layout = scoring::ResizeGrid(Pair, KeepValues == -1);
    placeControls();
    CenterForm();
}

void frmInputScores::ResizePreserve()
{
    // The window is hidden while its parts move. KeepValues is -1 for this one call, which tells
    // the layout to keep the values, and goes back to 0 before the form shows again.
    hide();
    KeepValues = -1;
    ResizeGrid();
    KeepValues = 0;
    show();
}

void frmInputScores::placeControls()
{
    const int dpiX = logicalDpiX();
    const int dpiY = logicalDpiY();
    auto px = [dpiX](int twips) { return plat::twipsToPixels(twips, dpiX); };
    auto py = [dpiY](int twips) { return plat::twipsToPixels(twips, dpiY); };
    // A grid shows all its shown rows and columns, whatever the style's frame and heading take.
    auto fit = [](plat::GridView* view, int width, int height) {
        // The size is the larger of the planned one and what the shown cells and frame take up.
        // With 600 planned, a 1 pixel frame and columns adding up to 590, it stays 600; columns of
        // 610 make it 612. Hidden rows and columns count for nothing.
        view->flush();
        int w = 2 * view->frameWidth();
        for (int c = 0; c < view->columnCount(); ++c)
            if (!view->isColumnHidden(c))
                w += view->columnWidth(c);
        int h = 2 * view->frameWidth() + (view->horizontalHeader()->isVisible() ? view->horizontalHeader()->height() : 0);
        for (int r = 0; r < view->rowCount(); ++r)
            if (!view->isRowHidden(r))
                h += view->rowHeight(r);
        view->resize(std::max(width, w), std::max(height, h));
    };
    int seriesLeft = 0;
    std::array<int, 2> tops{};
    int top = 0;
    // Stacks the two score grids from the top, with 550 twips between them for the left team's win
    // boxes. seriesLeft ends up as the right edge of the wider grid.
    for (int side = 0; side < 2; ++side) {
        plat::GridView* view = MSFlexGrid1[static_cast<size_t>(side)];
        tops[static_cast<size_t>(side)] = top;
        view->move(px(kGridLeft), top);
        fit(view, px(Layout.gridWidth[static_cast<size_t>(side)]), py(Layout.gridHeight[static_cast<size_t>(side)]));
        seriesLeft = std::max(seriesLeft, view->x() + view->width());
        // The W boxes: the left team's between the grids, the right team's under the lower one.
        top += view->height() + py(side == 0 ? 550 : 0);
    }
    // A second pass, because seriesLeft is final only after both score grids have been measured.
    for (int side = 0; side < 2; ++side) {
        plat::GridView* series = MSFlexGrid2[static_cast<size_t>(side)];
        series->move(seriesLeft, tops[static_cast<size_t>(side)]);
        fit(series, px(kSeriesGridWidth), MSFlexGrid1[static_cast<size_t>(side)]->height());
        // The fit above may have made the series grid taller than its neighbour; this gives both
        // the same height again.
        series->resize(series->width(), MSFlexGrid1[static_cast<size_t>(side)]->height());
        const int boxTop = side == 0 ? tops[0] + MSFlexGrid1[0]->height() + py(100)
                                     : tops[1] + MSFlexGrid1[1]->height();
        auto& boxes = side == 0 ? Check1 : Check2;
        for (int box = 0; box < kWinBoxes; ++box) {
            QCheckBox* check = boxes[static_cast<size_t>(box)];
            // The series box stands under the series grid, which starts at seriesLeft; the game
            // boxes take their positions from Layout.
            const int left = box == kSeriesBox ? seriesLeft + px(300) : px(Layout.boxLeft[static_cast<size_t>(box)]);
            check->setGeometry(left, boxTop, px(kBoxWidth), py(kBoxHeight));
            // A FieldSystem of 1 hides all win boxes, whatever Layout says.
            check->setVisible(Layout.boxShown[static_cast<size_t>(box)] && LeagueConst.FieldSystem != 1);
        }
    }
    const int bottom = tops[1] + MSFlexGrid1[1]->height() + py(kBoxHeight);
    // The sum is 300 twips, 20 pixels at 96 dpi, below the space kept for the right team's boxes.
    // The second row of buttons starts 500 twips under the first: a button's height and a gap of
    // 100.
    const int row1 = bottom + py(1000 - 550 - kBoxHeight + 100);
    const int row2 = row1 + py(kButtonHeight + 100);
    const int w = px(kButtonWidth);
    const int h = py(kButtonHeight);
    Command1->setGeometry(0, row1, w, h);
    Command2->setGeometry(w + px(100), row1, w, h);
    Command5->setGeometry(2 * w + px(200), row1, px(1800), h);
    // Back and Next stand left of the series grids, or after the lineup button when the grids are narrow.
    const int backLeft = std::max(seriesLeft - px(350) - w, Command5->x() + Command5->width() + px(100));
    Command3->setGeometry(backLeft, row1, w, h);
    Command4->setGeometry(backLeft + w + px(50), row1, w, h);
    Calculator->setGeometry(0, row2, w, h);
    Command6->setGeometry(w + px(100), row2, px(1600), h);
    Command9->setGeometry(w + px(1800), row2, px(1300), h);
    Command7->setGeometry(w + px(3200), row2, px(1200), h);
    Command10->setGeometry(w + px(4500), row2, px(1300), h);
    Command8->setGeometry(w + px(5900), row2, px(1800), h);
    // The frame must reach past the furthest of three right edges: the series grid with its
    // margin, Command8 and Command4. Frame1 has no layout to work this out, so its size is fixed
    // by hand and adjustSize then fits the window around it.
    const int frameWidth = std::max({seriesLeft + MSFlexGrid2[0]->width() + px(400), Command8->x() + Command8->width(),
                                     Command4->x() + Command4->width()});
    Frame1->setFixedSize(frameWidth, row2 + h + py(100));
    adjustSize();
}

void frmInputScores::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The style sizes rows and headings once the form is on screen: the grids are fitted again.
    placeControls();
}

void frmInputScores::CenterForm()
{
    // Without a main window the form stays where it is. Otherwise it is centred on it, raised by
    // 500 twips, but never above its top edge: with the top at 100, heights of 800 and 780 and a
    // lift of 33, the sum is 77 and the result 100.
    const frmTenvoraNx* main = MainFormIfLoaded();
    if (!main)
        return;
    const QRect area = main->geometry();
    const int lift = plat::twipsToPixels(500, logicalDpiY());
    move(area.x() + (area.width() - width()) / 2, std::max(area.y(), area.y() + (area.height() - height()) / 2 - lift));
}

void frmInputScores::Form_Activate()
{
    // Both helpers return 0 for a slot outside their list, so the title can be built even when the
    // pair has no right-hand slot.
    auto team = [](int slot) { return slot >= 0 && slot < static_cast<int>(MatchOrder.size()) ? MatchOrder[static_cast<size_t>(slot)] : 0; };
    auto lane = [](int slot) { return slot >= 0 && slot <= kMaxTeams ? LaneNos[static_cast<size_t>(slot)] : 0; };
    setWindowTitle(QStringLiteral("Teams") + NumberText(team(LeftSlot)) + QStringLiteral(" and") + NumberText(team(LeftSlot + 1))
                   + QStringLiteral(" on Lanes {") + NumberText(lane(LeftSlot)) + QStringLiteral(" - ")
                   + NumberText(lane(LeftSlot + 1)) + QStringLiteral(" }"));
    SetNames();
    Command6->setEnabled(LeagueConst.MatchPoints == 1);
    // The pair takes up LeftSlot and LeftSlot + 1. With 10 teams, LeftSlot 9 reaches the end and
    // Next goes off, while LeftSlot 7 leaves it alone.
    if (LeftSlot + 1 >= NumTeams)
        Pair.Buttons.NextEnabled = false;
    if (Pair.scores(0).Enabled())
        MSFlexGrid1[0]->setFocus(Qt::OtherFocusReason);
    // LineupFirst is -1 after OK when the league wants the lineup before each pair; makeups skip
    // it. It is cleared afterwards, so the request counts for one activation.
    if (LineupFirst == -1 && MakeupMode == 0)
        Command5_Click();
    LineupFirst = 0;
    Pair.Buttons.BackEnabled = PairFormNo > 0;
    EnableGrids();
    // This follows EnableGrids so that the makeup's own choice of open grids is the one that
    // stands. The loop leaves ActiveSide at 2, so it is set to a real side again before it is used
    // as an index: the left one if that is a makeup, otherwise the right one.
    if (MakeupMode == 1) {
        for (Pair.ActiveSide = 0; Pair.ActiveSide < 2; ++Pair.ActiveSide)
            InitMakeup();
        Pair.scores(0).setEnabled(LeftIsMakeup != 0);
        Pair.scores(1).setEnabled(RightIsMakeup != 0);
        Pair.ActiveSide = LeftIsMakeup != 0 ? 0 : 1;
        MSFlexGrid1[static_cast<size_t>(Pair.ActiveSide)]->setFocus(Qt::OtherFocusReason);
        Command3->hide();
        Command4->hide();
    }
    ShowState();
}

void frmInputScores::EnableGrids()
{
    Pair.EnableGrids();
    // A blind team on the left needs no typing, so the focus goes to the right grid. The test for
    // a number above 0 keeps an unset BlindTeamNo from matching a side whose team is 0.
    if (LeagueConst.BlindTeamNo > 0 && Pair.SideTeam(0) == LeagueConst.BlindTeamNo)
        MSFlexGrid1[1]->setFocus(Qt::OtherFocusReason);
}

void frmInputScores::SetNames() { scoring::SetNames(Pair); }

void frmInputScores::InitMakeup()
{
    // Works on the side in Pair.ActiveSide, which the caller sets. Hiding Back and Next also
    // blocks F6, F7 and the typed shortcuts, as those check that the button is visible.
    scoring::InitMakeup(Pair);
    Command3->hide();
    Command4->hide();
}

void frmInputScores::Form_QueryUnload()
{
    // Takes away the last hint, which would otherwise stay in the main window after the form has
    // gone.
    if (frmTenvoraNx* main = MainFormIfLoaded())
        main->Text1->clear();
    ShowStatusLine();
}

void frmInputScores::closeEvent(QCloseEvent* event)
{
    // Closing the window is the Cancel button: entry is only left by OK or by an abort asked for.
    if (isVisible()) {
        // The close is refused whatever the answer will be; leaving is up to Command2_Click, which
        // asks first. A form that is already hidden skips this and closes normally.
        event->ignore();
        Command2_Click();
        return;
    }
    QDialog::closeEvent(event);
}

void frmInputScores::reject()
{
    // Esc belongs to the grids (totals); it never closes the form.
}

// ---------------------------------------------------------------- keys

bool frmInputScores::Form_KeyDown(int key)
{
    // True means the key is used up. F6 and F7 report that even when their button is off or
    // hidden, so the key goes no further. F5 calls ShowLineup itself and ignores its result, so
    // the step in Command5_Click that turns OK, Back and Next off belongs to the button alone.
    switch (key) {
    case Qt::Key_F3:
        ShowCalculatorModeless();
        RetCode = 0;
        return true;
    case Qt::Key_F5: ShowLineup(); return true;
    case Qt::Key_F6:
        if (Command3->isEnabled() && Command3->isVisible())
            Command3_Click();
        return true;
    case Qt::Key_F7:
        if (Command4->isEnabled() && Command4->isVisible())
            Command4_Click();
        return true;
    default: return false;
    }
}

void frmInputScores::keyPressEvent(QKeyEvent* event)
{
    if (Form_KeyDown(event->key()))
        return;
    // Enter on OK, where the form puts the focus after the last score, presses it; it presses
    // no other button (never Cancel or Back), and Esc does not close the form.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && Command1->hasFocus()
        && Command1->isEnabled()) {
        Command1->click();
        return;
    }
    // Both keys stop here because QDialog would press its default button on Enter and call reject
    // on Esc.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Escape)
        return;
    QDialog::keyPressEvent(event);
}

bool frmInputScores::eventFilter(QObject* watched, QEvent* event)
{
    // The score grids are dealt with first and completely: each branch for them returns, so the
    // status hints below concern the other controls only.
    for (int side = 0; side < 2; ++side) {
        if (watched != MSFlexGrid1[static_cast<size_t>(side)])
            continue;
        if (event->type() == QEvent::FocusIn) {
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            // Coming back from a message box or another window is no new entry into the grid.
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
                MSFlexGrid1_GotFocus(side);
            // False lets the view carry on with its own focus handling.
            return false;
        }
        if (event->type() != QEvent::KeyPress)
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        // The form's function keys come before the grid's keys, so F3 and F5 to F7 work while a
        // score is being typed.
        if (Form_KeyDown(key->key()))
            return true;
        switch (key->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter: MSFlexGrid1_KeyPress(side, kKeyEnter); return true;
        case Qt::Key_Escape: MSFlexGrid1_KeyPress(side, kKeyEsc); return true;
        case Qt::Key_Backspace: MSFlexGrid1_KeyPress(side, kKeyBackspace); return true;
        default: break;
        }
        // Any printable character goes to the grid's rules, also one they do not use (it turns
        // OK, Back and Next off until the totals).
        const QString text = key->text();
        // Ctrl and Alt combinations are left out so that shortcuts such as Alt+O for OK still
        // reach the menu and the buttons instead of landing in a cell.
        if (text.size() == 1 && text[0].isPrint() && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            MSFlexGrid1_KeyPress(side, text[0].unicode());
            return true;
        }
        return false; // the cursor keys move between the cells
    }
    // Status hints.
    if (event->type() == QEvent::MouseMove || event->type() == QEvent::Enter) {
        if (watched == Command1)
            hint(QStringLiteral("Click the OK button to go to the next team, or set lineup if show subs is turned on"));
        else if (watched == Frame1)
            hint(QStringLiteral("Input the bowlers scores, set wins and losses etc. Press the Enter Key after each score if not "
                                "using the turbo key"));
        else if (watched == Command7)
            hint(QStringLiteral("Click here or press ESC to update any change made to the bowler's scores."));
        else if (watched == Command6)
            hint(QStringLiteral("Show the bowlers individual scores with handicaps and mark the individual wins and losses for "
                                "them."));
        else if (watched == Command5)
            hint(QStringLiteral("Click here to arrange bowler lineup or get or add subs."));
        else if (watched == Calculator)
            hint(QStringLiteral("Click on the calculator to compute handicaps or just have access to a calculator"));
        else if (watched == Command4)
            hint(QStringLiteral("Click here, or press F7 move to to the next team, without asking for subs."));
        else if (watched == Command2)
            hint(QStringLiteral("Click Cancel to abort data entry and remove any scores entered."));
        else if (qobject_cast<QCheckBox*>(watched))
            hint(QStringLiteral("Click here to change wins and losses manually. W = Win, T = Tie, L = Lost, Nothing = none of the "
                                "above. See Help for more info."));
    } else if (event->type() == QEvent::MouseButtonPress && watched == Command3) {
        // Back shows its hint when it is pressed, not while the pointer passes over it.
        hint(QStringLiteral("Click here, or press F6 move to to the previous team, without asking for subs."));
    }
    return QDialog::eventFilter(watched, event);
}

void frmInputScores::hint(const QString& text)
{
    if (frmTenvoraNx* main = MainFormIfLoaded())
        if (main->Text1->text() != text)
            main->Text1->setText(text);
}

void frmInputScores::MSFlexGrid1_GotFocus(int index)
{
    // A fresh entry into a grid makes its side the active one and starts at the first game of the
    // first bowler. PairStepped becomes -1 on the left grid and 0 on the right one.
    Pair.ActiveSide = static_cast<int16_t>(index);
    PairStepped = index == 0 ? -1 : 0;
    Pair.scores(index).setRow(kFirstLineupRow);
    Pair.scores(index).setCol(kFirstGameCol);
}

void frmInputScores::MSFlexGrid1_EnterCell(int index, int row, int /*col*/)
{
    if (RetCode == 22)
        return;
    // The side is set before the totals, which depend on it. CurRow is changed last, so
    // TotalAvgHndcp still runs with the previous row in it.
    Pair.ActiveSide = static_cast<int16_t>(index);
    Pair.TotalAvgHndcp();
    Pair.CurRow = static_cast<int16_t>(row);
}

// Puts typing back to the state Form_Load starts with, so that each cell entered begins in the
// same way.
void frmInputScores::MSFlexGrid1_LeaveCell(int /*index*/) { Pair.ReplaceNext = -1; }

void frmInputScores::MSFlexGrid1_Click(int index)
{
    Pair.ActiveSide = static_cast<int16_t>(index);
    Pair.CurRow = static_cast<int16_t>(Pair.scores(index).Row());
    // Clicking the handicap row marks it and works out the totals again; a click on any other row
    // removes the mark.
    if (Pair.CurRow == kHandicapRow) {
        Pair.OnHandicapRow = -1;
        Pair.TotalAvgHndcp();
    } else {
        Pair.OnHandicapRow = 0;
    }
}

void frmInputScores::MSFlexGrid1_MouseDown(int index)
{
    // Only the handicap row sets this, and a press on another row leaves an earlier mark standing.
    if (Pair.scores(index).Row() == kHandicapRow)
        Pair.ManualTotals = -1;
}

void frmInputScores::MSFlexGrid1_KeyPress(int index, int key)
{
    Pair.ActiveSide = static_cast<int16_t>(index);
    // The model applies the key and reports what should follow. Back and Next return early because
    // the button handlers refresh or replace the pair themselves. For all other keys the controls
    // are updated, and the focus moves only if the key completed an entry.
    const KeyResult result = KeyPress(Pair, key);
    // "!" and the double quote are Back and Next while those are enabled (not after a digit,
    // before the totals).
    if (result.back) {
        if (Command3->isEnabled() && Command3->isVisible())
            Command3_Click();
        return;
    }
    if (result.next) {
        if (Command4->isEnabled() && Command4->isVisible())
            Command4_Click();
        return;
    }
    // This must come before the focus moves: a disabled button cannot take the focus, and the
    // totals may only just have enabled OK in the model.
    ShowState();
    if (!result.committed)
        return;
    // A request for OK outranks one for the next control when both are set.
    if (result.commit.okFocus)
        Command1->setFocus(Qt::TabFocusReason);
    else if (result.commit.nextControl)
        moveFocusOn(index);
}

// Goes to the lower grid, then OK, then Cancel, taking the first that applies. The Tab reason
// matters for the lower grid: eventFilter counts it as a new entry and puts the cursor on the
// first game.
void frmInputScores::moveFocusOn(int fromSide)
{
    // Now, as Tab would, so that the next key typed lands where the focus went: from the upper
    // grid to the lower one, and on to the buttons.
    if (fromSide == 0 && MSFlexGrid1[1]->isEnabled())
        MSFlexGrid1[1]->setFocus(Qt::TabFocusReason);
    else if (Command1->isEnabled())
        Command1->setFocus(Qt::TabFocusReason);
    else
        Command2->setFocus(Qt::TabFocusReason);
}

// ---------------------------------------------------------------- buttons

void frmInputScores::ShowState()
{
    // Copies in one direction, from Pair to the controls. A button switched on or off directly
    // would be overruled at the next call, so such changes belong in Pair.Buttons.
    const EntryButtons& b = Pair.Buttons;
    Command1->setEnabled(b.OkEnabled);
    Command3->setEnabled(b.BackEnabled);
    Command4->setEnabled(b.NextEnabled);
    Command5->setEnabled(b.LineupEnabled);
    Command7->setVisible(b.RecalculateVisible);
    Command8->setText(Pair.OverrideWinsCaption());
    Command6->setText(Pair.ShowMatchWinsCaption());
    Command10->setText(Pair.TopCaption());
    Command9->setText(Pair.BottomCaption());
    // The two caption buttons and the lineup button take turns: while the match wins are shown,
    // Subs & Lineup is hidden.
    Command10->setVisible(Pair.MatchWinsShown);
    Command9->setVisible(Pair.MatchWinsShown);
    Command5->setVisible(!Pair.MatchWinsShown);
    for (int box = 0; box < kWinBoxes; ++box) {
        for (int side = 0; side < 2; ++side) {
            const WinBox& model = (side == 0 ? Pair.Check1 : Pair.Check2)[static_cast<size_t>(box)];
            QCheckBox* check = (side == 0 ? Check1 : Check2)[static_cast<size_t>(box)];
            // The caption carries more than the tick can: any value other than 0 is ticked, and
            // the letter tells a win from a tie or a loss.
            check->setText(model.Caption);
            check->setChecked(model.Value != 0);
        }
    }
}

void frmInputScores::Command1_Click()
{
    // Decides whether the next pair opens with the lineup dialog. Only OK asks for it; Back and
    // Next clear the request.
    LineupFirst = LeagueConst.AlwaysShowLineup == 1 ? -1 : 0;
    // A makeup has just this one pair, so OK posts it and the steps between pairs below do not
    // apply.
    if (MakeupMode == 1) {
        hide();
        PostMakeup();
        return;
    }
    // With 10 teams, LeftSlot 7 makes 8 < 10 and goes on to the next pair, while LeftSlot 9 makes
    // 10 < 10 false and falls through to the end of the entry.
    if (LeftSlot + 1 < NumTeams) {
        PairFormNo = static_cast<int16_t>(PairFormNo + 1);
        NextForm();
        return;
    }
    // A scratch series of 0 on either side counts as a team without scores. AskYesNo leaves its
    // answer in MsgAnswer, and anything but Yes keeps the form open.
    if (Pair.seriesValue(0, kScratchRow) == 0 || Pair.seriesValue(1, kScratchRow) == 0) {
        AskYesNo(QStringLiteral("One or more blank teams"),
                 QStringLiteral("You have not entered scores for both teams\r\nDo you really wish to continue?"));
        if (MsgAnswer != plat::IDYES)
            return;
    }
    hide();
    LastForm();
}

void frmInputScores::Command2_Click()
{
    AskYesNo(QStringLiteral("Abort Data Entry"), QStringLiteral("Do you really wish to abort data entry?"));
    if (MsgAnswer != plat::IDYES)
        return;
    if (MakeupMode == 1) {
        // A makeup puts back the week that was loaded when it started, not the newest one.
        AbandonMakeup();
        ShowFileSaved();
        return;
    }
    // The abort code is in place before the schedule is put back and the forms are unloaded, so
    // that whatever runs meanwhile can see it.
    RetCode = 27;
    MakeupMode = 0;
    PutScheduleCopyBack();
    UnloadForms();
    // The input is over: nothing is left waiting for the abort.
    RetCode = 0;
    ShowFileSaved();
}

void frmInputScores::Command3_Click()
{
    LineupFirst = 0;
    Pair.TopPoints = Pair.BottomPoints = 0;
    // On the first pair there is nowhere to go back to, so the button is switched off and the pair
    // stays on screen.
    if (PairFormNo == 0) {
        Pair.Buttons.BackEnabled = false;
        ShowState();
        return;
    }
    // PairFormNo is counted down before PreviousForm runs, just as Command1_Click and
    // Command4_Click count it up before NextForm.
    PairFormNo = static_cast<int16_t>(PairFormNo - 1);
    PreviousForm();
}

void frmInputScores::Command4_Click()
{
    LineupFirst = 0;
    Pair.TopPoints = Pair.BottomPoints = 0;
    // The same limit as in Form_Activate, tested again so that the count cannot pass the last
    // pair.
    if (LeftSlot + 1 >= NumTeams) {
        Pair.Buttons.NextEnabled = false;
        ShowState();
        return;
    }
    PairFormNo = static_cast<int16_t>(PairFormNo + 1);
    NextForm();
}

void frmInputScores::Command5_Click()
{
    // After a rebuilt lineup the old totals no longer fit the rows, so OK, Back and Next go off
    // until the scores are totalled again.
    if (ShowLineup()) {
        Pair.Buttons.OkEnabled = Pair.Buttons.BackEnabled = Pair.Buttons.NextEnabled = false;
        ShowState();
    }
}

// Returns whether a side was rebuilt, not whether the dialog was shown. If the dialog ends with an
// abort, the result is false and the form stays hidden with its rows untouched.
bool frmInputScores::ShowLineup()
{
    hide();
    if (!ShowBowlerLineup())
        return false;
    // SetNames reads and clears the marks of the rebuilt sides; the lineup button still needs them.
    const bool rebuilt = LineupRebuilt[0] == -1 || LineupRebuilt[1] == -1;
    SetNames();
    show();
    RetCode = 0;
    ResizePreserve();
    // The focus is set after ResizePreserve, because hiding the form there would take it away
    // again. It also puts the cursor back on the first game through MSFlexGrid1_GotFocus.
    if (Pair.scores(0).Enabled())
        MSFlexGrid1[0]->setFocus(Qt::OtherFocusReason);
    ShowState();
    return rebuilt;
}

void frmInputScores::Command6_Click()
{
    Pair.ShowMatchWins();
    ShowState();
}

void frmInputScores::Command7_Click()
{
    Pair.RecalculateClick();
    ShowState();
}

void frmInputScores::Command8_Click()
{
    Pair.ClickOverrideWins();
    ShowState();
}

void frmInputScores::Calculator_Click()
{
    ShowCalculatorModeless();
    // Clears whatever code the calculator call has left, as F3 does; other parts of the form act
    // on values of RetCode.
    RetCode = 0;
}

void frmInputScores::Check_MouseUp(int side, int box)
{
    // By now the box has flipped its own tick. The model decides the real state, and ShowState
    // then overwrites both the tick and the letter.
    Pair.ClickWinBox(side, box);
    ShowState();
}

// ---------------------------------------------------------------- menus and printing

void frmInputScores::mnuOptions_Click(int index)
{
    switch (index) {
    // Changes the setting in memory only; the configuration is not written here, unlike on the hot
    // key card.
    case 1: LeagueConst.TurboKey = mnuOptions[1]->isChecked() ? 1 : 0; break;
    case 3: {
        const QString name = plat::currentPrinterName();
        // An empty name means there is no printer, so the user is told before a print surface is
        // made.
        if (name.isEmpty()) {
            plat::MsgBox(QStringLiteral("There is no printer to print the form on."), plat::MB_ICONEXCLAMATION);
            return;
        }
        plat::PrintSurface surface(plat::currentPrinterBackend(), windowTitle());
        if (!PrintForm(surface))
            plat::MsgBox(QStringLiteral("The form could not be printed on \"%1\".").arg(name), plat::MB_ICONEXCLAMATION);
        break;
    }
    // Exit is Cancel under another name, including its question.
    case 15: Command2_Click(); break;
    default: break; // "&Modify Configuration of Tenvora" does nothing here
    }
}

void frmInputScores::mnuHelp_Click(int index)
{
    switch (index) {
    case 1:
        ShowHotKeys();
        // The card may have turned the turbo key on or off.
        mnuOptions[1]->setChecked(LeagueConst.TurboKey == 1);
        break;
    case 2: ShowHelpTopic(kHelpInputScores); break;
    case 3: ShowHelpTopic(kHelpTutorial); break;
    default: break;
    }
}

void frmInputScores::PrintTheForm()
{
    AskYesNo(QStringLiteral("Print Form"), QStringLiteral("Do you wish to print\r\nthe current form?"));
}

// Prints from the data in Pair, not from a picture of the window. False means that printing
// failed, which mnuOptions_Click turns into a message.
bool frmInputScores::PrintForm(plat::PrintSurface& printer) { return PrintEntryForm(Pair, printer); }
