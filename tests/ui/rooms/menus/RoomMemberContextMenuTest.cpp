// The person menu of a room window: which entries a showing offers (one table over modes, rights,
// room kinds and messages, built without opening the menu), and what the chosen entries do.

#include "ui/rooms/RoomHost.h"
#include "ui/rooms/RoomInteractor.h"
#include "ui/rooms/chatlog/ChatlogAreaWidgetController.h"
#include "ui/rooms/chatlog/ChatlogWidgetController.h"
#include "ui/rooms/menus/RoomMemberContextMenuController.h"

#include "core/BlockedUsers.h"
#include "core/Core.h"
#include "core/chatlog/CommonChatlogImpl.h"
#include "core/rooms/IgnoreList.h"
#include "core/rooms/Info.h"
#include "core/rooms/RoomBrowser.h"
#include "core/rooms/Session.h"
#include "core/rooms/SessionServices.h"
#include "core/router/Router.h"
#include "core/session/MyUserInfo.h"
#include "data/rooms/RoomAdminConsoleFactoryImpl.h"
#include "domain/session/MyUserInfoData.h"

#include "support/FakeAchievementsManager.h"
#include "support/NullSessionSettings.h"
#include "support/QtPrinters.h"
#include "support/RecordingMediaGateway.h"
#include "support/RecordingServerGateway.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLocale>
#include <QMenu>
#include <QSignalSpy>
#include <QTimer>
#include <QTranslator>
#include <QUrl>
#include <QUrlQuery>

namespace {

using brevont::domain::RoomId;
using core::rooms::Session;
using Mode = ui::rooms::RoomMemberContextMenuController::Mode;
using ui::rooms::RoomMemberContextMenuController;

// The test's own user: the constructor announces this uid through the gateway, the session
// services return it, and the member list contains it. These have to agree, or the rows about
// "self" would be asking about a stranger.
constexpr int kMenuOwnUid = 10;
// The group id the session learns in onJoined. Later events (member list, microphone request,
// messages, the wipe permission) name the room by this id alone, whichever kind of room was
// joined.
constexpr int kMenuGroup = 77;

// Builds a member whose nickname follows from the uid, so uid 3 becomes "user3". The level is cast
// straight to AdminLevel, and the defaults give an ordinary member who is neither restricted nor
// muted.
brevont::domain::MemberData menuMember(int uid, int level = 0, bool restricted = false, bool muted = false)
{
    brevont::domain::MemberData m;
    m.uid = uid;
    m.nickname = QStringLiteral("user%1").arg(uid);
    m.adminLevel = static_cast<brevont::domain::AdminLevel>(level);
    m.isRestricted = restricted;
    m.isMuted = muted;
    return m;
}

// What joined() varies between tests. Left untouched it means a public room where the user is no
// admin, nothing is presented and audio has two channels.
struct MenuRoom
{
    bool admin = false;
    bool privateRoom = false;
    bool presentation = false;
    // Empty means no presenter is known, which can go together with presentation mode being on;
    // the table has a row for that case.
    std::optional<int> presenter;
    int channels = 2;
};

class RoomMemberContextMenuTest : public ::testing::Test
{
protected:
    // core_ takes its services from menuCoreServices() before the body runs. The own user's data
    // can then arrive as a gateway signal, because myUserInfo was built on that gateway earlier
    // still.
    RoomMemberContextMenuTest()
        : core_(menuCoreServices())
    {
        brevont::domain::MyUserInfoData me;
        me.uid = kMenuOwnUid;
        emit gateway->myInfoChanged(me);
    }

    // Runs while the fixture is still being constructed, so it may touch just the members declared
    // above core_. It hands out plain addresses of myUserInfo and router, which therefore have to
    // outlive the core.
    core::Core::Services menuCoreServices()
    {
        core::Core::Services s;
        s.myUserInfo = &myUserInfo;
        s.router = &router;
        s.blockedUsers = blocked;
        s.roomBrowser = browser;
        return s;
    }

