// The report pages as pictures for the league-standings site, without a window: the upload
// address and its refusal, the pictures' names, sizes, pixels and numbering, the removal that
// spares other pictures, and the login kept in the configuration and the keyring.
#include "editor/StandingsUpload.h"

#include "core/Constants.h"
#include "core/InstallSettings.h"
#include "core/State.h"
#include "platform/Shell.h"
#include "support/FileBytes.h"
#include "support/MemoryPasswordStore.h"
#include "support/MessageScript.h"
#include "support/TempLeagueFolder.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <gif_lib.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// A document of `pages` pages, one line each, in the editor's page.
void fillPages(plat::TextDocument& doc, int pages)
{
    // The form feed goes between pages and not after the last one, so 3 pages carry 2 form feeds.
    // The count check below proves the split.
    QByteArray text;
    for (int p = 1; p <= pages; ++p)
        text += (p > 1 ? "\f" : "") + QByteArray("Team standings page ") + QByteArray::number(p) + "\r\n";
    // A failed ASSERT in a helper returns from the helper only. The calling test runs on, with
    // whatever the document then holds.
    ASSERT_TRUE(doc.load(text, plat::DocFormat::Text));
    ASSERT_EQ(doc.pageCount(), pages);
}

// A GIF file decoded by giflib itself: its first frame through its palette.
QImage readGif(const QString& path)
{
    // The result is a null image when the file cannot be opened or decoded, so callers must check
    // isNull() before they compare pixels.
    int error = 0;
    const QByteArray name = QFile::encodeName(path);
    GifFileType* gif = DGifOpenFileName(name.constData(), &error);
    if (!gif)
        return {};
    QImage image;
    if (DGifSlurp(gif) == GIF_OK && gif->ImageCount >= 1) {
        const SavedImage& frame = gif->SavedImages[0];
        // A frame's own palette takes precedence over the file's shared one, as the GIF format has
        // it.
        const ColorMapObject* map = frame.ImageDesc.ColorMap ? frame.ImageDesc.ColorMap : gif->SColorMap;
        // The image takes the size of the GIF's screen while the loops run over the frame, and the
        // frame's offset is not applied. The reading therefore expects one frame that starts at
        // the top left corner and covers the whole picture.
        image = QImage(gif->SWidth, gif->SHeight, QImage::Format_RGB32);
        for (int y = 0; y < frame.ImageDesc.Height; ++y)
            for (int x = 0; x < frame.ImageDesc.Width; ++x) {
                // After the decoding the raster holds one palette index per pixel, row by row. In
                // a picture 816 wide, pixel (3, 2) is at index 2 * 816 + 3 = 1635.
                const GifColorType c = map->Colors[frame.RasterBits[y * frame.ImageDesc.Width + x]];
                image.setPixel(x, y, qRgb(c.Red, c.Green, c.Blue));
            }
    }
    // Closing frees the frames and palettes that giflib holds. By now the colours have been copied
    // into the image, which outlives the file.
    DGifCloseFile(gif, &error);
    return image;
}

// Lists the current directory, so the league folder must be the current one. The name filter
// ignores case, which is why "*.gif" finds "Page1.Gif". The sorting is by characters: Page1.Gif,
// Page10.Gif, Page2.Gif.
QStringList pictures()
{
    QStringList names = QDir::current().entryList({QStringLiteral("*.gif")}, QDir::Files);
    names.sort();
    return names;
}

// Each test starts from reset shared state, an installation file in its own folder, and shell
// hooks that record addresses in `opened` where a browser would otherwise start.
class StandingsUploadTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        ResetSharedState();
        ini = folder.filePath(QStringLiteral("Installation.ini"));
        setSite(QStringLiteral("https://standings.example/update.php?"));
        plat::setShellHooks({[this](const QUrl& u) {
                                 opened.push_back(u);
                                 return true;
                             },
                             {}});
    }
    void TearDown() override
    {
        // The hooks hold a pointer to this fixture, so they must be taken out before it is
        // destroyed.
        plat::setShellHooks({});
        UseInstallationIni(QString());
    }
    // Can be called again within a test to change the upload address. The file is written first
    // and then named to the settings, so that they find the new contents. An empty address leaves
    // the UploadUrl key present without a value.
    void setSite(const QString& uploadUrl)
    {
        writeFileBytes(ini, "[Standings]\nSiteName=Bowl Results\nUploadUrl=" + uploadUrl.toUtf8()
                                + "\nLocalLeagueCode=0777\n");
        UseInstallationIni(ini);
    }

    tnxtest::TempLeagueFolder folder;
    tnxtest::MessageScript msgs;
    QString ini;
    std::vector<QUrl> opened;
};

} // namespace

