/*
 * Shows a keypad calculator with a handicap calculation beside it. Keypad clicks and typed keys
 * are passed to the Calc member, and its Readout text is then copied to the label, so the form
 * does no arithmetic itself. The three handicap boxes are worked out anew at every text change. An
 * event filter on the keys, boxes and commands steers keyboard and focus, and a watch on the
 * program's focus window decides when the boxes get their opening values again. The form runs
 * either modally from the stack or as a single modeless instance held by modeless().
 */
#include "editor/ui/frmCalc.h"

#include "core/State.h"
#include "core/UiServices.h"
#include "core/ui/EntryBoxes.h"
#include "core/ui/frmTenvoraNx.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Modal.h"

#include <QApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

namespace {

// The one modeless calculator, or null. The QPointer goes null by itself when the form is
// destroyed, for instance along with its parent, so callers need only test for null.
QPointer<frmCalc>& modeless()
{
    static QPointer<frmCalc> form;
    return form;
}

// show() comes first because the form may be hidden, either new or just hidden for its change of
// modality; raise() alone would not give it the keyboard.
void bringToFront(frmCalc& form)
{
    form.show();
    form.raise();
    form.activateWindow();
}

} // namespace

frmCalc::frmCalc(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmCalc"));
    setWindowTitle(QStringLiteral("Calculator"));

    Readout = new QLabel(Calc.Readout, this);
    Readout->setObjectName(QStringLiteral("Readout"));
    Readout->setAccessibleName(QStringLiteral("Readout"));
    Readout->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Readout->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Readout->setMinimumWidth(180);
    // A long number keeps the dialog's width; the readout shows its last digits.
    Readout->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    QFont readoutFont = Readout->font();
    readoutFont.setPointSize(readoutFont.pointSize() + 4);
    Readout->setFont(readoutFont);

    // Makes one keypad key. The event filter is what lets typed characters and Enter work on it,
    // so a key made without this helper would react to the mouse and Space only.
    auto key = [this](const QString& name, const QString& caption) {
        QPushButton* b = plat::makeButton(this, name, caption);
        b->setMinimumWidth(40);
        b->installEventFilter(this);
        return b;
    };
    Cancel = key(QStringLiteral("Cancel"), QStringLiteral("&C"));
    CancelEntry = key(QStringLiteral("CancelEntry"), QStringLiteral("C&E"));
    Percent = key(QStringLiteral("Percent"), QStringLiteral("%"));
    for (int i = 0; i < 5; ++i)
        Operator[static_cast<size_t>(i)] =
            key(QStringLiteral("Operator(%1)").arg(i), QString(editor::Calculator::OperatorCaption(i)));
    for (int k = 0; k < 10; ++k)
        Number[static_cast<size_t>(k)] = key(QStringLiteral("Number(%1)").arg(k), QString::number(k));
    Decimal = key(QStringLiteral("Decimal"), QStringLiteral("."));

    auto* pad = new QGridLayout;
    pad->addWidget(Readout, 0, 0, 1, 4);
    pad->addWidget(Cancel, 1, 0);
    pad->addWidget(CancelEntry, 1, 1);
    pad->addWidget(Percent, 1, 2);
    pad->addWidget(Operator[0], 1, 3);
    // Places 1 to 9 with the low digits at the bottom: 1 gives row 4 - 0 / 3 = 4, column 0; 6
    // gives row 4 - 5 / 3 = 3, column 2; 7 gives row 4 - 6 / 3 = 2, column 0.
    for (int k = 1; k < 10; ++k)
        pad->addWidget(Number[static_cast<size_t>(k)], 4 - (k - 1) / 3, (k - 1) % 3);
    pad->addWidget(Operator[2], 2, 3);
    pad->addWidget(Operator[3], 3, 3);
    pad->addWidget(Operator[1], 4, 3);
    pad->addWidget(Number[0], 5, 0);
    pad->addWidget(Decimal, 5, 1);
    pad->addWidget(Operator[4], 5, 2, 1, 2);
    // Tab walks the keypad as it is laid out: 7 8 9 X, 4 5 6 -, 1 2 3 +, 0 . =.
    const std::array<QWidget*, 19> padOrder = {Cancel,    CancelEntry, Percent,     Operator[0], Number[7],
                                               Number[8], Number[9],   Operator[2], Number[4],   Number[5],
                                               Number[6], Operator[3], Number[1],   Number[2],   Number[3],
                                               Operator[1], Number[0], Decimal,     Operator[4]};
    // Links neighbours in pairs, 18 links for the 19 keys; the bound i + 1 keeps the last pair
    // inside the array.
    for (size_t i = 0; i + 1 < padOrder.size(); ++i)
        setTabOrder(padOrder[i], padOrder[i + 1]);

    auto* handicap = new QFrame(this);
    handicap->setFrameStyle(QFrame::StyledPanel);
    auto* boxes = new QGridLayout(handicap);
    const std::array<const char*, 3> captions = {"Hndcp Percent", "Subtracted from", "Average"};
    const std::array<const char*, 3> designTexts = {".80", "200", "0"};
    for (int i = 0; i < 3; ++i) {
        const QString caption = QString::fromLatin1(captions[static_cast<size_t>(i)]);
        auto* label = new QLabel(caption, handicap);
        auto* box = new QLineEdit(QString::fromLatin1(designTexts[static_cast<size_t>(i)]), handicap);
        box->setObjectName(QStringLiteral("Text1(%1)").arg(i));
        box->setAccessibleName(caption);
        box->setAlignment(Qt::AlignRight);
        box->setMaximumWidth(70);
        label->setBuddy(box);
        // Digits, "-", "." and Backspace; any other character beeps and is dropped.
        AcceptOnly(box, QStringLiteral("0-9.\\-"));
        box->installEventFilter(this);
        // Connected only after the box has its first text. Text1_Change reads all three boxes and
        // writes Label2 and Label3, which do not exist yet while this loop runs, so a change
        // signal here would follow null pointers.
        connect(box, &QLineEdit::textChanged, this, [this] { Text1_Change(); });
        Text1[static_cast<size_t>(i)] = box;
        boxes->addWidget(label, i, 0);
        boxes->addWidget(box, i, 2);
    }
    Command2 = plat::makeButton(handicap, QStringLiteral("Command2"), QStringLiteral("<"));
    Command3 = plat::makeButton(handicap, QStringLiteral("Command3"), QStringLiteral(">"));
    Command2->setAccessibleDescription(QStringLiteral("Average one pin less"));
    Command3->setAccessibleDescription(QStringLiteral("Average one pin more"));
    for (QPushButton* b : {Command2, Command3}) {
        b->setMaximumWidth(30);
        b->installEventFilter(this);
    }
    // The "<" and ">" buttons stand in columns 1 and 3 of the average's row, on either side of its
    // box in column 2.
    boxes->addWidget(Command2, 2, 1);
    boxes->addWidget(Command3, 2, 3);
    auto* differenceCaption = new QLabel(QStringLiteral("Difference"), handicap);
    auto* handicapCaption = new QLabel(QStringLiteral("Final Handicap"), handicap);
    Label3 = plat::makeLabel(handicap, QStringLiteral("Label3"), QString());
    Label2 = plat::makeLabel(handicap, QStringLiteral("Label2"), QString());
    Label3->setAccessibleName(QStringLiteral("Difference"));
    Label2->setAccessibleName(QStringLiteral("Final Handicap"));
    for (QLabel* l : {Label2, Label3}) {
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        l->setMaximumWidth(70);
    }
    boxes->addWidget(differenceCaption, 3, 0);
    boxes->addWidget(Label3, 3, 2);
    boxes->addWidget(handicapCaption, 4, 0);
    boxes->addWidget(Label2, 4, 2);

    Command4 = plat::makeButton(this, QStringLiteral("Command4"), QStringLiteral("&Handicap"));
    Command5 = plat::makeButton(this, QStringLiteral("Command5"), QStringLiteral("C&alc."));
    Command1 = plat::makeButton(this, QStringLiteral("Command1"), QStringLiteral("&Close"));
    for (QPushButton* b : {Command4, Command5, Command1})
        b->installEventFilter(this);
    // Continues the tab chain from "=" into the handicap boxes. "<" comes before the average box
    // and ">" after it, as they stand on the form.
    setTabOrder(Operator[4], Text1[0]);
    setTabOrder(Text1[0], Text1[1]);
    setTabOrder(Text1[1], Command2);
    setTabOrder(Command2, Text1[2]);
    setTabOrder(Text1[2], Command3);
    setTabOrder(Command3, Command4);
    setTabOrder(Command4, Command5);
    setTabOrder(Command5, Command1);

    auto* side = new QVBoxLayout;
    side->addWidget(handicap);
    side->addStretch();
    auto* commands = new QHBoxLayout;
    commands->addWidget(Command4);
    commands->addWidget(Command5);
    commands->addWidget(Command1);
    side->addLayout(commands);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(pad);
    layout->addLayout(side);

    for (int k = 0; k < 10; ++k)
        connect(Number[static_cast<size_t>(k)], &QPushButton::clicked, this, [this, k] { Number_Click(k); });
    for (int i = 0; i < 5; ++i)
        connect(Operator[static_cast<size_t>(i)], &QPushButton::clicked, this, [this, i] { Operator_Click(i); });
    connect(Decimal, &QPushButton::clicked, this, [this] { Decimal_Click(); });
    connect(Percent, &QPushButton::clicked, this, [this] { Percent_Click(); });
    connect(Cancel, &QPushButton::clicked, this, [this] { Cancel_Click(); });
    connect(CancelEntry, &QPushButton::clicked, this, [this] { CancelEntry_Click(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });
    connect(Command5, &QPushButton::clicked, this, [this] { Command5_Click(); });
    // The signal belongs to the application and reports every change of focus window. With this
    // form as the context object, the connection ends when the form is destroyed.
    connect(qApp, &QGuiApplication::focusWindowChanged, this, &frmCalc::onFocusWindowChanged);

    // Runs last because it writes to the readout, which has to exist, and measures the finished
    // layout when it centres the form.
    Form_Load();
    Number[0]->setFocus();
}

// Centres the form only while IsCentred is false. Command1_Click clears the flag, so loading the
// form again after a close centres it again, while a repeated load of an open form leaves it where
// the user moved it.
void frmCalc::Form_Load()
{
    if (!IsCentred) {
        adjustSize();
        if (const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen()) {
            const QRect area = screen->availableGeometry();
            move(area.center().x() - width() / 2, area.center().y() - height() / 2);
        }
        IsCentred = true;
    }
    Calc.Load();
    showReadout();
}

// Overwrites whatever stands in the three boxes. Each setText that alters a box fires
// Text1_Change, so the difference and the handicap pass through intermediate values and match all
// three boxes after the last one.
void frmCalc::Form_Activate()
{
    const editor::HandicapBoxes opening = editor::OpeningHandicapBoxes(LeagueConst.MaleHndcpPct, LeagueConst.MaleHndcpBase);
    Text1[0]->setText(opening.percentage);
    Text1[1]->setText(opening.base);
    Text1[2]->setText(opening.average);
    Calc.Activate();
}

void frmCalc::onFocusWindowChanged(QWindow* now)
{
    // Only the program's own windows count: a message or input box in between (its own division
    // by zero among them) and the desktop are passed over, so coming back from them is no
    // activation and the boxes keep what the user typed.
    if (!now)
        return;
    // The signal hands over a QWindow, not a widget, so the boxes are recognised by comparing
    // window handles. This has to return before lastWindow_ is updated.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->windowHandle() == now && (qobject_cast<QMessageBox*>(w) || qobject_cast<QInputDialog*>(w)))
            return;
    // Calculator, message box, calculator leaves lastWindow_ on the calculator, so before equals
    // now and nothing is reset. Calculator, main window, calculator passes through another window
    // and counts as an activation. At the first showing lastWindow_ is null, which counts as well.
    QWindow* before = lastWindow_;
    lastWindow_ = now;
    if (now == windowHandle() && before != now)
        Form_Activate();
}

// Has to follow each call that may change Calc, since the label does not follow Calc.Readout by
// itself.
void frmCalc::showReadout()
{
    Readout->setText(Calc.Readout);
}

// Does not report a press to Calc. With the mouse, eventFilter has called PressOnDigitKey before
// the click arrives; with Enter nothing has, and that is how Calc can tell the two apart.
void frmCalc::Number_Click(int k)
{
    Calc.Number_Click(k);
    showReadout();
}

void frmCalc::Decimal_Click()
{
    Calc.Decimal_Click();
    showReadout();
}

void frmCalc::Operator_Click(int index)
{
    Calc.Operator_Click(index);
    showReadout();
}

void frmCalc::Percent_Click()
{
    Calc.Percent_Click();
    showReadout();
}

// The focus goes to the 0 key because typed characters reach the keypad only from a digit key;
// left on "C", the next digit typed would not be entered.
void frmCalc::Cancel_Click()
{
    Calc.Cancel();
    showReadout();
    Number[0]->setFocus();
}

void frmCalc::CancelEntry_Click()
{
    Calc.CancelEntry_Click();
    showReadout();
    Number[0]->setFocus();
}

// Carries out a key that was typed. The two cancel keys go through the form's own click methods
// because those also move the focus; the rest go straight to Calc, and an ignored character leaves
// the readout alone.
void frmCalc::press(editor::CalcKey key)
{
    switch (key) {
    case editor::CalcKey::Ignored: return;
    case editor::CalcKey::Cancel: Cancel_Click(); return;
    case editor::CalcKey::CancelEntry: CancelEntry_Click(); return;
    default:
        Calc.Press(key);
        showReadout();
        return;
    }
}

void frmCalc::Command1_Click()
{
    IsCentred = false;
    // Calls done() and not reject(): the form's reject() leads back here and would recurse without
    // end. done() also emits finished, on which the modeless form relies for its clean-up.
    done(QDialog::Rejected);
}

void frmCalc::reject()
{
    // Esc and the close box are "&Close".
    Command1_Click();
}

// Steps the average through its box's text, so the change signal refreshes the difference and the
// handicap. The helper's text is set in either case, and the beep only tells that the limit was
// met.
void frmCalc::Command2_Click()
{
    bool atLimit = false;
    Text1[2]->setText(editor::AverageOnePinLess(Text1[2]->text(), atLimit));
    if (atLimit)
        BeepUser();
}

void frmCalc::Command3_Click()
{
    bool atLimit = false;
    Text1[2]->setText(editor::AverageOnePinMore(Text1[2]->text(), atLimit));
    if (atLimit)
        BeepUser();
}

// The focus reason matters: it is neither the mouse nor a window change, so eventFilter selects
// the box's whole text at once and typing replaces it.
void frmCalc::Command4_Click()
{
    Text1[0]->setFocus(Qt::TabFocusReason);
}

// Brings the focus back to a digit key, from which typed characters work the keypad.
void frmCalc::Command5_Click()
{
    Number[0]->setFocus(Qt::OtherFocusReason);
}

// Runs for any change of a box, whether typed, stepped by "<" and ">" or set by Form_Activate, so
// the two results need no other refresh.
void frmCalc::Text1_Change()
{
    const editor::HandicapTexts shown = editor::HandicapOfBoxes(Text1[0]->text(), Text1[1]->text(), Text1[2]->text());
    Label3->setText(shown.difference);
    Label2->setText(shown.handicap);
}

// Fills an emptied box with "0", then recomputes. While the user is still typing, a box may be
// empty, and Text1_Change passes that empty text on as it is.
void frmCalc::Text1_LostFocus(int index)
{
    QLineEdit* box = Text1[static_cast<size_t>(index)];
    if (box->text().isEmpty())
        box->setText(QStringLiteral("0"));
    Text1_Change();
}

// Handles a key pressed while digit key k has the focus. True means the key is used up; false
// hands it on to the button, which Space needs for its click and Tab and the arrows for moving the
// focus.
bool frmCalc::digitKeyPress(int k, QKeyEvent* key)
{
    switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter clicks the key without pressing on it: right after a click it is "=".
        Number_Click(k);
        return true;
    case Qt::Key_Space:
        // The button clicks on the release; the digit goes in.
        Calc.PressOnDigitKey();
        return false;
    default: break;
    }
    // The arrows bring no text, and Tab brings a control character that is not printable; both are
    // left to Qt.
    const QString text = key->text();
    if (text.isEmpty() || !text.at(0).isPrint())
        return false;
    // One key event can carry several characters, so each is entered on its own. The press is
    // reported first, as the mouse would do it, which keeps a typed digit distinct from Enter on
    // the key.
    for (const QChar c : text) {
        Calc.PressOnDigitKey();
        press(editor::KeyOfTypedCharacter(c));
    }
    return true;
}

