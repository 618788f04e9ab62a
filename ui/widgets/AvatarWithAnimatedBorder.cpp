/*
 * Paints a border disc and, while animating, a translucent ring around a centred child picture.
 * startAnimation() registers the private object for ticks, and animate() turns the elapsed time
 * into a ring radius that alternates between growing and shrinking phases. stopAnimation() only
 * sets a flag, which animate() acts on when a shrinking phase ends, so the ring does not vanish in
 * mid-pulse. Clicks come from an event filter on the picture, and hovering darkens the shadow,
 * which is painted only while no pulse runs.
 */
#include "ui/widgets/AvatarWithAnimatedBorder.h"

#include "diduda/animation/BaseAnimated.h"
#include "diduda/animation/Clock.h"
#include "diduda/base/DropShadow.h"
#include "ui/helpers/Dpi.h"
#include "ui/widgets/PixmapWidget.h"

#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

namespace ui::rooms {

using helpers::dpiScaledX;
using helpers::dpiScaledY;

class AvatarWithAnimatedBorderPrivate : public QObject, public diduda::animation::BaseAnimated
{
public:
    void animate() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    // Least time in milliseconds between handled ticks; earlier calls of animate() return at once.
    int tickInterval = 100;
    int phaseDuration = 250;
    bool growing = true;
    int ringRadius = 0;
    // On the animation clock, which a wall-clock change never moves.
    qint64 phaseStartMs = 0;
    qint64 lastTickMs = 0;
    diduda::base::DropShadow shadow;
    int userId = 0;
    bool animating = false;
    // Unscaled, like pulseAmplitude: scaling is applied when the picture is sized and when the
    // ring is painted.
    int avatarSize = 46;
    int pulseAmplitude = 5;
    bool borderVisible = true;
    bool hoverShadow = true;
    bool stopRequested = false;
    widgets::PixmapWidget* picture = nullptr;
    AvatarWithAnimatedBorder* q = nullptr;
};

// The radius follows elapsed time, not the number of ticks. With the default sizes the base is 46
// / 2 + 2 = 25 and the radius moves between 25 and 30; a tick 100 ms into a growing phase of 250
// ms gives 25 + 5 * 0.4 = 27.
void AvatarWithAnimatedBorderPrivate::animate()
{
    const qint64 now = diduda::animation::clockMs();
    if (now - lastTickMs < tickInterval)
        return;
    lastTickMs = now;
    // The cap keeps a late tick from pushing the radius out of its range: with ticks handled at
    // 100, 200 and 300 ms, the last one would otherwise give a progress of 1.2.
    const qreal progress = qMin<qreal>(1.0, qreal(now - phaseStartMs) / phaseDuration);
    const int base = avatarSize / 2 + 2;
    ringRadius = int(growing ? base + pulseAmplitude * progress : base + pulseAmplitude - pulseAmplitude * progress);
    if (progress >= 1.0) {
        // A stop takes effect only here, with the ring back at its base radius. The fields are
        // reset so that the next startAnimation() begins with a growing phase.
        if (!growing && stopRequested) {
            diduda::animation::unregisterAnimated(this);
            animating = false;
            stopRequested = false;
            ringRadius = 0;
            growing = true;
            q->update();
            return;
        }
        // The next phase counts from this tick, not from the moment the last one was due to end,
        // so a late tick does not shorten it.
        phaseStartMs = now;
        growing = !growing;
    }
    q->update();
}

bool AvatarWithAnimatedBorderPrivate::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == picture && event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
        emit q->clicked(userId);
    // False lets the picture handle the event as well.
    return false;
}

AvatarWithAnimatedBorder::AvatarWithAnimatedBorder(QWidget* parent, const QPixmap& picture, int userId)
    : QWidget(parent)
    , d(std::make_unique<AvatarWithAnimatedBorderPrivate>())
{
    d->q = this;
    d->userId = userId;
    d->shadow.setColor(QColor(0, 0, 0, 38));
    d->shadow.setSize(13);
    d->shadow.setCornerRadius(dpiScaledY(8));
    d->picture = new widgets::PixmapWidget(this);
    d->picture->setContentsMargins(QMargins());
    d->picture->setFixedSize(helpers::dpiScaledSize(QSize(d->avatarSize, d->avatarSize)));
    // Mouse events over the picture go to that child first, so the click is caught there.
    d->picture->installEventFilter(d.get());
    d->picture->setPixmap(picture);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(QMargins());
    layout->setSpacing(0);
    layout->addWidget(d->picture, 0, Qt::AlignCenter);
    setMinimumSize(dpiScaledX(60), dpiScaledY(60));
}

