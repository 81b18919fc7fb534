#pragma once
// The document editor: the report shown, edited and saved in the text control with its tool bar,
// button bar, ruler and status bar, and its menus. The flow over the document (start, files,
// closing) is DocumentEditor's (editor/DocumentEditor.h); this window shows it and asks the user.
//
// Opened by ShowReport (reports/ui/ShowReport.cpp) through ShowDocumentEditor, always modal and
// maximised. Esc, the close box, File "E&xit" and the tool bar's Exit all end in the closing,
// which keeps the printout's print settings and writes the document into "Screen.Rtf".
#include "editor/DocumentEditor.h"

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

protected:
    // Every way out (Esc, the close box, E&xit) ends in the closing, once.
    void done(int result) override;
    void resizeEvent(QResizeEvent* event) override;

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
    QAction* addLater(QMenu* menu, const QString& key, const QString& caption);
    void showState();
    void showButtonBar();
    void showStatus();
    // A change from the button bar: to the whole document when nothing is selected.
    void formatChange(const std::function<void()>& change);
    // Runs the closing once, whatever started it.
    void finish();

    DocumentEditor editor_;
    bool finished_ = false;
    bool showing_ = false;
};
