#include "editor/DocumentEditor.h"

#include "core/State.h"
#include "editor/EditorPrinting.h"
#include "editor/PrintSettings.h"
#include "platform/Files.h"
#include "platform/Messages.h"

#include <QDir>
#include <QFileInfo>
#include <QTextCursor>
#include <QTextDocument>

#include <cmath>

namespace {

// Must equal the initial text of caption_ in the class, because FileSaveProc takes this caption to
// mean that there is no file to save into.
const QString kUntitled = QStringLiteral("Untitled");

bool endsWith(const QString& name, const char* ext)
{
    return name.endsWith(QLatin1String(ext), Qt::CaseInsensitive);
}

} // namespace

plat::DocFormat FileTypeOf(const QString& name)
{
    // The last three or four characters, so "Report.XRTF" is rich text as well.
    plat::DocFormat format = plat::DocFormat::Text;
    if (endsWith(name, "RTF"))
        format = plat::DocFormat::Rtf;
    else if (endsWith(name, "HTM") || endsWith(name, "HTML"))
        format = plat::DocFormat::Html;
    else if (endsWith(name, "DOC"))
        format = plat::DocFormat::Word;
    else if (endsWith(name, "PDF"))
        format = plat::DocFormat::Pdf;
    // Opening and saving both pass through here, so this follows the last name handled, even when
    // the load or save then fails.
    PrintIni.WasRtf = format == plat::DocFormat::Rtf ? -1 : 0;
    return format;
}

// window_ is never null: without a window it points to the editor's own none_, so calls need no
// test. A window passed in is not owned and must stay alive as long as the editor calls it.
DocumentEditor::DocumentEditor(EditorWindowPort* window)
    : window_(window ? window : &none_)
    , doc_(std::make_shared<plat::TextDocument>())
    , folder_(QDir::currentPath())
{
}

DocumentEditor::~DocumentEditor() = default;

void DocumentEditor::changed()
{
    window_->editorStateChanged();
}

void DocumentEditor::replaced()
{
    // A new document has not been wrapped yet, whatever the old one was.
    htmlAdded_ = false;
    window_->documentReplaced();
}

QString DocumentEditor::pathOf(const QString& name) const
{
    const QFileInfo info(name);
    if (info.isAbsolute())
        return name;
    // A bare name is looked up without regard to case, so "Screen.Rtf" can find "SCREEN.RTF". A
    // relative name with a folder is taken as spelt.
    if (!name.contains(u'/'))
        return plat::findFile(QDir::currentPath(), name);
    return QDir::current().absoluteFilePath(name);
}

// ---- The start and the files ----

bool DocumentEditor::SetupEditor()
{
    // Read again because the current folder may have changed since construction. Close writes the
    // report back to this folder.
    folder_ = QDir::currentPath();
    // The text stays hidden until its formatting is finished, so the window does not show the
    // steps between.
    setTextVisible(false);
    reportFile_ = ReportIsText == -1 ? QStringLiteral("Screen.Txt") : QStringLiteral("Screen.Rtf");
    if (!FileOpenProc(reportFile_) || openFailed_)
        return false;
    EditSelectAll();
    // The order matters: the built-in settings come first, the stored print settings are laid over
    // them, and the page breaks follow once both are in place.
    SetEditorDefaults();
    LoadPrintSettingsAtStart(*this);
    collapseSelection();
    InsertAllPageBreaks(*doc_, PrintIni);
    // The report as it opens, in its printout's settings, is where undoing stops.
    doc_->document().clearUndoRedoStacks();
    setTextVisible(true);
    return true;
}

bool DocumentEditor::FileOpenProc(const QString& given)
{
    QString name = given;
    if (name.isEmpty()) {
        name = window_->askOpenFileName();
        // A cancelled question ends as an error would, without its message.
        if (name.isEmpty()) {
            SetEditorDefaults();
            return false;
        }
    }
    // The length test keeps a lone quote, which both starts and ends the name, from passing as a
    // pair.
    if (name.size() >= 2 && name.startsWith(u'"') && name.endsWith(u'"'))
        name = name.mid(1, name.size() - 2);
    const bool opened = OpenFile(name, FileTypeOf(name));
    // A file dialog may change the current folder. It is put back only after OpenFile has resolved
    // the name.
    QDir::setCurrent(folder_);
    return opened;
}

