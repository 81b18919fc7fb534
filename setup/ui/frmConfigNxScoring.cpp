// The Scoring tab of the configuration dialog: the scoring system, the handicaps and the
// genders of the league's bowlers.
#include "setup/ui/frmConfigNx.h"

#include "core/State.h"
#include "core/ui/EntryBoxes.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FormKeys.h"
#include "setup/ConfigScoring.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Zero-based page number in SSTab1, which the ShowStatusScoring methods switch to. It has to
// follow the order of the tabs, as does kScoringTab in the Teams tab's code, which means the same
// page.
constexpr int kThisTab = 2;
constexpr int kPointsTab = 3;

} // namespace

// Builds the controls first and connects them last, so the starting values set on the way don't
// run the rules against LeagueConst. Each control is also added to order_ in the order the user
// walks the tab: options, team boxes, gender boxes, then the bowlers' boxes.
void frmConfigNx::BuildScoringTab(QWidget* page)
{
    auto* layout = new QVBoxLayout(page);
    auto* frame4 = new QGroupBox(QStringLiteral("[ Scoring System ]"), page);
    frame4->setObjectName(QStringLiteral("Frame4"));
    layout->addWidget(frame4);
    auto* frame4Layout = new QVBoxLayout(frame4);
    auto* frame5 = new QGroupBox(QStringLiteral("[ Handicaps ]"), frame4);
    frame5->setObjectName(QStringLiteral("Frame5"));
    frame4Layout->addWidget(frame5);
    auto* frame6 = new QGroupBox(QStringLiteral("[ Configure the gender of the bowlers in this league ]"), frame4);
    frame6->setObjectName(QStringLiteral("Frame6"));
    frame4Layout->addWidget(frame6);
    auto* note = new QLabel(
        QStringLiteral("        For additional handicap options see the Custom1 tab at the top of this form"), frame4);
    note->setObjectName(QStringLiteral("ScoringNote"));
    frame4Layout->addWidget(note);
    layout->addStretch();

    const std::array<const char*, 4> methods = {
        "Both teams receive a handicap based upon the sum of the individual handicaps",
        "Teams receive a handicap by subtracting the total averages from base amount (ie. 700)",
        "Only one team will receive a handicap based on the difference between averages",
        "No handicaps will  be used to determine wins and losses. All scores will be scratch"};
    const std::array<const char*, 8> labels = {"Team handicap   (example .80)",
                                               "Subtracted from (example 700)",
                                               "Male handicap ",
                                               "Subtracted from ",
                                               "Female handicap",
                                               "Subtracted from",
                                               "Jr. handicap ",
                                               "Subtracted from "};
    const std::array<int, 8> widths = {5, 4, 5, 3, 5, 3, 5, 3};
    const std::array<const char*, 8> design = {"0", "0", ".80", "200", ".80", "200", ".80", "200"};
    // An even index is a percentage and the odd index after it is its base: 0 and 1 for the team,
    // 2 and 3 for men, 4 and 5 for women, 6 and 7 for juniors. The index arithmetic in the rest of
    // the tab depends on this pairing.
    for (int i = 0; i < 8; ++i) {
        QWidget* parent = i < 2 ? frame5 : frame6;
        Label3[i] = new QLabel(QString::fromLatin1(labels[i]), parent);
        Label3[i]->setObjectName(QStringLiteral("Label3(%1)").arg(i));
        Text3[i] = new QLineEdit(QString::fromLatin1(design[i]), parent);
        Text3[i]->setObjectName(QStringLiteral("Text3(%1)").arg(i));
        // QLineEdit applies this limit to texts set by code as well as to typing, so a bowler's
        // base can't be longer than three characters, while the team base has room for 1000.
        Text3[i]->setMaxLength(widths[i]);
        // Each box of a pair is named with its group, as the labels beside them read together.
        const QString group = i % 2 == 0 ? Label3[i]->text().trimmed() : Label3[i - 1]->text().trimmed();
        Text3[i]->setAccessibleName(i % 2 == 0 ? group : group + QStringLiteral(", subtracted from"));
        Label3[i]->setBuddy(Text3[i]);
        SelectAllOnEntry(Text3[i]);
    }
    // The ninth label has no box beside it, which is why loops over the labels run one further
    // than loops over Text3.
    Label3[8] = new QLabel(QStringLiteral("Example .80 from 200 or .90 from 220"), frame6);
    Label3[8]->setObjectName(QStringLiteral("Label3(8)"));

    auto* grid5 = new QGridLayout(frame5);
    for (int i = 0; i < 4; ++i) {
        Option2[i] = plat::makeOption(frame5, QStringLiteral("Option2(%1)").arg(i), QString::fromLatin1(methods[i]));
        grid5->addWidget(Option2[i], i, 0, 1, 4);
    }
    // The toggled handlers aren't connected yet, so this doesn't call EnableHandicaps. The two
    // team boxes are closed by hand in the loop below to give the tab a matching start.
    Option2[0]->setChecked(true);
    for (int i = 0; i < 2; ++i) {
        grid5->addWidget(Label3[i], 4, 2 * i);
        grid5->addWidget(Text3[i], 4, 2 * i + 1);
        Text3[i]->setEnabled(false);
        Label3[i]->setEnabled(false);
    }

    const std::array<const char*, 5> genders = {
        "Check this box if you wish to use the bowlers handicaps for any reason",
        "Check this box if your league will have any adult male bowlers",
        "Check this box if your league will have any adult female bowlers",
        "Check this box if this league will have junior male bowlers",
        "Check this box if this league will have junior female bowlers"};
    auto* grid6 = new QGridLayout(frame6);
    for (int i = 0; i < 5; ++i) {
        Check2[i] = plat::makeCheck(frame6, QStringLiteral("Check2(%1)").arg(i), QString::fromLatin1(genders[i]));
        // Ticks "use handicaps", men and women. Both junior boxes start unticked, so the junior
        // pair 6 and 7 is closed further down to agree with them.
        Check2[i]->setChecked(i < 3);
        grid6->addWidget(Check2[i], i, 0, 1, 4);
    }
    for (int g = 0; g < 3; ++g) {
        // Index of the group's percentage box, with its base one higher: men (g = 0) get 2 and 3
        // on row 5, juniors (g = 2) get 6 and 7 on row 7.
        const int pct = 2 + 2 * g;
        grid6->addWidget(Label3[pct], 5 + g, 0);
        grid6->addWidget(Text3[pct], 5 + g, 1);
        grid6->addWidget(Label3[pct + 1], 5 + g, 2);
        grid6->addWidget(Text3[pct + 1], 5 + g, 3);
    }
    grid6->addWidget(Label3[8], 8, 0, 1, 4);
    for (int i : {6, 7}) {
        Text3[i]->setEnabled(false);
        Label3[i]->setEnabled(false);
    }

    // The rules run on every change of a box, also when a loader sets it; a click on an option
    // with the mouse also refills the bowlers' boxes.
    for (int i = 0; i < 4; ++i) {
        // A change of option emits toggled twice, once for the button going off and once for the
        // one going on. Only the latter may act, or the boxes could end up set for the option just
        // left.
        connect(Option2[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on)
                EnableHandicaps(i);
        });
        // Clicking the option that is already chosen emits no toggled signal, so this path calls
        // EnableHandicaps itself and brings the record's values back into the boxes.
        plat::FormKeys::onRelease(Option2[i], [this, i] {
            if (!Option2[i]->isChecked())
                return;
            EnableHandicaps(i);
            HideUnhideScores();
        });
        keys_->onEnter(Option2[i], [this, i] { ShowStatusScoring0(i); });
        order_ << Option2[i];
    }
    order_ << Text3[0] << Text3[1];
    for (int i = 0; i < 5; ++i) {
        plat::FormKeys::onChange(Check2[i], [this] { HideUnhideScores(); });
        keys_->onEnter(Check2[i], [this, i] { ShowStatusScoring1(i); });
        order_ << Check2[i];
    }
    // Unticked "use handicaps" closes the bowlers' boxes: the last gender box is the tab's last field.
    keys_->onLeave(Check2[4], [this] {
        // While the box is ticked, the hand-over to the Points tab is left to ScoringBoxLeft.
        if (!Check2[0]->isChecked())
            BringUpNextTab(kPointsTab);
    });
    for (int i = 2; i < 8; ++i)
        order_ << Text3[i];
    for (int i = 0; i < 8; ++i) {
        keys_->onEnter(Text3[i], [this, i] { ShowStatusScoring2(i); });
        keys_->onLeave(Text3[i], [this, i] { ScoringBoxLeft(i); });
    }
}

