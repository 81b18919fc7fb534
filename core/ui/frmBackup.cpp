/*
 * Shows a list of files to pick from, with the window title acting as the mode: it decides the
 * file pattern, the filtering and whether the Total and Selective choice appears. Form_Load()
 * notes the folder, then each show runs Form_Activate(), which sets the labels, lists the files
 * and resets the selection, so the title has to be set before the form is shown. OK hides the form
 * so that Entries() and Selection() can still be read, while Cancel unloads it and leaves 27 in
 * RetCode.
 */
#include "core/ui/frmBackup.h"

#include "core/ui/FormSlot.h"
#include "core/State.h"
#include "core/UiServices.h"
#include "core/WeekFile.h"
#include "core/ui/WindowServices.h"
#include "core/ui/frmTenvoraNx.h"
#include "platform/ui/Controls.h"
#include "platform/Files.h"
#include "platform/Messages.h"

#include <QAction>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

FormSlot<frmBackup> slot;

// Both texts are compared with the window title exactly, so code that sets the title has to use
// the same spelling and case.
const QString kCombine = QStringLiteral("Combine Split Season");
const QString kRecaps = QStringLiteral("Individual Recaps");

} // namespace

frmBackup& BackupForm() { return slot.get(); }
frmBackup* BackupFormIfLoaded() { return slot.ifLoaded(); }
void UnloadBackup() { slot.unload(); }

