#pragma once
// "Configure Standing Sheets": the standing sheet's options in six tabs, applied to memory at
// once and shown in the preview window (frmPreview) that the dialog sits over. OK writes the
// configuration and offers to save a changed week; Cancel (and the close box) reads the
// configuration and the week back from disk, so nothing of the dialog stays behind; Esc is OK.
// The option rules are in reports/PrintoutOptions.h, the rebuilds in reports/SheetPreview.h.
#include <QDialog>
#include <QPointer>

#include <array>
#include <cstdint>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QRadioButton;
class QTabWidget;
class frmPreview;

class frmConfigurePrintouts : public QDialog {
    Q_OBJECT
public:
    explicit frmConfigurePrintouts(frmPreview* preview, QWidget* parent = nullptr);
    ~frmConfigurePrintouts() override;

    // Filling a tab's controls from the settings (no control acts meanwhile).
    void FillHeadingText();
    void FillTeamText();
    void FillHighText();
    void FillPrecedenceText();
    void FillBowlersText();
    void FillSubsText();
    // Storing a tab's controls into the settings, then the tab's rebuild.
    void FillTeamVars();
    void FillHiVars();
    void FillPresedenceVar();
    void FillBowlersVars(int currentRow = -1);
    void FillSubsVar();
    // The rebuilds of the preview.
    void RefreshHeadingNStandings();
    void RefreshHighs();
    void RefreshBowlers();
    void RefreshSubs();
    void RefreshCurrentTab();
    // Loads "Screen.Rtf" into the preview when it exists.
    void LoadScreen();
    void FindSecretary();
    void FindTreasurer();

    // Handlers.
    void Check1_Click(int index);
    void Check3_Click();
    void Check4_Click();
    void Check5_Click();
    void Text1_KeyUp(int index);
    void Text3_LostFocus(int index);
    void Command1_Click(); // OK, also "E&xit" and Esc
    void Command2_Click(); // Cancel, also the close box
    void Command3_Click(); // "&Recompute High Games"
    void Command4_Click(); // "&Hide This Screen"
    void SSTab2_Click();

    bool ready() const { return ready_; }

    QTabWidget* SSTab2 = nullptr;
    std::array<QCheckBox*, 2> Check1 {};
    std::array<QLineEdit*, 3> Text1 {};
    QListWidget* List1 = nullptr;
    std::array<QRadioButton*, 2> Option1 {};
    std::array<QRadioButton*, 4> Option2 {};
    QListWidget* List2 = nullptr;
    std::array<QLineEdit*, 5> Text3 {};
    QComboBox* Combo1 = nullptr;
    QComboBox* Combo2 = nullptr;
    QCheckBox* Check5 = nullptr;
    QPushButton* Command3 = nullptr;
    QListWidget* List3 = nullptr;
    QComboBox* Combo4 = nullptr;
    QCheckBox* Check3 = nullptr;
    std::array<QCheckBox*, 2> Check2 {};
    QCheckBox* Check4 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command4 = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void reject() override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildHeadingTab();
    void buildTeamsTab();
    void buildHighsTab();
    void buildPrecedenceTab();
    void buildBowlersTab();
    void buildSubsTab();
    void placeOverPreview();
    void showHeadingBoxes();
    void showHighsToPrint();
    // Ends the dialog: the comment bypass back, the preview closed, the progress bar hidden.
    void finish();
    bool keyInBox(QObject* watched, int key);

    QPointer<frmPreview> preview_;
    bool ready_ = false;
    bool checking_ = false; // a box's check (and its message) is running
    bool finished_ = false;
    int16_t bypassComments_ = 0;
};

// Configure > "Configure &Standing Sheet" after the week preview: the preview window over the
// main window and the dialog over it, both modeless. An open one is brought to the front.
void ShowConfigurePrintouts();
// The open dialog, or null.
frmConfigurePrintouts* ConfigurePrintoutsIfOpen();
