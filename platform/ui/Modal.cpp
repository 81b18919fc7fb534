#include "platform/ui/Modal.h"
#include "platform/ui/Modeless.h"

#include <QEventLoop>
#include <QPointer>
#include <QTimer>

namespace plat {
namespace {

ModalDriver& driver()
{
    static ModalDriver d;
    return d;
}

// A test's driver acts on the dialog once it runs.
void scheduleDriver(QDialog& dialog)
{
    if (!driver())
        return;
    QPointer<QDialog> guard(&dialog);
    ModalDriver d = driver();
    QTimer::singleShot(0, &dialog, [guard, d] {
        if (!guard)
            return;
        d(*guard);
        // A driver that forgot to close the dialog must not hang the run.
        if (guard && guard->isVisible())
            guard->reject();
    });
}

} // namespace

int RunModal(QDialog& dialog)
{
    scheduleDriver(dialog);
    return dialog.exec();
}

int RunModeless(QDialog& dialog)
{
    QPointer<QDialog> guard(&dialog);
    QEventLoop loop;
    QObject::connect(&dialog, &QDialog::finished, &loop, &QEventLoop::quit);
    QObject::connect(&dialog, &QObject::destroyed, &loop, &QEventLoop::quit);
    scheduleDriver(dialog);
    dialog.setModal(false);
    dialog.show();
    loop.exec();
    return guard ? guard->result() : QDialog::Rejected;
}

void setModalDriver(ModalDriver d)
{
    driver() = std::move(d);
}

} // namespace plat
