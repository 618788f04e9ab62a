/*
 * Holds the id-to-token map behind RoomJoinTokenRepository, whose constructor sets the back
 * pointer q.
 */
#pragma once

#include "data/rooms/RoomJoinTokenRepository.h"

#include <QMap>
#include <QObject>

namespace brevont::data {

class RoomJoinTokenRepositoryPrivate : public QObject
{
    Q_OBJECT

public:
    RoomJoinTokenRepository* q = nullptr;
    QMap<int, QString> tokens;
};

} // namespace brevont::data
