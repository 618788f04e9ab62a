/*
 * Answers a request for one role of one contact list row. visitItemRole stores the role, the item
 * calls back the visit overload for its type, and the value is left in the result for the caller
 * to read. The overloads first run visitBase, which handles the roles common to all rows, and turn
 * to their own roles only if it found no answer. A role that the row's type does not know gives an
 * invalid QVariant. Role, result and search text are shared by all requests on a visitor, so
 * requests on it must not overlap.
 */
#include "ui/contact_list/ModelItemVisitorImpl.h"
#include "ui/contact_list/ModelItemVisitorImpl_p.h"

#include "core/IZul.h"
#include "core/rooms/Info.h"
#include "core/rooms/Session.h"
#include "domain/ProfilePictureRepositories.h"
#include "domain/gateway/GiftRecords.h"
#include "domain/im/UnreadConversations.h"
#include "domain/session/SessionEnums.h"
#include "duzi/display/Pixmaps.h"
#include "ui/contact_list/ZulRightPartWidget.h"

#include <QCoreApplication>
#include <QPixmap>

namespace ui::contact_list {

namespace {

// Returns a QVariant rather than a QString so that an unknown type can give an invalid value. The
// context and the English text together form the key for the translation, so changing either one
// loses the existing translations.
QVariant titleText(int type)
{
    switch (type) {
    case ActiveRoomsTitle:
        return QCoreApplication::translate("General", "Active Rooms");
    case RecentTitle:
        return QCoreApplication::translate("General", "Recent");
    case OnlineTitle:
        return QCoreApplication::translate("General", "Online");
    case OfflineTitle:
        return QCoreApplication::translate("General", "Offline");
    case YourZulsTitle:
        return QCoreApplication::translate("General", "Your Zuls");
    case DirectoryTitle:
        return QCoreApplication::translate("General", "Brevont Directory");
    default:
        return {};
    }
}

QVariant titleToolTip(int type)
{
    switch (type) {
    case ActiveRoomsTitle:
        return QCoreApplication::translate("General", "Rooms you are currently chatting in will appear here");
    case RecentTitle:
        return QCoreApplication::translate("General", "Change/view your recent node filters");
    case OnlineTitle:
        return QCoreApplication::translate("General", "Change/view your Zul list filters");
    case OfflineTitle:
        return QCoreApplication::translate("General", "List of your offline Zuls");
    case YourZulsTitle:
    case DirectoryTitle:
        // Both titles get a valid QVariant holding a string, while an unknown type gets an invalid
        // one, so isValid() tells the two cases apart.
        return QString(QLatin1String(""));
    default:
        return {};
    }
}

QVariant buttonText(int type)
{
    switch (type) {
    case BrowseRoomsButton:
        // This text is looked up in the "ContactList" context and the other button texts in
        // "General"; moving it to the other context would miss its translation.
        return QCoreApplication::translate("ContactList", "Browse Chat Rooms");
    case SearchMembersButton:
        return QCoreApplication::translate("General", "Search Brevont");
    case SearchRoomsButton:
        return QCoreApplication::translate("General", "Search Chat Room");
    case AddZulButton:
        return QCoreApplication::translate("General", "Add a Zul");
    default:
        return {};
    }
}

QVariant buttonToolTip(int type, const QString& searchText)
{
    switch (type) {
    case BrowseRoomsButton:
        return QCoreApplication::translate("General", "Click to browse chat rooms");
    case SearchMembersButton:
        // The search text is put in after translation, so each language can place %1 where it
        // needs it. For "bob" the English text reads: Find Brevont members matching 'bob'.
        return QCoreApplication::translate("General", "Find Brevont members matching '%1'").arg(searchText);
    case SearchRoomsButton:
        return QCoreApplication::translate("General", "Find Brevont chat rooms matching '%1'")
            .arg(searchText);
    case AddZulButton:
        return QCoreApplication::translate("ContactList", "Click to find people to add");
    default:
        return {};
    }
}

} // namespace

// Returns true when the role has been answered here, which tells the calling overload to stop.
bool ModelItemVisitorImplPrivate::visitBase(const BaseModelItem& item)
{
    // The visitor is reused from request to request, so the previous answer must be cleared first.
    // Otherwise a role nobody handles would return the value of the row asked before.
    result = QVariant();
    if (role == ItemTypeRole)
        result = QVariant::fromValue(item.kind);
    else if (role == HiddenRole)
        result = QVariant(item.hidden);
    // Tests whether there is an answer, not whether it is true: for a visible row HiddenRole gives
    // a QVariant holding false, which is valid, so this still returns true.
    return result.isValid();
}

// Each of the three sources may be null: the picture roles then start from a null pixmap and the
// unread count is 0.
ModelItemVisitorImpl::ModelItemVisitorImpl(
    std::shared_ptr<brevont::domain::RoomProfilePictureRepository> roomPictures,
    std::shared_ptr<brevont::domain::UserProfilePictureRepository> userPictures,
    std::shared_ptr<brevont::domain::im::UnreadConversations> unreadConversations)
    : d(new ModelItemVisitorImplPrivate(this))
{
    // Done before the visitor can hand out any value, as many results wrap the list's own types in
    // a QVariant.
    registerContactListMetaTypes();
    d->roomPictures = std::move(roomPictures);
    d->userPictures = std::move(userPictures);
    d->unreadConversations = std::move(unreadConversations);
}

ModelItemVisitorImpl::~ModelItemVisitorImpl() = default;

void ModelItemVisitorImpl::setRole(int role)
{
    d->role = role;
}

QVariant ModelItemVisitorImpl::result() const
{
    // This is the answer of the last visit. setRole alone does not change it, so reading it before
    // the next visit gives the value for the old role.
    return d->result;
}

void ModelItemVisitorImpl::setSearchText(const QString& text)
{
    d->searchText = text;
}

void ModelItemVisitorImpl::visit(BaseModelItem& item)
{
    // The return value is not needed, as there are no further roles to try: the result is either
    // set or already cleared.
    d->visitBase(item);
}

void ModelItemVisitorImpl::visit(TitleModelItem& item)
{
    if (d->visitBase(item))
        return;
    switch (d->role) {
    case TitleTypeRole:
        d->result = QVariant::fromValue(item.titleType);
        break;
    case TitleTextRole:
        d->result = titleText(item.titleType);
        break;
    case TitleToolTipRole:
        d->result = titleToolTip(item.titleType);
        break;
    case TitleClickableRole:
        d->result = item.clickable;
        break;
    default:
        break;
    }
}

void ModelItemVisitorImpl::visit(RoomModelItem& item)
{
    // visitBase has to come first: it clears the old result and lets a row without a session still
    // report its type and whether it is hidden. The other roles of such a row stay invalid.
    if (d->visitBase(item) || !item.roomSession)
        return;
    // A lambda, so that info() is called only for the roles that need it; the speaker, unread,
    // selection and menu roles do without it.
    const auto info = [&item] { return item.roomSession->info(); };
    switch (d->role) {
    case RoomIdRole:
        d->result = QVariant::fromValue(info()->id());
        break;
    case RoomNameRole:
        d->result = info()->name();
        break;
    case RoomNameColorRole:
        d->result = info()->nameColor();
        break;
    case RoomMemberCountRole:
        d->result = info()->memberCount();
        break;
    case RoomAchievementRole:
        d->result = info()->achievement();
        break;
    case RoomSpeakerOnRole:
        d->result = item.roomSession->isSpeakerOn();
        break;
    case RoomPictureRole: {
        // Stays a null pixmap without a repository and is still passed to the mask, so
        // squareMaskedPixmap has to accept one.
        QPixmap picture;
        if (d->roomPictures)
            picture = d->roomPictures->profilePicture(info()->id(), contactPictureSize()).pixmap;
        d->result = squareMaskedPixmap(picture);
        break;
    }
    case RoomRatedARole:
        // Only a rating of exactly 2 gives true; 1 and 3 both give false.
        d->result = info()->rating() == 2;
        break;
    case RoomHasUnreadRole:
        d->result = item.roomSession->hasUnreadMessages();
        break;
    case RoomSelectedRole:
        d->result = item.selected;
        break;
    case RoomContextMenuShownRole:
        d->result = item.contextMenuShown;
        break;
    default:
        break;
    }
}

void ModelItemVisitorImpl::visit(UserModelItem& item)
{
    // As for rooms, the common roles are answered even without a zul, and the reference below is
    // taken only once the pointer is known to be set.
    if (d->visitBase(item) || !item.zul)
        return;
    const core::IZul& zul = *item.zul;
    switch (d->role) {
    case UserIdRole:
        // The cast fixes the type held by the QVariant as int, whatever type userId() returns.
        d->result = QVariant(static_cast<int>(zul.userId()));
        break;
    case UserNicknameRole:
        d->result = zul.nickname();
        break;
    case UserNicknameColorRole:
        d->result = zul.color();
        break;
    case UserOnlineStatusRole:
        // The status is carried over by its number, so the core's values and those of the domain
        // type must keep the same numbering.
        d->result = QVariant::fromValue(brevont::domain::UserOnlineStatus(static_cast<int>(zul.status())));
        break;
    case UserPictureRole: {
        QPixmap picture;
        if (d->userPictures)
            picture
                = d->userPictures->profilePicture(zul.userId(), zul.nickname(), contactPictureSize()).pixmap;
        d->result = circularPixmap(picture);
        break;
    }
    case UserFlairNameRole:
        d->result = zul.flairIconName();
        break;
    case UserRoomNameRole:
        d->result = zul.roomName();
        break;
    case UserInRoomRole:
        // A room without a name is no room the list can show.
        d->result = !zul.roomId().isEmpty() && !zul.roomName().isEmpty();
        break;
    case UserGiftRole:
        d->result = QVariant::fromValue(brevont::domain::Gift(zul.gift()));
        break;
    case UserAchievementRole:
        d->result = QVariant::fromValue(brevont::domain::Achievement(zul.achievement()));
        break;
    case UserBigSpenderTierRole:
        d->result = QVariant::fromValue(zul.bigSpenderTier());
        break;
    case UserStatusTimeRole:
        d->result = zul.onlineSince();
        break;
    case UserLastConversationTimeRole:
        d->result = zul.lastMessageTime();
        break;
    case UserUnreadCountRole: {
        // A corrupt negative stored count must not read as a huge one.
        const qint32 count
            = d->unreadConversations ? d->unreadConversations->unreadMessageCount(zul.userId()) : 0;
        // A stored -1 cast directly would read as 4294967295 with a 32-bit uint; qMax turns it
        // into 0 first, while a count of 3 stays 3.
        d->result = QVariant(static_cast<uint>(qMax(0, count)));
        break;
    }
    // Selection, menu state and section come from the row item and not from the zul, so two rows
    // for the same user can answer differently.
    case UserSelectedRole:
        d->result = item.selected;
        break;
    case UserContextMenuShownRole:
        d->result = item.contextMenuShown;
        break;
    case UserSectionRole:
        d->result = QVariant::fromValue(item.section);
        break;
    default:
        break;
    }
}

void ModelItemVisitorImpl::visit(ButtonModelItem& item)
{
    if (d->visitBase(item))
        return;
    switch (d->role) {
    case ButtonTypeRole:
        d->result = QVariant::fromValue(item.buttonType);
        break;
    case ButtonTextRole:
        d->result = buttonText(item.buttonType);
        break;
    case ButtonToolTipRole:
        // The tooltip is built from the search text held at the time of the request, so
        // setSearchText has to be called before asking for it.
        d->result = buttonToolTip(item.buttonType, d->searchText);
        break;
    default:
        break;
    }
}

void ModelItemVisitorImpl::visit(TextModelItem& item)
{
    if (d->visitBase(item))
        return;
    // For any other role the result stays as visitBase cleared it, so the caller gets an invalid
    // QVariant.
    if (d->role == TextTypeRole)
        d->result = QVariant::fromValue(item.textType);
}

// The order matters: the visit reads the role, and the result exists only after it. The value is
// returned as a copy, so a later call on the same visitor does not change it. Asking a button row
// for TextTypeRole, for example, returns an invalid QVariant.
QVariant visitItemRole(ModelItemVisitorImpl& visitor, BaseModelItem& item, int role)
{
    visitor.setRole(role);
    item.accept(visitor);
    return visitor.result();
}

} // namespace ui::contact_list
