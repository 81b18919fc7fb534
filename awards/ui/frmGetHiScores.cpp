/*
 * Edits one high-score list at a time, copying between the lists in memory and the boxes of the
 * page. showList sets list_, takes the copy that Cancel restores and fills the page; StoreScores
 * writes the boxes back to list_, so it has to run before list_ changes or the page is refilled.
 * Leaving a score box or typing in the name list stores, tidies and refills in that order. An
 * event filter on the controls in order_ handles their keys and focus changes, with place_
 * remembering which holder Copy replaces and closing_ stopping a late focus change from storing
 * anything.
 */
#include "awards/ui/frmGetHiScores.h"

#include "awards/ui/frmEdHigh.h"
#include "core/HiScores.h"
#include "core/State.h"
#include "core/UiServices.h"
#include "core/ui/EntryBoxes.h"
#include "core/ui/WindowServices.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Modal.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int kHelpTopic = 530;

// Return is the key of the main block, Enter that of the number pad; Qt reports them as different
// keys.
bool isEnter(const QKeyEvent* event)
{
    return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

// Keys that move the name list's choice: the list takes them itself.
bool movesTheList(const QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_F4:
    // Tab and Backtab pass through too: Qt then leaves the list along the chain built with
    // setTabOrder, as dialogKey does not serve the name list.
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return true;
    default: return false;
    }
}

} // namespace

frmGetHiScores::frmGetHiScores()
    : QDialog(nullptr, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmGetHiScores"));
    setWindowTitle(QStringLiteral("Edit High Games"));

    Label1_0 = plat::makeLabel(this, QStringLiteral("Label1(0)"), QString());
    QFont big = Label1_0->font();
    big.setBold(true);
    Label1_0->setFont(big);

    auto* places = new QGridLayout;
    auto* group = new QButtonGroup(this);
    for (int i = 0; i < kHiScorePlaces; ++i) {
        const auto at = static_cast<size_t>(i);
        PlaceNo[at] = plat::makeLabel(this, QStringLiteral("Label2(%1)").arg(i), QString::number(i + 1).rightJustified(3));
        Option1[at] = plat::makeOption(this, QStringLiteral("Option1(%1)").arg(i), QString());
        Option1[at]->setAccessibleName(QStringLiteral("Place %1").arg(i + 1));
        // Half the width of 30 capital Ws reserves room for a long name, so the score column does
        // not shift when another list is shown.
        Option1[at]->setMinimumWidth(Option1[at]->fontMetrics().horizontalAdvance(QString(30, QLatin1Char('W'))) / 2);
        group->addButton(Option1[at], i);
        Text2[at] = new QLineEdit(this);
        Text2[at]->setObjectName(QStringLiteral("Text2(%1)").arg(i));
        Text2[at]->setAccessibleName(QStringLiteral("Score of place %1").arg(i + 1));
        Text2[at]->setAlignment(Qt::AlignRight);
        Text2[at]->setMaxLength(8);
        Text2[at]->setFixedWidth(Text2[at]->fontMetrics().horizontalAdvance(QStringLiteral("0000000")) + 12);
        SelectAllOnEntry(Text2[at]);
        places->addWidget(PlaceNo[at], i, 0);
        places->addWidget(Option1[at], i, 1);
        places->addWidget(Text2[at], i, 2);
        // clicked comes from the user only, while Option1_GotFocus covers arrival by keyboard;
        // between them place_ follows the chosen button.
        connect(Option1[at], &QRadioButton::clicked, this, [this, i] { place_ = i; });
        // textEdited is not emitted by setText, so filling the page does not count as a change by
        // the user.
        connect(Text2[at], &QLineEdit::textEdited, this, [this] { Text2_Change(); });
    }

    Combo1 = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setAccessibleName(QStringLiteral("Replacement name"));
    Combo1->setEditable(false);
    Combo1->setMinimumContentsLength(28);
    Combo1->setMaxVisibleItems(20);
    Command5 = plat::makeButton(this, QStringLiteral("Command5"), QStringLiteral("Copy"));
    Text1 = plat::makeLabel(
        this, QStringLiteral("Text1"),
        QStringLiteral("Click any name from 1 to 12 with mouse or arrow keys. Next open combo box above and select "
                       "replacement name by scrolling up and down to desired name, Press Enter to copy it to the "
                       "name to replace or click on Copy to copy it."));
    Text1->setWordWrap(true);
    Text1->setFrameShape(QFrame::Box);
    Text1->setMaximumWidth(260);
    Command3 = plat::makeButton(this, QStringLiteral("Command3"), QStringLiteral("<& Back"));
    Command4 = plat::makeButton(this, QStringLiteral("Command4"), QStringLiteral("&Next >"));
    Command1 = plat::makeButton(this, QStringLiteral("Command1"), QStringLiteral("&OK"));
    Command2 = plat::makeButton(this, QStringLiteral("Command2"), QStringLiteral("&Cancel"));
    Command6 = plat::makeButton(this, QStringLiteral("Command6"), QStringLiteral("&Help"));
    connect(Command5, &QPushButton::clicked, this, [this] { Command5_Click(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(Command6, &QPushButton::clicked, this, [this] { Command6_Click(); });

    auto* side = new QVBoxLayout;
    side->addWidget(Combo1);
    side->addWidget(Command5, 0, Qt::AlignLeft);
    side->addWidget(Text1);
    side->addStretch();
    auto* paging = new QHBoxLayout;
    paging->addWidget(Command3);
    paging->addWidget(Command4);
    side->addLayout(paging);
    auto* body = new QHBoxLayout;
    body->addLayout(places);
    body->addLayout(side);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Command1);
    buttons->addWidget(Command2);
    buttons->addWidget(Command6);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1_0);
    layout->addLayout(body);
    layout->addLayout(buttons);

    // The walk of Tab and the arrows: each place, then its score, down the page; then the name
    // list and the buttons.
    for (int i = 0; i < kHiScorePlaces; ++i) {
        order_ << Option1[static_cast<size_t>(i)] << Text2[static_cast<size_t>(i)];
    }
    order_ << Combo1 << Command5 << Command3 << Command4 << Command1 << Command2 << Command6;
    for (int i = 1; i < order_.size(); ++i)
        setTabOrder(order_[i - 1], order_[i]);
    // Keys, focus changes and the mouse entering a score box are all seen by eventFilter before
    // the control itself gets them.
    for (QWidget* control : order_)
        control->installEventFilter(this);
}

void frmGetHiScores::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // A dialog can get further show events, for instance when its window is restored. Loading
    // again then would jump back to the list in RetCode and replace the copy kept for Cancel.
    if (!shown_) {
        shown_ = true;
        // The picker that opened the editor is hidden but stays loaded: the editor takes over.
        activateWindow();
        Form_Activate();
    }
}

