/*
 * Moves a soft dark band across a placeholder while its target is visible. Showing or hiding the
 * target starts a new run and puts the effect on or off the shared animation clock, whose calls
 * step an offset into a wide imaginary strip and emit animated(). Drawing happens apart from that,
 * when the target paints: it sets the strip's width and shows the part at the current offset.
 */
#include "ui/animation/SkeletonShimmerEffect.h"
#include "ui/animation/SkeletonShimmerEffect_p.h"

#include "diduda/animation/Clock.h"
#include "ui/helpers/Dpi.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>
#include <QWidget>

#include <cmath>

namespace ui::animation {

namespace {
constexpr int shimmerStripFactor = 20;
}

SkeletonShimmerEffectPrivate::SkeletonShimmerEffectPrivate(SkeletonShimmerEffect* q, QWidget* target)
    : step(ui::helpers::dpiScaledX(35))
    , target(target)
    , q(q)
{
    // Only the first 0.4 of the strip varies, darkest at 0.2; equal colours at both ends let the
    // repeats join without an edge.
    gradient.setColorAt(0, QColor("#f0f0f0"));
    gradient.setColorAt(0.2, QColor("#d8d8d8"));
    gradient.setColorAt(0.4, QColor("#f0f0f0"));
    gradient.setColorAt(0.8, QColor("#f0f0f0"));
    gradient.setColorAt(1, QColor("#f0f0f0"));
    gradient.setSpread(QGradient::RepeatSpread);
    target->installEventFilter(this);
    restart();
}

SkeletonShimmerEffectPrivate::~SkeletonShimmerEffectPrivate()
{
    diduda::animation::unregisterAnimated(this);
}

void SkeletonShimmerEffectPrivate::restart()
{
    if (target->isVisible())
        diduda::animation::registerAnimated(this);
    else
        diduda::animation::unregisterAnimated(this);
    startTime = diduda::animation::clockMs();
    offset = stripWidth;
}

void SkeletonShimmerEffectPrivate::animate()
{
    // startTime is set only in restart(), so calls in the first 20 ms of a run do nothing and each
    // later one moves a whole step.
    const double progress
        = std::min(1.0, double(diduda::animation::clockMs() - startTime) / double(tickInterval));
    if (progress < 1)
        return;
    const double next = offset - progress * step;
    // On a strip of 2000 with a step of 35, offset 20 gives -15 and wraps to 1985. Before the
    // first paint the strip is 0, and paint() then sets the offset.
    offset = next < 0 ? stripWidth - std::abs(next) : next;
    // A step longer than the strip must still land inside it.
    if (stripWidth > 0 && (offset < 0 || offset >= stripWidth))
        offset = std::fmod(std::fmod(offset, stripWidth) + stripWidth, stripWidth);
    emit q->animated();
}

bool SkeletonShimmerEffectPrivate::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == target && (event->type() == QEvent::Show || event->type() == QEvent::Hide))
        restart();
    return false;
}

SkeletonShimmerEffect::SkeletonShimmerEffect(QWidget* target)
    : QObject(target)
    , d(std::make_unique<SkeletonShimmerEffectPrivate>(this, target))
{
}

SkeletonShimmerEffect::~SkeletonShimmerEffect() = default;

void SkeletonShimmerEffect::setStep(double step)
{
    d->step = step;
}

double SkeletonShimmerEffect::step() const
{
    return d->step;
}

void SkeletonShimmerEffect::paint(QPainter& painter, const QRect& rect)
{
    // A rectangle without width would make the remainder below a division by zero.
    if (rect.isEmpty())
        return;
    const int width = shimmerStripFactor * rect.width();
    if (width != d->stripWidth) {
        // A new width starts from the old strip's end, kept within the new strip.
        d->offset = d->stripWidth % width;
        d->stripWidth = width;
        d->gradient.setStart(0, 0);
        d->gradient.setFinalStop(width, 0);
    }
    // The pixel at rect.x + i shows the strip at offset + i, wrapping at the strip's end: the same
    // picture the two-part strip copy gives, drawn from the repeating gradient.
    QLinearGradient shifted = d->gradient;
    // With x 10 and offset 400 the gradient starts at -390, so pixel 10 shows strip position 400.
    const int shift = rect.x() - int(d->offset);
    shifted.setStart(shift, 0);
    shifted.setFinalStop(shift + width, 0);
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.fillRect(rect, shifted);
    painter.restore();
}

void SkeletonShimmerEffect::paintRounded(QPainter& painter, const QRect& rect, double xRadius, double yRadius)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath clip;
    clip.addRoundedRect(rect, xRadius, yRadius, Qt::AbsoluteSize);
    // Narrows a clip the caller has set instead of replacing it.
    painter.setClipPath(clip, Qt::IntersectClip);
    painter.setPen(Qt::NoPen);
    paint(painter, rect);
    painter.restore();
}

} // namespace ui::animation
