// The Custom 1 tab of the configuration dialog: average options, special handicaps and
// miscellaneous options.
#include "setup/ui/frmConfigNx.h"

#include "core/State.h"
#include "platform/ui/FormKeys.h"
#include "setup/ConfigCustom.h"
#include "setup/ui/ConfigNxBoxes.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QStatusBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Positions of two pages in SSTab1, counted from 0. They have to match the order in which the
// pages are added to the tab widget, because the help methods below switch pages by number; with
// the pages reordered, entering a box here would bring up a different page.
constexpr int kThisTab = 5;
constexpr int kCustom2Tab = 6;

} // namespace

// Each frame is filled from a table, and a row's position in its table is also the index of its
// box in Text9 or Text11, of its help text and of its rule in Custom1BoxLeft. Inserting a row in
// the middle therefore shifts all of these, along with the values that FillCustom1 and
// StuffCustom1 exchange with the record.
void frmConfigNx::BuildCustom1Tab(QWidget* page)
{
    auto* layout = new QVBoxLayout(page);
    auto* frame13 = new QGroupBox(QStringLiteral("[ Options For Team And Bowler's Averages ]"), page);
    frame13->setObjectName(QStringLiteral("Frame13"));
    layout->addWidget(frame13);
    auto* frame14 = new QGroupBox(QStringLiteral("[ Special Handicaps for Teams and Bowlers ]"), page);
    frame14->setObjectName(QStringLiteral("Frame14"));
    layout->addWidget(frame14);
    auto* frame15 = new QGroupBox(QStringLiteral("[ Miscellaneous Options ]"), page);
    frame15->setObjectName(QStringLiteral("Frame15"));
    layout->addWidget(frame15);
    layout->addStretch();

    // maxLength is only a starting limit: Custom1BoxLeft raises it when a checked text turns out
    // longer.
    struct BoxDesign {
        const char* label;
        int maxLength;
        const char* design;
    };
    const std::array<BoxDesign, 5> averages = {{
        {"Decimal places in average 0=none  (3 computes to two decimals but computed differentely)", 1, "0"},
        {"Use entering average for current average for how many games            (Enter 0 if not used)", 2, "0"},
        {"Averages can't drop below how many pins of entering average            (Enter 0 if not used)", 2, "0"},
        {"Minimum team average {Team avg can't drop below x pins of total average   (0 if not used)", 3, "0"},
        {"Compute entering averages after how many games if a bowler does not have one (0 to 99)", 2, "21"},
    }};
    auto* grid13 = new QGridLayout(frame13);
    for (int i = 0; i < 5; ++i) {
        QLabel* caption = confignx::label(frame13, QStringLiteral("Label9(%1)").arg(i), averages[i].label);
        Text9[i] = confignx::box(frame13, QStringLiteral("Text9(%1)").arg(i), averages[i].maxLength,
                                 averages[i].design, caption);
        grid13->addWidget(caption, i, 0);
        grid13->addWidget(Text9[i], i, 1);
        // Fields are appended to order_ from top to bottom, frame by frame: the averages, then the
        // handicaps, then the three tick boxes.
        order_ << Text9[i];
        // The handlers run long after this loop has ended, so i is captured by value; a reference
        // to it would dangle.
        keys_->onEnter(Text9[i], [this, i] { ShowStatusCustom1A(i); });
        keys_->onLeave(Text9[i], [this, i] { Custom1BoxLeft(Text9[i], false, i); });
    }

    const std::array<BoxDesign, 6> special = {{
        {"Use 100% handicap if the team average exceeds how many pins (Enter 0 if not used)", 4, "0"},
        {"Enter the minimum team handicap, usually 0", 3, "0"},
        {"Team handicaps cannot exceed how many pins,                             (Enter 999 if not used)", 3,
         "999"},
        {"Enter the maximum handicap a male bowler is allowed to have.        (Enter 999 if not used)", 3, "999"},
        {"Enter the maximum handicap a female bowler is allowed to have.     (Enter 999 if not used)", 3, "999"},
        {"Enter the minimum handicap for a bowler. ( -98 or less)  -99 uses the full amount under)", 3, "0"},
    }};
    auto* grid14 = new QGridLayout(frame14);
    for (int i = 0; i < 6; ++i) {
        QLabel* caption = confignx::label(frame14, QStringLiteral("Label11(%1)").arg(i), special[i].label);
        QLineEdit* box = confignx::box(frame14, QStringLiteral("Text11(%1)").arg(i), special[i].maxLength,
                                       special[i].design, caption);
        Text11[i] = box;
        grid14->addWidget(caption, i, 0);
        grid14->addWidget(box, i, 1);
        order_ << box;
        keys_->onEnter(box, [this, i] { ShowStatusCustom1B(i); });
        // The flag true selects the special handicap rules; the averages above pass false. Without
        // it the index alone would be ambiguous, since 0 to 4 occur in both groups.
        keys_->onLeave(box, [this, i] { Custom1BoxLeft(Text11[i], true, i); });
        // The box never stays empty, but a lone "-" waits for the number it starts.
        connect(box, &QLineEdit::textChanged, this, [box](const QString& text) {
            // QLineEdit emits textChanged for setText as well as for typing, so this also runs on
            // the values FillCustom1 puts in. The setText below emits the signal again and enters
            // this handler a second time; the comparison ends that chain as soon as
            // SpecialHandicapTyped returns its input unchanged.
            const QString kept = SpecialHandicapTyped(text);
            if (kept != text)
                box->setText(kept);
        });
    }

    const std::array<const char*, 3> options = {
        "Click here if you would like to use nicknames on printouts not going to ABC or WIBC",
        "Click here to advance to next field while entering scores without pressing Enter (Turbo Key)",
        "Click here if you would you like to manually enter wins and losses"};
    auto* box15 = new QVBoxLayout(frame15);
    for (int k = 0; k < 3; ++k) {
        Check7[k] = confignx::check(frame15, QStringLiteral("Check7(%1)").arg(k), options[k], k < 2);
        box15->addWidget(Check7[k]);
        order_ << Check7[k];
        // Their help is shown when the user leaves them, after having seen the caption.
        keys_->onLeave(Check7[k], [this, k] {
            // The order of these steps matters. ShowStatusCustom1C brings this page up again even
            // though the user is leaving, so ShowFocusTab has to follow it and return to the page
            // that holds the focus.
            ShowStatusCustom1C(k);
            ShowFocusTab();
            // Leaving the last tick box forwards goes on to the next page; -1 is the value
            // movingForward gives for that direction. It comes last so that neither call above can
            // undo the switch.
            if (k == 2 && keys_->movingForward() == -1)
                SSTab1->setCurrentIndex(kCustom2Tab);
        });
    }
}

