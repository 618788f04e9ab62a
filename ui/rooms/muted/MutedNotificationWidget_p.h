#pragma once

#include "ui/rooms/muted/MutedNotificationWidget.h"

class QLabel;

namespace ui::rooms {

class MutedNotificationWidgetPrivate
{
public:
    MutedNotificationWidgetPrivate(MutedNotificationWidget::MuteReason reason, MutedNotificationWidget* q)
        : reason(reason)
        , q(q)
    {
    }

    void setMessage();

    MutedNotificationWidget::MuteReason reason;
    QString roomName;
    QLabel* label = nullptr;
    MutedNotificationWidget* q;
    // False where translucent windows show black: the card paints opaque.
    bool translucent = true;
};

} // namespace ui::rooms
