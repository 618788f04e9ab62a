/*
 * Turns the rows of the contact list model into widgets, chosen by the row's item type and, for
 * rooms and users, its compact mode. createItemWidget builds a widget, connectItemWidget ties its
 * signals to the delegate's own for one row, updateItemWidget copies the changed roles into it,
 * and disconnectItemWidget frees it for another row. Connecting and updating cast the widget
 * without a check, so those casts, createItemWidget and itemWidgetKind must agree on each type.
 * User and room ids are read from the model when a signal arrives, not when it is connected.
 */
#include "ui/contact_list/ContactListItemDelegate.h"

#include "core/languages/Languages.h"
#include "domain/BigSpenderTier.h"
#include "domain/gateway/GiftRecords.h"
#include "domain/session/SessionEnums.h"
#include "ui/contact_list/ContactListClock.h"
#include "ui/contact_list/ContactListItems.h"
#include "ui/contact_list/RoomItemWidget.h"
#include "ui/contact_list/TitleWidget.h"
#include "ui/contact_list/ZulCompactItemWidget.h"
#include "ui/contact_list/ZulItemWidget.h"
#include "ui/helpers/Dpi.h"
#include "ui/widgets/Room18PlusBadge.h"

#include <QCoreApplication>
#include <QPersistentModelIndex>
#include <QPixmap>
#include <QStyleOptionViewItem>

#include <limits>

namespace ui::contact_list {

namespace {

// Compact rows are pooled apart from normal ones, so a row of one form never serves the other.
constexpr int compactKindOffset = 8;

// Reads a role as T: a value stored as exactly T is taken as it is, one of another type is
// converted when Qt knows how, and a missing or foreign value gives a default T, so callers need
// no check.
template <typename T> T roleValue(const QModelIndex& index, int role)
{
    const QVariant value = index.data(role);
    if (value.userType() == qMetaTypeId<T>())
        return value.value<T>();
    if (value.canConvert<T>())
        return value.value<T>();
    return T();
}

// Text such as "12" reads as 12; a missing role or one that is no number reads as 0, the same as a
// stored 0.
int roleInt(const QModelIndex& index, int role)
{
    const QVariant value = index.data(role);
    bool ok = false;
    const int number = value.toInt(&ok);
    return ok ? number : 0;
}

// An empty list means that everything may have changed, as in Qt's dataChanged, so a full update
// names no roles.
bool wants(const QVector<int>& roles, int role)
{
    return roles.isEmpty() || roles.contains(role);
}

bool isCompact(const QModelIndex& index)
{
    return index.data(CompactModeRole).toBool();
}

// Gives the height without building a widget. The spacer's 14 scaled units and the 0 of an unknown
// kind repeat what createItemWidget fixes, so a change to one needs the same change in the other.
int rowHeightFor(int kind, bool compact)
{
    switch (kind) {
    case TitleItem:
        return TitleWidget::itemHeight();
    case RoomItem:
        return compact ? RoomCompactItemWidget::itemHeight() : RoomItemWidget::itemHeight();
    case UserItem:
        return compact ? ZulCompactItemWidget::rowHeight() : ZulItemWidget::rowHeight();
    case ButtonItem:
        return SearchButtonItemWidget::itemHeight();
    case LoadingItem:
        return LoadingItemWidget::itemHeight();
    case NoResultsItem:
        return NoResultsFoundItemWidget::itemHeight();
    case TextItem:
        return TextItemWidget::itemHeight();
    case SpacerItem:
        return helpers::dpiScaledY(14);
    default:
        // A kind the models never make: an empty row rather than a negative one.
        return 0;
    }
}

brevont::domain::RoomId roomIdAt(const QPersistentModelIndex& index)
{
    return roleValue<brevont::domain::RoomId>(index, RoomIdRole);
}

} // namespace

// Counts whole units, rounded down, of the largest unit that is exceeded: 90000 s gives 1d,
// exactly 86400 s still gives 24h, and 7199 s gives 1h. Anything up to 60 s, or a time ahead of
// now, gives 1m, so the label never shows zero.
QString contactListTimeText(const QDateTime& time, const QDateTime& now)
{
    // 64-bit: a corrupt date decades away must not wrap round to a small number.
    const qint64 seconds = time.secsTo(now);
    if (seconds > 86400)
        return QCoreApplication::translate("ContactList", "%1d").arg(core::localNumberText(seconds / 86400));
    if (seconds > 3600)
        return QCoreApplication::translate("ContactList", "%1h").arg(core::localNumberText(seconds / 3600));
    if (seconds > 60)
        return QCoreApplication::translate("ContactList", "%1m").arg(core::localNumberText(seconds / 60));
    return QCoreApplication::translate("ContactList", "%1m").arg(core::localNumberText(1));
}

// Receiver of the row connections made with lambdas, which lets disconnectItemWidget drop them all
// by naming this object.
class ContactListItemDelegatePrivate : public QObject
{
public:
    explicit ContactListItemDelegatePrivate(ContactListItemDelegate* q)
        : q(q)
    {
    }