void frmConfigNx::FillCustom1()
{
    // The record is first turned into a plain set of values, so this method only copies and knows
    // nothing of how the options are stored. StuffCustom1 is the way back.
    const Custom1Values values = Custom1FromRecord(LeagueConst);
    for (size_t i = 0; i < Text9.size(); ++i)
        confignx::setBoxText(Text9[i], values.Text9[i]);
    for (size_t i = 0; i < Text11.size(); ++i)
        confignx::setBoxText(Text11[i], values.Text11[i]);
    // Any value other than 0 ticks the box, not just 1.
    for (size_t k = 0; k < Check7.size(); ++k)
        Check7[k]->setChecked(values.Check7[k] != 0);
}

void frmConfigNx::StuffCustom1()
{
    // The texts are handed on exactly as they stand in the boxes; turning them into numbers is
    // left to Custom1IntoRecord. An index keeps its meaning in both directions, so this method and
    // FillCustom1 must change together.
    Custom1Values values;
    for (size_t i = 0; i < Text9.size(); ++i)
        values.Text9[i] = Text9[i]->text();
    for (size_t i = 0; i < Text11.size(); ++i)
        values.Text11[i] = Text11[i]->text();
    for (size_t k = 0; k < Check7.size(); ++k)
        values.Check7[k] = confignx::ticked(Check7[k]);
    Custom1IntoRecord(values, LeagueConst);
}

