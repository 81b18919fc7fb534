#pragma once
// Scripted drivers for modal dialogs. Each driver runs from inside the dialog's real modal loop
// (plat::RunModal), fills its controls and closes it:
//
//   tnxtest::ModalScript modal;
//   modal.expect("frmPairTeam", [](QDialog& d) { ...; d.accept(); });
//
// Dialogs must come in the queued order. A dialog that nothing expects fails the test and is
// rejected; drivers left over when the script ends fail the test too. A driver that leaves the
// dialog open has it rejected.
#include "support/QtPrint.h"

#include "platform/ui/Modal.h"

#include <QDialog>
#include <QString>
#include <QStringList>

#include <deque>
#include <functional>

namespace tnxtest {

class ModalScript {
public:
    using Driver = std::function<void(QDialog&)>;

    ModalScript();
    ~ModalScript();
    ModalScript(const ModalScript&) = delete;
    ModalScript& operator=(const ModalScript&) = delete;

    // Queues a driver for the next dialog, which must bear this objectName.
    ModalScript& expect(const QString& objectName, Driver driver);
    // Queues a driver for the next dialog, whatever its name.
    ModalScript& expectAny(Driver driver);

    // The objectNames of the dialogs run so far, in order.
    const QStringList& shown() const { return shown_; }
    int pending() const { return static_cast<int>(queue_.size()); }

private:
    struct Step {
        QString objectName; // empty: any dialog
        Driver driver;
    };
    void onDialog(QDialog& dialog);

    std::deque<Step> queue_;
    QStringList shown_;
};

// The driver in force while no script runs: any modal dialog fails the test and is rejected
// instead of waiting for a user who is not there. The test main installs it.
void installUnexpectedModalGuard();

} // namespace tnxtest
