#pragma once
// The document editor's pictures: the tool bar's "Images" inserts a picture file anchored to the
// paragraph 1000 twips below the top of what is in sight (platform/Pictures.h), and the help
// message says how to move, resize and delete it. The dialog is the window's
// (frmTenvoraNxEditor::InsertPicture); what it does with the file is here, headless.
#include <QPointF>
#include <QString>
#include <QStringList>

namespace plat {
class TextDocument;
}

// Where an inserted picture's top left corner goes: 1000 twips from the page's left edge and
// 1000 twips below the top of the visible part of the document.
inline constexpr int kImageInsetTwips = 1000;

// The help on moving, resizing and deleting pictures, one message box (OK only).
QString ImageHelpText();
void ShowImageHelp();

// The folder "Insert Image" opens in: the clip-art folder of the installation settings when it
// names an existing folder, else the league folder.
QString ClipArtStartFolder(const QString& clipartFolder, const QString& leagueFolder);
// The dialog's filters: every picture format Qt reads, first all of them in one.
QStringList ImageFileFilters();

// Puts the picture file `path` into `doc` at 100 %, anchored with its top left corner at
// `topLeft` (x from the page's left edge, y from the top of the laid-out document). On failure
// RetCode is 27 and "Cannot Insert image: <name>. Error <reason>." is shown; false.
bool InsertImage(plat::TextDocument& doc, const QString& path, QPointF topLeft);
