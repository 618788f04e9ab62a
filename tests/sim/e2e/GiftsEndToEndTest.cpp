// Gifts between users of the simulated service reach the gift listener as records; the icon of a
// gift to the own user is taken down when its time is up; sticker packs granted and taken away
// reach the own user's information.

#include "EndToEndFixture.h"

#include "core/Core.h"
#include "core/events/Bus.h"
#include "core/gifts/GiftRecords.h"
#include "core/gifts/InfoManager.h"
#include "core/gifts/Listener.h"
#include "core/router/Router.h"
#include "core/session/MyUserInfo.h"
#include "core/session/SessionState.h"
#include "data/config/UrlProcessorImpl.h"
#include "data/deeplinks/WebUrls.h"
#include "data/gateway/BvlibGateway.h"
#include "data/manifests/VersionsGatewayImpl.h"
#include "data/manifests/VersionsRepositoryImpl.h"
#include "sim/core/Recorder.h"
#include "tests/core/session/FakeSessionSettings.h"
#include "tests/support/FakePageViews.h"
#include "support/LogCapture.h"
#include "tests/support/WorldIds.h"
#include "ui/gifts/AnimationDecoderImpl.h"
#include "ui/gifts/GiftStoreController.h"
#include "ui/gifts/GiftStorePages.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QTest>
#include <QUrlQuery>
#include <QWidget>

#include <httplib.h>

#include <chrono>
#include <memory>

namespace {

// Signs in against the service with a listener of its own and keeps each gift record in gifts_ in
// order of arrival. What the client sends back is read from the service's recorder.
class GiftsEndToEnd : public e2etest::EndToEndClient
{
protected:
    void SetUp() override
    {
        EndToEndClient::SetUp();
        if (HasFatalFailure())
            return;
        // The router shares urlProcessor_ with the fixture, so a login key set on it later, after
        // sign-in, still reaches the addresses the router gives out.
        router_ = serviceRouter(urlProcessor_);
        me_ = std::make_unique<core::MyUserInfo>(gateway_, settings_);
        core::Core::Services services = startCore(router_.get(), me_.get());
        core::Core::instance()->publish(std::move(services));
        listener_ = std::make_unique<core::gifts::Listener>(gateway_);
        // The listener is also the connection's context, so the connection ends with it. The
        // shared pointers keep the records alive for the casts made in the tests.
        QObject::connect(listener_.get(), &core::gifts::Listener::giftReceived, listener_.get(),
            [this](const QSharedPointer<core::gifts::BaseGift>& gift) { gifts_.append(gift); });
    }

    void TearDown() override
    {
        quitAsTheProgramDoes();
        // The listener goes first, while Core, the bus and the gateway it was built on still
        // exist.
        listener_.reset();
        // Core is missing when the base set-up failed and SetUp returned early, so it is asked for
        // before it is destroyed.
        if (core::Core::instance())
            core::Core::destroy();
        if (ownsBus_)
            core::events::Bus::teardown();
        // Built on the base's gateway and settings, so it is released before the base TearDown.
        me_.reset();
        router_.reset();
        EndToEndClient::TearDown();
    }

    // Flags a refused command without stopping the test and hands the answer back. Tests that
    // expect a refusal call sim().control directly, since this helper would count it as a failure.
    QString control(const QString& word, const QString& argument)
    {
        const QString answer = sim().control(word, argument);
        EXPECT_FALSE(answer.startsWith(QLatin1String("error"))) << (word + QStringLiteral(": ") + answer).toStdString();
        return answer;
    }

    // On the recorder's clock.
    static qint64 steadyNowMs()
    {
        return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
            .count();
    }

    // Walks all recorded requests and keeps the latest match. With no removal recorded it returns
    // a default record, so wait for one before using its time.
    sim::RecordedRequest lastRemoval()
    {
        sim::RecordedRequest last;
        for (const sim::RecordedRequest& r : sim().recorder().requests()) {
            if (r.name == QLatin1String("CliRemoveVgiftIcon"))
                last = r;
        }
        return last;
    }

    // Rebuilt from the recorder at each call, oldest first. Nothing clears the recorder within a
    // test, so the counts add up: one after the first gift, two after the second.
    QStringList removals()
    {
        QStringList found;
        for (const sim::RecordedRequest& r : sim().recorder().requests()) {
            if (r.name == QLatin1String("CliRemoveVgiftIcon"))
                found << r.summary;
        }
        return found;
    }

