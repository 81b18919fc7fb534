#include "reports/ReportBuffer.h"

#include "core/FileMessages.h"
#include "core/State.h"
#include "platform/Files.h"
#include "platform/Win1252.h"

#include <QDir>
#include <QFile>

#include <utility>
#include <vector>

namespace {

constexpr char kTxtName[] = "Screen.Txt";
constexpr char kRtfName[] = "Screen.Rtf";
constexpr char kLineEnd[] = "\r\n";
constexpr char kJoint[] = "\\par ";

struct Buffer {
    plat::ReportLineWriter txt;
    QByteArray txtBefore; // what "Screen.Txt" held when it was opened for appending
    QString txtPath;
    bool txtOpen = false;

    QByteArray rtf;
    QString rtfPath;
    bool rtfOpen = false;

    bool idle = true; // every file closed: the next opening starts a new report
    bool failed = false;
};

Buffer& buffer()
{
    static Buffer b;
    return b;
}

QString bufferPath(const char* name)
{
    return plat::findFile(QDir::currentPath(), QLatin1String(name));
}

// A file of the buffer failed: told once, and the report is abandoned.
void fail(const QString& path, const QString& reason, bool reading)
{
    Buffer& b = buffer();
    if (!b.failed) {
        if (reading)
            ShowNotRead(path, reason);
        else
            ShowNotSaved(path, reason);
    }
    b.failed = true;
    RetCode = 27;
    // What the channels hold is dropped; they count as open until closed, so that the rest of the
    // report is still known as part of it.
    b.txt.take();
    b.txtBefore.clear();
    b.rtf.clear();
}

// True when the report goes on; false (RetCode 27) when it was abandoned earlier.
bool goingOn()
{
    if (buffer().failed) {
        RetCode = 27;
        return false;
    }
    return true;
}

// The buffer is scratch space that each report rewrites: written in place, without the synced
// replacement that league files get.
void writeFile(const QString& path, QByteArrayView bytes)
{
    QFile f(path);
    bool ok = f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes.data(), bytes.size()) == bytes.size()
              && f.flush();
    const QString reason = f.errorString();
    f.close();
    ok = ok && f.error() == QFileDevice::NoError;
    if (!ok)
        fail(path, f.error() == QFileDevice::NoError ? reason : f.errorString(), false);
}

bool readTxt(QByteArray& bytes)
{
    const QString path = bufferPath(kTxtName);
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        fail(path, f.errorString(), true);
        return false;
    }
    bytes = f.readAll();
    if (f.error() != QFileDevice::NoError) {
        fail(path, f.errorString(), true);
        return false;
    }
    return true;
}

