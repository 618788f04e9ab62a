#include "domain/RoomId.h"

namespace brevont::domain {

RoomId RoomId::fromTableId(int tableId)
{
    RoomId id;
    id.tableId_ = tableId;
    id.hasTableId_ = true;
    return id;
}

RoomId RoomId::fromGroupId(int groupId)
{
    RoomId id;
    id.groupId_ = groupId;
    id.hasGroupId_ = true;
    return id;
}

RoomId RoomId::fromPrivateId(int privateId)
{
    RoomId id;
    id.privateId_ = privateId;
    id.hasPrivateId_ = true;
    return id;
}

RoomId RoomId::transientPrivate()
{
    RoomId id;
    id.isTransientPrivate_ = true;
    return id;
}

bool RoomId::operator==(const RoomId& other) const
{
    return (hasTableId_ && other.hasTableId_ && tableId_ == other.tableId_)
        || (hasGroupId_ && other.hasGroupId_ && groupId_ == other.groupId_)
        || (hasPrivateId_ && other.hasPrivateId_ && privateId_ == other.privateId_);
}

} // namespace brevont::domain
