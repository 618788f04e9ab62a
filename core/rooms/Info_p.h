#pragma once

#include "domain/gateway/RoomListRecords.h"

#include <QObject>

namespace core::rooms {

class Info;

class InfoPrivate : public QObject
{
public:
    explicit InfoPrivate(Info* q)
        : q(q)
    {
    }

    Info* q;
    // The whole state; the record's field names are the ones the server records use.
    brevont::domain::RoomInfoModel record;
};

} // namespace core::rooms
