/*
 * Builds a joined room session on recording doubles, so that tests can drive admin widgets and
 * check what they asked for. Requests travel from a widget through the session's console and end
 * as text lines in `calls`. State goes the other way: a test fills the console's public lists and
 * emits the matching changed signal, on which the widgets read the lists again. The fixture, the
 * factory and the session share one console object, so a list set before or after joining reaches
 * the same place.
 */
#pragma once

// A joined session whose admin console records every request, for the public console's tests.

#include "ui/rooms/admin/BansBouncesWidgets.h"

#include "core/rooms/IgnoreList.h"
#include "core/rooms/Info.h"
#include "core/rooms/Session.h"
#include "core/rooms/SessionServices.h"
#include "diduda/List.h"
#include "domain/gateway/GiftRecords.h"

#include "support/NullRoomAdminConsole.h"
#include "support/RecordingMediaGateway.h"
#include "support/RecordingServerGateway.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <algorithm>
#include <memory>
#include <vector>

namespace admintest {

using brevont::domain::admin::AdminUserInfo;
using brevont::domain::admin::UserInfo;

// Records every request as a line and lets the test set the lists the server would report.
class RecordingAdminConsole : public testsupport::NullRoomAdminConsole
{
public:
    // Holds the requests in the order they came. Nothing here empties it, so a test that runs
    // several rounds has to clear it itself.
    QStringList calls;
    // Assigning these lists emits nothing. A widget that already exists learns of a new value when
    // the test emits the matching signal, such as changedAdmins().
    std::vector<AdminUserInfo> adminList;
    std::vector<UserInfo> recentList, bouncedList, bannedList, memberList;
    int maximum = 0;
    bool superAdminsManage = false;
    bool presentationAllowed = true;

    std::vector<AdminUserInfo> admins() const override { return adminList; }
    std::vector<UserInfo> recents() const override { return recentList; }
    std::vector<UserInfo> bounced() const override { return bouncedList; }
    std::vector<UserInfo> banned() const override { return bannedList; }
    std::vector<UserInfo> members() const override { return memberList; }
    int maxBanCount() const override { return maximum; }
    bool superAdminsAllowedToManageAdmins() const override { return superAdminsManage; }
    bool isPresentationModeAllowed() const override { return presentationAllowed; }

