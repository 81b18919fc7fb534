#pragma once
// The document editor: the report shown, edited and saved in the text control with its tool bar,
// button bar, ruler and status bar, and its menus. The flow over the document (start, files,
// closing) is DocumentEditor's (editor/DocumentEditor.h); this window shows it and asks the user.
//
// Opened by ShowReport (reports/ui/ShowReport.cpp) through ShowDocumentEditor, always modal and
// maximised. Esc, the close box, File "E&xit" and the tool bar's Exit all end in the closing,
// which keeps the printout's print settings and writes the document into "Screen.Rtf".
#include "editor/DocumentEditor.h"
#include "editor/EditorCommands.h"

#include <QDialog>
#include <QString>

#include <array>
#include <functional>
#include <map>

class QAction;
class QComboBox;
class QFontComboBox;
class QLabel;
class QMenu;
class QMenuBar;
class QStatusBar;
class QToolBar;
class QToolButton;
class QWidget;

namespace plat {
class TextControl;
}

// The editor on the report buffer of the current folder, modal. Nothing is shown when the report
// cannot be opened (the user has been told, RetCode is 27).
void ShowDocumentEditor();

class frmTenvoraNxEditor : public QDialog, private EditorWindowPort {
    Q_OBJECT
public:
    explicit frmTenvoraNxEditor(QWidget* parent = nullptr);
    ~frmTenvoraNxEditor() override;

    // The start on the report buffer; false when it could not be opened (the window then closes).
    bool SetupEditor();
    DocumentEditor& editor() { return editor_; }

    // ---- The File menu ----
    void mnuFileNew_Click();
    void mnuFileOpen_Click();
    void mnuFileSave_Click();
    void mnuFileSaveAs_Click();
    void mnuFileSaveAsHtm_Click();
    void mnuFileExit_Click();
    // ---- The tool bar, by the button's key ("New", "Open", "Save", "Exit", ...) ----
    void Toolbar1_ButtonClick(const QString& key);
    // The tool bar's "Images": "Insert Image" from the clip-art folder, the picture anchored
    // 1000 twips in and 1000 twips below the top of what is in sight. False when it was
    // cancelled (RetCode 27, nothing said); a file that cannot be read is reported.
    bool InsertPicture();
    // The tool bar buttons' enabled states.
    void EnableToolbarButtons();
    // Fits the text control between the visible bars.
    void SizeTxtControl();

    // ---- Printing, page breaks and page options ----
    // File "&Print..." and the tool bar's Print: "Printer Options", then the pages on the printer.
    void FilePrint();
    // File "&Print Setup": the system print dialog (copies, page range, its own PDF choice).
    void PrintSetup();
    // Forgets the printout's forced breaks and loads the report again.
    void RemovePageBreaks();
    // File "Page Se&tup..." and Printer/Page Options "&Page Setup".
    void mnuFilePageSetup_Click();
    void mnuPageSetup_Click();
    // File "P&rint Preview" and the tool bar's PrintPreview.
    void mnuFilePrintPreview_Click();
    void mnuColorStandings_Click();
    void mnuInsertPageBreak_Click();
    void mnuPauseBetweenPages_Click();
    void mnuLegal_Click();
    void mnuLandScape_Click();
    void mnuDefaultsThisPage_Click();
    void mnuDefaultsAllPages_Click();
    // "&All Printouts": the editor closes and, once the item that showed it has ended, the main
    // window's Print menu item of this number runs.
    void mnuAllPrintouts_Click(int index);
    // ---- The everyday commands: editing, view, format, tables, the right button ----
    // Marks the zoom item that matches the zoom; any other zoom marks none.
    void ZoomCheck();
    // "&Text Color..." (1) and "&Background Color..." (2) on the selection.
    void FormatColorProc(int kind);
    void EditCutProc();
    void EditCopyProc();
    void EditPasteProc();
    void mnuEditFind_Click();
    void mnuEditReplace_Click();
    void mnuFormatCharacter_Click();
    void mnuTableInsertTable_Click();
    void mnuTableProperties_Click();
    // The tool bar's three line-spacing buttons ("More Lines", "Less Lines", "Default Line Space").
    void LineSpacingButton(const QString& key);
    // The right button in the text: the menu it pops up now (none before any menu was opened).
    QMenu* PopupMenuNow() const;
    void TXTextControl1_RightClick(const QPoint& globalPos);
    LastMenu lastMenu() const { return lastMenu_; }