// Runs when an option gets the focus. It raises the tab as well as showing the help, so a focus
// that arrives from another page brings this page to the front. An index outside 0 to 3 changes
// neither.
void frmConfigNx::ShowStatusScoring0(int index)
{
    static const std::array<const char*, 4> texts = {
        "If the league adds up the individual handicaps to make a team handcap, the use this option",
        "If both teams receive a handicap from a base amount such as 1000, or 850,times percentage click this button",
        "If only one team receives a handicap, highest average - lowest total average, times percentage, click here",
        "If your league doesn't use a handicap, click here and all handicaps will get set to 0 and we bowl scratch"};
    if (index < 0 || index >= 4)
        return;
    StatusBar1->showMessage(QString::fromLatin1(texts[static_cast<size_t>(index)]));
    SSTab1->setCurrentIndex(kThisTab);
}

void frmConfigNx::ShowStatusScoring1(int index)
{
    static const std::array<const char*, 5> texts = {
        "If the bowlers use a handicap for any reason, check this box so you can set their handicaps",
        "If you have male bowlers, check this box, it will also open up the handicap fields if they are needed",
        "If you have female bowlers, check this box, it will also open up the handicap fields if they are needed",
        "If you have junior male bowlers, check this box, it will also open up the handicap fields if they are needed",
        "If you have junior female bowlers, check this box, it will also open up the handicap fields if they are "
        "needed"};
    if (index < 0 || index >= 5)
        return;
    StatusBar1->showMessage(QString::fromLatin1(texts[static_cast<size_t>(index)]));
    SSTab1->setCurrentIndex(kThisTab);
}

