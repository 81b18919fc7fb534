#pragma once
// A dialog that leaves the windows behind it in use while the caller waits for it.
#include <QDialog>

namespace plat {

// Shows the dialog without blocking the other windows (a window behind it stays in use) and
// returns once it has finished (done(), accept(), reject()) or been deleted; its result then. The
// test hook of platform/ui/Modal.h drives it as it drives a modal dialog.
int RunModeless(QDialog& dialog);

} // namespace plat