TEST_F(StandingsUploadTest, TheAddressCarriesThePaddedCodeAndTheEncodedPassword)
{
    struct Case {
        int code;
        QString password;
        const char* query;
    };
    // The code is padded to four digits and a longer one is not cut. The password loses its
    // trailing blanks and ends at a null character, so "zz" is dropped. Its special characters are
    // encoded, since a bare "&" would end the parameter and a bare "#" would start the fragment.
    const Case cases[] = {
        {42, QStringLiteral("abc         "), "league=0042&password=abc&submit=1&action=authenticate"},
        {12345, QStringLiteral("abc"), "league=12345&password=abc&submit=1&action=authenticate"},
        {0, QString(), "league=0000&password=&submit=1&action=authenticate"},
        {7, QStringLiteral("a&b c"), "league=0007&password=a%26b%20c&submit=1&action=authenticate"},
        {7, QStringLiteral("x=1#y") + QChar(u'\0') + QStringLiteral("zz"), "league=0007&password=x%3D1%23y&submit=1&action=authenticate"},
    };
    for (const Case& c : cases) {
        LeagueConst.SiteLeagueCode = static_cast<int16_t>(c.code);
        LeagueConst.SitePassword = c.password;
        EXPECT_EQ(BuildUploadUrl(), "https://standings.example/update.php?" + QString::fromLatin1(c.query));
        // Building the address also leaves it in ShellTarget, which is shared state.
        EXPECT_EQ(ShellTarget, BuildUploadUrl());
    }
    EXPECT_EQ(PaddedLeagueCode(42), "0042");
    EXPECT_EQ(PaddedLeagueCode(12345), "12345");
}

TEST_F(StandingsUploadTest, AnUploadPageThatIsNotHttpsIsNotOpenedAndTheUserIsToldWhy)
{
    // Code and password are both filled in, so the address is the only reason left for a refusal.
    LeagueConst.SiteLeagueCode = 42;
    LeagueConst.SitePassword = QStringLiteral("abc");
    setSite(QStringLiteral("http://standings.example/update.php?"));
    EXPECT_FALSE(UploadPage(1));
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(msgs.lastPrompt(),
              "The upload page of Bowl Results is not opened: its address does not start with https://.\r\n"
              "The site takes the league's password in its address, which must not travel unencrypted.\r\n"
              "The address is a setting of the installation (Installation.ini).");

    // An upload page that is not set says so, as the Internet menu does.
    setSite(QString());
    EXPECT_FALSE(UploadPage(1));
    EXPECT_TRUE(opened.empty());
    EXPECT_TRUE(msgs.lastPrompt().startsWith("No address is set for the upload page of Bowl Results."));

    // Shipped empty, the site's name is still readable in the menus.
    writeFileBytes(ini, "[Standings]\nSiteName=\n");
    UseInstallationIni(ini);
    EXPECT_EQ(StandingsSiteName(), "League Standings");
}

TEST_F(StandingsUploadTest, PicturesAreNumberedOnAcrossReportsAndAtMostTenPagesAreMade)
{
    plat::TextDocument doc;
    fillPages(doc, 11);
    // A report over the limit is refused whole: it is not cut down to its first ten pages, and the
    // count stays at 0.
    EXPECT_EQ(ConvertRtf(doc), 0);
    EXPECT_EQ(msgs.prompts(), QStringList{"10 pages is the maximum number of pages that can be uploaded to Bowl Results"});
    EXPECT_TRUE(pictures().isEmpty());
    EXPECT_EQ(GifCount, 0);

    fillPages(doc, 10);
    EXPECT_EQ(ConvertRtf(doc), 10);
    QStringList ten;
    for (int n = 1; n <= 10; ++n) {
        ten << UploadPictureName(n);
        EXPECT_TRUE(UploadPicturePresent(n)) << n;
    }
    // The names were collected in number order, but pictures() sorts by characters and puts
    // Page10.Gif before Page2.Gif. Both lists need the same order to compare equal.
    ten.sort();
    EXPECT_EQ(pictures(), ten);
    EXPECT_EQ(GifPath, "Page10.Gif");
    // The clipboard holds the last page's picture.
    EXPECT_EQ(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32), UploadPageImage(doc, 9));
    // The removal returns how many files it deleted and sets the count to 0, so the next report
    // starts again at Page1.Gif.
    EXPECT_EQ(RemoveGif(), 10);
    EXPECT_EQ(GifCount, 0);

    // A second report without a removal numbers on from the first.
    fillPages(doc, 3);
    ConvertRtf(doc);
    fillPages(doc, 2);
    ConvertRtf(doc);
    EXPECT_EQ(pictures(), (QStringList{"Page1.Gif", "Page2.Gif", "Page3.Gif", "Page4.Gif", "Page5.Gif"}));
    // The count runs on as 3 + 2 = 5. It is the number of the last picture made, not the size of
    // the last report.
    EXPECT_EQ(GifCount, 5);
    // The one message is still that of the eleven pages. The later conversions added none.
    EXPECT_EQ(msgs.prompts().size(), 1);
}

