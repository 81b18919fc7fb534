// The Teams tab of the configuration dialog: the number of teams, the bowlers bowling for a team
// each night and the roster size, values of the loaded week.
#include "setup/ui/frmConfigNx.h"

#include "core/State.h"
#include "core/UiServices.h"
#include "core/ui/EntryBoxes.h"
#include "platform/OldRuntime.h"
#include "platform/ui/FormKeys.h"

#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QStatusBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// The same page as kThisTab in the Scoring tab's code; the two numbers must change together.
constexpr int kScoringTab = 2;

} // namespace

void frmConfigNx::BuildTeamsTab(QWidget* page)
{
    auto* frame = new QGroupBox(QStringLiteral("[ Teams ]"), page);
    frame->setObjectName(QStringLiteral("Frame3"));
    auto* grid = new QGridLayout(frame);
    const std::array<const char*, 3> labels = {
        "Number of teams in this league (From 2 to 58)     [Always use an even number]",
        "Number of bowlers that will actually be bowling on the team each time [ 1 to 9]",
        "Maximum number of bowlers that will be on any team in this league      [ 1 - 15]"};
    const std::array<const char*, 3> design = {"6", "3", "3"};
    // Label2 and Text2 share the indexes 0 to 2 for teams, bowlers bowling and roster size.
    // Label2[3] to Label2[5] are lines of a note and have no box.
    for (int i = 0; i < 3; ++i) {
        Label2[i] = new QLabel(QString::fromLatin1(labels[i]), frame);
        Label2[i]->setObjectName(QStringLiteral("Label2(%1)").arg(i));
        Text2[i] = new QLineEdit(QString::fromLatin1(design[i]), frame);
        Text2[i]->setObjectName(QStringLiteral("Text2(%1)").arg(i));
        Text2[i]->setMaxLength(2);
        Text2[i]->setAccessibleName(Label2[i]->text());
        Label2[i]->setBuddy(Text2[i]);
        SelectAllOnEntry(Text2[i]);
        grid->addWidget(Label2[i], i, 0);
        grid->addWidget(Text2[i], i, 1);
        order_ << Text2[i];
        keys_->onEnter(Text2[i], [this, i] { ShowStatusTeams(i); });
        keys_->onLeave(Text2[i], [this, i] { CountBoxLeft(i); });
        // textEdited is emitted for the user's typing but not for setText, so filling the boxes
        // from the week doesn't mark the data as changed.
        connect(Text2[i], &QLineEdit::textEdited, this, [this] { CountBoxEdited(); });
    }
    const std::array<const char*, 3> note = {"To change the number of teams or the number of bowlers",
                                             "use the add remove teams bowlers and subs from the edit",
                                             "menu, found on the main menu of Tenvora"};
    for (int k = 0; k < 3; ++k) {
        Label2[3 + k] = new QLabel(QString::fromLatin1(note[k]), frame);
        Label2[3 + k]->setObjectName(QStringLiteral("Label2(%1)").arg(3 + k));
        // Stays hidden until FillTeamsText finds that the league has a week file.
        Label2[3 + k]->hide();
        grid->addWidget(Label2[3 + k], 3 + k, 0, 1, 2);
    }
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(frame);
    layout->addStretch();
}

void frmConfigNx::ShowStatusTeams(int index)
{
    switch (index) {
    case 0:
        StatusBar1->showMessage(QStringLiteral("Enter the number of teams in this league. Enter an even number. If you "
                                               "have an odd number use a blind team"));
        break;
    case 1:
        StatusBar1->showMessage(
            QStringLiteral("Enter the number of bowlers you will enter scores for each week (From 1 to 9)"));
        break;
    case 2:
        StatusBar1->showMessage(QStringLiteral("Maximum number of bowlers that you can carry on your roster. Usually "
                                               "the same as the no. of bowlers bowling"));
        break;
    default: return;
    }
    SSTab1->setCurrentIndex(1);
}

// Loads the three counts and then sets what may be edited. The gender boxes are reloaded as well
// because CountBoxEdited compares them with the record; ticks left from before would count as a
// change at the first key typed.
void frmConfigNx::FillTeamsText()
{
    const TeamCounts counts = TeamCountsFromWeek();
    for (size_t i = 0; i < counts.size(); ++i)
        Text2[i]->setText(counts[i]);
    FillGenderBoxes();
    // Once a league has weeks, teams and roster places change only through the roster changes.
    const bool locked = WeekFileExists();
    // Box 1 is left out, so the number of bowlers bowling can still be changed after weeks exist.
    for (int i : {0, 2}) {
        Text2[i]->setEnabled(!locked);
        Label2[i]->setEnabled(!locked);
    }
    for (int k = 3; k < 6; ++k)
        Label2[k]->setVisible(locked);
}

void frmConfigNx::StuffTeams()
{
    TeamCountsIntoWeek({Text2[0]->text(), Text2[1]->text(), Text2[2]->text()});
}

// Only ever raises DataChanged. With 6 teams loaded, typing 8 sets it, and typing 6 again doesn't
// take it back.
void frmConfigNx::CountBoxEdited()
{
    if (TeamCountsDiffer({Text2[0]->text(), Text2[1]->text(), Text2[2]->text()}) || GenderBoxesDiffer())
        DataChanged = -1;
    // Tested apart from the comparison, so ShowFileSaved also runs when the flag was already set
    // by an earlier change.
    if (DataChanged == -1)
        ShowFileSaved();
}

void frmConfigNx::CountBoxLeft(int index)
{
    QLineEdit* box = Text2[index];
    BoxCheck check;
    switch (index) {
    case 0: check = CheckNumTeams(box->text()); break;
    // Takes the roster size as it now stands in Text2[2], not the loaded one, so the two boxes are
    // checked against each other as typed.
    case 1: check = CheckBowlersBowling(box->text(), Text2[2]->text(), WeekNo, LineupSize); break;
    default: check = CheckRosterSize(box->text()); break;
    }
    // Comes before the box is read again below, so the comparison with NumTeams sees the text as
    // the check leaves it.
    ApplyCheck(box, check);
    // The Points tab's total counts the bowlers bowling.
    if (index == 1)
        ShowTotalPoints();
    // A refused count neither asks for a new schedule nor moves the user on, though the points
    // total has been refreshed by then.
    if (!check.accepted())
        return;
    // Leaving the box with the team count unchanged must not ask for a new schedule. The flag is
    // only set here, not cleared.
    if (index == 0 && plat::Val(box->text()) != NumTeams)
        RebuildSched = -1;
    // The last open box of the tab hands over to the Scoring tab when the user moves on.
    const bool last = index == 2 || (index == 1 && !Text2[2]->isEnabled());
    // In a league with weeks the roster box is closed, so leaving box 1 moves on; otherwise that
    // waits for box 2.
    if (last)
        BringUpNextTab(kScoringTab);
}
