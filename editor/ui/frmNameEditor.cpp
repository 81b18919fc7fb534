/*
 * Builds and runs the one dialog in which the user picks the program that shows the reports, and
 * writes the pick back to the league's constants. ShowNameEditorForm drops a form loaded for
 * another league, then runs the form the slot hands out; Form_Load fills the controls from
 * LeagueConst and the word processors found. Pressing an option puts its text into Text2, and that
 * text, not the option, is what SaveEditorChoice stores. OK and Exit both save; they differ in
 * RetCode and in whether the form stays loaded. Keys reach eventFilter before the controls, so
 * Enter and the arrows can walk the form.
 */
#include "editor/ui/frmNameEditor.h"

#include "core/Constants.h"
#include "core/Startup.h"
#include "core/State.h"
#include "core/UiServices.h"
#include "core/ui/FormSlot.h"
#include "core/ui/WindowServices.h"
#include "editor/EditorDialogs.h"
#include "platform/Messages.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Modal.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSortFilterProxyModel>
#include <QTimer>
#include <QVBoxLayout>

namespace {

constexpr int kHelpTopic = 780;

// The three access functions below all go through this slot, so there is at most one form to ask
// for, test or unload.
FormSlot<frmNameEditor> slot;

// The browse dialog lists folders and the files that can be run: programs on Linux carry no
// ".exe" or ".com" to filter them by.
class ExecutableFilesOnly final : public QSortFilterProxyModel {
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

protected:
    // Folders always pass, otherwise the user could not walk down to a program; a file passes only
    // if it may be executed.
    bool filterAcceptsRow(int row, const QModelIndex& parent) const override
    {
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        // Without a file system model below there is nothing to ask about a row, so every row is
        // let through.
        if (!files)
            return true;
        const QFileInfo info = files->fileInfo(files->index(row, 0, parent));
        return info.isDir() || info.isExecutable();
    }
};

} // namespace

frmNameEditor& NameEditorForm()
{
    return slot.get();
}

// Null while no form is loaded, so test the result before use. Unlike NameEditorForm it does not
// make one.
frmNameEditor* NameEditorFormIfLoaded()
{
    return slot.ifLoaded();
}

void UnloadNameEditor()
{
    slot.unload();
}

namespace {

// Form_Load keeps this path in league_ and ShowNameEditorForm compares the two as text, so both
// must get it from here.
QString OpenLeague()
{
    return QDir(DataPath).filePath(LeagueFolder);
}

} // namespace

void ShowNameEditorForm()
{
    // Left loaded by its OK, the dialog holds one league's choice: another league reads its own.
    if (const frmNameEditor* loaded = NameEditorFormIfLoaded(); loaded && loaded->league() != OpenLeague())
        UnloadNameEditor();
    // If the form was just unloaded, NameEditorForm makes a new one here, which reads the open
    // league's choice.
    plat::RunModal(NameEditorForm());
}

frmNameEditor::frmNameEditor()
{
    setObjectName(QStringLiteral("frmNameEditor"));
    setWindowTitle(QStringLiteral("Change Editors"));

    // Made in the order the keys walk them.
    auto* options = new QGroupBox(this);
    options->setObjectName(QStringLiteral("Frame1"));
    auto* optionsLayout = new QVBoxLayout(options);
    for (int i = 0; i < kEditorOptions; ++i) {
        Option1[i] = plat::makeOption(options, QStringLiteral("Option1(%1)").arg(i), EditorOptionCaption(i));
        optionsLayout->addWidget(Option1[i]);
        // clicked comes from the user's press and not from setChecked, so Form_Load can check an
        // option without overwriting the text. It also comes when the chosen option is pressed
        // again, which puts the option's own text back over a typed one.
        connect(Option1[i], &QRadioButton::clicked, this, [this, i] { Option1_Click(i); });
    }

    Label1 = plat::makeLabel(this, QStringLiteral("Label1"), QStringLiteral("Name of Editor"));
    Text2 = new QLineEdit(this);
    Text2->setObjectName(QStringLiteral("Text2"));
    Text2->setAccessibleName(Label1->text());
    // The limit holds for setText too: longer text is cut without a word, which is why a browsed
    // path is tested before it is put in.
    Text2->setMaxLength(kEditorChoiceWidth);
    Text2->setMinimumWidth(Text2->fontMetrics().horizontalAdvance(QString(40, u'x')));
    Label1->setBuddy(Text2);
    Check1 = plat::makeCheck(this, QStringLiteral("Check1"), QStringLiteral("Always show this form"));
    Check2 = plat::makeCheck(this, QStringLiteral("Check2"), QStringLiteral("Bypass Tenvora's Formatting"));
    Command1 = plat::makeButton(this, QStringLiteral("Command1"), QStringLiteral("&OK"));
    Command2 = plat::makeButton(this, QStringLiteral("Command2"), QStringLiteral("E&xit"));
    Command6 = plat::makeButton(this, QStringLiteral("Command6"), QStringLiteral("&Browse for  Editor"));
    Command3 = plat::makeButton(this, QStringLiteral("Command3"), QStringLiteral("&Settings for other Editors"));
    Command5 = plat::makeButton(this, QStringLiteral("Command5"), QStringLiteral("&Help"));

    auto* right = new QVBoxLayout;
    right->addWidget(Label1);
    right->addWidget(Text2);
    right->addWidget(Check1);
    right->addWidget(Check2);
    right->addStretch();
    auto* top = new QHBoxLayout;
    top->addWidget(options);
    top->addLayout(right);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {Command1, Command2, Command6, Command3, Command5})
        buttons->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(buttons);
    // The dialog takes the size its layout asks for and the user cannot change it, so it follows
    // when Check2 is shown or hidden.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    connect(Command5, &QPushButton::clicked, this, [this] { Command5_Click(); });
    connect(Command6, &QPushButton::clicked, this, [this] { Command6_Click(); });

    // The form sees the keys of its controls first.
    for (QWidget* control : findChildren<QWidget*>())
        if (control->focusPolicy() != Qt::NoFocus)
            control->installEventFilter(this);
}

