// Emoji and sticker references in rich text: built, recognised and taken apart.

#include "core/emote/EmoteUrls.h"

#include <gtest/gtest.h>

namespace {

// The code travels in the query and the kind in the host. Asking for the other kind's value gives
// an empty string, not an error.
TEST(EmoteUrls, EmojiRoundTrip)
{
    const QString url = core::emote::emojiUrlForCode("1f600");
    EXPECT_EQ(url, "emote://emoji?codepoint=1f600");
    EXPECT_TRUE(core::emote::isEmojiUrl(url));
    EXPECT_FALSE(core::emote::isStickerUrl(url));
    EXPECT_EQ(core::emote::emojiCodepoint(url), "1f600");
    EXPECT_EQ(core::emote::stickerName(url), "");
}

TEST(EmoteUrls, StickerRoundTrip)
{
    const QString url = core::emote::stickerUrl("smile.png");
    EXPECT_EQ(url, "emote://sticker?name=smile.png");
    // The check accepts a QUrl as well as a string; here the same address is passed in both forms.
    EXPECT_TRUE(core::emote::isStickerUrl(QUrl(url)));
    EXPECT_FALSE(core::emote::isEmojiUrl(url));
    EXPECT_EQ(core::emote::stickerName(url), "smile.png");
    EXPECT_EQ(core::emote::emojiCodepoint(url), "");
}

TEST(EmoteUrls, OtherUrlsGiveNothing)
{
    const struct
    {
        const char* url;
        bool emoji;
        bool sticker;
    } rows[] = {
        { "emote://emoji", true, false },
        { "emote://emoji?other=1", true, false },
        { "https://emoji/?codepoint=1f600", false, false },
        { "file:///emoji?codepoint=1f600", false, false },
        { "emote://stickers?name=a.png", false, false },
    };
    for (const auto& row : rows) {
        EXPECT_EQ(core::emote::isEmojiUrl(QString(row.url)), row.emoji) << row.url;
        EXPECT_EQ(core::emote::isStickerUrl(QString(row.url)), row.sticker) << row.url;
        EXPECT_EQ(core::emote::emojiCodepoint(QString(row.url)), "") << row.url;
        EXPECT_EQ(core::emote::stickerName(QString(row.url)), "") << row.url;
    }
}

} // namespace
