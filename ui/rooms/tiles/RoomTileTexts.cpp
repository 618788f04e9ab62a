/*
 * Formats counts and ages for the room rows and supplies their shared avatar size and background
 * colour. Ages are measured against a replaceable clock, held in one static function that
 * setTileClock sets and tileClockNow reads.
 */
#include "ui/rooms/tiles/RoomTileTexts.h"

#include "core/languages/Languages.h"
#include "duzi/base/Clock.h"
#include "ui/helpers/Dpi.h"

#include <QCoreApplication>

namespace ui::rooms {

namespace {

std::function<QDateTime()>& tileClock()
{
    static std::function<QDateTime()> clock;
    return clock;
}

} // namespace

QString unreadCountText(int count)
{
    return count <= 99 ? core::localNumberText(count) : core::localNumberText(99) + QLatin1Char('+');
}

QString shortCountText(int count)
{
    if (count < 10000)
        return core::localNumberText(count);
    // Integer division cuts and does not round: 19999 gives "19k".
    return core::localNumberText(count / 1000) + QLatin1Char('k');
}

QString timeAgoText(const QDateTime& moment)
{
    return timeAgoText(moment, tileClockNow());
}

QString timeAgoText(const QDateTime& moment, const QDateTime& now)
{
    // A time ahead of ours (the server's clock runs fast) is as recent as it gets.
    const qint64 seconds = qMax<qint64>(0, moment.secsTo(now));
    const qint64 minutes = seconds / 60;
    const qint64 hours = minutes / 60;
    const qint64 days = hours / 24;
    const qint64 weeks = days / 7;
    const qint64 years = days / 365;
    // Tested from the largest unit down: 400 days give "1y ago", 364 days "52w ago".
    if (years != 0)
        return QCoreApplication::translate("General", "%1y ago").arg(core::localNumberText(years));
    if (weeks != 0)
        return QCoreApplication::translate("General", "%1w ago").arg(core::localNumberText(weeks));
    if (days != 0)
        return QCoreApplication::translate("General", "%1d ago").arg(core::localNumberText(days));
    // Minutes run on to 120: two hours exactly read "120m ago", 121 minutes "2h ago".
    if (minutes > 120)
        return QCoreApplication::translate("General", "%1h ago").arg(core::localNumberText(hours));
    if (minutes > 1)
        return QCoreApplication::translate("General", "%1m ago").arg(core::localNumberText(minutes));
    // Reached below two full minutes: 119 seconds make 1 minute.
    return QCoreApplication::translate("General", "just now");
}

QDateTime tileClockNow()
{
    // A set clock wins; otherwise the system's UTC time. secsTo compares moments, so `moment` may
    // be in another time zone.
    const std::function<QDateTime()>& clock = tileClock();
    return clock ? clock() : duzi::base::currentDateTimeUtc();
}

void setTileClock(std::function<QDateTime()> now)
{
    tileClock() = std::move(now);
}

QSize tileAvatarSize()
{
    return helpers::dpiScaledSize(QSize(34, 34));
}

QColor tileBackgroundColor()
{
    return QColor("#F2F2F2");
}

} // namespace ui::rooms
