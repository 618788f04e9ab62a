#pragma once

#include "ui/chatlog/FontScale.h"

#include <QColor>
#include <QSize>

// Measures and fixed colours of the chat-log rows. Each measure has its own table of seven levels
// (logical pixels), scaled for the screen; a level outside the table gives 0 or an invalid size.
namespace ui::chatlog::metrics {

// Sender avatar (row avatar widget, model's avatar pixmaps).
QSize avatarSize(FontScale scale);
// Space left and right of the avatar.
int avatarMargin(FontScale scale);
// Vertical margin of message rows.
int rowMargin(FontScale scale);
// Chat line height: minimum line height of message documents (resetDocument), height of the name line.
int lineHeight(FontScale scale);
// Height of the time labels of sticker, image, message-cast and invitation rows, and of the final extra text
// object of message documents.
int secondaryLineHeight(FontScale scale);
// Space between the name line and the message text.
int nameGap(FontScale scale);
// Height of the name line widget and of its name label.
int usernameHeight(FontScale scale);
// Height of the achievement badge beside a name and of the achievement pixmaps rendered for it.
int achievementHeight(FontScale scale);
// Flair icon beside a name and the flair pixmaps rendered for it.
QSize flairIconSize(FontScale scale);
// Gift badge icon (":/resources/images/common/gift_icon_as_achievement.svg") beside a name.
QSize giftBadgeIconSize(FontScale scale);
// Height of the chat-log text buttons (ui::chatlog::Button).
int buttonHeight(FontScale scale);
// Corner radius of those buttons.
int buttonBorderRadius(FontScale scale);
// Icon of system rows.
QSize systemIconSize(FontScale scale);
// Sticker image.
QSize stickerSize(FontScale scale);
// Gift picture of gift rows.
QSize giftImageSize(FontScale scale);
// Line heights in the thanks block of gift rows.
int thanksGiftLineHeight(FontScale scale);
// Whisper glasses icon (":/resources/images/common/whisper_glasses.svg"), width × height.
QSize whisperIconSize(FontScale scale);
// Spinner of the loading row.
QSize loadingSpinnerSize(FontScale scale);
// Fixed height of the loading row.
int loadingRowHeight(FontScale scale);
// Title line of room invitation cards (bold, chat font kind 25).
int invitationTitleHeight(FontScale scale);
// Bold second line of invitation cards (chat font kind 24).
int invitationSubtitleHeight(FontScale scale);
// Regular lines of invitation cards (chat font kind 26).
int invitationTextHeight(FontScale scale);
// First line of a link preview, beside the site icon.
int previewSiteNameHeight(FontScale scale);
// Site icon of a link preview.
QSize previewFaviconSize(FontScale scale);
// Title line of a link preview.
int previewTitleHeight(FontScale scale);
// Minimum line height of the link preview's description document.
int previewDescriptionLineHeight(FontScale scale);
// Top margin of the link preview's text column.
int previewTopMargin(FontScale scale);
// Spacing between the lines of a link preview.
int previewSpacing(FontScale scale);
// Height of the three chat-log overlay buttons.
int overlayButtonHeight(FontScale scale);
// Corner radius of the overlay buttons.
int overlayButtonBorderRadius(FontScale scale);
// Side of the icons in the overlay buttons (arrows, close cross).
int overlayButtonIconSize(FontScale scale);
// Message editing panel of the private-message window; the panel is this value + dpiScaledY(10) high (Part
// 0.22).
int editingPanelHeight(FontScale scale);
// Icon area of that panel.
QSize editingPanelIconSize(FontScale scale);
// Pencil icon of that panel.
QSize editingPanelPencilSize(FontScale scale);
// The size at which invitation rows ask for room pictures.
QSize invitationRoomPictureSize();

} // namespace ui::chatlog::metrics

namespace ui::chatlog::colors {

// Welcome-row title, invitation titles, texts of the image drop area of the private-message window.
QColor dark();
// Default message text colour (text, welcome and gift texts, message edit boxes), link-preview site name.
QColor dark90();
// Time labels, final extra text ("(edited)"), captions, the load-error text.
QColor secondaryText();
// Selected text (QPalette::HighlightedText) in message labels and in the whisper and message-cast texts; also
// used by the room message edit box.
QColor white();
// Selection background (QPalette::Highlight) of message labels and of the whisper and message-cast texts.
QColor selection();
// Link anchors in message documents, link-preview title.
QColor link();
// Text colour of mention ranges, also in the message edit box.
QColor blue1895D2();
// Background of a mention that addresses somebody else.
QColor lightBlueE9F5FB();
// Background of a mention that addresses the own user.
QColor lightYellowFDF4CC();
// Gift name inserted into gift texts.
QColor giftName();
// Row background of background style 1 (marked).
QColor markedBackground();
// Row background of background style 2 (marked, own user).
QColor markedOwnBackground();
// Stop 0 of the gradient of background style 3 (highlighted) and of highlighted system rows.
QColor highlightedGradientStart();
// Stop 1 of that gradient.
QColor highlightedGradientEnd();
// Fill of a row while it is selected (all row kinds).
QColor selectedRowBackground();
// Fill painted over a hovered text, sticker, whisper or deleted row.
QColor hoverOverlay();
// Line and badge of the new-messages divider.
QColor newDivider();
// Text on the new-messages divider badge.
QColor newDividerText();
// Separator lines of timestamp, welcome and gift rows (returns ui::style::separatorColor).
QColor separator();
// Background of an image that is still loading.
QColor imagePlaceholder();
// Window colour of room invitation cards.
QColor invitationCardBackground();
// Secondary lines of invitation cards.
QColor invitationCardText();
// Background of the thanks block of gift rows when not selected.
QColor thanksGiftBackground();
// Background of whisper rows when not selected.
QColor whisperBackground();
// Text colour (QPalette::WindowText) of whisper texts.
QColor whisperText();

} // namespace ui::chatlog::colors
