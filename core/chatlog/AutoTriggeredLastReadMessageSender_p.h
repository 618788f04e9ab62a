/*
 * Keeps the repeating timer and the shared gateway together with the step that each tick runs.
 */
#pragma once

#include "core/chatlog/AutoTriggeredLastReadMessageSender.h"

#include <QObject>
#include <QTimer>

namespace core::chatlog {

class AutoTriggeredLastReadMessageSenderPrivate : public QObject
{
public:
    void markRead();

    QTimer markReadTimer;
    std::shared_ptr<brevont::domain::ChatHistoryGateway> gateway;
};

} // namespace core::chatlog
