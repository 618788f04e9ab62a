#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

namespace duzi::base {
template <typename T> class Reply;
} // namespace duzi::base

namespace core::image {

// Largest picture decoded from what other people send: side and pixel count. 64 Mpx hold
// 256 MB once decoded; a chat picture is shown at window size.
constexpr int maxDecodedImageSide = 8192;
constexpr qint64 maxDecodedImagePixels = 64LL * 1000 * 1000;

bool decodedImageSizeAllowed(const QSize& size);
// Whether the bytes declare a picture within the bounds, from the header alone: nothing is
// decoded.
bool headerWithinBounds(const QByteArray& bytes);

// Decodes the bytes (format guessed from the data) only when the header's size is within the
// bounds; a null image otherwise or when the data is broken. autoTransform applies the stored
// orientation.
QImage decodeBoundedImage(const QByteArray& bytes, bool autoTransform = false);

// decodeBoundedImage on a worker thread; the reply completes on the calling thread.
duzi::base::Reply<QImage>* decodeBoundedImageOnWorker(const QByteArray& bytes, bool autoTransform = false);
// Reads and decodes the file on a worker thread, as decodeBoundedImage, and there scales it to fit
// into `fitInto` (keeping its shape, smoothly) when that is given; the reply completes on the
// calling thread, with a null image when the file is unreadable or beyond the bounds.
duzi::base::Reply<QImage>* decodeBoundedImageFile(
    const QString& path, bool autoTransform = false, const QSize& fitInto = QSize());

} // namespace core::image
