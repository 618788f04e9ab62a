#pragma once

#include "duzi/base/Reply.h"

#include <QPointer>

namespace ui::zez {

class LayeredWidgetPrivate
{
public:
    bool opaquePaint = true;
    bool finished = false;
    bool result = false;
    // Parentless; completes itself and deletes itself a turn after the result.
    QPointer<duzi::base::Reply<bool>> reply;
    // Monotonic milliseconds at which the widget came on screen; 0 until then.
    qint64 shownAt = 0;
    bool unasked = false;
    int armMs = 500;
    bool leavesTheUserWhereTheyAre = false;
};

} // namespace ui::zez
