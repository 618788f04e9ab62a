/*
 * Drives the room picture info provider through two fakes, one answering lookups and one holding
 * the login state, and judges it by recorded requests, signals and getters. Names reach the
 * provider through roomProfilePictureNameChanged; finishing a lookup brings no name here and only
 * frees the room for another request. Replies stay pending until a test completes them by index.
 * Completing one needs a working Qt event loop.
 */
#include "data/pictureinfo/RoomProfilePictureInfoProviderImpl.h"
#include "domain/pictureinfo/RoomInfoSource.h"
#include "domain/pictureinfo/SessionStateSource.h"
#include "duzi/base/BaseReply.h"

#include <gtest/gtest.h>

#include <QtCore/QPointer>
#include <QtCore/QSet>
#include <QtTest/QSignalSpy>

using brevont::data::RoomProfilePictureInfoProviderImpl;
using brevont::domain::RoomId;

namespace {

// Each call stores its ids and its reply at the same index, so requests.at(i) belongs to
// complete(i).
class FakeRoomBrowser : public brevont::domain::RoomInfoSource
{
public:
    // Lookups a test never completes are freed here.
    ~FakeRoomBrowser() override
    {
        // A reply deleted elsewhere has turned its QPointer to null, and deleting null does
        // nothing, so no reply is freed twice.
        for (const auto& reply : replies)
            delete reply.data();
    }

    duzi::base::BaseReply* roomInfos(const QVector<RoomId>& ids) override
    {
        requests.append(ids);
        auto* reply = new duzi::base::BaseReply;
        replies.append(reply);
        return reply;
    }

    // Completes the lookup and waits until its handlers have run.
    void complete(int index)
    {
        QPointer<duzi::base::BaseReply> reply = replies.at(index);
        ASSERT_TRUE(reply);
        // The spy has to exist before the event loop runs, or ready could fire unseen. Handlers
        // connected earlier to the same signal run first, as Qt calls direct connections in the
        // order they were made. A failed ASSERT_TRUE leaves only this helper; the calling test
        // goes on.
        QSignalSpy ready(reply.data(), &duzi::base::BaseReply::ready);
        reply->finishLater();
        ASSERT_TRUE(ready.wait(1000));
    }

    QVector<QVector<RoomId>> requests;
    QVector<QPointer<duzi::base::BaseReply>> replies;
};

class FakeSessionState : public brevont::domain::SessionStateSource
{
public:
    bool isLoggedIn() const override { return loggedIn; }

    void signOut()
    {
        // The flag falls before the signal, so a slot that asks isLoggedIn during sign-out already
        // gets false.
        loggedIn = false;
        emit loggedOut(QStringLiteral("bye"));
    }

    bool loggedIn = true;
};

// The entries are upper case while QColor::name gives lower case, so tests convert with toUpper
// before comparing.
const QStringList palette = { "#B8D075", "#E2D573", "#D1A876", "#B26C49", "#CF9AC6", "#9E70B0", "#7696CD",
    "#456BA5", "#ACDBCF", "#6DBCAD", "#9ACEA3", "#64B770", "#F28888" };

RoomId transientRoom()
{
    return RoomId::transientPrivate();
}

class RoomPictureInfoTest : public ::testing::Test
{
protected:
    // QSignalSpy stores arguments as QVariant, which needs RoomId to be a known meta type.
    void SetUp() override { qRegisterMetaType<RoomId>(); }

    void announce(const RoomId& id, const QString& name)
    {
        emit browser.roomProfilePictureNameChanged(id, name);
    }