    // Members: own (10), 1 (restricted), 2 (muted), 3 (role 3), 4 (asks for the microphone).
    QSharedPointer<Session> joined(const MenuRoom& room)
    {
        core::rooms::SessionServices services;
        services.mediaGateway = media;
        services.audio.ownUserId = [] { return kMenuOwnUid; };
        services.audio.lateReconnectDelayMs = [] { return 1000; };
        services.ownUserId = [] { return kMenuOwnUid; };
        services.isAdministeredRoom = [](int) { return false; };
        // The '&' is deliberate: it is a delimiter in a URL query, so a token pasted in unescaped
        // would be cut at that point.
        services.joinToken = [](int) { return QStringLiteral("a&b+c"); };
        services.muteSpeakerOnRoomJoin = [] { return false; };
        services.privateRoomsMuteMic = [] { return false; };
        services.adminConsoleFactory = std::make_shared<brevont::data::RoomAdminConsoleFactoryImpl>(gateway);
        // These two numbers come back in the copy-link test: 30 is the id its join token is stored
        // under, and 5 is the room_id expected in a public link.
        const RoomId id = room.privateRoom ? RoomId::fromPrivateId(30) : RoomId::fromTableId(5);
        auto s = QSharedPointer<Session>::create(QSharedPointer<core::rooms::Info>::create(id), gateway,
            QSharedPointer<core::rooms::IgnoreList>::create(nullptr), false, 0, services);
        // The session goes through the same stages as a real join: the request, the answer with
        // the room's data, then the members. The microphone request comes after the list, so
        // member 4 is already known when it arrives.
        s->join();
        brevont::domain::RoomJoinData data;
        data.roomId = id;
        // The answer keeps the id the session was created with and adds the group id, which ties
        // the later group-only events to this room.
        data.roomId.setGroupId(kMenuGroup);
        data.name = QStringLiteral("Lounge");
        data.audioChannelCount = room.channels;
        data.isAdmin = room.admin;
        data.featuredMode = room.presentation ? 1 : 0;
        data.presenterId = room.presenter;
        s->onJoined(data);
        s->onMemberListReceived({ RoomId::fromGroupId(kMenuGroup),
            { menuMember(kMenuOwnUid), menuMember(1, 0, true), menuMember(2, 0, false, true),
                menuMember(3, 3), menuMember(4) },
            true });
        s->onMemberMicRequest({ RoomId::fromGroupId(kMenuGroup), 4, 5 });
        // Drops whatever joining recorded, so a test can compare the whole log with exactly the
        // calls its own action caused.
        log.clear();
        // Kept in the fixture because received() and the tests work on it. A second call to
        // joined() replaces it, as the loops over rows and room kinds do.
        session = s;
        return s;
    }

    // Feeds a text or sticker message into the session and returns the client id it was given,
    // which is the id the menu expects, not the server's. Needs joined() first, and relies on the
    // new message being the last in the chatlog.
    brevont::domain::ClientMessageId received(
        int sender, std::optional<qint64> serverId, bool sticker = false)
    {
        if (sticker) {
            brevont::domain::IncomingStickerMessageData m;
            m.roomId = RoomId::fromGroupId(kMenuGroup);
            m.senderId = sender;
            m.stickerName = QStringLiteral("wave");
            m.messageId = serverId;
            session->onStickerMessageReceived(m);
        } else {
            brevont::domain::IncomingTextMessageData m;
            m.roomId = RoomId::fromGroupId(kMenuGroup);
            m.senderId = sender;
            m.text = QStringLiteral("words");
            m.messageId = serverId;
            session->onTextMessageReceived(m);
        }
        return session->chatlog()->messages().last()->clientMessageId;
    }

