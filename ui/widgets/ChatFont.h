#pragma once

#include <QFont>

namespace ui::widgets {

// The text elements of chat-log rows, jump buttons and the edit panel.
enum ChatFontElement {
    // Sender name of text, deleted and image rows.
    SenderName = 0,
    // Message text of text and deleted rows, first line of load-error, message-error and
    // inappropriate-message rows, body text inside the edit panel.
    MessageText = 1,
    // Second line of load-error and message-error rows.
    ErrorEmphasis = 2,
    // Third line of load-error rows.
    ErrorDetail = 3,
    // Time label of text, deleted and image rows (in text and deleted rows appended inline while the pointer
    // is over the row).
    MessageTime = 4,
    // Link preview rows.
    LinkPreviewTitle = 5,
    // Link preview rows.
    LinkPreviewText = 6,
    // Whisper rows.
    WhisperSenderName = 7,
    // Whisper rows.
    WhisperText = 8,
    // Whisper rows.
    WhisperTime = 9,
    // Welcome rows.
    WelcomeTitle = 10,
    // Welcome rows.
    WelcomeText = 11,
    // System message rows.
    SystemText = 12,
    // Buttons and links of system message rows.
    SystemAction = 13,
    // New-messages divider rows and timestamp rows.
    DividerLabel = 14,
    // "Loading messages" row.
    LoadingText = 15,
    // Sender name of sticker rows.
    StickerSenderName = 16,
    // Sticker and image rows.
    MediaTime = 17,
    // Button of sticker rows.
    StickerAction = 18,
    // User names in gift rows.
    GiftUserName = 19,
    // Text of gift rows and of the thank-you block.
    GiftText = 20,
    // Gift rows.
    GiftCaption = 21,
    // Price line of the thank-you block.
    GiftPrice = 22,
    // Buttons of gift rows and of the thank-you block.
    GiftAction = 23,
    // Room invitation rows (heading line).
    InviteHeader = 24,
    // Room invitation rows.
    InviteRoomName = 25,
    // Room invitation rows.
    InviteText = 26,
    // "Join" button of room invitation rows.
    InviteButton = 27,
    // Room invitation rows.
    InviteTime = 28,
    // Message-cast rows.
    MsgCastSenderName = 29,
    // Message-cast rows.
    MsgCastTime = 30,
    // Message-cast rows.
    MsgCastText = 31,
    // Button of message-cast rows.
    MsgCastButton = 32,
    // No current user.
    ExtraText = 33,
    // The chat log's buttons that jump to the next mention, to new messages and to the present ("Jump to
    // present").
    ChatlogJumpButton = 34,
    // "Edit message" title of the edit panel.
    EditPanelTitle = 35,
    // Quoted text line of the edit panel.
    EditPanelText = 36,
};

// The font of an element at a chat size level (0..6). An unknown element gives a default font; a
// level outside 0..6 keeps the Roboto font's own starting size.
QFont chatFont(int element, int level);

// chatFont without its cache: what a first call per element, level and screen scale costs.
QFont buildChatFont(int element, int level);

// The level of a chat-log font size in pixels; an unknown size gives level 2.
int chatFontSizeLevel(int pixelSize);

// The inline emoji size of the message editors for a chat-log font size in pixels, unscaled.
int emojiSizeForChatFontSize(int pixelSize);

} // namespace ui::widgets
