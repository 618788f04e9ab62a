// The picker's shared vocabulary: role numbers, registered types, and the recent-use lists.

#include "core/models/EmojiStickerTypes.h"

#include "core/emote/Sticker.h"
#include "tests/support/NullSettingsRepository.h"

#include <gtest/gtest.h>

#include <QVariant>

namespace {

// Pins role numbers, metatype names and category lookups, then checks how recent picks are counted
// and ordered. recordRecentUse reads one list from the settings, changes it and hands the whole
// list back; the ordering functions turn such entries into codes, heaviest first. The settings
// here drop what they are handed while userKnown is false, which plays the time before anyone has
// signed in.
class RecentTestSettings : public testsupport::NullSettingsRepository
{
public:
    QVector<brevont::domain::RecentEmote> recentEmojis() const override { return emojis; }
    void setRecentEmojis(const QVector<brevont::domain::RecentEmote>& list) override
    {
        if (userKnown)
            emojis = list;
    }
    QVector<brevont::domain::RecentEmote> recentStickers() const override { return stickers; }
    void setRecentStickers(const QVector<brevont::domain::RecentEmote>& list) override
    {
        if (userKnown)
            stickers = list;
    }
    QVector<brevont::domain::RecentEmote> emojis;
    QVector<brevont::domain::RecentEmote> stickers;
    bool userKnown = true;
};

TEST(EmojiStickerVocabulary, RoleNumbersAndRegisteredNames)
{
    // Qt::UserRole is 256, so the roles start at the first number Qt leaves to applications. A
    // role inserted among them would shift the later ones, and these samples would show it.
    EXPECT_EQ(int(core::models::ItemTypeRole), 256);
    EXPECT_EQ(int(core::models::IconRole), 260);
    EXPECT_EQ(int(core::models::ImageRole), 263);
    EXPECT_EQ(int(core::models::LoadingRole), 269);
    EXPECT_STREQ(QMetaType::typeName(core::models::registerEmojiStickerItemType()), "core::models::EmojiStickerItemType");
    EXPECT_STREQ(QMetaType::typeName(core::models::registerEmojiCategoryType()), "core::models::EmojiCategoryType");
    EXPECT_STREQ(QMetaType::typeName(core::models::registerImageDataPointer()), "std::shared_ptr<core::emote::ImageData>");
    EXPECT_EQ(core::models::registerEmojiStickerItemType(), core::models::registerEmojiStickerItemType());
    const QVariant kind = QVariant::fromValue(core::models::StickerItem);
    EXPECT_EQ(kind.userType(), core::models::registerEmojiStickerItemType());
    EXPECT_EQ(kind.toInt(), 2);
    EXPECT_EQ(core::models::emojiCategoryTypeFromName("travel"), 4);
    EXPECT_EQ(core::models::emojiCategoryTypeFromName("Travel"), -1);
}

TEST(RecentUse, PicksCountUpOneEntry)
{
    RecentTestSettings settings;
    // The first pick makes an entry with weight 1 and time 100; the second raises the weight to 2
    // and replaces the time with 250.
    core::models::recordRecentUse(settings, core::models::RecentList::Sticker, "wave.png", 100);
    core::models::recordRecentUse(settings, core::models::RecentList::Sticker, "wave.png", 250);
    ASSERT_EQ(settings.stickers.size(), 1);
    EXPECT_EQ(settings.stickers.at(0).weight, 2u);
    EXPECT_EQ(settings.stickers.at(0).timestamp, 250);
    EXPECT_TRUE(settings.emojis.isEmpty()) << "the other list untouched";
}

TEST(RecentUse, OrderByWeightThenTimeStableForTies)
{
    // 3000000000 does not fit a signed 32-bit int: read as one it would be negative and "huge"
    // would come last instead of first.
    const QVector<brevont::domain::RecentEmote> list {
        { "old-heavy", 3, 10 },
        { "late-two", 2, 500 },
        { "early-two", 2, 100 },
        { "huge", 3000000000u, 1 },
        { "tie-a", 1, 7 },
        { "tie-b", 1, 7 },
        { "tie-c", 1, 7 },
    };
    EXPECT_EQ(core::models::orderRecentCodes(list),
        QStringList({ "huge", "old-heavy", "late-two", "early-two", "tie-a", "tie-b", "tie-c" }));

    // Enough ties, mixed with heavier entries, that an unstable sort would shuffle them.
    QVector<brevont::domain::RecentEmote> many;
    QStringList ties;
    for (int i = 0; i < 64; ++i) {
        const QString code = QStringLiteral("t%1").arg(i, 2, 10, QLatin1Char('0'));
        many.append({ code, 1, 7 });
        ties << code;
        // Every third index adds a heavier entry, 22 for the indexes 0 to 63, so the ordered list
        // starts with those 22 and the 64 ties follow.
        if (i % 3 == 0)
            many.append({ QStringLiteral("h%1").arg(i), 2, 7 });
    }
    const QStringList ordered = core::models::orderRecentCodes(many);
    EXPECT_EQ(ordered.mid(ordered.size() - ties.size()), ties);
}

TEST(RecentUse, NothingBeforeAUserIsKnown)
{
    RecentTestSettings settings;
    settings.userKnown = false;
    // The setter drops the new entry, so the read that follows finds an empty list.
    core::models::recordRecentUse(settings, core::models::RecentList::Emoji, "\xF0\x9F\x98\x80");
    EXPECT_TRUE(core::models::orderedRecentCodes(settings, core::models::RecentList::Emoji).isEmpty());
}

} // namespace
