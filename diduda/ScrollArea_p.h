/*
 * Keeps a scroll area's viewport, content and bar; the last two pointers turn null when their
 * widgets are deleted.
 */
#pragma once

#include "diduda/ScrollArea.h"

#include <QPointer>

namespace diduda {

class ScrollAreaPrivate
{
public:
    explicit ScrollAreaPrivate(ScrollArea* q);

    Scroll* makeBar();
    void placeBar();

    ScrollArea* q;
    QPointer<QWidget> content;
    QPointer<Scroll> bar;
    QWidget* viewport = nullptr;
    float wheelStepFactor = 0.1f;
};

} // namespace diduda
