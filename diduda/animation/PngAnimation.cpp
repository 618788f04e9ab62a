#include "diduda/animation/PngAnimation.h"

#include "diduda/animation/PngAnimation_p.h"
#include "diduda/animation/PooledFrames.h"
#include "duzi/display/DisplayScale.h"

#include <QCollator>
#include <QDirIterator>
#include <QImage>
#include <QPointer>
#include <QThreadPool>

#include <algorithm>

namespace diduda::animation {

namespace {

QImage decodedFrame(const QString& path, const QSize& size, qreal ratio)
{
    QImage image(path);
    if (image.isNull())
        return image;
    image.setDevicePixelRatio(ratio);
    return image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace

QPixmap PngAnimationPrivate::loadFrame(int index, const QSize& size) const
{
    if (index < 0 || index >= framePaths.size())
        return {};
    return QPixmap::fromImage(decodedFrame(framePaths.at(index), size, appDevicePixelRatio()));
}

PngAnimation::PngAnimation(const QDir& folder, int frameRate)
    : d(std::make_unique<PngAnimationPrivate>())
{
    d->q = this;
    d->folder = folder;
    d->frameRate = frameRate;
    QDirIterator it(folder);
    while (it.hasNext()) {
        const QString path = it.next();
        // A file-system folder lists itself and its parent; neither is a frame.
        const QString name = it.fileName();
        if (name == QLatin1String(".") || name == QLatin1String(".."))
            continue;
        d->framePaths.append(path);
    }
    // A fixed locale: under the C locale Qt's collator compares code points and ignores numeric mode.
    QCollator collator { QLocale(QLocale::English, QLocale::UnitedStates) };
    collator.setNumericMode(true);
    std::sort(d->framePaths.begin(), d->framePaths.end(),
        [&collator](const QString& a, const QString& b) { return collator.compare(a, b) < 0; });
}

PngAnimation::~PngAnimation() = default;

bool PngAnimation::isValid() const
{
    return !d->framePaths.isEmpty() && d->frameRate >= 0;
}

int PngAnimation::frameRate() const
{
    return d->frameRate;
}

int PngAnimation::frameCount() const
{
    return d->framePaths.size();
}

QPixmap PngAnimation::firstFrame(const QSize& size) const
{
    return d->loadFrame(0, size);
}

QPixmap PngAnimation::frame(int index, const QSize& size) const
{
    return d->loadFrame(index, size);
}

duzi::base::Reply<QVector<QPixmap>>* PngAnimation::renderFrames(const QSize& size) const
{
    auto* reply = new duzi::base::Reply<QVector<QPixmap>>();
    if (d->framePaths.isEmpty()) {
        reply->setValue({});
        reply->finishLater();
        return reply;
    }
    // Decoded on the pool: the 81 loading frames took most of the sign-in window's first show. The
    // player paints the first frame meanwhile. The caller may delete the reply before the job ends.
    QPointer<duzi::base::Reply<QVector<QPixmap>>> target(reply);
    QThreadPool::globalInstance()->start(
        [paths = d->framePaths, size, ratio = appDevicePixelRatio(), target]() {
            QVector<QImage> images;
            images.reserve(paths.size());
            for (const QString& path : paths)
                images.append(decodedFrame(path, size, ratio));
            deliverFramesLater(target, std::move(images));
        });
    return reply;
}

} // namespace diduda::animation
