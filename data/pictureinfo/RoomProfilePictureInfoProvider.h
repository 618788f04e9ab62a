#pragma once

#include "domain/RoomId.h"

#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtGui/QColor>

#include <optional>

namespace brevont::data {

// Image name and placeholder colour of room pictures, kept in memory until sign-out.
class RoomProfilePictureInfoProvider : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    ~RoomProfilePictureInfoProvider() override;

    // Asks for the room's image name; it arrives later through imageNameChanged.
    virtual void requestImageName(const brevont::domain::RoomId& roomId) = 0;
    // Absent while nothing is known.
    virtual std::optional<QString> imageName(const brevont::domain::RoomId& roomId) const = 0;
    // Chosen on first use and kept until sign-out.
    virtual QColor defaultImageColor(const brevont::domain::RoomId& roomId) = 0;

signals:
    void imageNameChanged(brevont::domain::RoomId roomId);
};

} // namespace brevont::data
