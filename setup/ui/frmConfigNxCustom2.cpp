// The Custom 2 tab of the configuration dialog: extra and bonus points, the field system and
// the date and address formats.
#include "setup/ui/frmConfigNx.h"

#include "core/State.h"
#include "platform/ui/FormKeys.h"
#include "setup/ConfigCustom.h"
#include "setup/ui/ConfigNxBoxes.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Position of this page in SSTab1, counted from 0. The same number is kept as kCustom2Tab in the
// source of the Custom 1 tab, which jumps here from its last field, so both have to change
// together.
constexpr int kThisTab = 6;

// Runs `hovered` while the mouse moves over the watched control.
class HoverHelp final : public QObject {
public:
    // The watched control becomes the parent, so Qt deletes the filter along with it and the
    // caller need not keep the pointer.
    HoverHelp(QWidget* watched, std::function<void()> hovered) : QObject(watched), hovered_(std::move(hovered))
    {
        // Without mouse tracking a widget gets move events only while a button is held down, and
        // moving the mouse over it would not repeat the help.
        watched->setMouseTracking(true);
        watched->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Enter covers the moment the pointer arrives and MouseMove every movement after that, so
        // the callback can run many times in a row and should stay cheap.
        if (event->type() == QEvent::MouseMove || event->type() == QEvent::Enter)
            hovered_();
        // The base class returns false, so the event still reaches the control and its normal
        // behaviour is kept.
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> hovered_;
};

} // namespace