    // Nothing for a row that has gone meanwhile: its id would read as 0.
    template <typename Emit> void withUser(const QPersistentModelIndex& index, Emit emitFor)
    {
        if (!index.isValid())
            return;
        emitFor(static_cast<brevont::domain::UserId>(roleInt(index, UserIdRole)));
    }
    // A row can still be there and carry no room id; that is dropped too, so a signal sent through
    // here names a room.
    template <typename Emit> void withRoom(const QPersistentModelIndex& index, Emit emitFor)
    {
        if (!index.isValid())
            return;
        const auto roomId = roomIdAt(index);
        if (!roomId.isEmpty())
            emitFor(roomId);
    }

    ContactListItemDelegate* q;
};

ContactListItemDelegate::ContactListItemDelegate(QObject* parent)
    : widgets::BaseItemDelegate(parent)
    , d(new ContactListItemDelegatePrivate(this))
{
    registerContactListMetaTypes();
}

ContactListItemDelegate::~ContactListItemDelegate() = default;

// Only builds the widget: its contents come from updateItemWidget and its signals from
// connectItemWidget, so a pooled widget can take on a new row without being built again.
QWidget* ContactListItemDelegate::createItemWidget(const QModelIndex& index, QWidget* parent) const
{
    const bool compact = isCompact(index);
    switch (itemTypeOf(index.data(ItemTypeRole))) {
    case TitleItem:
        return new TitleWidget(parent);
    case RoomItem:
        if (compact)
            return new RoomCompactItemWidget(parent);
        return new RoomItemWidget(parent);
    case UserItem:
        if (compact)
            return new ZulCompactItemWidget(parent);
        return new ZulItemWidget(parent);
    case ButtonItem:
        return new SearchButtonItemWidget(parent);
    case LoadingItem:
        return new LoadingItemWidget(parent);
    case NoResultsItem:
        return new NoResultsFoundItemWidget(parent);
    case TextItem:
        return new TextItemWidget(parent);
    case SpacerItem: {
        auto* spacer = new QWidget(parent);
        spacer->setFixedHeight(helpers::dpiScaledY(14));
        return spacer;
    }
    // An unknown type still gets a widget, with no height, in step with rowHeightFor.
    default: {
        auto* empty = new QWidget(parent);
        empty->setFixedHeight(0);
        return empty;
    }
    }
}

// Each connection made here has the delegate or d as its receiver. A new one must keep to that,
// since disconnectItemWidget finds the connections by those two objects only.
void ContactListItemDelegate::connectItemWidget(QWidget* widget, const QModelIndex& index) const
{
    auto* self = const_cast<ContactListItemDelegate*>(this);
    // Follows the row when others are inserted or removed above it and turns invalid when the row
    // itself goes, so a late click cannot act on whatever row has taken its place.
    const QPersistentModelIndex row(index);
    switch (itemTypeOf(index.data(ItemTypeRole))) {
    case TitleItem: {
        auto* title = static_cast<TitleWidget*>(widget);
        const int type = roleInt(index, TitleTypeRole);
        // A click and a context menu request on these two titles ask for the same menu; a title of
        // another type is left without connections.
        if (type == RecentTitle) {
            connect(title, &TitleWidget::clicked, self,
                &ContactListItemDelegate::recentTitleContextMenuRequested);
            connect(title, &QWidget::customContextMenuRequested, self,
                &ContactListItemDelegate::recentTitleContextMenuRequested);
        } else if (type == OnlineTitle) {
            connect(title, &TitleWidget::clicked, self,
                &ContactListItemDelegate::onlineTitleContextMenuRequested);
            connect(title, &QWidget::customContextMenuRequested, self,
                &ContactListItemDelegate::onlineTitleContextMenuRequested);
        }
        break;
    }
    case RoomItem: {
        // Both forms of the row share this interface, so compact and normal rooms are wired alike.
        auto* room = static_cast<RoomItemWidgetInterface*>(widget);
        connect(room, &RoomItemWidgetInterface::clicked, d.get(),
            [p = d.get(), row] { p->withRoom(row, [p](auto id) { emit p->q->roomItemClicked(id); }); });
        connect(room, &RoomItemWidgetInterface::closeRoomButtonClicked, d.get(), [p = d.get(), row] {
            p->withRoom(row, [p](auto id) { emit p->q->closeRoomButtonClicked(id); });
        });
        connect(room, &QWidget::customContextMenuRequested, d.get(), [p = d.get(), row] {
            p->withRoom(row, [p](auto id) { emit p->q->roomContextMenuRequested(id); });
        });
        break;
    }
    case UserItem: {
        auto* user = static_cast<ZulItemWidgetInterface*>(widget);
        using Z = ZulItemWidgetInterface;
        connect(user, &Z::clicked, d.get(), [p = d.get(), row] {
            p->withUser(row, [p, row](auto id) { emit p->q->userItemClicked(id, row); });
        });
        connect(user, &Z::doubleClicked, d.get(), [p = d.get(), row] {
            p->withUser(row, [p, row](auto id) {
                // The section is read at the double click itself, so a change of section since the
                // widget was connected counts.
                emit p->q->userItemDoubleClicked(id, roleInt(row, UserSectionRole) == ContactSearchSection);
            });
        });
        connect(
            user, &QWidget::customContextMenuRequested, d.get(), [p = d.get(), row, user](const QPoint& pos) {
                // pos is relative to the row widget, while the signal carries a screen position;
                // the vButtonClicked connection below passes its point on as it is.
                p->withUser(row,
                    [&](auto id) { emit p->q->userContextMenuRequested(id, user->mapToGlobal(pos), row); });
            });
        connect(user, &Z::vButtonClicked, d.get(), [p = d.get(), row](QPoint point) {
            p->withUser(row, [&](auto id) { emit p->q->userContextMenuRequested(id, point, row); });
        });
        connect(user, &Z::addZulButtonClicked, d.get(),
            [p = d.get(), row] { p->withUser(row, [p](auto id) { emit p->q->addZulButtonClicked(id); }); });
        connect(user, &Z::removeRecentButtonClicked, d.get(), [p = d.get(), row] {
            p->withUser(row, [p](auto id) { emit p->q->removeRecentButtonClicked(id); });
        });
        connect(user, &Z::roomBroadcastStatusClicked, d.get(), [p = d.get(), row] {
            p->withUser(row, [p](auto id) { emit p->q->userItemRoomBroadcastStatusClicked(id); });
        });
        connect(user, &Z::roomBroadcastIconMouseEntered, d.get(), [p = d.get(), row](QPoint point) {
            p->withUser(row, [&](auto id) { emit p->q->userItemRoomBroadcastIconMouseEntered(id, point); });
        });
        connect(user, &Z::roomBroadcastIconMouseLeft, d.get(), [p = d.get(), row] {
            p->withUser(row, [p](auto id) { emit p->q->userItemRoomBroadcastIconMouseLeft(id); });
        });
        break;
    }
    case ButtonItem: {
        auto* button = static_cast<SearchButtonItemWidget*>(widget);
        // Buttons stand for no user or room, so their clicks go straight to the delegate's signals
        // without looking at the row again.
        switch (roleInt(index, ButtonTypeRole)) {
        case BrowseRoomsButton:
            connect(button, &SearchButtonItemWidget::clicked, self,
                &ContactListItemDelegate::browseRoomButtonClicked);
            break;
        case SearchMembersButton:
            connect(button, &SearchButtonItemWidget::clicked, self,
                &ContactListItemDelegate::searchBrevontButtonClicked);
            break;
        case SearchRoomsButton:
            connect(button, &SearchButtonItemWidget::clicked, self,
                &ContactListItemDelegate::searchChatRoomButtonClicked);
            break;
        case AddZulButton:
            connect(button, &SearchButtonItemWidget::clicked, self,
                &ContactListItemDelegate::addZulListButtonClicked);
            break;
        default:
            break;
        }
        break;
    }
    default:
        break;
    }
}

// Needed before a widget serves another row: otherwise one click would be reported for the old row
// as well as for the new one. The two calls cover the two receivers, d for the lambdas and the
// delegate for signals passed straight on.
void ContactListItemDelegate::disconnectItemWidget(QWidget* widget) const
{
    disconnect(widget, nullptr, d.get(), nullptr);
    disconnect(widget, nullptr, this, nullptr);
}

// Copies only the roles named as changed. A value worked out from several roles has to be
// refreshed when any of them is named, as with the room picture and the conversation time below.
void ContactListItemDelegate::updateItemWidget(
    QWidget* widget, const QModelIndex& index, const QVector<int>& roles) const
{
    if (!widget || !index.isValid())
        return;
    switch (itemTypeOf(index.data(ItemTypeRole))) {
    case TitleItem: {
        auto* title = static_cast<TitleWidget*>(widget);
        if (wants(roles, TitleTextRole))
            title->setText(index.data(TitleTextRole).toString());
        if (wants(roles, TitleToolTipRole))
            title->setToolTip(index.data(TitleToolTipRole).toString());
        if (wants(roles, TitleClickableRole))
            title->setClickable(index.data(TitleClickableRole).toBool());
        break;
    }
    case RoomItem: {
        auto* room = static_cast<RoomItemWidgetInterface*>(widget);
        if (wants(roles, RoomNameRole))
            room->setName(index.data(RoomNameRole).toString());
        if (wants(roles, RoomNameColorRole)) {
            QColor color = index.data(RoomNameColorRole).value<QColor>();
            // A missing colour and plain black both become black at about 70 % opacity (178 of
            // 255); other colours are kept.
            if (!color.isValid() || color == QColor(Qt::black))
                color = QColor(0, 0, 0, 178);
            room->setNameColor(color);
        }
        // The badge is drawn into the picture itself, so a change of either role starts again from
        // the model's bare picture, and the badge is gone once the rated role turns false.
        // Painting detaches this copy, which leaves the pixmap held by the model unchanged.
        if (wants(roles, RoomPictureRole) || wants(roles, RoomRatedARole)) {
            QPixmap picture = index.data(RoomPictureRole).value<QPixmap>();
            if (index.data(RoomRatedARole).toBool() && !picture.isNull())
                widgets::paintRoom18PlusBadge(&picture, helpers::dpiScaledRectF(QRectF(0, 0, 28, 28)));
            room->setPicture(picture);
        }
        if (wants(roles, RoomAchievementRole))
            room->setAchievement(roleInt(index, RoomAchievementRole));
        if (wants(roles, RoomSpeakerOnRole))
            room->setSpeakerOn(index.data(RoomSpeakerOnRole).toBool());
        if (wants(roles, RoomMemberCountRole))
            room->setMemberCount(roleInt(index, RoomMemberCountRole));
        if (wants(roles, RoomHasUnreadRole))
            room->setHasUnread(index.data(RoomHasUnreadRole).toBool());
        if (wants(roles, RoomSelectedRole))
            room->setSelected(index.data(RoomSelectedRole).toBool());
        if (wants(roles, RoomContextMenuShownRole))
            room->setContextMenuShown(index.data(RoomContextMenuShownRole).toBool());
        break;
    }
    case UserItem: {
        auto* user = static_cast<ZulItemWidgetInterface*>(widget);
        // Read whichever roles changed, because the conversation time below depends on it as well.
        const int section = roleInt(index, UserSectionRole);
        if (wants(roles, UserIdRole))
            user->setUserId(roleInt(index, UserIdRole));
        if (wants(roles, UserNicknameRole))
            user->setNickname(index.data(UserNicknameRole).toString());
        if (wants(roles, UserNicknameColorRole))
            user->setNicknameColor(index.data(UserNicknameColorRole).value<QColor>());
        if (wants(roles, UserPictureRole))
            user->setPicture(index.data(UserPictureRole).value<QPixmap>());
        if (wants(roles, UserOnlineStatusRole))
            user->setOnlineStatus(roleValue<brevont::domain::UserOnlineStatus>(index, UserOnlineStatusRole));
        if (wants(roles, UserRoomNameRole))
            user->setRoomName(index.data(UserRoomNameRole).toString());
        if (wants(roles, UserAchievementRole))
            user->setAchievement(roleValue<brevont::domain::Achievement>(index, UserAchievementRole));
        if (wants(roles, UserFlairNameRole))
            user->setFlair(index.data(UserFlairNameRole).toString());
        if (wants(roles, UserBigSpenderTierRole))
            user->setBigSpenderTier(
                roleValue<brevont::domain::BigSpenderTier>(index, UserBigSpenderTierRole));
        if (wants(roles, UserGiftRole))
            user->setGift(roleValue<brevont::domain::Gift>(index, UserGiftRole));
        if (wants(roles, UserInRoomRole))
            user->setInRoom(index.data(UserInRoomRole).toBool());
        if (wants(roles, UserUnreadCountRole)) {
            // An unsigned count read back as int: whatever does not fit shows as the most there is.
            const uint count = index.data(UserUnreadCountRole).toUInt();
            // For example, 3000000000 becomes 2147483647 instead of a negative number.
            user->setUnreadCount(int(qMin<uint>(count, uint(std::numeric_limits<int>::max()))));
        }
        // Only recent rows with a valid time show an age; the others get an empty text, which also
        // clears what a reused widget showed. The age is worked out at this moment, so it moves on
        // only when the row is next updated with one of these roles, or with none named.
        if (wants(roles, UserLastConversationTimeRole) || wants(roles, UserSectionRole)) {
            const QDateTime time = index.data(UserLastConversationTimeRole).toDateTime();
            user->setLastConversationText(section == RecentSection && time.isValid()
                    ? contactListTimeText(time, contactListNow())
                    : QString());
        }
        // Both are set either way, so a widget whose row moves to another section loses the marks
        // of the old one.
        if (wants(roles, UserSectionRole)) {
            user->setRecent(section == RecentSection);
            user->setAddButtonVisible(section == DirectorySearchSection);
        }
        if (wants(roles, UserSelectedRole))
            user->setSelected(index.data(UserSelectedRole).toBool());
        if (wants(roles, UserContextMenuShownRole))
            user->setContextMenuShown(index.data(UserContextMenuShownRole).toBool());
        break;
    }
    case ButtonItem: {
        auto* button = static_cast<SearchButtonItemWidget*>(widget);
        if (wants(roles, ButtonTypeRole)) {
            // Fixed English names, kept apart from the visible text in ButtonTextRole: the browse
            // button gives "Browse Chat Rooms (Button Item)" for the row and
            // "ContactListWidget_Button_Browse Chat Rooms" as the object name. An unknown type
            // leaves the name empty, which clears whatever a reused widget carried.
            QString name;
            switch (roleInt(index, ButtonTypeRole)) {
            case BrowseRoomsButton:
                name = QStringLiteral("Browse Chat Rooms");
                break;
            case SearchMembersButton:
                name = QStringLiteral("Search Brevont");
                break;
            case SearchRoomsButton:
                name = QStringLiteral("Search Chat Room");
                break;
            case AddZulButton:
                name = QStringLiteral("Add a Zul");
                break;
            default:
                break;
            }
            const QString rowName = name.isEmpty() ? QString() : name + QStringLiteral(" (Button Item)");
            button->setAccessibleName(rowName);
            button->setAccessibleDescription(rowName);
            button->setButtonAccessibleName(name);
            button->setObjectName(
                name.isEmpty() ? QString() : QStringLiteral("ContactListWidget_Button_") + name);
        }
        if (wants(roles, ButtonTextRole))
            button->setButtonText(index.data(ButtonTextRole).toString());
        if (wants(roles, ButtonToolTipRole))
            button->setButtonToolTip(index.data(ButtonToolTipRole).toString());
        break;
    }
    case NoResultsItem:
        if (wants(roles, SearchTextRole))
            static_cast<NoResultsFoundItemWidget*>(widget)->setSearchText(
                index.data(SearchTextRole).toString());
        break;
    case TextItem: {
        auto* text = static_cast<TextItemWidget*>(widget);
        // No role is tested here: the text depends on the type alone and is set again at each
        // update. Any type other than NoZulsInfoText gets the hint about recent conversations.
        if (roleInt(index, TextTypeRole) == NoZulsInfoText) {
            text->setTextObjectName(QStringLiteral("ContactListWidget_NoZulsText"));
            text->setText(QCoreApplication::translate("ContactList", "No Zuls yet: add someone you know."));
        } else {
            text->setTextObjectName(QStringLiteral("ContactListWidget_RecentInfoText"));
            text->setText(QCoreApplication::translate("ContactList", "Your recent IM's will show here"));
        }
        break;
    }
    default:
        break;
    }
}

// Empty because the selected look comes from the model, through RoomSelectedRole and
// UserSelectedRole in updateItemWidget.
void ContactListItemDelegate::setItemWidgetSelected(QWidget*, const QModelIndex&, bool) const { }

QSize ContactListItemDelegate::itemSizeHint(
    const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // The view's own width when the option names the view, else the width of the rectangle given.
    const int width = option.widget ? option.widget->width() : option.rect.width();
    return { width, rowHeightFor(itemTypeOf(index.data(ItemTypeRole)), isCompact(index)) };
}

// Tells which rows may share pooled widgets. Only rooms and users have a compact form; a title
// flagged compact keeps its plain kind, matching createItemWidget, which ignores the flag there.
// The offset must keep the sums clear of every plain item type, or a widget would be cast to the
// wrong class.
int ContactListItemDelegate::itemWidgetKind(const QModelIndex& index) const
{
    const int kind = itemTypeOf(index.data(ItemTypeRole));
    if ((kind == RoomItem || kind == UserItem) && isCompact(index))
        return kind + compactKindOffset;
    return kind;
}

} // namespace ui::contact_list