void frmNameEditor::Form_Load()
{
    league_ = OpenLeague();
    // The search must come before LoadEditorChoice, which is given its result, and before the
    // options are enabled from it.
    found_ = FindWordProcessors();
    const LoadedEditorChoice loaded = LoadEditorChoice(LeagueConst.EditorChoice, found_);
    Option1[loaded.option]->setChecked(true);
    // Word processor i sits at option kFirstWordProcessor + i; an empty entry in found_ means it
    // was not found, and its option cannot be chosen.
    for (int i = 0; i < kWordProcessors; ++i)
        Option1[kFirstWordProcessor + i]->setEnabled(!found_[i].isEmpty());
    Check1->setChecked(LeagueConst.AskEditor == 1.0f);
    Check2->setChecked(LeagueConst.BypassFormatting != 0);
    // The stored form LoadEditorChoice returns replaces the one just read, in memory only:
    // SaveConstants is not called until the dialog is left.
    LeagueConst.EditorChoice = loaded.stored;
    Text2->setText(loaded.text);
    Check2->setVisible(loaded.option != kOwnEditorOption);
}

void frmNameEditor::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Centred when it first shows; a later showing finds it where it was left.
    if (!centred_) {
        // The flag belongs to the form object, so a form unloaded and made again is centred again.
        centred_ = true;
        // Done after the base class has done its own placing, which this overrides. On a free area
        // of 1920 by 1080 at 0,0 a form of 400 by 200 moves to 959 - 199 = 760 and 539 - 99 = 440.
        if (const QScreen* s = screen())
            move(s->availableGeometry().center() - rect().center());
    }
}

void frmNameEditor::Option1_Click(int index)
{
    // Shown first and hidden again below, so that leaving one of the two built-in options brings
    // the box back. Hiding does not clear its tick.
    Check2->show();
    Text2->setText(EditorOptionText(index, found_));
    // The program's own editor and the simple viewer format the report themselves.
    if (index == kOwnEditorOption || index == kSimpleEditorOption)
        Check2->hide();
}

void frmNameEditor::SaveEditorChoice()
{
    // Taken from the text box, so a typed or browsed path counts whichever option is checked.
    LeagueConst.EditorChoice = StoredEditorChoice(Text2->text());
    LeagueConst.AskEditor = Check1->isChecked() ? 1.0f : 0.0f;
    LeagueConst.BypassFormatting = Check2->isChecked() ? 1 : 0;
    // Must follow the three assignments, or the old values would be the ones saved.
    SaveConstants();
}

void frmNameEditor::Command1_Click()
{
    SaveEditorChoice();
    // Hidden, not unloaded: ShowReport unloads it once the report is handed on.
    QDialog::done(QDialog::Accepted);
}

void frmNameEditor::Command2_Click()
{
    // Saving reads the controls, so it has to come before the form is unloaded.
    SaveEditorChoice();
    RetCode = 27;
    UnloadNameEditor();
}

