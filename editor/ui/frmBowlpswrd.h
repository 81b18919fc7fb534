#pragma once
// The login of the league-standings site: the league's code and password for the upload address
// (editor/StandingsUpload.h). Opened from the document editor's web utilities menu. OK keeps both
// in the configuration (the password in the keyring), Cancel and Esc change nothing.
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace plat {
class FormKeys;
}

class frmBowlpswrd : public QDialog {
    Q_OBJECT
public:
    explicit frmBowlpswrd(QWidget* parent = nullptr);

    QLabel* lblLeagueCode = nullptr;
    QLineEdit* txtLeagueCode = nullptr;
    QLabel* lblPassword = nullptr;
    QLineEdit* txtPassword = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;

    void cmdOK_Click();
    void cmdCancel_Click();

private:
    plat::FormKeys* keys_ = nullptr;
};

// The login dialog, modal, centred on the screen.
void ShowStandingsLogin(QWidget* parent);
