/*
 * Turns the pages of a report into numbered GIF pictures in the current folder and then leads the
 * user through sending them, one page at a time, by way of the browser. The steps share global
 * state: ConvertRtf counts GifCount up and names each picture from it, and RemoveGif sets it back
 * so that numbering starts again at 1. UploadPage puts the picture's path on the clipboard, checks
 * the address, and only then has BuildUploadUrl join the login to it in ShellTarget. That login is
 * what StoreLogin last put into LeagueConst.
 */
#include "editor/StandingsUpload.h"

#include "core/Constants.h"
#include "core/InstallSettings.h"
#include "core/State.h"
#include "core/UiServices.h"
#include "platform/Files.h"
#include "platform/Gif.h"
#include "platform/Messages.h"
#include "platform/PasswordStore.h"

#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>
#include <QRegularExpression>
#include <QUrl>

#include <algorithm>
#include <cmath>

namespace {

constexpr double kTwipsPerPixel = 15;

QString lines(const QStringList& parts)
{
    return parts.join(QStringLiteral("\r\n"));
}

// Text from the first NUL on is dropped before trimming, because trimmed() does not count NUL as a
// blank: "ab", a blank, NUL and "xy" give "ab".
QString trimmedAtNul(const QString& text)
{
    const qsizetype nul = text.indexOf(QChar(u'\0'));
    return (nul < 0 ? text : text.left(nul)).trimmed();
}

} // namespace

QString StandingsSiteName()
{
    // A name of nothing but blanks counts as not set.
    const QString name = Standings().SiteName.trimmed();
    return name.isEmpty() ? QStringLiteral("League Standings") : name;
}

// ---- The pictures ----

QString UploadPictureName(int n)
{
    return QStringLiteral("Page%1.Gif").arg(n);
}

bool IsUploadPicture(const QString& fileName)
{
    // Anchored at both ends and compiled once: "page12.GIF" matches, "Page1a.gif" and
    // "MyPage1.gif" do not. RemoveGif deletes whatever matches, so loosening the pattern widens
    // what it deletes.
    static const QRegularExpression picture(QStringLiteral("^page[0-9]+\\.gif$"),
                                            QRegularExpression::CaseInsensitiveOption);
    return picture.match(fileName).hasMatch();
}

bool UploadPicturePresent(int n)
{
    return plat::fileExists(QDir::currentPath(), UploadPictureName(n));
}

QSize UploadPictureSize(const plat::RtfPage& page)
{
    // A letter page of 12240 by 15840 twips gives 816 by 1056 pixels. At least 1 pixel is kept
    // each way, since a QImage without width or height is null and cannot be painted on.
    return {std::max(1, static_cast<int>(std::lround(page.paperWidth / kTwipsPerPixel))),
            std::max(1, static_cast<int>(std::lround(page.paperHeight / kTwipsPerPixel)))};
}

QImage UploadPageImage(const plat::TextDocument& doc, int page)
{
    const QSize size = UploadPictureSize(doc.page());
    QImage image(size, QImage::Format_RGB32);
    // A new QImage holds uninitialised pixels, so the paper must be filled before anything is
    // drawn.
    image.fill(Qt::white);
    QPainter painter(&image);
    // Smoothed edges would add blended shades, and a GIF has room for only 256 colours.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    doc.drawPage(painter, page, QRectF(QPointF(0, 0), QSizeF(size)), true);
    // Ended by hand because the painter still refers to the image and would otherwise be destroyed
    // only after the return value is formed.
    painter.end();
    return image;
}

QString UploadInstructions()
{
    const QString site = StandingsSiteName();
    return lines({QStringLiteral("Files are created and ready to upload to ") + site + QStringLiteral(". Click on Upload to ")
                      + site + QStringLiteral(" and click on the first"),
                  QStringLiteral("file to upload and we will take you to ") + site
                      + QStringLiteral(" Click on the file to upload and we will insert the"),
                  QStringLiteral("filename and the page to upload in the file to upload box. When the page is uploaded "
                                 "and you have more to upload,"),
                  QStringLiteral("Follow the instructions in ") + site
                      + QStringLiteral(" and get the next page ready to upload. Now click on Tenvora in the taskbar or"),
                  QStringLiteral("press ALT TAB to toggle back to tenvora and click on the next page to upload. Click on ")
                      + site + QStringLiteral(", or"),
                  QStringLiteral("ALT TAB back to it. Click on the filename box again and repeate this until all pages "
                                 "are uploaded.")})
           + QStringLiteral("\r\n");
}

