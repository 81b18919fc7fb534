#pragma once
// The main window: ten menus whose items are arrays indexed as the program indexes them, each
// menu with one handler taking the index, and the status strip with the league and week, the
// "File Saved" box and the progress bar.
#include <QMainWindow>
#include <QPointer>
#include <QWindow>

#include <map>
#include <memory>

class QAction;
class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QMdiArea;
class QMenu;

namespace plat {
class SingleInstance;
}

// The items of one menu by their index; an index without an item gives null.
class MenuArray {
public:
    QAction* operator[](int index) const;
    std::map<int, QAction*> items;
    QMenu* menu = nullptr; // the menu that holds the items
};

class frmTenvoraNx : public QMainWindow {
    Q_OBJECT
public:
    frmTenvoraNx();
    ~frmTenvoraNx() override;

    // The window's Load. False when another copy of the program runs: the user was told and
    // the program must end. `lockFolder` empty: the user's runtime folder.
    bool Form_Load(const QString& lockFolder = QString());
    void Form_Activate();
    void Check1_Click();

    // Menu handlers, one per menu, given the item's index.
    void mnuFiles_Click(int index);
    void mnuInput_Click(int index);
    void mnuEdit_Click(int index);
    void mnuArrangeMain_Click(int index);
    void mnuUpdate_Click(int index);
    void mnuSortsSubMain_Click(int index);
    void mnuInternet_Click(int index);
    void mnuUtil_Click(int index);
    void mnuCnfg_Click(int index);
    void mnuAccessories_Click(int index);
    void mnuHelp_Click(int index);
    void mnuPrint_Click(int index);
    void Awards_Click(int index);
    void mnuNews_Click(int index);
    void mnuFinance_Click(int index);

    // Backs up the league's files (File > "&Backup  .Tq? Files...", and after posting every
    // fourth week).
    void BackupLeague();

    // The ten menus of the menu bar.
    QMenu* mnuFileBar = nullptr;
    QMenu* mnuInputBar = nullptr;
    QMenu* mnuEditBar = nullptr;
    QMenu* mnuPrintBar = nullptr;
    QMenu* mnuSortsBar = nullptr;
    QMenu* mnuInternetBar = nullptr;
    QMenu* mnuUtilBar = nullptr;
    QMenu* mnuCnfgBar = nullptr;
    QMenu* mnuAccessoriesBar = nullptr;
    QMenu* mnuHelpBar = nullptr;

    MenuArray mnuFiles;
    MenuArray mnuInput;
    MenuArray mnuEdit;
    MenuArray mnuArrangeMain;
    MenuArray mnuUpdate;
    MenuArray mnuSortsSubMain;
    MenuArray mnuInternet;
    MenuArray mnuUtil;
    MenuArray mnuCnfg;
    MenuArray mnuAccessories;
    MenuArray mnuHelp;
    MenuArray mnuPrint;
    MenuArray Awards;
    MenuArray mnuNews;
    MenuArray mnuFinance;

    // Status strip.
    QLineEdit* Text1 = nullptr;   // league folder and week file
    QCheckBox* Check1 = nullptr;  // "File Saved", display only
    QFrame* Picture2 = nullptr;   // the progress area, hidden when idle
    QLabel* Label1 = nullptr;     // the progress bar
    QMdiArea* MDIArea = nullptr;  // where the child windows open

    // Screen twips to pixels of this window's screen.
    int twipsToPixelsX(int twips) const;
    int twipsToPixelsY(int twips) const;
    int pixelsToTwipsX(int pixels) const;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenus();
    void buildStatusStrip();
    // Draws what league code tells through the notifier; connected once when the window is made.
    void connectNotifier();
    void drawDataMenusDisabled();
    void drawDataMenusEnabled();
    void enableMenuBar(bool on);
    void placeWindow();
    void onFocusWindowChanged(QWindow* now);
    void endRun();

    std::unique_ptr<plat::SingleInstance> instance_;
    QPointer<QWindow> lastFocus_;
};

// The main window when it has been made; null otherwise (logic run without a window).
frmTenvoraNx* MainFormIfLoaded();
// Makes the main window on first use.
frmTenvoraNx& LoadMainForm();
void UnloadMainForm();
