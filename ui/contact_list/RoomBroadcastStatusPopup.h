#pragma once

#include "diduda/Popup.h"
#include "domain/RoomId.h"

#include <QWidget>

#include <memory>

namespace ui::contact_list {

class RoomBroadcastStatusPopup;
class RoomBroadcastStatusPopupContentPrivate;
class RoomBroadcastStatusPopupPrivate;

// The card of the room a contact broadcasts in: a spinner until the room is known, then picture, name,
// lock, achievement and counts, with a Join button.
class RoomBroadcastStatusPopupContent : public QWidget
{
    Q_OBJECT

public:
    RoomBroadcastStatusPopupContent(bool rightToLeft, RoomBroadcastStatusPopup* popup, QWidget* parent);
    ~RoomBroadcastStatusPopupContent() override;

    void setRoom(const QString& name, bool locked, int achievement);
    void setNameColor(const QColor& color);
    void setPicture(const QPixmap& picture);
    void setMemberCount(int count);
    void setPublisherCount(int count);
    void setFollowerCount(int count);
    // 0 while the spinner shows, 1 with the room.
    int currentPage() const;

signals:
    void mouseEntered();
    void mouseLeaved();

protected:
    bool event(QEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    std::unique_ptr<RoomBroadcastStatusPopupContentPrivate> d;
    friend class RoomBroadcastStatusPopupContentPrivate;
};

class RoomBroadcastStatusPopup : public diduda::Popup
{
    Q_OBJECT

public:
    RoomBroadcastStatusPopup(bool rightToLeft, const brevont::domain::RoomId& roomId, QWidget* parent);
    ~RoomBroadcastStatusPopup() override;

    RoomBroadcastStatusPopupContent* content() const;
    brevont::domain::RoomId roomId() const;
    // Centres the card under the point.
    void showAt(const QPoint& globalPoint);
    void startCloseTimer();

public slots:
    void closePopup();

signals:
    void joinButtonClicked(brevont::domain::RoomId roomId);
    void closed();

private:
    std::unique_ptr<RoomBroadcastStatusPopupPrivate> d;
    friend class RoomBroadcastStatusPopupContent;
};

} // namespace ui::contact_list
