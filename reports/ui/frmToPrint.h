#pragma once
// "Print directly to the printer": the text report printed straight on the current printer, in a
// font of the user's choice, as many copies as asked (1 to 100), each a job of its own.
#include "platform/PrintSurface.h"

#include <QDialog>

class QFontDialog;
class QLabel;
class QLineEdit;
class QPushButton;

class frmToPrint : public QDialog {
    Q_OBJECT
public:
    explicit frmToPrint(QWidget* parent = nullptr);

    void Command1_Click(); // "Print"
    void Command2_Click(); // "Cancel"
    void Command3_Click(); // "Set Fonts"
    void Command4_Click(); // one copy more
    void Command5_Click(); // one copy fewer

    int copies() const { return copies_; }
    const plat::PrinterFont& printerFont() const { return font_; }

    QLabel* Label1 = nullptr; // the explanation
    QLabel* Label2 = nullptr; // "Font Name"
    QLabel* Label3 = nullptr; // the font's name
    QLabel* Label4 = nullptr; // "Font Size"
    QLabel* Label5 = nullptr; // the font's size
    QLabel* Label6 = nullptr; // "No. Of Copies"
    QLineEdit* Text1 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;
    QPushButton* Command4 = nullptr;
    QPushButton* Command5 = nullptr;

private:
    void showFont();
    void showCopies();

    plat::PrinterFont font_;
    int copies_ = 1;
};

// ShowReport's "TO PRINT": the dialog, modally, over the main window.
void ShowToPrint();
