#pragma once

#include "domain/RoomId.h"
#include "domain/gateway/GiftRecords.h"

#include <QColor>
#include <QObject>
#include <QString>

namespace core::rooms {

// A room's information, shared as QSharedPointer. The rooms core gives the full form; the chat log
// reads only what room welcome and room gift entries show.
class IInfo : public QObject
{
public:
    using QObject::QObject;
    ~IInfo() override = default;

    virtual brevont::domain::RoomId id() const = 0;
    virtual QString name() const = 0;
    virtual QColor nameColor() const = 0;
    // The room's achievement badge.
    virtual brevont::domain::Achievement achievement() const = 0;
};

} // namespace core::rooms