    // The controls, named as the editor names them.
    QMenuBar* MenuBar = nullptr;
    QToolBar* Toolbar1 = nullptr;
    QToolBar* TXButtonBar1 = nullptr;
    QWidget* TXRuler1 = nullptr;
    plat::TextControl* TXTextControl1 = nullptr;
    QStatusBar* TXStatusBar1 = nullptr;

    // The button bar's controls.
    QFontComboBox* cboFont = nullptr;
    QComboBox* cboSize = nullptr;
    QToolButton* cmdBold = nullptr;
    QToolButton* cmdItalic = nullptr;
    QToolButton* cmdUnderline = nullptr;
    std::array<QToolButton*, 4> cmdAlign{}; // left, centre, right, justify
    // The status bar's fields.
    QLabel* lblPage = nullptr;
    QLabel* lblLine = nullptr;
    QLabel* lblColumn = nullptr;
    QLabel* lblInsert = nullptr;
    QLabel* lblZoom = nullptr;

    // The menus and their items, by caption where the caption is unique in its menu.
    QMenu* mnuFile = nullptr;
    QMenu* mnuEdit = nullptr;
    QMenu* mnuView = nullptr;
    QMenu* mnuAllPrintouts = nullptr;
    QMenu* mnuUpload = nullptr;
    QMenu* mnuWebUtilities = nullptr;
    QMenu* mnuPageOptions = nullptr;
    QMenu* mnuFormat = nullptr;
    QMenu* mnuTable = nullptr;
    QMenu* mnuHelp = nullptr;
    std::map<QString, QAction*> items; // "File|&Save", "View|&Ruler", "View|100%", ...
    // The tool bar's buttons by key.
    std::map<QString, QAction*> buttons;
    QAction* item(const QString& menuAndCaption) const;

    // ---- The upload to the league-standings site (editor/StandingsUpload.h) ----
    // Upload menu item 1 makes the pictures, 3 to 12 upload page 1 to 10, 14 removes them.
    void mnuUpload_Click(int index);
    // Web utilities: 1 home page, 2 registration page, 3 the login, 4 "&Hide Popup Instructions".
    void mnuWebUtilities_Click(int index);
    // The pictures of the pages, with the instructions unless they are hidden.
    void ConvertRtf();
    // Shows the upload item of each picture present; the first is enabled when "Page1.Gif" is.
    void BuildMenu();
    // Deletes the pictures "Page<n>.Gif" of the league folder.
    void RemoveGif();
    // The item "Upload Page &n to ..." (n = 1..10).
    QAction* uploadPageItem(int n) const;

protected:
    // Every way out (Esc, the close box, E&xit) ends in the closing, once.
    void done(int result) override;
    void resizeEvent(QResizeEvent* event) override;
    // The close box: the closing, then the pictures go.
    void closeEvent(QCloseEvent* event) override;

private:
    // EditorWindowPort
    QString askOpenFileName() override;
    QString askSaveFileName() override;
    QString askSaveHtmFileName() override;
    void documentReplaced() override;
    void editorStateChanged() override;
    void closeWindow() override;

    QString askFile(const QString& title, const QString& filter, const QString& suffix, const QString& fileName,
                    bool save);
    void buildMenus();
    void buildToolBar();
    void buildButtonBar();
    QAction* addItem(QMenu* menu, const QString& key, const QString& caption, const std::function<void()>& act);
    void showState();
    // The printing items, the Ctrl+Enter record of a break.
    void connectPrinting();
    // After a print or page command: the document shown as it stands.
    void showPrinted();
    // Closes the editor; `after` runs on the main window once the item that showed it has ended.
    void closeThenRun(std::function<void()> after);
    void showButtonBar();
    void showStatus();
    // A change from the button bar: to the whole document when nothing is selected.
    void formatChange(const std::function<void()>& change);
    // Runs the closing once, whatever started it.
    void finish();
    void buildUploadMenus();
    // Upload items 3 to 12 unchecked and hidden, the first disabled (and hidden when `hideFirst`).
    void resetUploadItems(bool hideFirst);
    std::array<QAction*, 12> uploadItems{}; // 0 create, 1..10 the pages, 11 reset

    // The commands' wiring that is not an item's own: the menus' opening, the right button.
    void wireCommands();
    // After an edit through the document: the control shows it and the buttons follow.
    void edited();

    DocumentEditor editor_;
    LastMenu lastMenu_ = LastMenu::None;
    bool finished_ = false;
    bool showing_ = false;
};
