#include "core/events/Bus.h"
#include "core/events/MainWindowEvents.h"
#include "core/events/SignInEvents.h"
#include "core/session/MyUserInfo.h"
#include "core/session/SettingsRepositorySessionSettings.h"
#include "data/deeplinks/DeepLinkExecutorImpl.h"
#include "data/deeplinks/DeepLinkHandlerImpl.h"
#include "domain/session/MyUserInfoData.h"
#include "tests/support/ShellServices.h"
#include "testkit/EnginePump.h"

#include "ServerEvents.pb.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTest>

#include <functional>

namespace {

// Writes every bus event as its type number, with the one field the test looks at.
class DeepLinkBusRecorder : public QObject
{
public:
    DeepLinkBusRecorder() { core::events::Bus::subscribe(this); }
    ~DeepLinkBusRecorder() override { core::events::Bus::unsubscribe(this); }
    QStringList events;
    QStringList texts;
    // Runs inside the delivery, after the event is written down.
    std::function<void(int type)> onEvent;

protected:
    void customEvent(QEvent* e) override
    {
        QString text = QString::number(int(e->type()));
        if (auto* store = dynamic_cast<core::events::OpenVGiftStore*>(e))
            text += QStringLiteral(":%1").arg(store->uid());
        else if (auto* im = dynamic_cast<core::events::OpenImUid*>(e))
            text += QStringLiteral(":%1").arg(im->uid());
        else if (auto* registration = dynamic_cast<core::events::ShowRegistrationPage*>(e))
            text += QStringLiteral(":") + registration->browserType();
        events << text;
        // The sign-in events with what they carry.
        using namespace core::events;
        if (auto* facebook = dynamic_cast<FacebookRedirect*>(e))
            texts << QStringLiteral("2018 ") + facebook->url().toString();
        else if (auto* apple = dynamic_cast<AppleRedirect*>(e))
            texts << QStringLiteral("2019 ") + apple->url().toString();
        else if (auto* custom = dynamic_cast<CustomToken*>(e))
            texts << QStringLiteral("2020 ") + custom->url().toString();
        else if (auto* token = dynamic_cast<AutologinToken*>(e))
            texts << QStringLiteral("2106 ") + token->token();
        if (onEvent)
            onEvent(int(e->type()));
    }
    bool event(QEvent* e) override
    {
        if (e->type() >= QEvent::User) {
            customEvent(e);
            return true;
        }
        return QObject::event(e);
    }
};

std::string groupsIAdminListBytes()
{
    SvrMsg message;
    message.set_type(Svr_GroupsIAdminList);
    return message.SerializeAsString();
}

// The bus exists before the fixture's members subscribe and after they leave.
struct DeepLinkBusScope
{
    DeepLinkBusScope() { core::events::Bus::init(); }
    ~DeepLinkBusScope() { core::events::Bus::teardown(); }
};

class DeepLinkHandlerTest : public ::testing::Test, private DeepLinkBusScope
{
protected:

    void loadOwnInfo(int uid)
    {
        brevont::domain::MyUserInfoData data;
        data.uid = uid;
        emit shell_.gateway->myInfoChanged(data);
    }
    void signInAs(int uid)
    {
        shell_.signIn();
        loadOwnInfo(uid);
    }
    // The handler's own behaviour: the links come from the program, and every sign-in waits.
    void run(const char* link)
    {
        executor_->setSignInWaiting([](const QString&) { return true; });
        executor_->execute(QUrl(QString::fromUtf8(link)), brevont::domain::LinkOrigin::Program);
    }