void frmGetHiScores::Form_Activate()
{
    showList(RetCode == 0 ? 1 : RetCode);
    RestoreDefaultPointer();
    ++fillCount_;
    // Place and button are set here as well as by Option1_GotFocus, because the focus event may
    // come only once the window is active.
    place_ = 0;
    Option1[0]->setChecked(true);
    Option1[0]->setFocus(Qt::OtherFocusReason);
}

void frmGetHiScores::showList(int list)
{
    // The clamp keeps list_ - 1 a usable index for the picker's captions. The copy is taken anew
    // at each page turn: after a change in list 3, Next and then Cancel, only list 4 is put back
    // and list 3 keeps its change.
    list_ = std::clamp(list, 1, kHiScoreLists);
    copy_ = SaveHiList(list_);
    FillPage();
}

void frmGetHiScores::FillPage()
{
    // clear() below drops the choice, so its index is saved first. With nothing chosen before, the
    // first name added becomes the current one, as in any combo box that is not editable.
    const int picked = Combo1->currentIndex();
    page_ = FillHiScorePage(list_);
    Combo1->clear();
    for (const QString& name : page_.names)
        Combo1->addItem(name);
    // A refill after a key in the name list keeps the name picked there.
    if (picked >= 0 && picked < Combo1->count())
        Combo1->setCurrentIndex(picked);
    for (int i = 0; i < kHiScorePlaces; ++i) {
        const auto at = static_cast<size_t>(i);
        Option1[at]->setText(page_.placeNames[at]);
        Text2[at]->setText(QString::number(page_.scores[at]));
    }
    // The caption is read from the picker, which EdHighForm loads hidden if it is not there.
    Label1_0->setText(EdHighForm().Option1[static_cast<size_t>(list_ - 1)]->text());
    Label1_0->setAccessibleName(Label1_0->text());
}

void frmGetHiScores::StoreScores()
{
    std::array<QString, kHiScorePlaces> boxes;
    for (int i = 0; i < kHiScorePlaces; ++i)
        boxes[static_cast<size_t>(i)] = Text2[static_cast<size_t>(i)]->text();
    StoreHiScores(list_, boxes);
}

// The boxes must be stored first, since FillPage overwrites them. After tidying, a score may stand
// at another place than the one where it was typed, so the whole page is read back.
void frmGetHiScores::storeTidyRefill()
{
    StoreScores();
    TidyHiScores();
    FillPage();
}

