#pragma once
// The key card of score entry: the keys that enter blind and vacant scores, mark pacers and
// pre-bowlers, total the pair and open the lineup and the calculator, the colours of the entry
// grids, and two settings kept in the configuration at once: hide the card at the start of score
// entry, and the turbo key (the program commits a complete game itself).
#include <QDialog>

#include <array>

class QCheckBox;
class QLabel;
class QPushButton;

class frmHotKeys : public QDialog {
    Q_OBJECT
public:
    explicit frmHotKeys(QWidget* parent = nullptr);

    // The boxes show HideHotKeys and TurboKey; a HideHotKeys the box cannot show (other than 0
    // or 1) becomes 0.
    void Form_Load();
    void Check1_Click(); // "Hide Screen": HideHotKeys, the configuration written at once
    void Check2_Click(); // the turbo key: TurboKey, the configuration written at once
    void Command1_Click(); // "&OK"

    static constexpr int kKeys = 7;
    static constexpr int kLines = 4;
    static constexpr int kColours = 4;

    QLabel* Label1 = nullptr; // the card's opening line
    std::array<QLabel*, kKeys> KeyName {}; // "B", "V", "A", "P", "ESC", "F5", "F3"
    std::array<QLabel*, kKeys> KeyText {}; // what each key does
    std::array<QLabel*, kLines> Line {}; // the lines about moving and entering
    QLabel* Label2 = nullptr; // "Color description"
    std::array<QLabel*, kColours> Colour {}; // "Won", "Lost", "Tie", "Cursor" on their colours
    QCheckBox* Check1 = nullptr;
    QCheckBox* Check2 = nullptr;
    QPushButton* Command1 = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
};

// Shows the key card modally, centred on the screen.
void ShowHotKeys();
