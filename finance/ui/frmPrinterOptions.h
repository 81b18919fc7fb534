#pragma once
// "Printer Options": the port the prize fund's single-wide labels go to, "LPT1" to "LPT4" (device
// paths of the installation, core/InstallSettings.h). The chosen port is left in PrinterName.
// "&Test Label" sends a test label to it at once; "&OK" leaves RetCode 0, "&Cancel", Esc and the
// close box leave 27.
//
// Keys: the arrows move the choice among the ports; Enter on a port goes on to OK, Enter on a
// button presses it.
#include <QDialog>

#include <array>

class QPushButton;
class QRadioButton;

class frmPrinterOptions : public QDialog {
    Q_OBJECT
public:
    explicit frmPrinterOptions(QWidget* parent = nullptr);

    void Option1_Click(int index);
    void Command1_Click(); // "&OK"
    void Command2_Click(); // "&Cancel"
    void Command3_Click(); // "&Test Label"

    std::array<QRadioButton*, 4> Option1 {};
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;

    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool centred_ = false;
};

// Shows the dialog modally; RetCode 27 when it was cancelled, else 0 with the port in PrinterName.
void ShowPrinterOptions(QWidget* parent = nullptr);
