#pragma once

#include "ui/chatlog/RoomInviteMessageWidgets.h"

#include <QObject>

class QHBoxLayout;

namespace diduda {
class FlatButton;
class PlainText;
} // namespace diduda

namespace ui::widgets {
class PixmapWidget;
class SvgImage;
} // namespace ui::widgets

namespace ui::chatlog {

// The parts both invitation rows share; the private row adds the owner line.
class RoomInviteRowParts : public QObject
{
    Q_OBJECT

public:
    RoomInviteRowParts(QWidget* row, bool publicRoom);

    // Builds the card and the row layout around the content line's counts.
    void setupCardContent(QWidget* ownerLine);
    void updateLeftMargin();
    void applyFontScale();
    void retranslate();
    void setSelected(bool selected);

    QWidget* row;
    bool publicRoom;
    diduda::PlainText* headerLabel = nullptr;
    ui::widgets::PixmapWidget* roomPicture = nullptr;
    diduda::PlainText* roomNameLabel = nullptr;
    ui::widgets::PixmapWidget* memberCountIcon = nullptr;
    diduda::PlainText* memberCountLabel = nullptr;
    ui::widgets::PixmapWidget* publisherCountIcon = nullptr;
    diduda::PlainText* publisherCountLabel = nullptr;
    diduda::FlatButton* joinButton = nullptr;
    QWidget* content = nullptr;
    QWidget* card = nullptr;
    diduda::PlainText* timeLabel = nullptr;
    QHBoxLayout* root = nullptr;
    int localId = -1;
    FontScale fontScale = FontScale(2);
    bool avatarHidden = false;
    bool selected = false;
};

class PublicRoomInviteMessageWidgetPrivate : public RoomInviteRowParts
{
    Q_OBJECT

public:
    explicit PublicRoomInviteMessageWidgetPrivate(PublicRoomInviteMessageWidget* q);

    static PublicRoomInviteMessageWidgetPrivate* get(PublicRoomInviteMessageWidget* row)
    {
        return row->d.get();
    }

    // The stored picture at the card's size, with the badge for rooms for adults.
    QPixmap shownPicture() const;
    void updatePicture();

    PublicRoomInviteMessageWidget* q;
    QPixmap storedPicture;
    bool adultRoom = false;
};

class PrivateRoomInviteMessageWidgetPrivate : public RoomInviteRowParts
{
    Q_OBJECT

public:
    explicit PrivateRoomInviteMessageWidgetPrivate(PrivateRoomInviteMessageWidget* q);

    static PrivateRoomInviteMessageWidgetPrivate* get(PrivateRoomInviteMessageWidget* row)
    {
        return row->d.get();
    }

    PrivateRoomInviteMessageWidget* q;
    ui::widgets::SvgImage* ownerIcon = nullptr;
    diduda::PlainText* ownerNameLabel = nullptr;
    QWidget* ownerLine = nullptr;
};

} // namespace ui::chatlog