    testsupport::ShellServices shell_;
    std::shared_ptr<core::SessionSettings> sessionSettings_
        = std::make_shared<core::SettingsRepositorySessionSettings>(shell_.settings);
    core::MyUserInfo myUser_ { shell_.gateway, sessionSettings_ };
    DeepLinkBusRecorder bus_;
    std::unique_ptr<brevont::data::DeepLinkExecutorImpl> executor_
        = std::make_unique<brevont::data::DeepLinkExecutorImpl>(
            std::make_unique<brevont::data::DeepLinkHandlerImpl>(&shell_.state, &myUser_, &shell_.router),
            nullptr, nullptr);
};

TEST_F(DeepLinkHandlerTest, ReadySessionPostsBeforeTheCallReturns)
{
    signInAs(1001);
    run("brevont://uid/1002");
    run("brevont://gotomessage?join_token=T&message_id=3");
    EXPECT_EQ(bus_.events, QStringList({ "2105:1002", "2010", "2021" }));
}

TEST_F(DeepLinkHandlerTest, SignedInWithoutOwnInfoRunsOnTheFirstChangeThatLoadsIt)
{
    shell_.signIn();
    run("brevont://zullist");
    QCoreApplication::processEvents();
    EXPECT_TRUE(bus_.events.isEmpty());
    loadOwnInfo(1001);
    QTRY_COMPARE(bus_.events, QStringList({ "2008" }));
}

// An action whose event hands in a new link while the waiting ones run: each runs once, in order.
TEST_F(DeepLinkHandlerTest, ALinkHandedInWhileTheWaitingOnesRunRunsOnce)
{
    shell_.signIn();
    run("brevont://uid/1002");
    run("brevont://zullist");
    bus_.onEvent = [this](int type) {
        if (type == 2105)
            run("brevont://selfvgid");
    };
    loadOwnInfo(1001);
    QTRY_COMPARE(bus_.events, QStringList({ "2105:1002", "2102:1001", "2008" }));
    QCoreApplication::processEvents();
    EXPECT_EQ(bus_.events.size(), 3);
}

TEST_F(DeepLinkHandlerTest, LinksBeforeSignInRunInOrderTwoSecondsAfterTheSessionIsReady)
{
    run("brevont://uid/1002");
    run("brevont://zullist");
    run("brevont://selfvgid");
    QElapsedTimer ready;
    ready.start();
    signInAs(1001);
    QCoreApplication::processEvents();
    EXPECT_TRUE(bus_.events.isEmpty());
    QTRY_COMPARE_WITH_TIMEOUT(bus_.events, QStringList({ "2105:1002", "2008", "2102:1001" }), 10000);
    // The own id is the one that signed in; the wait is the 2000 ms the actions ask for.
    EXPECT_GE(ready.elapsed(), brevont::data::DeepLinkHandlerImpl::kDelayAfterSignInMs);
}

TEST_F(DeepLinkHandlerTest, SignOutDropsWaitingAndDelayedActions)
{
    // Waiting for a sign-in that ends in a sign-out of another account.
    run("brevont://uid/1002");
    shell_.signOut();
    // Started its 2000 ms after the next sign-in, then that account signed out.
    run("brevont://zullist");
    signInAs(2002);
    QCoreApplication::processEvents();
    shell_.signOut();
    signInAs(3003);
    QCoreApplication::processEvents();
    run("brevont://home");
    EXPECT_EQ(bus_.events, QStringList({ "2321" }));
    // Nothing from before the sign-outs comes late.
    QTimer marker;
    marker.setSingleShot(true);
    marker.start(brevont::data::DeepLinkHandlerImpl::kDelayAfterSignInMs + 200);
    QTRY_VERIFY_WITH_TIMEOUT(!marker.isActive(), 10000);
    EXPECT_EQ(bus_.events, QStringList({ "2321" }));
}

TEST_F(DeepLinkHandlerTest, SignInWordsPostTheWholeLinkAtOnceWhileSignedOut)
{
    struct Row
    {
        const char* link;
        const char* event;
    };
    const Row rows[] = {
        { "brevont://apple_redirect/?code=C&id_token=T&state=S",
            "2019 brevont://apple_redirect/?code=C&id_token=T&state=S" },
        { "brevont://facebook_redirect/?#access_token=A&state=S",
            "2018 brevont://facebook_redirect/?#access_token=A&state=S" },
        { "brevont://ctk?uid=7&token=K", "2020 brevont://ctk?uid=7&token=K" },
        { "brevont://login/TOKEN1", "2106 TOKEN1" },
    };
    for (const Row& row : rows) {
        bus_.events.clear();
        bus_.texts.clear();
        run(row.link);
        ASSERT_EQ(bus_.texts.size(), 1) << row.link;
        EXPECT_EQ(bus_.texts.first(), QString::fromUtf8(row.event));
    }
}

TEST_F(DeepLinkHandlerTest, LoginTokenOnlyWhileSignedOut)
{
    run("brevont://login/TOK");
    EXPECT_EQ(bus_.events, QStringList({ "2106" }));
    signInAs(1001);
    run("brevont://login/TOK");
    EXPECT_EQ(bus_.events, QStringList({ "2106" }));
}

TEST_F(DeepLinkHandlerTest, RegistrationWaitsForTheBootstrapConfigurationOnly)
{
    run("brevont://register?browserType=embedded&actionSource=banner");
    EXPECT_TRUE(bus_.events.isEmpty());
    shell_.bootstrap(QJsonObject());
    EXPECT_EQ(bus_.events, QStringList({ "2323:embedded" }));
}

TEST_F(DeepLinkHandlerTest, PrivateRoomWaitsForServerEventAndRunsOncePerLink)
{
    testkit::EnginePump pump;
    auto handler = std::make_unique<brevont::data::DeepLinkHandlerImpl>(&shell_.state, &myUser_, &shell_.router);
    handler->createPrivateRoom();
    handler->createPrivateRoom();
    EXPECT_TRUE(bus_.events.isEmpty());
    // Two events of the type before the spies' deferred delete: still one room per link.
    testkit::EnginePump::engineDelivers(groupsIAdminListBytes());
    testkit::EnginePump::engineDelivers(groupsIAdminListBytes());
    QTRY_COMPARE(bus_.events, QStringList({ "2009", "2009" }));
    QTest::qWait(50);
    EXPECT_EQ(bus_.events, QStringList({ "2009", "2009" }));
    // A spy still waiting goes with its handler.
    handler->createPrivateRoom();
    handler.reset();
    testkit::EnginePump::engineDelivers(groupsIAdminListBytes());
    QTest::qWait(50);
    EXPECT_EQ(bus_.events.size(), 2);
}

// What each action posts, field by field: the receivers read these values.
class EventDescriber : public QObject
{
public:
    QStringList events;

protected:
    bool event(QEvent* e) override
    {
        if (e->type() < QEvent::User)
            return QObject::event(e);
        using namespace core::events;
        const auto room = [](const brevont::domain::RoomId& id) {
            return id.isEmpty() ? QStringLiteral("none") : QString::number(id.tableId());
        };
        QString text = QString::number(int(e->type()));
        if (auto* settings = dynamic_cast<OpenSettings*>(e))
            text += QStringLiteral(" page=%1 null=%2").arg(settings->settingsPage()).arg(!settings->page());
        else if (auto* join = dynamic_cast<JoinRoom*>(e))
            text += QStringLiteral(" room=%1 source=%2").arg(room(join->roomId())).arg(join->source());
        else if (auto* mine = dynamic_cast<OpenMyRoom*>(e))
            text += QStringLiteral(" room=%1 hasRoom=%2 null=%3").arg(room(mine->roomId())).arg(mine->hasRoom()).arg(!mine->page());
        else if (auto* create = dynamic_cast<CreateRoomRequested*>(e))
            text += QStringLiteral(" dialog=%1").arg(create->openCreateDialog());
        else if (auto* token = dynamic_cast<JoinPrivateRoomByToken*>(e))
            text += QStringLiteral(" token=") + token->joinToken();
        else if (auto* invitation = dynamic_cast<Invitaion*>(e))
            text += QStringLiteral(" code=") + invitation->inviteCode();
        else if (auto* mini = dynamic_cast<OpenUserMiniProfile*>(e))
            text += QStringLiteral(" uid=%1").arg(mini->uid());
        else if (auto* profile = dynamic_cast<OpenUserProfile*>(e))
            text += profile->hasUid() ? QStringLiteral(" uid=%1").arg(profile->uid()) : QStringLiteral(" no uid");
        else if (auto* message = dynamic_cast<GoToRoomMessage*>(e))
            text += QStringLiteral(" token=%1 room=%2 message=%3")
                        .arg(message->joinToken().value_or(QStringLiteral("none")),
                            message->roomId() ? room(*message->roomId()) : QStringLiteral("absent"))
                        .arg(message->messageId());
        else if (auto* store = dynamic_cast<OpenVGiftStore*>(e))
            text += QStringLiteral(" uid=%1 room=%2 gift=%3 source=%4")
                        .arg(store->uid())
                        .arg(room(store->roomId()))
                        .arg(store->giftId())
                        .arg(store->source());
        else if (auto* im = dynamic_cast<OpenImUid*>(e))
            text += QStringLiteral(" uid=%1").arg(im->uid());
        else if (auto* category = dynamic_cast<ShowAllRoomsSubcategory*>(e))
            text += QStringLiteral(" %1/%2").arg(category->categoryId()).arg(category->subcategoryId());
        else if (auto* registration = dynamic_cast<ShowRegistrationPage*>(e))
            text += QStringLiteral(" source=%1 browser=%2").arg(registration->actionSource(), registration->browserType());
        else if (auto* autologin = dynamic_cast<AutologinToken*>(e))
            text += QStringLiteral(" token=") + autologin->token();
        else if (auto* link = dynamic_cast<AppleRedirect*>(e))
            text += QStringLiteral(" ") + link->url().toString();
        else if (auto* link = dynamic_cast<FacebookRedirect*>(e))
            text += QStringLiteral(" ") + link->url().toString();
        else if (auto* link = dynamic_cast<CustomToken*>(e))
            text += QStringLiteral(" ") + link->url().toString();
        events << text;
        return true;
    }
};

TEST_F(DeepLinkHandlerTest, EachActionPostsItsEventsWithTheirValues)
{
    using H = brevont::data::DeepLinkHandlerImpl;
    using brevont::domain::RoomId;
    const struct
    {
        const char* name;
        std::function<void(H&)> call;
        QStringList posted;
    } rows[] = {
        { "openInvitation", [](H& h) { h.openInvitation(QStringLiteral("C1")); }, { "2012 code=C1" } },
        { "joinPrivateRoom", [](H& h) { h.joinPrivateRoom(QStringLiteral("T1")); }, { "2010 token=T1" } },
        { "openGroup", [](H& h) { h.openGroup(RoomId::fromTableId(12)); }, { "2002 room=12 source=7" } },
        { "goToMessage", [](H& h) { h.goToMessage(QStringLiteral("T2"), 9); },
            { "2010 token=T2", "2021 token=T2 room=absent message=9" } },
        { "goToRoomMessage", [](H& h) { h.goToRoomMessage(RoomId::fromTableId(5), 0); },
            { "2002 room=5 source=7", "2021 token=none room=5 message=0" } },
        { "loginWithToken while signed in", [](H& h) { h.loginWithToken(QStringLiteral("K")); }, {} },
        { "openUser", [](H& h) { h.openUser(1002); }, { "2105 uid=1002" } },
        { "openMyRoom", [](H& h) { h.openMyRoom(); }, { "2004 room=none hasRoom=0 null=1" } },
        { "appleRedirect", [](H& h) { h.appleRedirect(QUrl(QStringLiteral("brevont://apple_redirect?code=A"))); },
            { "2019 brevont://apple_redirect?code=A" } },
        { "facebookRedirect",
            [](H& h) { h.facebookRedirect(QUrl(QStringLiteral("brevont://facebook_redirect?code=F"))); },
            { "2018 brevont://facebook_redirect?code=F" } },
        { "showAllRooms", [](H& h) { h.showAllRooms(); }, { "2318" } },
        { "createPrivateRoom while signed in", [](H& h) { h.createPrivateRoom(); }, { "2009 dialog=1" } },
        { "showDiscover", [](H& h) { h.showDiscover(); }, { "2317" } },
        { "openUserMiniProfile", [](H& h) { h.openUserMiniProfile(1003); }, { "2014 uid=1003" } },
        { "openProfile", [](H& h) { h.openProfile(0u); }, { "2015 uid=0" } },
        { "openProfile without id", [](H& h) { h.openProfile(std::nullopt); }, { "2015 no uid" } },
        { "editProfile", [](H& h) { h.editProfile(); }, { "2016" } },
        { "showHome", [](H& h) { h.showHome(); }, { "2321" } },
        { "showLeaderboard", [](H& h) { h.showLeaderboard(); }, { "2322" } },
        { "showZulList", [](H& h) { h.showZulList(); }, { "2008" } },
        { "showMyRooms", [](H& h) { h.showMyRooms(); }, { "2320" } },
        { "showPrivacySettings", [](H& h) { h.showPrivacySettings(); }, { "2001 page=1 null=1" } },
        { "showPropsDashboard", [](H& h) { h.showPropsDashboard(); }, { "2325" } },
        { "showRegistration of an unknown browser type",
            [](H& h) {
                h.showRegistration(brevont::domain::RegistrationBrowserType(2), QStringLiteral("banner"));
            },
            { "2323 source=banner browser=unknown" } },
        { "showCategory", [](H& h) { h.showCategory(3, 7); }, { "2319 3/7" } },
        { "showSettings", [](H& h) { h.showSettings(); }, { "2001 page=0 null=1" } },
        { "showStickers", [](H& h) { h.showStickers(); }, { "2103" } },
        { "openGiftStoreForSelfWithGift", [](H& h) { h.openGiftStoreForSelfWithGift(44); },
            { "2102 uid=1001 room=none gift=44 source=7" } },
        { "openGiftStoreForSelf", [](H& h) { h.openGiftStoreForSelf(); },
            { "2102 uid=1001 room=none gift=-1 source=7" } },
        { "openGiftStoreForUserWithGift", [](H& h) { h.openGiftStoreForUserWithGift(1004, 45); },
            { "2102 uid=1004 room=none gift=45 source=7" } },
        { "openGiftStoreForUser", [](H& h) { h.openGiftStoreForUser(1005); },
            { "2102 uid=1005 room=none gift=-1 source=7" } },
        { "openGiftStoreForRoom", [](H& h) { h.openGiftStoreForRoom(RoomId::fromTableId(6)); },
            { "2102 uid=-1 room=6 gift=-1 source=7" } },
        { "openSubscription", [](H& h) { h.openSubscription(); }, { "2101" } },
        { "customTokenLogin", [](H& h) { h.customTokenLogin(QUrl(QStringLiteral("brevont://ctk?uid=1&token=X"))); },
            { "2020 brevont://ctk?uid=1&token=X" } },
    };
    signInAs(1001);
    shell_.bootstrap(QJsonObject());
    EventDescriber described;
    core::events::Bus::subscribe(&described);
    H handler(&shell_.state, &myUser_, &shell_.router);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        described.events.clear();
        row.call(handler);
        EXPECT_EQ(described.events, row.posted) << "posted before the call returns";
    }
    core::events::Bus::unsubscribe(&described);
}

} // namespace
