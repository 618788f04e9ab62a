#pragma once

#include <QMetaType>
#include <QSharedPointer>
#include <Qt>

namespace core {
class IZul;
} // namespace core
namespace core::rooms {
class Session;
} // namespace core::rooms

namespace ui::contact_list {

enum ContactListModelItemType : int {
    TitleItem = 0,
    RoomItem = 1,
    UserItem = 2,
    ButtonItem = 3,
    LoadingItem = 4,
    NoResultsItem = 5,
    TextItem = 6,
    SpacerItem = 7,
};

enum ContactListModelTitleType : int {
    ActiveRoomsTitle = 0,
    RecentTitle = 1,
    OnlineTitle = 2,
    OfflineTitle = 3,
    YourZulsTitle = 4,
    DirectoryTitle = 5,
};

enum ContactListModelButtonType : int {
    BrowseRoomsButton = 0,
    SearchMembersButton = 1,
    SearchRoomsButton = 2,
    AddZulButton = 3,
};

enum ContactListModelTextType : int {
    RecentInfoText = 0,
    NoZulsInfoText = 1,
};

enum ContactListModelUserSection : int {
    RecentSection = 0,
    OnlineSection = 1,
    OfflineSection = 2,
    ContactSearchSection = 3,
    DirectorySearchSection = 4,
};

enum ContactListModelRoles : int {
    ItemTypeRole = Qt::UserRole + 10,
    HiddenRole,
    TitleTypeRole,
    TitleTextRole,
    TitleToolTipRole,
    TitleClickableRole,
    UserIdRole,
    UserNicknameRole,
    UserNicknameColorRole,
    UserOnlineStatusRole,
    UserPictureRole,
    UserFlairNameRole,
    UserRoomNameRole,
    UserInRoomRole,
    UserGiftRole,
    UserAchievementRole,
    UserBigSpenderTierRole,
    UserStatusTimeRole,
    UserLastConversationTimeRole,
    UserUnreadCountRole,
    UserSelectedRole,
    UserContextMenuShownRole,
    UserSectionRole,
    RoomIdRole,
    RoomNameRole,
    RoomNameColorRole,
    RoomMemberCountRole,
    RoomAchievementRole,
    RoomSpeakerOnRole,
    RoomPictureRole,
    RoomRatedARole,
    RoomHasUnreadRole,
    RoomSelectedRole,
    RoomContextMenuShownRole,
    ButtonTypeRole,
    ButtonTextRole,
    ButtonToolTipRole,
    SearchTextRole,
    CompactModeRole,
    TextTypeRole,
};

struct BaseModelItem;
struct TitleModelItem;
struct RoomModelItem;
struct UserModelItem;
struct ButtonModelItem;
struct TextModelItem;

// Computes role values from the rows' items; one overload per item class.
class ModelItemVisitor
{
public:
    virtual ~ModelItemVisitor() = default;
    virtual void visit(BaseModelItem& item) = 0;
    virtual void visit(TitleModelItem& item) = 0;
    virtual void visit(RoomModelItem& item) = 0;
    virtual void visit(UserModelItem& item) = 0;
    virtual void visit(ButtonModelItem& item) = 0;
    virtual void visit(TextModelItem& item) = 0;
};

// Items are always made with QSharedPointer<T>::create of their own class, so no virtual destructor.
struct BaseModelItem
{
    explicit BaseModelItem(ContactListModelItemType itemKind)
        : kind(itemKind)
    {
    }
    virtual void accept(ModelItemVisitor& visitor) { visitor.visit(*this); }

    ContactListModelItemType kind;
    bool hidden = false;
};

struct TitleModelItem : BaseModelItem
{
    TitleModelItem(ContactListModelTitleType type, bool isClickable)
        : BaseModelItem(TitleItem)
        , titleType(type)
        , clickable(isClickable)
    {
    }
    void accept(ModelItemVisitor& visitor) override { visitor.visit(*this); }

    ContactListModelTitleType titleType;
    bool clickable;
};

struct RoomModelItem : BaseModelItem
{
    RoomModelItem()
        : BaseModelItem(RoomItem)
    {
    }
    void accept(ModelItemVisitor& visitor) override { visitor.visit(*this); }

    QSharedPointer<core::rooms::Session> roomSession;
    bool selected = false;
    bool contextMenuShown = false;
};

struct UserModelItem : BaseModelItem
{
    UserModelItem()
        : BaseModelItem(UserItem)
    {
    }
    void accept(ModelItemVisitor& visitor) override { visitor.visit(*this); }

    QSharedPointer<core::IZul> zul;
    ContactListModelUserSection section = OfflineSection;
    bool selected = false;
    bool contextMenuShown = false;
    // Where the contact-list model keeps it: every batch goes in front of its section with lower
    // numbers, so a section holds its rows by ascending number and one is found by binary search.
    qint64 placeStamp = 0;
};

struct ButtonModelItem : BaseModelItem
{
    explicit ButtonModelItem(ContactListModelButtonType type)
        : BaseModelItem(ButtonItem)
        , buttonType(type)
    {
    }
    void accept(ModelItemVisitor& visitor) override { visitor.visit(*this); }

    ContactListModelButtonType buttonType;
};

struct TextModelItem : BaseModelItem
{
    explicit TextModelItem(ContactListModelTextType type)
        : BaseModelItem(TextItem)
        , textType(type)
    {
    }
    void accept(ModelItemVisitor& visitor) override { visitor.visit(*this); }

    ContactListModelTextType textType;
};

// Registers the four enumerations and the domain value types that travel in role values.
void registerContactListMetaTypes();

// The row kind read back from a role value; a value that does not convert reads as 0.
ContactListModelItemType itemTypeOf(const QVariant& value);
ContactListModelUserSection userSectionOf(const QVariant& value);

} // namespace ui::contact_list

Q_DECLARE_METATYPE(ui::contact_list::ContactListModelItemType)
Q_DECLARE_METATYPE(ui::contact_list::ContactListModelTitleType)
Q_DECLARE_METATYPE(ui::contact_list::ContactListModelButtonType)
Q_DECLARE_METATYPE(ui::contact_list::ContactListModelTextType)
Q_DECLARE_METATYPE(ui::contact_list::ContactListModelUserSection)
