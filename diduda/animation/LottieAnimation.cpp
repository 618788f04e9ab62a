/*
 * Reads the numbers of a Lottie animation once and renders its frames with rlottie on demand.
 * Single frames are parsed and drawn on the calling thread, whole sequences in a thread-pool job
 * that works on its own copies and delivers through a reply. The private object tracks the open
 * replies so that they are deleted with the animation.
 */
#include "diduda/animation/LottieAnimation.h"

#include "diduda/animation/LottieAnimation_p.h"
#include "diduda/animation/PooledFrames.h"

#include <QDebug>
#include <QPointer>
#include <QThreadPool>

#include <rlottie.h>

#include <algorithm>
#include <limits>

namespace diduda::animation {

namespace {

// 64 Mi pixels: 256 MiB of frames, e.g. 180 frames at 512 x 512 fit, a runaway frame count does not.
constexpr qint64 kMaxRenderedPixels = qint64(64) * 1024 * 1024;

std::unique_ptr<rlottie::Animation> loadLottie(const QByteArray& json)
{
    if (json.isEmpty())
        return nullptr;
    // The last argument turns off rlottie's model cache, so each call parses its own copy.
    return rlottie::Animation::loadFromData(json.toStdString(), std::string(), std::string(), false);
}

QImage renderLottieFrame(rlottie::Animation& lottie, int index, const QSize& size)
{
    if (size.isEmpty())
        return {};
    // Premultiplied 32-bit ARGB is the layout rlottie writes, so it draws straight into the
    // image's memory.
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // A QImage is null when its memory cannot be allocated.
    if (image.isNull())
        return {};
    // The pixels of a new QImage are uninitialised.
    image.fill(Qt::transparent);
    rlottie::Surface surface(reinterpret_cast<uint32_t*>(image.bits()), static_cast<size_t>(image.width()),
        static_cast<size_t>(image.height()), static_cast<size_t>(image.bytesPerLine()));
    // The last argument keeps the aspect ratio: a square animation in a 200 x 100 image covers 100
    // x 100 and leaves the remainder transparent.
    lottie.renderSync(static_cast<size_t>(index), surface, true);
    return image;
}

} // namespace

LottieAnimation::LottieAnimation(const QByteArray& json)
    : d(std::make_unique<LottieAnimationPrivate>())
{
    d->json = json;
    d->size = QSize();
    const std::unique_ptr<rlottie::Animation> lottie = loadLottie(json);
    if (!lottie)
        return;
    const double rate = lottie->frameRate();
    const size_t frames = lottie->totalFrame();
    size_t width = 0;
    size_t height = 0;
    lottie->size(width, height);
    const size_t intMax = static_cast<size_t>(std::numeric_limits<int>::max());
    // Written as a negation so that NaN, which fails every comparison, is refused too. The upper
    // limits protect the int casts below, and returning early leaves the frame count at 0, which
    // makes isValid() false.
    if (!(rate >= 0.0) || rate > std::numeric_limits<int>::max() || frames > intMax || width > intMax
        || height > intMax) {
        qWarning() << "LottieAnimation: refusing an animation with frame rate" << rate << "and" << frames
                   << "frames";
        return;
    }
    // The fraction is dropped: 29.97 becomes 29.
    d->frameRate = static_cast<int>(rate);
    d->frameCount = static_cast<int>(frames);
    d->size = QSize(static_cast<int>(width), static_cast<int>(height));
}

LottieAnimation::~LottieAnimation()
{
    // A reply deleted by its receiver has left a null pointer here, and deleting null does
    // nothing. A job still running holds only a QPointer, which turns null as well.
    for (const QPointer<duzi::base::Reply<QVector<QPixmap>>>& reply : d->rendering)
        delete reply.data();
}

bool LottieAnimation::isValid() const
{
    return d->frameCount > 0;
}

int LottieAnimation::frameRate() const
{
    return d->frameRate;
}

int LottieAnimation::frameCount() const
{
    return d->frameCount;
}

QSize LottieAnimation::size() const
{
    return d->size;
}

QPixmap LottieAnimation::firstFrame(const QSize& size) const
{
    return frame(0, size);
}

QPixmap LottieAnimation::frame(int index, const QSize& size) const
{
    if (!isValid() || index < 0 || index >= d->frameCount)
        return {};
    const std::unique_ptr<rlottie::Animation> lottie = loadLottie(d->json);
    if (!lottie)
        return {};
    return QPixmap::fromImage(renderLottieFrame(*lottie, index, size));
}

duzi::base::Reply<QVector<QPixmap>>* LottieAnimation::renderFrames(const QSize& size) const
{
    auto* reply = new duzi::base::Reply<QVector<QPixmap>>();
    // Widened before multiplying, so that width times height is not computed in int. 256 frames at
    // 512 x 512 make 67108864 pixels, exactly the limit, and are rendered; 257 are refused.
    const qint64 pixels = qint64(qMax(0, size.width())) * qMax(0, size.height()) * qMax(0, d->frameCount);
    if (!isValid() || size.isEmpty() || pixels > kMaxRenderedPixels) {
        if (pixels > kMaxRenderedPixels)
            qWarning() << "LottieAnimation: not rendering" << d->frameCount << "frames at" << size
                       << "(too many pixels)";
        reply->finishLater();
        return reply;
    }

    // The reply is only touched on its own thread; the caller may delete it before the job ends.
    QPointer<duzi::base::Reply<QVector<QPixmap>>> target(reply);
    // Entries whose reply is gone are dropped, or the list would grow with each request. The list
    // has no lock, so requests must come from one thread.
    d->rendering.erase(std::remove_if(d->rendering.begin(), d->rendering.end(),
                           [](const QPointer<duzi::base::Reply<QVector<QPixmap>>>& open) { return !open; }),
        d->rendering.end());
    d->rendering.push_back(target);
    // Copied into locals for the job, which must not reach into this object because it can outlive
    // it.
    const QByteArray json = d->json;
    const int frameCount = d->frameCount;
    QThreadPool::globalInstance()->start([json, size, frameCount, target]() mutable {
        // Images rather than pixmaps, since this runs on a pool thread. A frame that could not be
        // allocated is still appended, as a null image, which keeps the indexes aligned.
        QVector<QImage> images;
        const std::unique_ptr<rlottie::Animation> lottie = loadLottie(json);
        if (lottie) {
            images.reserve(frameCount);
            for (int i = 0; i < frameCount; ++i)
                images.append(renderLottieFrame(*lottie, i, size));
        }
        const bool loaded = static_cast<bool>(lottie);
        deliverFramesLater(target, std::move(images), loaded);
    });
    return reply;
}

qint64 LottieAnimation::maxRenderedPixels()
{
    return kMaxRenderedPixels;
}

} // namespace diduda::animation
