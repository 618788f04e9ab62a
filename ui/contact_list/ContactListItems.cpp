/*
 * Registers the contact list's enumerations and the domain value types with Qt's meta-type system
 * by name, and reads row kinds and user sections back out of role values. Both readers go through
 * enumOf(), which takes the enumeration itself or a plain number.
 */
#include "ui/contact_list/ContactListItems.h"

#include "domain/BigSpenderTier.h"
#include "domain/RoomId.h"
#include "domain/UserId.h"
#include "domain/gateway/GiftRecords.h"
#include "domain/session/SessionEnums.h"

#include <QSet>
#include <QVariant>

namespace ui::contact_list {

namespace {

template <typename Enum> Enum enumOf(const QVariant& value)
{
    // A value holding the enumeration itself is read directly; anything else goes through toInt(),
    // so a plain 2 reads as UserItem in itemTypeOf().
    if (value.userType() == qMetaTypeId<Enum>())
        return value.value<Enum>();
    // An invalid value, or text that is no number, fails toInt(); the 0 taken instead means
    // TitleItem or RecentSection.
    bool ok = false;
    const int number = value.toInt(&ok);
    return static_cast<Enum>(ok ? number : 0);
}

} // namespace

void registerContactListMetaTypes()
{
    // The static runs the registrations on the first call only; later calls just pass over it.
    static const bool registered = [] {
        qRegisterMetaType<ContactListModelItemType>("ui::contact_list::ContactListModelItemType");
        qRegisterMetaType<ContactListModelTitleType>("ui::contact_list::ContactListModelTitleType");
        qRegisterMetaType<ContactListModelButtonType>("ui::contact_list::ContactListModelButtonType");
        qRegisterMetaType<ContactListModelTextType>("ui::contact_list::ContactListModelTextType");
        qRegisterMetaType<ContactListModelUserSection>("ui::contact_list::ContactListModelUserSection");
        qRegisterMetaType<brevont::domain::UserOnlineStatus>("brevont::domain::UserOnlineStatus");
        qRegisterMetaType<brevont::domain::RoomId>("brevont::domain::RoomId");
        qRegisterMetaType<brevont::domain::UserId>("brevont::domain::UserId");
        qRegisterMetaType<QSet<brevont::domain::UserId>>("QSet<brevont::domain::UserId>");
        qRegisterMetaType<brevont::domain::Gift>("brevont::domain::Gift");
        qRegisterMetaType<brevont::domain::Achievement>("brevont::domain::Achievement");
        qRegisterMetaType<brevont::domain::BigSpenderTier>("brevont::domain::BigSpenderTier");
        return true;
    }();
    Q_UNUSED(registered)
}

ContactListModelItemType itemTypeOf(const QVariant& value)
{
    return enumOf<ContactListModelItemType>(value);
}

ContactListModelUserSection userSectionOf(const QVariant& value)
{
    return enumOf<ContactListModelUserSection>(value);
}

} // namespace ui::contact_list
