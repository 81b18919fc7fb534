/*
 * Asks for a league name, makes a folder of that name under DataPath and makes it the current
 * directory, filling it with the practice samples if the user ticked the box. The OK path runs
 * from Command1_Click through MakeTheLeague to StuffCreateLeague, and the form is unloaded whether
 * that worked or not. The outcome is left in the shared RetCode: 27 means that no league was made
 * ready, by failure or by cancelling. LeagueFolder and NewLeagueFlag tell the rest of the program
 * which league is now open and whether it is a new one.
 */
#include "setup/ui/frmCreateLeague.h"

#include "core/LeagueBackup.h"
#include "core/State.h"
#include "core/UiServices.h"
#include "core/ui/FormSlot.h"
#include "core/ui/WindowServices.h"
#include "platform/Messages.h"
#include "setup/LeagueFolders.h"
#include "setup/ui/LeagueNameBox.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

FormSlot<frmCreateLeague> slot;

const QString kCrLf = QStringLiteral("\r\n");

QString practiceMessage()
{
    return QStringList{QString(44, u' ') + QStringLiteral("A practice league has been created."), QString(),
                       QStringLiteral("Playing with this practice league to help learn all of the functions of TenvoraNx"),
                       QStringLiteral("Go to print and print a standing sheet, play with the alternnate standing sheet."),
                       QStringLiteral("Select Input and then Weekly Scores, input scores, ask for subs while entering scores."),
                       QStringLiteral("Press the letter 'B' to enter a blind score in place of their score, 'V' for vacant scores"),
                       QString(),
                       QStringLiteral("That is about all, just play. When ready, select Files and then Create a New League"),
                       QStringLiteral("Enter your league name and follow the prompts and you will have your league ready to go.")}
        .join(kCrLf);
}

// The samples the practice league is made from, by the names they are looked for.
QString missingSamplesMessage()
{
    // Names every sample the practice league needs, not just those that weren't found.
    QStringList lines;
    for (const PracticeSample& sample : kPracticeSamples)
        lines << QString::fromLatin1(sample.source);
    lines << QStringLiteral("Are missing and we cannot create") << QStringLiteral("the dummy league without them.");
    return lines.join(kCrLf);
}

} // namespace

frmCreateLeague& CreateLeagueForm() { return slot.get(); }
frmCreateLeague* CreateLeagueFormIfLoaded() { return slot.ifLoaded(); }
void UnloadCreateLeague() { slot.unload(); }

