// The document editor's upload and web utilities menus: making the pictures with and without the
// instructions, their items from one opening to the next, Esc and the close box, uploading a page,
// the site's addresses, and the login dialog from the keyboard.
#include "editor/ui/frmTenvoraNxEditor.h"

#include "core/Constants.h"
#include "core/InstallSettings.h"
#include "core/State.h"
#include "editor/PrintSettings.h"
#include "editor/StandingsUpload.h"
#include "editor/ui/frmBowlpswrd.h"
#include "platform/Shell.h"
#include "platform/ui/TextControl.h"
#include "support/FileBytes.h"
#include "support/MemoryPasswordStore.h"
#include "support/MessageScript.h"
#include "support/TempLeagueFolder.h"
#include "support/ui/ModalScript.h"
#include "support/ui/TypeKeys.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// The menu captions are looked up with this name in them, so it must stay the same as the SiteName
// written in SetUp.
const QString kSite = QStringLiteral("Bowl Results");

// The tests drive the real editor window over a folder of their own. Browser calls end in `opened`
// and passwords in `keyring`, so nothing leaves the test.
class UploadWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        ResetSharedState();
        LeagueConst.PrintIniState = 2;
        PrintoutNo = 23;
        ReportIsText = -1;
        // Three pages are the default. A test that needs another number calls report() again
        // before SetupEditor loads the file.
        report(3);
        PrintIniRec rec {};
        SetPrintIniDefaults(rec, 23, 8);
        ASSERT_TRUE(WritePrintIniRecord(23, rec));
        const QString ini = folder.filePath(QStringLiteral("Installation.ini"));
        // No address is given for the registration page, and one of the tests relies on that gap.
        writeFileBytes(ini, "[Standings]\nSiteName=Bowl Results\nHomeUrl=https://standings.example/\n"
                            "UploadUrl=https://standings.example/update.php?\nLocalLeagueCode=0777\n");
        UseInstallationIni(ini);
        plat::setShellHooks({[this](const QUrl& u) {
                                 opened.push_back(u);
                                 return true;
                             },
                             {}});
        tnx::setPasswordStore(std::make_unique<MemoryPasswordStore>(keyring));
    }
    void TearDown() override
    {
        plat::setShellHooks({});
        UseInstallationIni(QString());
        // The store set in SetUp refers to this fixture's `keyring`, so it is replaced before the
        // fixture is destroyed. The hooks above hold a pointer to the fixture for the same reason
        // to be cleared.
        tnx::setPasswordStore(std::make_unique<MemoryPasswordStore>(idleKeyring()));
    }
    // The report buffer with `pages` pages.
    void report(int pages)
    {
        QByteArray text;
        for (int p = 1; p <= pages; ++p)
            text += (p > 1 ? "\f" : "") + QByteArray("Lions     12  page ") + QByteArray::number(p) + "\r\n";
        // Overwrites the earlier report. An editor that is already open keeps the document it has
        // loaded.
        writeFileBytes(folder.filePath("Screen.Txt"), text);
    }
    static QAction* upload(frmTenvoraNxEditor& editor, int n) { return editor.uploadPageItem(n); }
    static QAction* create(frmTenvoraNxEditor& editor)
    {
        // The item is found by its full caption, site name included, so a change of either shows
        // up as a failing lookup.
        return editor.item(QStringLiteral("Upload|&Create Files For Uploading To ") + kSite);
    }
    static QStringList shownPages(frmTenvoraNxEditor& editor)
    {
        QStringList shown;
        // An action's visibility does not depend on its menu being open, so the items can be
        // listed at any time. The numbers run from 1 to 10, one for each page that can be
        // uploaded.
        for (int n = 1; n <= 10; ++n)
            if (upload(editor, n)->isVisible())
                shown << QString::number(n);
        return shown;
    }
    static QStringList pictures()
    {
        // The filter ignores case, so it finds "Page1.Gif" and "Logo.gif" alike. The league folder
        // must be the current directory.
        QStringList names = QDir::current().entryList({QStringLiteral("*.gif")}, QDir::Files);
        names.sort();
        return names;
    }

    tnxtest::TempLeagueFolder folder;
    tnxtest::ModalScript modal;
    tnxtest::MessageScript msgs;
    MemoryPasswordStore::Contents keyring;
    std::vector<QUrl> opened;
};

} // namespace

