#pragma once

#include "diduda/ScrollArea.h"

#include <QPointer>

namespace diduda {

class ScrollAreaPrivate
{
public:
    explicit ScrollAreaPrivate(ScrollArea* area);

    Scroll* makeBar();
    void placeBar();

    ScrollArea* area;
    QPointer<QWidget> content;
    QPointer<Scroll> bar;
    QWidget* viewport = nullptr;
    float wheelStepFactor = 0.1f;
};

} // namespace diduda
