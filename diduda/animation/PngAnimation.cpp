#include "diduda/animation/PngAnimation.h"

#include "diduda/animation/PngAnimation_p.h"
#include "duzi/display/DisplayScale.h"

#include <QCollator>
#include <QDirIterator>
#include <QImage>

#include <algorithm>

namespace diduda::animation {

QPixmap PngAnimationPrivate::loadFrame(int index, const QSize& size) const
{
    if (index < 0 || index >= framePaths.size())
        return {};
    QPixmap pixmap = QPixmap::fromImage(QImage(framePaths.at(index)));
    if (pixmap.isNull())
        return pixmap;
    pixmap.setDevicePixelRatio(appDevicePixelRatio());
    return pixmap.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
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
    QVector<QPixmap> frames;
    frames.reserve(d->framePaths.size());
    for (int i = 0; i < d->framePaths.size(); ++i)
        frames.append(d->loadFrame(i, size));
    auto* reply = new duzi::base::Reply<QVector<QPixmap>>();
    reply->setValue(frames);
    reply->finishLater();
    return reply;
}

} // namespace diduda::animation
