#pragma once

#include "duzi/base/Reply.h"

#include <QImage>
#include <QPixmap>
#include <QPointer>
#include <QVector>

namespace diduda::animation {

using FramesReply = duzi::base::Reply<QVector<QPixmap>>;

// From a thread-pool job: hands the frames rendered there to `target` as pixmaps, made on the GUI
// thread, where every platform allows them. Without `rendered` the reply finishes with no value.
// The caller may have deleted the reply meanwhile.
void deliverFramesLater(QPointer<FramesReply> target, QVector<QImage> images, bool rendered = true);

} // namespace diduda::animation
