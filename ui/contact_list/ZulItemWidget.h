#pragma once

#include "ui/contact_list/ZulItemWidgetInterface.h"

#include <memory>

namespace ui::contact_list {

class ZulItemWidgetPrivate;

// The normal contact row: avatar, nickname with badges, a status line or the room button, and the
// right part with the unread count, the time text or the close button.
class ZulItemWidget : public ZulItemWidgetInterface
{
    Q_OBJECT

public:
    explicit ZulItemWidget(QWidget* parent = nullptr);
    ~ZulItemWidget() override;

    static int rowHeight();
    // The width of the nickname and status block.
    int textBlockWidth() const;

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
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    std::unique_ptr<ZulItemWidgetPrivate> d;
    friend class ZulItemWidgetPrivate;
};

} // namespace ui::contact_list
