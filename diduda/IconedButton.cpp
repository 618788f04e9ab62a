/*
 * Paints one multi-state picture as a button. State changes start an animation in the picture,
 * whose repaint notices call update(), and paintEvent() then draws it into a cached rectangle.
 * That rectangle depends on the button's size, the icon size and both offsets, so a change of any
 * of these works it out again.
 */
#include "diduda/IconedButton.h"

#include "diduda/IconedButton_p.h"

#include <QPainter>
#include <QStyle>

namespace diduda {

namespace {

constexpr int kIconedDefaultDurationMs = 200;

} // namespace

IconedButtonPrivate::IconedButtonPrivate(IconedButton* button, const QString& iconPath)
    : q(button)
    , image(iconPath)
{
}

void IconedButtonPrivate::updateIconRect()
{
    if (iconSize.isEmpty()) {
        iconRect = q->rect();
        return;
    }
    // Centred, then shifted by the offsets: in a button 40 wide, a 16 wide icon with offset 3
    // starts at 3 + (40 - 16) / 2 = 15. Painted right to left, it starts at 9.
    iconRect = QRect(horizontalOffset + (q->width() - iconSize.width()) / 2,
        verticalOffset + (q->height() - iconSize.height()) / 2, iconSize.width(), iconSize.height());
}

IconedButton::IconedButton(const QString& iconPath, QWidget* parent)
    : BaseButton(parent)
    , d(std::make_unique<IconedButtonPrivate>(this, iconPath))
{
    setFixedSize(d->image.size());
    setFocusPolicy(Qt::NoFocus);
    connect(&d->image, &base::MultiStateImage::repaintNeeded, this, qOverload<>(&QWidget::update));
    d->updateIconRect();
}

IconedButton::~IconedButton() = default;

QSize IconedButton::imageSize() const
{
    return d->image.size();
}

void IconedButton::setIconSize(const QSize& size)
{
    d->iconSize = size;
    d->updateIconRect();
    update();
}

void IconedButton::setIconHorizontalOffset(int offset)
{
    d->horizontalOffset = offset;
    d->updateIconRect();
    update();
}

void IconedButton::setIconVerticalOffset(int offset)
{
    d->verticalOffset = offset;
    d->updateIconRect();
    update();
}

void IconedButton::setAnimationDuration(int durationMs)
{
    // Zero is kept as given; only values below it fall back.
    d->duration = durationMs < 0 ? kIconedDefaultDurationMs : durationMs;
}

void IconedButton::updateState(const ButtonState& state)
{
    d->image.animateToState(state, d->duration);
}

void IconedButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The offsets are given left to right; they swap sides with the direction.
    d->image.paint(&painter, QStyle::visualRect(layoutDirection(), rect(), d->iconRect));
}

void IconedButton::resizeEvent(QResizeEvent* event)
{
    BaseButton::resizeEvent(event);
    d->updateIconRect();
}

} // namespace diduda
