#pragma once
// The preview window: the report viewer over the main window, showing "Screen.Rtf" while the
// standing sheet is configured. A click on the sheet shows or hides the configuration dialog
// while Configure > "Configure &Standing Sheet" is the current operation (OperationCode 93);
// closing the preview closes that dialog.
#include "reports/ui/frmReportViewer.h"

#include <functional>

class frmPreview : public frmReportViewer {
    Q_OBJECT
public:
    explicit frmPreview(QWidget* parent = nullptr);

    // Loads "Screen.Rtf" of the league folder, keeping the place the user was reading.
    bool LoadScreen();
    // The click on the sheet's text.
    void TXTextControl1_Click();

    // What the click toggles and what the closing closes (the configuration dialog).
    std::function<void()> onTextClick;
    std::function<void()> onClosing;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
};
