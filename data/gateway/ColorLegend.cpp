#include "data/gateway/ColorLegend.h"

#include <QLoggingCategory>
#include <QStringList>

Q_DECLARE_LOGGING_CATEGORY(lcGateway)

namespace brevont::data {

ColorLegend::ColorLegend(QObject* parent)
    : QObject(parent)
{
}

ColorLegend::~ColorLegend() = default;

void ColorLegend::replace(QVector<Entry> entries)
{
    entries_ = std::move(entries);
}

QColor ColorLegend::color(const QString& name, const QColor& fallback) const
{
    for (const Entry& entry : entries_) {
        if (entry.colorCode != name && entry.altColorCode != name)
            continue;
        QString values = entry.displayColor;
        values.remove(QLatin1Char('(')).remove(QLatin1Char(')'));
        const QStringList parts = values.split(QLatin1Char(','), Qt::SkipEmptyParts);
        if (parts.size() != 4)
            return fallback;
        // A part that is not a number counts 0.
        return QColor(parts.at(0).toInt(), parts.at(1).toInt(), parts.at(2).toInt(), parts.at(3).toInt());
    }
    qCDebug(lcGateway).noquote().nospace() << "colorLegend not found for color: " << name;
    return fallback;
}

QColor ColorLegend::colorOf(const QColor& colour) const
{
    return color(keyOf(colour.red(), colour.green(), colour.blue()), colour);
}

QColor ColorLegend::colorOfNumber(quint32 number) const
{
    const int red = int(number & 0xffu);
    const int green = int((number >> 8) & 0xffu);
    const int blue = int((number >> 16) & 0xffu);
    return color(keyOf(red, green, blue), QColor(red, green, blue));
}

QString ColorLegend::keyOf(int red, int green, int blue)
{
    return QStringLiteral("%1%2%3")
        .arg(red, 3, 10, QLatin1Char('0'))
        .arg(green, 3, 10, QLatin1Char('0'))
        .arg(blue, 3, 10, QLatin1Char('0'));
}

} // namespace brevont::data
