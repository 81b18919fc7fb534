#pragma once
// The report pages as pictures for the league-standings site, without widgets: making the
// pictures "Page1.Gif" ... in the league folder (the current folder), which of them are there,
// removing them, the upload address with the league's login, and the login itself. The document
// editor's upload and web utilities menus (editor/ui/frmTenvoraNxEditor.h) run it; the login
// dialog is editor/ui/frmBowlpswrd.h.
//
// Nothing types into the browser: uploading a page puts the picture's path on the clipboard,
// opens the site's upload page and tells the user to paste the path into its file box.
#include "platform/TextDocument.h"

#include <QImage>
#include <QSize>
#include <QString>

// At most this many pages are made into pictures, and the upload menu has an item for each.
inline constexpr int kMaxUploadPages = 10;

// The site's name as the menus and messages show it: the installation's, else "League Standings".
QString StandingsSiteName();

// ---- The pictures ----
// "Page" + n + ".Gif".
QString UploadPictureName(int n);
// Whether a file name is one of the pictures: "Page" + digits + ".Gif", in any case. Only these
// are ever removed, so no other picture of the league folder goes with them.
bool IsUploadPicture(const QString& fileName);
// Whether "Page" + n + ".Gif" (in any case) is in the current folder.
bool UploadPicturePresent(int n);
// A picture is as wide and as high as the document's page, at 15 twips a pixel (96 to the inch).
QSize UploadPictureSize(const plat::RtfPage& page);
// Page `page` (from 0) as its picture: white paper, the text drawn without antialiasing so that
// the picture keeps the page's colours exactly.
QImage UploadPageImage(const plat::TextDocument& doc, int page);
// The six lines of instructions shown before the pictures are made.
QString UploadInstructions();
// What is said after the pictures are made: their count and how to make more.
QString UploadSummary();
// Makes the pictures of the document's pages, numbered on from GifCount, in the current folder;
// the clipboard holds the last one and the progress bar moves on per picture. A document of more
// than 10 pages makes none: the user is told. A picture that could not be written is said and
// RetCode becomes 27; the later pages are still made. Returns the number of pictures written.
int ConvertRtf(const plat::TextDocument& doc);
// Deletes the pictures "Page<n>.Gif" of the current folder (other files stay);
// GifCount and UploadPageNo become 0. Returns how many were deleted.
int RemoveGif();

// ---- The upload ----
// The path with every part in its long form: here the absolute, clean path.
QString LongPathName(const QString& path);
// The league code as the site and the login show it: padded on the left with zeros to 4
// characters (12345 stays "12345").
QString PaddedLeagueCode(int code);
// ShellTarget = the upload page + "league=" + code + "&password=" + password
// + "&submit=1&action=authenticate", code and password percent-encoded. Returns ShellTarget.
QString BuildUploadUrl();
// Whether an address may carry the league's password: only https.
bool SecureAddress(const QString& address);
// Uploading page n (1..10): GifPath = the picture's absolute path, put on the clipboard as text,
// UploadPageNo = n; then the upload page opens signed in and the user is told to paste the path
// into its file box. An upload address that is not set or not https is not opened: the user is
// told why. False when the page was not opened.
bool UploadPage(int n);

// ---- The login ----
// The key of the local installation's login password in the keyring.
QString StandingsLocalPasswordKey();
struct StandingsLogin {
    QString code;
    QString password;
};
// What the login dialog starts with: the league's code (padded) and password, or, when the
// program was started "Local", the local installation's code and its password from the keyring.
StandingsLogin LoginAtStart();
// The login dialog's OK: the code box's number (0 when empty or not a number) and the password
// padded with blanks to 12 into the configuration, which is saved (the password to the keyring).
bool StoreLogin(const QString& code, const QString& password);
