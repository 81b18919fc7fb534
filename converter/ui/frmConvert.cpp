/*
 * Lets the user pick a source folder and converts its old week files into the folder that was
 * current when the window loaded. Folder choices go through SetDir1Path, which has the file list
 * and SourceFolder rebuilt when the folder changed; drive choices reach it through Change2DriveA.
 * Form_Load has to run after the constructor and before the window is used, because it sets
 * DestFolder and shows the first folder. Beginning a conversion passes a series of checks, any of
 * which returns to the open window, and a finished run closes it with the exit code.
 */
#include "converter/ui/frmConvert.h"

#include "converter/ConfigConvert.h"
#include "converter/ConvertLeague.h"
#include "formats/ConverterExit.h"
#include "platform/Files.h"
#include "platform/Messages.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FolderList.h"

#include "BuildConfig.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include <algorithm>

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// The converter's boxes bear its own name, not the main program's.
int message(const QString& prompt, int buttons = plat::MB_OK)
{
    return plat::MsgBox(prompt, buttons, QStringLiteral("ConvertJd2Qm"));
}

// Twips to pixels at the 96 dots an inch the window was laid out for.
QRect twips(int left, int top, int width, int height)
{
    // An inch is 1440 twips, so 1440 / 96 = 15 twips make a pixel: the window of 7335 by 5265
    // twips becomes 489 by 351 pixels.
    return QRect(left / 15, top / 15, width / 15, height / 15);
}

QLabel* makeLabel(QWidget* parent, const QString& name, const QString& text, const QRect& at)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setGeometry(at);
    return l;
}

QListWidget* makeList(QWidget* parent, const QString& name, const QString& accessible, const QRect& at)
{
    auto* l = new QListWidget(parent);
    l->setObjectName(name);
    l->setAccessibleName(accessible);
    l->setGeometry(at);
    return l;
}

QString withSeparator(const QString& folder)
{
    return folder.endsWith(u'/') ? folder : folder + u'/';
}

} // namespace

