// Gifts between users of the simulated service reach the gift listener as records; the icon of a
// gift to the own user is taken down when its time is up; sticker packs granted and taken away
// reach the own user's information.

#include "EndToEndFixture.h"

#include "core/Core.h"
#include "core/events/Bus.h"
#include "core/gifts/GiftRecords.h"
#include "core/gifts/Listener.h"
#include "core/router/Router.h"
#include "core/session/MyUserInfo.h"
#include "core/session/SessionState.h"
#include "data/gateway/BvlibGateway.h"
#include "sim/core/Recorder.h"
#include "tests/core/session/FakeSessionSettings.h"
#include "tests/support/WorldIds.h"

#include <gtest/gtest.h>

#include <QTest>

#include <chrono>
#include <memory>

namespace {

class GiftsEndToEnd : public e2etest::EndToEndClient
{
protected:
    void SetUp() override
    {
        EndToEndClient::SetUp();
        if (HasFatalFailure())
            return;
        router_ = serviceRouter();
        me_ = std::make_unique<core::MyUserInfo>(gateway_, settings_);
        core::Core::Services services = startCore(router_.get(), me_.get());
        core::Core::instance()->publish(std::move(services));
        listener_ = std::make_unique<core::gifts::Listener>(gateway_);
        QObject::connect(listener_.get(), &core::gifts::Listener::giftReceived, listener_.get(),
            [this](const QSharedPointer<core::gifts::BaseGift>& gift) { gifts_.append(gift); });
    }

    void TearDown() override
    {
        listener_.reset();
        if (core::Core::instance())
            core::Core::destroy();
        if (ownsBus_)
            core::events::Bus::teardown();
        me_.reset();
        router_.reset();
        EndToEndClient::TearDown();
    }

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

    sim::RecordedRequest lastRemoval()
    {
        sim::RecordedRequest last;
        for (const sim::RecordedRequest& r : sim().recorder().requests()) {
            if (r.name == QLatin1String("CliRemoveVgiftIcon"))
                last = r;
        }
        return last;
    }

    QStringList removals()
    {
        QStringList found;
        for (const sim::RecordedRequest& r : sim().recorder().requests()) {
            if (r.name == QLatin1String("CliRemoveVgiftIcon"))
                found << r.summary;
        }
        return found;
    }

    std::unique_ptr<core::Router> router_;
    std::unique_ptr<core::MyUserInfo> me_;
    std::unique_ptr<core::gifts::Listener> listener_;
    QVector<QSharedPointer<core::gifts::BaseGift>> gifts_;
    qint64 giftSentAtMs = 0;
};

TEST_F(GiftsEndToEnd, AGiftToAliceIsARecordAndItsIconGoesWhenItsTimeIsUp)
{
    signInAsAlice();
    ASSERT_TRUE(QTest::qWaitFor([this] { return me_->uid() == world::alice; }, kWaitMs));
    giftSentAtMs = steadyNowMs();
    control(QStringLiteral("gift"), QStringLiteral("bob alice 12 seconds=2 credits=50 for you"));
    ASSERT_TRUE(QTest::qWaitFor([this] { return gifts_.size() == 1; }, kWaitMs));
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
    EXPECT_EQ(removals().first(), QStringLiteral("gift 12 uid %1 group 0").arg(world::alice));
    const sim::RecordedRequest removal = lastRemoval();
    EXPECT_GE(removal.atMs - giftSentAtMs, 1500) << "the removal waits for the gift's time";

    // Inside a room the removal names the room's group.
    control(QStringLiteral("gift"), QStringLiteral("bob alice 14 seconds=0 group=%1").arg(world::loungeGroup));
    ASSERT_TRUE(QTest::qWaitFor([this] { return removals().size() == 2; }, kWaitMs));
    EXPECT_EQ(removals().last(), QStringLiteral("gift 14 uid %1 group %2").arg(world::alice).arg(world::loungeGroup));
}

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

TEST_F(GiftsEndToEnd, GrantedStickerPacksReachTheOwnInformation)
{
    signInAsAlice();
    ASSERT_TRUE(QTest::qWaitFor([this] { return me_->uid() == world::alice; }, kWaitMs));
    control(QStringLiteral("grant-pack"), QStringLiteral("alice p"));
    control(QStringLiteral("grant-pack"), QStringLiteral("alice l"));
    ASSERT_TRUE(QTest::qWaitFor([this] { return me_->stickerPackIds() == QStringList({ "p", "l" }); }, kWaitMs))
        << me_->stickerPackIds().join(',').toStdString();
    control(QStringLiteral("revoke-pack"), QStringLiteral("alice p"));
    ASSERT_TRUE(QTest::qWaitFor([this] { return me_->stickerPackIds() == QStringList({ "l" }); }, kWaitMs))
        << me_->stickerPackIds().join(',').toStdString();
    EXPECT_TRUE(sim().control(QStringLiteral("grant-pack"), QStringLiteral("nobody p")).startsWith("error"));
    EXPECT_TRUE(sim().control(QStringLiteral("gift"), QStringLiteral("bob alice x")).startsWith("error"));
}

} // namespace