// Lines end at CR LF, LF or a lone CR; a last line without an end is a line too.
std::vector<QByteArrayView> splitLines(const QByteArray& bytes)
{
    std::vector<QByteArrayView> lines;
    qsizetype start = 0;
    const qsizetype n = bytes.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (bytes[i] != '\r' && bytes[i] != '\n')
            continue;
        lines.emplace_back(bytes.constData() + start, i - start);
        if (bytes[i] == '\r' && i + 1 < n && bytes[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    if (start < n)
        lines.emplace_back(bytes.constData() + start, n - start);
    return lines;
}

// Report text holds no markup: a backslash or brace in a name typed by the user must not end
// the document or start a control word. 8-bit characters stay Windows-1252 bytes.
void appendEscaped(QByteArray& out, QByteArrayView text)
{
    for (const char c : text) {
        if (c == '\\' || c == '{' || c == '}')
            out += '\\';
        out += c;
    }
}

void appendRtf(QStringView markup)
{
    Buffer& b = buffer();
    if (b.rtfOpen)
        b.rtf += plat::toWin1252(markup);
}

// Writes what the rich-text channel holds into its file and closes it.
void closeRtf()
{
    Buffer& b = buffer();
    if (!b.rtfOpen)
        return;
    b.rtfOpen = false;
    const QByteArray bytes = std::exchange(b.rtf, QByteArray());
    if (!b.failed)
        writeFile(b.rtfPath, bytes);
}

// Opening a file of the buffer after every file was closed starts a new report; so does opening
// "Screen.Txt" while neither file is open (a text report that closed only its text).
void maybeStartReport(bool openingText)
{
    Buffer& b = buffer();
    if (b.idle || (openingText && !b.txtOpen && !b.rtfOpen))
        b.failed = false;
    b.idle = false;
}

// Closes the text channel and reads "Screen.Txt" for a copy into the rich text; false when there
// is nothing to copy into (the report was abandoned, or the rich text is not open).
bool textToCopy(QByteArray& text)
{
    if (!goingOn())
        return false;
    CloseScreenTxt();
    return goingOn() && readTxt(text) && buffer().rtfOpen;
}

// Opens the text channel afresh, or after what "Screen.Txt" holds (a missing file starts empty).
void openTxt(bool append)
{
    maybeStartReport(true);
    if (!goingOn())
        return;
    CloseScreenTxt();
    if (!goingOn())
        return;
    QByteArray before;
    if (append && plat::fileExists(QDir::currentPath(), QLatin1String(kTxtName)) && !readTxt(before))
        return;
    Buffer& b = buffer();
    b.txt.clear();
    b.txt.continueAfter(before);
    b.txtBefore = before;
    b.txtPath = bufferPath(kTxtName);
    b.txtOpen = true;
}

} // namespace

void OpenScreenTxt()
{
    openTxt(false);
}

void OpenScreenTxtForAppend()
{
    openTxt(true);
}

plat::ReportLineWriter& ScreenTxt()
{
    return buffer().txt;
}

void CloseScreenTxt()
{
    Buffer& b = buffer();
    if (!b.txtOpen)
        return;
    b.txtOpen = false;
    // The writer keeps its room: a long report written again (a recap run after another) does not
    // grow a fresh buffer page by page.
    if (!b.failed && b.txtBefore.isEmpty()) {
        writeFile(b.txtPath, b.txt.view());
    } else if (!b.failed) {
        b.txtBefore.append(b.txt.view());
        writeFile(b.txtPath, b.txtBefore);
    }
    b.txtBefore.clear();
    b.txt.clear();
}

void OpenScreenRtf()
{
    maybeStartReport(false);
    if (!goingOn())
        return;
    closeRtf();
    if (!goingOn())
        return;
    Buffer& b = buffer();
    b.rtf = QByteArray(kScreenRtfHeader) + kLineEnd;
    b.rtfPath = bufferPath(kRtfName);
    b.rtfOpen = true;
}

void WriteScreenRtf(QStringView markup)
{
    if (goingOn())
        appendRtf(markup);
}

void WriteScreenRtfText(QStringView text)
{
    Buffer& b = buffer();
    if (goingOn() && b.rtfOpen)
        appendEscaped(b.rtf, plat::toWin1252(text));
}

void EndScreenRtfLine()
{
    Buffer& b = buffer();
    if (goingOn() && b.rtfOpen)
        b.rtf += kLineEnd;
}

void CloseScreenRtf()
{
    Buffer& b = buffer();
    if (goingOn() && b.rtfOpen)
        b.rtf += QByteArray("\\par }") + kLineEnd;
    CloseReportFiles();
    goingOn();
}

void CloseReportFiles()
{
    CloseScreenTxt();
    closeRtf();
    buffer().idle = true;
}

void SetColorPars()
{
    ParBlack = QStringLiteral("\\par \\plain\\f2\\fs20\\cf0\\b ");
    ParBlue = QStringLiteral("\\par \\plain\\f2\\fs20\\cf1\\b ");
    ParRed = QStringLiteral("\\par \\plain\\f2\\fs20\\cf2\\b ");
    ParHeading = QStringLiteral("\\par \\plain\\b0\\i0\\f2\\ul\\fs20\\cf2\\b ");
    ParDarkRed = QStringLiteral("\\par \\plain\\f2\\fs20\\cf3\\b ");
    ParGreen = QStringLiteral("\\par \\plain\\f2\\fs20\\cf4\\b ");
}

void SetBlackPars()
{
    ParBlack = ParBlue = ParRed = ParDarkRed = ParGreen = QStringLiteral("\\par \\plain\\f2\\fs20\\cf0\\b ");
    ParHeading = QStringLiteral("\\par \\plain\\f2\\ul\\fs20\\cf0\\b ");
}

void AppendTxtToRtf()
{
    QByteArray text;
    if (!textToCopy(text))
        return;
    Buffer& b = buffer();
    bool first = true;
    for (const QByteArrayView line : splitLines(text)) {
        if (!first)
            b.rtf += kJoint;
        first = false;
        appendEscaped(b.rtf, line);
        b.rtf += kLineEnd;
    }
}

void StartTxtToRtf()
{
    SetBlackPars();
    OpenScreenRtf();
    WriteScreenRtf(ParDarkRed);
}

void FinishTxtToRtf()
{
    AppendTxtToRtf();
    CloseScreenRtf();
}

void PrintTextSection(QStringView prefix, const std::function<void()>& writeText)
{
    WriteScreenRtf(prefix);
    OpenScreenTxt();
    writeText();
    AppendTxtToRtf();
}

void AppendMarkedTxtToRtf()
{
    QByteArray text;
    if (!textToCopy(text))
        return;
    Buffer& b = buffer();
    const std::vector<QByteArrayView> lines = splitLines(text);
    QByteArray joint;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const QByteArrayView line = lines[i];
        const bool toBlack = line == "#~~#";
        const bool toDarkRed = line == "~##~";
        if (toBlack || toDarkRed || line == "~#~#") {
            // A marker is followed by the line it marks; one cut off at the end marks an empty line.
            const QByteArrayView marked = i + 1 < lines.size() ? lines[++i] : QByteArrayView();
            b.rtf += plat::toWin1252(toBlack ? ParBlack : toDarkRed ? ParDarkRed : ParBlue);
            b.rtf += ' ';
            appendEscaped(b.rtf, marked);
            b.rtf += kLineEnd;
            if (toBlack)
                b.rtf += plat::toWin1252(ParBlue);
            joint.clear();
        } else {
            b.rtf += joint;
            b.rtf += ' ';
            appendEscaped(b.rtf, line);
            b.rtf += kLineEnd;
            joint = kJoint;
        }
    }
}

bool ReportBufferFailed()
{
    return buffer().failed;
}

bool RichTextReportOpen()
{
    return buffer().rtfOpen;
}
