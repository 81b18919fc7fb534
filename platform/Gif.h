#pragma once
// GIF pictures through giflib: the editor's pages become pictures for the league-standings site.
#include <QImage>
#include <QString>

namespace plat {

// Writes `image` as a GIF file (GIF87a, one frame, not interlaced), replacing `path` whole: the
// bytes are made in memory and put in place through a temporary file. A picture of at most 256
// colours keeps every pixel exactly; one of more colours is reduced to a 256-colour palette. False
// with the reason in `error` when the picture could not be made or the file not written.
bool writeGif(const QImage& image, const QString& path, QString* error = nullptr);

} // namespace plat