// The exit code starts as "nothing converted", so a window closed without a run reports just that.
// The body reads olderFolder_, since the parameter has been moved from.
frmConvert::frmConvert(QString olderFolder)
    : olderFolder_(std::move(olderFolder)), exitCode_(tnx::kConverterNothingConverted)
{
    setObjectName(QStringLiteral("frmConvert"));
    setFixedSize(twips(0, 0, 7335, 5265).size());
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSize(8);
    setFont(font);

    Label5 = makeLabel(this, QStringLiteral("Label5"), QStringLiteral("Source Drive or Folder"), twips(240, 120, 2055, 255));
    Drive1 = new QComboBox(this);
    Drive1->setObjectName(QStringLiteral("Drive1"));
    Drive1->setAccessibleName(QStringLiteral("Source Drive"));
    Drive1->setGeometry(twips(120, 360, 2535, 315));
    Dir1 = makeList(this, QStringLiteral("Dir1"), QStringLiteral("Source Folder"), twips(120, 720, 2655, 2115));
    Label6 = makeLabel(this, QStringLiteral("Label6"),
                       QStringLiteral("Double Click folder to convert files to the Rizizeror format"), twips(120, 2880, 2655, 495));
    Label6->setWordWrap(true);
    Label1 = makeLabel(this, QStringLiteral("Label1"), QStringLiteral("Files To Be Convert"), twips(3000, 120, 1695, 195));
    File1 = makeList(this, QStringLiteral("File1"), QStringLiteral("Files To Be Convert"), twips(3000, 360, 1935, 2820));
    File1->setSelectionMode(QAbstractItemView::MultiSelection);
    Label2 = makeLabel(this, QStringLiteral("Label2"), QStringLiteral("Files We've Converted"), twips(5160, 120, 1935, 195));
    List1 = makeList(this, QStringLiteral("List1"), QStringLiteral("Files We've Converted"), twips(5160, 360, 1935, 2790));
    Label3 = makeLabel(this, QStringLiteral("Label3"), QStringLiteral("Destination"), twips(120, 3480, 975, 195));
    Label4 = makeLabel(this, QStringLiteral("Label4"), QString(), twips(1320, 3480, 5775, 255));
    Label4->setAccessibleName(QStringLiteral("Destination"));

    Command1 = plat::makeButton(this, QStringLiteral("Command1"), QStringLiteral("&Browse Drive A:"));
    Command1->setGeometry(twips(120, 3960, 3375, 495));
    // The older edition's default folder is named on its button; without one the button is off.
    Command2 = plat::makeButton(this, QStringLiteral("Command2"),
                                QStringLiteral("Browse &") + QDir::toNativeSeparators(olderFolder_));
    Command2->setGeometry(twips(3720, 3960, 3375, 495));
    Command2->setEnabled(!olderFolder_.isEmpty());
    Command3 = plat::makeButton(this, QStringLiteral("Command3"), QStringLiteral("&Begin Conversion"));
    Command3->setGeometry(twips(120, 4560, 1695, 495));
    Command3->setEnabled(false);
    Command4 = plat::makeButton(this, QStringLiteral("Command4"), QStringLiteral("&Cancel"));
    Command4->setGeometry(twips(1920, 4560, 1575, 495));
    Command5 = plat::makeButton(this, QStringLiteral("Command5"), QStringLiteral("&Help"));
    Command5->setGeometry(twips(5520, 4560, 1575, 495));

    // Needs both controls to exist already. From here on lists_ fills them and tells which folder
    // is shown.
    lists_ = plat::DriveFolderLists(Drive1, Dir1);
    // The activated signal comes only from the user's own choice, not from an index set in code,
    // so the drive selected inside Change2DriveA does not start Drive1_Change again.
    connect(Drive1, &QComboBox::activated, this, [this] { Drive1_Change(); });
    connect(Dir1, &QListWidget::itemDoubleClicked, this, [this] { Dir1_DblClick(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });
    connect(Command5, &QPushButton::clicked, this, [this] { Command5_Click(); });
}

void frmConvert::Form_Load()
{
    // The destination is the folder current at the start; the program never changes it.
    DestFolder = withSeparator(QDir::currentPath());
    lists_.setVolumes(plat::MountedVolumes());
    // The older edition's default folder when it is there, else the destination itself.
    if (olderFolder_.isEmpty() || !SetDir1Path(olderFolder_))
        SetDir1Path(DestFolder);
    Label4->setText(QDir::toNativeSeparators(DestFolder));
    setWindowTitle(QStringLiteral("Convert ZevazovIv to Qm Ver.%1.%2.%3")
                       .arg(TNX_VERSION_MAJOR)
                       .arg(TNX_VERSION_MINOR)
                       .arg(TNX_VERSION_PATCH));
}

// Returns false when the folder cannot be shown; the file list and SourceFolder then stay as they
// were, and callers use the result to fall back, retry or report. Choosing the folder already
// shown counts as success but leaves the file list alone.
bool frmConvert::SetDir1Path(const QString& path)
{
    bool changed = false;
    if (!lists_.show(path, changed))
        return false;
    if (changed)
        Dir1_Change();
    return true;
}

// Counts the files listed, not those marked, in line with Command3_Click, which takes the whole
// list.
void frmConvert::enableBegin()
{
    Command3->setEnabled(File1->count() > 0);
}

// Rebuilds the file list from scratch, so names of two folders never mix. A folder without old
// week files leaves it empty, which turns the Begin button off.
void frmConvert::Dir1_Change()
{
    File1->clear();
    File1->addItems(plat::listFiles(lists_.path(), QStringLiteral("*.Tnl")));
    SourceFolder = withSeparator(lists_.path());
    // Every old week is marked; unmarked ones are converted all the same.
    File1->selectAll();
    enableBegin();
}

void frmConvert::Dir1_DblClick()
{
    const QListWidgetItem* item = Dir1->currentItem();
    // The path is taken from the item's data, not from its visible text.
    if (item)
        SetDir1Path(item->data(Qt::UserRole).toString());
}

// PendingDrive is empty here unless Command1_Click has set it, so the search for a removable
// medium is skipped and the drive just picked in Drive1 is used.
void frmConvert::Drive1_Change()
{
    Change2DriveA();
}

// Works in two steps. With PendingDrive at "A:" it first looks for a removable volume and selects
// it in Drive1; then, in either case, it shows a folder of whichever drive Drive1 now stands on.
void frmConvert::Change2DriveA()
{
    List1->clear();
    if (PendingDrive == QStringLiteral("A:")) {
        // Drive A: is the removable medium the desktop mounted; Retry looks again.
        for (;;) {
            // The volumes are fetched again on each round, so a medium mounted while the message
            // was open is found by Retry.
            lists_.setVolumes(plat::MountedVolumes());
            const QList<plat::Volume>& volumes = lists_.volumes();
            const auto medium = std::find_if(volumes.begin(), volumes.end(), [](const plat::Volume& v) { return v.removable; });
            if (medium != volumes.end()) {
                // The position in the volume list doubles as the index of the drive: a removable
                // volume found third is chosen as 2.
                lists_.chooseDrive(int(medium - volumes.begin()));
                break;
            }
            if (message(QStringLiteral("Drive is not available or door is open"), plat::MB_RETRYCANCEL + plat::MB_ICONSTOP)
                != plat::IDRETRY) {
                // The drive list stays on the drive of the folder shown.
                lists_.chooseDriveOf(lists_.path());
                break;
            }
        }
    }
    // Cleared so that a later pick from the drive list does not go looking for the removable
    // medium again.
    PendingDrive.clear();
    const int index = Drive1->currentIndex();
    // The index is -1 when the drive list has no current entry; the folder then stays as it is.
    if (index >= 0 && index < lists_.volumes().size()) {
        // The volume's own folder when the source lies on it, else its top.
        const QString root = lists_.volumes()[index].rootPath;
        // With the source in a league folder on volume 1, picking volume 1 keeps that folder,
        // while picking volume 0 goes to the root of volume 0. After a cancelled search the drive
        // is that of the folder shown, so the source does not move.
        const QString folder = plat::VolumeOf(lists_.volumes(), lists_.path()) == index ? lists_.path() : root;
        // Repeats until the folder can be shown or the user gives up, which leaves the former
        // folder as the source.
        while (!SetDir1Path(folder)) {
            if (message(QStringLiteral("Drive is not available or door is open"), plat::MB_RETRYCANCEL + plat::MB_ICONSTOP)
                != plat::IDRETRY)
                break;
        }
    }
    enableBegin();
    SourceFolder = withSeparator(lists_.path());
}

void frmConvert::Command1_Click()
{
    PendingDrive = QStringLiteral("A:");
    Change2DriveA();
}

void frmConvert::Command2_Click()
{
    // The button is off without a folder, but the handler holds the same rule for itself.
    if (olderFolder_.isEmpty())
        return;
    if (!SetDir1Path(olderFolder_))
        message(QStringLiteral("Path not found: ") + QDir::toNativeSeparators(olderFolder_), plat::MB_ICONEXCLAMATION);
    SourceFolder = withSeparator(lists_.path());
}

// The checks run from the source to the destination, so a source that is refused leaves the
// destination untouched. Each refusal returns with the window open and the exit code unchanged,
// and the user can pick another folder.
void frmConvert::Command3_Click()
{
    QStringList names;
    for (int i = 0; i < File1->count(); ++i)
        names << File1->item(i)->text();
    if (names.isEmpty())
        return;
    // Without its configuration a folder holds no league of the older editions.
    if (!plat::fileExists(SourceFolder, QStringLiteral("Constant.tnk"))) {
        message(QStringLiteral("Constant.tnk was not found in ") + QDir::toNativeSeparators(SourceFolder) + kCrLf
                         + QStringLiteral("Choose the folder of a Vodadezo or Zevazoviv league."),
                     plat::MB_ICONEXCLAMATION);
        return;
    }
    // A configuration shorter than its record is no configuration: nothing is converted without it.
    const qint64 constantSize = QFileInfo(plat::findFile(SourceFolder, QStringLiteral("Constant.tnk"))).size();
    // A file of exactly the record's size or longer goes on; only a shorter one is refused.
    if (constantSize < conv::kOldConstantSize) {
        message(QStringLiteral("Constant.tnk in ") + QDir::toNativeSeparators(SourceFolder)
                    + QStringLiteral(" is damaged: it holds %1 bytes, its record %2.").arg(constantSize).arg(conv::kOldConstantSize)
                    + kCrLf + QStringLiteral("Nothing was converted; restore it from a backup of the older league."),
                plat::MB_ICONEXCLAMATION);
        return;
    }
    // A conversion killed while its files were moved into place is finished before the folder is
    // looked at: the question below then counts the whole league it converted.
    QString unfinished;
    // This has to come before LeagueIn, or the count in the question would miss files still
    // waiting to be moved. When it fails, the run does not start on top of the half-finished one.
    if (!plat::finishJointSave(DestFolder, &unfinished)) {
        message(QStringLiteral("A conversion that was cut short could not be finished: ") + unfinished,
                plat::MB_ICONEXCLAMATION);
        return;
    }
    const conv::LeagueInFolder league = conv::LeagueIn(DestFolder);
    if (league.any()) {
        // A folder with a configuration and 12 week files reads "its configuration Constant.Tqk
        // and 12 week files"; with one part only, the join adds no "and".
        QStringList holds;
        if (league.constant)
            holds << QStringLiteral("its configuration Constant.Tqk");
        if (league.weeks > 0)
            holds << (league.weeks == 1 ? QStringLiteral("1 week file") : QStringLiteral("%1 week files").arg(league.weeks));
        const QString prompt = QDir::toNativeSeparators(DestFolder) + QStringLiteral(" already holds a league: ")
                               + holds.join(QStringLiteral(" and ")) + u'.' + kCrLf
                               + QStringLiteral("The converted files replace its files of the same names.") + kCrLf
                               + QStringLiteral("Convert into this folder?");
        // No is the default button, so pressing Enter does not replace a league by accident. Any
        // answer but Yes goes back to the window.
        if (message(prompt, plat::MB_YESNO + plat::MB_ICONQUESTION + plat::MB_DEFBUTTON2) != plat::IDYES)
            return;
    }

    // The window takes no input while the run goes on; the list shows each week written.
    setEnabled(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    List1->clear();
    // LastBowler is only ever raised while weeks are read, so a value left over would shift the
    // sub numbers: with 250 left and 120 the highest bowler of this league, subs would be numbered
    // from base 250.
    conv::DimConvertTables(Tables);
    const conv::LeagueConversion run =
        conv::ConvertLeague(Tables, SourceFolder, DestFolder, names, QDir(DestFolder).absolutePath(), [this](const QString& name) {
            // Called during the run, so events are processed here to let the list repaint. User
            // input is left out, as a click handled now could enter another handler in the middle
            // of the conversion.
            List1->addItem(name);
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        });
    // Cursor and window are given back before the result is shown, because that message waits for
    // the user. Each override cursor set needs one restore.
    QApplication::restoreOverrideCursor();
    setEnabled(true);

    message(run.message(), run.allConverted() ? plat::MB_OK : plat::MB_OK + plat::MB_ICONEXCLAMATION);
    // The exit code depends on whether the run changed something, not on whether every week was
    // converted: a run that left some weeks out still ends as done, after the warning above.
    exitCode_ = run.changedNothing() ? tnx::kConverterNothingConverted : tnx::kConverterDone;
    done(QDialog::Accepted);
}

void frmConvert::Command4_Click()
{
    exitCode_ = tnx::kConverterNothingConverted;
    done(QDialog::Rejected);
}

// Escape and the window's close box arrive here and are treated as Cancel, so they set the exit
// code too. There is no loop, since done() does not call reject().
void frmConvert::reject()
{
    Command4_Click();
}

void frmConvert::Command5_Click()
{
    // The lines are joined into one string for the box, so the empty entries become blank lines
    // and the leading spaces set the indent.
    const QStringList lines{
        QStringLiteral("               To restore your files from Vodadezo or Zevazoviv"),
        QStringLiteral("        Double click on your league folder and Click Begin Conversion"),
        QString(),
        QStringLiteral("       If your files are on the A: Drive, click on Browse the A Drive"),
        QStringLiteral("        and press the Begin Conversion button and your files will be"),
        QStringLiteral("               converted to the new format for Rizizeror"),
        QString(),
        QStringLiteral("    Your league folders could be C:\\Vodadezo, C:\\Program Files\\Vodadezo or"),
        QStringLiteral("on another drive or folder. Change to that drive or folder to convert your files."),
    };
    message(lines.join(kCrLf) + kCrLf);
}