    // Fills the login key into the store addresses, as start-up's filler does.
    std::shared_ptr<brevont::data::UrlProcessorImpl> urlProcessor_ = std::make_shared<brevont::data::UrlProcessorImpl>();
    std::unique_ptr<core::Router> router_;
    std::unique_ptr<core::MyUserInfo> me_;
    std::unique_ptr<core::gifts::Listener> listener_;
    QVector<QSharedPointer<core::gifts::BaseGift>> gifts_;
    // Steady-clock time taken just before the gift is sent. The measured span therefore starts no
    // later than the icon's real one.
    qint64 giftSentAtMs = 0;
};

TEST_F(GiftsEndToEnd, AGiftToAliceIsARecordAndItsIconGoesWhenItsTimeIsUp)
{
    signInAsAlice();
    // Sign-in returns before the own information is there. The uid is awaited first, so that no
    // gift arrives while the client does not yet know it is alice.
    ASSERT_TRUE(QTest::qWaitFor([this] { return me_->uid() == world::alice; }, kWaitMs));
    giftSentAtMs = steadyNowMs();
    // Giver, receiver and gift id come first, then the options, and the remaining words become the
    // message: here "for you" with 50 credits and two seconds of icon time.
    control(QStringLiteral("gift"), QStringLiteral("bob alice 12 seconds=2 credits=50 for you"));
    ASSERT_TRUE(QTest::qWaitFor([this] { return gifts_.size() == 1; }, kWaitMs));
    // The record's class tells the direction of the gift. A gift of another direction casts to
    // null and stops the test at the next line.
    const auto gift = gifts_.first().dynamicCast<core::gifts::UserToMeGift>();
    ASSERT_TRUE(gift);
    EXPECT_EQ(gift->kind, 0);
    EXPECT_EQ(gift->giftId, 12);
    EXPECT_EQ(gift->senderUserId, world::bob);
    EXPECT_EQ(gift->senderUsername, QStringLiteral("bob"));
    EXPECT_EQ(gift->messageText, QStringLiteral("for you"));
    EXPECT_EQ(gift->vgiftCredits, 50);
    EXPECT_TRUE(gift->messageId.has_value());
    EXPECT_TRUE(removals().isEmpty()) << "the icon stays for its two seconds";

    ASSERT_TRUE(QTest::qWaitFor([this] { return removals().size() == 1; }, kWaitMs));
    // Group 0 because this gift was given outside a room; the one below carries the Lounge's
    // group.
    EXPECT_EQ(removals().first(), QStringLiteral("gift 12 uid %1 group 0").arg(world::alice));
    const sim::RecordedRequest removal = lastRemoval();
    // Half a second of slack below the two seconds asked for. A gift sent at 10000 with its
    // removal at 12010 gives 2010 and passes, while an immediate removal gives nearly 0 and fails.
    EXPECT_GE(removal.atMs - giftSentAtMs, 1500) << "the removal waits for the gift's time";

    // Inside a room the removal names the room's group.
    control(QStringLiteral("gift"), QStringLiteral("bob alice 14 seconds=0 group=%1").arg(world::loungeGroup));
    ASSERT_TRUE(QTest::qWaitFor([this] { return removals().size() == 2; }, kWaitMs));
    EXPECT_EQ(removals().last(), QStringLiteral("gift 14 uid %1 group %2").arg(world::alice).arg(world::loungeGroup));
}

// The giver's own client is told of the gift too, as a record that holds the receiver's id but
// leaves the name empty.
TEST_F(GiftsEndToEnd, AlicesOwnGiftComesBackAsItsConfirmation)
{
    signInAsAlice();
    ASSERT_TRUE(QTest::qWaitFor([this] { return me_->uid() == world::alice; }, kWaitMs));
    control(QStringLiteral("gift"), QStringLiteral("alice bob 13 credits=0"));
    ASSERT_TRUE(QTest::qWaitFor([this] { return gifts_.size() == 1; }, kWaitMs));
    const auto gift = gifts_.first().dynamicCast<core::gifts::MeToUserGift>();
    ASSERT_TRUE(gift);
    EXPECT_EQ(gift->giftId, 13);
    EXPECT_EQ(gift->receiverUserId, world::bob);
    EXPECT_TRUE(gift->receiverUsername.isEmpty());
    EXPECT_EQ(gift->vgiftCredits, 0);
}

// With the gift manifest behind it, as start-up has it, the confirmation of alice's Rose (which
// names no gift) is a gift the catalogue knows, without a warning; an id the manifest lacks is not.
TEST_F(GiftsEndToEnd, TheManifestKnowsTheGiftOfAConfirmation)
{
    auto info = std::make_unique<core::gifts::InfoManager>(
        router_.get(), state_.get(), std::make_shared<ui::gifts::AnimationDecoderImpl>());
    info->setVersionsRepository(std::make_shared<brevont::data::manifests::VersionsRepositoryImpl>(
        std::make_unique<brevont::data::manifests::VersionsGatewayImpl>(state_.get(), router_.get())));
    // The manager is complete before it moves to the listener, and info is null from here on, so
    // later access goes through listener_->infoManager().
    listener_->setInfoManager(std::move(info));
    signInAsAlice();
    ASSERT_TRUE(QTest::qWaitFor([this] { return me_->uid() == world::alice; }, kWaitMs));
    // Without this wait gift 12 could be looked up before the catalogue is there and be taken for
    // unknown.
    ASSERT_TRUE(QTest::qWaitFor([this] { return listener_->infoManager()->isLoaded(); }, kWaitMs));
    // Starts after the manifest has loaded, so only lines logged by the gifts below are searched.
    testsupport::LogCapture log;
    const struct
    {
        int giftId;
        bool known;
    } rows[] = { { 12, true }, { 99, false } };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.giftId);
        // gifts_ keeps growing over the rows: the first goes from 0 to 1, the second from 1 to 2,
        // so last() is the current row's record.
        const int before = gifts_.size();
        control(QStringLiteral("gift"), QStringLiteral("alice bob %1").arg(row.giftId));
        ASSERT_TRUE(QTest::qWaitFor([&] { return gifts_.size() == before + 1; }, kWaitMs));
        const auto gift = gifts_.last().dynamicCast<core::gifts::MeToUserGift>();
        ASSERT_TRUE(gift);
        EXPECT_TRUE(gift->giftName.isEmpty()) << "a confirmation names no gift";
        EXPECT_EQ(gift->knownGift, row.known);
        // The warning holds the gift's id, so the rows cannot be mixed up: for 12 it must be
        // absent, for 99 present.
        EXPECT_EQ(log.contains(QStringLiteral("No gift with %1 id found.").arg(row.giftId)), !row.known)
            << log.text().toStdString();
    }
}

