#pragma once

#include "core/rooms/IInfo.h"

#include <QObject>
#include <QPixmap>
#include <QSharedPointer>
#include <QString>
#include <QVariant>

namespace ui::rooms::models {

// Roles of the room list models' rows (the my-rooms model answers a few more after these).
enum RoomItemRole {
    TypeRole = Qt::UserRole + 1,
    TitleRole,
    PictureRole,
    AchievementLevelRole,
    HasNameColorRole,
    SubscriptionNameRole,
    NameColorRole,
    FollowerCountRole,
    PublisherCountRole,
    MemberCountRole,
    UnreadCountRole,
    HasMentionsRole,
    LastActiveRole,
    IsAdultRole,
    RoomIdRole,
    IsLockedRole,
    IsPrivateRole,
    IsOnlineRole,
    IsFollowedByMeRole,
    // The my-rooms model's own roles.
    NoOwnPublicRoomRole,
    IsOwnedGroupRole,
    HasFilterRole,
    CanClearAllRole,
    ShowEmptyItemRole,
    FilterStateRole,
    IsMinimizedRole,
};

// One row of a room list: a room, or the placeholder shown while a chunk loads.
class ModelItem : public QObject
{
    Q_OBJECT

public:
    enum Type {
        Room = 0,
        LoadingIndicator = 1,
        OwnedHeader = 2,
        AdministeredHeader = 3,
        FollowedHeader = 4,
        RecentlyVisitedHeader = 5,
    };

    ModelItem(int type, QSharedPointer<core::rooms::IInfo> info, QString text = QString());

    int type() const { return type_; }
    QSharedPointer<core::rooms::IInfo> info() const { return info_; }

    QVariant data(int role) const;
    QString title() const;
    QPixmap picture() const;

    // The owner's tier by its number: "Torvane", "Ostrelle", "Anvera"; empty for any other.
    static QString subscriptionName(int tier);

private:
    int type_ = Room;
    QSharedPointer<core::rooms::IInfo> info_;
    QString text_;
};

} // namespace ui::rooms::models
