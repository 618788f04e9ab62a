#pragma once

#include "domain/RoomId.h"
#include "domain/gateway/RoomListRecords.h"
#include "duzi/base/Reply.h"

#include <QObject>

#include <vector>

namespace brevont::domain {

// The room directory service's REST client, as the room directory core calls it. So far the look-up
// of rooms by id; the category and search requests join it with the room directory.
class RoomDirectoryGateway : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    ~RoomDirectoryGateway() override;

    // The directory's records of the rooms with these table ids, in answer order. Completes without a
    // value when the list is empty or the service does not answer "ok".
    virtual duzi::base::Reply<std::vector<RoomInfoModel>>* roomsByIds(const std::vector<RoomId>& ids) = 0;
};

} // namespace brevont::domain
