#pragma once
// "Preview", the page view: a maximised window of the main window holding a read-only text control
// laid out as pages with the standing sheet's page settings (record 1 of the print settings).
// Callers load "Screen.Rtf" into it and either keep it hidden as the print preview's document (the
// week-file previews) or show it behind a dialog that stays over it (the standing sheet's
// configuration; the split-season dialog). The main window's menus are off while the one copy
// exists. Which dialog it keeps in view, and how, is the table of editor/PreviewLayout.h.
#include <QWidget>

#include <array>
#include <functional>
#include <memory>

class QAction;
class QMenuBar;

namespace plat {
class TextControl;
class TextDocument;
} // namespace plat

class frmPreview : public QWidget {
    Q_OBJECT
public:
    // `ownsMenus`: the one copy turns the main window's menus off while it exists; a private copy
    // made while that one is open leaves them alone.
    explicit frmPreview(bool ownsMenus = true, QWidget* parent = nullptr);
    ~frmPreview() override;

    // The page settings and the view; the menus off.
    void Form_Load();
    // Loads "Screen.Rtf" of the league folder, keeping the place the user was reading. False when
    // there is none, or it could not be read (the user is told why).
    bool LoadScreen();
    int pageCount() const;

    // The page view's two pointer events on the text, and the pointer over the window outside it.
    void TXTextControl1_MouseDown();
    void TXTextControl1_Click();
    void Form_MouseMove();
    // "&Files": 1 "&Open", 2 "&Print", 15 "E&xit".
    void mnuFiles_Click(int index);
    // Shows the window: maximised in the main window, or alone when there is none.
    void showView();

    plat::TextControl* TXTextControl1 = nullptr;
    QMenuBar* MenuBar = nullptr;
    std::array<QAction*, 16> mnuFiles {};

    // What the closing closes too (the configuration dialog); run once.
    std::function<void()> onClosing;

protected:
    void closeEvent(QCloseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::shared_ptr<plat::TextDocument> doc_;
    bool ownsMenus_ = true;
    bool menusOff_ = false;
    bool closed_ = false;
    bool inBand_ = false; // the pointer is over the band outside the text
};

// The one copy: made hidden on first use (Form_Load run), until UnloadPreview or its closing.
frmPreview& PreviewForm();
frmPreview* PreviewFormIfLoaded();
void UnloadPreview();
