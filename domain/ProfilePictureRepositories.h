#pragma once

#include "domain/RoomId.h"
#include "domain/UserId.h"

#include <QColor>
#include <QObject>
#include <QPixmap>
#include <QSize>
#include <QUrl>

#include <optional>

namespace brevont::domain {

// One picture as handed out at once: a cached or a default one while none has been loaded.
struct ProfilePicture
{
    // In device pixels.
    QPixmap pixmap;
    // The default picture stands in for one not loaded (yet).
    bool isDefault = false;
    // A download of the real picture runs: profilePictureChanged or profilePictureUpdateAborted follows.
    bool isLoading = false;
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
    // The address of the user's current picture; empty while no picture name is known.
    virtual std::optional<QUrl> profilePictureUrl(UserId userId) = 0;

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
    virtual std::optional<QUrl> profilePictureUrl(const RoomId& roomId) = 0;
    // The colour of the room's default tile.
    virtual QColor defaultImageColor(const RoomId& roomId) = 0;

signals:
    void profilePictureChanged(const brevont::domain::RoomId& roomId);
    void profilePictureUpdateAborted(const brevont::domain::RoomId& roomId);
};

} // namespace brevont::domain
