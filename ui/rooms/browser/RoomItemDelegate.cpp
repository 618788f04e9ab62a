#include "ui/rooms/browser/RoomItemDelegate.h"

#include "ui/rooms/browser/RoomTilesLoading.h"
#include "ui/rooms/models/ModelItem.h"
#include "ui/rooms/tiles/RoomTiles.h"

#include <QColor>
#include <QDateTime>
#include <QPixmap>

namespace ui::rooms {

namespace {

using models::ModelItem;

void fillRoomTiles(RoomTiles* tile, const QModelIndex& index)
{
    using namespace models;
    tile->setName(index.data(TitleRole).toString());
    const QVariant picture = index.data(PictureRole);
    tile->setPicture(picture.canConvert<QPixmap>() ? picture.value<QPixmap>() : QPixmap(),
        index.data(IsAdultRole).toBool());
    tile->setAchievement(index.data(AchievementLevelRole).toInt());
    if (index.data(HasNameColorRole).toBool()) {
        const QVariant color = index.data(NameColorRole);
        tile->setPremium(index.data(SubscriptionNameRole).toString(),
            color.canConvert<QColor>() ? color.value<QColor>() : QColor());
    } else {
        tile->setPremium(QString(), QColor(Qt::transparent));
    }
    tile->setMemberCount(index.data(MemberCountRole).toInt());
    tile->setPublisherCount(index.data(PublisherCountRole).toInt());
    tile->setFollowerCount(index.data(FollowerCountRole).toInt());
    tile->setUnreadCount(index.data(UnreadCountRole).toInt());
    tile->setHasMentions(index.data(HasMentionsRole).toBool());
    tile->setLastActive(index.data(LastActiveRole).toDateTime());
    const QVariant id = index.data(RoomIdRole);
    tile->setRoomId(id.canConvert<core::rooms::Id>() ? id.value<core::rooms::Id>() : core::rooms::Id());
    tile->setLocked(index.data(IsLockedRole).toBool());
    tile->setPrivate(index.data(IsPrivateRole).toBool());
    tile->setOnline(index.data(IsOnlineRole).toBool());
    tile->setFollowedByMe(index.data(IsFollowedByMeRole).toBool());
}

} // namespace

RoomItemDelegate::RoomItemDelegate(QObject* parent)
    : BaseItemDelegate(parent)
{
}

RoomItemDelegate::~RoomItemDelegate() = default;

QWidget* RoomItemDelegate::createItemWidget(const QModelIndex& index, QWidget* parent) const
{
    switch (itemWidgetKind(index)) {
    case ModelItem::Room:
        return new RoomTiles(parent);
    case ModelItem::LoadingIndicator:
        return new RoomTilesLoading(parent);
    default:
        return nullptr;
    }
}

void RoomItemDelegate::connectItemWidget(QWidget* widget, const QModelIndex& index) const
{
    if (itemWidgetKind(index) != ModelItem::Room)
        return;
    if (auto* tile = qobject_cast<RoomTiles*>(widget)) {
        auto* self = const_cast<RoomItemDelegate*>(this);
        connect(tile, &RoomTiles::contextMenuRequested, self, &RoomItemDelegate::contextMenuRequested);
        connect(tile, &RoomTiles::clicked, self, &RoomItemDelegate::roomClicked);
    }
}

void RoomItemDelegate::disconnectItemWidget(QWidget* widget) const
{
    if (widget)
        widget->disconnect(this);
}

void RoomItemDelegate::updateItemWidget(QWidget* widget, const QModelIndex& index, const QVector<int>&) const
{
    if (itemWidgetKind(index) != ModelItem::Room || !index.isValid())
        return;
    if (auto* tile = qobject_cast<RoomTiles*>(widget))
        fillRoomTiles(tile, index);
}

void RoomItemDelegate::setItemWidgetSelected(QWidget*, const QModelIndex&, bool) const
{
}

QSize RoomItemDelegate::itemSizeHint(const QStyleOptionViewItem&, const QModelIndex& index) const
{
    if (itemWidgetKind(index) == ModelItem::LoadingIndicator)
        return RoomTilesLoading::tileSize();
    return RoomTiles::defaultSize();
}

int RoomItemDelegate::itemWidgetKind(const QModelIndex& index) const
{
    return index.data(models::TypeRole).toInt();
}

} // namespace ui::rooms
