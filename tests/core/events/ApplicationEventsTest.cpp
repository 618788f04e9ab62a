/*
 * Pins the numeric types of the application's events and the values their constructors store. A
 * table of factory functions creates one event per row and compares its type with a literal
 * number; the other tests build events directly and read them back through their getters. No event
 * is posted, so neither a receiver nor an event loop is involved. The tests share no state and can
 * run in any order.
 */
#include "core/events/MainWindowEvents.h"
#include "core/events/PageRequestEvents.h"
#include "core/events/SignInEvents.h"

#include <gtest/gtest.h>

#include <QUrl>

#include <functional>
#include <memory>

namespace {

using core::rooms::Id;

// A function per row lets constructors with different arguments share one table. It returns a new
// event that the caller owns.
struct EventTypeRow
{
    const char* name;
    std::function<QEvent*()> make;
    int type;
};

// The numbers are written out instead of taken from the constants in the headers, so renumbering a
// constant fails here under the name of its row. PageCoreEvent appears twice because its type is a
// constructor argument, not fixed by the class.
TEST(ApplicationEvents, EveryClassCarriesItsFixedTypeNumber)
{
    const std::vector<EventTypeRow> rows = {
        { "OpenSettings", [] { return new core::events::OpenSettings(1); }, 2001 },
        { "JoinRoom", [] { return new core::events::JoinRoom(Id::fromTableId(5), 7); }, 2002 },
        { "OpenIm", [] { return new core::events::OpenIm(-1, QString()); }, 2003 },
        { "OpenMyRoom", [] { return new core::events::OpenMyRoom(Id(), false); }, 2004 },
        { "CloseMyRoom", [] { return new core::events::CloseMyRoom(Id::fromTableId(1)); }, 2005 },
        { "CreateRoomRequested", [] { return new core::events::CreateRoomRequested(1); }, 2009 },
        { "JoinPrivateRoomByToken", [] { return new core::events::JoinPrivateRoomByToken("t"); }, 2010 },
        { "Invitaion", [] { return new core::events::Invitaion("c"); }, 2012 },
        { "OpenUserMiniProfile", [] { return new core::events::OpenUserMiniProfile(3); }, 2014 },
        { "OpenUserProfile", [] { return new core::events::OpenUserProfile(3); }, 2015 },
        { "EditProfile", [] { return new core::events::EditProfile(); }, 2016 },
        { "FacebookRedirect", [] { return new core::events::FacebookRedirect(QUrl("brevont://x")); }, 2018 },
        { "AppleRedirect", [] { return new core::events::AppleRedirect(QUrl("brevont://x")); }, 2019 },
        { "CustomToken", [] { return new core::events::CustomToken(QUrl("brevont://x")); }, 2020 },
        { "GoToRoomMessage", [] { return new core::events::GoToRoomMessage(QStringLiteral("t"), 0); }, 2021 },
        { "OpenVGiftStore", [] { return new core::events::OpenVGiftStore(1, 7); }, 2102 },
        { "OpenImUid", [] { return new core::events::OpenImUid(2); }, 2105 },
        { "AutologinToken", [] { return new core::events::AutologinToken("t"); }, 2106 },
        { "HyperLinkClicked", [] { return new core::events::HyperLinkClicked("h", true, false); }, 2207 },
        { "PageLoadComplete",
            [] { return new core::events::PageCoreEvent(nullptr, core::events::types::PageLoadComplete); }, 2208 },
        { "SsonFailure", [] { return new core::events::SsonFailure(1, "u", "k"); }, 2216 },
        { "PageCloseWindow",
            [] { return new core::events::PageCoreEvent(nullptr, core::events::types::PageCloseWindow); }, 2219 },
        { "LoginUserEvent", [] { return new core::events::LoginUserEvent("n", "p"); }, 2220 },
        { "ShowAllRoomsSubcategory", [] { return new core::events::ShowAllRoomsSubcategory(3, 7); }, 2319 },
        { "ShowRegistrationPage", [] { return new core::events::ShowRegistrationPage("a", "default"); }, 2323 },
    };
    for (const EventTypeRow& row : rows) {
        // Qt deletes events that were posted; these are not, so the unique_ptr does it.
        std::unique_ptr<QEvent> e(row.make());
        // The numbers lie between QEvent::User (1000) and QEvent::MaxUser (65535), the range Qt
        // leaves to applications.
        EXPECT_EQ(int(e->type()), row.type) << row.name;
    }
}

TEST(ApplicationEvents, PageRequestsKeepTheirFieldsAndPage)
{
    // The two flags get opposite values, so swapping the neighbouring bool parameters would be
    // noticed. No page is passed, hence the null page().
    const core::events::HyperLinkClicked link(QStringLiteral("https://x"), true, false);
    EXPECT_EQ(link.hyperlink(), QStringLiteral("https://x"));
    EXPECT_TRUE(link.embedded());
    EXPECT_FALSE(link.withLoginKey());
    EXPECT_EQ(link.page(), nullptr);

    // The url and the login key are both strings and would compile in either order; different
    // values tell them apart.
    const core::events::SsonFailure sson(5, QStringLiteral("u"), QStringLiteral("k"));
    EXPECT_EQ(sson.uid(), 5);
    EXPECT_EQ(sson.url(), QStringLiteral("u"));
    EXPECT_EQ(sson.loginKey(), QStringLiteral("k"));

    const core::events::LoginUserEvent login(QStringLiteral("alice"), QStringLiteral("pw"));
    EXPECT_EQ(login.nickname(), QStringLiteral("alice"));
    EXPECT_EQ(login.password(), QStringLiteral("pw"));
}

// The comparison is exact and case-sensitive: "EMBEDDED" counts as the default browser, and so do
// unknown words and the empty string.
TEST(ApplicationEvents, RegistrationBrowserIsEmbeddedOnlyForTheExactWord)
{
    struct Row
    {
        const char* browserType;
        bool embedded;
    };
    for (const Row& row : { Row { "embedded", true }, Row { "EMBEDDED", false }, Row { "default", false },
             Row { "unknown", false }, Row { "", false } }) {
        const core::events::ShowRegistrationPage e(QStringLiteral("banner"), QString::fromLatin1(row.browserType));
        EXPECT_EQ(e.isEmbedded(), row.embedded) << row.browserType;
        // The two getters must be exact opposites, so no browser type can leave a registration
        // page with neither or both.
        EXPECT_EQ(e.isDefaultBrowser(), !row.embedded) << row.browserType;
    }
}

// Each constructor leaves the fields it was not given unset, so a receiver can tell from the event
// which way it was addressed: by join token or by room id.
TEST(ApplicationEvents, RoomMessageAndGiftStoreConstructorsSetOnlyTheirFields)
{
    const core::events::GoToRoomMessage byToken(QStringLiteral("T"), 0);
    EXPECT_EQ(byToken.joinToken(), std::optional<QString>(QStringLiteral("T")));
    EXPECT_FALSE(byToken.roomId().has_value());
    EXPECT_EQ(byToken.messageId(), 0);
    const core::events::GoToRoomMessage byRoom(Id::fromTableId(5), 9);
    EXPECT_FALSE(byRoom.joinToken().has_value());
    EXPECT_EQ(byRoom.roomId()->tableId(), 5);
    EXPECT_EQ(byRoom.messageId(), 9);

    // With a room id as first argument, the 7 is stored as neither a user nor a gift. The type
    // table uses a different constructor, with a plain number in first place.
    const core::events::OpenVGiftStore room(Id::fromTableId(5), 7);
    EXPECT_FALSE(room.hasUid());
    EXPECT_FALSE(room.hasGiftId());
    EXPECT_TRUE(room.hasRoomId());
}

} // namespace
