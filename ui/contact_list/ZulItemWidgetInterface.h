#pragma once

#include "domain/BigSpenderTier.h"
#include "domain/gateway/GiftRecords.h"
#include "domain/session/SessionEnums.h"

#include <QWidget>

namespace ui::contact_list {

// A contact row of the contact list: the delegate pushes role values in through the setters and
// takes the row's actions from the signals.
class ZulItemWidgetInterface : public QWidget
{
    Q_OBJECT

public:
    explicit ZulItemWidgetInterface(QWidget* parent = nullptr);
    ~ZulItemWidgetInterface() override;

public slots:
    virtual void setPicture(const QPixmap& picture) = 0;
    virtual void setNickname(const QString& nickname) = 0;
    virtual void setNicknameColor(const QColor& color) = 0;
    virtual void setAchievement(brevont::domain::Achievement achievement) = 0;
    virtual void setBigSpenderTier(const brevont::domain::BigSpenderTier& tier) = 0;
    virtual void setGift(brevont::domain::Gift gift) = 0;
    virtual void setOnlineStatus(const brevont::domain::UserOnlineStatus& status) = 0;
    virtual void setRoomName(const QString& roomName) = 0;
    virtual void setUnreadCount(int count) = 0;
    virtual void setFlair(const QString& flair) = 0;
    virtual void setContextMenuShown(bool shown) = 0;
    virtual void setUserId(int userId) = 0;
    virtual void setInRoom(bool inRoom) = 0;
    virtual void setLastConversationText(const QString& text) = 0;
    virtual void setAddButtonVisible(bool visible) = 0;
    virtual void setRecent(bool recent) = 0;
    virtual void setSelected(bool selected) = 0;

signals:
    void clicked();
    void doubleClicked();
    void addZulButtonClicked();
    void roomBroadcastStatusClicked();
    // Global screen coordinates.
    void vButtonClicked(QPoint pointFromParent);
    void removeRecentButtonClicked();
    // In the coordinates of the row's parent.
    void roomBroadcastIconMouseEntered(QPoint pointForPopup);
    void roomBroadcastIconMouseLeft();
};

} // namespace ui::contact_list
