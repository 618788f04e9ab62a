#include "diduda/RadioButton.h"

#include "diduda/DefaultRadioButtonPoint.h"
#include "diduda/PlainText.h"
#include "diduda/RadioButton_p.h"
#include "diduda/base/Presets.h"
#include "duzi/display/DisplayScale.h"
#include "duzi/display/Fonts.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace diduda {

namespace {

constexpr int kRadioDefaultDurationMs = 200;
constexpr Qt::Alignment kRadioLeftCentred = Qt::AlignLeft | Qt::AlignVCenter;

} // namespace

RadioButtonPrivate::RadioButtonPrivate(RadioButton* button)
    : q(button)
    , textColors(checkableTextColors())
{
    q->setCheckable(true);
    indicator = new DefaultRadioButtonPoint();
    textColor.setColor(textColors.color(ButtonState(0, base::VisualState::Normal)));
    label = new PlainText();
    label->setTextColor(textColor.color());
    label->setFont(robotoNormalFontPt(10));
    label->setAlignment(kRadioLeftCentred);

    textLayout = new QVBoxLayout();
    textLayout->setContentsMargins(dpiScaledMargins(QMargins(0, 0, 0, 1)));
    textLayout->setSpacing(0);
    textLayout->addWidget(label, 0, Qt::AlignVCenter);
    mainLayout = new QHBoxLayout();
    mainLayout->setContentsMargins(0, 0, 0, 0);
    mainLayout->setSpacing(dpiScaledX(10));
    mainLayout->addWidget(indicator, 0, kRadioLeftCentred);
    mainLayout->addLayout(textLayout, 0);
    mainLayout->addStretch();
    q->setLayout(mainLayout);

    connect(q, &BaseButton::toggled, this, [this](bool checked) { q->setVariant(checked ? 1 : 0); });
    connect(&textColor, &animation::Color::changed, this, [this] { label->setTextColor(textColor.color()); });
}

RadioButton::RadioButton(QWidget* parent)
    : BaseButton(parent)
    , d(std::make_unique<RadioButtonPrivate>(this))
{
}

RadioButton::~RadioButton()
{
    d.reset();
}

void RadioButton::setText(const QString& text)
{
    d->label->setText(text);
}

QString RadioButton::text() const
{
    return d->label->text();
}

void RadioButton::setFont(const QFont& font)
{
    d->label->setFont(font);
}

QFont RadioButton::font() const
{
    return d->label->font();
}

void RadioButton::setTextColor(const QColor& color)
{
    d->textColors.setColors(0, color, color, color, color);
    d->textColors.setColors(1, color, color, color, color);
    d->label->setTextColor(color);
}

void RadioButton::setAnimationDuration(int durationMs)
{
    d->animationDuration = durationMs < 0 ? kRadioDefaultDurationMs : durationMs;
}

int RadioButton::animationDuration() const
{
    return d->animationDuration;
}

void RadioButton::setIndicator(RadioButtonPoint* indicator)
{
    if (!indicator || indicator == d->indicator)
        return;
    delete d->indicator;
    d->indicator = indicator;
    d->mainLayout->insertWidget(0, indicator, 0, kRadioLeftCentred);
    // The new point starts from the button's state, checked or not.
    indicator->setState(state(), 0);
}

void RadioButton::setSpacing(int spacing)
{
    d->mainLayout->setSpacing(spacing);
}

void RadioButton::setTextContentsMargins(const QMargins& margins)
{
    d->textLayout->setContentsMargins(margins);
}

QMargins RadioButton::textContentsMargins() const
{
    return d->textLayout->contentsMargins();
}

void RadioButton::updateState(const ButtonState& state)
{
    if (!d)
        return;
    d->textColor.animateTo(d->textColors.color(state), d->animationDuration);
    d->indicator->setState(state, d->animationDuration);
}

} // namespace diduda
