#pragma once

#include "domain/RoomId.h"
#include "domain/UserId.h"

#include <QtCore/QHash>
#include <QtCore/QObject>
#include <QtCore/QSet>
#include <QtCore/QString>
#include <QtCore/QVector>
#include <QtGui/QColor>

#include <memory>
#include <optional>

namespace brevont::domain {
class ContactSource;
class JoinedRoomSource;
class OwnUserInfoSource;
class SessionStateSource;
class UserInfoSource;
} // namespace brevont::domain

namespace brevont::data {

class UserProfilePictureInfoProviderImpl;

class UserProfilePictureInfoProviderImplPrivate : public QObject
{
    Q_OBJECT

public:
    struct Entry
    {
        std::optional<QString> imageName;
        QColor defaultImageColor;
    };

    UserProfilePictureInfoProviderImplPrivate(UserProfilePictureInfoProviderImpl* q,
        std::shared_ptr<brevont::domain::OwnUserInfoSource> myUserInfo,
        brevont::domain::ContactSource* contactManager, brevont::domain::JoinedRoomSource* roomManager,
        std::shared_ptr<brevont::domain::UserInfoSource> userInfoQuery,
        std::shared_ptr<brevont::domain::SessionStateSource> sessionState);

    static bool isLookedUp(brevont::domain::UserId userId);

    void requestImageName(brevont::domain::UserId userId);
    void storeOwnEntry();
    void updateUserPictureInfo(
        brevont::domain::UserId userId, const std::optional<QString>& imageName, const QColor& color);
    // Stores a new entry and announces both values.
    void insertAndAnnounce(brevont::domain::UserId userId, const QString& imageName, const QColor& color);

    void onOwnUserInfoChanged();
    void onBuddiesAdded(const QVector<qint32>& userIds);
    void onContactChanged(brevont::domain::UserId userId);
    void onRoomJoined(brevont::domain::RoomId roomId);
    void onMembersJoined(const QVector<qint32>& userIds);
    void onLoggedOut();

    UserProfilePictureInfoProviderImpl* q;
    QHash<brevont::domain::UserId, Entry> entries;
    QSet<brevont::domain::UserId> pending;
    std::shared_ptr<brevont::domain::OwnUserInfoSource> myUserInfo;
    brevont::domain::ContactSource* contactManager;
    brevont::domain::JoinedRoomSource* roomManager;
    std::shared_ptr<brevont::domain::UserInfoSource> userInfoQuery;
    std::shared_ptr<brevont::domain::SessionStateSource> sessionState;
    // Counts sign-outs; a lookup started before the last one is ignored when it completes.
    quint64 session = 0;
};

} // namespace brevont::data
