/*
 * Shows message and input requests as Qt dialogs and reports the result in the caller's own answer
 * codes. For a message, buttonAnswers() lists the allowed codes, buttonOf() turns each into a Qt
 * button, and answerOf() maps the clicked button back. A text with too many lines or characters
 * goes to longMessage(), which builds a scrolling dialog but uses the same mappings. No state is
 * kept between calls.
 */
#include "platform/ui/MessageBoxes.h"

#include "platform/Messages.h"
#include "platform/ui/Modal.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

namespace plat {
namespace {

QString titleOr(const QString& title)
{
    return title.isEmpty() ? QStringLiteral("TenvoraNx") : title;
}

// IDOK has no case of its own: it and any unknown code become the OK button.
QMessageBox::StandardButton buttonOf(int answer)
{
    switch (answer) {
    case IDCANCEL: return QMessageBox::Cancel;
    case IDABORT: return QMessageBox::Abort;
    case IDRETRY: return QMessageBox::Retry;
    case IDIGNORE: return QMessageBox::Ignore;
    case IDYES: return QMessageBox::Yes;
    case IDNO: return QMessageBox::No;
    default: return QMessageBox::Ok;
    }
}

// The default also covers NoIcon, but longMessage() leaves the picture out before asking for that
// one.
QStyle::StandardPixmap pixmapOf(QMessageBox::Icon icon)
{
    switch (icon) {
    case QMessageBox::Critical: return QStyle::SP_MessageBoxCritical;
    case QMessageBox::Question: return QStyle::SP_MessageBoxQuestion;
    case QMessageBox::Warning: return QStyle::SP_MessageBoxWarning;
    default: return QStyle::SP_MessageBoxInformation;
    }
}

// The mask strips the button set and default button from the flags, leaving one icon value to
// compare whole. MB_YESNO with MB_ICONQUESTION is 0x24, which leaves 0x20 and gives Question.
QMessageBox::Icon iconOf(int buttons)
{
    switch (buttons & 0x70) {
    case MB_ICONSTOP: return QMessageBox::Critical;
    case MB_ICONQUESTION: return QMessageBox::Question;
    case MB_ICONEXCLAMATION: return QMessageBox::Warning;
    case MB_ICONINFORMATION: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

// Closed with Esc or the window's close box: Cancel where there is one, else No, else OK.
int closedAnswer(const std::vector<int>& answers)
{
    // The preference is the outer loop, so the order of the answers doesn't matter: Yes and No
    // give No, while Yes, No and Cancel give Cancel.
    for (int fallback : {IDCANCEL, IDNO, IDOK})
        for (int a : answers)
            if (a == fallback)
                return fallback;
    // Reached when none of the three is offered, as with Abort, Retry and Ignore.
    return IDCANCEL;
}

// A box closed without a button arrives here as NoButton, matches no answer and gets the closing
// answer.
int answerOf(QMessageBox::StandardButton clicked, const std::vector<int>& answers)
{
    for (int a : answers)
        if (buttonOf(a) == clicked)
            return a;
    return closedAnswer(answers);
}

// A message of many lines (dozens of damaged weeks in a conversion's report) would grow a
// QMessageBox past the screen's foot and take its buttons with it: such a text scrolls in a box
// no taller than most of the screen, and the buttons stay below it.
int longMessage(const MessageRequest& r, const std::vector<int>& answers)
{
    QDialog box(QApplication::activeWindow());
    box.setObjectName(QStringLiteral("LongMessageBox"));
    box.setWindowTitle(titleOr(r.title));
    auto* layout = new QVBoxLayout(&box);
    auto* row = new QHBoxLayout;
    layout->addLayout(row);
    const QMessageBox::Icon icon = iconOf(r.buttons);
    if (icon != QMessageBox::NoIcon) {
        auto* picture = new QLabel(&box);
        const int size = box.style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, &box);
        picture->setPixmap(box.style()->standardIcon(pixmapOf(icon), nullptr, &box).pixmap(size, size));
        picture->setAlignment(Qt::AlignTop);
        row->addWidget(picture);
    }
    auto* text = new QPlainTextEdit(&box);
    text->setObjectName(QStringLiteral("MessageText"));
    text->setReadOnly(true);
    text->setPlainText(r.prompt);
    // Without wrapping, each line of the prompt stays one line on screen, which the size
    // calculation below relies on; a line wider than the box scrolls sideways.
    text->setLineWrapMode(QPlainTextEdit::NoWrap);
    text->setAccessibleName(QStringLiteral("Message"));
    row->addWidget(text, 1);
    auto* buttons = new QDialogButtonBox(&box);
    buttons->setObjectName(QStringLiteral("MessageButtons"));
    // The button handlers write to this local by reference. It stays valid because they run only
    // inside RunModal() below.
    QMessageBox::StandardButton clicked = QMessageBox::NoButton;
    const int preferred = defaultAnswer(r.buttons);
    for (int a : answers) {
        // The cast works because QMessageBox and QDialogButtonBox give their standard buttons the
        // same values.
        QPushButton* b = buttons->addButton(static_cast<QDialogButtonBox::StandardButton>(buttonOf(a)));
        const auto standard = buttonOf(a);
        // Every button accepts the dialog, even Cancel or No: the answer travels in clicked, and
        // the dialog's result code is not used.
        QObject::connect(b, &QPushButton::clicked, &box, [&box, &clicked, standard] {
            clicked = standard;
            box.accept();
        });
        if (a == preferred) {
            b->setDefault(true);
            b->setFocus();
        }
    }
    layout->addWidget(buttons);

    // As wide as the text's longest line allows, as tall as its lines allow, within most of the
    // screen: the text scrolls inside, the buttons are always on screen.
    const QRect screen = (box.screen() ? box.screen() : QGuiApplication::primaryScreen())->availableGeometry();
    const QFontMetrics fm(text->font());
    int widest = 0;
    const QStringList lines = r.prompt.split(u'\n');
    for (const QString& line : lines)
        widest = std::max(widest, fm.horizontalAdvance(line));
    // Room for what surrounds the text, scaled with the font so that it grows with larger type.
    const int chrome = 6 * fm.height();
    const int width = std::min(widest + chrome, screen.width() * 9 / 10);
    // With a font height and line spacing of 16, 40 lines need 42 * 16 + 96 = 768 pixels, which
    // fits under three quarters of a 1040 pixel screen (780). A longer text stops at 780 and
    // scrolls.
    const int height = std::min(int(lines.size() + 2) * fm.lineSpacing() + chrome, screen.height() * 3 / 4);
    box.resize(std::max(width, 320), std::max(height, 160));
    box.move(screen.center() - box.rect().center());

    // RunModal() rather than exec(), so a driver set with setModalDriver() can work this dialog.
    RunModal(box);
    return clicked == QMessageBox::NoButton ? closedAnswer(answers) : answerOf(clicked, answers);
}

// More than this many lines, or characters, and a message scrolls.
constexpr int kLongMessageLines = 25;
// Catches a text with few breaks but very long lines, which the line count alone would let
// through.
constexpr int kLongMessageChars = 2500;

int widgetMessage(const MessageRequest& r)
{
    const std::vector<int> answers = buttonAnswers(r.buttons);
    // Line breaks are counted, not lines: 25 breaks make 26 lines, the first count that scrolls. A
    // text of exactly 2500 characters still gets the plain box.
    if (r.prompt.count(u'\n') >= kLongMessageLines || r.prompt.size() > kLongMessageChars)
        return longMessage(r, answers);
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(titleOr(r.title));
    box.setText(r.prompt);
    box.setIcon(iconOf(r.buttons));
    QMessageBox::StandardButtons all;
    for (int a : answers)
        all |= buttonOf(a);
    box.setStandardButtons(all);
    box.setDefaultButton(buttonOf(defaultAnswer(r.buttons)));
    box.exec();
    return answerOf(box.standardButton(box.clickedButton()), answers);
}

// Cancel returns a null string, which is also empty, so isEmpty() alone can't tell it from OK on
// an empty field.
QString widgetInput(const InputRequest& r)
{
    bool ok = false;
    const QString text = QInputDialog::getText(QApplication::activeWindow(), titleOr(r.title), r.prompt,
                                               QLineEdit::Normal, r.defaultText, &ok);
    return ok ? text : QString();
}

} // namespace

// Each function looks up the active window when it is called, so a box attaches to the window in
// use at that moment, not at installation.
void installWidgetMessageBoxes()
{
    installMessageBoxes({widgetMessage, widgetInput, [] { QApplication::beep(); }});
}

} // namespace plat
