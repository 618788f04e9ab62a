#pragma once

#include <QPoint>
#include <QRect>
#include <QString>
#include <QWidget>

#include <initializer_list>
#include <utility>

namespace testsupport {

// How much of the named parts of a shown window another window's frame hides, in square pixels,
// and which of them, for the failure message.
struct PartsHidden
{
    qint64 area = 0;
    QString which;
};

inline PartsHidden partsHiddenBy(const QRect& frame, std::initializer_list<std::pair<const char*, const QWidget*>> parts)
{
    PartsHidden hidden;
    for (const auto& [name, part] : parts) {
        if (!part || !part->isVisible())
            continue;
        const QRect over = QRect(part->mapToGlobal(QPoint()), part->size()).intersected(frame);
        if (over.isEmpty())
            continue;
        hidden.area += qint64(over.width()) * over.height();
        hidden.which += QStringLiteral("%1 %2x%3 ").arg(QLatin1String(name)).arg(over.width()).arg(over.height());
    }
    return hidden;
}

} // namespace testsupport
