/*
 * Converts a command line to and from the bytes passed between two instances. Writing uses
 * QDataStream; reading walks the same layout by hand, checking each announced size before using
 * it. A refused payload and an encoded empty list both decode to an empty list.
 */
#include "app/handoff/HandOffPayload.h"

#include "app/handoff/HandOffConstants.h"

#include <QDataStream>
#include <QIODevice>
#include <QtEndian>

namespace handoff {

QByteArray encodeArguments(const QStringList& arguments)
{
    QByteArray payload;
    QDataStream stream(&payload, QIODevice::WriteOnly);
    stream << arguments;
    return payload;
}

QStringList decodeArguments(const QByteArray& payload)
{
    // Read by hand: the stream operator reserves room for the announced count before reading,
    // so a four-byte payload from a peer could exhaust memory.
    if (payload.size() > maxHandOffPayloadBytes || payload.size() < 4)
        return {};
    const auto* data = reinterpret_cast<const uchar*>(payload.constData());
    const quint32 size = quint32(payload.size());
    const quint32 count = qFromBigEndian<quint32>(data);
    if (count > quint32(maxHandOffArguments))
        return {};

    QStringList result;
    quint32 offset = 4;
    for (quint32 i = 0; i < count; ++i) {
        // offset never passes size, so the unsigned subtraction cannot wrap. For the single string
        // "ab" the payload has 12 bytes: count 1, length 4, then two code units from offset 8.
        if (size - offset < 4)
            return {};
        const quint32 length = qFromBigEndian<quint32>(data + offset);
        offset += 4;
        // Must come before the length check, which would refuse this null marker as odd.
        if (length == 0xFFFFFFFFu) {
            result.append(QString());
            continue;
        }
        // Comparing with the bytes left avoids offset + length, which could overflow 32 bits.
        if (length % 2 != 0 || length > size - offset)
            return {};
        QString text(int(length / 2), Qt::Uninitialized);
        for (int unit = 0; unit < text.size(); ++unit)
            text[unit] = QChar(qFromBigEndian<quint16>(data + offset + 2 * quint32(unit)));
        offset += length;
        result.append(text);
    }
    return result;
}

} // namespace handoff
