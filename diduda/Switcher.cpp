/*
 * Draws an on/off switch and animates it between its two ends. setState turns a state into a
 * target position and two target colours; the animated values in SwitcherPrivate then ask for a
 * repaint as they change, and paintEvent derives the picture from them and the widget's current
 * size. No track or knob rectangle is stored, so the owner may resize the switch at any time.
 */
#include "diduda/Switcher.h"

#include "diduda/Switcher_p.h"
#include "diduda/base/Presets.h"
#include "duzi/display/DisplayScale.h"

#include <QPainter>

namespace diduda {

namespace {

constexpr qreal kSwitcherKnobInset = 1.25;

struct SwitcherUnits
{
    qreal sx;
    qreal sy;
    qreal t;
};

// Scaled on the first call and kept for the rest of the process, shared by all switches.
const SwitcherUnits& switcherUnits()
{
    static const SwitcherUnits units { qreal(dpiScaledX(1)), qreal(dpiScaledY(1)), qreal(dpiScaledX(2)) };
    return units;
}

} // namespace

SwitcherPrivate::SwitcherPrivate(Switcher* switcher)
    : q(switcher)
    , knobInsetX(dpiScaledX(1))
    , knobInsetY(dpiScaledY(1))
    , trackColors(switcherTrackColors())
    , knobColors(switcherKnobColors())
{
}

Switcher::Switcher(QWidget* parent)
    : StateIndicator(parent)
    , d(std::make_unique<SwitcherPrivate>(this))
{
    // Replaces the scaled insets SwitcherPrivate starts with.
    d->knobInsetX = kSwitcherKnobInset;
    d->knobInsetY = kSwitcherKnobInset;
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // Variant 0 agrees with position 0.0 and lastVariant 0, so a switch painted before its first
    // setState already shows a complete off state.
    const ButtonState normal(0, base::VisualState::Normal);
    d->trackColor.setColor(d->trackColors.color(normal));
    d->knobColor.setColor(d->knobColors.color(normal));
    connect(&d->position, &animation::Number::valueChanged, this, qOverload<>(&QWidget::update));
    connect(&d->trackColor, &animation::Color::changed, this, qOverload<>(&QWidget::update));
    // Tables whose knob changes colour while the track does not still repaint.
    connect(&d->knobColor, &animation::Color::changed, this, qOverload<>(&QWidget::update));
    update();
}

Switcher::~Switcher() = default;

void Switcher::setState(const ButtonState& state, int durationMs)
{
    const int variant = state.variant();
    // When only the visual state changes, a slide in progress is left alone and just the colours
    // are retargeted.
    if (variant != d->lastVariant) {
        const double target = variant != 0 ? 1.0 : 0.0;
        if (durationMs <= 0)
            d->position.setValue(target);
        else
            d->position.animateTo(target, durationMs);
        d->lastVariant = variant;
    }
    d->trackColor.animateTo(d->trackColors.color(state), durationMs);
    d->knobColor.animateTo(d->knobColors.color(state), durationMs);
}

void Switcher::setTrackColors(const StateColors& colors)
{
    d->trackColors = colors;
}

StateColors Switcher::trackColors() const
{
    return d->trackColors;
}

void Switcher::setKnobColors(const StateColors& colors)
{
    d->knobColors = colors;
}

StateColors Switcher::knobColors() const
{
    return d->knobColors;
}

void Switcher::setKnobInsets(qreal x, qreal y)
{
    d->knobInsetX = x;
    d->knobInsetY = y;
    update();
}

void Switcher::setKnobWidth(qreal width)
{
    d->knobWidth = width;
    update();
}

void Switcher::setShadowVisible(bool visible)
{
    d->shadowVisible = visible;
}

bool Switcher::isShadowVisible() const
{
    return d->shadowVisible;
}

void Switcher::paintEvent(QPaintEvent*)
{
    const SwitcherUnits& u = switcherUnits();
    const qreal H = height();
    const qreal W = width();
    const qreal r = H / 2;

    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(d->trackColor.color());
    painter.drawRoundedRect(QRectF(0, 0, W, H), r, r);

    if (d->shadowVisible) {
        painter.setPen(QColor(0, 0, 0, 55));
        painter.drawLine(QPointF(int(r), 0), QPointF(int(W - r), 0));
        painter.setPen(QColor(0, 0, 0, 30));
        // Angles count in sixteenths of a degree from three o'clock: this is the top left quarter,
        // the next one the top right.
        painter.drawArc(QRect(0, 0, int(2 * r), int(H)), 90 * 16, 90 * 16);
        painter.drawArc(QRect(int(W - 2 * r), 0, int(2 * r), int(H)), 0, 90 * 16);
        painter.setPen(Qt::NoPen);
    }

    // With W 36, H 20, inset 1.25 and knobWidth 24, r is 10, circle 17.5 and stretch 6.5, so x
    // runs from 10 to 19.5. The right cap's centre then ends at 26, which is W - r, the same place
    // a round knob reaches.
    const qreal circle = 2 * (r - d->knobInsetX);
    const qreal stretch = circle > d->knobWidth ? 0 : d->knobWidth - circle;
    const qreal x = r + d->position.value() * (W - stretch - 2 * r);
    const qreal rx = r - d->knobInsetX;
    const qreal ry = r - d->knobInsetY;

    if (d->shadowVisible) {
        painter.setBrush(QColor(0, 0, 0, 30));
        painter.drawEllipse(QPointF(x, r), rx, ry);
        painter.drawRect(QRectF(x, 2 * u.sy, stretch, H - u.t));
        painter.drawEllipse(QPointF(x + stretch + u.sx, r + u.sy), rx, ry);
    }
    painter.setBrush(d->knobColor.color());
    painter.drawEllipse(QPointF(x, r), rx, ry);
    painter.drawRect(QRectF(x, u.sy, stretch, H - u.t));
    painter.drawEllipse(QPointF(x + stretch, r), rx, ry);
}

} // namespace diduda
