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
        const double ratio = std::min(1.0, double(now - lastTick) / double(tickMs));
        if (ratio < 1.0)
            return;
        phase += step;
        lastTick = now;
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
    painter.setRenderHint(QPainter::Antialiasing);
    const QRect rect = widget->rect();
    QLinearGradient background(rect.topRight(), rect.bottomRight());
    background.setColorAt(0, QColor(QStringLiteral("#074465")));
    background.setColorAt(0.61, QColor(QStringLiteral("#03314F")));
    background.setColorAt(1, QColor(QStringLiteral("#11A8FD")));
    painter.fillRect(rect, background);

    const int width = widget->width();
    const int height = widget->height();
    const double top = double(ui::helpers::dpiScaledY(270));
    const double swing = d->amplitude + d->baseAmplitude;
    QPainterPath wave(QPointF(0, height));
    for (int x = 0; x <= width; ++x)
        wave.lineTo(x, top + std::sin(0.015700000000000002 * x + d->phase) * swing);
    wave.lineTo(width, height);
    QLinearGradient band(rect.topRight(), rect.bottomRight());
    band.setColorAt(0, QColor(QStringLiteral("#1B4560")));
    band.setColorAt(1, QColor(QStringLiteral("#193C54")));
    painter.setPen(Qt::NoPen);
    painter.fillPath(wave, band);
}

} // namespace ui::animation
