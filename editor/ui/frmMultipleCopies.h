#pragma once
// "Printer Options": the printer, the number of copies, all or only the selected text, legal
// paper, a pause after each page, printing in sequence and landscape, chosen before the document
// editor prints (File "&Print..."). The boxes act at once on the print settings (PrintIni) and the
// editor's page; OK also sets the page for the legal and landscape boxes, the copies, the printer
// and PrintSelectedOnly. Cancel (and Esc) sets RetCode 27 and keeps what the boxes changed. The
// rules are editor/EditorPrinting.h's.
#include <QDialog>
#include <QString>
#include <QStringList>

#include <array>

class DocumentEditor;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace plat {
class FormKeys;
}

class frmMultipleCopies : public QDialog {
    Q_OBJECT
public:
    frmMultipleCopies(DocumentEditor& editor, QWidget* parent = nullptr);

    void Form_Load();
    // Selects the entry of the printout's printer, else of the current one, else the first.
    void MatchPrinter();
    // Makes the chosen printer current and keeps its name for the printout.
    void SetPrinter();
    void Command1_Click(); // "&OK"
    void Command2_Click(); // "Cancel"
    void Command3_Click(); // one copy less
    void Command4_Click(); // one copy more

    // The device name of the printer chosen.
    const QString& chosenPrinter() const { return chosen_; }
    // The old printer's paper code the legal box chose (1 letter, 5 legal).
    int paperSize() const { return paperSize_; }

    QLabel* Label1 = nullptr; // "Change Printers"
    QComboBox* Combo1 = nullptr;
    QLabel* Label2 = nullptr; // "Number of Copies [1 to 99]"
    QLineEdit* Text1 = nullptr;
    QPushButton* Command4 = nullptr; // up arrow
    QPushButton* Command3 = nullptr; // down arrow
    std::array<QRadioButton*, 2> Option1{}; // "Print All", "Print Selection"
    QCheckBox* Check1 = nullptr;
    QCheckBox* Check2 = nullptr;
    QCheckBox* Check3 = nullptr;
    QCheckBox* Check4 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;

public slots:
    void reject() override; // Esc

private:
    DocumentEditor& editor_;
    plat::FormKeys* keys_ = nullptr;
    QStringList names_;
    QString chosen_;
    int paperSize_ = 1;
    bool loading_ = false;
};