void frmGetHiScores::Text2_Change()
{
    // fillCount_ is 0 until the first page has been set up by Form_Activate and 1 afterwards.
    MarkChangedIf(fillCount_);
}

void frmGetHiScores::Option1_GotFocus(int index)
{
    place_ = index;
    Option1[static_cast<size_t>(index)]->setChecked(true);
    // Each new place starts from the top of the name list. With index 0, or -1 for an empty list,
    // there is nothing to reset.
    if (Combo1->currentIndex() > 0)
        Combo1->setCurrentIndex(0);
}

void frmGetHiScores::Text2_LostFocus(int index)
{
    QLineEdit* box = Text2[static_cast<size_t>(index)];
    const HiScoreBoxCheck check = CheckHiScoreBox(box->text());
    if (check != HiScoreBoxCheck::Fine) {
        // An empty box or text that is no number is corrected silently; only a number that is too
        // large beeps.
        if (check == HiScoreBoxCheck::TooLarge)
            BeepUser();
        // setText emits no textEdited, so this correction by itself does not mark the week as
        // changed.
        box->setText(QStringLiteral("0"));
        // The focus goes back once the move that left the box is over.
        QMetaObject::invokeMethod(
            box,
            [box] {
                box->setFocus(Qt::OtherFocusReason);
                box->selectAll();
            },
            Qt::QueuedConnection);
        // Nothing is stored from a refused entry: the place keeps its score until a number is
        // typed, and no re-sort moves another place into the box meanwhile.
        return;
    }
    storeTidyRefill();
}

void frmGetHiScores::Combo1_KeyPress(QKeyEvent* event)
{
    // Enter copies the chosen name first, so the refill already shows the new holder. Other keys
    // that arrive here, Esc among them, only store, tidy and refill; Esc in the name list
    // therefore does not close the dialog.
    if (isEnter(event))
        Command5_Click();
    storeTidyRefill();
    Combo1->setFocus(Qt::OtherFocusReason);
}

void frmGetHiScores::Command5_Click()
{
    if (Combo1->currentIndex() >= 0) {
        if (ReplaceHiListHolder(page_, place_, Combo1->currentText()))
            MarkChangedIf(1); // a new holder must reach the week file as a new score does
        // The caption is taken from page_ and not from the text of Combo1, so the button shows
        // what the page holds whether or not the replacement was made.
        Option1[static_cast<size_t>(place_)]->setText(page_.placeNames[static_cast<size_t>(place_)]);
    }
    StoreScores();
}

void frmGetHiScores::Command3_Click()
{
    // Page Up gets here without moving the focus, so no Text2_LostFocus has run and this call is
    // what saves the box being edited. It also runs on list 1, where Back just beeps and stays.
    StoreScores();
    if (list_ <= 1) {
        BeepUser();
        return;
    }
    showList(list_ - 1);
}

void frmGetHiScores::Command4_Click()
{
    // Stored before list_ moves on, or the boxes of this page would be written into the next list.
    // On the last list the scores are kept and only the beep follows.
    StoreScores();
    if (list_ >= kHiScoreLists) {
        BeepUser();
        return;
    }
    showList(list_ + 1);
}

void frmGetHiScores::Command1_Click()
{
    StoreScores();
    // Closing takes the focus from a score box; the flag keeps that from starting another store
    // and refill.
    closing_ = true;
    accept();
}

void frmGetHiScores::Command2_Click()
{
    reject();
}

void frmGetHiScores::reject()
{
    // Esc and the window's close box are Cancel too.
    closing_ = true;
    // closing_ is already set, so a box losing the focus while the dialog closes cannot store its
    // text over the restored list.
    RestoreHiList(list_, copy_);
    QDialog::reject();
}

void frmGetHiScores::Command6_Click()
{
    ShowHelpTopic(kHelpTopic);
}

int frmGetHiScores::indexOf(const std::array<QLineEdit*, kHiScorePlaces>& boxes, const QObject* watched) const
{
    for (int i = 0; i < kHiScorePlaces; ++i)
        if (boxes[static_cast<size_t>(i)] == watched)
            return i;
    // -1 tells the filter that the object is not a score box, and its callers then do nothing.
    return -1;
}

void frmGetHiScores::moveFocus(QWidget* from, bool forward)
{
    const int at = static_cast<int>(order_.indexOf(from));
    if (at < 0)
        return;
    const int count = static_cast<int>(order_.size());
    // Walks round the ring past disabled and hidden controls and stops before reaching its own
    // start, so with no other candidate the focus stays.
    for (int step = 1; step < count; ++step) {
        // The remainder of a negative number is negative in C++, hence the added count. With 31
        // controls, going back from index 0 gives -1 % 31 + 31 = 30, the last button; going
        // forward from 30 gives 31 % 31 = 0.
        QWidget* next = order_[((forward ? at + step : at - step) % count + count) % count];
        if (next->isEnabled() && next->isVisible()) {
            next->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return;
        }
    }
}

