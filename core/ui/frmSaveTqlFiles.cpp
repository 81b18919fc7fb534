/*
 * Asks for a week number and a five-character name and saves the loaded week under the file name
 * they spell. Each time the dialog is shown, Form_Activate fills both boxes from shared state:
 * WeekNo, WeekDate, WeekFile and ReportName. OK checks the week box, puts the joined name in
 * WeekFile, saves and unloads; Cancel and Esc set RetCode to 27 and unload without saving. The
 * outcome stays behind in RetCode and WeekFile, because the dialog unloads itself.
 */
#include "core/ui/frmSaveTqlFiles.h"

#include "core/Dates.h"
#include "core/ui/EntryBoxes.h"
#include "core/ui/FormSlot.h"
#include "core/State.h"
#include "core/UiServices.h"
#include "core/ui/WindowServices.h"
#include "core/WeekFile.h"
#include "core/WeekFileActions.h"
#include "core/ui/WeekFileActions.h"
#include "platform/Messages.h"
#include "platform/ui/Controls.h"
#include "platform/OldRuntime.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

FormSlot<frmSaveTqlFiles> slot;

const QString kCrLf = QStringLiteral("\r\n");

} // namespace

frmSaveTqlFiles& SaveTqlFilesForm() { return slot.get(); }
frmSaveTqlFiles* SaveTqlFilesFormIfLoaded() { return slot.ifLoaded(); }
void UnloadSaveTqlFiles() { slot.unload(); }

QString SaveDataExampleText()
{
    return QStringLiteral("Example DEC17 For a filename of 01Dec17.Tql  ") + kCrLf
           + QStringLiteral("01 is the Week Number, DEC the month and 17 is ") + kCrLf
           + QStringLiteral("the date. Week  is set within the program.") + kCrLf
           + QStringLiteral("The first file before entering scores is always") + kCrLf
           + QStringLiteral("                      00START.Tql") + kCrLf;
}