// Checks one box when the user leaves it. The index is a place in Text9 or in Text11 depending on
// specialHandicap, so the box, the flag and the index must belong together.
void frmConfigNx::Custom1BoxLeft(QLineEdit* box, bool specialHandicap, int index)
{
    const BoxCheck check = specialHandicap ? CheckSpecialHandicap(index, box->text(), LeagueConst)
                                           : CheckAverageOption(index, box->text(), LeagueConst);
    // QLineEdit cuts text that is longer than its maximum length, so the limit is raised before
    // the checked text is applied. For example, a four-character result for a box limited to 3
    // raises the limit to 4. The limit is not lowered again here.
    if (check.text.size() > box->maxLength())
        box->setMaxLength(int(check.text.size()));
    ApplyCheck(box, check);
}

// Finds the page that contains the focused widget and brings it up. The current page stays as it
// is when nothing has the focus, or when the focus is on a control outside the pages, such as a
// button beside them.
void frmConfigNx::ShowFocusTab()
{
    QWidget* focus = QApplication::focusWidget();
    // A null focus ends the loop before the first page is looked at.
    for (int k = 0; focus && k < SSTab1->count(); ++k) {
        // isAncestorOf looks through all levels, so a box nested in a group box is still found
        // through its page.
        if (SSTab1->widget(k)->isAncestorOf(focus)) {
            SSTab1->setCurrentIndex(k);
            return;
        }
    }
}

void frmConfigNx::ShowStatusCustom1A(int index)
{
    static const std::array<const char*, 5> help = {
        "3 decimal places will compute a 4555 total pins with 36 games bowled to a 126.19 instead of 126.52",
        "You can keep the bowlers handicap from changing for several games if you use this function",
        "You can keep the average from falling below the bowler's book average if you use this function",
        "This will keep the team averages from falling below a certain amount",
        "We well compute the entering averages for all bowlers without one after the amount entered here"};
    // An index without a text changes neither the status bar nor the page.
    if (index < 0 || index >= int(help.size()))
        return;
    StatusBar1->showMessage(QString::fromLatin1(help[index]));
    // Bringing up the page here means that a box reached by keyboard from another page is visible
    // once it has the focus. If the page is already current, nothing changes.
    SSTab1->setCurrentIndex(kThisTab);
}

void frmConfigNx::ShowStatusCustom1B(int index)
{
    // The texts follow the order of the table for Text11 in BuildCustom1Tab, so a new row there
    // needs a text at the same place here.
    static const std::array<const char*, 6> help = {
        "If the team handicap exceeds this amount, the pins over will be calculated at 100% (Enter 999 if not used)",
        "You can keep the team handicap from dropping below this set amount (Enter 0 if not used)",
        "You can put a cap on the teams handicap and not allow it to exceed a certain limit. (Enter 0 if not used)",
        "You can keep a bowler's handicap from exceeding a set amount if you enter one here. (Enter 999 if not used)",
        "You can keep a bowler's handicap from exceeding a set amount if you enter one here. (Enter 999 if not used)",
        "You can keep a bowler's handicap from dropping below this set amount (Enter 0 if not used)"};
    if (index < 0 || index >= int(help.size()))
        return;
    StatusBar1->showMessage(QString::fromLatin1(help[index]));
    SSTab1->setCurrentIndex(kThisTab);
}

// Unlike the two methods above, this one runs when its control is left, so the page switch at its
// end works against the user's move. The handler in BuildCustom1Tab makes up for that by calling
// ShowFocusTab straight after it.
void frmConfigNx::ShowStatusCustom1C(int index)
{
    static const std::array<const char*, 3> help = {
        "TenvoraNx will use the bowler's nicknames in most printouts if you check this box",
        "The turbo key will let you enter the scores and advance to the next field without pressing Enter",
        "If you have a situation where TenvoraNx does not handle the wins and losses, check this box"};
    if (index < 0 || index >= int(help.size()))
        return;
    StatusBar1->showMessage(QString::fromLatin1(help[index]));
    SSTab1->setCurrentIndex(kThisTab);
}
