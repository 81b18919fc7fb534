#pragma once
// "Table Attributes": the rows and columns of a new table, inserted into the editor's document
// at the caret on "Ok". Enter is "Ok", Esc is "Cancel". Rows or columns typed outside the lists
// are held to 1-100 and 1-12; text without a number counts as 1 (TableCountOf).
#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;

namespace plat {
class TextDocument;
}

class frmTableDlg : public QDialog {
    Q_OBJECT
public:
    explicit frmTableDlg(QWidget* parent = nullptr);

    // The document the table goes into, set before the dialog is shown.
    void setTextControl(plat::TextDocument* document) { document_ = document; }

    void Form_Load();
    void btnOK_Click();
    void btnCancel_Click();

    QLabel* lblRows = nullptr;
    QComboBox* cboRows = nullptr;
    QLabel* lblColumns = nullptr;
    QComboBox* cboColumns = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;

private:
    plat::TextDocument* document_ = nullptr;
};
