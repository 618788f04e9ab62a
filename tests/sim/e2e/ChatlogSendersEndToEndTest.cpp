// Who wrote a line, as the Lounge's chat log shows it against the simulated service: bob (a top-tier
// member wearing the "gold" flair and crown 3) writes on a marked background, carol owns the room and
// carries the admin badge, and a picture from dave, who is not among alice's contacts, is blurred
// while alice blurs pictures of non-contacts; bob's own picture is not.

#include "RelayPeers.h"
#include "EndToEndFixture.h"
#include "data/im/UnreadConversationsImpl.h"

#include "ClientRequests.pb.h"
#include "ServerEvents.pb.h"
#include "core/Core.h"
#include "core/UsersInfoCache.h"
#include "core/chatlog/CommonChatlog.h"
#include "core/managers/ZulManager.h"
#include "core/rooms/IgnoreList.h"
#include "core/rooms/Manager.h"
#include "core/rooms/RoomMicHotkey.h"
#include "core/rooms/Session.h"
#include "core/router/Router.h"
#include "core/session/MyUserInfo.h"
#include "core/web/WebServices.h"
#include "data/gateway/BvlibGateway.h"
#include "data/im/RecentConversationsRepositoryImpl.h"
#include "data/image/ChatlogImageGatewayImpl.h"
#include "data/media/ZulxmediaGateway.h"
#include "domain/gateway/ChatlogImage.h"
#include "domain/gateway/MemberData.h"
#include "domain/im/UnreadConversations.h"
#include "domain/settings/ChatlogImageBlurPolicy.h"
#include "testkit/EnginePump.h"
#include "tests/sim/service/RelayTestClient.h"
#include "tests/support/Borrowed.h"
#include "tests/support/WorldIds.h"
#include "ui/chatlog/ChatlogModel.h"
#include "ui/chatlog/ChatlogRoles.h"
#include "ui/chatlog/ChatlogView.h"
#include "ui/rooms/RoomWidget.h"
#include "ui/rooms/RoomWidgetController.h"
#include "ui/rooms/RoomWidgetManager.h"
#include "vesk/audio/ZulxaudioWrapper.h"

#include "support/NullSettingsRepository.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>

namespace {

using brevont::domain::RoomId;

// The chat-log settings of signed-in alice: the defaults, but pictures of non-contacts are blurred.
class SendersBlurSettings : public testsupport::NullSettingsRepository
{
public:
    // The overrides stand in for a signed-in user's settings; anything not overridden comes from
    // the null repository.
    bool hasCurrentUser() const override { return true; }
    bool chatlogAvatarsVisible() const override { return true; }
    int chatlogFontSizePx() const override { return 15; }
    int chatlogMessageGroupsSpacing() const override { return 8; }
    int chatlogBlurPolicy() const override { return policy; }
    // Public so that a test can change it. Assigning it emits nothing; the test has to emit
    // chatlogImageBlurPolicyChanged itself.
    int policy = int(brevont::domain::ChatlogImageBlurPolicy::NonContacts);
};

// Adds to the room client what sender details need: alice's contacts, for the blur decision, and
// settings whose blur policy can be switched during the test.
class ChatlogSendersEndToEnd : public e2etest::EndToEndRoomClient
{
protected:
    void SetUp() override
    {
        EndToEndRoomClient::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(images_.isValid());
        unread_ = std::make_shared<brevont::data::im::UnreadConversationsImpl>();
        // The contact list that tells bob from dave. It is built before the sign-in and published
        // through Core below.
        zuls_ = std::make_shared<core::managers::ZulManager>(myInfo_.get(), state_.get(), gateway_,
            std::make_shared<brevont::data::im::RecentConversationsRepositoryImpl>(
                gateway_, testsupport::borrowed(state_.get()), testsupport::borrowed(myInfo_.get())),
            unread_, std::make_unique<core::UsersInfoCache>());
        core::Core::init();
        core::Core::Services services;
        // Core gets a plain pointer to the fixture's own member, which outlives Core because
        // TearDown destroys Core first.
        services.applicationSettingsRepository = &blur_;
        services.myUserInfo = myInfo_.get();
        services.zulManager = zuls_;
        services.chatlogImageGateway
            = std::make_shared<brevont::data::image::ChatlogImageGatewayImpl>(nullptr, nullptr, images_.path(),
                [](const QUrl& url) { return url.host() == QLatin1String("127.0.0.1"); });
        core::Core::instance()->publish(services);

        core::rooms::ManagerServices rooms = e2etest::roomManagerServices(media_, myInfo_.get());
        router_ = serviceRouter();
        // serviceRouter() returns a value, so a failure recorded inside it does not stop SetUp by
        // itself.
        ASSERT_FALSE(HasFailure());
        web_ = serviceWebServices(router_.get());
        // Changes the services before they are handed to the room manager; afterwards would be too
        // late for the manager built from them.
        e2etest::useServiceChatHistory(rooms, web_.get());
        rooms_ = std::make_unique<core::rooms::Manager>(
            state_.get(), gateway_, QSharedPointer<core::rooms::IgnoreList>::create(nullptr), rooms);
        ui::rooms::RoomWidgetManagerServices windows;
        windows.rooms = rooms_.get();
        windows.settings = &roomSettings_;
        windows_ = e2etest::shownRoomWindows(windows, hotkey_);
        // Comes after the managers and windows exist, so they are in place for what the sign-in
        // brings.
        signInAsAlice();
        ASSERT_TRUE(QTest::qWaitFor([this] { return myInfo_->isLoaded(); }, kWaitMs));
        // bob and carol are alice's contacts; dave is not.
        ASSERT_TRUE(QTest::qWaitFor(
            [this] {
                // Until the contacts have loaded, bob would look like a stranger and his picture
                // would count as one to blur. findZul() may return null at first, hence the check
                // before isZul().
                const auto bob = zuls_->findZul(world::bob);
                return bob && bob->isZul();
            },
            kWaitMs));
    }

