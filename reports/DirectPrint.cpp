#include "reports/DirectPrint.h"

#include "core/State.h"
#include "platform/Files.h"
#include "platform/Messages.h"
#include "platform/Rtf.h"
#include "platform/Win1252.h"

#include <QDir>
#include <QFile>
#include <QTextBlock>
#include <QTextDocument>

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

// The text of a rich-text report, a paragraph a line; a page break before a paragraph is a form feed.
QString TextOfRtf(const QByteArray& rtf)
{
    QTextDocument doc;
    plat::readRtf(rtf, doc);
    QString text;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        if (block != doc.begin())
            text += u'\n';
        if (block.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore)
            text += u'\f';
        text += block.text();
    }
    return text;
}

// A sectioned report (the standing sheets: ReportIsText 0) leaves only its last section in
// "Screen.Txt"; the whole report is the text of "Screen.Rtf".
bool readReport(QString& text)
{
    const bool rich = ReportIsText == 0;
    QFile file(plat::findFile(QDir::currentPath(), rich ? QStringLiteral("Screen.Rtf") : QStringLiteral("Screen.txt")));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return false;
    text = rich ? TextOfRtf(bytes) : plat::fromWin1252(bytes);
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
