/*
 * Holds the child widgets and the room name behind the invite window, along with the steps that
 * fill its texts and send the chosen ids. The widget pointers are null until the window's
 * constructor sets them.
 */
#pragma once

#include "ui/rooms/invite/RoomInviteWidget.h"

namespace diduda {
class ClickableLabel;
class FlatButton;
class PlainText;
class Separator;
} // namespace diduda

namespace ui::rooms {

class InviteList;
class RoomInviteEmptyWidget;
namespace itr {
class Item;
}

class RoomInviteWidgetPrivate : public QObject
{
    Q_OBJECT

public:
    explicit RoomInviteWidgetPrivate(RoomInviteWidget* q)
        : q(q)
    {
    }

    void updateDescription();
    void retranslate();
    void invite();
    itr::Item* row(int index) const;

    RoomInviteWidget* q;
    // Kept as given; displayedText and any cutting are applied afresh when the description is
    // built.
    QString roomName;
    diduda::ClickableLabel* roomPicture = nullptr;
    diduda::PlainText* description = nullptr;
    diduda::Separator* topSeparator = nullptr;
    diduda::Separator* bottomSeparator = nullptr;
    diduda::FlatButton* inviteButton = nullptr;
    diduda::FlatButton* cancelButton = nullptr;
    InviteList* contactList = nullptr;
    bool inviteEnabled = false;
    RoomInviteEmptyWidget* emptyWidget = nullptr;
};

} // namespace ui::rooms
