#include "ui/rooms/video/DetachedWindowPlacement.h"

#include "diduda/base/ScreenArea.h"

#include <QRegion>
#include <QSet>

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <optional>
#include <tuple>

namespace ui::video {

namespace {

qint64 areaOf(const QRect& rect)
{
    return rect.isEmpty() ? 0 : qint64(rect.width()) * rect.height();
}

qint64 areaOf(const QRegion& region)
{
    qint64 total = 0;
    for (const QRect& rect : region)
        total += areaOf(rect);
    return total;
}

// The part of a window that shows something: a neighbour may lie over its side shadow margins.
QRect shownPart(const QRect& window, int margin)
{
    const QRect shown = window.adjusted(margin, 0, -margin, 0);
    return shown.isEmpty() ? window : shown;
}

// Starts worth trying along one axis: the area's ends, both sides of the windows (their margins
// over each other) and of what else is to be kept free, and the rows' steps across the area; only
// those that keep the window inside.
QVector<int> starts(int areaStart, int areaEnd, int length, int margin, int cascade,
    const QVector<QPair<int, int>>& windows, const QVector<QPair<int, int>>& others)
{
    QSet<int> values { areaStart, areaEnd - length };
    // A step off a window's corner too, and over no more than its edge: where nothing is free, a
    // cascade still shows every window.
    for (const auto& [begin, end] : windows) {
        values << begin - length + margin << end - margin << begin << end - length << begin + cascade
               << begin - cascade << end - margin - cascade << begin - length + margin + cascade;
    }
    for (const auto& [begin, end] : others)
        values << begin - length << end;
    const int step = length - 2 * margin > 0 ? length - margin : length;
    for (int at = areaStart; at + length <= areaEnd; at += step)
        values << at;
    QVector<int> inside;
    for (const int value : qAsConst(values)) {
        if (value >= areaStart && value + length <= areaEnd)
            inside << value;
    }
    std::sort(inside.begin(), inside.end());
    return inside;
}

// Lowest first: corners shared with a window (one opened there would hide it whole), what is kept
// clear covered, windows hidden but for less than an edge's square, windows left hardly to be seen,
// the windows' pictures covered, their edges covered, the room covered, reading order.
using Cost = std::tuple<int, qint64, int, int, qint64, qint64, qint64, int, int>;

struct Place
{
    QPoint at;
    Cost cost;
};

// Covers nothing kept clear, shares no corner and lies over no other window but its side margins.
bool coversNothing(const Cost& cost)
{
    return std::get<0>(cost) == 0 && std::get<1>(cost) == 0 && std::get<5>(cost) == 0;
}

// With `strict`, only places that cover nothing; none where there is no such place.
std::optional<Place> bestPlace(const DetachedWindowPlacement& p, const QSize& size, bool strict = false)
{
    const QRect& area = p.area;
    if (size.width() > area.width() || size.height() > area.height() || size.isEmpty()) {
        if (strict)
            return std::nullopt;
        return Place { diduda::base::movedInside(QRect(area.topLeft(), size), area).topLeft(),
            Cost { 1, 1, 0, 0, 0, 0, 0, 0, 0 } };
    }

    QVector<QRect> others = p.keepClear;
    if (!p.room.isEmpty())
        others << p.room;
    const auto spans = [](const QVector<QRect>& rects, bool across) {
        QVector<QPair<int, int>> out;
        for (const QRect& rect : rects)
            out.append(
                across ? qMakePair(rect.left(), rect.right() + 1) : qMakePair(rect.top(), rect.bottom() + 1));
        return out;
    };
    const QVector<int> xs = starts(area.left(), area.right() + 1, size.width(), p.overlap,
        std::abs(p.cascadeStep.x()), spans(p.windows, true), spans(others, true));
    const QVector<int> ys = starts(area.top(), area.bottom() + 1, size.height(), 0,
        std::abs(p.cascadeStep.y()), spans(p.windows, false), spans(others, false));

    const int nearX = std::max(1, std::abs(p.cascadeStep.x()) / 2);
    const int nearY = std::max(1, std::abs(p.cascadeStep.y()) / 2);
    // What still shows of each window (the later ones lie over the earlier ones) and of the room.
    QVector<QRegion> visible;
    QRegion above;
    for (int i = p.windows.size() - 1; i >= 0; --i) {
        const QRect shown = shownPart(p.windows.at(i), p.overlap);
        visible.prepend(QRegion(shown).subtracted(above));
        above += shown;
    }
    const QRegion roomVisible = QRegion(p.room).subtracted(above);
    // A window's picture but its edge, a cascade step wide: what a new window may not lie over.
    const int edgeX = std::abs(p.cascadeStep.x());
    const int edgeY = std::abs(p.cascadeStep.y());
    QVector<QRegion> pictures;
    for (int i = 0; i < p.windows.size(); ++i)
        pictures << visible.at(i).intersected(
            shownPart(p.windows.at(i), p.overlap).adjusted(edgeX, edgeY, -edgeX, -edgeY));

    Cost best { std::numeric_limits<int>::max(), 0, 0, 0, 0, 0, 0, 0, 0 };
    QPoint bestAt = area.topLeft();
    for (const int y : ys) {
        for (const int x : xs) {
            const QRect rect(QPoint(x, y), size);
            const QRect shown = shownPart(rect, p.overlap);
            // The margins too: they take the clicks meant for what lies under them.
            qint64 controls = 0;
            for (const QRect& kept : p.keepClear)
                controls += areaOf(kept.intersected(rect));
            int stacked = 0;
            qint64 pictured = 0;
            int buried = 0;
            int gone = 0;
            qint64 edges = 0;
            const qint64 room = areaOf(roomVisible.intersected(shown));
            for (int i = 0; i < p.windows.size(); ++i) {
                const QRect& window = p.windows.at(i);
                stacked += std::abs(window.x() - x) < nearX && std::abs(window.y() - y) < nearY;
                if (!visible.at(i).intersects(shown))
                    continue;
                pictured += areaOf(pictures.at(i).intersected(shown));
                const qint64 before = areaOf(visible.at(i));
                const qint64 covered = areaOf(visible.at(i).intersected(shown));
                edges += covered;
                buried += (before - covered) * 4 < areaOf(shownPart(window, p.overlap));
                gone += before - covered < qint64(edgeX) * edgeY;
            }
            const Cost cost { stacked, controls, gone, buried, pictured, edges, room, y, x };
            if (strict && !coversNothing(cost))
                continue;
            if (cost < best) {
                best = cost;
                bestAt = QPoint(x, y);
            }
        }
    }
    if (std::get<0>(best) == std::numeric_limits<int>::max())
        return strict ? std::nullopt : std::optional<Place>(Place { area.topLeft(), best });
    return Place { bestAt, best };
}

} // namespace

QPoint nextDetachedWindowPosition(const DetachedWindowPlacement& placement, const QSize& size)
{
    return bestPlace(placement, size)->at;
}

std::optional<QPoint> freeDetachedWindowPlace(const DetachedWindowPlacement& placement, const QSize& size)
{
    const std::optional<Place> place = bestPlace(placement, size, true);
    return place ? std::optional<QPoint>(place->at) : std::nullopt;
}

} // namespace ui::video
