#include "platform/ui/MessageBoxes.h"

#include "platform/Messages.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

namespace plat {
namespace {

QString titleOr(const QString& title)
{
    return title.isEmpty() ? QStringLiteral("TenvoraNx") : title;
}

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

int widgetMessage(const MessageRequest& r)
{
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(titleOr(r.title));
    box.setText(r.prompt);
    switch (r.buttons & 0x70) {
    case MB_ICONSTOP: box.setIcon(QMessageBox::Critical); break;
    case MB_ICONQUESTION: box.setIcon(QMessageBox::Question); break;
    case MB_ICONEXCLAMATION: box.setIcon(QMessageBox::Warning); break;
    case MB_ICONINFORMATION: box.setIcon(QMessageBox::Information); break;
    default: break;
    }
    const std::vector<int> answers = buttonAnswers(r.buttons);
    QMessageBox::StandardButtons all;
    for (int a : answers)
        all |= buttonOf(a);
    box.setStandardButtons(all);
    box.setDefaultButton(buttonOf(defaultAnswer(r.buttons)));
    box.exec();
    const auto clicked = box.standardButton(box.clickedButton());
    for (int a : answers)
        if (buttonOf(a) == clicked)
            return a;
    // Closed with Esc or the window's close box: Cancel where there is one, else No, else OK.
    for (int fallback : {IDCANCEL, IDNO, IDOK})
        for (int a : answers)
            if (a == fallback)
                return fallback;
    return IDCANCEL;
}

QString widgetInput(const InputRequest& r)
{
    bool ok = false;
    const QString text = QInputDialog::getText(QApplication::activeWindow(), titleOr(r.title), r.prompt,
                                               QLineEdit::Normal, r.defaultText, &ok);
    return ok ? text : QString();
}

} // namespace

void installWidgetMessageBoxes()
{
    installMessageBoxes({widgetMessage, widgetInput, [] { QApplication::beep(); }});
}

} // namespace plat
