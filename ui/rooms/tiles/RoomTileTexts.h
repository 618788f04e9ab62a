#pragma once

#include <QColor>
#include <QDateTime>
#include <QSize>
#include <QString>

#include <functional>

namespace ui::rooms {

// Up to 99 the number, then "99+".
QString unreadCountText(int count);
// Below 10000 the number, then whole thousands with "k" (12345 → "12k").
QString shortCountText(int count);
// How long ago, in the largest whole unit ("3d ago"); a time ahead of now is "just now".
QString timeAgoText(const QDateTime& moment);
QString timeAgoText(const QDateTime& moment, const QDateTime& now);

// The current time as the room rows see it; an empty function restores the system clock.
QDateTime tileClockNow();
void setTileClock(std::function<QDateTime()> now);

QSize tileAvatarSize();
QColor tileBackgroundColor();

} // namespace ui::rooms
