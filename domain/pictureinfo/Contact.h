#pragma once

#include "domain/UserId.h"

#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtGui/QColor>

#include <optional>

namespace brevont::domain {

// One entry of the contact list, as far as pictures need it.
class Contact : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    ~Contact() override;

    virtual UserId userId() const = 0;
    virtual QColor nicknameColor() const = 0;
    // Absent when the service gave none.
    virtual std::optional<QString> profilePictureName() const = 0;

signals:
    // Any field of the contact changed.
    void changed(brevont::domain::UserId userId);
};

} // namespace brevont::domain
