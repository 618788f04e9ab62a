/*
 * Builds the check boxes and radio buttons of the settings pages, ready styled, so that callers
 * get plain diduda types and the radio subclasses stay private here. A radio row paints its own
 * rounded background and leaves the rest to the base class. On a state change the background fades
 * to its new colour, and each step of the fade repaints the row.
 */
#include "ui/settings/SettingsControls.h"

#include "diduda/CheckBox.h"
#include "diduda/RadioButton.h"
#include "diduda/RadioButtonPoint.h"
#include "diduda/animation/Color.h"
#include "diduda/base/StateColors.h"
#include "duzi/display/Fonts.h"
#include "ui/controls/FancySwitcher.h"
#include "ui/helpers/Dpi.h"

#include <QPainter>

namespace ui::settings {

namespace {

const QColor kRadioLight(0xF3, 0xF5, 0xF6);
const QColor kRadioMid(0xE7, 0xE9, 0xE9);
const QColor kRadioDark(0xDB, 0xDD, 0xDE);
// The colour of kSettingsText at half opacity: 26, 29, 31 equal 0x1A, 0x1D, 0x1F.
const QColor kPointOff(26, 29, 31, 127);
const QColor kPointOn(0x18, 0x95, 0xD2);
const QColor kSettingsText(0x1A, 0x1D, 0x1F);

// A ring that gets a dot when checked; it changes colour at once and shows it when the row repaints.
class SettingsRadioButtonPoint : public diduda::RadioButtonPoint
{
public:
    SettingsRadioButtonPoint() { setFixedSize(helpers::dpiScaledSize(QSize(20, 20))); }

    void setState(const diduda::ButtonState& state, int) override
    {
        checked = state.variant() == 1;
        color = checked ? kPointOn : kPointOff;
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(color, helpers::dpiScaledXF(2)));
        painter.setBrush(Qt::NoBrush);
        // A pen is centred on its path, so the inset of 1 keeps a ring 2 wide inside the widget at
        // scale 1.
        painter.drawEllipse(QRectF(rect()).adjusted(1, 1, -1, -1));
        if (checked) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(color);
            // A quarter of the width makes the dot half as wide as the widget: radius 5 in 20 at
            // scale 1.
            const qreal radius = width() * 0.25;
            painter.drawEllipse(QRectF(rect()).center(), radius, radius);
        }
    }

private:
    QColor color = kPointOff;
    bool checked = false;
};

class SettingsRadioButton : public diduda::RadioButton
{
public:
    SettingsRadioButton(QWidget* parent)
        : diduda::RadioButton(parent)
        , background(new diduda::animation::Color(QColor(), this))
    {
        setFixedHeight(helpers::dpiScaledY(44));
        setCursor(Qt::PointingHandCursor);
        QWidget::setContentsMargins(helpers::dpiScaledMargins(QMargins(12, 0, 20, 0)));
        setAnimationDuration(100);
        setTextColor(kSettingsText);
        setFont(robotoNormalFontPx(helpers::dpiScaledY(16)));
        setIndicator(new SettingsRadioButtonPoint());
        // Variant 0 is unchecked and 1 checked, as the point reads them. The two run in opposite
        // directions between light and dark and share the middle tone; the fourth colour, for
        // disabled, repeats the first.
        backgroundColors.setColors(0, kRadioLight, kRadioMid, kRadioDark, kRadioLight);
        backgroundColors.setColors(1, kRadioDark, kRadioMid, kRadioLight, kRadioDark);
        // Set directly, not animated, so the first paint already has the right colour instead of
        // the invalid QColor() given above.
        background->setColor(backgroundColors.color(state()));
        connect(background, &diduda::animation::Color::changed, this, qOverload<>(&QWidget::update));
    }

    void updateState(const diduda::ButtonState& state) override
    {
        background->animateTo(backgroundColors.color(state), 100);
        diduda::RadioButton::updateState(state);
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        {
            // The inner scope ends this painter before the base class paints, as Qt allows only
            // one active painter on a widget.
            QPainter painter(this);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(Qt::NoPen);
            painter.setBrush(background->color());
            painter.drawRoundedRect(QRectF(rect()), helpers::dpiScaledXF(4), helpers::dpiScaledYF(4));
        }
        diduda::RadioButton::paintEvent(event);
    }

private:
    diduda::animation::Color* background;
    diduda::StateColors backgroundColors;
};

} // namespace

diduda::CheckBox* createSettingsCheckBox(QWidget* parent)
{
    auto* box = new diduda::CheckBox(parent);
    box->setIndicator(controls::createFancySwitcher());
    diduda::StateColors text;
    const QColor disabled(26, 29, 31, 89);
    // Both variants get the same colours, so on or off shows in the switcher alone; only disabling
    // fades the text.
    text.setColors(0, kSettingsText, kSettingsText, kSettingsText, disabled);
    text.setColors(1, kSettingsText, kSettingsText, kSettingsText, disabled);
    box->setTextColors(text);
    box->setFont(robotoNormalFontPx(helpers::dpiScaledY(16)));
    box->setWordWrap(true);
    box->setMinimumHeight(helpers::dpiScaledY(24));
    // Under the right-to-left direction set below, Qt takes AlignRight to mean the left edge, so
    // the two settings have to be changed together.
    box->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    box->setTextContentsMargins(helpers::dpiScaledMargins(QMargins(0, 2, 0, 2)));
    box->setLayoutDirection(Qt::RightToLeft);
    box->setCursor(Qt::PointingHandCursor);
    // Every row of a page is reached with Tab and switched with Space.
    box->setFocusPolicy(Qt::TabFocus);
    return box;
}

diduda::RadioButton* createSettingsRadioButton(QWidget* parent)
{
    auto* radio = new SettingsRadioButton(parent);
    // TabFocus leaves out focus by click, so a mouse click doesn't move the focus here.
    radio->setFocusPolicy(Qt::TabFocus);
    return radio;
}

} // namespace ui::settings
