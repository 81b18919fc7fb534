// The Officers tab of the configuration dialog: the league's name, sanction number, association
// and officers, and the treasurer-only, finance-tracking and automatic-capitals boxes.
#include "setup/ui/frmConfigNx.h"

#include "core/State.h"
#include "core/ui/EntryBoxes.h"
#include "core/ui/frmTenvoraNx.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FormKeys.h"
#include "setup/ConfigBoxes.h"

#include <QAction>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStatusBar>
#include <QVBoxLayout>

namespace {

// Typing in a name box while "Auto proper case" is ticked: a lower-case letter at the start of the
// text or after a blank becomes a capital.
class ProperCaseFilter final : public QObject {
public:
    // The box is both the parent and the watched object, so the filter is deleted with it. The
    // tick box is only pointed to and has to live as long as key presses can arrive.
    ProperCaseFilter(QLineEdit* box, QCheckBox* autoProperCase) : QObject(box), box_(box), on_(autoProperCase) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The tick is read at each key press, so switching "Auto proper case" on or off works at
        // once without installing or removing filters.
        if (event->type() != QEvent::KeyPress || !on_->isChecked())
            return QObject::eventFilter(watched, event);
        const auto* key = static_cast<QKeyEvent*>(event);
        // Shortcuts such as Ctrl+C and keys that carry no single character, such as the arrows, go
        // on to the box untouched. Shift is not in the list, so a capital typed by hand still
        // passes through the rule below.
        if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier) || key->text().size() != 1)
            return false;
        const QChar typed = key->text().at(0);
        // A typed character replaces the selection, so what counts is the text before the
        // selection's start. With all of "john smith" selected the position is 0, and the new
        // letter is treated as the first one even if the cursor stands at the end.
        const int cursor = box_->hasSelectedText() ? box_->selectionStart() : box_->cursorPosition();
        const QChar put = ProperCaseKey(typed, QStringView(box_->text()).left(cursor));
        // Nothing to change: the box handles the key itself, with its usual behaviour.
        if (put == typed)
            return false;
        // Inserting replaces any selected text and respects the maximum length, just as typing
        // does.
        box_->insert(QString(put));
        // Reports the key as handled. Otherwise the box would add the typed letter after the
        // capital just inserted.
        return true;
    }

private:
    QLineEdit* box_;
    QCheckBox* on_;
};

} // namespace

// Lays out Text1 by fixed index: 0 to 2 are the league's own lines, 3 to 10 are pairs of name and
// phone for four officers, and 11 to 13 are the extra officer's title, name and phone.
// OfficerBoxWidth, the help texts and the values exchanged with the record use the same numbering.
void frmConfigNx::BuildOfficersTab(QWidget* page)
{
    auto* frame = new QGroupBox(QStringLiteral("[ League and Officers ]"), page);
    frame->setObjectName(QStringLiteral("Frame1"));
    auto* grid = new QGridLayout(frame);

    for (int i = 0; i < 14; ++i) {
        Text1[i] = new QLineEdit(frame);
        Text1[i]->setObjectName(QStringLiteral("Text1(%1)").arg(i));
        Text1[i]->setMaxLength(OfficerBoxWidth(i));
        SelectAllOnEntry(Text1[i]);
    }
    // Rows: league name, sanction number, association, then the officers with their phones.
    const std::array<const char*, 7> labels = {"League Name", "Sanction No.", "Association", "President",
                                               "Vice Pres.",  "Secretary",    "Treasurer"};
    for (int row = 0; row < 7; ++row) {
        Label1[row] = new QLabel(QString::fromLatin1(labels[row]), frame);
        Label1[row]->setObjectName(QStringLiteral("Label1(%1)").arg(row));
    }
    auto* phones = new QLabel(QStringLiteral("Phone Numbers"), frame);
    phones->setObjectName(QStringLiteral("Label1(7)"));
    Label1[7] = phones;
    grid->addWidget(phones, 0, 2);
    for (int row = 0; row < 3; ++row) {
        grid->addWidget(Label1[row], row + 1, 0);
        grid->addWidget(Text1[row], row + 1, 1);
        Label1[row]->setBuddy(Text1[row]);
        Text1[row]->setAccessibleName(Label1[row]->text());
    }
    for (int k = 0; k < 4; ++k) {
        // Each officer takes two boxes, the name at an odd index and the phone right after it. For
        // k = 2, the secretary, the name is Text1[7], the phone Text1[8], the label Label1[5] and
        // the grid row 6.
        const int name = 3 + 2 * k;
        const int row = 4 + k;
        grid->addWidget(Label1[3 + k], row, 0);
        grid->addWidget(Text1[name], row, 1);
        grid->addWidget(Text1[name + 1], row, 2);
        Label1[3 + k]->setBuddy(Text1[name]);
        Text1[name]->setAccessibleName(Label1[3 + k]->text());
        // The column heading stands only at the top, so the phone box gets its own name from the
        // officer's label.
        Text1[name + 1]->setAccessibleName(Label1[3 + k]->text() + QStringLiteral(" phone"));
    }
    // The extra officer: its title is typed by the user and names the two boxes beside it.
    Text1[11]->setText(QStringLiteral("Optional Officer"));
    Text1[11]->setAccessibleName(QStringLiteral("Title of the extra officer"));
    grid->addWidget(Text1[11], 8, 0);
    grid->addWidget(Text1[12], 8, 1);
    grid->addWidget(Text1[13], 8, 2);
    const auto nameExtraOfficer = [this] {
        const QString title = Text1[11]->text().trimmed();
        Text1[12]->setAccessibleName(title);
        Text1[13]->setAccessibleName(title + QStringLiteral(" phone"));
    };
    // The default title was set before this handler was attached, so the call that follows names
    // the two boxes for the first time; later edits of the title do it through the handler.
    plat::FormKeys::onChange(Text1[11], nameExtraOfficer);
    nameExtraOfficer();

    Check9 = plat::makeCheck(frame, QStringLiteral("Check9"),
                       QStringLiteral("Click here to make Tenvora a stand alone treasurer program and not allow input scores"));
    Check13 = plat::makeCheck(frame, QStringLiteral("Check13"),
                        QStringLiteral("Click here if you want to track the bowlers finances after entering scores"));
    Check1 = plat::makeCheck(frame, QStringLiteral("Check1"), QStringLiteral("Auto proper case"));
    Check1->setChecked(true);
    grid->addWidget(Check9, 9, 0, 1, 3);
    grid->addWidget(Check13, 10, 0, 1, 3);
    grid->addWidget(Check1, 11, 0, 1, 3);
    // Setting the box from code does not touch the menu.
    plat::FormKeys::onRelease(Check9, [this] { TreasurerOnly(); });

    for (int i = 0; i < 14; ++i) {
        // Each box needs its own filter, since the filter reads the text and cursor of the one box
        // it was given. All of them share the same tick box.
        Text1[i]->installEventFilter(new ProperCaseFilter(Text1[i], Check1));
        order_ << Text1[i];
    }
    order_ << Check9 << Check13 << Check1;

    // The extra officer's name and phone show no help.
    for (int i = 0; i <= 11; ++i)
        keys_->onEnter(Text1[i], [this, i] { ShowStatusOfficers(i); });

    auto* layout = new QVBoxLayout(page);
    layout->addWidget(frame);
    layout->addStretch();
}

