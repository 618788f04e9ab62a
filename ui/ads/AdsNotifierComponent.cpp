/*
 * Filters the host's events and signals only when a resize changes the size class.
 */
#include "ui/ads/AdsNotifierComponent.h"

#include "ui/helpers/Dpi.h"

#include <QResizeEvent>

namespace ui::ads {

AdsNotifierComponent::AdsNotifierComponent(QObject* host)
    : QObject(host)
{
    if (host)
        host->installEventFilter(this);
}

int AdsNotifierComponent::adSize() const
{
    return adSize_;
}

bool AdsNotifierComponent::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Resize)
        return QObject::eventFilter(watched, event);
    const QSize size = static_cast<QResizeEvent*>(event)->size();
    int adSize = 3;
    // With limits unscaled, 1100 by 800 gives 2 and 1200 by 800 gives 3, but 1200 by 700 gives 1.
    if (size.width() < helpers::dpiScaledX(1022) || size.height() < helpers::dpiScaledY(719))
        adSize = 1;
    else if (size.width() < helpers::dpiScaledX(1162))
        adSize = 2;
    if (adSize != adSize_) {
        adSize_ = adSize;
        emit adSizeChanged();
    }
    // False lets the host handle the resize too.
    return false;
}

} // namespace ui::ads
