/*
 * Supplies what the picture command needs around its file dialog: the starting folder, the
 * filters, the help text and the insertion itself. InsertImage reads the file first and touches
 * the document just when that gave a picture; a failure is reported both in the global RetCode and
 * to the user.
 */
#include "editor/EditorImages.h"

#include "core/State.h"
#include "platform/Messages.h"
#include "platform/Pictures.h"
#include "platform/TextDocument.h"

#include <QByteArrayList>
#include <QFileInfo>
#include <QImageReader>

QString ImageHelpText()
{
    return QStringList{
        QStringLiteral("Moving and resizing the inserted image is possible but very tricky, so PAY CLOSE ATTENTION!!!"),
        QString(),
        QStringLiteral("To resize the image. Click on the image."),
        QStringLiteral("Hold the ALT key down and drag the image larger or smaller with the resize handles at the corners"),
        QString(),
        QStringLiteral("To Move the image. Click on the image."),
        QStringLiteral("Hold the ALT key down and drag the image to the new location."),
        QString(),
        QStringLiteral("To delete an image Click on the image."),
        QStringLiteral("Go to edit menu and click on Cut."),
    }.join(QStringLiteral("\r\n"));
}

void ShowImageHelp()
{
    plat::MsgBox(ImageHelpText(), plat::MB_OK);
}

QString ClipArtStartFolder(const QString& clipartFolder, const QString& leagueFolder)
{
    // The setting is trimmed for the test and for the result alike, so padding blanks do not spoil
    // the path. The league folder is returned without a check.
    if (!clipartFolder.trimmed().isEmpty() && QFileInfo(clipartFolder.trimmed()).isDir())
        return clipartFolder.trimmed();
    return leagueFolder;
}

QStringList ImageFileFilters()
{
    QStringList filters{QStringLiteral("All Pictures (") + plat::pictureFilePatterns() + QStringLiteral(")")};
    // A format such as "png" gives "PNG Pictures (*.png)".
    for (const QByteArray& suffix : QImageReader::supportedImageFormats())
        filters << QString::fromLatin1(suffix).toUpper() + QStringLiteral(" Pictures (*.") +
                       QString::fromLatin1(suffix) + QStringLiteral(")");
    return filters;
}

bool InsertImage(plat::TextDocument& doc, const QString& path, QPointF topLeft)
{
    QString error;
    const std::optional<plat::Picture> picture = plat::pictureFromFile(path, &error);
    if (!picture) {
        // RetCode is set just on failure; success leaves its earlier value, so callers should go
        // by the return value.
        RetCode = 27;
        plat::MsgBox(QStringLiteral("Cannot Insert image: ") + path + QStringLiteral(". Error ") + error +
                         QStringLiteral("."),
                     plat::MB_OK);
        return false;
    }
    doc.insertAnchoredPicture(*picture, topLeft);
    return true;
}
