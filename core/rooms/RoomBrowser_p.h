#pragma once

#include "core/rooms/RoomBrowser.h"

#include <QHash>
#include <QVector>

namespace core::rooms {

class RoomBrowserPrivate
{
public:
    std::shared_ptr<brevont::domain::ServerGateway> gateway;
    std::shared_ptr<brevont::domain::RoomDirectoryGateway> directory;
    QVector<QSharedPointer<IInfo>> known;
    QHash<int, QString> joinTokens;
    std::shared_ptr<brevont::domain::RoomJoinTokenRepository> joinTokenRepository;
    // The followed rooms as the service last listed them.
    QVector<brevont::domain::RoomId> favorites;
};

} // namespace core::rooms
