#pragma once

#include "ui/chatlog/FontScale.h"

#include <QPixmap>
#include <QWidget>

#include <memory>

namespace ui::chatlog {

// What an invitation row's size depends on.
struct InviteRowData
{
    FontScale fontScale = FontScale(2);
    int width = 0;
};

QSize publicRoomInviteRowSize(const InviteRowData& data);
QSize privateRoomInviteRowSize(const InviteRowData& data);

class PublicRoomInviteMessageWidgetPrivate;

// An invitation to a public room, as a card with the room's picture (with the 18+ badge for rooms
// for adults), name, counts and "Join", and the time beside it.
class PublicRoomInviteMessageWidget : public QWidget
{
    Q_OBJECT

public:
    explicit PublicRoomInviteMessageWidget(QWidget* parent = nullptr);
    ~PublicRoomInviteMessageWidget() override;

    void setLocalId(int localId);
    int localId() const;
    void setFontScale(FontScale scale);
    void setTime(const QString& text, const QString& toolTip);
    void setAvatarHidden(bool hidden);
    void setRoomName(const QString& name);
    void setMemberCount(int count);
    void setPublisherCount(int count);
    void setRoomPicture(const QPixmap& picture);
    void setAdultRoom(bool adult);
    void setSelected(bool selected);

signals:
    void joinButtonClicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    friend class PublicRoomInviteMessageWidgetPrivate;
    std::unique_ptr<PublicRoomInviteMessageWidgetPrivate> d;
};

class PrivateRoomInviteMessageWidgetPrivate;

// An invitation to a private room: the same card with the owner's name.
class PrivateRoomInviteMessageWidget : public QWidget
{
    Q_OBJECT

public:
    explicit PrivateRoomInviteMessageWidget(QWidget* parent = nullptr);
    ~PrivateRoomInviteMessageWidget() override;

    void setLocalId(int localId);
    int localId() const;
    void setFontScale(FontScale scale);
    void setTime(const QString& text, const QString& toolTip);
    void setAvatarHidden(bool hidden);
    void setRoomName(const QString& name);
    void setMemberCount(int count);
    void setPublisherCount(int count);
    void setRoomPicture(const QPixmap& picture);
    void setOwnerName(const QString& name);
    void setOwnerNameVisible(bool visible);
    void setSelected(bool selected);

signals:
    void joinButtonClicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    friend class PrivateRoomInviteMessageWidgetPrivate;
    std::unique_ptr<PrivateRoomInviteMessageWidgetPrivate> d;
};

} // namespace ui::chatlog
