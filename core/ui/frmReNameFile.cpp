/*
 * Renames a week file by its three parts: two digits for the week, three letters for the month,
 * two characters for the day. Form_Load splits WeekFile into the boxes, typing updates the preview
 * in Label8, and leaving a box checks the entry and puts it in its proper form. OK repeats the
 * checks, renames on disk and stores the new name in WeekFile. Cancelling or a failed rename
 * leaves WeekFile alone and sets RetCode to 27.
 */
#include "core/ui/frmReNameFile.h"

#include "core/ui/EntryBoxes.h"
#include "core/ui/FormSlot.h"
#include "core/State.h"
#include "core/UiServices.h"
#include "core/WeekFile.h"
#include "platform/Files.h"
#include "platform/Messages.h"
#include "platform/ui/Controls.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

FormSlot<frmReNameFile> slot;

// Accepts the plain digits 0 to 9 and refuses an empty text. toInt alone would not do: it takes
// "+5" as 5, and it gives 0 for an empty box, which would pass as week 00.
bool allDigits(const QString& text)
{
    if (text.isEmpty())
        return false;
    for (const QChar c : text)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

} // namespace

frmReNameFile& ReNameFileForm() { return slot.get(); }
frmReNameFile* ReNameFileFormIfLoaded() { return slot.ifLoaded(); }
void UnloadReNameFile() { slot.unload(); }

frmReNameFile::frmReNameFile()
{
    setObjectName(QStringLiteral("frmReNameFile"));
    setWindowTitle(QStringLiteral("Rename File"));

    Label6 = new QLabel(this);
    Label6->setObjectName(QStringLiteral("Label6"));
    const char* names[] = {"Week", "Month", "Day"};
    // The widths follow the parts of a name such as "05Oct12": 2, 3 and 2 characters.
    const int widths[] = {2, 3, 2};
    auto* boxes = new QGridLayout;
    for (int i = 0; i < 3; ++i) {
        auto* label = new QLabel(QString::fromLatin1(names[i]), this);
        Text1[i] = new QLineEdit(this);
        Text1[i]->setObjectName(QStringLiteral("Text1(%1)").arg(i));
        Text1[i]->setAccessibleName(QString::fromLatin1(names[i]));
        Text1[i]->setMaxLength(widths[i]);
        label->setBuddy(Text1[i]);
        boxes->addWidget(label, 0, i);
        boxes->addWidget(Text1[i], 1, i);
        SelectAllOnEntry(Text1[i]);
        Text1[i]->installEventFilter(this);
        // The index is captured by value, so each box reports its own number.
        connect(Text1[i], &QLineEdit::textChanged, this, [this, i] { Text1_Change(i); });
    }
    Label7 = new QLabel(QStringLiteral(".Tql"), this);
    Label7->setObjectName(QStringLiteral("Label7"));
    boxes->addWidget(Label7, 1, 3);
    Label8 = new QLabel(this);
    Label8->setObjectName(QStringLiteral("Label8"));
    Label8->setAccessibleName(QStringLiteral("New name"));

    // Enter moves between the boxes here; it presses no button.
    Command1 = plat::makeButton(this, QStringLiteral("Command1"), QStringLiteral("&OK"));
    Command2 = plat::makeButton(this, QStringLiteral("Command2"), QStringLiteral("&Cancel"));

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Command1);
    buttons->addWidget(Command2);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label6);
    layout->addLayout(boxes);
    layout->addWidget(Label8);
    layout->addLayout(buttons);

    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
}

void frmReNameFile::Form_Load()
{
    // WeekFile must already name the file to rename. The name is kept here because the OK step
    // needs the old one to find the file.
    oldName_ = WeekFile;
    Label6->setText(QStringLiteral("Rename ") + oldName_ + QStringLiteral(" to"));
    Label6->setAccessibleName(Label6->text());
    // "05Oct12.Tql" becomes "05", "Oct" and "12"; the start week "00Start.Tql" becomes "00", "Sta"
    // and "rt". Each changed box also runs Text1_Change, which brings Label8 up to date.
    Text1[0]->setText(oldName_.mid(0, 2));
    Text1[1]->setText(oldName_.trimmed().mid(2, 3));
    Text1[2]->setText(oldName_.mid(5, 2));
    // Setting a box to the text it already has sends no signal, so the flag is set here for a
    // month that stays empty.
    monthWasEmpty_ = Text1[1]->text().isEmpty();
}

QString frmReNameFile::NewName() const
{
    return Text1[0]->text() + Text1[1]->text() + Text1[2]->text() + QStringLiteral(".Tql");
}

void frmReNameFile::Text1_Change(int index)
{
    if (index == 1) {
        // A first letter typed into an empty month box starts the abbreviation in upper case.
        const QString text = Text1[1]->text();
        // Typing "o" into the empty box gives "O". setText calls this method again before it
        // returns, so the flag is cleared first; that inner call updates Label8, and the outer one
        // can return. A following "c" is kept as typed.
        if (monthWasEmpty_ && text.size() == 1 && text.at(0).isLetter() && text.at(0).isLower()) {
            monthWasEmpty_ = false;
            Text1[1]->setText(text.toUpper());
            Text1[1]->setCursorPosition(1);
            return;
        }
        // Emptying the box arms the capital for the next first letter.
        monthWasEmpty_ = text.isEmpty();
    }
    Label8->setText(NewName());
}

