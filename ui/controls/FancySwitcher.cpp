#include "ui/controls/FancySwitcher.h"

#include "diduda/StateIndicator.h"
#include "diduda/animation/Color.h"
#include "diduda/animation/Number.h"
#include "diduda/base/StateColors.h"
#include "ui/helpers/Dpi.h"

#include <QPainter>

namespace ui::controls {

namespace {

// A knob sliding along a track: left and grey when off, right and blue when on.
class FancySwitcher : public diduda::StateIndicator
{
public:
    FancySwitcher()
        : knobPosition(new diduda::animation::Number(0, this))
        , trackColor(new diduda::animation::Color(QColor(), this))
        , knobColor(new diduda::animation::Color(QColor(), this))
    {
        setObjectName(QStringLiteral("FancySwitcher"));
        setFixedSize(helpers::dpiScaledSize(QSize(42, 24)));
        trackColors.setColors(0, QColor(QStringLiteral("#D1D2D2")), QColor(QStringLiteral("#D1D2D2")),
            QColor(QStringLiteral("#D1D2D2")), QColor(QStringLiteral("#EFEFEF")));
        trackColors.setColors(1, QColor(QStringLiteral("#8CCAE9")), QColor(QStringLiteral("#8CCAE9")),
            QColor(QStringLiteral("#8CCAE9")), QColor(QStringLiteral("#EFEFEF")));
        knobColors.setColors(0, QColor(QStringLiteral("#F1F1F1")), QColor(QStringLiteral("#F1F1F1")),
            QColor(QStringLiteral("#F1F1F1")), QColor(QStringLiteral("#FAFAFA")));
        knobColors.setColors(1, QColor(QStringLiteral("#1895D2")), QColor(QStringLiteral("#1895D2")),
            QColor(QStringLiteral("#1895D2")), QColor(QStringLiteral("#FAFAFA")));
        trackColor->setColor(trackColors.color(diduda::ButtonState()));
        knobColor->setColor(knobColors.color(diduda::ButtonState()));
        connect(knobPosition, &diduda::animation::Number::valueChanged, this, qOverload<>(&QWidget::update));
        connect(trackColor, &diduda::animation::Color::changed, this, qOverload<>(&QWidget::update));
        connect(knobColor, &diduda::animation::Color::changed, this, qOverload<>(&QWidget::update));
    }

    void setState(const diduda::ButtonState& state, int durationMs) override
    {
        if (state.variant() != lastVariant) {
            if (durationMs <= 0)
                knobPosition->setValue(state.variant());
            else
                knobPosition->animateTo(state.variant(), durationMs);
            lastVariant = state.variant();
        }
        disabledLook = state.mode() == diduda::base::VisualState::Disabled;
        trackColor->animateTo(trackColors.color(state), durationMs);
        knobColor->animateTo(knobColors.color(state), durationMs);
        update();
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(trackColor->color());
        painter.drawRoundedRect(
            QRectF(rect().marginsRemoved(helpers::dpiScaledMargins(QMargins(4, 5, 4, 5)))),
            helpers::dpiScaledXF(7), helpers::dpiScaledYF(8));
        const double kw = helpers::dpiScaledXF(20);
        const double kh = helpers::dpiScaledYF(20);
        const double m = helpers::dpiScaledXF(1.0);
        const double x = knobPosition->value() * (width() - kw - 2 * m) + m;
        const double y = (height() - kh) * 0.5;
        const double s = helpers::dpiScaledXF(0.5);
        const double dy = helpers::dpiScaledYF(1.2);
        painter.setBrush(disabledLook ? QColor(0, 0, 0, 17) : QColor(0, 0, 0, 43));
        painter.drawEllipse(QRectF(x - s, y + dy, kw + 2 * s, kh));
        painter.setBrush(knobColor->color());
        painter.drawEllipse(QRectF(x, y, kw, kh));
        diduda::StateIndicator::paintEvent(event);
    }

private:
    diduda::animation::Number* knobPosition;
    diduda::animation::Color* trackColor;
    diduda::animation::Color* knobColor;
    diduda::StateColors trackColors;
    diduda::StateColors knobColors;
    int lastVariant = 0;
    bool disabledLook = false;
};

} // namespace

diduda::StateIndicator* createFancySwitcher()
{
    return new FancySwitcher();
}

} // namespace ui::controls
