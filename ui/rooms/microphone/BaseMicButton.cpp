/*
 * Paints the talk button and moves it between the colours of its states. updateState() starts two
 * colour animations, each change of a colour asks for a repaint, and paintEvent() draws the frame
 * from whatever the colours are at that moment. The picture is a child widget, so it is drawn over
 * the frame and is not part of paintEvent().
 */
#include "ui/rooms/microphone/BaseMicButton.h"
#include "ui/rooms/microphone/BaseMicButton_p.h"

#include "diduda/animation/Color.h"
#include "ui/helpers/Dpi.h"
#include "ui/widgets/SvgImage.h"

#include <QPainter>

namespace ui::rooms {

namespace {

const QString micIconFolder = QStringLiteral(":/resources/images/common/");

} // namespace

BaseMicButtonPrivate::BaseMicButtonPrivate(BaseMicButton* q)
    : q(q)
    , fillColor(new diduda::animation::Color(QColor(), this))
    , borderColor(new diduda::animation::Color(QColor(), this))
{
}

BaseMicButton::BaseMicButton(QWidget* parent)
    : diduda::FlatButton(parent)
    , d(std::make_unique<BaseMicButtonPrivate>(this))
{
    setAnimationDuration(100);
    d->icon = new widgets::SvgImage(QString(), helpers::dpiScaledSize(QSize(20, 20)), this);
    // update() is overloaded; qOverload<>() picks the form without arguments, which repaints the
    // whole button.
    connect(d->fillColor, &diduda::animation::Color::changed, this, qOverload<>(&QWidget::update));
    connect(d->borderColor, &diduda::animation::Color::changed, this, qOverload<>(&QWidget::update));
}

BaseMicButton::~BaseMicButton() = default;

void BaseMicButton::applyStateColors()
{
    d->fillColor->setColor(backgroundColors().color(state()));
    d->borderColor->setColor(borderColors().color(state()));
}

void BaseMicButton::setIconPath(const QString& path)
{
    // Levels arrive ten times a second; an unchanged picture is not fetched again.
    if (d->icon->source() != path)
        d->icon->setSource(path);
}

QString BaseMicButton::iconPath() const
{
    return d->icon->source();
}

QColor BaseMicButton::currentFillColor() const
{
    return d->fillColor->color();
}

QColor BaseMicButton::currentBorderColor() const
{
    return d->borderColor->color();
}

void BaseMicButton::updateState(const diduda::ButtonState& state)
{
    d->fillColor->animateTo(backgroundColors().color(state), animationDuration());
    d->borderColor->animateTo(borderColors().color(state), animationDuration());
}

void BaseMicButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(d->borderColor->color(), helpers::dpiScaledY(2)));
    painter.setBrush(d->fillColor->color());
    // The pen is 2 wide and centred on the outline, so half of it falls outside. Taking 1 off each
    // side keeps the whole stroke visible: unscaled, a button 100 wide gets an outline from 1 to
    // 99 and a stroke that reaches 0 and 100.
    painter.drawRoundedRect(rect().marginsRemoved(helpers::dpiScaledMargins(QMargins(1, 1, 1, 1))),
        helpers::dpiScaledXF(2.0), helpers::dpiScaledYF(2.0), Qt::AbsoluteSize);
}

void BaseMicButton::resizeEvent(QResizeEvent* event)
{
    d->icon->move((width() - d->icon->width()) / 2, (height() - d->icon->height()) / 2);
    diduda::FlatButton::resizeEvent(event);
}

// The bounds are exclusive: 0.75 still gives the second picture and 0.4 the first. A level of 0
// would give the first as well, so callers pick the picture for silence themselves.
QString iconForVoiceLevel(double level)
{
    if (level > 0.75)
        return micIconFolder + QStringLiteral("mic_button_icon_speaking_3.svg");
    if (level > 0.4)
        return micIconFolder + QStringLiteral("mic_button_icon_speaking_2.svg");
    return micIconFolder + QStringLiteral("mic_button_icon_speaking_1.svg");
}

} // namespace ui::rooms
