#include "ui/widgets/ChatFont.h"

#include "duzi/display/Fonts.h"
#include "duzi/display/DisplayScale.h"
#include "ui/helpers/Dpi.h"

#include <QHash>
#include <QMap>

#include <array>

namespace ui::widgets {

namespace {

constexpr int kChatFontLevels = 7;
constexpr int kChatFontElements = EditPanelText + 1;

using LevelPixels = std::array<int, kChatFontLevels>;

constexpr LevelPixels kBoldTextPixels { 12, 14, 15, 16, 18, 20, 24 };
constexpr LevelPixels kTextPixels { 12, 14, 15, 16, 18, 20, 24 };
constexpr LevelPixels kErrorEmphasisPixels { 11, 13, 14, 15, 17, 19, 23 };
constexpr LevelPixels kSmallTextPixels { 11, 13, 14, 15, 17, 19, 23 };
constexpr LevelPixels kTimePixels { 9, 11, 12, 12, 14, 15, 19 };
constexpr LevelPixels kPreviewTitlePixels { 14, 15, 16, 17, 17, 19, 21 };
constexpr LevelPixels kActionPixels { 11, 11, 13, 14, 14, 17, 21 };
constexpr LevelPixels kCaptionPixels { 11, 12, 13, 14, 16, 18, 20 };
constexpr LevelPixels kInviteHeaderPixels { 10, 12, 13, 13, 13, 15, 15 };
constexpr LevelPixels kInviteRoomNamePixels { 14, 15, 16, 17, 17, 19, 21 };
constexpr LevelPixels kInviteTextPixels { 12, 13, 14, 14, 15, 16, 16 };
constexpr LevelPixels kEditTitlePixels { 13, 15, 15, 15, 17, 17, 20 };
constexpr LevelPixels kEditTextPixels { 13, 15, 15, 15, 18, 18, 20 };

struct ChatFontKind
{
    // Null for a size that does not follow the level.
    const LevelPixels* levels = nullptr;
    int fixedPixels = 0;
    bool bold = false;
};

// Indexed by ChatFontElement, in its order: looked up on every first build of a row's font.
constexpr std::array<ChatFontKind, kChatFontElements> kChatFontKinds { {
    { &kBoldTextPixels, 0, true }, // SenderName
    { &kTextPixels, 0, false }, // MessageText
    { &kErrorEmphasisPixels, 0, true }, // ErrorEmphasis
    { &kSmallTextPixels, 0, false }, // ErrorDetail
    { &kTimePixels, 0, false }, // MessageTime
    { &kPreviewTitlePixels, 0, false }, // LinkPreviewTitle
    { &kSmallTextPixels, 0, false }, // LinkPreviewText
    { &kBoldTextPixels, 0, true }, // WhisperSenderName
    { &kTextPixels, 0, false }, // WhisperText
    { &kTimePixels, 0, false }, // WhisperTime
    { &kBoldTextPixels, 0, true }, // WelcomeTitle
    { &kTextPixels, 0, false }, // WelcomeText
    { &kTextPixels, 0, false }, // SystemText
    { &kActionPixels, 0, false }, // SystemAction
    { &kBoldTextPixels, 0, true }, // DividerLabel
    { &kTextPixels, 0, false }, // LoadingText
    { &kBoldTextPixels, 0, true }, // StickerSenderName
    { &kTimePixels, 0, false }, // MediaTime
    { &kActionPixels, 0, false }, // StickerAction
    { &kBoldTextPixels, 0, true }, // GiftUserName
    { &kTextPixels, 0, false }, // GiftText
    { &kCaptionPixels, 0, false }, // GiftCaption
    { &kCaptionPixels, 0, false }, // GiftPrice
    { &kActionPixels, 0, false }, // GiftAction
    { &kInviteHeaderPixels, 0, true }, // InviteHeader
    { &kInviteRoomNamePixels, 0, true }, // InviteRoomName
    { &kInviteTextPixels, 0, false }, // InviteText
    { nullptr, 15, false }, // InviteButton
    { &kTimePixels, 0, false }, // InviteTime
    { &kBoldTextPixels, 0, true }, // MsgCastSenderName
    { &kTimePixels, 0, false }, // MsgCastTime
    { &kTextPixels, 0, false }, // MsgCastText
    { nullptr, 13, false }, // MsgCastButton
    { &kTextPixels, 0, false }, // ExtraText
    { &kBoldTextPixels, 0, true }, // ChatlogJumpButton
    { &kEditTitlePixels, 0, true }, // EditPanelTitle
    { &kEditTextPixels, 0, false }, // EditPanelText
} };

} // namespace

QFont buildChatFont(int element, int level)
{
    if (element < 0 || element >= kChatFontElements)
        return QFont();
    const ChatFontKind& kind = kChatFontKinds[std::size_t(element)];
    int px = kind.fixedPixels;
    if (kind.levels)
        px = (level >= 0 && level < kChatFontLevels) ? (*kind.levels)[std::size_t(level)] : 0;
    // A level without a size keeps the font's own size, as QFont keeps it for a size of 0.
    if (!kind.bold)
        return px > 0 ? robotoNormalFontPx(ui::helpers::dpiScaledY(px)) : robotoNormalFont();
    QFont font = px > 0 ? robotoBoldFontPx(ui::helpers::dpiScaledY(px)) : robotoBoldFont();
    font.setBold(true);
    return font;
}

QFont chatFont(int element, int level)
{
    // Asked for on every row layout: built once per kind, level and screen scale (GUI thread only).
    static QHash<quint64, QFont> built;
    const quint64 key = (quint64(quint32(element)) << 32) | (quint64(quint16(level)) << 16)
        | quint64(quint16(::logicalDpiY()));
    const auto found = built.constFind(key);
    if (found != built.constEnd())
        return *found;
    const QFont font = buildChatFont(element, level);
    built.insert(key, font);
    return font;
}

int chatFontSizeLevel(int pixelSize)
{
    static const QMap<int, int> levels = { { 12, 0 }, { 14, 1 }, { 15, 2 }, { 16, 3 }, { 18, 4 }, { 20, 5 }, { 24, 6 } };
    return levels.value(pixelSize, 2);
}

int emojiSizeForChatFontSize(int pixelSize)
{
    static const QMap<int, int> sizes
        = { { 12, 15 }, { 14, 17 }, { 15, 20 }, { 16, 20 }, { 18, 21 }, { 20, 25 }, { 24, 31 } };
    return sizes.value(pixelSize, 20);
}

} // namespace ui::widgets
