// Pictures of a room's chat column while a message is edited, its member list with a queue, and the
// person menu an admin gets for a member.

#include "ui/rooms/chatlog/ChatlogAreaWidget.h"
#include "ui/rooms/chatlog/ChatlogAreaWidgetController.h"
#include "ui/rooms/chatlog/ChatlogWidgetController.h"
#include "ui/rooms/member_list/RoomMemberListWidget.h"
#include "ui/rooms/member_list/RoomMemberListWidgetController.h"
#include "ui/rooms/menus/RoomMemberContextMenuController.h"

#include "core/chatlog/CommonChatlogImpl.h"
#include "core/rooms/IgnoreList.h"
#include "core/rooms/Info.h"
#include "core/rooms/Session.h"
#include "core/rooms/SessionServices.h"
#include "data/rooms/RoomAdminConsoleFactoryImpl.h"

#include "support/RecordingMediaGateway.h"
#include "support/RecordingServerGateway.h"
#include "support/Shots.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QTimer>

namespace {

using brevont::domain::RoomId;

// Builds a joined room by feeding the session what a server would answer: the join, four members,
// one microphone request and two messages. The order matters, since the later answers are
// addressed by the group id that the join answer brings.
QSharedPointer<core::rooms::Session> shotLounge(
    const std::shared_ptr<testsupport::RecordingServerGateway>& gateway,
    const std::shared_ptr<testsupport::RecordingMediaGateway>& media)
{
    core::rooms::SessionServices services;
    services.mediaGateway = media;
    services.audio.ownUserId = [] { return 10; };
    services.audio.lateReconnectDelayMs = [] { return 1000; };
    // The user at the keyboard is 10, carol in the member list below; the audio part is given the
    // same id.
    services.ownUserId = [] { return 10; };
    services.isAdministeredRoom = [](int) { return false; };
    services.joinToken = [](int) { return QString(); };
    services.muteSpeakerOnRoomJoin = [] { return false; };
    services.privateRoomsMuteMic = [] { return false; };
    services.adminConsoleFactory = std::make_shared<brevont::data::RoomAdminConsoleFactoryImpl>(gateway);
    auto s = QSharedPointer<core::rooms::Session>::create(
        QSharedPointer<core::rooms::Info>::create(RoomId::fromTableId(5)), gateway,
        QSharedPointer<core::rooms::IgnoreList>::create(nullptr), false, 0, services);
    // The join is asked for first, so that the answer passed to onJoined meets a session that is
    // waiting for it.
    s->join();
    brevont::domain::RoomJoinData data;
    data.roomId = RoomId::fromTableId(5);
    // The room was asked for by table id 5 and the answer adds group id 77; every later event here
    // names the room by 77.
    data.roomId.setGroupId(77);
    data.name = QStringLiteral("Lounge");
    data.audioChannelCount = 2;
    // Makes the own user an admin, which the person menu's Restrict and Bounce entries and the
    // queue's Clear depend on in this picture.
    data.isAdmin = true;
    s->onJoined(data);
    QVector<brevont::domain::MemberData> members;
    for (const auto& [uid, nick] :
        { std::pair { 10, "carol" }, { 1, "alice" }, { 2, "bob" }, { 3, "dave" } }) {
        brevont::domain::MemberData m;
        m.uid = uid;
        m.nickname = QString::fromLatin1(nick);
        m.nameColor = QColor(QStringLiteral("#366190"));
        members << m;
    }
    s->onMemberListReceived({ RoomId::fromGroupId(77), members, true });
    // Member 2, bob, asks for the microphone: one of the four moves to the queue and three stay
    // under Chatting, the numbers the member list is checked for.
    s->onMemberMicRequest({ RoomId::fromGroupId(77), 2, 5 });
    for (const auto& [uid, text] :
        { std::pair { 1, "hi everybody" }, { 10, "hello alice, welcome to the Lounge" } }) {
        brevont::domain::IncomingTextMessageData said;
        said.roomId = RoomId::fromGroupId(77);
        said.senderId = uid;
        said.text = QString::fromLatin1(text);
        // Adding the sender's id keeps the ids apart: 501 for alice and 510 for the own message.
        // The own message comes second, so it is the last one in the log, the one the test edits.
        said.messageId = 500 + uid;
        s->onTextMessageReceived(said);
    }
    return s;
}

// Takes three pictures of one room. The gateway is created first and outlives the media double,
// which writes into the gateway's list of calls through a plain pointer.
TEST(RoomInteractShots, ChatColumnMemberListAndPersonMenu)
{
    auto gateway = std::make_shared<testsupport::RecordingServerGateway>();
    auto media = std::make_shared<testsupport::RecordingMediaGateway>(&gateway->calls);
    const auto lounge = shotLounge(gateway, media);

    ui::rooms::ChatlogWidgetController chatlog(lounge);
    ui::rooms::ChatlogAreaWidgetController area(lounge, nullptr, chatlog.widget(), nullptr, nullptr);
    area.widget()->resize(420, 360);
    area.widget()->show();
    // The last message is the own user's, as the helper sends it after alice's.
    area.startMessageEditing(lounge->chatlog()->messages().last()->clientMessageId);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(area.widget()));
    testsupport::flushLayouts();
    // The picture is taken once nothing moves any more, otherwise it could catch a transition
    // halfway.
    EXPECT_TRUE(testsupport::waitUntilStill(area.widget()));
    // The day, the message before, then the edit strip above the box that offers Save.
    EXPECT_TRUE(testsupport::showsInOrder(area.widget(),
        { QStringLiteral("Today"), QStringLiteral("alice"), QStringLiteral("Edit message"), QStringLiteral("Save") }));
    testsupport::saveShot(area.widget(), QStringLiteral("room_chat_column_editing"));

