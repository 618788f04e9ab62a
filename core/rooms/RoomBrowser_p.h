#pragma once

#include "core/rooms/RoomBrowser.h"

#include <QHash>
#include <QVector>

namespace core::rooms {

class RoomBrowserPrivate
{
public:
    std::shared_ptr<brevont::domain::ServerGateway> gateway;
    QVector<QSharedPointer<IInfo>> known;
    QHash<int, QString> joinTokens;
};

} // namespace core::rooms
