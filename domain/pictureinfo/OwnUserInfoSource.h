#pragma once

#include "domain/UserId.h"

#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtGui/QColor>

#include <optional>

namespace brevont::domain {

// What the picture info providers need of the signed-in user's own information.
class OwnUserInfoSource : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    ~OwnUserInfoSource() override;

    // True once the first own-user information has arrived.
    virtual bool isLoaded() const = 0;
    virtual UserId uid() const = 0;
    // Absent when the service gave none.
    virtual std::optional<QString> profilePictureName() const = 0;
    virtual QColor nicknameColor() const = 0;

signals:
    void loaded();
    void changed();
};

} // namespace brevont::domain