TEST_F(UploadWindow, TenPagesMakeTenPicturesEscKeepsThemAndTheCloseBoxRemovesThem)
{
    report(10);
    // A picture that is not a numbered page. It is counted in the totals below and must outlast
    // the removal.
    writeFileBytes(folder.filePath("Logo.gif"), "GIF89a");
    {
        frmTenvoraNxEditor editor;
        ASSERT_TRUE(editor.SetupEditor());
        editor.show();
        EXPECT_EQ(editor.mnuUpload->title(), "&Upload to Bowl Results");
        EXPECT_EQ(editor.mnuWebUtilities->title(), "&Bowl Results Utilities");
        // Before any picture is made the first item stands alone and disabled, so the menu is not
        // empty.
        EXPECT_EQ(shownPages(editor), QStringList {"1"});
        EXPECT_FALSE(upload(editor, 1)->isEnabled());
        EXPECT_EQ(upload(editor, 10)->text(), "Upload Page &10 to Bowl Results");

        create(editor)->trigger();
        // The instructions come first and the summary second. Both are shown only while the
        // instructions are not hidden.
        EXPECT_EQ(msgs.prompts(), (QStringList {UploadInstructions(), UploadSummary()}));
        EXPECT_TRUE(msgs.prompts().value(1).startsWith("10 File(s) have been created to upload to Bowl Results\r\n"));
        EXPECT_TRUE(msgs.prompts().value(0).startsWith("Files are created and ready to upload to Bowl Results. "));
        EXPECT_TRUE(editor.mnuUpload->isVisible()); // the pop-up at the mouse
        // The pop-up is taken down by hand, so that the Esc further on is tried on the window
        // alone.
        editor.mnuUpload->hide();
        EXPECT_EQ(shownPages(editor), (QStringList {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}));
        EXPECT_TRUE(upload(editor, 1)->isEnabled());
        // Ten pages and the logo make 11.
        EXPECT_EQ(pictures().size(), 11);
        EXPECT_EQ(ProgressCount, 0); // the progress bar is hidden again

        QTest::keyClick(editor.TXTextControl1, Qt::Key_Escape);
        EXPECT_FALSE(editor.isVisible());
    }
    // Checked after the block has ended, so neither the Esc nor the destruction of the window has
    // removed a picture.
    EXPECT_EQ(pictures().size(), 11);

    // The next opening shows their items again; its close box removes them, the logo stays.
    frmTenvoraNxEditor again;
    ASSERT_TRUE(again.SetupEditor());
    again.show();
    // The new window has made no pictures itself. It takes its items from those left by the first
    // one.
    EXPECT_EQ(shownPages(again).size(), 10);
    EXPECT_TRUE(upload(again, 1)->isEnabled());
    // close() takes the way of the close box, which removes the numbered pictures where Esc kept
    // them.
    EXPECT_TRUE(again.close());
    EXPECT_FALSE(again.isVisible());
    EXPECT_EQ(pictures(), QStringList {"Logo.gif"});
    EXPECT_EQ(GifCount, 0);
    EXPECT_TRUE(QFile::exists(folder.filePath("Screen.Rtf")));
}

