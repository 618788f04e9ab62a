// The call repository's look-up of call peers in the contact list, as start-up hands it over.

#include "app/CallPeers.h"

#include "core/Zul.h"
#include "core/helpers/UserInfoQuery.h"
#include "core/managers/ZulManager.h"
#include "support/RecordingServerGateway.h"

#include <gtest/gtest.h>

namespace {

// The test needs a real ZulManager holding one contact, because the look-up reads nickname, icon,
// colour and levels from the live contact, not from a prepared record.
TEST(CallPeers, AContactsRecordFillsThePeerAndOthersHaveNone)
{
    auto gateway = std::make_shared<testsupport::RecordingServerGateway>();
    core::helpers::UserInfoQuery query { nullptr, gateway };
    auto contacts = std::make_shared<core::managers::ZulManager>(gateway, &query);
    contacts->addUser(1002, QStringLiteral("bob"), core::IZul::Buddy);
    // The setters below belong to the concrete core::Zul, so the cast must succeed before they are
    // used.
    auto bob = qSharedPointerDynamicCast<core::Zul>(contacts->findZul(1002));
    ASSERT_TRUE(bob);
    bob->setFlairIconName(QStringLiteral("gold"));
    bob->setColor(QColor(QStringLiteral("#1e88e5")));
    bob->setAchievement(brevont::domain::Achievement(3));
    bob->setBigSpenderTier(brevont::domain::BigSpenderTier(2));

    const auto find = callPeersFromContacts(contacts);
    const std::optional<brevont::domain::calls::CallUserInfo> peer = find(1002);
    ASSERT_TRUE(peer);
    EXPECT_EQ(peer->userId, 1002);
    EXPECT_EQ(peer->nickname, "bob");
    EXPECT_EQ(peer->iconName, "gold");
    EXPECT_EQ(peer->nicknameColor, QColor(QStringLiteral("#1e88e5")));
    EXPECT_EQ(peer->crownLevel, 3);
    EXPECT_EQ(peer->bigSpenderLevel, 2);

    // 1099 was never added, so the answer is an empty optional, not a peer with default fields.
    EXPECT_FALSE(find(1099));
    bob.reset();
    // With bob and contacts both dropped, the look-up must come back empty, so it may not own the
    // list.
    contacts.reset();
    EXPECT_FALSE(find(1002));
}

} // namespace
