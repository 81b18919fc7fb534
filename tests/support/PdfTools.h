#pragma once
// Reads a PDF back with poppler's own tools (pdftotext, pdfinfo), so a test checks what a reader
// of the file gets, not what our writer meant to write.
#include <QString>
#include <QStringList>

namespace tnxtest {

// The pages of the PDF as `pdftotext -fixed 6` sees them, each page's lines with trailing
// blanks cut and the empty lines at its end dropped. Empty when the tool failed.
QList<QStringList> pdfPages(const QString& pdf);
// A word as `pdftotext -bbox` places it, in points from the page's top left corner.
struct PdfWord {
    QString text;
    double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
};
// The words of each page; empty when the tool failed.
QList<QList<PdfWord>> pdfWords(const QString& pdf);
// "Pages:" of pdfinfo; -1 when the tool failed.
int pdfPageCount(const QString& pdf);
// Another field of pdfinfo ("Title", "Page size"), trimmed.
QString pdfInfoField(const QString& pdf, const QString& field);
// What `lpstat -W completed -o <queue>` lists: the queue's completed jobs, as the print server that
// CUPS_SERVER names tells them; a test compares it before and after its job.
QString completedPrintJobs(const QString& queue);

} // namespace tnxtest
