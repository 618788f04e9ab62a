/*
 * Keeps the notice map and a guarded pointer to the filter, which turns null when the filter is
 * destroyed.
 */
#pragma once

#include "core/rooms/SystemMessagesManager.h"

#include <QMap>
#include <QPointer>

namespace core::rooms {

class SystemMessagesManagerPrivate : public QObject
{
public:
    SystemMessagesManagerPrivate(SystemMessagesManager* q, SystemMessagesFilter* filter);

    void onFilterChanged();

    SystemMessagesManager* q;
    QMap<SystemMessagesManager::NoticeKey, brevont::domain::ClientMessageId> notices;
    QPointer<SystemMessagesFilter> filter;
};

} // namespace core::rooms