TEST_F(GiftsEndToEnd, GrantedStickerPacksReachTheOwnInformation)
{
    signInAsAlice();
    ASSERT_TRUE(QTest::qWaitFor([this] { return me_->uid() == world::alice; }, kWaitMs));
    control(QStringLiteral("grant-pack"), QStringLiteral("alice p"));
    control(QStringLiteral("grant-pack"), QStringLiteral("alice l"));
    // The whole list is compared, order included: packs stand in the order they were granted, and
    // taking away "p" leaves just "l".
    ASSERT_TRUE(QTest::qWaitFor([this] { return me_->stickerPackIds() == QStringList({ "p", "l" }); }, kWaitMs))
        << me_->stickerPackIds().join(',').toStdString();
    control(QStringLiteral("revoke-pack"), QStringLiteral("alice p"));
    ASSERT_TRUE(QTest::qWaitFor([this] { return me_->stickerPackIds() == QStringList({ "l" }); }, kWaitMs))
        << me_->stickerPackIds().join(',').toStdString();
    EXPECT_TRUE(sim().control(QStringLiteral("grant-pack"), QStringLiteral("nobody p")).startsWith("error"));
    EXPECT_TRUE(sim().control(QStringLiteral("gift"), QStringLiteral("bob alice x")).startsWith("error"));
}

