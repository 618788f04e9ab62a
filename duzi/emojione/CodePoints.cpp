/*
 * Parses hexadecimal code points and encodes them as UTF-16. All parts are checked before any text
 * is built, so a bad one cannot leave a partial result.
 */
#include "duzi/emojione/CodePoints.h"

#include <QString>
#include <QStringList>
#include <QVector>

namespace duzi::emojione {

QString codePointsToText(const QString& codePoints)
{
    const QVector<QStringRef> parts = codePoints.splitRef(QLatin1Char('-'));
    QVector<uint> points;
    points.reserve(parts.size());
    for (const QStringRef& part : parts) {
        bool ok = false;
        const uint point = part.toUInt(&ok, 16);
        // Beyond U+10FFFF there is no UTF-16 form: treat it like any other bad part.
        if (!ok || point > 0x10FFFF)
            return {};
        points.append(point);
    }
    // Two units per point is the upper bound: 1f1fa becomes the pair D83C DDFA, while 263a takes
    // one unit.
    QString text;
    text.reserve(points.size() * 2);
    for (const uint point : points) {
        if (QChar::requiresSurrogates(point)) {
            text.append(QChar(QChar::highSurrogate(point)));
            text.append(QChar(QChar::lowSurrogate(point)));
        } else {
            text.append(QChar(static_cast<ushort>(point)));
        }
    }
    return text;
}

} // namespace duzi::emojione
