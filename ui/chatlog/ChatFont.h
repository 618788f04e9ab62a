#pragma once

#include "ui/chatlog/FontScale.h"
#include "ui/widgets/ChatFont.h"

#include <QFont>

namespace ui::chatlog {

// The chat log's rows name their text elements as the widgets' chat fonts do.
using ui::widgets::ChatFontElement;
using ui::widgets::ChatlogJumpButton;
using ui::widgets::DividerLabel;
using ui::widgets::EditPanelText;
using ui::widgets::EditPanelTitle;
using ui::widgets::ErrorDetail;
using ui::widgets::ErrorEmphasis;
using ui::widgets::ExtraText;
using ui::widgets::GiftAction;
using ui::widgets::GiftCaption;
using ui::widgets::GiftPrice;
using ui::widgets::GiftText;
using ui::widgets::GiftUserName;
using ui::widgets::InviteButton;
using ui::widgets::InviteHeader;
using ui::widgets::InviteRoomName;
using ui::widgets::InviteText;
using ui::widgets::InviteTime;
using ui::widgets::LinkPreviewText;
using ui::widgets::LinkPreviewTitle;
using ui::widgets::LoadingText;
using ui::widgets::MediaTime;
using ui::widgets::MessageText;
using ui::widgets::MessageTime;
using ui::widgets::MsgCastButton;
using ui::widgets::MsgCastSenderName;
using ui::widgets::MsgCastText;
using ui::widgets::MsgCastTime;
using ui::widgets::SenderName;
using ui::widgets::StickerAction;
using ui::widgets::StickerSenderName;
using ui::widgets::SystemAction;
using ui::widgets::SystemText;
using ui::widgets::WelcomeText;
using ui::widgets::WelcomeTitle;
using ui::widgets::WhisperSenderName;
using ui::widgets::WhisperText;
using ui::widgets::WhisperTime;

// The font of an element at a chat size level (ui::widgets::chatFont); an unknown element gives a
// default font and a level outside 0..6 the Roboto font's own starting size.
QFont chatFont(int element, FontScale scale);

// The level of a chat-log font size in pixels; an unknown size gives level 2.
FontScale chatFontSizeLevel(int pixelSize);

} // namespace ui::chatlog
