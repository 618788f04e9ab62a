/*
 * Puts an indicator and a label side by side and keeps both in step with the button's state. A
 * toggle sets the variant to 0 or 1, and updateState then fades the text colour and passes the
 * state to the indicator. The label follows the animated colour through its changed signal.
 */
#include "diduda/CheckBox.h"

#include "diduda/CheckBox_p.h"
#include "diduda/PlainText.h"
#include "diduda/Switcher.h"
#include "diduda/base/Presets.h"
#include "duzi/display/DisplayScale.h"
#include "duzi/display/Fonts.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QVBoxLayout>

namespace diduda {

namespace {

constexpr int kCheckBoxDefaultDurationMs = 200;
constexpr Qt::Alignment kCheckBoxLeftCentred = Qt::AlignLeft | Qt::AlignVCenter;

} // namespace

CheckBoxPrivate::CheckBoxPrivate(CheckBox* checkBox)
    : q(checkBox)
    , textColors(checkableTextColors())
{
    q->setCheckable(true);
    // Indicator and label start without a parent; setLayout below hands them to the box, which
    // then owns them.
    indicator = new Switcher();
    indicator->setFixedSize(dpiScaledSize(QSize(20, 12)));

    const QColor normal = textColors.color(ButtonState(0, base::VisualState::Normal));
    textColor.setColor(normal);
    label = new PlainText();
    label->setTextColor(normal);
    label->setFont(robotoNormalFontPt(10));
    label->setAlignment(kCheckBoxLeftCentred);

    mainLayout = new QHBoxLayout();
    mainLayout->setContentsMargins(0, 0, 0, 0);
    mainLayout->setSpacing(dpiScaledX(10));
    indicatorLayout = new QVBoxLayout();
    indicatorLayout->setContentsMargins(0, 0, 0, 0);
    indicatorLayout->setSpacing(0);
    indicatorLayout->addWidget(indicator, 0, kCheckBoxLeftCentred);
    textLayout = new QVBoxLayout();
    textLayout->setContentsMargins(dpiScaledMargins(QMargins(0, 0, 0, 1)));
    textLayout->setSpacing(0);
    textLayout->addWidget(label, 0, kCheckBoxLeftCentred);
    mainLayout->addLayout(indicatorLayout, 0);
    // The stretch of 1 gives the spare width to the text and none to the indicator.
    mainLayout->addLayout(textLayout, 1);
    q->setLayout(mainLayout);

    connect(q, &BaseButton::toggled, this, [this](bool checked) { q->setVariant(checked ? 1 : 0); });
    connect(&textColor, &animation::Color::changed, this, [this] { label->setTextColor(textColor.color()); });
}

CheckBox::CheckBox(QWidget* parent)
    : BaseButton(parent)
    , d(std::make_unique<CheckBoxPrivate>(this))
{
}

CheckBox::~CheckBox()
{
    // Layout items and signals reach into the private part: it goes first, the widgets with the box.
    d.reset();
}

void CheckBox::setText(const QString& text)
{
    d->label->setText(text);
}

QString CheckBox::text() const
{
    return d->label->text();
}

void CheckBox::setFont(const QFont& font)
{
    d->label->setFont(font);
}

QFont CheckBox::font() const
{
    return d->label->font();
}

void CheckBox::setWordWrap(bool wrap)
{
    d->label->setWordWrap(wrap);
}

// Sets the label and the animated colour together, so the colour for the present state shows at
// once, without a fade.
void CheckBox::setTextColors(const StateColors& colors)
{
    d->textColors = colors;
    const QColor color = colors.color(state());
    d->label->setTextColor(color);
    d->textColor.setColor(color);
}

void CheckBox::setTextColor(const QColor& color)
{
    d->textColors.setColors(0, color, color, color, color);
    d->textColors.setColors(1, color, color, color, color);
    d->label->setTextColor(color);
    d->textColor.setColor(color);
}

void CheckBox::setAnimationDuration(int durationMs)
{
    // For example -1 gives 200, while 0 is kept as 0.
    d->animationDuration = durationMs < 0 ? kCheckBoxDefaultDurationMs : durationMs;
}

int CheckBox::animationDuration() const
{
    return d->animationDuration;
}

void CheckBox::setSpacing(int spacing)
{
    d->mainLayout->setSpacing(spacing);
}

void CheckBox::setIndicator(StateIndicator* indicator)
{
    // The same indicator must be turned away here, or it would be deleted and then added again.
    if (!indicator || indicator == d->indicator)
        return;
    delete d->indicator;
    d->indicator = indicator;
    // A replacement starts left-centred, so setIndicatorAlignment has to be called after this.
    d->indicatorLayout->addWidget(indicator, 0, kCheckBoxLeftCentred);
    // The new indicator starts from the box's state, checked or not.
    indicator->setState(state(), 0);
}

void CheckBox::setIndicatorAlignment(Qt::Alignment alignment)
{
    d->indicatorLayout->setAlignment(d->indicator, alignment);
}

void CheckBox::setContentsMargins(const QMargins& margins)
{
    d->indicatorLayout->setContentsMargins(margins);
}

void CheckBox::setTextAlignment(Qt::Alignment alignment)
{
    d->textLayout->setAlignment(d->label, alignment);
}

void CheckBox::setTextContentsMargins(const QMargins& margins)
{
    d->textLayout->setContentsMargins(margins);
}

// Leaves out the label's width, so a long text does not stop the box from shrinking. At a scale of
// 1, a 20 x 12 indicator and a label 16 high give 28 x 16.
QSize CheckBox::minimumSizeHint() const
{
    return QSize(
        d->indicator->width() + dpiScaledX(8), qMax(d->indicator->height(), d->label->sizeHint().height()));
}

void CheckBox::updateState(const ButtonState& state)
{
    // The private part is still being built when its constructor calls setCheckable, and is gone
    // again during destruction; a state change at either time has nothing to update.
    if (!d)
        return;
    d->textColor.animateTo(d->textColors.color(state), d->animationDuration);
    d->indicator->setState(state, d->animationDuration);
}

void CheckBox::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Space) {
        click();
        return;
    }
    // Goes past BaseButton's own key handling, straight to QWidget.
    QWidget::keyPressEvent(event);
}

} // namespace diduda
