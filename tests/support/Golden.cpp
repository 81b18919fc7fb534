/*
 * Checks listings against stored copies byte by byte, and reduces PDF, plain-text and rich-text
 * output to lists of lines that tests can compare. The line readers drop empty lines; the text and
 * rich-text ones also cut trailing blanks but keep the indentation.
 */
#include "support/Golden.h"

#include "support/PdfTools.h"

#include "platform/Rtf.h"

#include <QFile>
#include <QTextBlock>
#include <QTextDocument>

#include <gtest/gtest.h>

namespace tnxtest {

namespace {

QByteArray readAll(const QString& path)
{
    QFile f(path);
    // The marker tells a file that cannot be read from one that is empty.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

} // namespace

void expectGolden(const QString& written, const QString& golden)
{
    const QByteArray got = readAll(written);
    // In this mode nothing is compared: the copy is overwritten and the function returns.
    if (qEnvironmentVariable("TNX_UPDATE_GOLDEN") == u"1") {
        QFile f(golden);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << golden.toStdString();
        f.write(got);
        return;
    }
    EXPECT_EQ(got, readAll(golden)) << golden.toStdString();
}

QStringList pdfTextLines(const QString& pdf)
{
    QStringList lines;
    // The pages are run together, so page breaks do not show in the result.
    for (const QStringList& page : pdfPages(pdf))
        for (const QString& line : page)
            if (!line.isEmpty())
                lines << line;
    return lines;
}

QStringList printedTextLines(const QByteArray& listing)
{
    QStringList lines;
    for (QByteArray line : listing.split('\n')) {
        // One loop for both characters, as they can come in any order: "12 \r" and "12\r " both
        // become "12".
        while (line.endsWith('\r') || line.endsWith(' '))
            line.chop(1);
        if (!line.trimmed().isEmpty())
            lines << QStringLiteral("   ") + QString::fromLatin1(line);
    }
    return lines;
}

QStringList rtfTextLines(const QByteArray& rtf)
{
    QTextDocument doc;
    plat::readRtf(rtf, doc);
    QStringList lines;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        QString line = b.text();
        while (line.endsWith(u' '))
            line.chop(1);
        if (!line.isEmpty())
            lines << line;
    }
    return lines;
}

} // namespace tnxtest
