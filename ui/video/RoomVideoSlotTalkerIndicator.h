#pragma once

#include <QWidget>

namespace ui::video {

// A green frame with a soft inner shadow around the tile of the member who talks. Mouse events
// pass through to the tile.
class RoomVideoSlotTalkerIndicator : public QWidget
{
public:
    explicit RoomVideoSlotTalkerIndicator(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace ui::video
