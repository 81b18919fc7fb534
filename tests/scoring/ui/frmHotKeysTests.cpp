// The key card of score entry: its texts and colours, its two boxes written to the configuration
// at once, and its ways out.
#include "scoring/ui/frmHotKeys.h"

#include "core/State.h"
#include "support/FileBytes.h"
#include "support/LeagueBuilder.h"
#include "support/MessageScript.h"
#include "support/TempLeagueFolder.h"
#include "support/ui/ModalScript.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Builds the key card of score entry on a small league and checks its fixed texts, its two check
// boxes and its closing. The boxes work on two values of LeagueConst, and a click also writes them
// to "Constant.Tqk", so the tests compare memory with the bytes on disk. Shared state is reset
// before and after each test because LeagueConst is global. Two tests use a card directly, with
// Form_Load called by hand where the boxes matter; the last one goes through ShowHotKeys and its
// modal loop.
class HotKeys : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The reset comes before the build, since afterwards it could undo what the builder set.
        ResetSharedState();
        tnxtest::LeagueBuilder().teams(2).positions(3).weeks(1).build();
    }
    void TearDown() override { ResetSharedState(); }

    // The little-endian 16-bit value at `offset` of "Constant.Tqk".
    static int stored(int offset)
    {
        // The file is read anew on each call, so a click is seen only if it was written at once.
        const QByteArray bytes = fileBytes("Constant.Tqk");
        // A file too short for both bytes gives -1, which matches none of the 0 and 1 values
        // expected here.
        if (bytes.size() < offset + 2)
            return -1;
        // Each byte goes through uint8_t because a plain char may be signed and would spread its
        // sign over the high byte. The shift binds before the OR: bytes 01 00 give 1.
        return static_cast<int16_t>(static_cast<uint8_t>(bytes[offset]) | static_cast<uint8_t>(bytes[offset + 1]) << 8);
    }

    tnxtest::TempLeagueFolder folder;
    tnxtest::MessageScript msgs;
};

TEST_F(HotKeys, TextsAndColourLegend)
{
    frmHotKeys card;
    // Texts are compared character by character, double spaces included.
    EXPECT_EQ(card.Label1->text(),
        "Here are some special keys you can use while you Enter Scores. Set values from the Configure Tenvora menu.");
    const std::pair<QString, QString> keys[] = {
        {"B", "Press the letter B to enter a Blind score. Scores only count for the teams."},
        {"V", "Press the letter V to enter a  vacant score as set up set in the configuration"},
        {"A", "Press the letter A to toggle a bowler from a regular bowler to a Pacer"},
        {"P", "Press the letter P for prebowl, and they are not eligible for high games"},
        {"ESC", "Total all scores and sets cursor on the OK button"},
        {"F5", "Get Lineup for for either team, or add a new sub"},
        {"F3", "Brings up a Handicap Calculator or press the calculator icon"},
    };
    // The bound comes from the form, so the table above needs an entry for each of its keys; the
    // same holds for the lines and colours below.
    for (int i = 0; i < frmHotKeys::kKeys; ++i) {
        EXPECT_EQ(card.KeyName[static_cast<size_t>(i)]->text(), keys[i].first);
        EXPECT_EQ(card.KeyText[static_cast<size_t>(i)]->text(), keys[i].second);
    }
    const QString lines[] = {
        "Page Up, Page Down, Home End  Up Arrow, Down Arrow, Left Arrow and Right Arrow will let you scroll through "
        "data "
        "entry fields",
        "Use the Enter key after each entry or turn the turbo key on",
        "Blind and vacant scores are preceeded by a - sign ie -150",
        "This screen may be brought up at any time  by clicking on the help menu while entering scores",
    };
    for (int i = 0; i < frmHotKeys::kLines; ++i)
        EXPECT_EQ(card.Line[static_cast<size_t>(i)]->text(), lines[i]);
    EXPECT_EQ(card.Label2->text(), "Color description");
    const std::pair<QString, QColor> colours[] = {{"Won", QColor(255, 255, 0)}, {"Lost", QColor(255, 255, 255)},
        {"Tie", QColor(128, 255, 128)}, {"Cursor", QColor(192, 255, 255)}};
    for (int i = 0; i < frmHotKeys::kColours; ++i) {
        const QLabel* swatch = card.Colour[static_cast<size_t>(i)];
        EXPECT_EQ(swatch->text(), colours[i].first);
        EXPECT_EQ(swatch->palette().color(QPalette::Window), colours[i].second);
        // Without this a label does not paint its Window colour, and the palette check alone would
        // not notice.
        EXPECT_TRUE(swatch->autoFillBackground());
    }
    EXPECT_EQ(card.Check1->text(), "Hide Screen");
    EXPECT_EQ(card.Check2->text(), "Turn on the Turbo key and Tenvora will press Enter for you");
    EXPECT_EQ(card.Command1->text(), "&OK");
    EXPECT_EQ(card.Check2->accessibleName(), card.Check2->text());
}

