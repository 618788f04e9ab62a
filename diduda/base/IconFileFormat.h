#pragma once

#include <QByteArray>
#include <QColor>
#include <QPointF>
#include <QSize>
#include <QStringList>
#include <QVector>

#include <optional>
#include <stdexcept>

// The multi-state icon file: version 1, a body of state records, and the SVG sources they draw.
// Shared by the library's reader and the build-time packer.
namespace diduda::base {

// A malformed icon file; what() is one of the format's fixed messages.
class IconFormatError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

struct IconStateRecord
{
    QPointF offset;
    qint32 sourceIndex = 0;
    QVector<QColor> colors;
};

struct IconFileData
{
    QSize size;
    qint32 variantCount = 0;
    // variantCount x 4 records: normal, hover, pressed, disabled of variant 0, then variant 1, ...
    QVector<IconStateRecord> records;
    QStringList sources;
};

QByteArray writeIconFile(const IconFileData& icon);

// Reads the structure; every count and length is checked against the bytes left. Throws
// IconFormatError with "Usupported icon version.", "Invalid icon header.", "Invalid state count."
// or "Invalid source index.". The SVG sources are not looked at here.
IconFileData readIconFile(const QByteArray& bytes);

} // namespace diduda::base
