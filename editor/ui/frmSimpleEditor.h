#pragma once
// "Preview", the simple viewer ("Tenvora's Simple Editor"): a maximised window of the main window
// showing the report buffer in a read-only text control on a letter page, with "&Files" >
// "&Print" (one job on the current printer, then the document kept as "Screen.Rtf") and "E&xit".
// ShowReport opens it without waiting.
#include <QWidget>

#include <array>
#include <memory>

class QAction;
class QMenuBar;

namespace plat {
class TextControl;
class TextDocument;
} // namespace plat

class frmSimpleEditor : public QWidget {
    Q_OBJECT
public:
    explicit frmSimpleEditor(QWidget* parent = nullptr);
    ~frmSimpleEditor() override;

    // Loads the buffer file of the report (SimpleViewerFile). False when it cannot be read: the
    // reason is told, ReportName emptied and RetCode 27 (the caller closes the viewer).
    bool Form_Load();
    int pageCount() const;
    // "&Files": 1 "&Print", 3 "E&xit".
    void mnuFiles_Click(int index);

    plat::TextControl* TXTextControl1 = nullptr;
    QMenuBar* MenuBar = nullptr;
    std::array<QAction*, 4> mnuFiles {};

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    std::shared_ptr<plat::TextDocument> doc_;
    bool closed_ = false;
};

// Opens the simple viewer on the report buffer, modeless; one at a time (an open one shows the new
// report).
void ShowSimpleViewer();
// The open simple viewer, or null.
frmSimpleEditor* SimpleViewerIfOpen();
// Closes it if it is open.
void UnloadSimpleViewer();