frmSaveTqlFiles::frmSaveTqlFiles()
{
    setObjectName(QStringLiteral("frmSaveTqlFiles"));
    setWindowTitle(QStringLiteral("Save Data"));

    lblSaveDataMessage = new QLabel(SaveDataExampleText(), this);
    lblSaveDataMessage->setObjectName(QStringLiteral("lblSaveDataMessage"));
    lblSaveDataMessage->setWordWrap(true);

    auto* weekLabel = new QLabel(QStringLiteral("&Week"), this);
    Text2 = new QLineEdit(QStringLiteral("0"), this);
    Text2->setObjectName(QStringLiteral("Text2"));
    Text2->setAccessibleName(QStringLiteral("Week"));
    Text2->setMaxLength(2);
    weekLabel->setBuddy(Text2);
    auto* nameLabel = new QLabel(QStringLiteral("&Name"), this);
    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setAccessibleName(QStringLiteral("Name"));
    Text1->setMaxLength(5);
    nameLabel->setBuddy(Text1);
    Label1 = new QLabel(QStringLiteral(".Tql"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    AcceptOnly(Text2, QStringLiteral("0-9"));
    AcceptOnly(Text1, QStringLiteral("A-Za-z0-9"));
    SelectAllOnEntry(Text2);
    SelectAllOnEntry(Text1);

    cmdSaveDataOK = plat::makeButton(this, QStringLiteral("cmdSaveDataOK"), QStringLiteral("&OK"));
    cmdSaveDataOK->setDefault(true);
    // Stays off until Text1 holds a full name; the textChanged connection below also fires for the
    // text Form_Activate puts in, so a complete proposal turns OK on.
    cmdSaveDataOK->setEnabled(false);
    cmdSaveDataCancel = plat::makeButton(this, QStringLiteral("cmdSaveDataCancel"), QStringLiteral("&Cancel"));
    Command1 = plat::makeButton(this, QStringLiteral("Command1"), QStringLiteral("&Help"));

    auto* boxes = new QGridLayout;
    boxes->addWidget(weekLabel, 0, 0);
    boxes->addWidget(nameLabel, 0, 1);
    boxes->addWidget(Text2, 1, 0);
    boxes->addWidget(Text1, 1, 1);
    boxes->addWidget(Label1, 1, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdSaveDataOK);
    buttons->addWidget(cmdSaveDataCancel);
    buttons->addWidget(Command1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblSaveDataMessage);
    layout->addLayout(boxes);
    layout->addLayout(buttons);

    // With the box limited to five characters, more than four means exactly five, which keeps the
    // file name at 2 + 5 + 4 = 11 characters.
    connect(Text1, &QLineEdit::textChanged, this,
            [this](const QString& text) { cmdSaveDataOK->setEnabled(text.size() > 4); });
    connect(cmdSaveDataOK, &QPushButton::clicked, this, [this] { cmdSaveDataOK_Click(); });
    connect(cmdSaveDataCancel, &QPushButton::clicked, this, [this] { cmdSaveDataCancel_Click(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
}

void frmSaveTqlFiles::Form_Load()
{
    TempStr.clear();
}

// Refills the boxes on each show event, so anything typed before the dialog was hidden is replaced
// by a new proposal.
void frmSaveTqlFiles::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    Form_Activate();
}

void frmSaveTqlFiles::Form_Activate()
{
    // Compared in upper case, so the temporary file is recognised however its name is cased.
    if (WeekFile.toUpper() != u"99XXXXX.TQL") {
        Text2->setText(plat::Format(WeekNo, u"00"));
        if (WeekNo == 0) {
            Text1->setText(QStringLiteral("Start"));
        } else {
            // The month of the week's schedule record, the day of the week's date.
            QString scheduled = LaneRecord.WeekDate;
            // Takes two characters after the first three of WeekDate: "12-17-2001" gives "17", and
            // with the month DEC the name is DEC17. A shorter date gives a shorter name, and OK
            // stays off until it is filled up.
            Text1->setText(MonthAbbrev(scheduled) + WeekDate.mid(3, 2));
        }
    } else {
        lblSaveDataMessage->setText(
            QStringLiteral("99xxxxx.Tql is a temporary file used to store a week where changes have been made to the "
                           "number of teams, this file will be removed once the next week's data has been entered"));
        Text1->setText(QStringLiteral("xxxxx"));
        Text2->setText(QStringLiteral("99"));
    }
    // Runs last so that the loaded file's own name wins over the proposal above: "01Dec17.Tql"
    // splits into "01" and "Dec17". Clearing ReportName makes the request count for one showing.
    if (ReportName == u"Save As") {
        Text2->setText(WeekFile.left(2));
        Text1->setText(WeekFile.mid(2, 5));
        ReportName.clear();
    }
}

bool frmSaveTqlFiles::CheckWeekNo()
{
    const QString week = Text2->text().trimmed();
    if (week.isEmpty()) {
        BeepUser();
        plat::MsgBox(QStringLiteral("You must enter the week number here 0 - 99"));
        Text2->clear();
        return false;
    }
    // Pads the number, so 5 becomes 05 and the file name keeps its two-digit start; 0 is accepted
    // and gives 00.
    Text2->setText(plat::Format(week.toInt(), u"00"));
    return true;
}

void frmSaveTqlFiles::cmdSaveDataOK_Click()
{
    RetCode = 0;
    if (!CheckWeekNo())
        return;
    // Set before the save, because SaveWeekFile is given no name. Unloading comes last, after the
    // boxes have been read.
    WeekFile = Text2->text().trimmed() + Text1->text() + QStringLiteral(".Tql");
    SaveWeekFile();
    UnloadSaveTqlFiles();
}

void frmSaveTqlFiles::cmdSaveDataCancel_Click()
{
    RetCode = 27;
    const QString proposed = Text2->text().trimmed() + Text1->text() + QStringLiteral(".Tql");
    // Eleven characters means both boxes were full. The week is not padded here, so "1" with
    // "Dec17" makes ten and WeekFile keeps its old name.
    if (WeekNo > 0 && proposed.size() == 11)
        WeekFile = proposed;
    DisableReInputItem();
    UnloadSaveTqlFiles();
}

void frmSaveTqlFiles::Command1_Click()
{
    ShowHelpTopic(10960);
}

// The base reject is not called, so closing on Esc depends on the unload at the end of the Cancel
// handler.
void frmSaveTqlFiles::reject()
{
    cmdSaveDataCancel_Click();
}
