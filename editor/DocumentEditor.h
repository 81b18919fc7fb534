#pragma once
// The document editor's flow over its document, without widgets: the start on the report buffer,
// opening and saving files in their formats, the HTML wrapping, the built-in settings, and the
// closing that keeps the printout's print settings and the edited report. The window
// (editor/ui/frmTenvoraNxEditor.h) shows it and asks the user through EditorWindowPort; the
// formatting pass for an outside word processor runs it with no window at all.
#include "editor/PrintSettingsEditor.h"
#include "platform/TextDocument.h"

#include <QString>

#include <map>
#include <memory>

// The format of a file by its extension ("RTF", "HTM"/"HTML", "DOC", "PDF", anything else plain
// text), compared without regard to case. Also sets PrintIni.WasRtf: -1 for RTF, else 0.
plat::DocFormat FileTypeOf(const QString& name);

// What the editor asks of the window that shows it. Without a window every question is answered
// as cancelled and nothing is drawn.
class EditorWindowPort {
public:
    virtual ~EditorWindowPort() = default;
    // The Open, Save As and Save As Htm dialogs: the chosen name, empty when cancelled.
    virtual QString askOpenFileName() { return {}; }
    virtual QString askSaveFileName() { return {}; }
    virtual QString askSaveHtmFileName() { return {}; }
    // A new document was loaded into the editor's TextDocument.
    virtual void documentReplaced() {}
    // The caption, a bar, a check mark, the zoom, the view or the text's visibility changed.
    virtual void editorStateChanged() {}
    // The opening failed: the window closes.
    virtual void closeWindow() {}
};

class DocumentEditor : public PrintSettingsEditor {
public:
    explicit DocumentEditor(EditorWindowPort* window = nullptr);
    ~DocumentEditor() override;

    std::shared_ptr<plat::TextDocument> sharedDocument() const { return doc_; }
    plat::TextDocument& document() { return *doc_; }

    // ---- The start and the files ----
    // The start: the report buffer ("Screen.Txt" when ReportIsText is -1, else "Screen.Rtf") of the
    // current folder is opened, takes the built-in settings and then the print settings of
    // PrintoutNo. False when the report could not be opened (the user has been told; the window
    // closes).
    bool SetupEditor();
    // Opens `name`, or asks for a file when it is empty. A name in double quotes loses them. A
    // cancelled question gives the document the built-in settings.
    bool FileOpenProc(const QString& name);
    // Loads the file into the document; the caption shows the name in capitals. On failure: the
    // reason in a message, ReportName empty, RetCode 27, and the window closes.
    bool OpenFile(const QString& name, plat::DocFormat format);
    // Saves the document under `name` (found in any case in the current folder when it has no
    // folder) in the format of its extension, replacing the file whole. False after telling the
    // user why (the old file stays).
    bool SaveFile(const QString& name);
    // File "&Save" and the tool bar's Save: back into the file loaded or last saved, else asks.
    void FileSaveProc();
    // Wraps the document text in HTML once per document (HtmlAdded), escaping "&", "<" and ">".
    void AddHtmlCode();
    // Selects the whole document unless something is selected.
    void EditSelectAll();
    void SetEditorDefaults();

    // ---- The File menu and the tool bar ----
    void FileNew();
    // `fromMenu`: File "&Open..." also clears HtmlAdded and ReportName; the tool bar's Open does not.
    void FileOpen(bool fromMenu);
    // File "&Save" (sets SkipSettingsSave); the tool bar's Save is FileSaveProc alone.
    void FileSave();
    void FileSaveAs();
    void FileSaveAsHtm();

    // ---- The closing, whatever started it ----
    // Keeps the print settings (not in the formatting pass, not after File New, Open or Save) and
    // writes the document as "Screen.Rtf" of the report's folder; nothing of both after a failed
    // opening. Returns false when "Screen.Rtf" could not be written.
    bool Close();

    // ---- What the window shows ----
    QString caption() const { return caption_; }
    // The real path of the file loaded or last saved; empty while "Untitled".
    QString filePath() const { return path_; }
    QString reportFile() const { return reportFile_; }
    bool htmlAdded() const { return htmlAdded_; }
    bool openFailed() const { return openFailed_; }
    bool textVisible() const { return textVisible_; }
    bool pauseMark() const { return pause_; }
    bool legalMark() const { return legal_; }
    bool landscapeMark() const { return landscape_; }
    bool colorMark() const { return color_; }
    int zoomItem() const { return zoomItem_; }
    int viewMode() const { return viewMode_; } // 0 normal, 2 centred page layout
    void setViewMode(int mode);
    // The bar's check mark turned over (the View menu).
    void toggleBar(EditorBar bar);
    void setSkipSettingsSave(bool on) { skip_ = on; }

    // ---- PrintSettingsEditor ----
    void setTextVisible(bool visible) override;
    bool hasSelection() const override;
    void selectAll() override;
    void collapseSelection() override;
    PageGeometry page() const override;
    void setPage(const PageGeometry& page) override;
    int16_t textOption() const override;
    void setTextOption(int16_t value) override;
    FontState bold() const override;
    FontState italic() const override;
    FontState underline() const override;
    void setBold(bool on) override;
    void setItalic(bool on) override;
    void setUnderline(bool on) override;
    double fontSize() const override;
    void setFontSize(double points) override;
    QString fontName() const override;
    void setFontName(const QString& name) override;
    int16_t lineSpacing() const override;
    void setLineSpacing(int16_t percent) override;
    int16_t zoom() const override { return zoom_; }
    void setZoom(int16_t percent) override;
    void setBarShown(EditorBar bar, bool shown) override;
    bool barChecked(EditorBar bar) const override;
    void setPauseMark(bool on) override;
    void setLegalMark(bool on) override;
    void setLandscapeMark(bool on) override;
    void markZoomItem(int item) override;
    bool skipSettingsSave() const override { return skip_; }
    void setEditorDefaults() override { SetEditorDefaults(); }

    // ---- Printing (editor/EditorPrinting.h) ----
    // The selection, in the document's own format, becomes the whole document (a selection is
    // printed so). False, and the document as it was, when nothing is selected.
    bool KeepSelectionOnly();
    // The colour toggle's check mark.
    void setColorMark(bool on);

private:
    void changed();
    void replaced();
    QString pathOf(const QString& name) const;

    EditorWindowPort* window_;
    EditorWindowPort none_;
    std::shared_ptr<plat::TextDocument> doc_;
    QString folder_; // the report's folder, current when the editor started
    QString reportFile_;
    QString caption_ = QStringLiteral("Untitled");
    QString path_;
    bool skip_ = false;
    bool htmlAdded_ = false;
    bool openFailed_ = false;
    bool textVisible_ = true;
    std::map<EditorBar, bool> bars_{{EditorBar::ToolBar, true},
                                    {EditorBar::ParaBar, true},
                                    {EditorBar::StatusBar, true},
                                    {EditorBar::Ruler, true}};
    bool pause_ = false;
    bool legal_ = false;
    bool landscape_ = false;
    bool color_ = false;
    int zoomItem_ = 10;
    int16_t zoom_ = 100;
    int viewMode_ = 2;
};
