/*
 * Answers the data roles of a room list row from the room's live info object, or from a fixed text
 * when the row has no room. data() first handles the roles a row can answer without a room, then
 * turns such rows away, and reads the rest from the info at the moment of the call. Nothing is
 * cached here, so a model has to emit dataChanged itself when an info changes.
 */
#include "ui/rooms/models/ModelItem.h"

#include "core/Core.h"
#include "core/router/Router.h"
#include "core/session/MyUserInfo.h"
#include "domain/ProfilePictureRepositories.h"
#include "duzi/display/Pixmaps.h"
#include "ui/rooms/tiles/RoomTileTexts.h"

namespace ui::rooms::models {

ModelItem::ModelItem(int type, QSharedPointer<core::rooms::IInfo> info, QString text)
    : type_(type)
    , info_(std::move(info))
    , text_(std::move(text))
{
}

QString ModelItem::subscriptionName(int tier)
{
    switch (tier) {
    case 1:
        return QStringLiteral("Torvane");
    case 2:
        return QStringLiteral("Ostrelle");
    case 3:
        return QStringLiteral("Anvera");
    default:
        return QString();
    }
}

// Service staff, or anyone when the router asks for it, see the ids in front of the name. Without
// a core both checks are false and the plain name is given.
QString ModelItem::title() const
{
    if (!info_)
        return text_;
    auto* core = core::Core::instance();
    const bool staff = core && core->myUserInfo() && core->myUserInfo()->isServiceStaff();
    const bool showIds = core && core->router() && core->router()->needToShowTableIdInRoomBrowser();
    if (!staff && !showIds)
        return info_->name();
    const core::rooms::Id id = info_->id();
    // Table 12 without a group, named Chess, gives "TID: 12 GID: unknown Chess". The group and the
    // name go in through one two-argument arg() call, so a name that itself holds %2 or %3 is not
    // filled in again.
    return QStringLiteral("TID: %1 GID: %2 %3")
        .arg(id.isPrivate() ? id.privateId() : id.tableId())
        .arg(id.hasGroupId() ? QString::number(id.groupId()) : QStringLiteral("unknown"), info_->name());
}

QPixmap ModelItem::picture() const
{
    auto* core = core::Core::instance();
    const auto pictures = core ? core->roomProfilePictureRepository() : nullptr;
    // A null pixmap means there is no room or no repository to ask.
    if (!info_ || !pictures)
        return QPixmap();
    return squareMaskedPixmap(pictures->profilePicture(info_->id(), ui::rooms::tileAvatarSize()).pixmap);
}

QVariant ModelItem::data(int role) const
{
    switch (role) {
    case Qt::DisplayRole:
        return QStringLiteral("%1 type: %2").arg(title()).arg(type_);
    case TypeRole:
        return type_;
    case TitleRole:
        return title();
    default:
        break;
    }
    // Headers and the loading row stop here, since the cases below dereference info_ unchecked.
    if (!info_)
        return QVariant();
    switch (role) {
    case PictureRole:
        return picture();
    case AchievementLevelRole:
        return info_->achievement();
    case HasNameColorRole:
        return info_->hasNameColor();
    case SubscriptionNameRole:
        return subscriptionName(info_->ownerSubscription());
    case NameColorRole:
        return info_->nameColor();
    case FollowerCountRole:
        return info_->followerCount();
    case PublisherCountRole:
        return info_->publisherCount();
    case MemberCountRole:
        return info_->memberCount();
    case UnreadCountRole:
        return info_->unreadCount();
    case HasMentionsRole:
        return info_->hasMentions();
    case LastActiveRole:
        return info_->lastActive();
    case IsAdultRole:
        return info_->rating() == 2;
    case RoomIdRole:
        return QVariant::fromValue(brevont::domain::RoomId(info_->id()));
    case IsLockedRole:
        return info_->isLocked();
    case IsPrivateRole:
        return info_->id().isPrivate();
    case IsOnlineRole:
        return info_->isOnline();
    case IsFollowedByMeRole:
        return info_->isFollowedByMe();
    default:
        return QVariant();
    }
}

} // namespace ui::rooms::models
