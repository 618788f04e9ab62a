/*
 * Builds room identities from one number or the transient mark, compares them and renders them for
 * logs. Each factory starts from an empty id, so the other presence flags stay false.
 */
#include "domain/RoomId.h"

#include <QDebug>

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
    // The flags must be checked first, because absent numbers are stored as 0. An id holding table
    // 5 and group 7 equals both table 5 alone and group 7 alone, though those two differ. An id
    // without numbers equals nothing.
    return (hasTableId_ && other.hasTableId_ && tableId_ == other.tableId_)
        || (hasGroupId_ && other.hasGroupId_ && groupId_ == other.groupId_)
        || (hasPrivateId_ && other.hasPrivateId_ && privateId_ == other.privateId_);
}

QString RoomId::toString() const
{
    const auto number = [](bool present, int value) {
        return present ? QString::number(value) : QStringLiteral("nullopt");
    };
    return QStringLiteral("Id (tableId:%1; groupId:%2; privateId:%3; isTransientPrivate:%4)")
        .arg(number(hasTableId_, tableId_), number(hasGroupId_, groupId_), number(hasPrivateId_, privateId_),
            isTransientPrivate_ ? QStringLiteral("true") : QStringLiteral("false"));
}

QDebug operator<<(QDebug debug, const RoomId& id)
{
    QDebugStateSaver saver(debug);
    debug.noquote() << id.toString();
    return debug;
}

} // namespace brevont::domain
