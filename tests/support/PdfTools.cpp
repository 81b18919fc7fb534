#include "support/PdfTools.h"

#include <QProcess>

namespace tnxtest {

namespace {

QString run(const QString& program, const QStringList& arguments)
{
    QProcess p;
    p.start(program, arguments);
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

QString cutTrailingBlanks(const QString& s)
{
    qsizetype n = s.size();
    while (n > 0 && s[n - 1].isSpace())
        --n;
    return s.left(n);
}

} // namespace

QList<QStringList> pdfPages(const QString& pdf)
{
    const QString text = run(QStringLiteral("pdftotext"), {QStringLiteral("-fixed"), QStringLiteral("6"), pdf,
                                                          QStringLiteral("-")});
    QList<QStringList> pages;
    if (text.isEmpty())
        return pages;
    QStringList chunks = text.split(u'\f');
    // pdftotext ends every page with a form feed: the text after the last one is no page.
    if (!chunks.isEmpty() && chunks.last().trimmed().isEmpty())
        chunks.removeLast();
    for (const QString& chunk : chunks) {
        QStringList lines;
        for (const QString& line : chunk.split(u'\n'))
            lines << cutTrailingBlanks(line);
        while (!lines.isEmpty() && lines.last().isEmpty())
            lines.removeLast();
        pages << lines;
    }
    return pages;
}

QString pdfInfoField(const QString& pdf, const QString& field)
{
    const QString info = run(QStringLiteral("pdfinfo"), {pdf});
    for (const QString& line : info.split(u'\n'))
        if (line.startsWith(field + u':'))
            return line.mid(field.size() + 1).trimmed();
    return {};
}

int pdfPageCount(const QString& pdf)
{
    bool ok = false;
    const int n = pdfInfoField(pdf, QStringLiteral("Pages")).toInt(&ok);
    return ok ? n : -1;
}

} // namespace tnxtest
