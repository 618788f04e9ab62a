/*
 * State behind the manager: the factory, the stack and the cards looked up by id.
 */
#pragma once

#include "duzi/toasts/BaseCustomNotificationWidget.h"

#include <QHash>
#include <QPointer>
#include <QString>

#include <memory>

namespace duzi::toasts {

class BaseCustomNotificationWidgetFactory;
class NotificationStack;

class ManagerPrivate
{
public:
    QString applicationId;
    QString shortcutPath;
    std::shared_ptr<BaseCustomNotificationWidgetFactory> factory;
    std::unique_ptr<NotificationStack> stack;
    // Declared after the stack, so it is destroyed first. The pointers do not own the cards.
    QHash<int, QPointer<BaseCustomNotificationWidget>> cards;
    int lastId = 0;
};

} // namespace duzi::toasts