// Moves along the tab order set in the constructor, in which "<" stands between the base box and
// the average box. Other keys return false and edit the text.
bool frmCalc::boxKeyPress(QKeyEvent* key)
{
    switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Down: focusNextChild(); return true;
    case Qt::Key_Up: focusPreviousChild(); return true;
    default: break;
    }
    return false;
}

// Sees the events of the keys, boxes and commands before they do. Mouse and focus events are only
// noted and still delivered; of the key presses, those handled here return true and go no further.
// The order of the key tests counts: modifiers first, then Esc, then digit keys and boxes, and the
// remaining buttons last.
bool frmCalc::eventFilter(QObject* watched, QEvent* event)
{
    auto* w = qobject_cast<QWidget*>(watched);
    if (!w)
        return QDialog::eventFilter(watched, event);
    // Tells Calc of the press before the button's click follows on the release; the event itself
    // goes on so that the button still works.
    if (event->type() == QEvent::MouseButtonPress) {
        for (QPushButton* digit : Number)
            if (w == digit)
                Calc.PressOnDigitKey();
        return QDialog::eventFilter(watched, event);
    }
    if (event->type() == QEvent::FocusIn) {
        if (auto* box = qobject_cast<QLineEdit*>(w)) {
            // A box selects its whole text when it gets the focus: at once from the keyboard (so
            // keys typed right after Enter replace it), after the click has placed the cursor
            // from the mouse. Coming back from another window is no new entry.
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            if (reason == Qt::MouseFocusReason) {
                QPointer<QLineEdit> target(box);
                // A zero timer fires after the current mouse event is done, when the cursor has
                // been placed; selecting now would be undone by the click. The focus is tested
                // again because it may have moved on by then.
                QTimer::singleShot(0, box, [target] {
                    if (target && target->hasFocus())
                        target->selectAll();
                });
            } else if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
                box->selectAll();
            }
        }
        return QDialog::eventFilter(watched, event);
    }
    // Also arrives when the whole window loses the focus, so an empty box turns to "0" then too.
    if (event->type() == QEvent::FocusOut) {
        for (int i = 0; i < 3; ++i)
            if (w == Text1[static_cast<size_t>(i)])
                Text1_LostFocus(i);
        return QDialog::eventFilter(watched, event);
    }
    if (event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    // Leaves shortcuts such as Alt+C and Ctrl+V to Qt. Shift is not in the list, because
    // characters like "%" or "+" may need it and must reach the keypad.
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return QDialog::eventFilter(watched, event);
    if (key->key() == Qt::Key_Escape) {
        Command1_Click();
        return true;
    }
    for (int k = 0; k < 10; ++k)
        if (w == Number[static_cast<size_t>(k)])
            return digitKeyPress(k, key);
    for (int i = 0; i < 3; ++i)
        if (w == Text1[static_cast<size_t>(i)])
            return boxKeyPress(key);
    auto* button = qobject_cast<QPushButton*>(w);
    if (!button)
        return QDialog::eventFilter(watched, event);
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        // No button is the default: Enter clicks the button that has the focus.
        button->click();
        return true;
    }
    for (QPushButton* op : Operator) {
        // Space counts as printable, so it is excluded by name: it has to reach the button, which
        // clicks on it.
        if (button == op && !key->text().isEmpty() && key->text().at(0).isPrint() && key->key() != Qt::Key_Space) {
            // A key typed on an operator key only takes the focus back to the keypad.
            Number[0]->setFocus(Qt::OtherFocusReason);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// ---- Showing it ----

frmCalc* ModelessCalculator()
{
    return modeless();
}

void ShowCalculatorForm()
{
    if (frmCalc* open = modeless()) {
        // A dialog waiting for its answer would block the open calculator: it comes above it.
        if (QApplication::activeModalWidget() && !open->isModal()) {
            // Qt applies a new modality only when a window is shown again, hence the hide;
            // bringToFront shows it. Once changed, isModal() is true and later calls skip this
            // step.
            open->hide();
            open->setWindowModality(Qt::ApplicationModal);
        }
        bringToFront(*open);
        return;
    }
    // Lives on the stack until RunModal returns, so closing it needs no deletion and each call
    // starts with a fresh form.
    frmCalc form(QApplication::activeWindow());
    plat::RunModal(form);
}

void ShowCalculatorFormModeless()
{
    if (frmCalc* open = modeless()) {
        bringToFront(*open);
        return;
    }
    auto* form = new frmCalc(MainFormIfLoaded());
    // The pointer is cleared at once because the deletion comes later: until then the QPointer
    // would still yield the closed form. deleteLater() is needed since finished is emitted from
    // within the form's own done(). The comparison keeps a newer form from being forgotten.
    QObject::connect(form, &QDialog::finished, form, [form] {
        // Closed: the next F3 makes a new one, as loading it afresh did.
        if (modeless() == form)
            modeless().clear();
        form->deleteLater();
    });
    modeless() = form;
    bringToFront(*form);
}