    ui::rooms::member_list::RoomMemberListWidgetController list(lounge);
    list.widget()->resize(240, 320);
    list.widget()->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(list.widget()));
    // The queue title's state arrives a turn after the rows.
    const QStringList queueTexts { QStringLiteral("Mic Queue"), QStringLiteral("1"),
        QStringLiteral("Join Queue to Talk"), QStringLiteral("Clear"), QStringLiteral("Chatting"),
        QStringLiteral("3") };
    // Retries until the rows and the title agree. The same order is checked again after the list
    // has come to rest, because that is the state the picture shows.
    QTRY_VERIFY(testsupport::showsInOrder(list.widget(), queueTexts));
    EXPECT_TRUE(testsupport::waitUntilStill(list.widget()));
    EXPECT_TRUE(testsupport::showsInOrder(list.widget(), queueTexts));
    testsupport::saveShot(list.widget(), QStringLiteral("room_member_list_queue"));

    QWidget parent;
    parent.resize(300, 500);
    parent.show();
    ui::rooms::RoomMemberContextMenuController menu(lounge, &parent);
    // The menu runs its own loop: a timer looks for it until it is up.
    QStringList items;
    QTimer poll;
    poll.setInterval(10);
    // Runs inside the menu's own event loop while showForMember is blocked. The locals captured by
    // reference stay alive, since the test does not leave its scope before that call returns.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* shown = qobject_cast<QMenu*>(w);
            if (!shown || !shown->isVisible())
                continue;
            // Stopped before the picture is taken, so that a further tick cannot enter this code
            // again and list the items twice.
            poll.stop();
            for (QAction* action : shown->actions()) {
                // Separators have no text to compare; the groups they divide are seen in the
                // picture alone.
                if (!action->isSeparator())
                    items << action->text();
            }
            testsupport::saveShot(w, QStringLiteral("room_person_menu_admin"));
            // Closing the menu ends its loop and lets showForMember return; without it the test
            // would hang here.
            w->close();
        }
    });
    // Has to start before the menu is shown, because the next call does not return while the menu
    // is open.
    poll.start();
    menu.showForMember(2, QPoint(), &parent);
    // Covers a call that returned without a visible menu; after a normal run the timer has stopped
    // already.
    poll.stop();
    // An admin's choices for a member, in their groups.
    EXPECT_EQ(items,
        QStringList({ "Restrict", "Mic Queue", "Bounce", "Send IM", "Send Whisper", "Call", "Send a Virtual Gift",
            "Buy a Gift Subscription", "View Profile", "Add to Zul List", "Block this Member", "Ignore member" }));
}

} // namespace