TEST_F(HotKeys, BoxesShowAndWriteTheConfigurationAtOnce)
{
    // The last field is the value left in LeagueConst once the form has loaded.
    struct Case {
        int16_t hide, turbo;
        bool hideShown, turboShown;
        int16_t hideAfterLoad;
    };
    // Only 1 counts as on. A stored 7 or -1 shows the first box clear and is set to 0 in memory,
    // and a turbo value of 2 shows the second box clear.
    const Case cases[] = {
        {0, 0, false, false, 0}, {1, 1, true, true, 1}, {7, 2, false, false, 0}, {-1, 0, false, false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hide);
        LeagueConst.HideHotKeys = c.hide;
        LeagueConst.TurboKey = c.turbo;
        frmHotKeys card;
        card.Form_Load();
        EXPECT_EQ(card.Check1->isChecked(), c.hideShown);
        EXPECT_EQ(card.Check2->isChecked(), c.turboShown);
        EXPECT_EQ(LeagueConst.HideHotKeys, c.hideAfterLoad);
    }

    LeagueConst.HideHotKeys = 0;
    LeagueConst.TurboKey = 0;
    frmHotKeys card;
    card.Form_Load();
    // Both values are 0 in memory at this point. Two clicks on each box must bring the file back
    // to exactly these bytes.
    const QByteArray before = fileBytes("Constant.Tqk");
    card.Check1->click();
    EXPECT_EQ(LeagueConst.HideHotKeys, 1);
    // The hide value is at offset 634 and the turbo value just before it at 632, so each check
    // also shows that the neighbour was not overwritten.
    EXPECT_EQ(stored(634), 1);
    EXPECT_EQ(stored(632), 0);
    card.Check2->click();
    EXPECT_EQ(LeagueConst.TurboKey, 1);
    EXPECT_EQ(stored(632), 1);
    card.Check1->click();
    card.Check2->click();
    EXPECT_EQ(stored(634), 0);
    EXPECT_EQ(stored(632), 0);
    // Nothing else of the record moved.
    EXPECT_EQ(fileBytes("Constant.Tqk"), before);
    EXPECT_TRUE(msgs.prompts().isEmpty());
}

TEST_F(HotKeys, EscAndOkCloseTheCard)
{
    // A new script for each pass keeps the pending count of one way out apart from the other.
    for (const bool esc : {true, false}) {
        SCOPED_TRACE(esc ? "Esc" : "OK");
        tnxtest::ModalScript modal;
        // Starts false, so the check after the dialog also fails if the handler never ran.
        bool centred = false;
        modal.expect("frmHotKeys", [&](QDialog& d) {
            auto& card = static_cast<frmHotKeys&>(d);
            // manhattanLength adds the horizontal and vertical distance, so being off by 2 each
            // way still passes. The small allowance covers the rounding of the centre points.
            centred = card.screen()
                && (card.geometry().center() - card.screen()->availableGeometry().center()).manhattanLength() <= 4;
            if (esc)
                QTest::keyClick(&card, Qt::Key_Escape);
            else
                card.Command1->click();
        });
        ShowHotKeys();
        // Nothing pending means that the card really was shown and handled.
        EXPECT_EQ(modal.pending(), 0);
        EXPECT_TRUE(centred);
    }
}

} // namespace