// Covers the eight text boxes by their position in Text3. Men and women share their texts, since 2
// and 4 are both percentages and 3 and 5 both bases.
void frmConfigNx::ShowStatusScoring2(int index)
{
    switch (index) {
    case 0:
        StatusBar1->showMessage(QStringLiteral("Enter the team handicap you wish to use, if you use 80 Percent, then "
                                               "enter .80 here if you use 100 enter 1"));
        break;
    case 1:
        StatusBar1->showMessage(QStringLiteral("If both teams receive a handicap based upon a set amount, enter amount "
                                               "here. (700 850 or 1000 are common)"));
        break;
    case 2:
    case 4:
        StatusBar1->showMessage(QStringLiteral(
            "Enter the handicap you wish to use for the bowler. Enter 1 for 1000, .80 for 80%, .95 for 95% etc "));
        break;
    case 3:
    case 5:
        StatusBar1->showMessage(QStringLiteral(
            "Enter the amount to subtract the averages from, such as 200 or 190 (.80 and 200 here is like 80% of 200)"));
        break;
    // Breaks rather than returns, so the tab is still raised while the status bar keeps the
    // message it had.
    case 6:
    case 7: break; // the junior boxes have no help of their own
    default: return;
    }
    SSTab1->setCurrentIndex(kThisTab);
}

// Sets the team pair for the chosen option. TeamHandicapFor decides both the texts and which boxes
// are open from the option and LeagueConst, so whatever was typed in the two boxes is replaced.
void frmConfigNx::EnableHandicaps(int index)
{
    const TeamHandicapBoxes boxes = TeamHandicapFor(index, LeagueConst);
    SetBoxText(Text3[0], boxes.percent);
    Text3[0]->setEnabled(boxes.percentOn);
    Label3[0]->setEnabled(boxes.percentOn);
    SetBoxText(Text3[1], boxes.base);
    Text3[1]->setEnabled(boxes.baseOn);
    Label3[1]->setEnabled(boxes.baseOn);
}

// Opens or closes the bowlers' pairs to suit the five check boxes. An open pair is filled from
// LeagueConst each time, and the record itself isn't changed here. A group that was closed, and so
// shows 0, gets its recorded values back when it is ticked again.
void frmConfigNx::HideUnhideScores()
{
    if (!Check2[0]->isChecked()) {
        for (int i = 2; i < 8; ++i) {
            SetBoxText(Text3[i], QStringLiteral("0"));
            Text3[i]->setEnabled(false);
        }
        // Runs to index 8 to grey the example line too; the loop over the boxes stops at 7.
        for (int i = 2; i < 9; ++i)
            Label3[i]->setEnabled(false);
        // Without "use handicaps" the gender boxes have no say, so every pair stays closed
        // whatever they show.
        return;
    }
    Label3[8]->setEnabled(true);
    for (int group = 0; group < 3; ++group) {
        const int pct = 2 + 2 * group;
        // Men and women each have their own check box, but the juniors share one pair that either
        // of their two boxes opens. With only junior females ticked, Check2[4] alone opens
        // Text3[6] and Text3[7].
        const bool on = group < 2 ? Check2[1 + group]->isChecked()
                                  : Check2[3]->isChecked() || Check2[4]->isChecked();
        if (on) {
            const std::array<QString, 2> texts = GroupHandicapTexts(group, LeagueConst);
            SetBoxText(Text3[pct], texts[0]);
            SetBoxText(Text3[pct + 1], texts[1]);
        } else {
            SetBoxText(Text3[pct], QStringLiteral("0"));
            SetBoxText(Text3[pct + 1], QStringLiteral("0"));
        }
        Text3[pct]->setEnabled(on);
        Text3[pct + 1]->setEnabled(on);
        Label3[pct]->setEnabled(on);
        // The junior base's label keeps its state when the juniors close.
        if (on || group < 2)
            Label3[pct + 1]->setEnabled(on);
    }
}

