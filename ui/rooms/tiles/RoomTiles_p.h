/*
 * Keeps the state of one RoomTiles row out of its public header: pointers to the child widgets,
 * plus plain values such as the room id, the online flag and the time of last activity. RoomTiles
 * owns this object through a unique_ptr, and q leads back to the row.
 */
#pragma once

#include "core/rooms/Id.h"

#include <QDateTime>
#include <QObject>
#include <QString>

// Forward declarations are enough here because the class holds only pointers to these types; code
// that calls into them has to include their headers.
class QHBoxLayout;
class QWidget;

namespace diduda {
class FlatButton;
class MultiStateImageWidget;
class PlainText;
} // namespace diduda

namespace ui::widgets {
class AchievementWidget;
class PixmapWidget;
class SvgImage;
} // namespace ui::widgets

namespace ui::rooms {

class RoomPremiumInfoWidget;
class RoomTiles;
class UnreadCount;
class UnreadMention;

class RoomTilesPrivate : public QObject
{
    Q_OBJECT

public:
    // Columns whose widths every live row shares: 0 follower, 1 member, 2 video, 3 activity text.
    enum ColumnKind { FollowerColumn = 0, MemberColumn = 1, VideoColumn = 2, ActivityColumn = 3 };

    explicit RoomTilesPrivate(RoomTiles* q);
    ~RoomTilesPrivate() override;

    void createNameLabel();
    void createMoreButton();
    QWidget* makeRow(const QList<QWidget*>& widgets, const QMargins& margins, bool leadingStretch);
    void buildLayout();
    void retranslate();

    void updateNameTooltip();
    void updatePremiumTooltip();
    void updateFollowerTooltips();
    void updatePublisherTooltips();
    void updateStatusTooltips();
    void updateUnreadCountTooltip();
    void updateFollowerText();
    void updateFollowIcon();
    void updateStatusIcon();
    void updateActivityText();
    void updateBadges();
    void alignColumn(ColumnKind kind, const QString& text);
    diduda::PlainText* columnLabel(ColumnKind kind) const;
    bool isInTile(const QPoint& point) const;

    // The widget pointers are raw and start null, so none may be used before it is assigned, and
    // dropping this object deletes no widget by itself.
    ui::widgets::PixmapWidget* picture = nullptr;
    diduda::PlainText* name = nullptr;
    ui::widgets::AchievementWidget* achievement = nullptr;
    QWidget* lockRow = nullptr;
    ui::widgets::SvgImage* lockIcon = nullptr;
    QWidget* adultRow = nullptr;
    ui::widgets::SvgImage* adultBadge = nullptr;
    QWidget* premiumContainer = nullptr;
    RoomPremiumInfoWidget* premiumBar = nullptr;
    QWidget* privateRow = nullptr;
    ui::widgets::SvgImage* privateIcon = nullptr;
    diduda::MultiStateImageWidget* followIcon = nullptr;
    diduda::PlainText* followerText = nullptr;
    diduda::MultiStateImageWidget* statusIcon = nullptr;
    diduda::PlainText* memberText = nullptr;
    diduda::PlainText* activityText = nullptr;
    ui::widgets::SvgImage* videoIcon = nullptr;
    diduda::PlainText* videoText = nullptr;
    QWidget* mentionRow = nullptr;
    UnreadMention* mentionBadge = nullptr;
    QWidget* countRow = nullptr;
    UnreadCount* countBadge = nullptr;
    QWidget* moreRow = nullptr;
    diduda::FlatButton* moreButton = nullptr;
    core::rooms::Id roomId;
    QString followerCountText;
    // Invalid until a value is assigned, so isValid() tells a room without a known time from one
    // with a real one.
    QDateTime lastActive;
    bool online = false;
    bool isPrivate = false;
    bool followedByMe = false;
    bool hovered = false;
    QString premiumName;
    QString fullName;
    // The row outlives this object: its unique_ptr member goes before the QWidget base, which
    // deletes the row's children.
    RoomTiles* q = nullptr;
};

} // namespace ui::rooms
