#include "platform/ui/Modal.h"

#include <QPointer>
#include <QTimer>

namespace plat {
namespace {

ModalDriver& driver()
{
    static ModalDriver d;
    return d;
}

} // namespace

int RunModal(QDialog& dialog)
{
    if (driver()) {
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
    return dialog.exec();
}

void setModalDriver(ModalDriver d)
{
    driver() = std::move(d);
}

} // namespace plat
