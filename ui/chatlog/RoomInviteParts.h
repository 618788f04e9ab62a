#pragma once

#include "ui/chatlog/FontScale.h"

#include <QSize>

class QWidget;

namespace diduda {
class FlatButton;
class PlainText;
} // namespace diduda

namespace ui::widgets {
class PixmapWidget;
}

// The pieces of the room invitation cards of conversations; the rows put them together.
namespace ui::chatlog {

// Unparented grey card of fixed width holding the title and then the body.
QWidget* createRoomInviteCard(QWidget* title, QWidget* body);
diduda::PlainText* createRoomInviteTitle(QWidget* parent, FontScale scale, bool publicRoom);
void retranslateRoomInviteTitle(diduda::PlainText* title, bool publicRoom);
diduda::PlainText* createRoomInviteNameLabel(QWidget* parent, FontScale scale);
diduda::PlainText* createRoomInviteCountLabel(QWidget* parent, FontScale scale);
ui::widgets::PixmapWidget* createMemberCountIcon(QWidget* parent);
ui::widgets::PixmapWidget* createPublisherCountIcon(QWidget* parent);
// Unparented.
diduda::PlainText* createRoomInviteTimeLabel(FontScale scale);
diduda::FlatButton* createRoomInviteJoinButton(QWidget* parent, FontScale scale);
// Sets the text again and fits the width to it.
void retranslateRoomInviteJoinButton(diduda::FlatButton* button);

QSize roomInviteCardSize(int width, FontScale scale);
// Lines the card up with the text of ordinary messages.
int roomInviteLeftIndent(bool withoutAvatarColumn, FontScale scale);

} // namespace ui::chatlog