// Shows the help for one box of Text1. The even indexes 4 to 10 are the phone boxes and share one
// text. An index without a case returns at once and leaves the previous message standing.
void frmConfigNx::ShowStatusOfficers(int index)
{
    QString text;
    switch (index) {
    case 0: text = QStringLiteral("Insert the name of your league (Wednesday Night Mixed) for example"); break;
    case 1: text = QStringLiteral("Insert the sanction number that came with your association kit"); break;
    case 2: text = QStringLiteral("Insert your local association name here"); break;
    case 3:
        text = QStringLiteral("Insert the president of your league here. Leaving it blank removes it from the standing sheet");
        break;
    case 4:
    case 6:
    case 8:
    case 10: text = QStringLiteral("Insert the phone numbers of the officer to the left"); break;
    case 5: text = QStringLiteral("Insert the vice president of your league"); break;
    case 7: text = QStringLiteral("Insert the name of your league secretary. This probably you"); break;
    case 9:
        text = QStringLiteral("Insert the name of your treasurer If they are the same as the secretary enter it also");
        break;
    case 11:
        text = QStringLiteral("If you have an additional officer, sunshine lady, sergeant at arms etc, enter it here, or "
                              "leave it blank");
        break;
    default: return;
    }
    StatusBar1->showMessage(text);
}

void frmConfigNx::FillOfficers()
{
    // Copies the record into the controls. Only the value 1 ticks a box here; any other number
    // leaves it clear.
    const OfficersValues v = OfficersFromRecord(LeagueConst);
    for (size_t i = 0; i < v.Text1.size(); ++i)
        Text1[i]->setText(v.Text1[i]);
    Check1->setChecked(v.AutoProperCase == 1);
    Check9->setChecked(v.TreasurerMode == 1);
    Check13->setChecked(v.TrackFinances == 1);
}

void frmConfigNx::StuffOfficers()
{
    OfficersValues v;
    // The loop runs over the boxes in v, so its size decides how many are read; FillOfficers walks
    // the same array in the same order.
    for (size_t i = 0; i < v.Text1.size(); ++i)
        v.Text1[i] = Text1[i]->text();
    // Ticks are stored as exactly 1 or 0, matching the comparison with 1 in FillOfficers.
    v.AutoProperCase = Check1->isChecked() ? 1 : 0;
    v.TreasurerMode = Check9->isChecked() ? 1 : 0;
    v.TrackFinances = Check13->isChecked() ? 1 : 0;
    OfficersIntoRecord(v, LeagueConst);
}

// Adapts the main window's input menu to the tick in Check9. It runs when the user releases the
// box, and it sets both texts and visibility from the current state, so running it twice does no
// harm.
void frmConfigNx::TreasurerOnly()
{
    frmTenvoraNx* main = MainFormIfLoaded();
    // The dialog can be open without the main form being loaded, and then there is no menu to
    // change.
    if (!main || !main->mnuInput[1])
        return;
    const bool treasurer = Check9->isChecked();
    main->mnuInput[1]->setText(treasurer ? QStringLiteral("&Weekly Bowler Payments") : QStringLiteral("&Weekly Scores"));
    // The entry is hidden in treasurer mode and comes back when the tick is removed.
    if (main->mnuInput[3])
        main->mnuInput[3]->setVisible(!treasurer);
}
