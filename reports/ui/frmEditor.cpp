/*
 * Runs the modal comment editor, which loads the week's comments into a text box when first shown
 * and stores them back when OK is pressed. The colour, bypass and editor choices take another
 * path: they go into LeagueConst as soon as they change, so Cancel does not undo them. The outcome
 * travels in globals: RetCode is 0 after OK and 27 after Cancel, while SkipEditorCancel keeps a
 * close already under way from running the Cancel handler again. Key presses in the box, Clear on
 * a filled box and an OK with different text each mark the week as changed.
 */
#include "reports/ui/frmEditor.h"

#include "core/State.h"
#include "core/UiServices.h"
#include "core/ui/WindowServices.h"
#include "core/ui/frmTenvoraNx.h"
#include "editor/EditorDialogs.h"
#include "platform/OldRuntime.h"
#include "platform/Twips.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Modal.h"
#include "reports/Comments.h"
#include "setup/ui/frmCmbinSplit.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTextCursor>
#include <QVBoxLayout>

namespace {

constexpr char kEditorsTip[] = "Allows you to pick different editors for print and editing printouts";

// The text box holds lines joined by its own line end; the week keeps CR LF.
QString ForTextBox(const QString& comments)
{
    // The pair must be replaced before the lone CR. The other way round, "a\r\nb" would become
    // "a\n\nb" and show an empty line between a and b.
    QString text = comments;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    return text;
}

// Runs for each key press delivered to Text1, not once for each edit, so anything added here is
// repeated at typing speed.
void MarkWeekChanged()
{
    DataChanged = -1;
    ShowFileSaved();
}

} // namespace

frmEditor::frmEditor(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmEditor"));
    setWindowTitle(QStringLiteral("Comment Editor"));

    Label1 = new QLabel(QStringLiteral("Enter Comments for end of printouts Press Return to end each line Saving data "
                                       "will save changes  you have made here"),
                        this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setWordWrap(true);

    Text1 = new QPlainTextEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setAccessibleName(Label1->text());
    QFont courier(QStringLiteral("Courier New"));
    courier.setPointSizeF(9.75);
    Text1->setFont(courier);
    Text1->setLineWrapMode(QPlainTextEdit::NoWrap);
    // Tab moves on to the buttons instead of typing a tab character into the comments.
    Text1->setTabChangesFocus(true);
    // 96 columns of the sheet, 3495 twips high.
    Text1->setMinimumWidth(QFontMetrics(courier).horizontalAdvance(QString(96, u'M')) + 24);
    // A twip is 1/1440 inch, so the height follows the screen's logical dpi: 3495 twips come to
    // 233 pixels at 96 dpi.
    Text1->setFixedHeight(plat::twipsToPixels(3495, logicalDpiY()));
    // The text box handles its keys itself, so overwrite mode and Esc have to be caught in
    // eventFilter before the box sees them.
    Text1->installEventFilter(this);

    Command1 = plat::makeButton(this, QStringLiteral("Command1"), QStringLiteral("&OK"));
    Command1->setToolTip(QStringLiteral("Accepts changes"));
    Command2 = plat::makeButton(this, QStringLiteral("Command2"), QStringLiteral("&Cancel"));
    Command2->setToolTip(QStringLiteral("Returns to main menu"));
    Command3 = plat::makeButton(this, QStringLiteral("Command3"), QStringLiteral("C&lear"));
    Command3->setToolTip(QStringLiteral("Clears the screen "));
    Command4 = plat::makeButton(this, QStringLiteral("Command4"), QStringLiteral("&Help"));
    Command4->setToolTip(QStringLiteral("Brings up a help screen"));
    Command5 = plat::makeButton(this, QStringLiteral("Command5"), QStringLiteral("Combine Halves/Quarters"));
    Command6 = plat::makeButton(this, QStringLiteral("Command6"), QStringLiteral("Change &Editors"));
    Command6->setToolTip(QString::fromLatin1(kEditorsTip));
    // Its own mnemonic: O is OK's.
    Command7 = plat::makeButton(this, QStringLiteral("Command7"), QStringLiteral("Configure &Printouts for Other Editors"));
    Command7->setToolTip(QString::fromLatin1(kEditorsTip));

    Check1 = plat::makeCheck(this, QStringLiteral("Check1"), QStringLiteral("Bypass this screen"));
    Option1 = plat::makeOption(this, QStringLiteral("Option1"), QStringLiteral("Print Standing sheets in color"));
    Option2 =
        plat::makeOption(this, QStringLiteral("Option2"), QStringLiteral("Print Standing sheets in Black and White"));

    auto* note = new QFrame(this);
    note->setObjectName(QStringLiteral("Frame1"));
    note->setFrameShape(QFrame::Box);
    Label4 = new QLabel(QStringLiteral("Use Configure Standing Sheets from the main menu to change options printed on "
                                       "the standing sheets such as totaling handicaps or averages"),
                        note);
    Label4->setObjectName(QStringLiteral("Label4"));
    Label4->setWordWrap(true);
    auto* noteLayout = new QVBoxLayout(note);
    noteLayout->addWidget(Label4);
    note->hide(); // shown on activation

    Label6 = new QLabel(QStringLiteral("Team Average"), this);
    Label6->setObjectName(QStringLiteral("Label6"));
    Label7 = new QLabel(this);
    Label7->setObjectName(QStringLiteral("Label7"));
    Label7->setFrameShape(QFrame::Box);
    Label7->setAccessibleName(Label6->text());

    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {Command1, Command2, Command3, Command4})
        buttons->addWidget(b);
    auto* average = new QHBoxLayout;
    average->addWidget(Label6);
    average->addWidget(Label7);
    average->addStretch();
    auto* choices = new QGridLayout;
    choices->addWidget(Option1, 0, 0);
    choices->addWidget(Option2, 1, 0);
    choices->addWidget(Check1, 2, 0);
    choices->addWidget(Command5, 0, 1);
    choices->addWidget(Command6, 1, 1);
    choices->addWidget(Command7, 2, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(Text1);
    layout->addLayout(buttons);
    layout->addLayout(choices);
    layout->addWidget(note);
    layout->addLayout(average);
    layout->setSizeConstraint(QLayout::SetFixedSize); // a fixed border

    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });
    connect(Command5, &QPushButton::clicked, this, [this] { Command5_Click(); });
    connect(Command6, &QPushButton::clicked, this, [this] { Command6_Click(); });
    connect(Command7, &QPushButton::clicked, this, [this] { Command7_Click(); });

    // Must run before the two connections below. Otherwise showing the stored settings would write
    // them back: a BypassComments of 5 ticks the box and stays 5 until the user toggles it, but
    // with the handler connected it would become 1 here.
    Form_Load();

    // The choices go into the configuration at once, whatever closes the form.
    connect(Check1, &QCheckBox::toggled, this, [](bool on) { LeagueConst.BypassComments = on ? 1 : 0; });
    // Watching Option1 alone is enough. The two buttons exclude each other, so choosing Option2
    // switches Option1 off and this handler stores 0.
    connect(Option1, &QRadioButton::toggled, this, [](bool on) { LeagueConst.ColorStandings = on ? 1 : 0; });
}

