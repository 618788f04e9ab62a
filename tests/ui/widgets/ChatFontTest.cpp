// The chat fonts by element kind and size level, and the editors' font observer.

#include "ui/widgets/ChatFont.h"
#include "ui/widgets/MessageEditFontSettingsObserver.h"

#include "domain/settings/SettingsRepository.h"
#include "duzi/display/Fonts.h"
#include "tests/support/NullSettingsRepository.h"

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QSignalSpy>

namespace {

// Each row pairs a kind and a level with the expected size and weight. The weight belongs to the
// kind: a sender name stays bold even at level -1, which has no size.
TEST(ChatFontTest, KindsAndLevelsGiveTheirRobotoSizes)
{
    // The reference for rows without a pixel size, taken from the font function so that no
    // starting size is written down here.
    const QFont start = robotoNormalFont();
    const struct
    {
        int kind;
        int level;
        int pixels; // -1: the Roboto font's own starting size
        bool bold;
    } rows[] = {
        { ui::widgets::MessageText, 2, 15, false },
        { ui::widgets::SenderName, 6, 24, true },
        { ui::widgets::MessageTime, 0, 9, false },
        { ui::widgets::InviteHeader, 4, 13, true },
        { ui::widgets::EditPanelText, 5, 18, false },
        // Fixed sizes ignore the level.
        { ui::widgets::InviteButton, 0, 15, false },
        { ui::widgets::InviteButton, 6, 15, false },
        { ui::widgets::MsgCastButton, 3, 13, false },
        // A level without a size keeps the starting size instead of a font of 0 pixels.
        { ui::widgets::MessageText, 7, -1, false },
        { ui::widgets::SenderName, -1, -1, true },
    };
    for (const auto& row : rows) {
        const QFont font = ui::widgets::chatFont(row.kind, row.level);
        if (row.pixels > 0) {
            EXPECT_EQ(font.pixelSize(), row.pixels) << row.kind << "/" << row.level;
        } else {
            // A QFont holds its size either in pixels or in points and reports -1 for the other,
            // so both are compared to cover either form.
            EXPECT_EQ(font.pixelSize(), start.pixelSize()) << row.kind << "/" << row.level;
            EXPECT_EQ(font.pointSizeF(), start.pointSizeF()) << row.kind << "/" << row.level;
        }
        EXPECT_EQ(font.bold(), row.bold) << row.kind << "/" << row.level;
        EXPECT_EQ(font.family(), QStringLiteral("Roboto")) << row.kind << "/" << row.level;
    }
    // An unknown kind gives a default QFont at whatever level, unlike an unknown level, which
    // still gives Roboto with the weight of its kind.
    for (int kind : { 37, -1 })
        for (int level : { 0, 2, 6 })
            EXPECT_EQ(ui::widgets::chatFont(kind, level), QFont()) << kind;
}

// Sizes outside the list, such as 13 and 0, fall back to level 2 and emoji size 20, the values of
// 15 pixels. Emoji sizes do not identify a level: 15 and 16 pixels both give 20.
TEST(ChatFontTest, SizesMapToLevelsAndEmojiSizes)
{
    const struct
    {
        int px;
        int level;
        int emoji;
    } rows[] = {
        { 12, 0, 15 }, { 14, 1, 17 }, { 15, 2, 20 }, { 16, 3, 20 }, { 18, 4, 21 }, { 20, 5, 25 }, { 24, 6, 31 },
        { 13, 2, 20 }, { 0, 2, 20 },
    };
    for (const auto& row : rows) {
        EXPECT_EQ(ui::widgets::chatFontSizeLevel(row.px), row.level) << row.px;
        EXPECT_EQ(ui::widgets::emojiSizeForChatFontSize(row.px), row.emoji) << row.px;
    }
}

// Settings the test can change at will. Assigning a field notifies nobody, so a test sets the
// field first and then emits the signal the observer listens to.
class ObservedFontSettings : public testsupport::NullSettingsRepository
{
public:
    bool hasCurrentUser() const override { return user; }
    int chatlogFontSizePx() const override { return px; }
    bool user = false;
    int px = 15;
};

TEST(ChatFontTest, TheObserverKeepsItsStartUntilAUserIsKnown)
{
    ObservedFontSettings settings;
    settings.px = 24;
    ui::widgets::MessageEditFontSettingsObserver observer(&settings, nullptr);
    QSignalSpy changed(&observer, &ui::widgets::MessageEditFontSettingsObserver::changed);
    // The repository already says 24, but without a user the observer stays at 15 pixels and emoji
    // size 20.
    EXPECT_EQ(observer.settings().font.pixelSize(), 15);
    EXPECT_EQ(observer.settings().emojiSize, 20);
    // A size change is ignored as well while no user is known: no signal goes out and the font
    // stays as it was.
    emit settings.chatlogFontSizeInPixelsChanged();
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(observer.settings().font.pixelSize(), 15);

    settings.user = true;
    // The arrival of the user alone makes the observer read the stored 24, with a single
    // notification.
    emit settings.currentUserSpecified();
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(observer.settings().font.pixelSize(), 24);
    EXPECT_EQ(observer.settings().emojiSize, 31);

    // 13 has no level of its own. The editor font still takes it as it is, while the emoji size
    // falls back to 20.
    settings.px = 13;
    emit settings.chatlogFontSizeInPixelsChanged();
    EXPECT_EQ(changed.count(), 2);
    EXPECT_EQ(observer.settings().font.pixelSize(), 13);
    EXPECT_EQ(observer.settings().emojiSize, 20);

    // A user known at construction is read at once.
    ui::widgets::MessageEditFontSettingsObserver later(&settings, nullptr);
    EXPECT_EQ(later.settings().font.pixelSize(), 13);
}

} // namespace
