#pragma once

#include <QByteArray>
#include <QSize>

class QImageReader;

namespace core::image {

// The size the reader will decode the current picture at. Qt's GIF reader reports a frame's own
// size but decodes every frame onto the file's logical screen, which the file may declare far
// larger: size checks before decoding must take the larger of the two. `head` holds at least the
// picture's first ten bytes.
QSize decodedImageSize(QImageReader& reader, const QByteArray& head);

} // namespace core::image
