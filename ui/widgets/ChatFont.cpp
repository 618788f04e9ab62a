#include "ui/widgets/ChatFont.h"

#include "duzi/display/Fonts.h"
#include "duzi/display/DisplayScale.h"
#include "ui/helpers/Dpi.h"

#include <QHash>
#include <QMap>

namespace ui::widgets {

namespace {

using LevelTable = QMap<int, int>;

LevelTable chatFontTable(std::initializer_list<int> pixels)
{
    LevelTable table;
    int level = 0;
    for (int px : pixels)
        table.insert(level++, px);
    return table;
}

struct ChatFontKind
{
    const LevelTable* table = nullptr;
    int fixedPixels = 0;
    bool bold = false;
};

const LevelTable& boldTextPixels()
{
    static const LevelTable table = chatFontTable({ 12, 14, 15, 16, 18, 20, 24 });
    return table;
}

const LevelTable& textPixels()
{
    static const LevelTable table = chatFontTable({ 12, 14, 15, 16, 18, 20, 24 });
    return table;
}

const LevelTable& errorEmphasisPixels()
{
    static const LevelTable table = chatFontTable({ 11, 13, 14, 15, 17, 19, 23 });
    return table;
}

const LevelTable& smallTextPixels()
{
    static const LevelTable table = chatFontTable({ 11, 13, 14, 15, 17, 19, 23 });
    return table;
}

const LevelTable& timePixels()
{
    static const LevelTable table = chatFontTable({ 9, 11, 12, 12, 14, 15, 19 });
    return table;
}

const LevelTable& previewTitlePixels()
{
    static const LevelTable table = chatFontTable({ 14, 15, 16, 17, 17, 19, 21 });
    return table;
}

const LevelTable& actionPixels()
{
    static const LevelTable table = chatFontTable({ 11, 11, 13, 14, 14, 17, 21 });
    return table;
}

const LevelTable& captionPixels()
{
    static const LevelTable table = chatFontTable({ 11, 12, 13, 14, 16, 18, 20 });
    return table;
}

const LevelTable& inviteHeaderPixels()
{
    static const LevelTable table = chatFontTable({ 10, 12, 13, 13, 13, 15, 15 });
    return table;
}

const LevelTable& inviteRoomNamePixels()
{
    static const LevelTable table = chatFontTable({ 14, 15, 16, 17, 17, 19, 21 });
    return table;
}

const LevelTable& inviteTextPixels()
{
    static const LevelTable table = chatFontTable({ 12, 13, 14, 14, 15, 16, 16 });
    return table;
}

const LevelTable& editTitlePixels()
{
    static const LevelTable table = chatFontTable({ 13, 15, 15, 15, 17, 17, 20 });
    return table;
}

const LevelTable& editTextPixels()
{
    static const LevelTable table = chatFontTable({ 13, 15, 15, 15, 18, 18, 20 });
    return table;
}

const QMap<int, ChatFontKind>& chatFontKinds()
{
    static const QMap<int, ChatFontKind> kinds = [] {
        QMap<int, ChatFontKind> k;
        k.insert(SenderName, { &boldTextPixels(), 0, true });
        k.insert(MessageText, { &textPixels(), 0, false });
        k.insert(ErrorEmphasis, { &errorEmphasisPixels(), 0, true });
        k.insert(ErrorDetail, { &smallTextPixels(), 0, false });
        k.insert(MessageTime, { &timePixels(), 0, false });
        k.insert(LinkPreviewTitle, { &previewTitlePixels(), 0, false });
        k.insert(LinkPreviewText, { &smallTextPixels(), 0, false });
        k.insert(WhisperSenderName, { &boldTextPixels(), 0, true });
        k.insert(WhisperText, { &textPixels(), 0, false });
        k.insert(WhisperTime, { &timePixels(), 0, false });
        k.insert(WelcomeTitle, { &boldTextPixels(), 0, true });
        k.insert(WelcomeText, { &textPixels(), 0, false });
        k.insert(SystemText, { &textPixels(), 0, false });
        k.insert(SystemAction, { &actionPixels(), 0, false });
        k.insert(DividerLabel, { &boldTextPixels(), 0, true });
        k.insert(LoadingText, { &textPixels(), 0, false });
        k.insert(StickerSenderName, { &boldTextPixels(), 0, true });
        k.insert(MediaTime, { &timePixels(), 0, false });
        k.insert(StickerAction, { &actionPixels(), 0, false });
        k.insert(GiftUserName, { &boldTextPixels(), 0, true });
        k.insert(GiftText, { &textPixels(), 0, false });
        k.insert(GiftCaption, { &captionPixels(), 0, false });
        k.insert(GiftPrice, { &captionPixels(), 0, false });
        k.insert(GiftAction, { &actionPixels(), 0, false });
        k.insert(InviteHeader, { &inviteHeaderPixels(), 0, true });
        k.insert(InviteRoomName, { &inviteRoomNamePixels(), 0, true });
        k.insert(InviteText, { &inviteTextPixels(), 0, false });
        k.insert(InviteButton, { nullptr, 15, false });
        k.insert(InviteTime, { &timePixels(), 0, false });
        k.insert(MsgCastSenderName, { &boldTextPixels(), 0, true });
        k.insert(MsgCastTime, { &timePixels(), 0, false });
        k.insert(MsgCastText, { &textPixels(), 0, false });
        k.insert(MsgCastButton, { nullptr, 13, false });
        k.insert(ExtraText, { &textPixels(), 0, false });
        k.insert(ChatlogJumpButton, { &boldTextPixels(), 0, true });
        k.insert(EditPanelTitle, { &editTitlePixels(), 0, true });
        k.insert(EditPanelText, { &editTextPixels(), 0, false });
        return k;
    }();
    return kinds;
}

QFont buildChatFont(int element, int level)
{
    const QMap<int, ChatFontKind>& kinds = chatFontKinds();
    const auto it = kinds.constFind(element);
    if (it == kinds.constEnd())
        return QFont();
    const int px = it->table ? it->table->value(level, 0) : it->fixedPixels;
    // A level without a size keeps the font's own size, as QFont keeps it for a size of 0.
    if (!it->bold)
        return px > 0 ? robotoNormalFontPx(ui::helpers::dpiScaledY(px)) : robotoNormalFont();
    QFont font = px > 0 ? robotoBoldFontPx(ui::helpers::dpiScaledY(px)) : robotoBoldFont();
    font.setBold(true);
    return font;
}

} // namespace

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
