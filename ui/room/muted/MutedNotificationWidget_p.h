#pragma once

#include "ui/room/muted/MutedNotificationWidget.h"

class QLabel;

namespace ui::rooms {

class MutedNotificationWidgetPrivate : public QObject
{
    Q_OBJECT

public:
    MutedNotificationWidgetPrivate(MutedNotificationWidget::MuteReason reason, MutedNotificationWidget* q)
        : QObject(q)
        , reason(reason)
        , widget(q)
    {
    }

    void setMessage();

    MutedNotificationWidget::MuteReason reason;
    QString roomName;
    QLabel* label = nullptr;
    MutedNotificationWidget* widget;
};

} // namespace ui::rooms
