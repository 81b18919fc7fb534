#pragma once
// The real message boxes, input box and beep behind the message port of platform/Messages.h.
namespace plat {

// Installs QMessageBox, QInputDialog and the desktop's beep as the boxes of plat::MsgBox,
// plat::InputBox and plat::Beep. Called once by main() after the QApplication is made.
void installWidgetMessageBoxes();

} // namespace plat
