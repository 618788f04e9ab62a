#pragma once

#include "core/rooms/Id.h"
#include "domain/gateway/GiftRecords.h"

#include <QWidget>

#include <memory>

namespace ui::video {

// Over the top of a webcam tile: the member's achievement or gift badge, and at the bottom the
// last gift the member got in this room ("%1 from %2"), over a dark gradient.
class AchievementInfoWidget : public QWidget
{
    Q_OBJECT

public:
    explicit AchievementInfoWidget(QWidget* parent = nullptr);
    ~AchievementInfoWidget() override;

    void setUserId(int userId);
    void setRoomId(const core::rooms::Id& roomId);
    void setAchievement(const brevont::domain::Achievement& achievement);
    void setGiftId(const brevont::domain::Gift& giftId);

    bool isAchievementShown() const;
    bool isGiftShown() const;
    bool isRecentGiftShown() const;
    QString recentGiftText() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    class Impl;
    std::unique_ptr<Impl> d;
};

} // namespace ui::video
