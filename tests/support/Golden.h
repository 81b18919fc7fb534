#pragma once
// Listings compared with their checked-in copies under tests/fixtures, and a listing's lines as a
// reader of its PDF gets them.
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace tnxtest {

// Compares the file `written` with the checked-in copy `golden` (a path under tests/fixtures);
// with TNX_UPDATE_GOLDEN=1 it writes the copy instead, to be read through by a person before it is
// checked in.
void expectGolden(const QString& written, const QString& golden);

// Every non-empty line of every page of the PDF, as pdfPages reads them.
QStringList pdfTextLines(const QString& pdf);
// The lines of a text listing as the report viewer prints them: three columns in for the margin,
// trailing blanks cut, empty lines left out.
QStringList printedTextLines(const QByteArray& listing);
// A rich-text sheet's lines as its paragraphs hold them, trailing blanks cut, empty lines left out.
QStringList rtfTextLines(const QByteArray& rtf);

} // namespace tnxtest