// Builds the two frames with a running row number. The indexes of Text8 name the values and not
// the places on the page: the first frame shows 0, 8, 1, 2, 7, 3 and 4, the second 5 and 6.
// Renumbering the boxes to match the page would mix up their help, their checks and the values
// exchanged with the record.
void frmConfigNx::BuildCustom2Tab(QWidget* page)
{
    auto* layout = new QVBoxLayout(page);
    auto* frame16 = new QGroupBox(QStringLiteral("[ Extra Points and Bonus Points ]"), page);
    frame16->setObjectName(QStringLiteral("Frame16"));
    layout->addWidget(frame16);
    auto* frame17 = new QGroupBox(QStringLiteral(""), page);
    frame17->setObjectName(QStringLiteral("Frame17"));
    layout->addWidget(frame17);
    layout->addStretch();

    auto* grid16 = new QGridLayout(frame16);
    int row = 0;
    Check6 = confignx::check(frame16, QStringLiteral("Check6"),
                             "Click here if the team that wins the game gets the blind match point", false);
    grid16->addWidget(Check6, row++, 0, 1, 4);
    order_ << Check6;
    keys_->onEnter(Check6, [this] { ShowStatusCustom2A(); });

    // Creates the box and returns only its label, leaving the placing to the caller, because one
    // line of the frame holds two boxes. Index 8, the margin in pins, gets room for three digits
    // and the others for two. The capture by reference is fine because the lambda is used only
    // during this call.
    const auto addBox = [&](int index, const char* caption, const char* design) {
        QLabel* label = confignx::label(frame16, QStringLiteral("Label8(%1)").arg(index), caption);
        Text8[index] = confignx::box(frame16, QStringLiteral("Text8(%1)").arg(index), index == 8 ? 3 : 2, design, label);
        return label;
    };
    // Puts a label over columns 0 to 2 and its box in column 3, then moves to the next row. The
    // box must exist by now; it does, because the addBox call is an argument and so runs before
    // this body.
    const auto placeLine = [&](int index, QLabel* label) {
        grid16->addWidget(label, row, 0, 1, 3);
        grid16->addWidget(Text8[index], row++, 3);
        order_ << Text8[index];
    };
    placeLine(0, addBox(0, "Number of extra bonus point for the highest team game (0 to 6 Usually 0)", "0"));
    // One line: the margin of pins between its two words, the points at its end.
    QLabel* margin = addBox(8, "Number of extra bonus points beating the other team by", "25");
    // The points box has index 1 although it stands behind box 8 on the same line.
    QLabel* marginPoints = addBox(1, "pins (0 or 1 Usually 0)", "0");
    // The visible caption is split around the margin box, so neither half makes sense when read
    // aloud alone. These names give each box a full description.
    Text8[1]->setAccessibleName(QStringLiteral("Number of extra bonus points beating the other team by the pins "
                                               "(0 or 1 Usually 0)"));
    Text8[8]->setAccessibleName(QStringLiteral("Pins to beat the other team by"));
    grid16->addWidget(margin, row, 0);
    grid16->addWidget(Text8[8], row, 1);
    grid16->addWidget(marginPoints, row, 2);
    // Only the last of the four widgets advances row; advancing it earlier would spread the line
    // over two rows.
    grid16->addWidget(Text8[1], row++, 3);
    order_ << Text8[8] << Text8[1];
    placeLine(2, addBox(2, "Number of male Individual Bonus Point for the highest individual game  (0 or 1 Usually 0)",
                        "0"));
    placeLine(7, addBox(7,
                        "Number of female Individual Bonus Point for the highest individual game  (0 or 1 Usually 0)",
                        "0"));
    placeLine(3, addBox(3, "Number of extra Team Bonus Points for individuals beating their average (0 or 1 Usually 0)",
                        "0"));
    Check5 = confignx::check(frame16, QStringLiteral("Check5"), "Click here if your league use Peterson Points", false);
    grid16->addWidget(Check5, row++, 0, 1, 4);
    order_ << Check5;
    placeLine(4, addBox(4, "Pins to bowl to receive the point (50)", "0"));

    auto* grid17 = new QGridLayout(frame17);
    // The second frame has its own grid, so counting starts again at 0.
    row = 0;
    Check10 = confignx::check(frame17, QStringLiteral("Check10"),
                              "Will your league be using the field system, Highest score gets 9 next 8 etc", false);
    grid17->addWidget(Check10, row++, 0, 1, 2);
    order_ << Check10;
    // The filter belongs to Check10, which is why the result of new is not stored.
    new HoverHelp(Check10, [this] {
        StatusBar1->showMessage(QStringLiteral("Check this box if your league uses the Field System"));
    });
    const std::array<std::pair<int, const char*>, 2> field = {{
        {5, "Enter the highest number of points a team can receive in the Field System"},
        {6, "Enter the number of points between each team in the Field System"},
    }};
    for (const auto& [index, caption] : field) {
        QLabel* label = confignx::label(frame17, QStringLiteral("Label8(%1)").arg(index), caption);
        Text8[index] = confignx::box(frame17, QStringLiteral("Text8(%1)").arg(index), 2, "0", label);
        grid17->addWidget(label, row, 0);
        grid17->addWidget(Text8[index], row++, 1);
        order_ << Text8[index];
    }
    Check11 = confignx::check(frame17, QStringLiteral("Check11"),
                              "Will you include the series points while using the Field System", false);
    grid17->addWidget(Check11, row++, 0, 1, 2);
    order_ << Check11;
    // This help appears when the tick changes, not when the box is entered. The toggled signal is
    // also emitted when code changes the state, so FillCustom2 shows the message too if it flips
    // the box.
    connect(Check11, &QCheckBox::toggled, this, [this] {
        StatusBar1->showMessage(
            QStringLiteral("Check this box if your league receives points for series in the Field System"));
    });
    Check8[0] = confignx::check(frame17, QStringLiteral("Check8(0)"),
                                "Ckick here if your league will use the USA format for cities and phone numbers", true);
    Check8[1] = confignx::check(
        frame17, QStringLiteral("Check8(1)"),
        "Click here if your league uses Euro format for dates ie (dd/mm/yyyy) instead of (mm/dd/yyyy)", false);
    for (QCheckBox* box : Check8) {
        grid17->addWidget(box, row++, 0, 1, 2);
        order_ << box;
    }
    // The last field of the dialog hands over to OK.
    keys_->onLeave(Check8[1], [this] {
        if (keys_->movingForward() == -1)
            keys_->focusOn(Command2);
    });

    // The handlers are attached last, in one loop, because the boxes are created out of order in
    // two frames and each pointer must be set before it is used here.
    for (int index = 0; index < int(Text8.size()); ++index) {
        keys_->onLeave(Text8[index], [this, index] { Custom2BoxLeft(index); });
        // ShowStatusCustom2B has texts for 0 to 6, so boxes 7 and 8 get the check on leaving but
        // no help on entry.
        if (index <= 6)
            keys_->onEnter(Text8[index], [this, index] { ShowStatusCustom2B(index); });
    }
}