    // The order matters: provider is built from the two members above it and is destroyed before
    // them.
    FakeRoomBrowser browser;
    std::shared_ptr<FakeSessionState> session = std::make_shared<FakeSessionState>();
    RoomProfilePictureInfoProviderImpl provider { &browser, session };
};

TEST_F(RoomPictureInfoTest, one_lookup_per_room_while_in_flight)
{
    provider.requestImageName(RoomId::fromTableId(5));
    provider.requestImageName(RoomId::fromTableId(5));
    ASSERT_EQ(browser.requests.size(), 1);
    ASSERT_EQ(browser.requests.at(0).size(), 1);
    EXPECT_EQ(browser.requests.at(0).at(0).tableId(), 5);

    provider.requestImageName(RoomId::fromTableId(6));
    EXPECT_EQ(browser.requests.size(), 2);

    // Whatever the outcome, a finished lookup may be tried again, also when a name is stored.
    announce(RoomId::fromTableId(5), QStringLiteral("five.png"));
    // Index 0 is the lookup for room 5; the one for room 6 stays pending at index 1.
    browser.complete(0);
    provider.requestImageName(RoomId::fromTableId(5));
    EXPECT_EQ(browser.requests.size(), 3);
}

TEST_F(RoomPictureInfoTest, nothing_is_looked_up_while_signed_out)
{
    // Setting the flag alone sends no loggedOut, so the provider has to ask isLoggedIn itself. The
    // refused call must leave no mark of a running lookup, or the second call would send nothing.
    session->loggedIn = false;
    provider.requestImageName(RoomId::fromTableId(5));
    EXPECT_TRUE(browser.requests.isEmpty());

    session->loggedIn = true;
    provider.requestImageName(RoomId::fromTableId(5));
    EXPECT_EQ(browser.requests.size(), 1);
}

TEST_F(RoomPictureInfoTest, announced_names_are_stored_and_signalled_only_on_change)
{
    QSignalSpy changed(&provider, &brevont::data::RoomProfilePictureInfoProvider::imageNameChanged);
    EXPECT_FALSE(provider.imageName(RoomId::fromTableId(3)).has_value());

    // Any room, requested or not; an empty name counts as a name.
    announce(RoomId::fromTableId(3), QString());
    // A null QString is stored as a name, so the optional goes from unset to holding an empty
    // string, and that counts as a change. The repeated a.png adds no signal: the count runs 1, 2,
    // 2, 3.
    ASSERT_EQ(changed.size(), 1);
    ASSERT_TRUE(provider.imageName(RoomId::fromTableId(3)).has_value());
    EXPECT_TRUE(provider.imageName(RoomId::fromTableId(3))->isEmpty());

    announce(RoomId::fromTableId(3), QStringLiteral("a.png"));
    announce(RoomId::fromTableId(3), QStringLiteral("a.png"));
    ASSERT_EQ(changed.size(), 2);
    EXPECT_EQ(changed.at(1).at(0).value<RoomId>().tableId(), 3);
    EXPECT_EQ(provider.imageName(RoomId::fromTableId(3)), QStringLiteral("a.png"));

    announce(RoomId::fromTableId(3), QStringLiteral("b.png"));
    ASSERT_EQ(changed.size(), 3);
    EXPECT_EQ(provider.imageName(RoomId::fromTableId(3)), QStringLiteral("b.png"));
}

TEST_F(RoomPictureInfoTest, public_and_private_rooms_with_equal_numbers_are_kept_apart)
{
    announce(RoomId::fromTableId(7), QStringLiteral("public.png"));
    announce(RoomId::fromPrivateId(7), QStringLiteral("private.png"));
    EXPECT_EQ(provider.imageName(RoomId::fromTableId(7)), QStringLiteral("public.png"));
    EXPECT_EQ(provider.imageName(RoomId::fromPrivateId(7)), QStringLiteral("private.png"));

    // Both lookups go out although the numbers are equal.
    provider.requestImageName(RoomId::fromTableId(7));
    provider.requestImageName(RoomId::fromPrivateId(7));
    EXPECT_EQ(browser.requests.size(), 2);

    // A private id wins over the transient flag; the group id plays no part.
    RoomId transientWithNumber = RoomId::fromPrivateId(7);
    transientWithNumber.setTransientPrivate(true);
    EXPECT_EQ(provider.imageName(transientWithNumber), QStringLiteral("private.png"));
}

// Such rooms have nothing to tell them apart, so a stored name would show one person's picture for
// all of them. The announcement is therefore dropped and no lookup is sent.
TEST_F(RoomPictureInfoTest, transient_rooms_without_number_share_no_name)
{
    QSignalSpy changed(&provider, &brevont::data::RoomProfilePictureInfoProvider::imageNameChanged);
    announce(transientRoom(), QStringLiteral("someone.png"));
    EXPECT_EQ(changed.size(), 0);
    EXPECT_FALSE(provider.imageName(transientRoom()).has_value());
    // Public room 0 and private room 0 are not affected either.
    EXPECT_FALSE(provider.imageName(RoomId::fromPrivateId(0)).has_value());
    EXPECT_FALSE(provider.imageName(RoomId::fromTableId(0)).has_value());

    provider.requestImageName(transientRoom());
    EXPECT_TRUE(browser.requests.isEmpty());

    // Their placeholder still keeps its colour.
    const QColor colour = provider.defaultImageColor(transientRoom());
    EXPECT_TRUE(palette.contains(colour.name(QColor::HexRgb).toUpper()));
    EXPECT_EQ(provider.defaultImageColor(transientRoom()), colour);
}

TEST_F(RoomPictureInfoTest, default_colour_is_drawn_once_per_room_from_the_whole_palette)
{
    QSet<QString> seen;
    for (int table = 1; table <= 1000; ++table) {
        const QColor first = provider.defaultImageColor(RoomId::fromTableId(table));
        EXPECT_EQ(provider.defaultImageColor(RoomId::fromTableId(table)), first);
        seen.insert(first.name(QColor::HexRgb).toUpper());
    }
    // 1000 uniform draws miss one of 13 colours with a chance of about 1e-35.
    EXPECT_EQ(seen, QSet<QString>(palette.begin(), palette.end()));
    // Drawing a colour must not make the room look as if it had a name.
    EXPECT_FALSE(provider.imageName(RoomId::fromTableId(1)).has_value());
}

TEST_F(RoomPictureInfoTest, sign_out_forgets_names_colours_and_lookups_in_flight)
{
    QSignalSpy changed(&provider, &brevont::data::RoomProfilePictureInfoProvider::imageNameChanged);
    announce(RoomId::fromTableId(4), QStringLiteral("four.png"));
    QVector<QColor> before;
    for (int table = 1; table <= 40; ++table)
        before.append(provider.defaultImageColor(RoomId::fromTableId(table)));
    provider.requestImageName(RoomId::fromTableId(4));
    ASSERT_EQ(browser.requests.size(), 1);

    session->signOut();
    // Forgetting is silent: the count stays at the one signal of the first announcement. The reply
    // of the old lookup has to outlive the sign-out, as complete(0) below still needs it.
    EXPECT_EQ(changed.size(), 1);
    EXPECT_FALSE(provider.imageName(RoomId::fromTableId(4)).has_value());
    QVector<QColor> after;
    for (int table = 1; table <= 40; ++table)
        after.append(provider.defaultImageColor(RoomId::fromTableId(table)));
    EXPECT_NE(before, after) << "colours are drawn again after sign-out (equal by chance with about 13^-40)";

    // The next session may look the room up at once; the old lookup finishing does not end the new one.
    session->loggedIn = true;
    provider.requestImageName(RoomId::fromTableId(4));
    ASSERT_EQ(browser.requests.size(), 2);
    // Index 0 is the lookup of the old session and index 1 that of the new one, both for room 4.
    // Finishing 0 must leave the mark set by 1, so the next request sends nothing; once 1 has
    // finished, a third lookup goes out.
    browser.complete(0);
    provider.requestImageName(RoomId::fromTableId(4));
    EXPECT_EQ(browser.requests.size(), 2);
    browser.complete(1);
    provider.requestImageName(RoomId::fromTableId(4));
    EXPECT_EQ(browser.requests.size(), 3);
}

} // namespace