QString UploadSummary()
{
    const QString site = StandingsSiteName();
    // GifCount runs on over several ConvertRtf calls, so the number covers the reports converted
    // since the last RemoveGif, not just the latest one.
    return lines({QString::number(GifCount) + QStringLiteral(" File(s) have been created to upload to ") + site,
                  QStringLiteral("To change the number of pages created, change the paper size"),
                  QStringLiteral("More pages can be created by loading in files or selecting"),
                  QStringLiteral("additional printouts from the All Printout Menu and then clicking on"),
                  QStringLiteral("Create Files For Uploading To ") + site + QStringLiteral(" to add these additional files"),
                  QString(), QStringLiteral("Pressing the right mouse button will also bring up a popup menu")});
}

int ConvertRtf(const plat::TextDocument& doc)
{
    const int pages = doc.pageCount();
    if (pages > kMaxUploadPages) {
        plat::MsgBox(QStringLiteral("10 pages is the maximum number of pages that can be uploaded to ")
                     + StandingsSiteName());
        return 0;
    }
    const QString folder = QDir::currentPath();
    int written = 0;
    for (int page = 0; page < pages; ++page) {
        // Counted up before the picture is made, so the first one is Page1.Gif. With GifCount at
        // 3, a report of two pages becomes Page4.Gif and Page5.Gif and leaves GifCount at 5.
        GifCount = static_cast<int16_t>(GifCount + 1);
        const QImage image = UploadPageImage(doc, page);
        GifPath = UploadPictureName(GifCount);
        if (QClipboard* clipboard = QGuiApplication::clipboard()) {
            clipboard->clear();
            clipboard->setImage(image);
        }
        // SaveGIF
        StepProgress();
        // Added as int and capped before narrowing: 32000 becomes 32767, where 33000 would not fit
        // into 16 bits.
        ProgressCount = static_cast<int16_t>(std::min(ProgressCount + 1000, 32767));
        ShowBusyPointer();
        const bool saved = plat::writeGif(image, plat::findFile(folder, GifPath));
        // The pointer is put back before the result is looked at, so the failure message does not
        // appear under the busy pointer.
        RestoreDefaultPointer();
        if (saved) {
            ++written;
        } else {
            plat::MsgBox(QStringLiteral("The clipboard contains some incompatible information. Create a new one by "
                                        "creating a new Gif file"));
            // A later page that succeeds does not clear this, so 27 after the loop means that at
            // least one page failed.
            RetCode = 27;
        }
    }
    return written;
}

int RemoveGif()
{
    QDir folder = QDir::current();
    int removed = 0;
    // The names are collected before the first deletion, so deleting does not disturb the loop. A
    // picture that cannot be deleted is left out of the count.
    const QStringList names = folder.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : names)
        if (IsUploadPicture(name) && folder.remove(name))
            ++removed;
    GifCount = 0;
    UploadPageNo = 0;
    return removed;
}

// ---- The upload ----

