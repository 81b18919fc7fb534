#pragma once
// Raw output to a printer port: the bytes go to a device path as they are, with nothing added or
// translated (no queue, no driver, no form feed). The old program opened "LPT1" to "LPT4" as
// output files; here each port is a device path set by the installation (a parallel printer's
// /dev/lp0, a USB printer's /dev/usb/lp0, a named pipe or a file).
//
// The path must exist: a missing device is a printer that is not there, and is refused rather
// than made as a stray file. An existing file is written from its start. A named pipe must have a
// reader already, so that a pipe nobody reads is refused instead of blocking the program.
#include <QByteArrayView>
#include <QString>

namespace plat {

// Writes `bytes` to the device at `path`. False, with the system's reason in `error`, when the
// path cannot be opened or the bytes cannot all be written.
bool writeToPort(const QString& path, QByteArrayView bytes, QString* error = nullptr);

} // namespace plat