frmCreateLeague::frmCreateLeague()
{
    setObjectName(QStringLiteral("frmCreateLeague"));
    setWindowTitle(QStringLiteral("Create a League Folder"));

    // Made before the other controls because MakeLeagueNameControls takes it as an argument; the
    // tab order is put right afterwards.
    Check1 = new QCheckBox(QStringLiteral("Check here to create a dummy play league"), this);
    Check1->setObjectName(QStringLiteral("Check1"));
    Check1->setAccessibleName(Check1->text());
    Check1->setToolTip(QStringLiteral("Check this box if you wish to create a dummy league that already contains data"));
    MoveFocusOnEnterAndArrows(Check1);
    const LeagueNameControls c = MakeLeagueNameControls(
        this, QStringLiteral("This option creates a new folder to hold your league. "), QStringLiteral("League folder name"),
        Check1);
    Text2 = c.Text2;
    Text1 = c.Text1;
    Command1 = c.Command1;
    Command2 = c.Command2;
    Command3 = c.Command3;
    // The box was made first; the focus goes from the name to the box, then to the buttons.
    setTabOrder(Text1, Check1);
    setTabOrder(Check1, Command1);

    connect(Text1, &QLineEdit::textChanged, this, [this] { Command1->setEnabled(true); });
    // clicked is emitted for the user's clicks but not for setChecked, so the code can untick the
    // box without running Check1_Click and clearing the name.
    connect(Check1, &QCheckBox::clicked, this, [this] { Check1_Click(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
}

void frmCreateLeague::Form_Load()
{
    RestoreDefaultPointer();
    // Shown again first, since a failed attempt may have hidden it.
    Check1->setVisible(true);
    // A practice league already made is not made twice.
    if (!ExistingFolderNamed(DataPath, QString::fromLatin1(kPracticeLeagueName)).isEmpty())
        Check1->setVisible(false);
}

// Ticking the box replaces the typed name with the practice league's name, and unticking clears
// it. If the samples can't be found, the box is unticked and hidden, so the offer isn't repeated
// until Form_Load runs again.
void frmCreateLeague::Check1_Click()
{
    if (!Check1->isChecked()) {
        Text1->clear();
        return;
    }
    if (!PracticeSampleFolder().isEmpty()) {
        Text1->setText(QString::fromLatin1(kPracticeLeagueName));
        // Needed when the name already stands in the box: setText then changes nothing and
        // textChanged, which otherwise enables the button, isn't emitted.
        Command1->setEnabled(true);
        return;
    }
    Check1->setChecked(false);
    Check1->setVisible(false);
    plat::MsgBox(missingSamplesMessage());
    Text1->clear();
}

void frmCreateLeague::Command1_Click()
{
    // Clears a code left from earlier, because MakeTheLeague only writes RetCode when it fails.
    RetCode = 0;
    MakeTheLeague();
    if (RetCode != 27)
        StuffCreateLeague();
    // Comes last, so no member of the form is used after the unload.
    UnloadCreateLeague();
}

void frmCreateLeague::MakeTheLeague()
{
    // Hidden before the folder is made; the modal run ends once this handler returns.
    hide();
    const QString name = Text1->text().trimmed();
    // The second test runs only if the folder was made. Either failure ends in the same message
    // and leaves LeagueFolder as it was.
    if (!MakeLeagueFolder(DataPath, name) || !QDir::setCurrent(QDir(DataPath).filePath(name))) {
        BeepUser();
        plat::MsgBox(QStringLiteral("Unable To Create League ") + name.toUpper() + kCrLf + QStringLiteral("League may already exist")
                     + kCrLf + kCrLf + QStringLiteral("Try using a different name"));
        Check1->setVisible(false);
        RetCode = 27;
        return;
    }
    LeagueFolder = name;
    if (Check1->isChecked()) {
        Check1->setChecked(false);
        const QString samples = PracticeSampleFolder();
        // The current directory is the new league folder at this point. Its path is kept because
        // the current directory is moved away before the folder is removed.
        const QString folder = QDir::currentPath();
        if (samples.isEmpty() || !CopyPracticeSamples(samples, folder)) {
            plat::MsgBox(QStringLiteral("Couldn't make the dummy league, One or more tqx files missing in the TenvoraNx directory"));
            // A half-made practice league would open as a league with files missing.
            QDir::setCurrent(DataPath);
            // Works only after the step back to DataPath, as Windows won't delete a folder that is
            // the current directory of a running process.
            RemoveFolderTree(folder);
            LeagueFolder.clear();
            RetCode = 27;
            return;
        }
        if (!LoadPracticeLeague()) {
            RetCode = 27;
            return;
        }
        plat::MsgBox(practiceMessage());
        // The practice league comes with data of its own, so it isn't flagged as new; an empty
        // folder gets -1 below.
        NewLeagueFlag = 0;
    } else {
        NewLeagueFlag = -1;
    }
    Text1->clear();
}

// Cancelling sets the same 27 as a failed creation, so a caller that tests RetCode treats both
// alike.
void frmCreateLeague::Command2_Click()
{
    DisableDataMenus();
    RetCode = 27;
    UnloadCreateLeague();
}

void frmCreateLeague::Command3_Click()
{
    ShowHelpTopic(10980);
}

// Qt calls this for the Escape key, among others. Passing it to Command2_Click makes sure that
// RetCode and the menus are set as they are by the button.
void frmCreateLeague::reject()
{
    Command2_Click();
}
