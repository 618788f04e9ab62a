/*
 * Paints a rounded placeholder by showing a moving window onto a wide, cached gradient band. The
 * widget's show and hide events register and unregister the private object with the frame tick;
 * each tick shifts the window and emits animated(), and the paint() that follows draws the band at
 * the new offset. The band is rebuilt only when the painted size changes.
 */
#include "diduda/animation/SkeletonShimmerEffect.h"
#include "diduda/animation/SkeletonShimmerEffect_p.h"

#include "diduda/animation/Clock.h"
#include "duzi/display/DisplayScale.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>
#include <QWidget>
#include <cmath>

namespace diduda::animation {

namespace {
// The band is this many times as wide as the painted rectangle.
constexpr int kShimmerBandWidthFactor = 20;
} // namespace

SkeletonShimmerEffectPrivate::SkeletonShimmerEffectPrivate(SkeletonShimmerEffect* effect, QWidget* served)
    : referenceTimeMs(clockMs())
    , step(dpiScaledX(35))
    , widget(served)
    , q(effect)
{
    // Both ends have the same colour, so no seam shows where the band wraps around. The dark peak
    // sits at 0.2 and has faded out by 0.4.
    gradient.setColorAt(0.0, QColor(QStringLiteral("#f0f0f0")));
    gradient.setColorAt(0.2, QColor(QStringLiteral("#d8d8d8")));
    gradient.setColorAt(0.4, QColor(QStringLiteral("#f0f0f0")));
    gradient.setColorAt(0.8, QColor(QStringLiteral("#f0f0f0")));
    gradient.setColorAt(1.0, QColor(QStringLiteral("#f0f0f0")));
}

SkeletonShimmerEffectPrivate::~SkeletonShimmerEffectPrivate()
{
    // Needs no running flag, since unregistering an unknown object is ignored.
    unregisterAnimated(this);
}

void SkeletonShimmerEffectPrivate::followVisibility()
{
    if (widget->isVisible())
        registerAnimated(this);
    else
        unregisterAnimated(this);
}

void SkeletonShimmerEffectPrivate::animate()
{
    const double progress = qMin(1.0, static_cast<double>(clockMs() - referenceTimeMs) / interval);
    // Nothing moves in the first 20 ms after referenceTimeMs was set; from then on each call
    // shifts by one whole step.
    if (progress < 1.0)
        return;
    // The offset falls, so the window slides left over the band and the band appears to glide
    // right.
    offset -= progress * step;
    // With a band of 2000, offset 10 and step 35, the result of -25 wraps to 1975.
    if (offset < 0)
        offset = band.width() - std::abs(offset);
    emit q->animated();
}

bool SkeletonShimmerEffectPrivate::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == widget && (event->type() == QEvent::Show || event->type() == QEvent::Hide)) {
        followVisibility();
        referenceTimeMs = clockMs();
        offset = band.width();
    }
    // The base class returns false, which lets the event go on to the widget.
    return QObject::eventFilter(watched, event);
}

// The widget becomes the parent, so it must not be null and it deletes the effect with itself.
SkeletonShimmerEffect::SkeletonShimmerEffect(QWidget* widget)
    : QObject(widget)
    , d(std::make_unique<SkeletonShimmerEffectPrivate>(this, widget))
{
    widget->installEventFilter(d.get());
    // A widget that is already visible sends no Show event, so its state is read once here.
    d->followVisibility();
    d->referenceTimeMs = clockMs();
    d->offset = d->band.width();
}

SkeletonShimmerEffect::~SkeletonShimmerEffect() = default;

void SkeletonShimmerEffect::paint(QPainter& painter, const QRect& rect, double xRadius, double yRadius)
{
    if (rect.isEmpty())
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath clip;
    clip.addRoundedRect(rect, xRadius, yRadius, Qt::AbsoluteSize);
    painter.setClipPath(clip);
    painter.setPen(Qt::NoPen);

    const int bandWidth = kShimmerBandWidthFactor * rect.width();
    if (d->band.width() != bandWidth || d->band.height() != rect.height()) {
        // A new width starts the band over from the old band's end; a new height alone keeps its place.
        if (d->band.width() != bandWidth)
            d->offset = d->band.width();
        d->band = QPixmap(bandWidth, rect.height());
        d->band.fill(Qt::transparent);
        QPainter bandPainter(&d->band);
        bandPainter.setRenderHint(QPainter::Antialiasing);
        bandPainter.setPen(Qt::NoPen);
        QLinearGradient gradient = d->gradient;
        gradient.setStart(0, 0);
        gradient.setFinalStop(bandWidth, 0);
        bandPainter.fillRect(d->band.rect(), gradient);
    }

    const int offset = static_cast<int>(d->offset);
    // Near the band's end this covers only part of the rectangle: at offset 1975 of 2000 with a
    // width of 100, the 25 columns left are drawn here and the other 75 come from the band's start
    // below.
    painter.drawPixmap(rect.topLeft(), d->band, QRect(offset, 0, rect.width(), rect.height()));
    const int rest = static_cast<int>(d->band.width() - d->offset);
    if (rest < rect.width())
        painter.drawPixmap(
            QPoint(rect.x() + rest, rect.y()), d->band, QRect(0, 0, rect.width() - rest, rect.height()));
    painter.restore();
}

void SkeletonShimmerEffect::setStep(double pixels)
{
    d->step = pixels;
}

} // namespace diduda::animation
