/*
 * Answers how large the parts of a chat-log row are at a given font level, and which fixed colours
 * they use. Apart from one fixed picture size, a measure function keeps a static table that is
 * filled on its first call, looks up the level and passes the logical value to a Dpi helper.
 * Horizontal margins and corner radii go through the X helper, heights and vertical gaps through
 * the Y helper, and width-height pairs through the size helper. The colour functions take no level
 * and, except for the separator, build their value from constants.
 */
#include "ui/chatlog/ChatlogMetrics.h"

#include "ui/helpers/Dpi.h"
#include "ui/style/Presets.h"

#include <QMap>

namespace ui::chatlog::metrics {

namespace {

// The position in the list is the level: the list { 12, 14, 16 } stores 12 for level 0, 14 for
// level 1 and 16 for level 2. A table therefore needs its values in level order and one for each
// level, even where neighbours are equal; leaving one out would shift all later levels down by
// one.
QMap<FontScale, int> levelTable(std::initializer_list<int> values)
{
    QMap<FontScale, int> table;
    int level = 0;
    for (int value : values)
        table.insert(static_cast<FontScale>(level++), value);
    return table;
}

// Same numbering as levelTable. A level without an entry yields a default QSize, which is -1 by -1
// and thus invalid, not empty at 0 by 0.
QMap<FontScale, QSize> levelSizeTable(std::initializer_list<QSize> values)
{
    QMap<FontScale, QSize> table;
    int level = 0;
    for (const QSize& value : values)
        table.insert(static_cast<FontScale>(level++), value);
    return table;
}

} // namespace

QSize avatarSize(FontScale scale)
{
    // Built once and kept in logical pixels. The scaling below runs on each call, so the table
    // itself does not depend on the screen.
    static const QMap<FontScale, QSize> table = levelSizeTable({ QSize(30, 30), QSize(35, 35), QSize(40, 40),
        QSize(40, 40), QSize(40, 40), QSize(40, 40), QSize(40, 40) });
    // The avatar stops growing at level 2; larger fonts keep 40 by 40.
    return ui::helpers::dpiScaledSize(table.value(scale));
}

int avatarMargin(FontScale scale)
{
    static const QMap<FontScale, int> table = levelTable({ 12, 14, 16, 16, 16, 16, 16 });
    // A horizontal distance, hence the X helper, unlike the row margin below.
    return ui::helpers::dpiScaledX(table.value(scale));
}

int rowMargin(FontScale scale)
{
    static const QMap<FontScale, int> table = levelTable({ 2, 3, 3, 3, 4, 4, 4 });
    return ui::helpers::dpiScaledY(table.value(scale));
}

int lineHeight(FontScale scale)
{
    static const QMap<FontScale, int> table = levelTable({ 15, 17, 20, 20, 21, 25, 31 });
    return ui::helpers::dpiScaledY(table.value(scale));
}

int secondaryLineHeight(FontScale scale)
{
    // Stays at 16 from level 2 to level 5 and then jumps to 27, so it cannot be derived from
    // lineHeight by a fixed factor.
    static const QMap<FontScale, int> table = levelTable({ 13, 14, 16, 16, 16, 16, 27 });
    return ui::helpers::dpiScaledY(table.value(scale));
}

int nameGap(FontScale scale)
{
    // Not monotonic: the gap is widest at level 4 and shrinks again after it. Code must not assume
    // that a larger level gives a larger gap.
    static const QMap<FontScale, int> table = levelTable({ 1, 2, 1, 1, 4, 2, 2 });
    return ui::helpers::dpiScaledY(table.value(scale));
}

int usernameHeight(FontScale scale)
{
    // Differs from lineHeight at levels 3 and 4 by one pixel, 21 against 20 and 22 against 21, so
    // the two are not interchangeable.
    static const QMap<FontScale, int> table = levelTable({ 15, 17, 20, 21, 22, 25, 31 });
    return ui::helpers::dpiScaledY(table.value(scale));
}

int achievementHeight(FontScale scale)
{
    static const QMap<FontScale, int> table = levelTable({ 11, 12, 13, 13, 16, 17, 19 });
    return ui::helpers::dpiScaledY(table.value(scale));
}

QSize flairIconSize(FontScale scale)
{
    static const QMap<FontScale, QSize> table = levelSizeTable({ QSize(15, 15), QSize(16, 16), QSize(19, 19),
        QSize(19, 19), QSize(20, 20), QSize(24, 24), QSize(30, 30) });
    return ui::helpers::dpiScaledSize(table.value(scale));
}

QSize giftBadgeIconSize(FontScale scale)
{
    static const QMap<FontScale, QSize> table = levelSizeTable({ QSize(11, 11), QSize(12, 12), QSize(14, 14),
        QSize(14, 14), QSize(15, 15), QSize(16, 16), QSize(21, 21) });
    return ui::helpers::dpiScaledSize(table.value(scale));
}

int buttonHeight(FontScale scale)
{
    // The same values as lineHeight, which makes a button as tall as a chat line. The tables are
    // separate, so a change to one does not reach the other.
    static const QMap<FontScale, int> table = levelTable({ 15, 17, 20, 20, 21, 25, 31 });
    return ui::helpers::dpiScaledY(table.value(scale));
}

int buttonBorderRadius(FontScale scale)
{
    // About half of buttonHeight: 10 for a height of 20, but 14 for a height of 31. It has to be
    // adjusted by hand when the heights change.
    static const QMap<FontScale, int> table = levelTable({ 7, 8, 10, 10, 11, 12, 14 });
    return ui::helpers::dpiScaledX(table.value(scale));
}

QSize systemIconSize(FontScale scale)
{
    // The side equals lineHeight at each level, so the icon fills one line of text; change both
    // together to keep that.
    static const QMap<FontScale, QSize> table = levelSizeTable({ QSize(15, 15), QSize(17, 17), QSize(20, 20),
        QSize(20, 20), QSize(21, 21), QSize(25, 25), QSize(31, 31) });
    return ui::helpers::dpiScaledSize(table.value(scale));
}

QSize stickerSize(FontScale scale)
{
    static const QMap<FontScale, QSize> table = levelSizeTable({ QSize(68, 68), QSize(81, 81), QSize(81, 81),
        QSize(81, 81), QSize(92, 92), QSize(92, 92), QSize(108, 108) });
    return ui::helpers::dpiScaledSize(table.value(scale));
}

QSize giftImageSize(FontScale scale)
{
    // Holds the same values as stickerSize, in a table of its own, so the gift picture can change
    // without touching stickers.
    static const QMap<FontScale, QSize> table = levelSizeTable({ QSize(68, 68), QSize(81, 81), QSize(81, 81),
        QSize(81, 81), QSize(92, 92), QSize(92, 92), QSize(108, 108) });
    return ui::helpers::dpiScaledSize(table.value(scale));
}

int thanksGiftLineHeight(FontScale scale)
{
    static const QMap<FontScale, int> table = levelTable({ 15, 15, 17, 17, 20, 21, 25 });
    return ui::helpers::dpiScaledY(table.value(scale));
}

QSize whisperIconSize(FontScale scale)
{
    // Wide and low rather than square, about 14 to 5 at each level; the rounding of the heights
    // makes the ratio slightly uneven.
    static const QMap<FontScale, QSize> table = levelSizeTable({ QSize(14, 5), QSize(16, 6), QSize(19, 7),
        QSize(19, 7), QSize(21, 8), QSize(24, 9), QSize(30, 11) });
    return ui::helpers::dpiScaledSize(table.value(scale));
}

QSize loadingSpinnerSize(FontScale scale)
{
    static const QMap<FontScale, QSize> table = levelSizeTable({ QSize(20, 20), QSize(24, 24), QSize(24, 24),
        QSize(24, 24), QSize(24, 24), QSize(24, 24), QSize(32, 32) });
    return ui::helpers::dpiScaledSize(table.value(scale));
}

int loadingRowHeight(FontScale scale)
{
    // Far taller than the spinner it goes with, for example 86 against 20 at level 0, so most of
    // the row is empty space.
    static const QMap<FontScale, int> table = levelTable({ 86, 90, 90, 90, 91, 93, 106 });
    return ui::helpers::dpiScaledY(table.value(scale));
}

int invitationTitleHeight(FontScale scale)
{
    // Level 1 is taller than level 2, 20 against 19, so the values do not simply rise with the
    // level.
    static const QMap<FontScale, int> table = levelTable({ 16, 20, 19, 20, 20, 22, 24 });
    return ui::helpers::dpiScaledY(table.value(scale));
}

int invitationSubtitleHeight(FontScale scale)
{
    static const QMap<FontScale, int> table = levelTable({ 12, 14, 15, 15, 15, 17, 17 });
    return ui::helpers::dpiScaledY(table.value(scale));
}

int invitationTextHeight(FontScale scale)
{
    static const QMap<FontScale, int> table = levelTable({ 14, 16, 17, 17, 18, 19, 19 });
    return ui::helpers::dpiScaledY(table.value(scale));
}

int previewSiteNameHeight(FontScale scale)
{
    static const QMap<FontScale, int> table = levelTable({ 22, 22, 24, 24, 26, 26, 26 });
    return ui::helpers::dpiScaledY(table.value(scale));
}

QSize previewFaviconSize(FontScale scale)
{
    // The side matches previewSiteNameHeight at each level, which lets icon and site name share
    // one line without either enlarging it.
    static const QMap<FontScale, QSize> table = levelSizeTable({ QSize(22, 22), QSize(22, 22), QSize(24, 24),
        QSize(24, 24), QSize(26, 26), QSize(26, 26), QSize(26, 26) });
    return ui::helpers::dpiScaledSize(table.value(scale));
}

int previewTitleHeight(FontScale scale)
{
    static const QMap<FontScale, int> table = levelTable({ 18, 18, 20, 20, 22, 22, 24 });
    return ui::helpers::dpiScaledY(table.value(scale));
}

int previewDescriptionLineHeight(FontScale scale)
{
    static const QMap<FontScale, int> table = levelTable({ 16, 16, 16, 17, 19, 20, 24 });
    return ui::helpers::dpiScaledY(table.value(scale));
}

int previewTopMargin(FontScale scale)
{
    static const QMap<FontScale, int> table = levelTable({ 5, 6, 8, 8, 9, 10, 11 });
    return ui::helpers::dpiScaledY(table.value(scale));
}

int previewSpacing(FontScale scale)
{
    static const QMap<FontScale, int> table = levelTable({ 3, 4, 8, 8, 9, 10, 10 });
    return ui::helpers::dpiScaledY(table.value(scale));
}

int overlayButtonHeight(FontScale scale)
{
    static const QMap<FontScale, int> table = levelTable({ 34, 36, 36, 36, 40, 40, 48 });
    return ui::helpers::dpiScaledY(table.value(scale));
}

int overlayButtonBorderRadius(FontScale scale)
{
    // Exactly half of overlayButtonHeight before scaling, for example 18 for 36, which rounds the
    // ends fully. Height and radius have to change together to keep that shape.
    static const QMap<FontScale, int> table = levelTable({ 17, 18, 18, 18, 20, 20, 24 });
    return ui::helpers::dpiScaledX(table.value(scale));
}

int overlayButtonIconSize(FontScale scale)
{
    // A single side length for a square icon, taken through the Y helper like the button height it
    // must fit into.
    static const QMap<FontScale, int> table = levelTable({ 18, 20, 20, 20, 24, 24, 32 });
    return ui::helpers::dpiScaledY(table.value(scale));
}

int editingPanelHeight(FontScale scale)
{
    static const QMap<FontScale, int> table = levelTable({ 60, 60, 60, 60, 64, 64, 68 });
    return ui::helpers::dpiScaledY(table.value(scale));
}

QSize editingPanelIconSize(FontScale scale)
{
    static const QMap<FontScale, QSize> table = levelSizeTable({ QSize(20, 20), QSize(24, 24), QSize(24, 24),
        QSize(24, 24), QSize(24, 24), QSize(24, 24), QSize(32, 32) });
    return ui::helpers::dpiScaledSize(table.value(scale));
}

QSize editingPanelPencilSize(FontScale scale)
{
    // Stays at 24 from level 1 on, while editingPanelIconSize still grows to 32 at level 6.
    static const QMap<FontScale, QSize> table = levelSizeTable({ QSize(21, 21), QSize(24, 24), QSize(24, 24),
        QSize(24, 24), QSize(24, 24), QSize(24, 24), QSize(24, 24) });
    return ui::helpers::dpiScaledSize(table.value(scale));
}

QSize invitationRoomPictureSize()
{
    // Independent of the font level, so a room picture requested at this size need not be fetched
    // again when the chat font changes.
    return ui::helpers::dpiScaledSize(QSize(44, 44));
}

} // namespace ui::chatlog::metrics

