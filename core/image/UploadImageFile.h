#pragma once

#include "domain/UploadImage.h"

#include <QSize>
#include <QString>

namespace duzi::base {
template <typename T> class Reply;
} // namespace duzi::base

namespace core::image {

// The largest picture the user may pick for sending. Phone cameras save up to 200 Mpx; a JPEG is
// decoded straight at its reduced size, other formats need 4 bytes a pixel for a moment (800 MB
// at the bound), on a worker thread. The pixel count alone decides: memory is what it bounds.
constexpr qint64 maxUploadSourcePixels = 200LL * 1000 * 1000;

// The size a picture shown at `size` is sent at: unchanged below a million pixels, else divided
// by 2^floor(log2(k)), k the side farther from 1000 (the height on a tie) divided by 1000; each
// side truncated and at least 1.
QSize uploadImageSize(const QSize& size);

// The upload record for the picture file: a JPEG of quality 80 at uploadImageSize, orientation
// applied, format found from the content, named "<ms since the epoch>.jpg". `data` stays empty
// when the file is no picture, declares more than maxUploadSourcePixels or does not decode.
// Touches nothing of the GUI: safe on any thread.
brevont::domain::UploadImage uploadImageFromFile(const QString& path);

// uploadImageFromFile on a worker thread, so the window keeps answering while a large picture
// is read; the reply completes on the calling thread and always carries the record.
duzi::base::Reply<brevont::domain::UploadImage>* prepareUploadImage(const QString& path);

} // namespace core::image
