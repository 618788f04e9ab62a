/*
 * Cuts a pixmap and a target rectangle into nine slices each and paints every source slice into
 * the target slice of the same index. The source slices are kept and recomputed when the borders
 * are set, while the target slices are worked out from the same borders on each draw.
 */
#include "diduda/base/BorderedPixmap.h"

#include "diduda/base/BorderedPixmap_p.h"

#include <QDebug>
#include <QPainter>

namespace diduda::base {

namespace {

// Shares `length` between two borders in proportion when they do not fit.
void fitBordersInto(int length, int& first, int& second)
{
    // With length 10 and borders 12 and 8, first becomes 10 * 12 / 20 = 6 and second takes the
    // other 4. Using the remainder makes the two add up to length despite the truncation.
    if (length < first + second) {
        first = static_cast<int>(static_cast<double>(length) * first / (first + second));
        second = length - first;
    }
}

} // namespace

QVector<QRect> ninePatchSlices(const QRect& rect, int left, int top, int right, int bottom)
{
    const int w = qMax(0, rect.width());
    const int h = qMax(0, rect.height());
    fitBordersInto(w, left, right);
    fitBordersInto(h, top, bottom);
    const int x = rect.x();
    const int y = rect.y();
    // Each pair is a start and an extent. For x 0, w 100, left 10 and right 20 the columns are (0,
    // 10), (10, 70) and (80, 20), which meet without gap or overlap.
    const int columns[3][2] = { { x, left }, { x + left, w - left - right }, { x + w - right, right } };
    const int rows[3][2] = { { y, top }, { y + top, h - top - bottom }, { y + h - bottom, bottom } };
    QVector<QRect> slices;
    slices.reserve(9);
    for (const auto& row : rows) {
        for (const auto& column : columns)
            slices.append(QRect(column[0], row[0], column[1], row[1]));
    }
    return slices;
}

void BorderedPixmapPrivate::updateSlices()
{
    slices = ninePatchSlices(pixmap.rect(), left, top, right, bottom);
}

BorderedPixmap::BorderedPixmap(const QPixmap& pixmap)
    : d(std::make_unique<BorderedPixmapPrivate>())
{
    d->pixmap = pixmap;
    d->updateSlices();
}

BorderedPixmap::BorderedPixmap(const BorderedPixmap& other)
    : d(std::make_unique<BorderedPixmapPrivate>(*other.d))
{
}

BorderedPixmap& BorderedPixmap::operator=(const BorderedPixmap& other)
{
    if (this != &other)
        *d = *other.d;
    return *this;
}

BorderedPixmap& BorderedPixmap::operator=(BorderedPixmap&& other) noexcept
{
    // Swapping hands the old contents to the other object, so neither side is left with a null d.
    d.swap(other.d);
    return *this;
}

BorderedPixmap::~BorderedPixmap() = default;

void BorderedPixmap::setBorders(int left, int top, int right, int bottom)
{
    d->left = qMax(0, left);
    d->top = qMax(0, top);
    d->right = qMax(0, right);
    d->bottom = qMax(0, bottom);
    // Borders that are too large are still stored as given: updateSlices() shrinks them for the
    // source, and draw() fits them to each target on its own.
    if (d->pixmap.width() < d->left + d->right || d->pixmap.height() < d->top + d->bottom)
        qWarning("diduda::base::BorderedPixmap::setBorders - border size is bigger then size of pixmap.");
    d->updateSlices();
}

void BorderedPixmap::getBorders(int* left, int* top, int* right, int* bottom) const
{
    if (left)
        *left = d->left;
    if (top)
        *top = d->top;
    if (right)
        *right = d->right;
    if (bottom)
        *bottom = d->bottom;
}

void BorderedPixmap::draw(QPainter* painter, const QRect& target) const
{
    if (!painter || d->pixmap.isNull())
        return;
    const QVector<QRect> targets = ninePatchSlices(target, d->left, d->top, d->right, d->bottom);
    for (int i = 0; i < 9; ++i) {
        // QPainter reads an empty source width or height as "to the pixmap's edge": skip those slices.
        if (targets.at(i).isEmpty() || d->slices.at(i).isEmpty())
            continue;
        painter->drawPixmap(targets.at(i), d->pixmap, d->slices.at(i));
    }
}

QPixmap BorderedPixmap::pixmap() const
{
    return d->pixmap;
}

QVector<QRect> BorderedPixmap::sourceSlices() const
{
    return d->slices;
}

} // namespace diduda::base