bool frmReNameFile::Text1_LostFocus(int index)
{
    QLineEdit* box = Text1[index];
    const QString text = box->text();
    if (index == 0) {
        // The digit test comes first, so toInt sees nothing but digits.
        if (!allDigits(text) || text.toInt() > 99) {
            BeepUser();
            plat::MsgBox(QStringLiteral("Must be a week number from 00 to 99"));
            Command1->setEnabled(false);
            return false;
        }
        // "5" becomes "05", which keeps the week two digits wide and the name order equal to the
        // week order.
        box->setText(QStringLiteral("%1").arg(text.toInt(), 2, 10, QLatin1Char('0')));
        return true;
    }
    if (index == 1) {
        static const QStringList months = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN", "JUL",
                                           "AUG", "SEP", "OCT", "NOV", "DEC", "STA", "XXX"};
        const QString upper = text.toUpper();
        // "oct" and "OCT" both become "Oct". "STA" is in the list for the start week, whose name
        // is split into "Sta" and "rt".
        if (months.contains(upper)) {
            box->setText(upper.left(1) + upper.mid(1).toLower());
            return true;
        }
        if (upper == u"XX") {
            box->setText(QStringLiteral("xx"));
            return true;
        }
        plat::MsgBox(QStringLiteral(" Must be a a month from Jan to Dec, or xx"));
        Command1->setEnabled(false);
        return false;
    }
    // The day.
    if (text.size() == 1 && text.at(0) >= u'1' && text.at(0) <= u'9') {
        // A single digit from 1 to 9 gets its zero, so "7" becomes "07". A lone "0" falls through
        // to the message.
        box->setText(QStringLiteral("0") + text);
        return true;
    }
    // Two digits pass from 01 to 31, and 99 passes as well; "00" and "32" are refused.
    if (text.size() == 2 && allDigits(text) && ((text.toInt() >= 1 && text.toInt() <= 31) || text == u"99"))
        return true;
    // "rt" closes "00Start.Tql", the name the program itself gives the start week, so it is
    // taken in any case.
    if (text.compare(u"rt", Qt::CaseInsensitive) == 0) {
        box->setText(QStringLiteral("rt"));
        return true;
    }
    if (text.compare(u"xx", Qt::CaseInsensitive) == 0) {
        box->setText(QStringLiteral("xx"));
        return true;
    }
    BeepUser();
    plat::MsgBox(QStringLiteral("Must be the date bowled in two digits, xx or rt"));
    // OK stays disabled until one of the boxes gets the focus again; see eventFilter.
    Command1->setEnabled(false);
    return false;
}

void frmReNameFile::Command1_Click()
{
    // The boxes are checked once more: a name is never built from an entry that was not.
    for (int i = 0; i < 3; ++i)
        if (!Text1_LostFocus(i))
            return;
    // The name is built after the checks because they rewrite the boxes: "5", "oct" and "7" give
    // "05Oct07.Tql".
    const QString newName = NewName();
    const QString folder = QDir::currentPath();
    const QString source = plat::findFile(folder, oldName_);
    // This may turn out to be the source file itself when the new name differs only in case.
    // Comparing the two as files lets that rename through, while a different file of that name is
    // refused.
    const QString existing = plat::findFile(folder, newName);
    QString error;
    if (oldName_.isEmpty() || !QFileInfo::exists(source)) {
        error = oldName_ + QStringLiteral(" was not found");
    } else if (QFileInfo::exists(existing) && QFileInfo(existing) != QFileInfo(source)) {
        // League files are named ignoring case: "05oct12.tql" is the same week as "05Oct12.Tql".
        error = QStringLiteral("File already exists: ") + QFileInfo(existing).fileName();
    } else if (QFileInfo(source).fileName() != newName) {
        // Reached when the name on disk really changes; an unchanged name skips the rename and
        // still counts as success. The redo snapshot follows only after the file was renamed, so
        // it cannot point to a name the file never got.
        QFile file(source);
        if (!file.rename(QDir(folder).filePath(newName)))
            error = file.errorString();
        else
            RenameRedoSnapshotWeek(QFileInfo(source).fileName(), newName);
    }
    // The errors of all branches meet here. WeekFile changes only on success, and the dialog is
    // unloaded either way.
    if (!error.isEmpty()) {
        plat::MsgBox(error);
        RetCode = 27;
    } else {
        WeekFile = newName;
    }
    UnloadReNameFile();
}

void frmReNameFile::Command2_Click()
{
    RetCode = 27;
    UnloadReNameFile();
}

void frmReNameFile::reject()
{
    Command2_Click();
}

void frmReNameFile::focusBox(int index)
{
    // Enter in the day box asks for index 3, which lies past the last box and therefore means the
    // OK button.
    if (index < 0 || index > 2)
        Command1->setFocus(Qt::TabFocusReason);
    else
        Text1[index]->setFocus(Qt::TabFocusReason);
}

bool frmReNameFile::eventFilter(QObject* watched, QEvent* event)
{
    // Stays -1 for an object that is not one of the three boxes; its events pass through
    // untouched.
    int index = -1;
    for (int i = 0; i < 3; ++i)
        if (watched == Text1[i])
            index = i;
    if (index < 0)
        return QDialog::eventFilter(watched, event);

    switch (event->type()) {
    case QEvent::FocusIn:
        // A refused entry has disabled OK. Entering a box gives the user another try, and
        // Command1_Click checks all three again.
        Command1->setEnabled(true);
        break;
    case QEvent::FocusOut: {
        // Not when the box loses the focus to a window: its own message box takes it, and the
        // check must not run again for that.
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            Text1_LostFocus(index);
        break;
    }
    case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        switch (key->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Down:
            focusBox(index + 1);
            // The key is consumed here, so neither the line edit nor the dialog acts on it too.
            return true;
        case Qt::Key_Up:
            // Up moves from the day to the month to the week and stays in the week box, since
            // index 0 has none before it.
            focusBox(index > 0 ? index - 1 : 0);
            return true;
        default:
            break;
        }
        break;
    }
    default:
        break;
    }
    return QDialog::eventFilter(watched, event);
}