frmBackup::frmBackup()
{
    setObjectName(QStringLiteral("frmBackup"));
    setWindowTitle(QStringLiteral("Backup Data Files"));

    Option1[0] = new QRadioButton(QStringLiteral("Total"), this);
    Option1[1] = new QRadioButton(QStringLiteral("Selective"), this);
    for (int i = 0; i < 2; ++i) {
        Option1[i]->setObjectName(QStringLiteral("Option1(%1)").arg(i));
        Option1[i]->setAccessibleName(Option1[i]->text());
    }
    File1 = new QListWidget(this);
    File1->setObjectName(QStringLiteral("File1"));
    File1->setAccessibleName(QStringLiteral("Files"));
    // In this mode a click toggles one file and leaves the others as they are, without the Ctrl
    // key.
    File1->setSelectionMode(QAbstractItemView::MultiSelection);
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label2 = new QLabel(this);
    Label2->setObjectName(QStringLiteral("Label2"));

    Command1 = plat::makeButton(this, QStringLiteral("Command1"), QStringLiteral("OK"));
    Command2 = plat::makeButton(this, QStringLiteral("Command2"), QStringLiteral("Cancel"));
    Command3 = plat::makeButton(this, QStringLiteral("Command3"), QStringLiteral("Help"));
    Command1->setDefault(true);

    auto* options = new QHBoxLayout;
    options->addWidget(Option1[0]);
    options->addWidget(Option1[1]);
    options->addStretch();
    auto* buttons = new QVBoxLayout;
    for (QPushButton* b : {Command1, Command2, Command3})
        buttons->addWidget(b);
    buttons->addStretch();
    auto* layout = new QGridLayout(this);
    layout->addWidget(Label1, 0, 0);
    layout->addWidget(Label2, 1, 0);
    layout->addLayout(options, 2, 0);
    layout->addWidget(File1, 3, 0);
    layout->addLayout(buttons, 0, 1, 4, 1);

    connect(Option1[0], &QRadioButton::clicked, this, [this] { Option1_Click(0); });
    connect(Option1[1], &QRadioButton::clicked, this, [this] { Option1_Click(1); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
}

void frmBackup::Form_Load()
{
    // Kept as a copy, so a later change of the current folder doesn't make the list show another
    // one.
    path_ = QDir::currentPath();
}

QString frmBackup::FilePattern() const
{
    const QString caption = windowTitle();
    if (caption == kRecaps || caption == kCombine)
        return QStringLiteral("*.Tql");
    return QStringLiteral("*.Tq?");
}

void frmBackup::File1_Refresh()
{
    File1->clear();
    QStringList files = plat::listFiles(path_, FilePattern());
    if (windowTitle() == kRecaps) {
        // The recaps' weeks are the season's: neither the start week nor a pending week is one.
        files.removeIf([](const QString& name) {
            // Case is ignored, so "00START.TQL" is left out as well.
            return name.compare(QLatin1String("00Start.Tql"), Qt::CaseInsensitive) == 0 || IsPendingWeek(name);
        });
    }
    File1->addItems(files);
}

QStringList frmBackup::Entries() const
{
    QStringList names;
    for (int i = 0; i < File1->count(); ++i)
        names << File1->item(i)->text();
    return names;
}

std::vector<bool> frmBackup::Selection() const
{
    // Read in the same order as Entries(), so element i here belongs to name i there, as long as
    // the list isn't refreshed between the two calls.
    std::vector<bool> selected;
    for (int i = 0; i < File1->count(); ++i)
        selected.push_back(File1->item(i)->isSelected());
    return selected;
}

void frmBackup::showEvent(QShowEvent* event)
{
    // This runs at each show, so a form hidden by OK and shown again starts with a fresh list and
    // selection.
    QDialog::showEvent(event);
    Form_Activate();
}

void frmBackup::Form_Activate()
{
    // ReportName changes only the wording of the labels; which files are listed depends on the
    // title.
    const bool standings =
        ReportName == QStringLiteral("Standing Sheet") || ReportName == QStringLiteral("Alt Standing Sheet");
    Label1->setText(standings ? QStringLiteral("Select the last week of each") : QStringLiteral("Select all of the files you want"));
    Label2->setText(standings ? QStringLiteral("half or quarter and click OK") : QStringLiteral("to use before clicking OK"));
    File1->setAccessibleName(Label1->text() + u' ' + Label2->text());

    File1_Refresh();
    const bool combine = windowTitle() == kCombine;
    Option1[0]->setVisible(!combine);
    Option1[1]->setVisible(!combine);
    if (combine) {
        File1->setEnabled(true);
        File1->clearSelection();
    } else {
        // setChecked() doesn't send clicked, so the handler is called by hand to select all files
        // and lock the list.
        Option1[0]->setChecked(true);
        Option1_Click(0);
    }
    if (File1->count() > 0)
        return;
    // The same value Cancel leaves, so an empty folder and a cancelled choice look alike to code
    // that tests RetCode.
    RetCode = 27;
    if (isVisible()) {
        // Being shown: the modal loop has not started yet, so the dialog closes once it runs.
        plat::MsgBox(QStringLiteral("    No Datafiles Found"));
        // The queued call waits for the event loop, because unloading here would take the form
        // down inside its own show event. With the form as context, the call is dropped if the
        // form goes first.
        QMetaObject::invokeMethod(this, [] { UnloadBackup(); }, Qt::QueuedConnection);
        return;
    }
    // No show is under way on this path, so the form can go at once. Nothing after this call
    // touches a member.
    UnloadBackup();
    plat::MsgBox(QStringLiteral("    No Datafiles Found"));
}

void frmBackup::Option1_Click(int index)
{
    if (index == 0) {
        // The list is locked but its rows stay selected, so Selection() gives true for each file.
        File1->setEnabled(false);
        File1->selectAll();
        Command1->setFocus();
    } else {
        File1->setEnabled(true);
        File1->clearSelection();
        File1->setFocus();
    }
}

void frmBackup::Command1_Click()
{
    hide();
    if (windowTitle() != kCombine)
        return;
    plat::MsgBox(QStringLiteral("Scores are combined, do not save this file") + QStringLiteral("\r\n")
                 + QStringLiteral("but get printouts as desired and then reload last weeks data"));
    // The combined week must not be saved over a real one.
    if (frmTenvoraNx* main = MainFormIfLoaded())
        for (int item : {2, 3})
            if (QAction* action = main->mnuFiles[item])
                action->setEnabled(false);
}

void frmBackup::Command2_Click()
{
    // RetCode is not a member of the form, so it can still be set after the unload.
    UnloadBackup();
    RetCode = 27;
}

void frmBackup::Command3_Click()
{
    if (OperationCode == 360)
        ShowHelpTopic(4490);
    else if (OperationCode == 65)
        ShowHelpTopic(11280);
    else
        ShowHelpTopic(460);
}

// Qt sends Escape and the window's close button here, so both act like Cancel.
void frmBackup::reject()
{
    Command2_Click();
}
