#pragma once

class QPaintDevice;
class QRectF;

namespace ui::widgets {

// The "18+" badge of rooms for adults, drawn over a room picture.
void paintRoom18PlusBadge(QPaintDevice* device, const QRectF& rect);

} // namespace ui::widgets