    void TearDown() override
    {
        // Quits while the windows and rooms still exist, then releases the windows before the room
        // manager whose pointer they were given.
        quitAsTheProgramDoes();
        windows_.reset();
        rooms_.reset();
        // Objects handed to deleteLater() would otherwise wait for an event loop. Deleting them
        // now lets their destructors run while Core and the web services are still there.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Core may be missing if SetUp stopped early. It goes before zuls_, because the published
        // services share ownership of the contact manager.
        if (core::Core::instance())
            core::Core::destroy();
        zuls_.reset();
        web_.reset();
        router_.reset();
        EndToEndRoomClient::TearDown();
    }

    // A second client of `nickname` sitting in the Lounge.
    void seatInTheLounge(
        sim::testing::RelayTestClient& client, const QString& nickname, const QString& password)
    {
        // Assertions in here leave this helper only, so the test checks HasFatalFailure() after
        // calling it.
        ASSERT_NO_FATAL_FAILURE(e2etest::signInOnRelay(client, sim().relayPort(), nickname, password));
        e2etest::joinTable(client);
        // An empty result means the member event did not come, so the seat was not confirmed.
        ASSERT_FALSE(client.until(Svr_GroupMember).empty()) << nickname.toStdString();
    }

    QTemporaryDir images_;
    std::shared_ptr<brevont::domain::im::UnreadConversations> unread_;
    std::shared_ptr<core::managers::ZulManager> zuls_;
    SendersBlurSettings blur_;
    std::unique_ptr<core::Router> router_;
    std::unique_ptr<core::web::WebServices> web_;
    std::unique_ptr<core::rooms::Manager> rooms_;
    testsupport::NullSettingsRepository roomSettings_;
    std::shared_ptr<core::rooms::RoomMicHotkey> hotkey_
        = std::make_shared<core::rooms::RoomMicHotkey>(nullptr, nullptr);
    std::unique_ptr<ui::rooms::RoomWidgetManager> windows_;
};

// The newest row of `kind` from `sender`, or an invalid index.
QModelIndex newestRowFrom(const QAbstractItemModel& model, ui::chatlog::ChatlogItemType kind, int sender)
{
    // Searches from the bottom, so a stored line by the same sender does not hide the one just
    // said.
    for (int row = model.rowCount() - 1; row >= 0; --row) {
        const QModelIndex index = model.index(row, 0);
        if (index.data(ui::chatlog::itemTypeRole).toInt() == kind
            && index.data(ui::chatlog::senderIdRole).toInt() == sender)
            return index;
    }
    return {};
}

// The picture row whose stored picture is `uuid`, or an invalid index.
QModelIndex pictureRow(const QAbstractItemModel& model, const QString& uuid)
{
    for (int row = 0; row < model.rowCount(); ++row) {
        const QModelIndex index = model.index(row, 0);
        const auto image = qvariant_cast<std::shared_ptr<brevont::domain::ChatlogImage>>(
            index.data(ui::chatlog::chatlogImageRole));
        // Rows without a picture yield a null pointer from the cast and are passed over.
        if (image && image->uuid == uuid)
            return index;
    }
    return {};
}

TEST_F(ChatlogSendersEndToEnd, BadgesMarksAndBlurShowOnTheSendersRows)
{
    using namespace ui::chatlog;
    // alice takes dave off her block list: his lines reach her, and he is still no contact of hers.
    QSignalSpy unblocked(gateway_.get(), &brevont::domain::ServerGateway::userUnblocked);
    // The first two checks on dave depend on this: while blocked, his picture would be left out of
    // the log and there would be no row to test for blurring.
    gateway_->removeBlock(world::dave);
    ASSERT_TRUE(unblocked.wait(kWaitMs));
    // Both clients live until the test ends, so bob and carol stay connected while their rows are
    // read. They take their seats before alice joins.
    sim::testing::RelayTestClient bob;
    sim::testing::RelayTestClient carol;
    seatInTheLounge(bob, QStringLiteral("bob"), QStringLiteral("builder7"));
    seatInTheLounge(carol, QStringLiteral("carol"), QStringLiteral("carol-sings"));
    if (HasFatalFailure())
        return;

    rooms_->joinRoom(RoomId::fromTableId(world::loungeTable), 1);
    const QSharedPointer<core::rooms::Session> lounge
        = rooms_->findSession(RoomId::fromTableId(world::loungeTable));
    ASSERT_TRUE(lounge);
    ASSERT_TRUE(QTest::qWaitFor([&] { return lounge->isFullyJoined(); }, kWaitMs));
    auto* window = windows_->controllerForRoom(RoomId::fromTableId(world::loungeTable));
    ASSERT_TRUE(window);
    auto* view = window->roomWidget()->findChild<ChatlogView*>();
    ASSERT_TRUE(view);
    const QAbstractItemModel& model = *view->model();
    // Waits for the stored history, which also holds the two pictures looked up later.
    ASSERT_TRUE(QTest::qWaitFor([&] { return model.rowCount() > 40; }, kWaitMs));

    // The command takes group, uid and text in that order, with the text last because it contains
    // spaces.
    for (const auto& [uid, text] : { std::make_pair(world::bob, "marked by his tier"),
             std::make_pair(world::carol, "the owner speaks") })
        ASSERT_EQ(sim().control(QStringLiteral("say"),
                      QStringLiteral("%1 %2 %3").arg(world::loungeGroup).arg(uid).arg(QLatin1String(text))),
            QStringLiteral("said"));
    // Plain model indexes can go stale when rows are inserted, so every poll looks up both again,
    // and the pair that passes comes from one look at the model. An invalid index gives an empty
    // text and keeps the wait going.
    QModelIndex bobsLine;
    QModelIndex carolsLine;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            bobsLine = newestRowFrom(model, Text, world::bob);
            carolsLine = newestRowFrom(model, Text, world::carol);
            return bobsLine.data(messageTextRole).toString() == QLatin1String("marked by his tier")
                && carolsLine.data(messageTextRole).toString() == QLatin1String("the owner speaks");
        },
        kWaitMs));

    EXPECT_EQ(bobsLine.data(senderFlairRole).toString(), QStringLiteral("gold"));
    EXPECT_EQ(qvariant_cast<brevont::domain::Achievement>(bobsLine.data(senderAchievementRole)).value(), 3);
    EXPECT_EQ(qvariant_cast<MessageBackgroundStyle>(bobsLine.data(backgroundStyleRole)),
        MessageBackgroundStyle::Marked);
    EXPECT_EQ(bobsLine.data(senderAdminLevelRole).toInt(), 0);

    // Asks for some admin level above zero, in contrast to bob's exact 0, without fixing which
    // level an owner has.
    EXPECT_GT(carolsLine.data(senderAdminLevelRole).toInt(), 0) << "the owner carries the admin badge";
    EXPECT_EQ(qvariant_cast<MessageBackgroundStyle>(carolsLine.data(backgroundStyleRole)),
        MessageBackgroundStyle::None);
    EXPECT_TRUE(carolsLine.data(senderFlairRole).toString().isEmpty());

    // Pictures: dave's (no contact) is blurred, bob's (a contact) is not.
    const QModelIndex daves = pictureRow(model, QStringLiteral("U2"));
    const QModelIndex bobs = pictureRow(model, QStringLiteral("U1"));
    // An invalid index would give false for the blur role, so bob's check could pass with no
    // picture there at all.
    ASSERT_TRUE(daves.isValid());
    ASSERT_TRUE(bobs.isValid());
    // Confirms that U2 really is dave's picture before the blur result is read as a statement
    // about him.
    EXPECT_EQ(daves.data(senderIdRole).toInt(), world::dave);
    EXPECT_TRUE(daves.data(blurImageRole).toBool());
    EXPECT_FALSE(bobs.data(blurImageRole).toBool());

    // Blurring every picture blurs bob's too; blurring none clears dave's.
    struct BlurCase
    {
        brevont::domain::ChatlogImageBlurPolicy policy;
        bool daveBlurred;
        bool bobBlurred;
    };
    // Together with the default checked above, the three policies give dave and bob true/false for
    // NonContacts, true/true for All and false/false for None.
    for (const BlurCase& c : { BlurCase { brevont::domain::ChatlogImageBlurPolicy::All, true, true },
             BlurCase { brevont::domain::ChatlogImageBlurPolicy::None, false, false } }) {
        SCOPED_TRACE(int(c.policy));
        blur_.policy = int(c.policy);
        // The new value is stored before the signal, so a listener that reads the policy in
        // response sees it. The roles are read straight afterwards without running the event loop,
        // so the change must take effect at once, and no rows arrive in between to upset the two
        // saved indexes.
        emit blur_.chatlogImageBlurPolicyChanged();
        EXPECT_EQ(daves.data(blurImageRole).toBool(), c.daveBlurred);
        EXPECT_EQ(bobs.data(blurImageRole).toBool(), c.bobBlurred);
    }
}

} // namespace