void frmEditor::Form_Load()
{
    StartupFlag = 0;
    // Command2_Click leaves this flag at -1, so it is cleared for each new form. Left set, it
    // would make closeEvent take the close box for a close already handled, and RetCode would not
    // become 27.
    SkipEditorCancel = 0;
    overwrite_ = false;
    // Only the value 1 selects colour; any other stored value shows as black and white.
    if (LeagueConst.ColorStandings == 1)
        Option1->setChecked(true);
    else
        Option2->setChecked(true);
    Check1->setChecked(LeagueConst.BypassComments != 0);
    StuffEditor();
}

// Filled once, when the form first shows: coming back from a dialog it opened itself (the editor
// choice, the combining of halves) must not throw away what was typed.
void frmEditor::Form_Activate()
{
    Text1->setPlainText(ForTextBox(WeekComments));
    if (QWidget* note = findChild<QFrame*>(QStringLiteral("Frame1")))
        note->show();
    Label7->setText(plat::Format(LeagueConst.LeagueAverage, "###.00"));
    Text1->setFocus();
}

void frmEditor::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // A window can get more than one show event. The flag keeps later ones from moving the window
    // again and from loading WeekComments over the typed text.
    if (!activated_) {
        activated_ = true;
        // Centred on the screen, as the form always opened.
        if (const QScreen* s = screen())
            move(s->availableGeometry().center() - rect().center());
        Form_Activate();
    }
}

// The caption does not follow EditorChoice by itself, so each handler that changes the choice
// calls this afterwards.
void frmEditor::StuffEditor()
{
    Command6->setText(QStringLiteral("Change Editors (") + EditorViewerName(LeagueConst.EditorChoice) +
                      QStringLiteral(")"));
}

