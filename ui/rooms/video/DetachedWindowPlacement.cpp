#include "ui/rooms/video/DetachedWindowPlacement.h"

#include "diduda/base/ScreenArea.h"

#include <cstdlib>

namespace ui::video {

namespace {

class RowWalk
{
public:
    RowWalk(const DetachedWindowPlacement& placement, const QSize& size)
        : p_(placement)
        , size_(size)
    {
    }

    bool fits(const QPoint& point) const { return p_.area.contains(QRect(point, size_)); }

    // Another window has (nearly) the same corner: the new one would hide it.
    bool stacked(const QPoint& point) const
    {
        const int nearX = std::max(1, std::abs(p_.cascadeStep.x()) / 2);
        const int nearY = std::max(1, std::abs(p_.cascadeStep.y()) / 2);
        for (const QRect& window : p_.windows) {
            if (std::abs(window.x() - point.x()) < nearX && std::abs(window.y() - point.y()) < nearY)
                return true;
        }
        return false;
    }

    bool clear(const QPoint& point) const
    {
        const QRect rect(point, size_);
        for (const QRect& kept : p_.keepClear) {
            if (kept.intersects(rect))
                return false;
        }
        return true;
    }

    // The place the rows give after the last window.
    QPoint first()
    {
        if (p_.windows.isEmpty())
            return origin();
        const QRect last = p_.windows.last();
        QPoint candidate(last.x() + last.width() - p_.overlap, last.y());
        if (fits(candidate))
            return candidate;
        candidate = QPoint(p_.area.left(), last.y() + last.height());
        return fits(candidate) ? candidate : origin();
    }

    QPoint next(const QPoint& current)
    {
        QPoint candidate(current.x() + size_.width() - p_.overlap, current.y());
        if (fits(candidate))
            return candidate;
        candidate = QPoint(origin().x(), current.y() + size_.height());
        if (fits(candidate))
            return candidate;
        ++round_;
        if (!fits(origin()))
            round_ = 0;
        return origin();
    }

private:
    QPoint origin() const { return p_.area.topLeft() + p_.cascadeStep * round_; }

    const DetachedWindowPlacement& p_;
    QSize size_;
    int round_ = 0;
};

} // namespace

QPoint nextDetachedWindowPosition(const DetachedWindowPlacement& placement, const QSize& size)
{
    // Every place of every round, once with the kept-clear parts and then without them.
    const int rows = size.height() > 0 ? placement.area.height() / size.height() + 1 : 1;
    const int columns = size.width() > placement.overlap ? placement.area.width() / (size.width() - placement.overlap) + 1 : 1;
    const int step = std::max(1, std::max(std::abs(placement.cascadeStep.x()), std::abs(placement.cascadeStep.y())));
    const int rounds = std::max(placement.area.width(), placement.area.height()) / step + 1;
    const int tries = std::min(rows * columns * rounds + 1, 20000);
    for (const bool keepClear : { true, false }) {
        RowWalk walk(placement, size);
        QPoint candidate = walk.first();
        for (int i = 0; i < tries; ++i) {
            if (walk.fits(candidate) && !walk.stacked(candidate) && (!keepClear || walk.clear(candidate)))
                return candidate;
            candidate = walk.next(candidate);
        }
    }
    // Larger than the screen, or every place taken: the rows' place, inside the area.
    RowWalk walk(placement, size);
    return diduda::base::movedInside(QRect(walk.first(), size), placement.area).topLeft();
}

} // namespace ui::video