    void makeAdmin(const QString& nickname) override
    {
        calls << QStringLiteral("makeAdmin(%1)").arg(nickname);
    }
    void removeAdmin(brevont::domain::UserId id) override
    {
        calls << QStringLiteral("removeAdmin(%1)").arg(id);
    }
    void promoteToSuperAdmin(brevont::domain::UserId id) override
    {
        calls << QStringLiteral("promote(%1)").arg(id);
    }
    void demoteSuperAdmin(brevont::domain::UserId id) override
    {
        calls << QStringLiteral("demote(%1)").arg(id);
    }
    void setSuperAdminsAllowedToManageAdmins(bool on) override
    {
        // The bool is formatted as an integer, so switching on is logged as "superAdmins(1)" and
        // switching off as "superAdmins(0)".
        calls << QStringLiteral("superAdmins(%1)").arg(on);
    }
    void banNickname(const QString& nickname) override { calls << QStringLiteral("ban(%1)").arg(nickname); }
    void unban(brevont::domain::UserId id) override { calls << QStringLiteral("unban(%1)").arg(id); }
    void unbounce(brevont::domain::UserId id) override { calls << QStringLiteral("unbounce(%1)").arg(id); }
    void unbanAll() override { calls << QStringLiteral("unbanAll"); }
    void unbounceAll() override { calls << QStringLiteral("unbounceAll"); }
    // Unlike the other requests, this one also changes its own list and announces it. The others
    // just log, and the test plays the server's part by editing a list and emitting the signal.
    void removeRecent(brevont::domain::UserId id) override
    {
        calls << QStringLiteral("removeRecent(%1)").arg(id);
        // Erases by user id. With { 21, 22, 23 } and id 21 the list becomes { 22, 23 }; an unknown
        // id leaves it as it was, though the signal still goes out.
        recentList.erase(std::remove_if(recentList.begin(), recentList.end(),
                             [id](const UserInfo& u) { return u.userId == id; }),
            recentList.end());
        // Comes after the erase, because a directly connected listener calls recents() during the
        // emit and must find the shortened list.
        emit changedRecents();
    }
    void clearRecents() override { calls << QStringLiteral("clearRecents"); }
    void enablePresentationMode() override { calls << QStringLiteral("presentationOn"); }
    void disablePresentationMode() override { calls << QStringLiteral("presentationOff"); }
};

class RecordingConsoleFactory : public brevont::domain::RoomAdminConsoleFactory
{
public:
    explicit RecordingConsoleFactory(std::shared_ptr<RecordingAdminConsole> console)
        : console_(std::move(console))
    {
    }
    std::shared_ptr<brevont::domain::RoomAdminConsole> create(const brevont::domain::RoomId&) override
    {
        // The room id is ignored and the same console is returned for any room, which is how the
        // test keeps hold of the object the session talks to.
        return console_;
    }

private:
    std::shared_ptr<RecordingAdminConsole> console_;
};

// The uid the session takes as its own. Passing it to joinedAsAdmin() makes the user the room's
// owner; 0 or another uid makes him an admin of somebody else's room.
constexpr int kOwnUid = 1002;

class AdminConsoleFixture : public ::testing::Test
{
protected:
    // Returns a session that has gone through both halves of joining: the request by join() and
    // the answer by onJoined(). The answer marks the user as admin and names ownerUid as the
    // owner.
    QSharedPointer<core::rooms::Session> joinedAsAdmin(int ownerUid)
    {
        core::rooms::SessionServices services;
        services.mediaGateway = media;
        services.audio.ownUserId = [] { return kOwnUid; };
        services.audio.lateReconnectDelayMs = [] { return 1000; };
        services.ownUserId = [] { return kOwnUid; };
        services.isAdministeredRoom = [](int) { return true; };
        services.joinToken = [](int) { return QString(); };
        services.muteSpeakerOnRoomJoin = [] { return false; };
        services.privateRoomsMuteMic = [] { return false; };
        services.adminConsoleFactory = std::make_shared<RecordingConsoleFactory>(console);
        auto info = QSharedPointer<core::rooms::Info>::create(brevont::domain::RoomId::fromTableId(5001));
        auto s = QSharedPointer<core::rooms::Session>::create(
            info, gateway, QSharedPointer<core::rooms::IgnoreList>::create(nullptr), false, 0, services);
        s->join();
        brevont::domain::RoomJoinData data;
        data.roomId = brevont::domain::RoomId::fromTableId(5001);
        // The group id has to equal the one setPresentationMode() sends, since that event names
        // its room by group id and not by table id.
        data.roomId.setGroupId(2001);
        data.name = QStringLiteral("Lounge");
        data.audioChannelCount = 2;
        data.isAdmin = true;
        data.ownerId = ownerUid;
        s->onJoined(data);
        return s;
    }

    // Plays the server's notice that presentation mode was switched, passing it straight to the
    // session. It is meant for a session from joinedAsAdmin(), whose room has group id 2001.
    void setPresentationMode(core::rooms::Session& s, bool on)
    {
        brevont::domain::FeaturedModeChangedData data;
        data.roomId = brevont::domain::RoomId::fromGroupId(2001);
        data.featuredMode = on ? 1 : 0;
        s.onFeaturedModeChanged(data);
    }

    // Searches the whole tree below root by object name and type. The result is null when nothing
    // fits, so a renamed widget shows up as a null pointer in the tests.
    template <typename T> static T* child(QWidget* root, const char* name)
    {
        return root->findChild<T*>(QString::fromLatin1(name));
    }

    // Reads the nicknames from top to bottom. The cast is unchecked, so the list may hold nothing
    // but BansUserRow items.
    static QStringList rowNames(diduda::List* list)
    {
        QStringList out;
        for (int i = 0; i < list->count(); ++i)
            out << static_cast<ui::rooms::ac::BansUserRow*>(list->item(i))->user().nickname;
        return out;
    }

    // GoogleTest constructs a new fixture for each test, so lists and recorded calls do not leak
    // from one test into the next.
    std::shared_ptr<RecordingAdminConsole> console = std::make_shared<RecordingAdminConsole>();
    std::shared_ptr<testsupport::RecordingServerGateway> gateway
        = std::make_shared<testsupport::RecordingServerGateway>();
    std::shared_ptr<testsupport::RecordingMediaGateway> media
        = std::make_shared<testsupport::RecordingMediaGateway>();
};

} // namespace admintest
