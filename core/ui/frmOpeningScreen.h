#pragma once
// The support screen: who supplies the program and how to reach them (installation settings),
// with the help contents and a mail to the support address.
#include <QDialog>

class QLabel;
class QPushButton;

class frmOpeningScreen : public QDialog {
    Q_OBJECT
public:
    explicit frmOpeningScreen(QWidget* parent = nullptr);
    ~frmOpeningScreen() override;

    void Command1_Click();
    void Command2_Click();
    void Command3_Click();

    QLabel* lblMaker = nullptr;
    QLabel* lblAddress = nullptr;
    QLabel* lblPhone = nullptr;
    QLabel* lblHours = nullptr;
    QLabel* lblWeb = nullptr;
    QLabel* lblContact = nullptr;
    QPushButton* Command1 = nullptr; // "&OK"
    QPushButton* Command2 = nullptr; // "&Help"
    QPushButton* Command3 = nullptr; // "&Email"

protected:
    void done(int result) override;
};
