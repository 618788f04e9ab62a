#pragma once

#include "ui/rooms/muted/MutedNotificationWidget.h"

class QLabel;

namespace ui::rooms {

class MutedNotificationWidgetPrivate : public QObject
{
    Q_OBJECT

public:
    MutedNotificationWidgetPrivate(MutedNotificationWidget::MuteReason reason, MutedNotificationWidget* owner)
        : QObject(owner)
        , reason(reason)
        , widget(owner)
    {
    }

    void setMessage();

    MutedNotificationWidget::MuteReason reason;
    QString roomName;
    QLabel* label = nullptr;
    MutedNotificationWidget* widget;
};

} // namespace ui::rooms
