#include "data/gateway/ColorLegend.h"

#include <QLoggingCategory>
#include <QStringList>

Q_DECLARE_LOGGING_CATEGORY(lcGateway)

namespace brevont::data {

void ColorLegend::replace(QVector<Entry> newEntries)
{
    entries = std::move(newEntries);
}

QColor ColorLegend::color(const QString& name) const
{
    for (const Entry& entry : entries) {
        if (entry.first != name && entry.second != name)
            continue;
        QString values = entry.color;
        values.remove(QLatin1Char('(')).remove(QLatin1Char(')'));
        const QStringList parts = values.split(QLatin1Char(','), Qt::SkipEmptyParts);
        if (parts.size() != 4)
            return QColor(Qt::black);
        // A part that is not a number counts 0.
        return QColor(parts.at(0).toInt(), parts.at(1).toInt(), parts.at(2).toInt(), parts.at(3).toInt());
    }
    qCDebug(lcGateway) << "colorLegend not found for color: " << name;
    return QColor(Qt::black);
}

} // namespace brevont::data
