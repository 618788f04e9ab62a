#pragma once

#include <QByteArray>
#include <QSize>

class QImageReader;

namespace brevont::data::image {

// The size the reader will decode the current picture at. Qt's GIF reader reports a frame's own
// size but decodes every frame onto the file's logical screen, which the file may declare far
// larger: size checks before decoding must take the larger of the two.
QSize decodedImageSize(QImageReader& reader, const QByteArray& bytes);

} // namespace brevont::data::image
