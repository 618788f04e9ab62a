#pragma once

#include "domain/RoomId.h"
#include "domain/UserId.h"

#include <QObject>
#include <QPixmap>
#include <QSize>

namespace brevont::domain {

// One picture as handed out at once: a cached or a default one while none has been loaded.
struct ProfilePicture
{
    QPixmap pixmap;
    // The default picture stands in for one not loaded (yet).
    bool placeholder = false;
    // A newer picture is being fetched: profilePictureChanged or profilePictureUpdateAborted follows.
    bool updating = false;
};

// Users' pictures; a newer picture than the one handed out is announced.
class UserProfilePictureRepository : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    ~UserProfilePictureRepository() override;

    // Scaled to the size (logical pixels) in device pixels.
    virtual ProfilePicture profilePicture(UserId userId, const QString& nickname, const QSize& size) = 0;

signals:
    void profilePictureChanged(brevont::domain::UserId userId);
    void profilePictureUpdateAborted(brevont::domain::UserId userId);
};

// Rooms' pictures; a newer picture than the one handed out is announced.
class RoomProfilePictureRepository : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    ~RoomProfilePictureRepository() override;

    virtual ProfilePicture profilePicture(const RoomId& roomId, const QSize& size) = 0;

signals:
    void profilePictureChanged(const brevont::domain::RoomId& roomId);
};

} // namespace brevont::domain
