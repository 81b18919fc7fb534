#pragma once
// Runs dialogs modally. Logic never calls exec() itself, so a test can drive a dialog from
// inside its real modal loop.
#include <QDialog>

#include <functional>

namespace plat {

// Runs the dialog modally and returns its result (QDialog::Accepted or Rejected).
int RunModal(QDialog& dialog);

// Test hook: called once the dialog's modal loop runs; it fills the controls and closes the
// dialog. An empty function restores normal running.
using ModalDriver = std::function<void(QDialog&)>;
void setModalDriver(ModalDriver driver);

} // namespace plat