TEST_F(StandingsUploadTest, APictureHasItsPagesSizeAndExactPixels)
{
    plat::TextDocument doc;
    fillPages(doc, 1);
    struct Case {
        bool landscape;
        int width;
        int height;
    };
    // Paper is measured in twips, 1440 to the inch, and drawn at 96 pixels to the inch, so 15
    // twips make a pixel: 12240 / 15 = 816 and 15840 / 15 = 1056.
    for (const Case c : {Case{false, 816, 1056}, Case{true, 1056, 816}}) {
        plat::RtfPage page = doc.page();
        page.paperWidth = c.landscape ? 15840 : 12240;
        page.paperHeight = c.landscape ? 12240 : 15840;
        page.landscape = c.landscape;
        doc.setPage(page);
        // Without this the second round would number on to Page2.Gif, and the check would read the
        // portrait picture again.
        RemoveGif();
        ASSERT_EQ(ConvertRtf(doc), 1);
        const QImage read = readGif(folder.filePath("Page1.Gif"));
        ASSERT_FALSE(read.isNull());
        EXPECT_EQ(read.size(), QSize(c.width, c.height));
        const QImage drawn = UploadPageImage(doc, 0);
        // The comparison covers the format as well as the pixels, so UploadPageImage has to
        // deliver RGB32 as readGif does. It also proves that the palette lost no colour.
        EXPECT_EQ(read, drawn);
        // The page's text is there: not a blank sheet.
        bool ink = false;
        // The first 200 rows are enough, because the single line of text stands at the top of the
        // page.
        for (int y = 0; y < 200 && !ink; ++y)
            for (int x = 0; x < read.width() && !ink; ++x)
                ink = read.pixel(x, y) != qRgb(255, 255, 255);
        EXPECT_TRUE(ink);
    }
    // Written through a temporary file: nothing else is left in the folder.
    EXPECT_EQ(folder.dir().entryList(QDir::Files | QDir::Hidden).filter(".gif", Qt::CaseInsensitive),
              QStringList{"Page1.Gif"});
}

TEST_F(StandingsUploadTest, TheRemovalTakesOnlyTheNumberedPictures)
{
    for (const char* name : {"Page1.Gif", "PAGE2.GIF", "page12.gif", "Logo.gif", "Page.Gif", "Page1a.Gif",
                             "MyPage1.Gif", "Page3.Gif.bak"})
        writeFileBytes(folder.filePath(QString::fromLatin1(name)), "x");
    // The count is set to 4 although three files qualify. The removal goes by the names in the
    // folder, in any case of letters and past number 10, and not by the count.
    GifCount = 4;
    UploadPageNo = 2;
    EXPECT_EQ(RemoveGif(), 3);
    QStringList left = folder.dir().entryList(QDir::Files);
    left.removeAll(QStringLiteral("Installation.ini"));
    left.sort();
    EXPECT_EQ(left, (QStringList{"Logo.gif", "MyPage1.Gif", "Page.Gif", "Page1a.Gif", "Page3.Gif.bak"}));
    EXPECT_EQ(GifCount, 0);
    EXPECT_EQ(UploadPageNo, 0);
}

TEST_F(StandingsUploadTest, TheLoginKeepsThePasswordInTheKeyringOnly)
{
    MemoryPasswordStore::Contents keyring;
    // The store works on `keyring`, so the test can read what was stored and put entries in
    // directly.
    tnx::setPasswordStore(std::make_unique<MemoryPasswordStore>(keyring));
    LeagueConst.SiteLeagueCode = 42;
    EXPECT_EQ(LoginAtStart().code, "0042");

    ASSERT_TRUE(StoreLogin(QStringLiteral("0042"), QStringLiteral("secret")));
    EXPECT_EQ(LeagueConst.SiteLeagueCode, 42);
    // In memory the password is filled with blanks to 12 characters, while the keyring gets it
    // without them.
    EXPECT_EQ(LeagueConst.SitePassword, "secret      ");
    EXPECT_EQ(keyring.entries[LeaguePasswordKey()], "secret");
    // Bytes 1028 to 1039 of the file are the 12 characters of the password. They stay blank even
    // after a login was stored.
    EXPECT_EQ(fileBytes(folder.filePath("Constant.Tqk")).mid(1028, 12), QByteArray(12, ' '));

    // A code that is empty or no number is 0.
    for (const char* code : {"", "ab", " "}) {
        ASSERT_TRUE(StoreLogin(QString::fromLatin1(code), QStringLiteral("secret")));
        EXPECT_EQ(LeagueConst.SiteLeagueCode, 0) << code;
    }

    // Started "Local", the login shows the local installation's code and its kept password.
    keyring.entries[StandingsLocalPasswordKey()] = QStringLiteral("local9");
    StartedLocal = true;
    // 0777 is the LocalLeagueCode that setSite wrote to the installation file. The league's own
    // code is 0 at this point.
    EXPECT_EQ(LoginAtStart().code, "0777");
    EXPECT_EQ(LoginAtStart().password, "local9");
    // The store refers to the local `keyring`, so another one takes its place before that variable
    // ends.
    tnx::setPasswordStore(std::make_unique<MemoryPasswordStore>(idleKeyring()));
}
