/*
 * Reads a kind number from each row's type role and turns it into a widget, a size and a set of
 * signal connections for that row. The kind picks one of three widget classes, and the fill
 * functions then copy the row's roles into a tile or a group header; the loading row has nothing
 * to fill. Values are copied, so a change in the model reaches a widget through another
 * updateItemWidget call. The delegate adds no state of its own: its methods read the kind from the
 * index anew.
 */
#include "ui/rooms/browser/RoomItemDelegate.h"

#include "ui/rooms/browser/ClosableListWidget.h"
#include "ui/rooms/browser/RoomTilesLoading.h"
#include "ui/rooms/models/ModelItem.h"
#include "ui/rooms/tiles/RoomTiles.h"

#include <QColor>
#include <QDateTime>
#include <QPixmap>

namespace ui::rooms {

namespace {

using models::ModelItem;

// Calls the same setters on each run, with empty values where the row has none, so that a tile
// filled a second time keeps nothing from the row it showed before.
void fillRoomTiles(RoomTiles* tile, const QModelIndex& index)
{
    using namespace models;
    tile->setName(index.data(TitleRole).toString());
    const QVariant picture = index.data(PictureRole);
    // A role that holds no pixmap gives a null one, and the adult flag travels in the same call.
    tile->setPicture(picture.canConvert<QPixmap>() ? picture.value<QPixmap>() : QPixmap(),
        index.data(IsAdultRole).toBool());
    tile->setAchievement(index.data(AchievementLevelRole).toInt());
    if (index.data(HasNameColorRole).toBool()) {
        const QVariant color = index.data(NameColorRole);
        tile->setPremium(index.data(SubscriptionNameRole).toString(),
            color.canConvert<QColor>() ? color.value<QColor>() : QColor());
    } else {
        // A row without a name colour still goes through setPremium, which overwrites the name and
        // colour of an earlier fill.
        tile->setPremium(QString(), QColor(Qt::transparent));
    }
    tile->setMemberCount(index.data(MemberCountRole).toInt());
    tile->setPublisherCount(index.data(PublisherCountRole).toInt());
    tile->setFollowerCount(index.data(FollowerCountRole).toInt());
    tile->setUnreadCount(index.data(UnreadCountRole).toInt());
    tile->setHasMentions(index.data(HasMentionsRole).toBool());
    tile->setLastActive(index.data(LastActiveRole).toDateTime());
    const QVariant id = index.data(RoomIdRole);
    // A value that cannot become an id falls back to a default-constructed one.
    tile->setRoomId(id.canConvert<core::rooms::Id>() ? id.value<core::rooms::Id>() : core::rooms::Id());
    tile->setLocked(index.data(IsLockedRole).toBool());
    tile->setPrivate(index.data(IsPrivateRole).toBool());
    tile->setOnline(index.data(IsOnlineRole).toBool());
    tile->setFollowedByMe(index.data(IsFollowedByMeRole).toBool());
}

// Both callers pass header kinds only, so the default branch stands for OwnedHeader. A new header
// kind without a case here would silently count as Owned.
MyRoomsGroupType groupTypeForKind(int kind)
{
    switch (kind) {
    case ModelItem::AdministeredHeader:
        return Administered;
    case ModelItem::FollowedHeader:
        return Followed;
    case ModelItem::RecentlyVisitedHeader:
        return RecentlyVisited;
    default:
        return Owned;
    }
}

// A range test that relies on the order of the enumerators: the header kinds must stay next to
// each other, with OwnedHeader first and RecentlyVisitedHeader last. Another kind placed between
// them would be connected, filled and measured as a header.
bool isGroupHeaderKind(int kind)
{
    return kind >= ModelItem::OwnedHeader && kind <= ModelItem::RecentlyVisitedHeader;
}

void fillGroupHeader(ClosableListWidget* header, int kind, const QModelIndex& index)
{
    using namespace models;
    // Only the owned group can show the create buttons; for the other groups they are switched off
    // explicitly instead of trusting the widget's initial state.
    if (kind == ModelItem::OwnedHeader)
        header->setCreateButtonsVisible(
            index.data(NoOwnPublicRoomRole).toBool(), index.data(IsOwnedGroupRole).toBool());
    else
        header->setCreateButtonsVisible(false, false);
    header->setClearAllVisible(index.data(CanClearAllRole).toBool());
    header->setFilterVisible(index.data(HasFilterRole).toBool());
    header->setEmptyItemVisible(index.data(ShowEmptyItemRole).toBool());
    header->setFilterState(index.data(FilterStateRole).toInt());
    header->setMinimized(index.data(IsMinimizedRole).toBool());
}

} // namespace

RoomItemDelegate::RoomItemDelegate(QObject* parent)
    : BaseItemDelegate(parent)
{
}

RoomItemDelegate::~RoomItemDelegate() = default;

// Makes a bare widget: its content comes from updateItemWidget and its connections from
// connectItemWidget. An unknown kind gives null, so callers must be ready for a row without a
// widget.
QWidget* RoomItemDelegate::createItemWidget(const QModelIndex& index, QWidget* parent) const
{
    switch (itemWidgetKind(index)) {
    case ModelItem::Room:
        return new RoomTiles(parent);
    case ModelItem::LoadingIndicator:
        return new RoomTilesLoading(parent);
    case ModelItem::OwnedHeader:
    case ModelItem::AdministeredHeader:
    case ModelItem::FollowedHeader:
    case ModelItem::RecentlyVisitedHeader:
        return new ClosableListWidget(groupTypeForKind(itemWidgetKind(index)), parent);
    default:
        return nullptr;
    }
}

// Signals are linked straight to signals, so the arguments pass through unchanged. Each call adds
// connections: a widget connected twice without disconnectItemWidget in between would report each
// click twice.
void RoomItemDelegate::connectItemWidget(QWidget* widget, const QModelIndex& index) const
{
    const int kind = itemWidgetKind(index);
    if (kind != ModelItem::Room && !isGroupHeaderKind(kind))
        return;
    auto* self = const_cast<RoomItemDelegate*>(this);
    if (auto* tile = qobject_cast<RoomTiles*>(widget)) {
        connect(tile, &RoomTiles::contextMenuRequested, self, &RoomItemDelegate::contextMenuRequested);
        connect(tile, &RoomTiles::clicked, self, &RoomItemDelegate::roomClicked);
    } else if (auto* header = qobject_cast<ClosableListWidget*>(widget)) {
        connect(header, &ClosableListWidget::minimizeClosableListClicked, self,
            &RoomItemDelegate::minimizeClosableListClicked);
        connect(header, &ClosableListWidget::maximizeClosableListClicked, self,
            &RoomItemDelegate::maximizeClosableListClicked);
        connect(header, &ClosableListWidget::filterStateChanged, self, &RoomItemDelegate::filterStateChanged);
        connect(header, &ClosableListWidget::clearAllClicked, self, &RoomItemDelegate::clearAllClicked);
        connect(header, &ClosableListWidget::createPublicRoomClicked, self,
            &RoomItemDelegate::createPublicRoomClicked);
        connect(header, &ClosableListWidget::createPrivateRoomClicked, self,
            &RoomItemDelegate::createPrivateRoomClicked);
    }
}

void RoomItemDelegate::disconnectItemWidget(QWidget* widget) const
{
    // Drops the connections from this widget to the delegate whatever their signal, so one added
    // in connectItemWidget needs no counterpart here. Other receivers stay connected.
    if (widget)
        widget->disconnect(this);
}

// The list of changed roles is ignored and the whole widget is filled again. If the widget's class
// does not fit the row's present kind, the cast fails and the widget is left as it is.
void RoomItemDelegate::updateItemWidget(QWidget* widget, const QModelIndex& index, const QVector<int>&) const
{
    const int kind = itemWidgetKind(index);
    if (kind == ModelItem::Room) {
        if (auto* tile = qobject_cast<RoomTiles*>(widget); tile && index.isValid())
            fillRoomTiles(tile, index);
    } else if (isGroupHeaderKind(kind)) {
        if (auto* header = qobject_cast<ClosableListWidget*>(widget))
            fillGroupHeader(header, kind, index);
    }
}

void RoomItemDelegate::setItemWidgetSelected(QWidget*, const QModelIndex&, bool) const
{
}

// A header's size takes in ShowEmptyItemRole, so a change of that role can change the row's height
// and call for a new layout. Kinds that are neither the loading row nor a header are measured as
// room tiles.
QSize RoomItemDelegate::itemSizeHint(const QStyleOptionViewItem&, const QModelIndex& index) const
{
    const int kind = itemWidgetKind(index);
    if (kind == ModelItem::LoadingIndicator)
        return RoomTilesLoading::tileSize();
    if (isGroupHeaderKind(kind))
        return ClosableListWidget::preferredSize(groupTypeForKind(kind), index.data(models::ShowEmptyItemRole).toBool());
    return RoomTiles::defaultSize();
}

int RoomItemDelegate::itemWidgetKind(const QModelIndex& index) const
{
    // An invalid index yields an empty variant, which toInt turns into 0.
    return index.data(models::TypeRole).toInt();
}

} // namespace ui::rooms