AvatarWithAnimatedBorder::~AvatarWithAnimatedBorder()
{
    // Has to happen before `d` is destroyed, or the animation side could call animate() on a
    // deleted object. It is done whether or not a pulse is running.
    diduda::animation::unregisterAnimated(d.get());
}

widgets::PixmapWidget* AvatarWithAnimatedBorder::pictureWidget() const
{
    return d->picture;
}

void AvatarWithAnimatedBorder::setAvatarSize(int size)
{
    d->avatarSize = size;
    d->picture->setFixedSize(helpers::dpiScaledSize(QSize(size, size)));
    update();
}

void AvatarWithAnimatedBorder::setPulseAmplitude(int amplitude)
{
    d->pulseAmplitude = amplitude;
    update();
}

void AvatarWithAnimatedBorder::setBorderVisible(bool visible)
{
    d->borderVisible = visible;
    update();
}

void AvatarWithAnimatedBorder::setHoverShadowEnabled(bool enabled)
{
    d->hoverShadow = enabled;
}

void AvatarWithAnimatedBorder::startAnimation()
{
    // Cleared ahead of the early return; placed after it, a restart during a pending stop would
    // still let the pulse end.
    d->stopRequested = false;
    if (d->animating)
        return;
    d->animating = true;
    d->phaseStartMs = diduda::animation::clockMs();
    // Counts the start as a tick, so the first radius is computed no sooner than tickInterval
    // later.
    d->lastTickMs = d->phaseStartMs;
    diduda::animation::registerAnimated(d.get());
}

void AvatarWithAnimatedBorder::stopAnimation()
{
    if (d->animating)
        d->stopRequested = true;
}

bool AvatarWithAnimatedBorder::isAnimating() const
{
    return d->animating;
}

int AvatarWithAnimatedBorder::ringRadius() const
{
    return d->ringRadius;
}

void AvatarWithAnimatedBorder::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const QRect pictureRect = d->picture->geometry();
    const QPointF centre(pictureRect.x() + pictureRect.width() / 2.0, pictureRect.y() + pictureRect.height() / 2.0);
    const QColor green(107, 218, 58);
    if (!d->animating) {
        painter.setBrush(Qt::transparent);
        d->shadow.paint(&painter, pictureRect.marginsAdded(helpers::dpiScaledMargins(QMargins(11, 11, 11, 11))));
    } else {
        painter.save();
        painter.setOpacity(0.4);
        painter.setBrush(green);
        painter.drawEllipse(centre, dpiScaledX(d->ringRadius), dpiScaledY(d->ringRadius));
        painter.restore();
    }
    // While animating the disc is green even if the border is switched off. It is painted over the
    // ring, and for a picture of 46 at scale 1 its radius is 23 + 2 = 25, the ring's base radius,
    // so only the part of the pulse beyond that is seen.
    const QColor disc = d->animating ? green : d->borderVisible ? QColor(Qt::white) : QColor(Qt::transparent);
    painter.setBrush(disc);
    painter.drawEllipse(
        centre, pictureRect.width() / 2.0 + dpiScaledX(2), pictureRect.height() / 2.0 + dpiScaledY(2));
}

void AvatarWithAnimatedBorder::enterEvent(QEvent* event)
{
    if (!d->hoverShadow)
        return;
    d->shadow.setColor(QColor(0, 0, 0, 90));
    update();
    QWidget::enterEvent(event);
}

void AvatarWithAnimatedBorder::leaveEvent(QEvent* event)
{
    if (!d->hoverShadow)
        return;
    d->shadow.setColor(QColor(0, 0, 0, 38));
    update();
    QWidget::leaveEvent(event);
}

} // namespace ui::rooms
