#pragma once
// "Change Printers": the printer the pre-printed score sheets A are drawn on. It lists the
// installed printers, selects the one remembered in the score sheets' print settings (record 15
// of "PrintIniNx.Ini"), and OK makes the chosen one current and remembers its name there; Cancel
// (RetCode 27) leaves the printer and the file as they were.
#include "formats/PrintIniRec.h"

#include <QDialog>
#include <QString>

class QComboBox;
class QLabel;
class QPushButton;

class frmChangePrinters : public QDialog {
    Q_OBJECT
public:
    frmChangePrinters();

    // Lists the installed printers in the system's order, the first selected, then MatchPrinter.
    void Form_Load();
    // Selects the first entry equal to the remembered printer's name; else the first stays.
    void MatchPrinter();
    // Makes the printer of the chosen entry current and keeps its name in the settings record.
    // False (the current printer unchanged) when no installed printer bears it.
    bool SetPrinter();
    void Command1_Click(); // "&OK"
    void Command2_Click(); // "&Cancel"

    QLabel* Label1 = nullptr;
    QComboBox* Combo1 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;

    void reject() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    PrintIniRec settings_ {}; // record 15 as read
    bool settingsRead_ = false;
    QString chosen_;          // the text of the entry last selected
};
