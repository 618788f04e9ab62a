/*
 * Draws a two-gradient background whose lower part has a sine edge, and changes that edge over
 * time. The shared animation clock, or advance(), calls animate(), which moves the phase and
 * height of the wave at most once per 100 ms and emits animated(); paint() reads the two values
 * and changes nothing. Registration with the clock lasts as long as the private object, so there
 * is no separate start or stop.
 */
#include "ui/animation/WaveAnimation.h"

#include "diduda/animation/BaseAnimated.h"
#include "ui/helpers/Dpi.h"

#include <QElapsedTimer>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace ui::animation {

class WaveAnimationPrivate : public diduda::animation::BaseAnimated
{
public:
    explicit WaveAnimationPrivate(WaveAnimation* q)
        : q(q)
    {
        lastTick = clock();
        diduda::animation::registerAnimated(this);
    }
    ~WaveAnimationPrivate() override { diduda::animation::unregisterAnimated(this); }

    void animate() override
    {
        const qint64 now = clock();
        // A late tick still moves one step; the time beyond 100 ms is not made up.
        const double ratio = std::min(1.0, double(now - lastTick) / double(tickMs));
        if (ratio < 1.0)
            return;
        phase += step;
        lastTick = now;
        // At scale 1 the amplitude climbs by 0.4 a tick, reaches 20 after about 50 ticks and falls
        // back the same way. The limits are tested before the change, so it can pass either by
        // less than one step.
        const double maximum = double(ui::helpers::dpiScaledY(20));
        if (amplitude >= maximum)
            growing = false;
        else if (amplitude <= 0.0)
            growing = true;
        amplitude += growing ? 4 * step : -4 * step;
        emit q->animated();
    }

    WaveAnimation* q;
    // Monotonic: a wall clock set back would stop the wave for as long as it went back.
    std::function<qint64()> clock = [] {
        static QElapsedTimer started = [] {
            QElapsedTimer t;
            t.start();
            return t;
        }();
        return started.elapsed();
    };
    qint64 lastTick = 0;
    int tickMs = 100;
    double phase = double(ui::helpers::dpiScaledX(6));
    bool growing = true;
    double amplitude = 0.0;
    double step = 0.1;
    double baseAmplitude = double(ui::helpers::dpiScaledY(15));
};

WaveAnimation::WaveAnimation(QObject* parent)
    : QObject(parent)
    , d(std::make_unique<WaveAnimationPrivate>(this))
{
}

WaveAnimation::~WaveAnimation() = default;

double WaveAnimation::phase() const
{
    return d->phase;
}

double WaveAnimation::amplitude() const
{
    return d->amplitude;
}

void WaveAnimation::setClock(std::function<qint64()> clock)
{
    d->clock = std::move(clock);
    // Readings of two clocks cannot be compared, so the last tick is taken anew. An empty function
    // would throw here.
    d->lastTick = d->clock();
}

void WaveAnimation::advance()
{
    d->animate();
}

void WaveAnimation::paint(QWidget* widget) const
{
    if (!widget)
        return;
    QPainter painter(widget);
    const QRect rect = widget->rect();
    const int width = widget->width();
    const int height = widget->height();
    const double top = double(ui::helpers::dpiScaledY(270));
    const double swing = d->amplitude + d->baseAmplitude;
    // Antialiasing costs by edge and by area, so only the strip the crest moves in is drawn
    // smooth, its sine as a few cubic pieces (Hermite, under a twentieth of a pixel off); the
    // band below it is one plain rectangle meeting the strip on a whole pixel row, and the
    // background is painted only above that row.
    const int below = std::max(0, std::min(height, int(std::ceil(top + swing))));
    // Spans the full height though only the top is filled, so the colours do not depend on where
    // the wave stands.
    QLinearGradient background(rect.topRight(), rect.bottomRight());
    background.setColorAt(0, QColor(QStringLiteral("#074465")));
    background.setColorAt(0.61, QColor(QStringLiteral("#03314F")));
    background.setColorAt(1, QColor(QStringLiteral("#11A8FD")));
    painter.fillRect(QRect(0, 0, width, below), background);

    // Gives a wave about 400 pixels long; 0.1 more phase a tick moves it about 6.4 pixels to the
    // left.
    const double k = 0.015700000000000002;
    const auto waveY = [&](double x) { return top + std::sin(k * x + d->phase) * swing; };
    const auto slope = [&](double x) { return std::cos(k * x + d->phase) * swing * k; };
    QLinearGradient band(rect.topRight(), rect.bottomRight());
    band.setColorAt(0, QColor(QStringLiteral("#1B4560")));
    band.setColorAt(1, QColor(QStringLiteral("#193C54")));
    painter.setPen(Qt::NoPen);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath crest(QPointF(0, below));
    crest.lineTo(0, waveY(0));
    // A width of 820 gives 17 pieces of about 48 pixels; the minimum of one keeps a width of 0
    // from dividing by zero.
    const int pieces = std::max(1, int(std::ceil(width / 50.0)));
    const double piece = double(width) / pieces;
    for (int i = 0; i < pieces; ++i) {
        const double x0 = i * piece;
        const double x1 = i + 1 == pieces ? double(width) : x0 + piece;
        const double third = (x1 - x0) / 3;
        // The inner points lie a third of a piece along the tangent at each end, so neighbouring
        // pieces meet without a kink.
        crest.cubicTo(QPointF(x0 + third, waveY(x0) + third * slope(x0)),
            QPointF(x1 - third, waveY(x1) - third * slope(x1)), QPointF(x1, waveY(x1)));
    }
    crest.lineTo(width, below);
    painter.fillPath(crest, band);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(QRect(0, below, width, height - below), band);
}

} // namespace ui::animation
