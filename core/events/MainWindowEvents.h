#pragma once

#include "core/events/PageCoreEvent.h"
#include "core/rooms/Id.h"

#include <QEvent>
#include <QString>

#include <optional>

// The application events the main window acts on: requests from deep links, web pages and
// notifications, sent on the event bus.
namespace core::events {

// Type numbers of the events that carry nothing but their number.
namespace types {
constexpr QEvent::Type ShowZulList = static_cast<QEvent::Type>(2008);
constexpr QEvent::Type ShowSubscriptionOffer = static_cast<QEvent::Type>(2101);
constexpr QEvent::Type ShowStickerStore = static_cast<QEvent::Type>(2103);
constexpr QEvent::Type QuitApplication = static_cast<QEvent::Type>(2107);
constexpr QEvent::Type BringToFront = static_cast<QEvent::Type>(2108);
constexpr QEvent::Type AboutVirtualGifts = static_cast<QEvent::Type>(2212);
constexpr QEvent::Type ShowDiscover = static_cast<QEvent::Type>(2317);
constexpr QEvent::Type ShowAllRooms = static_cast<QEvent::Type>(2318);
constexpr QEvent::Type ShowMyRooms = static_cast<QEvent::Type>(2320);
constexpr QEvent::Type ShowHome = static_cast<QEvent::Type>(2321);
constexpr QEvent::Type ShowLeaderboard = static_cast<QEvent::Type>(2322);
constexpr QEvent::Type ShowPropsDashboard = static_cast<QEvent::Type>(2325);
} // namespace types

class OpenSettings : public PageCoreEvent
{
public:
    static constexpr QEvent::Type kType = static_cast<QEvent::Type>(2001);
    // 1 selects the privacy page, anything else the general page.
    explicit OpenSettings(int settingsPage, QWebEnginePage* page = nullptr);
    ~OpenSettings() override;
    int settingsPage() const { return settingsPage_; }

private:
    int settingsPage_;
};

class JoinRoom : public QEvent
{
public:
    static constexpr QEvent::Type kType = static_cast<QEvent::Type>(2002);
    JoinRoom(const rooms::Id& roomId, int source);
    ~JoinRoom() override;
    rooms::Id roomId() const { return roomId_; }
    int source() const { return source_; }

private:
    rooms::Id roomId_;
    int source_;
};

class OpenIm : public PageCoreEvent
{
public:
    static constexpr QEvent::Type kType = static_cast<QEvent::Type>(2003);
    // -1: no valid user.
    OpenIm(int uid, const QString& nickname, QWebEnginePage* page = nullptr);
    ~OpenIm() override;
    int uid() const { return uid_; }
    QString nickname() const { return nickname_; }

private:
    int uid_;
    QString nickname_;
};

class OpenMyRoom : public PageCoreEvent
{
public:
    static constexpr QEvent::Type kType = static_cast<QEvent::Type>(2004);
    // Without a room the user's own room is meant.
    OpenMyRoom(const rooms::Id& roomId, bool hasRoom, QWebEnginePage* page = nullptr);
    ~OpenMyRoom() override;
    rooms::Id roomId() const { return roomId_; }
    bool hasRoom() const { return hasRoom_; }

private:
    rooms::Id roomId_;
    bool hasRoom_;
};

class CloseMyRoom : public PageCoreEvent
{
public:
    static constexpr QEvent::Type kType = static_cast<QEvent::Type>(2005);
    explicit CloseMyRoom(const rooms::Id& roomId, QWebEnginePage* page = nullptr);
    ~CloseMyRoom() override;
    rooms::Id roomId() const { return roomId_; }

private:
    rooms::Id roomId_;
};

class CreateRoomRequested : public QEvent
{
public:
    static constexpr QEvent::Type kType = static_cast<QEvent::Type>(2009);
    // 1 starts the create-private-room flow.
    explicit CreateRoomRequested(int openCreateDialog);
    ~CreateRoomRequested() override;
    int openCreateDialog() const { return openCreateDialog_; }

private:
    int openCreateDialog_;
};

class JoinPrivateRoomByToken : public QEvent
{
public:
    static constexpr QEvent::Type kType = static_cast<QEvent::Type>(2010);
    explicit JoinPrivateRoomByToken(const QString& joinToken);
    ~JoinPrivateRoomByToken() override;
    QString joinToken() const { return joinToken_; }

private:
    QString joinToken_;
};

// The name is spelled so on purpose: the deep-link handler and the main window share it.
class Invitaion : public QEvent
{
public:
    static constexpr QEvent::Type kType = static_cast<QEvent::Type>(2012);
    explicit Invitaion(const QString& inviteCode);
    ~Invitaion() override;
    QString inviteCode() const { return inviteCode_; }

private:
    QString inviteCode_;
};

class OpenUserMiniProfile : public QEvent
{
public:
    static constexpr QEvent::Type kType = static_cast<QEvent::Type>(2014);
    explicit OpenUserMiniProfile(int uid);
    ~OpenUserMiniProfile() override;
    int uid() const { return uid_; }

private:
    int uid_;
};

class OpenUserProfile : public QEvent
{
public:
    static constexpr QEvent::Type kType = static_cast<QEvent::Type>(2015);
    // Without a user: the own profile.
    OpenUserProfile();
    explicit OpenUserProfile(int uid);
    ~OpenUserProfile() override;
    int uid() const { return uid_; }
    bool hasUid() const { return hasUid_; }

private:
    int uid_ = 0;
    bool hasUid_ = false;
};

class EditProfile : public QEvent
{
public:
    static constexpr QEvent::Type kType = static_cast<QEvent::Type>(2016);
    EditProfile();
    ~EditProfile() override;
};

class GoToRoomMessage : public QEvent
{
public:
    static constexpr QEvent::Type kType = static_cast<QEvent::Type>(2021);
    GoToRoomMessage(const QString& joinToken, qint64 messageId);
    GoToRoomMessage(const rooms::Id& roomId, qint64 messageId);
    ~GoToRoomMessage() override;
    std::optional<QString> joinToken() const { return joinToken_; }
    std::optional<rooms::Id> roomId() const { return roomId_; }
    qint64 messageId() const { return messageId_; }

private:
    std::optional<QString> joinToken_;
    std::optional<rooms::Id> roomId_;
    qint64 messageId_;
};

class OpenVGiftStore : public QEvent
{
public:
    static constexpr QEvent::Type kType = static_cast<QEvent::Type>(2102);
    OpenVGiftStore(int uid, int giftId, int source);
    OpenVGiftStore(int uid, int source);
    OpenVGiftStore(const rooms::Id& roomId, int source);
    ~OpenVGiftStore() override;
    int uid() const { return uid_; }
    rooms::Id roomId() const { return roomId_; }
    int giftId() const { return giftId_; }
    int source() const { return source_; }
    bool hasUid() const { return uid_ != -1; }
    bool hasGiftId() const { return giftId_ != -1; }
    bool hasRoomId() const { return !roomId_.isEmpty(); }

private:
    int uid_ = -1;
    rooms::Id roomId_;
    int giftId_ = -1;
    int source_ = 0;
};

class OpenImUid : public QEvent
{
public:
    static constexpr QEvent::Type kType = static_cast<QEvent::Type>(2105);
    explicit OpenImUid(int uid);
    ~OpenImUid() override;
    int uid() const { return uid_; }

private:
    int uid_;
};

class ShowAllRoomsSubcategory : public QEvent
{
public:
    static constexpr QEvent::Type kType = static_cast<QEvent::Type>(2319);
    ShowAllRoomsSubcategory(int categoryId, int subcategoryId);
    ~ShowAllRoomsSubcategory() override;
    int categoryId() const { return categoryId_; }
    int subcategoryId() const { return subcategoryId_; }

private:
    int categoryId_;
    int subcategoryId_;
};

} // namespace core::events
