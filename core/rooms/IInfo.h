#pragma once

#include "core/rooms/Id.h"

#include <QColor>
#include <QDateTime>
#include <QObject>
#include <QString>

#include <optional>
#include <utility>
#include <vector>

namespace core::rooms {

// What every reader sees of one room: read-only values and the signals of those that views
// show live. Receivers re-read the value through the getters.
class IInfo : public QObject
{
    Q_OBJECT

public:
    IInfo();
    ~IInfo() override;

    virtual Id id() const = 0;
    virtual QString name() const = 0;
    // 0 G, 1 R, 2 A.
    virtual int rating() const = 0;
    // 0 none, 1 zodare, 2 zuzuraro, 3 vuzoz.
    virtual int payType() const = 0;
    virtual QColor nameColor() const = 0;
    virtual int categoryId() const = 0;
    virtual int subcategoryId() const = 0;
    virtual int memberCount() const = 0;
    virtual int publisherCount() const = 0;
    virtual int followerCount() const = 0;
    virtual int unreadCount() const = 0;
    virtual bool hasMentions() const = 0;
    virtual QDateTime lastActive() const = 0;
    virtual int achievement() const = 0;
    virtual bool isOnline() const = 0;
    virtual bool isPremium() const = 0;
    virtual bool isLocked() const = 0;
    virtual std::vector<std::pair<QString, int>> tags() const = 0;
    virtual QString ownerName() const = 0;
    // 0 when the owner is not known.
    virtual int ownerUserId() const = 0;
    virtual bool isFollowedByMe() const = 0;
    virtual bool isAdministeredByMe() const = 0;
    virtual bool isWebcamRequired() const = 0;
    virtual bool isPrivate() const = 0;
    virtual std::optional<QString> profilePictureName() const = 0;
    // Invalid when the room is not among the recently visited.
    virtual QDateTime lastJoinedTimestamp() const = 0;
    virtual int notificationLevel() const = 0;

    // Names other parts of the program read the same values by.
    bool hasNameColor() const { return isPremium(); }
    int ownerSubscription() const { return payType(); }
    QDateTime lastVisited() const { return lastJoinedTimestamp(); }

signals:
    void nameChanged();
    void nameColorChanged();
    void achievementChanged();
    void memberCountChanged();
    void publisherCountChanged();
    void followerCountChanged();
    void unreadCountChanged();
    void hasMentionsChanged();
    void lastActiveChanged();
    void onlineChanged();
    void followedByMeChanged();
    void lockedChanged();
    void profilePictureNameChanged();
};

} // namespace core::rooms