TEST_F(UploadWindow, HiddenInstructionsShowNothingAfterThePicturesAndTheMarkIsKeptAtTheClosing)
{
    report(11);
    frmTenvoraNxEditor editor;
    ASSERT_TRUE(editor.SetupEditor());
    editor.show();
    QAction* hide = editor.item(QStringLiteral("Utilities|&Hide Popup Instructions"));
    // The caption lookup may find nothing, and the lines below use the pointer.
    ASSERT_NE(hide, nullptr);
    EXPECT_FALSE(hide->isChecked());
    hide->trigger();
    EXPECT_TRUE(hide->isChecked());
    // The mark is kept as -1 for on and 0 for off.
    EXPECT_EQ(LeagueConst.HideUploadHelp, -1);

    // Eleven pages: the one message of the limit, no picture, every upload item hidden.
    create(editor)->trigger();
    // Hiding the instructions does not silence the limit: this message tells why there are no
    // pictures.
    EXPECT_EQ(msgs.prompts(),
              QStringList {"10 pages is the maximum number of pages that can be uploaded to Bowl Results"});
    EXPECT_TRUE(shownPages(editor).isEmpty());
    EXPECT_TRUE(pictures().isEmpty());
    EXPECT_FALSE(editor.mnuUpload->isVisible());

    // Two pages: no message and no pop-up.
    msgs.forgetShown();
    // The text goes straight into the open document, past Screen.Txt. The one form feed makes it
    // two pages.
    editor.editor().document().load("One\r\n\fTwo\r\n", plat::DocFormat::Text);
    create(editor)->trigger();
    EXPECT_TRUE(msgs.prompts().isEmpty());
    EXPECT_FALSE(editor.mnuUpload->isVisible());
    EXPECT_EQ(shownPages(editor), (QStringList {"1", "2"}));

    // File Exit removes the pictures; the closing keeps the mark with the configuration.
    editor.item(QStringLiteral("File|E&xit"))->trigger();
    EXPECT_TRUE(pictures().isEmpty());
    // The mark in memory is cleared before loading, so the -1 found afterwards can only have come
    // from the file.
    LeagueConst.HideUploadHelp = 0;
    ASSERT_TRUE(LoadConstants());
    EXPECT_EQ(LeagueConst.HideUploadHelp, -1);
    // This window is not set up with a report: the menu takes the mark from the loaded
    // configuration when the window is created.
    frmTenvoraNxEditor again;
    EXPECT_TRUE(again.item(QStringLiteral("Utilities|&Hide Popup Instructions"))->isChecked());
}

TEST_F(UploadWindow, UploadingAPagePutsItsPathOnTheClipboardAndOpensTheSignedInPage)
{
    LeagueConst.SiteLeagueCode = 42;
    // The password is filled with blanks to 12 characters, as it is kept in memory. The address
    // below must not contain them.
    LeagueConst.SitePassword = QStringLiteral("a&b c       ");
    // Keeps the creation free of messages and of the pop-up, so the prompts checked later belong
    // to the upload.
    LeagueConst.HideUploadHelp = -1;
    frmTenvoraNxEditor editor;
    ASSERT_TRUE(editor.SetupEditor());
    editor.show();
    create(editor)->trigger();
    ASSERT_EQ(shownPages(editor), (QStringList {"1", "2", "3"}));

    upload(editor, 2)->trigger();
    // The clipboard gets the absolute path with the platform's own separators, ready to be pasted
    // into a file dialog.
    const QString path = QDir::toNativeSeparators(QDir(folder.path()).absoluteFilePath("Page2.Gif"));
    EXPECT_EQ(QApplication::clipboard()->text(), path);
    EXPECT_EQ(UploadPageNo, 2);
    EXPECT_TRUE(upload(editor, 2)->isChecked());
    ASSERT_EQ(opened.size(), 1u);
    // The encoded form is asked for, because the default one shows %20 as a blank and would hide
    // how the password was encoded.
    EXPECT_EQ(opened[0].toString(QUrl::FullyEncoded),
              "https://standings.example/update.php?league=0042&password=a%26b%20c&submit=1&action=authenticate");
    // The message appears although the instructions are hidden, since the user needs to know what
    // is on the clipboard.
    EXPECT_TRUE(msgs.lastPrompt().contains("The path of the picture of page 2 is on the clipboard:\r\n" + path));
    EXPECT_EQ(msgs.lastTitle(), "Upload Page 2");

    // The home page opens; the registration page is not set and says so.
    editor.item(QStringLiteral("Utilities|Visit &Bowl Results Home Page"))->trigger();
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[1].toString(), "https://standings.example/");
    editor.item(QStringLiteral("Utilities|&Register Your League to Bowl Results"))->trigger();
    // Still two addresses: a page without an address opens nothing and only gives the message.
    EXPECT_EQ(opened.size(), 2u);
    EXPECT_TRUE(msgs.lastPrompt().startsWith("No address is set for the registration page of Bowl Results."));

    // Item 14 removes the pictures and resets the items.
    editor.item(QStringLiteral("Upload|&Reset Menu and Remove Gif Files"))->trigger();
    EXPECT_TRUE(pictures().isEmpty());
    EXPECT_EQ(shownPages(editor), QStringList {"1"});
    // The menu is back to how it was before the creation: one item, disabled and without a tick.
    EXPECT_FALSE(upload(editor, 1)->isEnabled());
    EXPECT_FALSE(upload(editor, 2)->isChecked());
    EXPECT_EQ(UploadPageNo, 0);
}

