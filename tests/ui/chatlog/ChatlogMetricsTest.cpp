// Chat-log measures, colours and chat fonts: every table value at 96 DPI, levels outside the
// tables, and the scaling of sizes.

#include "ui/chatlog/ChatlogMetrics.h"
#include "ui/chatlog/ChatFont.h"

#include "duzi/display/DisplayScale.h"

#include <gtest/gtest.h>

#include <QFontInfo>

#include <functional>
#include <vector>

namespace {

using ui::chatlog::FontScale;
namespace metrics = ui::chatlog::metrics;

// Checks the chat log's measures, colours and fonts against fixed numbers. Two tables pair a
// measuring function with its seven expected values, one per font level, and the first test walks
// them both. The fixture pins the display to 96 DPI before each test, so the numbers can be
// compared unscaled; tests that need another scale override it themselves and the fixture resets
// it afterwards. The remaining tests cover scaling per axis, the colours, the trip of a font level
// through QVariant, and the font for a given element and level.
struct MetricsIntRow
{
    const char* name;
    std::function<int(FontScale)> measure;
    std::vector<int> values;
};

// The same idea for measures that have a width and a height. It is a separate type because an
// unknown level is checked differently: by an invalid QSize and not by 0.
struct MetricsSizeRow
{
    const char* name;
    std::function<QSize(FontScale)> measure;
    // Indexed by level without a bounds check, so a row needs seven entries in the order of the
    // levels.
    std::vector<QSize> values;
};

// The display metrics are shared by the whole process, which is why they are set and reset around
// each test.
class ChatlogMetricsTest : public ::testing::Test
{
protected:
    // The first number is the horizontal DPI and the second the vertical one, as the test with 96
    // and 192 shows.
    void SetUp() override { overrideDisplayMetrics(96, 96, 1.0); }
    // Also runs after a failed test, so an override made in a test body does not reach the next
    // one.
    void TearDown() override { resetDisplayMetrics(); }
};

// The values do not always grow with the level: nameGap goes from 4 at level 4 down to 2 at level
// 5, so a smaller number later in a row is not in itself a typing slip.
const std::vector<MetricsIntRow>& metricsIntRows()
{
    static const std::vector<MetricsIntRow> rows = {
        { "avatarMargin", metrics::avatarMargin, { 12, 14, 16, 16, 16, 16, 16 } },
        { "rowMargin", metrics::rowMargin, { 2, 3, 3, 3, 4, 4, 4 } },
        { "lineHeight", metrics::lineHeight, { 15, 17, 20, 20, 21, 25, 31 } },
        { "secondaryLineHeight", metrics::secondaryLineHeight, { 13, 14, 16, 16, 16, 16, 27 } },
        { "nameGap", metrics::nameGap, { 1, 2, 1, 1, 4, 2, 2 } },
        { "usernameHeight", metrics::usernameHeight, { 15, 17, 20, 21, 22, 25, 31 } },
        { "achievementHeight", metrics::achievementHeight, { 11, 12, 13, 13, 16, 17, 19 } },
        { "buttonHeight", metrics::buttonHeight, { 15, 17, 20, 20, 21, 25, 31 } },
        { "buttonBorderRadius", metrics::buttonBorderRadius, { 7, 8, 10, 10, 11, 12, 14 } },
        { "thanksGiftLineHeight", metrics::thanksGiftLineHeight, { 15, 15, 17, 17, 20, 21, 25 } },
        { "loadingRowHeight", metrics::loadingRowHeight, { 86, 90, 90, 90, 91, 93, 106 } },
        { "invitationTitleHeight", metrics::invitationTitleHeight, { 16, 20, 19, 20, 20, 22, 24 } },
        { "invitationSubtitleHeight", metrics::invitationSubtitleHeight, { 12, 14, 15, 15, 15, 17, 17 } },
        { "invitationTextHeight", metrics::invitationTextHeight, { 14, 16, 17, 17, 18, 19, 19 } },
        { "previewSiteNameHeight", metrics::previewSiteNameHeight, { 22, 22, 24, 24, 26, 26, 26 } },
        { "previewTitleHeight", metrics::previewTitleHeight, { 18, 18, 20, 20, 22, 22, 24 } },
        { "previewDescriptionLineHeight", metrics::previewDescriptionLineHeight,
            { 16, 16, 16, 17, 19, 20, 24 } },
        { "previewTopMargin", metrics::previewTopMargin, { 5, 6, 8, 8, 9, 10, 11 } },
        { "previewSpacing", metrics::previewSpacing, { 3, 4, 8, 8, 9, 10, 10 } },
        { "overlayButtonHeight", metrics::overlayButtonHeight, { 34, 36, 36, 36, 40, 40, 48 } },
        { "overlayButtonBorderRadius", metrics::overlayButtonBorderRadius, { 17, 18, 18, 18, 20, 20, 24 } },
        { "overlayButtonIconSize", metrics::overlayButtonIconSize, { 18, 20, 20, 20, 24, 24, 32 } },
        { "editingPanelHeight", metrics::editingPanelHeight, { 60, 60, 60, 60, 64, 64, 68 } },
    };
    return rows;
}

// Nearly all of these are square. whisperIconSize is not, which makes it useful for telling the
// two axes apart in the scaling test.
const std::vector<MetricsSizeRow>& metricsSizeRows()
{
    static const std::vector<MetricsSizeRow> rows = {
        { "avatarSize", metrics::avatarSize,
            { QSize(30, 30), QSize(35, 35), QSize(40, 40), QSize(40, 40), QSize(40, 40), QSize(40, 40),
                QSize(40, 40) } },
        { "flairIconSize", metrics::flairIconSize,
            { QSize(15, 15), QSize(16, 16), QSize(19, 19), QSize(19, 19), QSize(20, 20), QSize(24, 24),
                QSize(30, 30) } },
        { "giftBadgeIconSize", metrics::giftBadgeIconSize,
            { QSize(11, 11), QSize(12, 12), QSize(14, 14), QSize(14, 14), QSize(15, 15), QSize(16, 16),
                QSize(21, 21) } },
        { "systemIconSize", metrics::systemIconSize,
            { QSize(15, 15), QSize(17, 17), QSize(20, 20), QSize(20, 20), QSize(21, 21), QSize(25, 25),
                QSize(31, 31) } },
        { "stickerSize", metrics::stickerSize,
            { QSize(68, 68), QSize(81, 81), QSize(81, 81), QSize(81, 81), QSize(92, 92), QSize(92, 92),
                QSize(108, 108) } },
        { "giftImageSize", metrics::giftImageSize,
            { QSize(68, 68), QSize(81, 81), QSize(81, 81), QSize(81, 81), QSize(92, 92), QSize(92, 92),
                QSize(108, 108) } },
        { "whisperIconSize", metrics::whisperIconSize,
            { QSize(14, 5), QSize(16, 6), QSize(19, 7), QSize(19, 7), QSize(21, 8), QSize(24, 9),
                QSize(30, 11) } },
        { "loadingSpinnerSize", metrics::loadingSpinnerSize,
            { QSize(20, 20), QSize(24, 24), QSize(24, 24), QSize(24, 24), QSize(24, 24), QSize(24, 24),
                QSize(32, 32) } },
        { "previewFaviconSize", metrics::previewFaviconSize,
            { QSize(22, 22), QSize(22, 22), QSize(24, 24), QSize(24, 24), QSize(26, 26), QSize(26, 26),
                QSize(26, 26) } },
        { "editingPanelIconSize", metrics::editingPanelIconSize,
            { QSize(20, 20), QSize(24, 24), QSize(24, 24), QSize(24, 24), QSize(24, 24), QSize(24, 24),
                QSize(32, 32) } },
        { "editingPanelPencilSize", metrics::editingPanelPencilSize,
            { QSize(21, 21), QSize(24, 24), QSize(24, 24), QSize(24, 24), QSize(24, 24), QSize(24, 24),
                QSize(24, 24) } },
    };
    return rows;
}

TEST_F(ChatlogMetricsTest, EveryMeasureGivesItsTableValueAtEachLevel)
{
    for (const MetricsIntRow& row : metricsIntRows()) {
        // Seven levels, 0 to 6, matching the length of the value lists.
        for (int level = 0; level < 7; ++level)
            EXPECT_EQ(row.measure(FontScale(level)), row.values[level]) << row.name << " level " << level;
        // One step past the last level, and below it one step before the first: both must give 0
        // rather than the nearest table value.
        EXPECT_EQ(row.measure(FontScale(7)), 0) << row.name;
        EXPECT_EQ(row.measure(FontScale(-1)), 0) << row.name;
    }
    for (const MetricsSizeRow& row : metricsSizeRows()) {
        for (int level = 0; level < 7; ++level)
            EXPECT_EQ(row.measure(FontScale(level)), row.values[level]) << row.name << " level " << level;
        // A default QSize is invalid with -1 by -1, while 0 by 0 counts as valid, so this also
        // tells "no size" from "empty size".
        EXPECT_FALSE(row.measure(FontScale(7)).isValid()) << row.name;
    }
    // 23 int rows and 11 size rows. The total catches a row dropped by accident and has to be
    // raised when one is added.
    EXPECT_EQ(metricsIntRows().size() + metricsSizeRows().size(), 34u);
    // Takes no level, so it has no place in the tables.
    EXPECT_EQ(metrics::invitationRoomPictureSize(), QSize(44, 44));
}

TEST_F(ChatlogMetricsTest, MeasuresScaleWithTheirOwnAxis)
{
    // 144 is one and a half times 96, so the 40 of level 2 becomes 60 on both axes.
    overrideDisplayMetrics(144, 144, 1.0);
    EXPECT_EQ(metrics::avatarSize(FontScale::Level2), QSize(60, 60));
    // Repeated at this scale to show that scaling does not turn the invalid size into a valid one.
    EXPECT_FALSE(metrics::avatarSize(FontScale(9)).isValid());
    // Doubles the vertical axis alone. The line height goes from 20 to 40, the avatar margin stays
    // 16 because it is measured across, and the whisper icon changes from 14 by 5 to 14 by 10.
    overrideDisplayMetrics(96, 192, 1.0);
    EXPECT_EQ(metrics::lineHeight(FontScale::Level2), 40);
    EXPECT_EQ(metrics::avatarMargin(FontScale::Level2), 16);
    EXPECT_EQ(metrics::whisperIconSize(FontScale::Level0), QSize(14, 10));
}

TEST_F(ChatlogMetricsTest, ColoursAreTheFixedValues)
{
    namespace colors = ui::chatlog::colors;
    // The fourth number is the alpha: 229 of 255 is about 90 percent. Colours listed with three
    // numbers are opaque, as QColor then uses 255.
    EXPECT_EQ(colors::dark90(), QColor(26, 29, 31, 229));
    EXPECT_EQ(colors::secondaryText(), QColor(26, 29, 31, 165));
    EXPECT_EQ(colors::selection(), QColor(47, 142, 255));
    EXPECT_EQ(colors::hoverOverlay(), QColor(0, 0, 0, 5));
    EXPECT_EQ(colors::selectedRowBackground(), QColor(0x9E, 0xDE, 0xFF));
    EXPECT_EQ(colors::separator(), QColor(0xE6, 0xE6, 0xE6));
    EXPECT_EQ(colors::whisperText(), QColor(0x7B, 0x96, 0xAA));
    EXPECT_EQ(colors::newDividerText(), QColor(Qt::white));
}

// Covers both ways a level can arrive in a variant, as the enum type itself or as a plain number,
// and the fallback for the rest.
TEST_F(ChatlogMetricsTest, FontScaleTravelsInVariants)
{
    const QVariant stored = ui::chatlog::fontScaleToVariant(FontScale::Level6);
    // Compares the characters, not the pointers, and fixes the full name including the namespaces.
    EXPECT_STREQ(QMetaType::typeName(stored.userType()), "ui::chatlog::FontScale");
    EXPECT_EQ(ui::chatlog::fontScaleFromVariant(stored), FontScale::Level6);
    EXPECT_EQ(ui::chatlog::fontScaleFromVariant(QVariant(4)), FontScale::Level4);
    // Text that is not a number and an invalid variant both end at Level0, without an error to the
    // caller.
    EXPECT_EQ(ui::chatlog::fontScaleFromVariant(QVariant(QStringLiteral("large"))), FontScale::Level0);
    EXPECT_EQ(ui::chatlog::fontScaleFromVariant(QVariant()), FontScale::Level0);
}

TEST_F(ChatlogMetricsTest, ChatFontSizesFollowTheLevel)
{
    using namespace ui::chatlog;
    // Sizes are matched exactly, not rounded to the nearest: 13 lies between the 12 of Level0 and
    // the 14 of Level1, yet gives Level2, the same as 0 does.
    const std::vector<std::pair<int, FontScale>> levels
        = { { 12, FontScale::Level0 }, { 14, FontScale::Level1 }, { 15, FontScale::Level2 },
              { 16, FontScale::Level3 }, { 18, FontScale::Level4 }, { 20, FontScale::Level5 },
              { 24, FontScale::Level6 }, { 13, FontScale::Level2 }, { 0, FontScale::Level2 } };
    for (const auto& [px, level] : levels)
        EXPECT_EQ(chatFontSizeLevel(px), level) << px;

    struct FontRow
    {
        // An int because chatFont is also called below with numbers that belong to no element.
        int element;
        FontScale scale;
        int pixels;
        bool bold;
    };
    // A sample of elements, not the full set. They grow at different rates: at Level6 the message
    // text has 24 pixels but the invite button 15.
    const std::vector<FontRow> fonts = {
        { SenderName, FontScale::Level0, 12, true },
        { MessageText, FontScale::Level6, 24, false },
        { ErrorEmphasis, FontScale::Level2, 14, true },
        { MessageTime, FontScale::Level3, 12, false },
        { LinkPreviewTitle, FontScale::Level4, 17, false },
        { SystemAction, FontScale::Level1, 11, false },
        { GiftCaption, FontScale::Level5, 18, false },
        { InviteHeader, FontScale::Level6, 15, true },
        { InviteRoomName, FontScale::Level0, 14, true },
        { InviteText, FontScale::Level3, 14, false },
        { InviteButton, FontScale::Level6, 15, false },
        { MsgCastButton, FontScale::Level0, 13, false },
        { ChatlogJumpButton, FontScale::Level5, 20, true },
        { EditPanelTitle, FontScale::Level6, 20, true },
        { EditPanelText, FontScale::Level4, 18, false },
    };
    for (const FontRow& row : fonts) {
        const QFont font = chatFont(row.element, row.scale);
        // pixelSize gives -1 for a font sized in points, so this also proves that the size was set
        // in pixels.
        EXPECT_EQ(font.pixelSize(), row.pixels) << row.element;
        EXPECT_EQ(font.bold(), row.bold) << row.element;
    }
    // An element outside the table gives a default QFont, whatever the level.
    EXPECT_EQ(chatFont(37, FontScale::Level2), QFont());
    EXPECT_EQ(chatFont(-1, FontScale::Level2), QFont());
    // The width stays at 96, so the font must follow the vertical DPI. Level2 goes with 15 pixels
    // in the list above, and 15 times 1.5 is 22.5, of which the expected 22 drops the half.
    overrideDisplayMetrics(96, 144, 1.0);
    EXPECT_EQ(chatFont(MessageText, FontScale::Level2).pixelSize(), 22);
}

} // namespace