bool DocumentEditor::OpenFile(const QString& name, plat::DocFormat format)
{
    const QString path = pathOf(name);
    QString error;
    if (!doc_->loadFile(path, format, &error)) {
        // Nothing clears this flag, so a failure in a later File Open also makes Close leave the
        // report and the print settings alone.
        openFailed_ = true;
        ReportName.clear();
        RetCode = 27;
        plat::MsgBox(QDir::toNativeSeparators(path) + QStringLiteral("\r\n") + error);
        window_->closeWindow();
        return false;
    }
    // Kept as a full path so that a later Save reaches the same file whatever folder is current
    // then. On failure path_ and caption_ are not touched.
    path_ = QFileInfo(path).absoluteFilePath();
    caption_ = name.toUpper();
    replaced();
    changed();
    return true;
}

bool DocumentEditor::SaveFile(const QString& name)
{
    const plat::DocFormat format = FileTypeOf(name);
    const QString path = pathOf(name);
    // Rich text and Word carry the page size and margins in the file (the document writes them).
    plat::DocFormat written = format;
    if (format == plat::DocFormat::Html) {
        // The wrapped text, saved as plain text, is the HTML file.
        AddHtmlCode();
        written = plat::DocFormat::HtmlText;
    }
    QString error;
    if (!doc_->saveFile(path, written, &error)) {
        plat::MsgBox(QDir::toNativeSeparators(path) + QStringLiteral(" could not be saved\r\n") + error,
                     plat::MB_ICONEXCLAMATION);
        return false;
    }
    // With this RetCode the file has been written, but path_ and caption_ stay as they were, so
    // the next Save still goes to the former file.
    if (RetCode == 275)
        return true;
    path_ = QFileInfo(path).absoluteFilePath();
    caption_ = name.toUpper();
    changed();
    return true;
}

void DocumentEditor::FileSaveProc()
{
    if (caption_ != kUntitled && !path_.isEmpty()) {
        // Back into the file itself, spelt as it is on disk; the caption keeps its capitals.
        const QString shown = caption_;
        // SaveFile makes the caption from the name it gets, here the full path in capitals, so the
        // shorter one is put back. A failed save leaves the caption untouched.
        if (SaveFile(path_)) {
            caption_ = shown;
            changed();
        }
        return;
    }
    const QString name = window_->askSaveFileName();
    if (!name.isEmpty())
        SaveFile(name);
}

void DocumentEditor::AddHtmlCode()
{
    // A second pass would escape the tags and entities of the first, turning "&lt;" into
    // "&amp;lt;".
    if (htmlAdded_)
        return;
    QTextDocument& d = doc_->document();
    // The report's own text must not be read as tags by a browser.
    const std::pair<QString, QString> escapes[] = {{QStringLiteral("&"), QStringLiteral("&amp;")},
                                                   {QStringLiteral("<"), QStringLiteral("&lt;")},
                                                   {QStringLiteral(">"), QStringLiteral("&gt;")}};
    // The "&" must be replaced first, or the "&" of a new "&lt;" would be escaped in turn. Done in
    // this order, "A<B & C" becomes "A&lt;B &amp; C".
    for (const auto& [from, to] : escapes) {
        QTextCursor at(&d);
        // After insertText the cursor stands behind the new text and the search goes on from
        // there. Starting again from the top would find the "&" of "&amp;" forever.
        while (!(at = d.find(from, at)).isNull())
            at.insertText(to);
    }
    // Exactly 30 characters: a shorter name is padded with blanks, a longer one is cut.
    const QString league = LeagueConst.LeagueName.leftJustified(30, u' ', true);
    QTextCursor edit(&d);
    // Head and foot go in after the escaping, so their own tags stay intact, and the edit block
    // makes them one undo step. PRE keeps the report's blanks and line ends, on which its columns
    // depend.
    edit.beginEditBlock();
    edit.movePosition(QTextCursor::Start);
    edit.insertText(QStringLiteral("<HTML>\n<HEAD>\n<TITLE>") + league +
                    QStringLiteral("</TITLE>\n</HEAD>\n<BODY>\n<PRE>\n"));
    edit.movePosition(QTextCursor::End);
    edit.insertText(QStringLiteral("</PRE>\n</BODY>\n</HTML>"));
    edit.endEditBlock();
    htmlAdded_ = true;
    ReportName.clear();
}

