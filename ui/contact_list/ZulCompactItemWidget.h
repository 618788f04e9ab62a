#pragma once

#include "ui/contact_list/ZulItemWidgetInterface.h"

#include <memory>

namespace ui::contact_list {

class ZulCompactItemWidgetPrivate;

// The one-line contact row of compact mode: status dot, nickname and badges, unread badge, broadcast
// icon and, for directory results, the add button.
class ZulCompactItemWidget : public ZulItemWidgetInterface
{
    Q_OBJECT

public:
    explicit ZulCompactItemWidget(QWidget* parent = nullptr);
    ~ZulCompactItemWidget() override;

    static int rowHeight();

    void setPicture(const QPixmap& picture) override;
    void setNickname(const QString& nickname) override;
    void setNicknameColor(const QColor& color) override;
    void setAchievement(brevont::domain::Achievement achievement) override;
    void setBigSpenderTier(const brevont::domain::BigSpenderTier& tier) override;
    void setGift(brevont::domain::Gift gift) override;
    void setOnlineStatus(const brevont::domain::UserOnlineStatus& status) override;
    void setRoomName(const QString& roomName) override;
    void setUnreadCount(int count) override;
    void setFlair(const QString& flair) override;
    void setContextMenuShown(bool shown) override;
    void setUserId(int userId) override;
    void setInRoom(bool inRoom) override;
    void setLastConversationText(const QString& text) override;
    void setAddButtonVisible(bool visible) override;
    void setRecent(bool recent) override;
    void setSelected(bool selected) override;

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    std::unique_ptr<ZulCompactItemWidgetPrivate> d;
    friend class ZulCompactItemWidgetPrivate;
};

// The status dot's picture for an online status, 6 x 6.
QString zulStatusIconPath(int status);

} // namespace ui::contact_list