void frmConfigNx::FillCustom2()
{
    // Copies the record's values into the controls, index by index; StuffCustom2 does the reverse,
    // and a new control needs a line in both.
    const Custom2Values values = Custom2FromRecord(LeagueConst);
    Check6->setChecked(values.Check6 != 0);
    for (size_t i = 0; i < Text8.size(); ++i)
        confignx::setBoxText(Text8[i], values.Text8[i]);
    Check5->setChecked(values.Check5 != 0);
    Check10->setChecked(values.Check10 != 0);
    Check11->setChecked(values.Check11 != 0);
    for (size_t k = 0; k < Check8.size(); ++k)
        Check8[k]->setChecked(values.Check8[k] != 0);
}

void frmConfigNx::StuffCustom2()
{
    // Collects the controls without judging them: the texts go on as typed, and Custom2IntoRecord
    // turns them into the record's fields.
    Custom2Values values;
    values.Check6 = confignx::ticked(Check6);
    for (size_t i = 0; i < Text8.size(); ++i)
        values.Text8[i] = Text8[i]->text();
    values.Check5 = confignx::ticked(Check5);
    values.Check10 = confignx::ticked(Check10);
    values.Check11 = confignx::ticked(Check11);
    for (size_t k = 0; k < Check8.size(); ++k)
        values.Check8[k] = confignx::ticked(Check8[k]);
    Custom2IntoRecord(values, LeagueConst);
}

// Runs when a box of Text8 is left. One check serves the whole group, and the index tells it which
// rule applies.
void frmConfigNx::Custom2BoxLeft(int index)
{
    QLineEdit* box = Text8[index];
    const BoxCheck check = CheckBonusBox(index, box->text(), LeagueConst);
    // The limit is raised before the text is applied, since QLineEdit would cut a longer one. A
    // three-character result for a box limited to 2 raises its limit to 3.
    if (check.text.size() > box->maxLength())
        box->setMaxLength(int(check.text.size()));
    ApplyCheck(box, check);
}

// Has no index because Check6 is the only tick box on this page with help on entry.
void frmConfigNx::ShowStatusCustom2A()
{
    StatusBar1->showMessage(QStringLiteral(
        "This will let the team that wins the blind score also receive the match point if you use match points"));
    SSTab1->setCurrentIndex(kThisTab);
}

void frmConfigNx::ShowStatusCustom2B(int index)
{
    // Ordered by the index of Text8, not by the position on the page, so the second text belongs
    // to the box at the end of the margin line.
    static const std::array<const char*, 7> help = {
        "A team can receive additional points for high games if you enter that amount here",
        "Number of additional bonus points if you beat the other team by x pins, (Usually 50)",
        "Number of additional bonus points for the highest game in the set by a bowler",
        "Number of extra bonus points if the individual bowler beats their average",
        "Number of pins to bowl to receive a Peterson Point, only 50 is supported at this time",
        "Number of points the highest team receives in the Field system, usually the same as the number of teams or "
        "one less",
        "Number of points between each teamin the field system, usually 1 point"};
    // Returns before the page switch, so an index without a text leaves everything as it was.
    if (index < 0 || index >= int(help.size()))
        return;
    StatusBar1->showMessage(QString::fromLatin1(help[index]));
    SSTab1->setCurrentIndex(kThisTab);
}
