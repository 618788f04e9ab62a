/*
 * Plays a rendered sequence of pictures in a widget. Showing, resizing or changing the animation
 * requests the frames at the widget's pixel size; until they arrive the widget paints a skeleton,
 * if enabled, or the animation's first frame. Once they are there, the shared tick calls
 * animate(), which picks the frame by elapsed time and asks for a repaint. Show, hide and window
 * activation decide whether the player is registered for that tick. Hiding or resizing drops the
 * frames, and replies overtaken by a newer request are ignored.
 */
#include "diduda/animation/AnimationPlayer.h"
#include "diduda/animation/AnimationPlayer_p.h"

#include "diduda/animation/Animation.h"
#include "diduda/animation/Clock.h"
#include "diduda/animation/SkeletonShimmerEffect.h"
#include "duzi/display/DisplayScale.h"

#include <QEvent>
#include <QPainter>

namespace diduda::animation {

AnimationPlayerPrivate::AnimationPlayerPrivate(AnimationPlayer* player)
    : lastAdvanceMs(clockMs())
    , q(player)
{
}

AnimationPlayerPrivate::~AnimationPlayerPrivate()
{
    unregisterAnimated(this);
}

AnimationPlayerPrivate* AnimationPlayerPrivate::get(AnimationPlayer* player)
{
    return player->d.get();
}

void AnimationPlayerPrivate::clearFrames()
{
    frames.clear();
    currentFrame = 0;
}

// A single picture needs no tick: it is painted once and stays.
bool AnimationPlayerPrivate::playable() const
{
    return animation && animation->frameRate() >= 0 && animation->frameCount() > 1;
}

// Safe to call after any change of state, since it acts only when the result differs from
// `playing`.
void AnimationPlayerPrivate::updatePlaying()
{
    const bool play = q->isVisible() && playable() && q->window()->isActiveWindow();
    if (play == playing)
        return;
    if (play) {
        // Restarts the time count, so the time spent hidden or inactive is not played back as a
        // jump.
        lastAdvanceMs = clockMs();
        registerAnimated(this);
    } else {
        unregisterAnimated(this);
    }
    playing = play;
}

// Does nothing while frames are held, so callers that need a new rendering call clearFrames()
// first.
void AnimationPlayerPrivate::requestFrames(const QSize& size)
{
    if (!animation || !frames.isEmpty())
        return;
    setSkeletonVisible(true);
    const QSize pixelSize = devicePixelSize(size);
    // The first show also delivers a pending resize: one rendering per animation and size is enough.
    if (pendingRequest && pendingSize == pixelSize)
        return;
    duzi::base::Reply<QVector<QPixmap>>* reply = animation->renderFrames(pixelSize);
    if (!reply)
        return;
    // The reply carries the number of its request. A later request or setAnimation() raises the
    // counter, and the older result is then dropped even if it arrives last.
    const quint64 generation = ++requestGeneration;
    pendingRequest = true;
    pendingSize = pixelSize;
    reply->subscribe(this, [this, generation](duzi::base::Reply<QVector<QPixmap>>* result) {
        if (generation != requestGeneration)
            return;
        // Cleared before the checks below, so that a result dropped because the player is hidden
        // does not block the request made at the next show.
        pendingRequest = false;
        // A hidden player holds no frames.
        if (!animation || !q->isVisible())
            return;
        if (!result->hasValue())
            return;
        frames = result->value();
        if (skeletonEnabled && skeleton)
            setSkeletonVisible(false);
        // While playing, animate() asks for the repaint; a still or paused player has no tick and
        // must ask here.
        if (!playing)
            q->update();
    });
}

void AnimationPlayerPrivate::setSkeletonVisible(bool visible)
{
    if (!skeletonEnabled)
        return;
    if (visible) {
        if (skeleton)
            return;
        skeleton = new SkeletonShimmerEffect(q);
        connect(skeleton, &SkeletonShimmerEffect::animated, q, qOverload<>(&QWidget::update));
    } else if (skeleton) {
        // Deleted on a later event-loop turn, so a call from the effect still under way can
        // finish. The pointer is cleared at once, which makes paintEvent() go over to the
        // pictures.
        skeleton->deleteLater();
        skeleton = nullptr;
    }
}

// Waits until the full set is there. Whole intervals are counted, so late ticks skip frames
// instead of slowing playback: at 25 frames per second the interval is 40 ms, and with 10 frames,
// 85 ms after frame 9 gives (9 + 2) % 10 = frame 1.
void AnimationPlayerPrivate::animate()
{
    const int frameCount = animation ? animation->frameCount() : 0;
    if (frameCount <= 0 || frames.size() < frameCount)
        return;
    const qint64 now = clockMs();
    const qint64 elapsed = now - lastAdvanceMs;
    if (elapsed < frameInterval)
        return;
    lastAdvanceMs = now;
    currentFrame = static_cast<int>((currentFrame + elapsed / frameInterval) % frameCount);
    if (!frames.isEmpty())
        q->update();
}

AnimationPlayer::AnimationPlayer(const QSize& size, QWidget* parent)
    : QWidget(parent)
    , d(std::make_unique<AnimationPlayerPrivate>(this))
{
    setFixedSize(size);
}

AnimationPlayer::~AnimationPlayer() = default;

void AnimationPlayer::setAnimation(std::shared_ptr<Animation> animation)
{
    d->clearFrames();
    d->animation = std::move(animation);
    // Frames still being rendered for the previous animation are not wanted any more.
    d->pendingRequest = false;
    ++d->requestGeneration;
    // Above 1000 frames per second the integer interval would be 0: one frame per millisecond at most.
    if (d->animation && d->animation->frameRate() > 0)
        d->frameInterval = qMax(1, 1000 / d->animation->frameRate());
    d->updatePlaying();
    if (isVisible()) {
        d->requestFrames(size());
        update();
    }
}

void AnimationPlayer::setSkeletonEnabled(bool enabled)
{
    d->skeletonEnabled = enabled;
}

void AnimationPlayer::setCurrentFrame(int index)
{
    // Checked against the animation's frame count, not the frames held, so an index can be set
    // while rendering is still under way.
    if (d->animation && index >= 0 && index < d->animation->frameCount())
        d->currentFrame = index;
}

int AnimationPlayer::currentFrame() const
{
    return d->currentFrame;
}

// Wider than playable(): an animation of one frame counts as valid too.
bool AnimationPlayer::hasValidAnimation() const
{
    return d->animation && d->animation->isValid() && d->animation->frameRate() >= 0;
}

bool AnimationPlayer::event(QEvent* event)
{
    // Activation changes come without a show or hide event, so playback is paused and resumed
    // here.
    if (event->type() == QEvent::WindowActivate || event->type() == QEvent::WindowDeactivate)
        d->updatePlaying();
    return QWidget::event(event);
}

void AnimationPlayer::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (d->skeleton) {
        d->skeleton->paint(painter, rect(), dpiScaledX(6), dpiScaledY(6));
        return;
    }
    if (!d->animation)
        return;
    // Before the frames arrive the list is empty, so the first frame stands in.
    const QPixmap pixmap = d->currentFrame < d->frames.size()
        ? d->frames.at(d->currentFrame)
        : d->animation->firstFrame(devicePixelSize(size()));
    if (pixmap.isNull() || pixmap.width() <= 0)
        return;
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Fitted to the width, top-aligned, cut at the bottom when taller than the widget.
    const double scale = static_cast<double>(width()) / pixmap.width();
    // Example: a 200 x 300 picture in a 100 x 120 widget has scale 0.5 and fitted height 150; 120
    // is shown, taken from the top 120 / 0.5 = 240 rows of the picture.
    const int fittedHeight = qRound(pixmap.height() * scale);
    const int shownHeight = qMin(height(), fittedHeight);
    painter.drawPixmap(
        QRectF(0, 0, width(), shownHeight), pixmap, QRectF(0, 0, pixmap.width(), shownHeight / scale));
}

void AnimationPlayer::resizeEvent(QResizeEvent* event)
{
    // The held frames were rendered for the old size. A hidden player waits for showEvent() to
    // request new ones.
    d->clearFrames();
    if (isVisible())
        d->requestFrames(size());
    QWidget::resizeEvent(event);
}

void AnimationPlayer::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    d->requestFrames(size());
    d->updatePlaying();
}

void AnimationPlayer::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    d->updatePlaying();
    // Frees the pictures while nothing is shown; the next show requests them again and starts from
    // frame 0.
    d->clearFrames();
}

} // namespace diduda::animation
