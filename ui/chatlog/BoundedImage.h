#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>

namespace ui::chatlog {

// Largest picture the chat log decodes from the network: side and pixel count.
constexpr int maxDecodedImageSide = 8192;
constexpr qint64 maxDecodedImagePixels = 64LL * 1000 * 1000;

bool decodedImageSizeAllowed(const QSize& size);

// Decodes downloaded bytes (format guessed from the data) only when the header's size is within
// the bounds; a null image otherwise or when the data is broken. autoTransform applies EXIF
// orientation.
QImage decodeBoundedImage(const QByteArray& bytes, bool autoTransform = false);

} // namespace ui::chatlog
