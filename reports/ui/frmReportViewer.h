#pragma once
// The report viewer: the report buffer page by page as it prints, with the system print dialog
// and PDF export. It stands in for the program's own editor (modal) and the simple viewer
// (modeless) until the document editor is built.
#include "platform/PageLayout.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;

namespace plat {
class TextControl;
}

class frmReportViewer : public QDialog {
    Q_OBJECT
public:
    explicit frmReportViewer(QWidget* parent = nullptr);

    // Lays out the buffer file `fileName` of the league folder with the print settings of
    // PrintoutNo and shows its first page; the report's name (ReportName) titles print jobs and
    // PDF files. When the file cannot be read: the reason in a message, ReportName emptied,
    // RetCode 27, false.
    bool openReport(const QString& fileName, const QString& caption);

    int pageCount() const;
    const plat::PagedReport& report() const;

    // "Print…": the system print dialog with the current printer chosen.
    void cmdPrint_Click();
    // "Save as PDF…": asks for a file and writes the pages into it.
    void cmdSavePdf_Click();
    void cboZoom_Changed(int index);

    // The pages as they print, read-only: the caret and the selection move, the text does not.
    plat::TextControl* Pages = nullptr;
    QLabel* lblPages = nullptr;
    QComboBox* cboZoom = nullptr;
    QPushButton* cmdPrint = nullptr;
    QPushButton* cmdSavePdf = nullptr;
    QPushButton* cmdClose = nullptr;

private:
    // The page (from 0) at the top of the view.
    int currentPage() const;
    plat::PagedReport report_;
    void showPageNumber(int page);

    QString title_;
    QString fileName_;
};
