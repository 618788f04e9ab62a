/*
 * Paints a filled circle whose colour follows the button's state. setState looks the target up in
 * the colour table and starts the transition; the change signal schedules a repaint, and
 * paintEvent draws whatever colour has been reached.
 */
#include "diduda/DefaultRadioButtonPoint.h"

#include "diduda/DefaultRadioButtonPoint_p.h"
#include "diduda/base/Presets.h"
#include "duzi/display/DisplayScale.h"

#include <QPainter>

namespace diduda {

DefaultRadioButtonPointPrivate::DefaultRadioButtonPointPrivate(DefaultRadioButtonPoint* point)
    : q(point)
    , colors(radioButtonPointColors())
{
    // Done in the body because colors is declared after color and so is built later.
    color.setColor(colors.color(ButtonState(0, base::VisualState::Normal)));
}

DefaultRadioButtonPoint::DefaultRadioButtonPoint(QWidget* parent)
    : RadioButtonPoint(parent)
    , d(std::make_unique<DefaultRadioButtonPointPrivate>(this))
{
    setFixedSize(dpiScaledSize(QSize(12, 12)));
    connect(&d->color, &animation::Color::changed, this, qOverload<>(&QWidget::update));
}

DefaultRadioButtonPoint::~DefaultRadioButtonPoint() = default;

void DefaultRadioButtonPoint::setState(const ButtonState& state, int durationMs)
{
    d->color.animateTo(d->colors.color(state), durationMs);
}

void DefaultRadioButtonPoint::paintEvent(QPaintEvent* event)
{
    {
        // The inner scope ends this painter before the base class gets its turn, as a widget takes
        // one active painter at a time.
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(d->color.color());
        painter.drawEllipse(rect());
    }
    RadioButtonPoint::paintEvent(event);
}

} // namespace diduda
