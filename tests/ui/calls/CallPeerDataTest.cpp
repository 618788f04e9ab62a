// The peer maps of the call pages: keys present or absent, colour fallbacks, the big-spender
// object by tier and the loading of its assets.

#include "ui/calls/CallPeerData.h"

#include "core/Core.h"
#include "domain/gifts/BigSpenderAssetsRepository.h"
#include "tests/support/FakeAchievementsManager.h"

#include <gtest/gtest.h>

#include <QJsonArray>

namespace {

// Assets known for tier 1 only.
class CallPeerDataAssets : public brevont::domain::BigSpenderAssetsRepository
{
public:
    // Separate from the lookups: assets still answers for tier 1 when this is false, so a test can
    // tell "not loaded" from "tier unknown".
    bool isLoaded() const override { return loaded; }
    std::optional<brevont::domain::BigSpenderAssets> assets(brevont::domain::BigSpenderTier tier) const override
    {
        // An unknown tier gives no value at all instead of an object with empty lists, leaving the
        // fallback to the code under test.
        if (tier.value() != 1)
            return std::nullopt;
        brevont::domain::BigSpenderAssets known;
        known.backgroundColors = QStringList { "#111111", "#222222" };
        known.frameColors = QStringList { "#333333" };
        return known;
    }
    std::optional<QString> leftAdornmentImageUrl(brevont::domain::BigSpenderTier tier) const override
    {
        return tier.value() == 1 ? std::optional<QString>(QStringLiteral("http://assets/start1.svg")) : std::nullopt;
    }
    std::optional<QString> rightAdornmentImageUrl(brevont::domain::BigSpenderTier tier) const override
    {
        return tier.value() == 1 ? std::optional<QString>(QStringLiteral("http://assets/end1.svg")) : std::nullopt;
    }
    // Public and changeable, so a test can withdraw the assets after the fake has been handed over
    // as a service.
    bool loaded = true;
};

// Only the tier and colour vary between tests. The default colour is an invalid QColor, which
// triggers the fallbacks, and the flair name is one that should not resolve to a picture.
ui::calls::CallPeerInfo callPeer(int tier, const QColor& colour = QColor())
{
    ui::calls::CallPeerInfo peer;
    peer.userId = 1002;
    peer.nickname = QStringLiteral("bob");
    peer.flair = QStringLiteral("no-such-flair");
    peer.nickColor = colour;
    peer.achievementLevel = 3;
    peer.bigSpenderTier = tier;
    return peer;
}

TEST(CallPeerData, RoyalOnlyForATierWithLoadedAssets)
{
    // Kept as a pointer to the fake's own type, because the test changes its loaded flag later
    // through the same object the services share.
    auto assets = std::make_shared<CallPeerDataAssets>();
    core::Core::Services services;
    services.bigSpenderAssetsRepository = assets;
    // The functions under test take no repository, so the fake has to be published before they are
    // called and stay so for the whole test.
    testsupport::PublishedCore published(services);

    // Assets are loaded at this point, so it is tier 0 alone that keeps the key out of both maps.
    EXPECT_FALSE(ui::calls::incomingCallPeerData(callPeer(0)).contains(QStringLiteral("royal")));
    EXPECT_FALSE(ui::calls::outgoingCallPeerData(callPeer(0), false, {}).contains(QStringLiteral("royal")));

    // Tier 1 is the one the fake knows. The name comes from the peer's nickname, while the icons
    // and colours come from the repository.
    const QJsonObject known = ui::calls::incomingCallPeerData(callPeer(1)).value(QStringLiteral("royal")).toJsonObject();
    EXPECT_EQ(known.value(QStringLiteral("level")).toInt(), 1);
    EXPECT_EQ(known.value(QStringLiteral("name")).toString(), QStringLiteral("bob"));
    EXPECT_EQ(known.value(QStringLiteral("start_icon_url")).toString(), QStringLiteral("http://assets/start1.svg"));
    EXPECT_EQ(known.value(QStringLiteral("end_icon_url")).toString(), QStringLiteral("http://assets/end1.svg"));
    EXPECT_EQ(known.value(QStringLiteral("background_colors")).toArray(), QJsonArray({ "#111111", "#222222" }));
    EXPECT_EQ(known.value(QStringLiteral("border_colors")).toArray(), QJsonArray({ "#333333" }));

    // A tier the table does not hold: empty icon URLs and colour lists.
    const QJsonObject missing = ui::calls::bigSpenderData(3, QStringLiteral("bob"));
    // An unknown tier still yields the full set of six keys: level, name, two icon URLs and two
    // colour lists. A reader of the object finds each key, with empty values where nothing is
    // known.
    EXPECT_EQ(missing.keys().size(), 6);
    EXPECT_EQ(missing.value(QStringLiteral("start_icon_url")).toString(), QString());
    EXPECT_EQ(missing.value(QStringLiteral("end_icon_url")).toString(), QString());
    EXPECT_TRUE(missing.value(QStringLiteral("background_colors")).toArray().isEmpty());
    EXPECT_TRUE(missing.value(QStringLiteral("border_colors")).toArray().isEmpty());

    // With nothing loaded the result differs from an unknown tier: the object itself is empty, and
    // the peer map then leaves out the "royal" key even for tier 1.
    assets->loaded = false;
    EXPECT_TRUE(ui::calls::bigSpenderData(1, QStringLiteral("bob")).isEmpty());
    EXPECT_FALSE(ui::calls::incomingCallPeerData(callPeer(1)).contains(QStringLiteral("royal")));
}

TEST(CallPeerData, KeysAndColourFallbacksOfBothPages)
{
    // The two pages fall back differently for an invalid colour, black for incoming and white for
    // outgoing. A valid colour passes through both and comes out in lower case: "#D81B60" becomes
    // "#d81b60".
    const struct
    {
        const char* what;
        QColor colour;
        QString incoming;
        QString outgoing;
    } rows[] = {
        { "invalid", QColor(), QStringLiteral("#000000"), QStringLiteral("#ffffff") },
        { "set", QColor(QStringLiteral("#D81B60")), QStringLiteral("#d81b60"), QStringLiteral("#d81b60") },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        const QVariantMap in = ui::calls::incomingCallPeerData(callPeer(0, row.colour));
        const QVariantMap out = ui::calls::outgoingCallPeerData(callPeer(0, row.colour), true, QString());
        EXPECT_EQ(in.value(QStringLiteral("nick_color")).toString(), row.incoming);
        EXPECT_EQ(out.value(QStringLiteral("nick_color")).toString(), row.outgoing);
        // QVariantMap returns its keys sorted, so the expected lists are alphabetical. They are
        // compared whole, which also shows that tier 0 adds no "royal" and an empty error adds no
        // "error_text".
        EXPECT_EQ(in.keys(),
            QStringList({ "achievement_url", "avatar_url", "flair_url", "nick_color", "nickname" }));
        EXPECT_EQ(out.keys(), QStringList({ "achievement_url", "avatar_url", "flair_url", "is_user_unavailable",
                                  "nick_color", "nickname" }));
        EXPECT_TRUE(out.value(QStringLiteral("is_user_unavailable")).toBool());
        // Nothing loaded: every URL is an empty text.
        for (const char* key : { "avatar_url", "flair_url", "achievement_url" })
            EXPECT_EQ(in.value(QLatin1String(key)), QVariant(QString())) << key;
    }
    // Reverses both extra arguments: a given error adds its key, and the availability flag is
    // present even when false.
    const QVariantMap failed = ui::calls::outgoingCallPeerData(callPeer(0), false, QStringLiteral("Busy"));
    EXPECT_EQ(failed.value(QStringLiteral("error_text")).toString(), QStringLiteral("Busy"));
    EXPECT_FALSE(failed.value(QStringLiteral("is_user_unavailable")).toBool());
}

} // namespace
