#pragma once

#include "domain/RoomId.h"

#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QVector>

namespace duzi::base {
class BaseReply;
} // namespace duzi::base

namespace brevont::domain {

// What the picture info providers need of the room directory.
class RoomInfoSource : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    ~RoomInfoSource() override;

    // Starts a lookup of the rooms' information; the returned reply completes once, with or without a value.
    // While answering, the directory reports every picture name it learns through
    // roomProfilePictureNameChanged.
    virtual duzi::base::BaseReply* roomInfos(const QVector<RoomId>& ids) = 0;

signals:
    void roomProfilePictureNameChanged(brevont::domain::RoomId roomId, const QString& profilePictureName);
};

} // namespace brevont::domain