namespace ui::chatlog::colors {

QColor dark()
{
    return QColor(26, 29, 31, 255);
}

QColor dark90()
{
    // The colour of dark() at alpha 229 of 255, about 90 percent. Being translucent, it takes on
    // some of the background: over white, its red part of 26 ends up near 49.
    return QColor(26, 29, 31, 229);
}

QColor secondaryText()
{
    // The same base colour at alpha 165, about 65 percent; over white, the red part ends up near
    // 107.
    return QColor(26, 29, 31, 165);
}

QColor white()
{
    return QColor(Qt::white);
}

QColor selection()
{
    return QColor(47, 142, 255, 255);
}

QColor link()
{
    return QColor(0x18, 0x95, 0xD2);
}

QColor blue1895D2()
{
    // Equal to link() in value but used for another purpose, so restyling links leaves mentions as
    // they are.
    return QColor(0x18, 0x95, 0xD2);
}

QColor lightBlueE9F5FB()
{
    return QColor(0xE9, 0xF5, 0xFB);
}

QColor lightYellowFDF4CC()
{
    return QColor(0xFD, 0xF4, 0xCC);
}

QColor giftName()
{
    return QColor(0x54, 0xB7, 0xFE);
}

QColor markedBackground()
{
    return QColor(0xFE, 0xF9, 0xD8);
}

QColor markedOwnBackground()
{
    return QColor(0xFF, 0xE6, 0x9C);
}

QColor highlightedGradientStart()
{
    return QColor(0xFF, 0xD5, 0xE3);
}

QColor highlightedGradientEnd()
{
    return QColor(0xDB, 0xF3, 0xFF);
}

QColor selectedRowBackground()
{
    return QColor(0x9E, 0xDE, 0xFF);
}

QColor hoverOverlay()
{
    // Black at alpha 5 of 255, about 2 percent. It has to be painted over the row's own
    // background, which it darkens slightly: white 255 becomes 250.
    return QColor(0, 0, 0, 5);
}

QColor newDivider()
{
    return QColor(235, 87, 87, 255);
}

QColor newDividerText()
{
    return QColor(Qt::white);
}

QColor separator()
{
    // Taken from the shared style, so a change there reaches the chat log as well.
    return ui::style::separatorColor();
}

QColor imagePlaceholder()
{
    return QColor(0xF8, 0xF8, 0xF8);
}

QColor invitationCardBackground()
{
    return QColor(241, 243, 245, 255);
}

QColor invitationCardText()
{
    return QColor(77, 77, 77, 255);
}

QColor thanksGiftBackground()
{
    return QColor(0xFA, 0xFA, 0xFA);
}

QColor whisperBackground()
{
    return QColor(0xED, 0xF3, 0xF6);
}

QColor whisperText()
{
    return QColor(0x7B, 0x96, 0xAA);
}

} // namespace ui::chatlog::colors
