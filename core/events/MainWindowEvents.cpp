#include "core/events/MainWindowEvents.h"

namespace core::events {

OpenSettings::OpenSettings(int settingsPage, QWebEnginePage* page)
    : PageCoreEvent(page, kType)
    , settingsPage_(settingsPage)
{
}
OpenSettings::~OpenSettings() = default;

JoinRoom::JoinRoom(const rooms::Id& roomId, int source)
    : QEvent(kType)
    , roomId_(roomId)
    , source_(source)
{
}
JoinRoom::~JoinRoom() = default;

OpenIm::OpenIm(int uid, const QString& nickname, QWebEnginePage* page)
    : PageCoreEvent(page, kType)
    , uid_(uid)
    , nickname_(nickname)
{
}
OpenIm::~OpenIm() = default;

OpenMyRoom::OpenMyRoom(const rooms::Id& roomId, bool hasRoom, QWebEnginePage* page)
    : PageCoreEvent(page, kType)
    , roomId_(roomId)
    , hasRoom_(hasRoom)
{
}
OpenMyRoom::~OpenMyRoom() = default;

CloseMyRoom::CloseMyRoom(const rooms::Id& roomId, QWebEnginePage* page)
    : PageCoreEvent(page, kType)
    , roomId_(roomId)
{
}
CloseMyRoom::~CloseMyRoom() = default;

CreateRoomRequested::CreateRoomRequested(int openCreateDialog)
    : QEvent(kType)
    , openCreateDialog_(openCreateDialog)
{
}
CreateRoomRequested::~CreateRoomRequested() = default;

JoinPrivateRoomByToken::JoinPrivateRoomByToken(const QString& joinToken)
    : QEvent(kType)
    , joinToken_(joinToken)
{
}
JoinPrivateRoomByToken::~JoinPrivateRoomByToken() = default;

Invitaion::Invitaion(const QString& inviteCode)
    : QEvent(kType)
    , inviteCode_(inviteCode)
{
}
Invitaion::~Invitaion() = default;

OpenUserMiniProfile::OpenUserMiniProfile(int uid)
    : QEvent(kType)
    , uid_(uid)
{
}
OpenUserMiniProfile::~OpenUserMiniProfile() = default;

OpenUserProfile::OpenUserProfile()
    : QEvent(kType)
{
}
OpenUserProfile::OpenUserProfile(int uid)
    : QEvent(kType)
    , uid_(uid)
    , hasUid_(true)
{
}
OpenUserProfile::~OpenUserProfile() = default;

EditProfile::EditProfile()
    : QEvent(kType)
{
}
EditProfile::~EditProfile() = default;

GoToRoomMessage::GoToRoomMessage(const QString& joinToken, qint64 messageId)
    : QEvent(kType)
    , joinToken_(joinToken)
    , messageId_(messageId)
{
}
GoToRoomMessage::GoToRoomMessage(const rooms::Id& roomId, qint64 messageId)
    : QEvent(kType)
    , roomId_(roomId)
    , messageId_(messageId)
{
}
GoToRoomMessage::~GoToRoomMessage() = default;

OpenVGiftStore::OpenVGiftStore(int uid, int giftId, int source)
    : QEvent(kType)
    , uid_(uid)
    , giftId_(giftId)
    , source_(source)
{
}
OpenVGiftStore::OpenVGiftStore(int uid, int source)
    : QEvent(kType)
    , uid_(uid)
    , source_(source)
{
}
OpenVGiftStore::OpenVGiftStore(const rooms::Id& roomId, int source)
    : QEvent(kType)
    , roomId_(roomId)
    , source_(source)
{
}
OpenVGiftStore::~OpenVGiftStore() = default;

OpenImUid::OpenImUid(int uid)
    : QEvent(kType)
    , uid_(uid)
{
}
OpenImUid::~OpenImUid() = default;

ShowAllRoomsSubcategory::ShowAllRoomsSubcategory(int categoryId, int subcategoryId)
    : QEvent(kType)
    , categoryId_(categoryId)
    , subcategoryId_(subcategoryId)
{
}
ShowAllRoomsSubcategory::~ShowAllRoomsSubcategory() = default;

} // namespace core::events