// The store pages the controller opens carry the configured page's items, then the opening's own
// in the order the store expects; the service's stand-in page lists them as they came.
TEST_F(GiftsEndToEnd, StoreAddressesCarryTheirQueryItemsInOrder)
{
    signInAsAlice();
    // The login key is awaited along with the uid, because the next line copies it into the URL
    // processor; an empty key would end up in the store addresses.
    ASSERT_TRUE(QTest::qWaitFor([this] { return me_->uid() == world::alice && !me_->loginKey().isEmpty(); }, kWaitMs));
    urlProcessor_->setLk(me_->loginKey());
    ui::gifts::GiftStorePages pages;
    pages.roomGiftStoreUrl = brevont::data::roomGiftStoreUrl;
    pages.usersGiftStoreUrl = brevont::data::usersGiftStoreUrl;
    pages.receivedGiftInfoUrl = brevont::data::receivedGiftInfoUrl;
    pages.stickerPackUrl = brevont::data::stickerPackUrl;
    // Set through a free function and so shared by the whole process. The empty set at the end of
    // the test keeps these pages from reaching later tests.
    ui::gifts::setGiftStorePages(pages);
    // Declared before the parent and the store, so the page views outlive both. They note the
    // addresses to be loaded, which lastLoaded reads back.
    testsupport::FakePageViews views;
    QWidget parent;
    parent.resize(900, 700);
    parent.show();
    ui::gifts::GiftStoreController store;

    // Fetches the page from the service with path and query only, as the client already has the
    // host, and reads the item keys in page order. A failed request gives an empty list, which the
    // size check below rejects.
    const auto keysOfPage = [this](const QUrl& url) {
        httplib::Client client("127.0.0.1", sim().httpPort());
        const auto result = client.Get(url.toString(QUrl::RemoveScheme | QUrl::RemoveAuthority).toStdString());
        QStringList keys;
        if (!result || result->status != 200)
            return keys;
        const QRegularExpression item(QStringLiteral("<li class=\"query-item\" data-key=\"([^\"]*)\">"));
        auto it = item.globalMatch(QString::fromStdString(result->body));
        while (it.hasNext())
            keys << it.next().captured(1);
        return keys;
    };
    // An empty address when no view is alive or nothing was loaded, so the path check in the loop
    // fails instead of reading an empty list.
    const auto lastLoaded = [&views] {
        const auto alive = views.factory->alive();
        return alive.isEmpty() || alive.last()->loaded.isEmpty() ? QUrl() : alive.last()->loaded.last();
    };
    brevont::domain::RoomId lounge = brevont::domain::RoomId::fromTableId(world::loungeTable);
    lounge.setGroupId(world::loungeGroup);
    ui::gifts::GiftReplyRequest reply;
    reply.senderUserId = world::bob;
    reply.giftId = 12;
    reply.source = 3;
    reply.userId = world::alice;
    reply.parent = &parent;
    // The ampersand is there on purpose: left unescaped, it would end the "msg" item early and
    // start another one behind it.
    reply.message = QStringLiteral("thanks & more");
    // The lambdas hold references to the locals above and run in the loop below, while those still
    // exist. Rows two and three differ in gift id and source: -1 with 2 ends in "ref", 9 with 10
    // ends in "vgift" and has no "ref".
    const struct
    {
        std::function<void()> open;
        QString page;
        QStringList ownKeys;
    } rows[] = {
        { [&] { store.openRoomGiftStore(lounge, QStringLiteral("Lounge"), &parent, 0); }, "vgifts",
            { "gid", "ggtid", "gname", "guid", "ref" } },
        { [&] { store.openGiftStoreForUsers({ world::bob }, -1, &parent, 2); }, "vgifts", { "ggtid", "guid", "ref" } },
        { [&] { store.openGiftStoreForUsers({ world::bob }, 9, &parent, 10); }, "vgifts", { "ggtid", "guid", "vgift" } },
        { [&] { store.openGiftStoreForRecipient(reply); }, "received_vgift_info",
            { "suid", "id", "receiver_is_room", "receiver_id", "ref", "msg" } },
        { [&] { store.openStickerPack(QStringLiteral("pack-1"), &parent, 7, 0); }, "get_sticker_self", { "ref", "id" } },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.page.toStdString() + " " + row.ownKeys.join(',').toStdString());
        row.open();
        const QUrl url = lastLoaded();
        ASSERT_TRUE(url.path().endsWith(QStringLiteral("/pages/") + row.page)) << url.toString().toStdString();
        const QStringList keys = keysOfPage(url);
        ASSERT_GE(keys.size(), row.ownKeys.size());
        // Compares only the tail, since the configured page's items come first: of eight keys with
        // five own, mid(3) is checked. The size check above keeps that start from going negative.
        EXPECT_EQ(keys.mid(keys.size() - row.ownKeys.size()), row.ownKeys) << keys.join(',').toStdString();
    }
    // Relies on the sticker pack being the last row, as it reads the address opened last.
    EXPECT_EQ(QUrlQuery(lastLoaded()).queryItemValue(QStringLiteral("id")), QStringLiteral("pack-1"));
    ui::gifts::setGiftStorePages({});
}

} // namespace
