#pragma once

#include "domain/UserId.h"

#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtGui/QColor>

#include <optional>

namespace brevont::data {

// Image name and placeholder colour of user pictures, kept in memory until sign-out.
class UserProfilePictureInfoProvider : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    ~UserProfilePictureInfoProvider() override;

    // Asks for the user's image name; it arrives later through imageNameChanged.
    virtual void requestImageName(brevont::domain::UserId userId) = 0;
    // Absent while nothing is known.
    virtual std::optional<QString> imageName(brevont::domain::UserId userId) const = 0;
    virtual QColor defaultImageColor(brevont::domain::UserId userId) const = 0;

signals:
    void imageNameChanged(brevont::domain::UserId userId);
    void defaultImageColorChanged(brevont::domain::UserId userId);
};

} // namespace brevont::data