void frmNameEditor::Command3_Click()
{
    ShowEditorSettingsInfo();
}

void frmNameEditor::Command5_Click()
{
    ShowHelpTopic(kHelpTopic);
}

void frmNameEditor::Command6_Click()
{
    QFileDialog dialog(this, QStringLiteral("Open"));
    dialog.setObjectName(QStringLiteral("BrowseEditorDialog"));
    // The proxy model set below works only with Qt's own dialog; a native one would ignore it and
    // list every file.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilter(QStringLiteral("Editors (*)"));
    dialog.setProxyModel(new ExecutableFilesOnly(&dialog));
    dialog.setDirectory(QDir(DataPath).filePath(LeagueFolder));
    if (plat::RunModal(dialog) == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) {
        const QString path = dialog.selectedFiles().first();
        // A path that does not fit leaves Text2 as it was. One that fits goes into the box and is
        // stored when the dialog is left, by OK or Exit.
        if (EditorPathFits(path))
            Text2->setText(path);
        else
            plat::MsgBox(path + QStringLiteral("\r\nThe league can keep an editor's path of at most 60 characters, "
                                               "without special characters. Copy or link the editor to a "
                                               "shorter path and choose it there."),
                         plat::MB_ICONEXCLAMATION);
    }
    // Runs whether a file was chosen or the browsing was cancelled.
    GoToLeagueFolder();
    ShowFileSaved();
}

bool frmNameEditor::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Text2 && event->type() == QEvent::FocusIn) {
        // The whole text selected on entry: at once when a key brought the focus, so keys typed
        // right after replace it in order; after a click once the click has placed the cursor.
        if (static_cast<QFocusEvent*>(event)->reason() != Qt::MouseFocusReason)
            Text2->selectAll();
        else
            QTimer::singleShot(0, Text2, [this] {
                // The focus may have moved on by the time the timer fires; with Text2 as its
                // context the call is dropped if the field is gone.
                if (Text2->hasFocus())
                    Text2->selectAll();
            });
    }
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // The keypad modifier is not in the mask, so Enter and the arrows on the keypad work as
        // well. A key that Form_KeyDown takes stops here and never reaches the control.
        if (!(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier | Qt::ShiftModifier)) &&
            Form_KeyDown(static_cast<QWidget*>(watched), key->key()))
            return true;
    }
    return QDialog::eventFilter(watched, event);
}

bool frmNameEditor::Form_KeyDown(QWidget* control, int key)
{
    switch (key) {
    // Taken here, Enter does not get to QDialog, which would press its default button while the
    // user is still in a field.
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Forward: a button is pressed, any other control hands on to the next.
        if (auto* button = qobject_cast<QPushButton*>(control)) {
            button->click();
            return true;
        }
        moveFocus(control, true);
        return true;
    case Qt::Key_Down:
    case Qt::Key_Up:
        // The arrows move between the controls; they never change the choice.
        moveFocus(control, key == Qt::Key_Down);
        return true;
    case Qt::Key_F1:
        // F1 is answered only in the name box; elsewhere it is passed on as an ordinary key.
        if (control != Text2)
            return false;
        ShowHelpPopup(kHelpTopic);
        return true;
    default: return false;
    }
}

void frmNameEditor::moveFocus(QWidget* from, bool forward)
{
    // Every control that takes the focus, each option included: an option that is not chosen
    // takes no Tab, only a click, but the arrows stop at it.
    for (QWidget* to = forward ? from->nextInFocusChain() : from->previousInFocusChain(); to && to != from;
         to = forward ? to->nextInFocusChain() : to->previousInFocusChain()) {
        // The chain is a ring that also holds the dialog itself, labels and the group box, which
        // these tests pass over together with disabled and hidden controls. With Check2 hidden,
        // Down from Check1 lands on Command1. If nothing else qualifies, the loop comes back to
        // its start and the focus stays.
        if (isAncestorOf(to) && to->isEnabled() && to->isVisibleTo(this) && to->focusPolicy() != Qt::NoFocus) {
            // A Tab reason, not a mouse one, makes eventFilter select the whole of Text2 at once.
            to->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return;
        }
    }
}

// QDialog turns Esc into reject; sent through Command2_Click, it saves and sets RetCode just as
// the Exit button does.
void frmNameEditor::reject()
{
    Command2_Click();
}

void frmNameEditor::closeEvent(QCloseEvent* event)
{
    // The close box does the work of Exit here, and the event is not passed on to QDialog.
    Command2_Click();
    event->accept();
}