void DocumentEditor::EditSelectAll()
{
    if (!doc_->hasSelection())
        doc_->selectAll();
}

void DocumentEditor::SetEditorDefaults()
{
    EditSelectAll();
    // These fields are written directly, since their setters would each notify the window. setPage
    // still notifies once on the way, and the call at the end covers the rest.
    zoom_ = 100;
    zoomItem_ = ZoomItemOf(100);
    viewMode_ = 2;
    for (auto& [bar, shown] : bars_)
        shown = true;
    MeasureUnit = 1;
    // Width, height, left, top, right and bottom in twips, 1440 to the inch: 8.5 by 11 inches,
    // with margins of a quarter inch and half an inch at the bottom.
    setPage({12240, 15840, 360, 360, 360, 720});
    doc_->setFontName(QStringLiteral("Courier New"));
    doc_->setFontSize(10);
    doc_->setLineSpacing(98);
    doc_->setBold(plat::FontState::Off);
    doc_->setItalic(plat::FontState::Off);
    doc_->setTextOption(0);
    doc_->setSpacingSetting(true);
    pause_ = false;
    color_ = LeagueConst.ColorStandings > 0;
    doc_->collapseSelection();
    changed();
}

// ---- The File menu and the tool bar ----

void DocumentEditor::FileNew()
{
    doc_->load(QByteArrayView(), plat::DocFormat::Text);
    // A new document belongs to no file: its Save asks for one rather than overwrite the last.
    path_.clear();
    caption_ = kUntitled;
    skip_ = true;
    replaced();
    SetEditorDefaults();
    // Undo cannot go back past the blank document and its default settings.
    doc_->document().clearUndoRedoStacks();
}

void DocumentEditor::FileOpen(bool fromMenu)
{
    // Set before the question is asked, so even a cancelled Open counts as one when the editor
    // closes.
    skip_ = true;
    if (fromMenu) {
        htmlAdded_ = false;
        ReportName.clear();
    }
    FileOpenProc(QString());
}

void DocumentEditor::FileSave()
{
    FileSaveProc();
    skip_ = true;
}

void DocumentEditor::FileSaveAs()
{
    const QString name = window_->askSaveFileName();
    if (!name.isEmpty())
        SaveFile(name);
    skip_ = true;
}

void DocumentEditor::FileSaveAsHtm()
{
    // The dialog supplies only a name. SaveFile takes the format from its ending, so a name ending
    // in "txt" is saved here as plain text.
    const QString name = window_->askSaveHtmFileName();
    if (!name.isEmpty())
        SaveFile(name);
    skip_ = true;
}

// ---- The closing ----

bool DocumentEditor::Close()
{
    htmlAdded_ = false;
    // After a failed opening the document on screen is not the report: neither it nor the
    // settings of an editor that never took the printout's are kept.
    if (openFailed_)
        return true;
    QDir::setCurrent(folder_);
    SavePrintSettingsAtClose(*this);
    const bool saved = SaveFile(plat::findFile(folder_, QStringLiteral("Screen.Rtf")));
    QDir::setCurrent(folder_);
    // Reset only after SaveFile, which reads RetCode. The early return above leaves it as it was.
    RetCode = 0;
    return saved;
}

void DocumentEditor::setViewMode(int mode)
{
    // Only 0 and 2 are ever stored; a 1, for example, becomes 2.
    viewMode_ = mode == 0 ? 0 : 2;
    changed();
}

void DocumentEditor::toggleBar(EditorBar bar)
{
    setBarShown(bar, !barChecked(bar));
}

// ---- PrintSettingsEditor ----

void DocumentEditor::setTextVisible(bool visible)
{
    textVisible_ = visible;
    changed();
}

bool DocumentEditor::hasSelection() const
{
    return doc_->hasSelection();
}

void DocumentEditor::selectAll()
{
    doc_->selectAll();
}

void DocumentEditor::collapseSelection()
{
    doc_->collapseSelection();
}

