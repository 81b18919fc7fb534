/*
 * Offers two editable number lists and, on "Ok", turns their texts into a row and a column count
 * for the table it inserts. The constructor builds the widgets first and fills the lists last,
 * since the filling needs the combo boxes. The document has to be set before "Ok", and cancelling
 * leaves it untouched.
 */
#include "editor/ui/frmTableDlg.h"

#include "editor/DocumentTables.h"
#include "editor/EditorCommands.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

frmTableDlg::frmTableDlg(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmTableDlg"));
    setWindowTitle(QStringLiteral("Table Attributes"));
    setAccessibleName(windowTitle());

    const auto box = [this](QLabel*& label, QComboBox*& combo, const char* name, const char* caption) {
        label = new QLabel(QString::fromLatin1(caption), this);
        combo = new QComboBox(this);
        combo->setObjectName(QString::fromLatin1(name));
        // The user may type a number that is not in the list; NoInsert keeps such text from
        // becoming a new entry.
        combo->setEditable(true);
        combo->setInsertPolicy(QComboBox::NoInsert);
        combo->setAccessibleName(QString::fromLatin1(caption).remove(u'&').remove(u':'));
        label->setBuddy(combo);
    };
    box(lblRows, cboRows, "cboRows", "&Rows:");
    box(lblColumns, cboColumns, "cboColumns", "&Columns:");

    btnOK = new QPushButton(QStringLiteral("Ok"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setAccessibleName(QStringLiteral("Ok"));
    btnOK->setDefault(true);
    btnOK->setAutoDefault(true);
    btnCancel = new QPushButton(QStringLiteral("Cancel"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    btnCancel->setAccessibleName(QStringLiteral("Cancel"));
    btnCancel->setAutoDefault(false);
    connect(btnOK, &QPushButton::clicked, this, [this] { btnOK_Click(); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { btnCancel_Click(); });

    auto* grid = new QGridLayout(this);
    grid->addWidget(lblRows, 0, 0);
    grid->addWidget(cboRows, 0, 1);
    grid->addWidget(lblColumns, 1, 0);
    grid->addWidget(cboColumns, 1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    grid->addLayout(buttons, 2, 0, 1, 2);
    setTabOrder(cboRows, cboColumns);
    setTabOrder(cboColumns, btnOK);
    setTabOrder(btnOK, btnCancel);
    Form_Load();
}

void frmTableDlg::Form_Load()
{
    // Number i stands at index i - 1, so the index 1 chosen below is the entry 2 and a new table
    // starts as 2 by 2. A second call would append all the numbers again.
    for (int i = 1; i <= kMaxTableColumns; ++i)
        cboColumns->addItem(QString::number(i));
    for (int i = 1; i <= kMaxTableRows; ++i)
        cboRows->addItem(QString::number(i));
    cboColumns->setCurrentIndex(1);
    cboRows->setCurrentIndex(1);
}

void frmTableDlg::btnOK_Click()
{
    // The text is read, not the index, so typed numbers count as well as picked ones.
    const int rows = TableCountOf(cboRows->currentText(), kMaxTableRows);
    const int columns = TableCountOf(cboColumns->currentText(), kMaxTableColumns);
    // Without a document the dialog still closes as accepted, with nothing inserted.
    if (document_)
        tables::InsertTable(*document_, rows, columns);
    accept();
}

void frmTableDlg::btnCancel_Click()
{
    reject();
}