TEST_F(UploadWindow, TheLoginKeepsCodeAndPasswordFromTheKeyboardAndCancelChangesNothing)
{
    LeagueConst.SiteLeagueCode = 42;
    // Puts the code 42 in the file as well as in memory before the login is opened.
    ASSERT_TRUE(SaveConstants());
    frmTenvoraNxEditor editor;
    ASSERT_TRUE(editor.SetupEditor());
    editor.show();
    QAction* login = editor.item(QStringLiteral("Utilities|&Add/Modify Password for Bowl Results"));
    ASSERT_NE(login, nullptr);

    // The script is registered before the trigger, because the login is modal and blocks until the
    // script has closed it.
    modal.expect("frmBowlpswrd", [](QDialog& d) {
        auto& f = static_cast<frmBowlpswrd&>(d);
        EXPECT_EQ(f.windowTitle(), "Login");
        EXPECT_EQ(f.txtLeagueCode->text(), "0042");
        EXPECT_EQ(f.txtLeagueCode->maxLength(), 4);
        EXPECT_EQ(f.txtPassword->maxLength(), 11);
        EXPECT_EQ(f.txtPassword->echoMode(), QLineEdit::Password);
        f.activateWindow();
        // Keys typed into the application go to the widget with the focus, and there is none until
        // the window is active.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&f));
        // Focus that arrives by Tab selects the box's text. The box already holds its four
        // characters, so without the selection the new digits would not fit.
        f.txtLeagueCode->setFocus(Qt::TabFocusReason);
        // Enter moves on and is swallowed; the boxes select their text; the last Enter presses OK.
        tnxtest::typeFast(QStringLiteral("0043\rsecret\r\r"));
    });
    login->trigger();
    EXPECT_EQ(modal.pending(), 0);
    EXPECT_EQ(LeagueConst.SiteLeagueCode, 43);
    EXPECT_EQ(keyring.entries[LeaguePasswordKey()], "secret");
    // Only the code reaches the configuration file. The 12 bytes of the password stay blank.
    EXPECT_EQ(fileBytes(folder.filePath("Constant.Tqk")).mid(1028, 12), QByteArray(12, ' '));
    // The whole file is kept for comparison, so the checks after each Cancel notice a change in
    // any byte.
    const QByteArray before = fileBytes(folder.filePath("Constant.Tqk"));

    // Up goes back to the code box; Esc is Cancel and changes nothing.
    modal.expect("frmBowlpswrd", [](QDialog& d) {
        auto& f = static_cast<frmBowlpswrd&>(d);
        EXPECT_EQ(f.txtPassword->text(), "secret");
        f.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&f));
        f.txtPassword->setFocus(Qt::TabFocusReason);
        // The text is selected by the Tab focus, so "other" replaces the kept password. Cancel
        // then has a real change to discard.
        tnxtest::typeFast(QStringLiteral("other"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
        EXPECT_EQ(QApplication::focusWidget(), f.txtLeagueCode);
        // The "9" replaces the code before \x1b, the Esc key, closes the login. Both boxes
        // therefore differ from what is stored.
        tnxtest::typeFast(QStringLiteral("9\x1b"));
    });
    login->trigger();
    EXPECT_EQ(LeagueConst.SiteLeagueCode, 43);
    EXPECT_EQ(keyring.entries[LeaguePasswordKey()], "secret");
    // Equal bytes show that Cancel saved nothing, while the two checks above cover the memory and
    // the keyring.
    EXPECT_EQ(fileBytes(folder.filePath("Constant.Tqk")), before);

    // Started "Local", it shows the local installation's login; the Cancel button closes it.
    StartedLocal = true;
    // The local password has its own key in the keyring, so the league's "secret" stays beside it.
    // The code 0777 comes from LocalLeagueCode in the installation file.
    keyring.entries[StandingsLocalPasswordKey()] = QStringLiteral("local9");
    modal.expect("frmBowlpswrd", [](QDialog& d) {
        auto& f = static_cast<frmBowlpswrd&>(d);
        EXPECT_EQ(f.txtLeagueCode->text(), "0777");
        EXPECT_EQ(f.txtPassword->text(), "local9");
        f.cmdCancel->click();
    });
    login->trigger();
    // Closing the local login with its button leaves the league's configuration untouched, just as
    // Esc did.
    EXPECT_EQ(fileBytes(folder.filePath("Constant.Tqk")), before);
    EXPECT_EQ(modal.pending(), 0);
}