PageGeometry DocumentEditor::page() const
{
    const plat::RtfPage p = doc_->page();
    return {static_cast<double>(p.paperWidth), static_cast<double>(p.paperHeight), static_cast<double>(p.marginLeft),
            static_cast<double>(p.marginTop),  static_cast<double>(p.marginRight), static_cast<double>(p.marginBottom)};
}

void DocumentEditor::setPage(const PageGeometry& g)
{
    plat::RtfPage p;
    // Rounded rather than cut, so a width that arrives as 12239.6 is stored as 12240.
    p.paperWidth = static_cast<int>(std::lround(g.width));
    p.paperHeight = static_cast<int>(std::lround(g.height));
    p.marginLeft = static_cast<int>(std::lround(g.left));
    p.marginTop = static_cast<int>(std::lround(g.top));
    p.marginRight = static_cast<int>(std::lround(g.right));
    p.marginBottom = static_cast<int>(std::lround(g.bottom));
    // Derived from the paper alone, not from the landscape mark: 15840 by 12240 is landscape,
    // while a square sheet is not.
    p.landscape = p.paperWidth > p.paperHeight;
    doc_->setPage(p);
    changed();
}

int16_t DocumentEditor::textOption() const
{
    return doc_->textOption();
}

void DocumentEditor::setTextOption(int16_t value)
{
    // Text formatting goes to the document without a call to changed(), unlike the page, the bars
    // and the marks.
    doc_->setTextOption(value);
}

FontState DocumentEditor::bold() const
{
    return doc_->bold();
}

FontState DocumentEditor::italic() const
{
    return doc_->italic();
}

FontState DocumentEditor::underline() const
{
    return doc_->underline();
}

void DocumentEditor::setBold(bool on)
{
    doc_->setBold(on ? plat::FontState::On : plat::FontState::Off);
}

void DocumentEditor::setItalic(bool on)
{
    doc_->setItalic(on ? plat::FontState::On : plat::FontState::Off);
}

void DocumentEditor::setUnderline(bool on)
{
    doc_->setUnderline(on ? plat::FontState::On : plat::FontState::Off);
}

double DocumentEditor::fontSize() const
{
    return doc_->fontSize();
}

void DocumentEditor::setFontSize(double points)
{
    doc_->setFontSize(points);
}

QString DocumentEditor::fontName() const
{
    return doc_->fontName();
}

void DocumentEditor::setFontName(const QString& name)
{
    doc_->setFontName(name);
}

int16_t DocumentEditor::lineSpacing() const
{
    return static_cast<int16_t>(doc_->lineSpacing());
}

void DocumentEditor::setLineSpacing(int16_t percent)
{
    doc_->setLineSpacing(percent);
}

void DocumentEditor::setZoom(int16_t percent)
{
    // The check mark on the zoom menu does not follow by itself; markZoomItem sets it separately.
    zoom_ = percent;
    changed();
}

void DocumentEditor::setBarShown(EditorBar bar, bool shown)
{
    bars_[bar] = shown;
    changed();
}

bool DocumentEditor::barChecked(EditorBar bar) const
{
    // at() throws for a bar that has no entry, so a new EditorBar value needs one in bars_ before
    // toggleBar or this method meets it.
    return bars_.at(bar);
}

void DocumentEditor::setPauseMark(bool on)
{
    pause_ = on;
    changed();
}

void DocumentEditor::setLegalMark(bool on)
{
    // Records the check mark only; the paper itself changes through setPage. The landscape mark
    // works the same way.
    legal_ = on;
    changed();
}

void DocumentEditor::setLandscapeMark(bool on)
{
    landscape_ = on;
    changed();
}

void DocumentEditor::markZoomItem(int item)
{
    zoomItem_ = item;
    changed();
}

bool DocumentEditor::KeepSelectionOnly()
{
    if (!doc_->hasSelection())
        return false;
    // Taken out before load replaces the document that holds it.
    const QByteArray selection = doc_->selectionData();
    if (!doc_->load(selection, plat::DocFormat::Own))
        return false;
    // path_ and caption_ are kept, so a later Save writes just this part under the same name.
    replaced();
    return true;
}

void DocumentEditor::setColorMark(bool on)
{
    color_ = on;
    changed();
}