QString LongPathName(const QString& path)
{
    // Works on the text of the path alone, so the picture need not exist yet; "." and ".." parts
    // are resolved.
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

QString PaddedLeagueCode(int code)
{
    const QString text = QString::number(code);
    return text.size() <= 4 ? text.rightJustified(4, u'0') : text;
}

QString BuildUploadUrl()
{
    // StoreLogin pads the password with blanks, and trimmedAtNul takes them off again here.
    // Percent-encoding keeps a "&" or "=" in it from ending the field: "a&b" goes out as "a%26b".
    // The address is joined as it stands, so the setting itself must bring the "?" or "&" that
    // belongs before "league=".
    const QString code = PaddedLeagueCode(LeagueConst.SiteLeagueCode);
    const QString password = trimmedAtNul(LeagueConst.SitePassword);
    ShellTarget = Standings().UploadUrl.trimmed() + QStringLiteral("league=")
                  + QString::fromLatin1(QUrl::toPercentEncoding(code)) + QStringLiteral("&password=")
                  + QString::fromLatin1(QUrl::toPercentEncoding(password))
                  + QStringLiteral("&submit=1&action=authenticate");
    return ShellTarget;
}

bool SecureAddress(const QString& address)
{
    return address.trimmed().startsWith(QStringLiteral("https://"), Qt::CaseInsensitive);
}

bool UploadPage(int n)
{
    // The path goes on the clipboard before the address is checked, so the user has it even when
    // the page is not opened. GifPath keeps forward slashes; only the text for the user gets the
    // platform's own.
    GifPath = LongPathName(QDir::currentPath()) + QStringLiteral("/") + UploadPictureName(n);
    UploadPageNo = static_cast<int16_t>(n);
    if (QClipboard* clipboard = QGuiApplication::clipboard()) {
        clipboard->clear();
        clipboard->setText(QDir::toNativeSeparators(GifPath));
    }
    const QString site = StandingsSiteName();
    const QString address = Standings().UploadUrl.trimmed();
    if (address.isEmpty()) {
        plat::MsgBox(QStringLiteral("No address is set for the upload page of ") + site + QStringLiteral(".\r\n")
                         + QStringLiteral("It is a setting of the installation (Installation.ini)."),
                     plat::MB_ICONINFORMATION);
        return false;
    }
    // Must stay ahead of BuildUploadUrl, so that the password is not joined to an address that is
    // refused.
    if (!SecureAddress(address)) {
        plat::MsgBox(lines({QStringLiteral("The upload page of ") + site
                                + QStringLiteral(" is not opened: its address does not start with https://."),
                            QStringLiteral("The site takes the league's password in its address, which must not "
                                           "travel unencrypted."),
                            QStringLiteral("The address is a setting of the installation (Installation.ini).")}),
                     plat::MB_ICONEXCLAMATION, QStringLiteral("Upload Page %1").arg(n));
        return false;
    }
    BuildUploadUrl();
    OpenUrl();
    plat::MsgBox(lines({QStringLiteral("The upload page of ") + site + QStringLiteral(" opens in your browser."),
                        QStringLiteral("The path of the picture of page %1 is on the clipboard:").arg(n),
                        QDir::toNativeSeparators(GifPath), QString(),
                        QStringLiteral("Click in the site's file to upload box, press CTRL V to paste it and send the "
                                       "page."),
                        QStringLiteral("Then come back here and click on the next page to upload.")}),
                 plat::MB_ICONINFORMATION, QStringLiteral("Upload Page %1").arg(n));
    return true;
}

// ---- The login ----

QString StandingsLocalPasswordKey()
{
    return QStringLiteral("StandingsLocalPassword");
}

StandingsLogin LoginAtStart()
{
    if (StartedLocal) {
        QString password;
        // When the keyring gives nothing the dialog starts with an empty password. The local code
        // is shown as set, without padding to 4 characters.
        if (!tnx::passwordStore().load(StandingsLocalPasswordKey(), password))
            password.clear();
        return {Standings().LocalLeagueCode.trimmed(), password.trimmed()};
    }
    return {PaddedLeagueCode(LeagueConst.SiteLeagueCode), trimmedAtNul(LeagueConst.SitePassword)};
}

bool StoreLogin(const QString& code, const QString& password)
{
    bool number = false;
    const int value = code.trimmed().toInt(&number);
    // Clamped to the 16-bit field: 40000 is stored as 32767 instead of wrapping to a negative
    // number.
    LeagueConst.SiteLeagueCode = static_cast<int16_t>(number ? std::clamp(value, -32768, 32767) : 0);
    // Cut to 11 before padding to 12, so the last character is always a blank. LeagueConst is
    // changed before saving and keeps the new login even when SaveConstants fails.
    LeagueConst.SitePassword = password.left(11).leftJustified(12, u' ');
    return SaveConstants();
}