// Checks a box as the user leaves it, with the rule picked from the index: even ones are
// percentages, 1 is the team base, and 3, 5 and 7 are bowlers' bases, which are only read as
// numbers.
void frmConfigNx::ScoringBoxLeft(int index)
{
    QLineEdit* box = Text3[index];
    BoxCheck check;
    if (index % 2 == 0) {
        check = CheckPercent(box->text());
    } else if (index == 1) {
        check = CheckTeamBase(box->text(), LeagueConst.TeamHndcpBase);
    } else {
        check.text = box->text();
        ReadNumericBox(check.text);
    }
    ApplyCheck(box, check);
    // A refused text keeps the user on this tab. Boxes 0 to 2 never hand over, because the gender
    // boxes or the men's base still follow them in order_.
    if (!check.accepted() || index < 3)
        return;
    // The last open base box of the tab hands over to the Points tab.
    for (int later = index + 2; later < 8; later += 2)
        if (Text3[later]->isEnabled())
            return;
    BringUpNextTab(kPointsTab);
}

// Loads the tab from LeagueConst. The texts go in first, then the option and the check boxes, and
// last the two rule methods, which decide what is open and have the final word on the texts.
void frmConfigNx::FillScoring()
{
    // k = 0 is the team pair and k = 1 to 3 are the bowler groups 0 to 2. For k = 3 the texts of
    // group 2, the juniors, go into boxes 6 and 7.
    for (int k = 0; k < 4; ++k) {
        const std::array<QString, 2> texts = k == 0 ? std::array<QString, 2>{PercentText(LeagueConst.TeamHndcpPct),
                                                                             QString::number(LeagueConst.TeamHndcpBase)}
                                                    : GroupHandicapTexts(k - 1, LeagueConst);
        SetBoxText(Text3[2 * k], texts[0]);
        SetBoxText(Text3[2 * k + 1], texts[1]);
    }
    const int option = OptionForMethod(LeagueConst.TeamHndcpType);
    Option2[option]->setChecked(true);
    // Nothing on loading ever ticks "use handicaps".
    if (!BowlerHandicapsUsed(LeagueConst))
        Check2[0]->setChecked(false);
    // Called directly because setChecked on an option that was already chosen emits nothing, and
    // the boxes would keep the state of the league shown before. HideUnhideScores is called below
    // for the same reason.
    EnableHandicaps(option);
    FillGenderBoxes();
    HideUnhideScores();
}

// Gathers the tab into one ScoringValues and hands it to ScoringIntoRecord. Closed boxes are read
// too, so the zeros written when a group was closed go along. The "use handicaps" box isn't passed
// itself.
void frmConfigNx::StuffScoring()
{
    ScoringValues v;
    // Stands if no option is chosen, so the option always has a defined value.
    v.option = kScratch;
    for (int i = 0; i < 4; ++i)
        if (Option2[i]->isChecked())
            v.option = i;
    for (int i = 0; i < 8; ++i)
        v.Text3[i] = Text3[i]->text();
    for (int g = 0; g < 4; ++g)
        v.groups[g] = Check2[1 + g]->isChecked();
    ScoringIntoRecord(v, LeagueConst);
}

// Also called by FillTeamsText. Any flag other than 0 ticks its box, and a box that changes state
// runs HideUnhideScores through its change handler.
void frmConfigNx::FillGenderBoxes()
{
    const std::array<int16_t, 4> flags = {LeagueConst.AdultMale, LeagueConst.AdultFemale, LeagueConst.JrMale,
                                          LeagueConst.JrFemale};
    for (int g = 0; g < 4; ++g)
        Check2[1 + g]->setChecked(flags[g] != 0);
}

// Compares the four gender boxes with the loaded record, taking a tick as 1, and lets
// CountBoxEdited notice a change made on this tab. "Use handicaps" isn't part of the comparison.
bool frmConfigNx::GenderBoxesDiffer() const
{
    const std::array<int16_t, 4> flags = {LeagueConst.AdultMale, LeagueConst.AdultFemale, LeagueConst.JrMale,
                                          LeagueConst.JrFemale};
    for (int g = 0; g < 4; ++g)
        if ((Check2[1 + g]->isChecked() ? 1 : 0) != flags[g])
            return true;
    return false;
}
