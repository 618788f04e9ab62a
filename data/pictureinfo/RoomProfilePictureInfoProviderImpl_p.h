#pragma once

#include "domain/RoomId.h"

#include <QtCore/QHash>
#include <QtCore/QObject>
#include <QtCore/QSet>
#include <QtCore/QString>
#include <QtGui/QColor>

#include <memory>
#include <optional>

namespace brevont::domain {
class RoomInfoSource;
class SessionStateSource;
} // namespace brevont::domain

namespace brevont::data {

class RoomProfilePictureInfoProviderImpl;

class RoomProfilePictureInfoProviderImplPrivate : public QObject
{
    Q_OBJECT

public:
    RoomProfilePictureInfoProviderImplPrivate(RoomProfilePictureInfoProviderImpl* q,
        brevont::domain::RoomInfoSource* roomBrowser,
        std::shared_ptr<brevont::domain::SessionStateSource> sessionState);

    // Public and private rooms are numbered independently, so each has its own key space. A transient private
    // room without a private id has no identity of its own and gets no key.
    static std::optional<QString> roomKey(const brevont::domain::RoomId& roomId);

    void requestImageName(const brevont::domain::RoomId& roomId);
    QColor defaultImageColor(const brevont::domain::RoomId& roomId);

    void onRoomProfilePictureNameChanged(brevont::domain::RoomId roomId, const QString& profilePictureName);
    void onLoggedOut();

    RoomProfilePictureInfoProviderImpl* q;
    QHash<QString, QString> names;
    QHash<QString, QColor> colours;
    QSet<QString> pending;
    brevont::domain::RoomInfoSource* roomBrowser;
    std::shared_ptr<brevont::domain::SessionStateSource> sessionState;
    // Counts sign-outs; a lookup started before the last one is ignored when it completes.
    quint64 session = 0;
};

} // namespace brevont::data