    // Members are built in the order they are declared, and the log, the media gateway, the user
    // info and the browser below all depend on this one, so it has to stay first.
    std::shared_ptr<testsupport::RecordingServerGateway> gateway
        = std::make_shared<testsupport::RecordingServerGateway>();
    // A reference to the gateway's own list, not a copy: clearing it here clears what the gateway
    // records into.
    QStringList& log = gateway->calls;
    // Records into the same list as the server gateway, so one log shows the calls of both in the
    // order they happened.
    std::shared_ptr<testsupport::RecordingMediaGateway> media
        = std::make_shared<testsupport::RecordingMediaGateway>(&gateway->calls);
    core::MyUserInfo myUserInfo { gateway, std::make_shared<testsupport::NullSessionSettings>() };
    core::Router router { nullptr, nullptr, nullptr, nullptr };
    std::shared_ptr<core::BlockedUsers> blocked = std::make_shared<core::BlockedUsers>(gateway);
    std::shared_ptr<core::rooms::RoomBrowser> browser = std::make_shared<core::rooms::RoomBrowser>(gateway);
    // Has to follow the services it is built from. Destruction runs in reverse, so the core also
    // goes before them, and the session below goes before the core.
    testsupport::PublishedCore core_;
    QSharedPointer<Session> session;
};

// One showing of the menu and what it must and must not offer. Entries named in neither list are
// not checked, so a row states just what its case is about.
struct VisibilityRow
{
    const char* name;
    MenuRoom room;
    Mode mode;
    int target;
    QStringList shown;
    QStringList hidden;
};

TEST_F(RoomMemberContextMenuTest, EntriesOfferedPerPersonRoomAndRights)
{
    // The variants are copies with one or two fields changed, so what sets two rows apart is easy
    // to see. The rows copy them again by value.
    MenuRoom adminPublic;
    adminPublic.admin = true;
    MenuRoom adminPrivate = adminPublic;
    adminPrivate.privateRoom = true;
    MenuRoom presenting = adminPublic;
    presenting.presentation = true;
    presenting.presenter = 1;
    MenuRoom presentingNobody = adminPublic;
    presentingNobody.presentation = true;
    MenuRoom memberPrivate;
    memberPrivate.privateRoom = true;

    // Several rows work as pairs. Member 1 is restricted in both rooms, yet the private room
    // offers "Mute" and no restriction entry, while the public one offers "Remove Restrictions"
    // and no "Mute". Target 42 is not in the member list, which makes it the stranger.
    const VisibilityRow rows[] = {
        { "private room: unmuted member", adminPrivate, Mode::Member, 1, { "Mute", "[Bounce]" },
            { "Restrict", "Remove Restrictions" } },
        { "private room: muted member", adminPrivate, Mode::Member, 2, {}, { "Mute", "Restrict" } },
        { "public: restricted member", adminPublic, Mode::Member, 1, { "Remove Restrictions" },
            { "Restrict", "Mute" } },
        { "public: unrestricted member", adminPublic, Mode::Member, 2, { "Restrict" },
            { "Remove Restrictions" } },
        { "not an admin", MenuRoom(), Mode::Member, 2, { "Send IM", "Send Whisper" },
            { "Restrict", "[Bounce]", "Set as Presenter" } },
        { "presenter known", presenting, Mode::Member, 2, { "Set as Presenter" }, {} },
        { "the presenter", presenting, Mode::Member, 1, {}, { "Set as Presenter" } },
        { "no presenter known, self", presentingNobody, Mode::Member, kMenuOwnUid, { "Set as Presenter" },
            {} },
        { "queued, reordering off", adminPublic, Mode::Member, 4, { "[Mic Queue]", "Remove from Mic Queue" },
            { "Move up", "Move to top" } },
        { "public: self", adminPublic, Mode::Member, kMenuOwnUid, { "Send IM" }, { "Restrict", "[Bounce]" } },
        { "self", adminPrivate, Mode::Member, kMenuOwnUid, { "Send IM", "Unmute my mic" },
            { "Send Whisper", "Call", "[Bounce]", "Block this Member", "Ignore member", "Mute my mic" } },
        { "self, no voice activation",
            [] {
                // A single audio channel is the whole point of this row: the entry must read
                // "Unmute my mic (off)", whereas the "self" row, with the default two channels,
                // expects it without the suffix.
                MenuRoom r;
                r.privateRoom = true;
                r.channels = 1;
                return r;
            }(),
            Mode::Member, kMenuOwnUid, { "Unmute my mic (off)" }, {} },
        { "role 3", MenuRoom(), Mode::Member, 3, { "Block this Member" },
            { "Ignore member", "Stop ignoring member" } },
        { "video", MenuRoom(), Mode::Video, 2, { "View next video", "View Another Video" }, {} },
        { "no service tools", MenuRoom(), Mode::Member, 2, {}, { "Copy UID", "[Service Tools]" } },
        { "a stranger gets nothing but service", memberPrivate, Mode::Member, 42, {},
            { "Send IM", "View Profile" } },
    };
    for (const VisibilityRow& row : rows) {
        SCOPED_TRACE(row.name);
        // A fresh session for each row, made before the controller that takes it, so no state
        // carries over from the row before.
        joined(row.room);
        RoomMemberContextMenuController menu(session, nullptr);
        const QStringList entries = menu.previewEntries(row.mode, row.target);
        // contains() compares whole strings, so "Restrict" is not satisfied by "Remove
        // Restrictions", nor "Unmute my mic" by "Unmute my mic (off)".
        for (const QString& s : row.shown)
            EXPECT_TRUE(entries.contains(s)) << s.toStdString() << " in " << entries.join('|').toStdString();
        for (const QString& h : row.hidden)
            EXPECT_FALSE(entries.contains(h)) << h.toStdString() << " in " << entries.join('|').toStdString();
        // No menu may begin or end with a "-" entry. value() returns an empty string when the
        // index is out of range, so a menu without entries, where the last index is -1, passes as
        // well.
        EXPECT_NE(entries.value(0), QStringLiteral("-"));
        EXPECT_NE(entries.value(entries.size() - 1), QStringLiteral("-"));
    }
}

TEST_F(RoomMemberContextMenuTest, MessageEntriesFollowTheMessage)
{
    joined(MenuRoom());
    RoomMemberContextMenuController menu(session, nullptr);
    const auto ownText = received(kMenuOwnUid, 600);
    const auto ownSticker = received(kMenuOwnUid, 601, true);
    const auto othersText = received(1, 602);
    struct Row
    {
        // Labels the row in failure output through SCOPED_TRACE.
        const char* name;
        int sender;
        brevont::domain::ClientMessageId id;
        // The text selected in the chat. Empty expects "Copy selection (off)", while "x" expects
        // the entry enabled.
        QString selection;
        QStringList shown;
        QStringList hidden;
    };
    const Row rows[] = {
        { "own text", kMenuOwnUid, ownText, QString(),
            { "Edit message", "Delete message", "Copy selection (off)", "Copy message" },
            { "Report message" } },
        { "own sticker", kMenuOwnUid, ownSticker, QStringLiteral("x"), { "Delete message", "Copy selection" },
            { "Edit message" } },
        { "other's text", 1, othersText, QString(), { "Report message" },
            { "Edit message", "Delete message" } },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const QStringList entries
            = menu.previewEntries(Mode::Message, row.sender, row.selection, int(row.id));
        for (const QString& s : row.shown)
            EXPECT_TRUE(entries.contains(s)) << s.toStdString() << " in " << entries.join('|').toStdString();
        for (const QString& h : row.hidden)
            EXPECT_FALSE(entries.contains(h)) << h.toStdString() << " in " << entries.join('|').toStdString();
    }
    // The same controller is asked again after the report, so the entries have to follow the
    // message's current state and not an earlier answer.
    session->reportMessage(othersText);
    EXPECT_FALSE(
        menu.previewEntries(Mode::Message, 1, QString(), int(othersText)).contains("Report message"));
}

// An admin may wipe another member's lines, never his own: that only hurts the one who asks.
TEST_F(RoomMemberContextMenuTest, AnAdminIsNotOfferedToWipeHisOwnLines)
{
    MenuRoom room;
    room.admin = true;
    joined(room);
    // Being an admin is not enough for the wipe entry; the server's permission has to arrive too.
    // The session must have joined by now, since the answer is addressed to its group id.
    emit gateway->isDeleteAllMessagesFromUserAllowedReceived(RoomId::fromGroupId(kMenuGroup), true);
    // Stops here if the permission did not get through. Otherwise the missing wipe entry on his
    // own line would prove nothing.
    ASSERT_TRUE(session->adminConsole() && session->adminConsole()->isDeleteAllMessagesFromUserAllowed());
    RoomMemberContextMenuController menu(session, nullptr);
    const auto ownText = received(kMenuOwnUid, 700);
    const auto othersText = received(2, 701);
    // The line break is part of the entry's text, and the comparison is exact.
    const QString wipe = QStringLiteral("Delete ALL messages from\nthis user");
    // The counterpart to the checks below: the entry does exist for another member's line in this
    // same room.
    EXPECT_TRUE(menu.previewEntries(Mode::Message, 2, QString(), int(othersText)).contains(wipe));
    const QStringList own = menu.previewEntries(Mode::Message, kMenuOwnUid, QString(), int(ownText));
    EXPECT_FALSE(own.contains(wipe)) << own.join('|').toStdString();
    EXPECT_FALSE(own.contains(QStringLiteral("Restrict"))) << own.join('|').toStdString();
    EXPECT_TRUE(own.contains(QStringLiteral("Delete message"))) << "one line of his own he may delete";
}

TEST_F(RoomMemberContextMenuTest, ChosenEntriesActThroughTheInteractor)
{
    MenuRoom room;
    room.admin = true;
    joined(room);
    ui::rooms::ChatlogWidgetController chatlog(session);
    ui::rooms::ChatlogAreaWidgetController area(session, nullptr, chatlog.widget(), nullptr, nullptr);
    QWidget parent;
    RoomMemberContextMenuController menu(session, &parent);
    auto interactor = std::make_shared<ui::rooms::RoomInteractor>(
        session, nullptr, nullptr, nullptr, &chatlog, &area, &menu);
    // The menu receives a plain pointer, so the shared pointer here has to stay alive for as long
    // as entries are chosen.
    menu.setRoomInteractor(interactor.get());
    // A whisper is announced by a signal and not looked for in the call log, so it needs its own
    // spy.
    QSignalSpy whisper(&menu, &RoomMemberContextMenuController::sendWhisperActionTriggered);

    // Chooses an entry once the menu runs, then closes it.
    auto choose = [&](const char* text) {
        // Queued before the menu is shown, because showing it does not return until it is closed;
        // the timer fires inside the menu's own event loop. The text is captured by value since
        // choose() has returned by then.
        QTimer::singleShot(0, [&, text] {
            // The entry is found by its visible text and dereferenced at once, so the text must
            // name an entry this showing really has.
            menu.entry(QString::fromLatin1(text))->trigger();
            if (QWidget* popup = QApplication::activePopupWidget())
                popup->close();
            // Closes any menu window still visible after the active popup is gone, so that the
            // call showing the menu can return.
            for (QWidget* w : QApplication::topLevelWidgets())
                if (qobject_cast<QMenu*>(w) && w->isVisible())
                    w->close();
        });
    };
    choose("Annoying or Rude");
    interactor->showMemberContextMenu(2, QPoint(), &parent);
    // One choice makes two calls, and the order counts: first the bounce, then the complaint.
    EXPECT_EQ(log, (QStringList { "groupBounceUID", "groupComplain" }));

    // The comparison covers the whole list, so the bounce's calls have to go first.
    log.clear();
    choose("Restrict");
    interactor->showMemberContextMenu(2, QPoint(), &parent);
    EXPECT_EQ(log, QStringList { "groupVoiceRemoveMikeOwner" });

    choose("Send Whisper");
    interactor->showMemberContextMenu(2, QPoint(), &parent);
    // The spy has listened since before the first choice, so a count of 1 also shows that bouncing
    // and restricting sent no whisper signal. ASSERT, because the next line reads the first
    // record.
    ASSERT_EQ(whisper.count(), 1);
    EXPECT_EQ(whisper.at(0).at(0).toInt(), 2);
}

TEST_F(RoomMemberContextMenuTest, CopyLinkNamesTheRoomAndKeepsTheTokenWhole)
{
    for (bool privateRoom : { false, true }) {
        SCOPED_TRACE(privateRoom);
        MenuRoom room;
        room.privateRoom = privateRoom;
        joined(room);
        if (privateRoom)
            browser->setJoinToken(30, QStringLiteral("a&b+c"));
        ui::rooms::ChatlogWidgetController chatlog(session);
        ui::rooms::ChatlogAreaWidgetController area(session, nullptr, chatlog.widget(), nullptr, nullptr);
        RoomMemberContextMenuController menu(session, nullptr);
        auto interactor = std::make_shared<ui::rooms::RoomInteractor>(
            session, nullptr, nullptr, nullptr, &chatlog, &area, &menu);
        menu.setRoomInteractor(interactor.get());
        // The menu is given the client id returned here, but the link must carry the server's id,
        // 9001.
        const auto id = received(1, 9001);
        // Has to be queued before showForMessage, which returns only after the popup is closed;
        // the clipboard is read after that.
        QTimer::singleShot(0, [&] {
            menu.entry(QStringLiteral("Copy link"))->trigger();
            if (QWidget* popup = QApplication::activePopupWidget())
                popup->close();
        });
        menu.showForMessage(1, QString(), int(id), QPoint(), nullptr);
        const QUrl link(QGuiApplication::clipboard()->text());
        EXPECT_EQ(link.scheme(), QStringLiteral("brevont"));
        EXPECT_EQ(link.host(), QStringLiteral("gotomessage"));
        const QUrlQuery query(link);
        EXPECT_EQ(query.queryItemValue(QStringLiteral("message_id")), QStringLiteral("9001"));
        // With a raw "join_token=a&b+c" the query would split at the '&' and the value would be
        // just "a". FullyDecoded turns percent escapes back into characters, so a properly escaped
        // token compares equal. A public room is named by its room_id instead.
        if (privateRoom)
            EXPECT_EQ(query.queryItemValue(QStringLiteral("join_token"), QUrl::FullyDecoded),
                QStringLiteral("a&b+c"));
        else
            EXPECT_EQ(query.queryItemValue(QStringLiteral("room_id")), QStringLiteral("5"));
    }
}

} // namespace