// Sees the key before the text box does. True swallows it; false lets the box carry on with its
// normal editing, which the overwrite branch relies on to insert the character.
bool frmEditor::Text1_Key(QKeyEvent* key)
{
    // Every key typed here counts as a change of the week, also when the form is then cancelled.
    MarkWeekChanged();
    // Overwrite mode is kept by the form, so Insert only flips the flag and does not reach the
    // box.
    if (key->key() == Qt::Key_Insert) {
        overwrite_ = !overwrite_;
        return true;
    }
    // Handles Esc while the text box has the focus; from the other controls it arrives through
    // reject(). Both end in Command2_Click.
    if (key->key() == Qt::Key_Escape) {
        Command2_Click();
        return true;
    }
    const QString typed = key->text();
    // Arrow keys carry no text, while Enter, Backspace and Delete can carry control codes below 32
    // or 127. None of them may select a character to be overwritten.
    if (overwrite_ && !typed.isEmpty() && typed[0].unicode() >= 32 && typed[0].unicode() != 127) {
        QTextCursor cursor = Text1->textCursor();
        // Typing replaces a selection anyway, and at the end of the text there is nothing to
        // overwrite, so both cases are left to the box.
        if (!cursor.hasSelection() && !cursor.atEnd()) {
            // The typed character takes the place of the one after the caret.
            cursor.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor);
            // The box now replaces the selected character with the typed one: with the caret
            // between a and b in "abc", typing x gives "axc".
            Text1->setTextCursor(cursor);
        }
    }
    return false;
}

bool frmEditor::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Text1 && event->type() == QEvent::KeyPress)
        return Text1_Key(static_cast<QKeyEvent*>(event));
    return QDialog::eventFilter(watched, event);
}

void frmEditor::Command1_Click()
{
    // Converted before the comparison because the box joins lines with LF alone. Compared raw,
    // unchanged comments of two lines would look different from the stored ones and mark the week
    // as changed.
    const QString text = CommentsWithCrLf(Text1->toPlainText());
    if (text != WeekComments)
        MarkWeekChanged();
    WeekComments = text;
    SkipEditorCancel = -1; // closing on the way is no Cancel
    QDialog::done(QDialog::Accepted);
    // Set after the closing, so 0 is what the caller finds whatever ran on the way.
    RetCode = 0;
    SkipEditorCancel = 0;
}

// Shared end of the Cancel button, Esc and the close box. WeekComments is left alone, but a change
// already marked by typing stays marked.
void frmEditor::Command2_Click()
{
    RetCode = 27;
    SkipEditorCancel = -1; // the closing that follows runs no second Cancel
    QDialog::done(QDialog::Rejected);
    RestoreDefaultPointer();
}

// Empties the box only; the stored comments stay until OK. Clearing an empty box does not count as
// a change.
void frmEditor::Command3_Click()
{
    Text1->setFocus();
    if (!Text1->toPlainText().isEmpty())
        MarkWeekChanged();
    Text1->clear();
}

void frmEditor::Command4_Click()
{
    ShowHelpTopic(540);
}

void frmEditor::Command5_Click()
{
    AskCombineSplit();
}

void frmEditor::Command6_Click()
{
    ShowNameEditor();
    // Surrounding blanks are taken off before StuffEditor looks up the viewer's name by this text.
    LeagueConst.EditorChoice = LeagueConst.EditorChoice.trimmed();
    StuffEditor();
}

// Switches the stored choice to the RICHEDIT entry without asking, then updates the caption before
// the information is shown.
void frmEditor::Command7_Click()
{
    LeagueConst.EditorChoice = QStringLiteral("RICHEDIT");
    StuffEditor();
    ShowEditorSettingsInfo();
}

// The base version would close the dialog without setting RetCode to 27.
void frmEditor::reject()
{
    Command2_Click();
}

// A flag of -1 means that OK or Cancel is already closing the form. Any other value means the
// close box was used, which counts as Cancel. The event is accepted either way.
void frmEditor::closeEvent(QCloseEvent* event)
{
    if (SkipEditorCancel != -1)
        Command2_Click();
    event->accept();
}

void ShowCommentEditorForm()
{
    // The form lives on the stack for one showing, so callers learn the outcome from RetCode, not
    // from a return value.
    frmEditor form(MainFormIfLoaded());
    plat::RunModal(form);
}
