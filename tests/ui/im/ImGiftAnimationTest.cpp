// A conversation's gift animations: live gifts animate once, over the chat log; the restored set
// of animated gifts prevents a replay, and an unbound chat log starts nothing.

#include "ui/im/GiftAnimationPlayerController.h"

#include "core/IZul.h"
#include "core/chatlog/ChatlogUserInfo.h"
#include "core/chatlog/CommonChatlogImpl.h"
#include "core/chatlog/messages/Gift.h"
#include "core/session/MyUserInfo.h"
#include "domain/session/MyUserInfoData.h"
#include "support/RecordingServerGateway.h"
#include "support/ShellServices.h"
#include "tests/core/session/FakeSessionSettings.h"
#include "ui/gifts/AnimationPlayer.h"

#include <gtest/gtest.h>

#include <QWidget>

namespace {

using brevont::domain::UserId;

// Feeds a conversation's chat log with gift messages and checks what the animation controller
// queues, remembers and plays. The fixture publishes the own user (1001, alice) through the
// gateway, and the peer is a fixed zul (1002, bob), so a gift's two ids can be turned into names.
// Each test gives the controller its peer before its chat log, then reads the pending count, the
// set of played ids or the AnimationPlayer found below the controller's widget.
class GiftAnimationTestZul : public core::IZul
{
public:
    UserId userId() const override { return 1002; }
    QString nickname() const override { return QStringLiteral("bob"); }
    int roles() const override { return Buddy; }
};

class ImGiftAnimationTest : public ::testing::Test
{
protected:
    ImGiftAnimationTest()
    {
        brevont::domain::MyUserInfoData own;
        own.uid = 1001;
        own.nickname = QStringLiteral("alice");
        // Emitted from the constructor's body, when every member has been built, so `me` already
        // exists as the gateway announces the own user.
        emit gateway->myInfoChanged(own);
    }

    // Only ids are set on the two user infos, so the nicknames "bob" and "alice" expected later
    // have to come from the peer and the own user.
    QSharedPointer<core::chatlog::messages::Gift> gift(UserId from, UserId to, const QString& name, bool live) const
    {
        auto sender = std::make_shared<core::chatlog::ChatlogUserInfo>();
        sender->userId = from;
        auto receiver = std::make_shared<core::chatlog::ChatlogUserInfo>();
        receiver->userId = to;
        auto message = core::chatlog::messages::Gift::createForUser(
            std::nullopt, QDateTime::currentDateTime(), brevont::domain::Gift(12), name, 25, live, QString(), sender, receiver);
        message->senderId = from;
        return message;
    }

    // The order of these members matters: `me` is built from the gateway, and the services keep a
    // pointer to `me`. Destruction runs backwards, so the controller and the services go before
    // the user info they rely on.
    std::shared_ptr<testsupport::RecordingServerGateway> gateway
        = std::make_shared<testsupport::RecordingServerGateway>();
    core::MyUserInfo me { gateway, std::make_shared<sessiontest::FakeSessionSettings>() };
    testsupport::ShellServices services { [this](core::Core::Services& s) { s.myUserInfo = &me; } };
    std::shared_ptr<core::chatlog::CommonChatlogImpl> chatlog
        = std::make_shared<core::chatlog::CommonChatlogImpl>(nullptr, nullptr, nullptr);
    ui::im::GiftAnimationPlayerController controller;
};

TEST_F(ImGiftAnimationTest, LiveGiftsAnimateOnceAndTheRestoredSetPreventsAReplay)
{
    auto live = gift(1002, 1001, QStringLiteral("Rose"), true);
    auto fromHistory = gift(1002, 1001, QStringLiteral("Tulip"), false);
    chatlog->addMessage(live);
    chatlog->addMessage(fromHistory);

    controller.setPeer(QSharedPointer<GiftAnimationTestZul>::create());
    controller.setChatlog(chatlog);
    // A gift counts as played once it is queued: Rose is in the set although the widget has not
    // been shown. Tulip is not live, so it is in neither the set nor the queue.
    EXPECT_EQ(controller.playedGiftMessageIds(), QVector<int> { int(live->clientMessageId) });
    EXPECT_EQ(controller.pendingCount(), 1);

    // Two in one batch are both queued.
    chatlog->addMessage(gift(1001, 1002, QString(), true));
    chatlog->addMessage(gift(1002, 1001, QStringLiteral("Lily"), true));
    // Nothing has left the queue while the widget is hidden: Rose plus these two make 3.
    EXPECT_EQ(controller.pendingCount(), 3);
    // Copied before unbinding, to seed the second controller below.
    const QVector<int> played = controller.playedGiftMessageIds();
    EXPECT_EQ(played.size(), 3);

    // Shown over the chat log, the first plays: from bob to alice.
    controller.widget()->resize(400, 300);
    controller.widget()->show();
    auto* player = controller.widget()->findChild<ui::gifts::AnimationPlayer*>();
    ASSERT_TRUE(player);
    ASSERT_TRUE(player->isPlaying());
    EXPECT_EQ(player->currentAnimation().from.nickname, QStringLiteral("bob"));
    EXPECT_EQ(player->currentAnimation().to.nickname, QStringLiteral("alice"));
    EXPECT_EQ(player->currentAnimation().points, 25);
    EXPECT_TRUE(player->currentAnimation().text.endsWith(QStringLiteral("a %%gift%%!")));

    // Unbound: nothing plays and nothing new starts.
    controller.unbind();
    EXPECT_FALSE(player->isPlaying());
    // Unbinding also drops the gifts still waiting behind the one that was playing.
    EXPECT_EQ(controller.pendingCount(), 0);
    chatlog->addMessage(gift(1002, 1001, QStringLiteral("Late"), true));
    EXPECT_EQ(controller.pendingCount(), 0);

    // Another window for the same conversation, with the set kept: no replay.
    ui::im::GiftAnimationPlayerController again;
    // The set has to be there before the chat log is, because setChatlog() takes in the messages
    // already logged. Of the five, Tulip is not live and three ids are in the set, which leaves
    // "Late".
    again.setPlayedGiftMessageIds(played);
    again.setPeer(QSharedPointer<GiftAnimationTestZul>::create());
    again.setChatlog(chatlog);
    EXPECT_EQ(again.pendingCount(), 1) << "only the gift added after the first window let go";
}

// A nameless gift says "a gift!"; one of the own user's shows the own user as the giver.
TEST_F(ImGiftAnimationTest, ANamelessOwnGiftComesFromTheOwnUser)
{
    controller.widget()->resize(400, 300);
    controller.widget()->show();
    controller.setPeer(QSharedPointer<GiftAnimationTestZul>::create());
    controller.setChatlog(chatlog);
    // The widget is already shown here, so the gift starts playing as it arrives and no queue has
    // to be released first.
    chatlog->addMessage(gift(1001, 1002, QString(), true));
    auto* player = controller.widget()->findChild<ui::gifts::AnimationPlayer*>();
    ASSERT_TRUE(player);
    ASSERT_TRUE(player->isPlaying());
    EXPECT_EQ(player->currentAnimation().from.uid, 1001);
    EXPECT_EQ(player->currentAnimation().to.uid, 1002);
    EXPECT_TRUE(player->currentAnimation().text.endsWith(QStringLiteral("a gift!")));
}

} // namespace
