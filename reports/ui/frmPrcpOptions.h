#pragma once
// "Print Options": the options of the classic recap sheet (reports/RecapSheet.h), stored in the
// configuration. OK stores them and only hides the dialog: the recap is written and shown, then
// the Print menu unloads it, which stores them again and writes the configuration. Cancel or Esc
// leaves RetCode 27 and unloads it without storing anything; the close box unloads it storing.
#include <QDialog>

#include <array>

class QCheckBox;
class QGroupBox;
class QPushButton;
class QRadioButton;

class frmPrcpOptions : public QDialog {
    Q_OBJECT
public:
    frmPrcpOptions();

    void Form_Load();
    // The controls from the configuration.
    void StuffRecapText();
    void Command1_Click(); // OK
    void Command2_Click(); // Cancel
    void Command3_Click(); // Help
    void Command4_Click(); // "Change Editors"
    void Check3_Click();   // "Use Nicknames" follows the box at once
    // "Print scores if zero", "Print teams by team number" and the handicap kind mark the week changed.
    void MarkChangedByClick();
    // The options from the controls into the configuration (memory only).
    void StoreRecapOptions();

    QGroupBox* Frame1 = nullptr;
    std::array<QRadioButton*, 4> Option1 {};
    QCheckBox* Check1 = nullptr; // "Print scores if zero"
    QCheckBox* Check2 = nullptr; // "Print teams by team number"
    QCheckBox* Check3 = nullptr; // "Use Nicknames"
    QCheckBox* Check4 = nullptr; // "Print team totals scratch"
    QCheckBox* Check5 = nullptr; // "Print weekly highs"
    QCheckBox* Check6 = nullptr; // "Print team scratch games/series"
    QCheckBox* Check7 = nullptr; // "Print total match wins to date"
    QCheckBox* Check8 = nullptr; // "Print team points won"
    QCheckBox* Check9 = nullptr; // "Bypass this screen "
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;
    QPushButton* Command4 = nullptr;

    // The close box: the dialog is unloaded, storing the options.
    void reject() override;

    // 0 while StuffRecapText fills the controls, 1 afterwards.
    int LoadedFlag = 0;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool centred_ = false;
};

// The one copy of the dialog, made hidden on first use.
frmPrcpOptions& PrcpOptionsForm();
frmPrcpOptions* PrcpOptionsFormIfLoaded();
// Unloads the dialog: unless RetCode is 27 the options are stored and the configuration written.
// RecapWinsToDate is 0 afterwards.
void UnloadPrcpOptions();

// The recap's request for its options (core/Requests.h): the dialog modally; it stays loaded after
// OK until the caller unloads it.
void ShowPrcpOptions();
