/*
 * Writes and reads a binary icon file: a version number, a byte array with the body, and a list of
 * SVG sources. The body holds the size, the variant count and one nested byte array per state
 * record, so each record is parsed on its own. The reader compares lengths with the bytes left
 * before it allocates, and reads the sources ahead of the records because each record's source
 * index is checked against their number.
 */
#include "diduda/base/IconFileFormat.h"

#include <QDataStream>
#include <QtEndian>

#include <climits>

namespace diduda::base {

namespace {

constexpr qint32 kIconFileVersion = 1;
constexpr qint32 kMaxVariants = 100;
// QDataStream writes a null byte array or string as this length with no data after it.
constexpr quint32 kNullLength = 0xFFFFFFFFu;
// A serialised QColor: a qint8 colour model, five quint16.
constexpr qint64 kColorBytes = 11;

qint64 bytesLeft(QDataStream& in)
{
    return in.device()->bytesAvailable();
}

// A byte array whose length the data can hold; nullopt when it cannot.
std::optional<QByteArray> readCheckedBytes(QDataStream& in)
{
    quint32 length = 0;
    in >> length;
    if (in.status() != QDataStream::Ok)
        return std::nullopt;
    // Tested before the size check, which would refuse the marker as a length.
    if (length == kNullLength)
        return QByteArray();
    // Checked before allocating, so a damaged length of 1 GB in a 100-byte file fails without
    // reserving that memory.
    if (length > bytesLeft(in))
        return std::nullopt;
    QByteArray bytes(static_cast<int>(length), Qt::Uninitialized);
    if (in.readRawData(bytes.data(), static_cast<int>(length)) != static_cast<int>(length))
        return std::nullopt;
    return bytes;
}

// A UTF-16 string in the stream's big-endian order, length checked first.
std::optional<QString> readCheckedString(QDataStream& in)
{
    const std::optional<QByteArray> bytes = readCheckedBytes(in);
    // UTF-16 units take two bytes each, so an odd length cannot be a whole string.
    if (!bytes || bytes->size() % 2 != 0)
        return std::nullopt;
    QString text(bytes->size() / 2, Qt::Uninitialized);
    const auto* raw = reinterpret_cast<const uchar*>(bytes->constData());
    for (int i = 0; i < text.size(); ++i)
        text[i] = QChar(qFromBigEndian<quint16>(raw + 2 * i));
    return text;
}

QStringList readSourceList(QDataStream& in)
{
    quint32 count = 0;
    in >> count;
    // Each string takes at least its 4-byte length.
    if (in.status() != QDataStream::Ok || count > bytesLeft(in) / 4)
        return {};
    QStringList sources;
    sources.reserve(static_cast<int>(count));
    for (quint32 i = 0; i < count; ++i) {
        const std::optional<QString> source = readCheckedString(in);
        // One bad string discards the whole list, and readIconFile() then refuses the file for
        // having no sources.
        if (!source)
            return {};
        sources.append(*source);
    }
    return sources;
}

// One serialised QColor. Qt's own reader stores the colour-model byte into its enum unchecked
// (undefined behaviour for a value it does not know); here an unknown model gives an invalid colour.
QColor readCheckedColor(QDataStream& in)
{
    qint8 model = 0;
    // All five values are read whatever the model, even where fourth is not used, so that the
    // stream stands at the next colour afterwards.
    quint16 alpha = 0, first = 0, second = 0, third = 0, fourth = 0;
    in >> model >> alpha >> first >> second >> third >> fourth;
    const auto unit = [](quint16 v) { return v / 65535.0; };
    switch (model) {
    case QColor::Rgb:
        return QColor::fromRgba64(first, second, third, alpha);
    case QColor::Hsv:
        // The hue is stored in hundredths of a degree, with 65535 for a colour without hue, which
        // fromHsvF() takes as -1. A stored 12000 becomes 12000 / 36000 = 0.333; larger values are
        // held at 35999 so the result stays below 1.
        return QColor::fromHsvF(first == USHRT_MAX ? -1.0 : qMin(first, quint16(35999)) / 36000.0,
            unit(second), unit(third), unit(alpha));
    case QColor::Cmyk:
        return QColor::fromCmykF(unit(first), unit(second), unit(third), unit(fourth), unit(alpha));
    case QColor::Hsl:
        return QColor::fromHslF(first == USHRT_MAX ? -1.0 : qMin(first, quint16(35999)) / 36000.0,
            unit(second), unit(third), unit(alpha));
    default:
        return QColor();
    }
}

IconStateRecord readStateRecord(const QByteArray& bytes, int sourceCount)
{
    QDataStream in(bytes);
    IconStateRecord record;
    double x = 0;
    double y = 0;
    in >> x >> y >> record.sourceIndex;
    record.offset = QPointF(x, y);
    quint32 count = 0;
    in >> count;
    if (in.status() == QDataStream::Ok) {
        // Colours cut off by the end of the record are dropped and not treated as an error: a
        // count of 10 with 35 bytes left gives 35 / 11 = 3 colours.
        const quint32 fitting = static_cast<quint32>(qMin<qint64>(count, bytesLeft(in) / kColorBytes));
        record.colors.reserve(static_cast<int>(fitting));
        for (quint32 i = 0; i < fitting; ++i)
            record.colors.append(readCheckedColor(in));
    }
    // An empty record arrives here with index 0 and no colours and passes, because readIconFile()
    // has already refused an empty source list.
    if (record.sourceIndex < 0 || record.sourceIndex >= sourceCount)
        throw IconFormatError("Invalid source index.");
    return record;
}

} // namespace

QByteArray writeIconFile(const IconFileData& icon)
{
    QByteArray body;
    {
        QDataStream out(&body, QIODevice::WriteOnly);
        out << icon.size << icon.variantCount;
        for (const IconStateRecord& record : icon.records) {
            // Each record becomes its own length-prefixed byte array, the unit that
            // readStateRecord() takes back.
            QByteArray recordBytes;
            QDataStream recordOut(&recordBytes, QIODevice::WriteOnly);
            recordOut << record.offset.x() << record.offset.y() << record.sourceIndex << record.colors;
            out << recordBytes;
        }
    }
    QByteArray file;
    QDataStream out(&file, QIODevice::WriteOnly);
    out << kIconFileVersion << body << icon.sources;
    return file;
}

IconFileData readIconFile(const QByteArray& bytes)
{
    QDataStream in(bytes);
    qint32 version = 0;
    in >> version;
    // Empty input leaves version at 0 and so fails here, with the version message.
    if (version != kIconFileVersion)
        throw IconFormatError("Usupported icon version.");

    // An unreadable body is turned into an empty one, which the header check below refuses.
    const QByteArray body = readCheckedBytes(in).value_or(QByteArray());
    IconFileData icon;
    icon.sources = readSourceList(in);
    if (body.isEmpty() || icon.sources.isEmpty())
        throw IconFormatError("Invalid icon header.");

    QDataStream bodyIn(body);
    bodyIn >> icon.size >> icon.variantCount;
    // Also bounds the loop and the reserve below to 400 records.
    if (icon.variantCount <= 0 || icon.variantCount > kMaxVariants)
        throw IconFormatError("Invalid state count.");
    icon.records.reserve(icon.variantCount * 4);
    for (int i = 0; i < icon.variantCount * 4; ++i) {
        // A record cut off by the end of the body reads as empty, like a short stream does.
        const QByteArray record = readCheckedBytes(bodyIn).value_or(QByteArray());
        icon.records.append(readStateRecord(record, icon.sources.size()));
    }
    return icon;
}

} // namespace diduda::base
