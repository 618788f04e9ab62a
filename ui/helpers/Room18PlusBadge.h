#pragma once

#include <QRectF>

class QPaintDevice;

namespace ui {

// Paints the adult-room badge into the rectangle of the device (over a room's picture).
void paintRoom18PlusBadge(QPaintDevice* device, const QRectF& rect);

} // namespace ui
