#pragma once
// "Print Score Sheets": the score sheets of the coming week. Loading it moves WeekNo to the
// coming week and reads that week's pairing and date; unloading it puts both back. It chooses the
// sheet type and its options, the comment ("Comment2.txt") and the date to print; OK stores the
// choices and runs the writer of the type (reports/ScoreSheets.h) while the dialog is hidden but
// loaded. The Print menu shows the sheets and unloads the dialog.
#include "reports/ScoreSheets.h"

#include <QDialog>
#include <QString>

#include <array>
#include <cstdint>
#include <set>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

class frmScoreSheet : public QDialog {
    Q_OBJECT
public:
    frmScoreSheet();

    void Form_Load();
    void Form_Activate();
    // Puts back the week number and date that were current when the dialog was loaded.
    void Form_QueryUnload();
    void Option2_Click(int index);
    void Check1_Click(int index);
    void Text1_GotFocus();
    void Text1_LostFocus();
    // `moveFocus`: the focus goes on to OK, as the box's check always sent it.
    void Text2_LostFocus(bool moveFocus = true);
    void StoreSheetOptions();
    void Command1_Click(); // OK
    void Command2_Click(); // "&Cancel"
    void Command3_Click(); // "&Help"
    void Command4_Click(); // "Clear Comment Field"
    // The font dialog for form A's printer font; Cancel leaves the font as it was.
    void SetFonts();
    // "Change Printers", then form A drawn on the printer chosen there; RetCode 27 when nothing
    // was drawn (cancelled, or the printer failed and said why).
    void SelectPrinter();
    // The one-line help of check box `index`.
    static QString Check1Help(int index);

    // The sheet type of the selected option button (1 to 7).
    int SelectedType() const;
    // The controls the writers read, as they stand now.
    ScoreSheetChoice Choice() const;
    // The comment box's text, its lines joined by CR LF.
    QString CommentText() const;

    QGroupBox* Frame1 = nullptr; // "Type of Score Sheets"
    std::array<QRadioButton*, 7> Option2 {};
    QGroupBox* Frame2 = nullptr; // "Schedule Options"
    std::array<QCheckBox*, 12> Check1 {};
    QLabel* Label4 = nullptr; // "plain paper score sheets"
    QCheckBox* Check2 = nullptr; // "Selectivly print score sheets"
    QCheckBox* Check3 = nullptr; // "Change printer fonts"
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* Text1 = nullptr; // extra lines between the sheets of a page
    QLineEdit* Text2 = nullptr; // number of bowlers
    QLabel* Label3 = nullptr; // "Comments"
    QPlainTextEdit* Text3 = nullptr;
    QPushButton* Command4 = nullptr;
    QLabel* Label5 = nullptr; // "Date for printout"
    QLineEdit* MaskEdBox1 = nullptr;
    QLabel* Label17 = nullptr; // the help line of the box under the mouse
    QPushButton* Command1 = nullptr; // Command1(0), "OK"
    QPushButton* Command2 = nullptr;
    QPushButton* Command3 = nullptr;

    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The next control on the Enter road from `from`: shown, enabled, not passed over.
    QWidget* enterNeighbour(QWidget* from) const;
    void moveOn(QWidget* from, bool forward);
    void showBoxLabels();

    int16_t keptWeekNo_ = 0;
    QString keptWeekDate_;
    bool loaded_ = false;
    bool centred_ = false;
    bool leavingText2_ = false;
    std::set<const QWidget*> skipOnEnter_;
};

// The dialog, made (and loaded) on first use.
frmScoreSheet& ScoreSheetForm();
frmScoreSheet* ScoreSheetFormIfLoaded();
// Puts the week number and date back and deletes the dialog.
void UnloadScoreSheet();
