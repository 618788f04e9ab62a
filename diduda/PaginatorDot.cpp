/*
 * Draws a white dot whose radius and opacity follow a level. A level change stores the new level
 * and colour at once, then an animation feeds intermediate values through the radius property,
 * whose setter repaints, until the new size is reached.
 */
#include "diduda/PaginatorDot.h"
#include "diduda/PaginatorDot_p.h"

#include "duzi/display/DisplayScale.h"

#include <QPainter>
#include <QPropertyAnimation>

namespace diduda {

namespace {
constexpr int kPaginatorDotDurationMs = 200;
constexpr int kCurrentPageLevel = 4;

qreal paginatorDotRadiusForLevel(int level)
{
    switch (level) {
    case 1:
        return dpiScaledX(1);
    case 2:
        return dpiScaledX(2);
    case 3:
    case kCurrentPageLevel:
        return dpiScaledX(3);
    // Level 0 and anything outside 1 to 4 give a zero radius, so nothing is drawn.
    default:
        return 0.0;
    }
}
} // namespace

PaginatorDotPrivate::PaginatorDotPrivate(PaginatorDot* dot, int level)
    : q(dot)
    , level(level)
{
}

void PaginatorDotPrivate::createAnimation()
{
    // Made once the dot can answer for its radius: the animation reads the property at construction.
    animation = new QPropertyAnimation(q, "radius", this);
    animation->setDuration(kPaginatorDotDurationMs);
}

PaginatorDotPrivate* PaginatorDotPrivate::get(PaginatorDot* dot)
{
    return dot->d.get();
}

void PaginatorDotPrivate::changeLevel(int newLevel)
{
    level = newLevel;
    // Level 4 has the same radius as level 3 and differs only in opacity: alpha 255 against 102,
    // which is 40 percent.
    color = QColor(255, 255, 255, newLevel == kCurrentPageLevel ? 255 : 102);

    // The radius as it stands now, perhaps partway through an earlier animation, so an interrupted
    // resize continues from there.
    const qreal previous = radius;
    const qreal target = paginatorDotRadiusForLevel(newLevel);
    radius = target;
    // qFuzzyCompare does not work against 0, hence the added 1.0. Between settled levels 3 and 4
    // the radii match and no animation starts.
    if (qFuzzyCompare(target + 1.0, previous + 1.0))
        return;
    animation->stop();
    animation->setStartValue(previous);
    animation->setEndValue(target);
    animation->start();
}

PaginatorDot::PaginatorDot(int level, QWidget* parent)
    : QWidget(parent)
    , d(std::make_unique<PaginatorDotPrivate>(this, level))
{
    setAttribute(Qt::WA_DeleteOnClose);
    d->createAnimation();
}

PaginatorDot::~PaginatorDot() = default;

void PaginatorDot::setLevel(int level)
{
    if (level != d->level)
        d->changeLevel(level);
}

void PaginatorDot::reset()
{
    if (d->level != 0)
        d->changeLevel(0);
}

int PaginatorDot::level() const
{
    return d->level;
}

qreal PaginatorDot::radius() const
{
    return d->radius;
}

void PaginatorDot::setRadius(qreal radius)
{
    d->radius = radius;
    update();
}

void PaginatorDot::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(d->color);
    painter.drawEllipse(QPointF(width() / 2.0, height() / 2.0), d->radius, d->radius);
}

} // namespace diduda
