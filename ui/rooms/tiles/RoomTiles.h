#pragma once

#include "core/rooms/Id.h"

#include <QDateTime>
#include <QWidget>

#include <memory>

namespace ui::rooms {

class RoomTilesPrivate;

// One row of the room directory: a white card with the room's picture, name and marks, its
// follower, member and video counts, activity, unread badges and a more-options button. Count
// columns line up across every live row.
class RoomTiles : public QWidget
{
    Q_OBJECT

public:
    explicit RoomTiles(QWidget* parent = nullptr);
    ~RoomTiles() override;

    void setName(const QString& name);
    void setPicture(const QPixmap& picture, bool adult);
    void setAchievement(int level);
    void setPremium(const QString& levelName, const QColor& color);
    void setMemberCount(int count);
    void setPublisherCount(int count);
    void setFollowerCount(int count);
    void setUnreadCount(int count);
    void setHasMentions(bool hasMentions);
    void setLastActive(const QDateTime& lastActive);
    void setRoomId(const core::rooms::Id& roomId);
    core::rooms::Id roomId() const;
    void setLocked(bool locked);
    void setPrivate(bool isPrivate);
    void setOnline(bool online);
    void setFollowedByMe(bool followed);

    // The delegates' size hint for a row.
    static QSize defaultSize();
    // The card, its border, shadow and hover tint, as every room row paints it.
    static void paintTileBackground(QWidget* widget, bool highlighted);

signals:
    void clicked(core::rooms::Id roomId);
    void contextMenuRequested(core::rooms::Id roomId);

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    std::unique_ptr<RoomTilesPrivate> d;
};

} // namespace ui::rooms
