#pragma once
// The About screen: version and revision, the tutorial, the support screen, the manual and the
// user guide, and the choice to skip the screen at start.
#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;

class frmAboutTenvora : public QDialog {
    Q_OBJECT
public:
    explicit frmAboutTenvora(QWidget* parent = nullptr);
    ~frmAboutTenvora() override;

    void Command1_Click();
    void Command2_Click();
    void Command5_Click();
    void Command6_Click();
    void Command7_Click();
    void Check1_Click();

    QLabel* Image1 = nullptr;
    QLabel* lblVersion = nullptr;
    QLabel* lblRevised = nullptr;
    QPushButton* Command1 = nullptr; // "&OK"
    QPushButton* Command5 = nullptr; // "&Tutorial"
    QPushButton* Command2 = nullptr; // "&Support"
    QPushButton* Command6 = nullptr; // "&Manual"
    QPushButton* Command7 = nullptr; // "User Guide"
    QCheckBox* Check1 = nullptr;     // "Bypass This Screen"

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void done(int result) override;
};

// Shows the About screen modally.
void ShowAboutScreen(QWidget* parent = nullptr);
