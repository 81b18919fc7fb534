#include "reports/DirectPrint.h"

#include "core/State.h"
#include "platform/Files.h"
#include "platform/Messages.h"
#include "platform/Win1252.h"

#include <QDir>
#include <QFile>

namespace {

// One step of the printing: repeated while it fails and the user answers Retry.
bool askRetry()
{
    return plat::MsgBox(QStringLiteral("Printer may be off line or out of paper."),
                        plat::MB_RETRYCANCEL | plat::MB_ICONSTOP | plat::MB_DEFBUTTON2,
                        QStringLiteral("Printer Error")) == plat::IDRETRY;
}

template <typename Step>
bool untilDone(Step&& step)
{
    while (!step()) {
        if (!askRetry())
            return false;
    }
    return true;
}

bool readReport(QString& text)
{
    QFile file(plat::findFile(QDir::currentPath(), QStringLiteral("Screen.txt")));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return false;
    text = plat::fromWin1252(bytes);
    return true;
}

} // namespace

QList<DirectPrintLine> DirectPrintLines(const QString& reportText)
{
    QString text = reportText;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    QList<DirectPrintLine> out;
    if (text.isEmpty())
        return out;
    // The line end of the last line starts no further line.
    if (text.endsWith(u'\n'))
        text.chop(1);
    for (QString line : text.split(u'\n')) {
        qsizetype end = line.size();
        while (end > 0 && line[end - 1] == u' ')
            --end;
        line.truncate(end);
        qsizetype first = 0;
        while (first < line.size() && line[first] == u' ')
            ++first;
        DirectPrintLine printed;
        if (first < line.size() && line[first] == u'\f') {
            printed.newPage = true;
            printed.text = line.mid(first + 1);
            printed.print = !printed.text.isEmpty();
        } else {
            printed.text = line;
        }
        out << printed;
    }
    return out;
}

bool PrintScreenTxtDirectly(const plat::PrinterFont& font, int copies, plat::PrinterBackend& printer)
{
    for (int copy = 0; copy < copies; ++copy) {
        // A job that could not be sent is lost whole: Retry sends the copy again.
        for (bool sent = false; !sent;) {
            plat::PrintSurface surface(printer, ReportName);
            surface.font = font;
            QString text;
            if (!untilDone([&] { return readReport(text); }))
                return false;
            for (const DirectPrintLine& line : DirectPrintLines(text)) {
                if (line.newPage && !untilDone([&] { return surface.newPage(); }))
                    return false;
                if (line.print && !untilDone([&] { return surface.print(line.text); }))
                    return false;
            }
            sent = surface.endDoc();
            if (!sent && !askRetry())
                return false;
        }
    }
    return true;
}