bool frmGetHiScores::dialogKey(QWidget* control, QKeyEvent* event)
{
    const int key = event->key();
    // Alt and Ctrl combinations are left to Qt, so shortcuts such as Alt+N for Next keep working.
    if (event->modifiers() & (Qt::AltModifier | Qt::ControlModifier))
        return false;
    if (control == Combo1)
        return false;
    switch (key) {
    case Qt::Key_Escape: Command2_Click(); return true;
    case Qt::Key_PageUp: Command3_Click(); return true;
    case Qt::Key_PageDown: Command4_Click(); return true;
    // Taken before the radio buttons see it: Up and Down walk through places and scores alike
    // instead of moving only within the button group.
    case Qt::Key_Up: moveFocus(control, false); return true;
    case Qt::Key_Down: moveFocus(control, true); return true;
    case Qt::Key_F3: ShowCalculator(); return true;
    case Qt::Key_Tab: moveFocus(control, true); return true;
    case Qt::Key_Backtab: moveFocus(control, false); return true;
    default: break;
    }
    // Returning false passes the key on, so digits, Backspace and the left and right arrows still
    // work in a score box.
    if (!isEnter(event))
        return false;
    for (int i = 0; i < kHiScorePlaces; ++i) {
        // Enter leads through the work: from a place to the name list, from a score to the next
        // place, and from the twelfth score to OK.
        if (control == Option1[static_cast<size_t>(i)]) {
            Combo1->setFocus(Qt::TabFocusReason);
            return true;
        }
        if (control == Text2[static_cast<size_t>(i)]) {
            if (i + 1 < kHiScorePlaces)
                Option1[static_cast<size_t>(i + 1)]->setFocus(Qt::TabFocusReason);
            else
                Command1->setFocus(Qt::TabFocusReason);
            return true;
        }
    }
    if (auto* button = qobject_cast<QPushButton*>(control)) {
        // Enter presses the button that has the focus, not a default button of the dialog.
        button->click();
        return true;
    }
    return true;
}

bool frmGetHiScores::eventFilter(QObject* watched, QEvent* event)
{
    auto* control = qobject_cast<QWidget*>(watched);
    switch (event->type()) {
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        if (watched == Combo1) {
            // false hands the key to the combo box, which moves its own choice or opens its list.
            if (movesTheList(key) || (key->modifiers() & (Qt::AltModifier | Qt::ControlModifier)))
                return false;
            if (key->text().isEmpty() && !isEnter(key) && key->key() != Qt::Key_Escape)
                return true; // a key that types nothing does nothing here
            Combo1_KeyPress(key);
            return true;
        }
        // true swallows the key; otherwise it goes on to the control, and from there perhaps to
        // the dialog.
        if (order_.contains(control) && dialogKey(control, key))
            return true;
        break;
    }
    case QEvent::FocusIn:
        if (watched == Combo1) {
            keysOff_ = true;
            break;
        }
        // Focus reaching a place by any route, key or mouse, makes it the one that Copy will
        // change.
        for (int i = 0; i < kHiScorePlaces; ++i)
            if (watched == Option1[static_cast<size_t>(i)])
                Option1_GotFocus(i);
        break;
    case QEvent::FocusOut: {
        if (watched == Combo1) {
            keysOff_ = false;
            break;
        }
        const int box = indexOf(Text2, watched);
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        // A message box, the calculator or a closing dialog takes the focus without leaving the box.
        if (box >= 0 && !closing_ && isVisible() && reason != Qt::PopupFocusReason
            && reason != Qt::ActiveWindowFocusReason)
            Text2_LostFocus(box);
        break;
    }
    // This is the mouse pointer moving onto the control, not the Enter key: a score box under it
    // has its text selected, ready to be typed over.
    case QEvent::Enter: {
        const int box = indexOf(Text2, watched);
        if (box >= 0)
            Text2[static_cast<size_t>(box)]->selectAll();
        break;
    }
    default: break;
    }
    return QDialog::eventFilter(watched, event);
}

void ShowGetHiScores()
{
    // A new dialog each time, so shown_, closing_ and fillCount_ start afresh. RetCode must still
    // hold the picker's choice: 0 opens list 1, and a number above kHiScoreLists opens the last
    // list.
    frmGetHiScores dialog;
    plat::RunModal(dialog);
}
