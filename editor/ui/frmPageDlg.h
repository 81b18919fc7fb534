#pragma once
// "Page Setup": the paper and the four margins of the document in the editor, in inches or
// centimetres (MeasureUnit). It recognises the standard papers, keeps OK disabled while the
// values do not fit, and on OK puts them on the editor's page and into the print settings
// (PrintIni). Choosing a paper acts at once on PrintIni.Landscape and the editor's "&LandScape"
// mark, which Cancel keeps. The HTML stylesheet options travel with the document unseen. The rules
// are editor/EditorPrinting.h's.
#include <QDialog>

#include <array>

class DocumentEditor;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace plat {
class FormKeys;
}

class frmPageDlg : public QDialog {
    Q_OBJECT
public:
    frmPageDlg(DocumentEditor& editor, QWidget* parent = nullptr);

    void Form_Load();
    void cboPaperSize_Click();
    // Selects the paper the width and height fields hold.
    void RecognisePaper();
    // OK is enabled exactly when the six fields fit.
    void CheckValid();
    void btnOK_Click();
    void btnCancel_Click();

    std::array<QGroupBox*, 3> frm3D{};
    QComboBox* cboPaperSize = nullptr;
    QLineEdit* txtPaperWidth = nullptr;
    QLineEdit* txtPaperHeight = nullptr;
    QLineEdit* txtLeftMargin = nullptr;
    QLineEdit* txtTopMargin = nullptr;
    QLineEdit* txtRightMargin = nullptr;
    QLineEdit* txtBottomMargin = nullptr;
    std::array<QLabel*, 6> lblMeasurement{};
    std::array<QRadioButton*, 4> optStylesheetOptions{};
    QLabel* lblStylesheetFile = nullptr;
    QLineEdit* txtStylesheetFile = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;

public slots:
    void reject() override; // Esc

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void stylesheetChosen();
    std::array<QLineEdit*, 6> numberFields() const;

    DocumentEditor& editor_;
    plat::FormKeys* keys_ = nullptr;
};
