/*
 * Carries rendered images to the application object's thread in a queued call, converts them to
 * pixmaps there and completes the reply.
 */
#include "diduda/animation/PooledFrames.h"

#include <QCoreApplication>

namespace diduda::animation {

void deliverFramesLater(QPointer<FramesReply> target, QVector<QImage> images, bool rendered)
{
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [target, images = std::move(images), rendered]() {
            // Tested inside the queued call because the reply can be deleted while the call waits.
            if (!target)
                return;
            if (rendered) {
                QVector<QPixmap> frames;
                frames.reserve(images.size());
                for (const QImage& image : images)
                    frames.append(QPixmap::fromImage(image));
                target->setValue(std::move(frames));
            }
            target->finishLater();
        },
        Qt::QueuedConnection);
}

} // namespace diduda::animation
