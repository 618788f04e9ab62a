#pragma once

#include "diduda/animation/BaseAnimated.h"
#include "ui/widgets/LinkGeneratingWidget.h"

#include <QElapsedTimer>

namespace ui::widgets {

class LinkGeneratingWidgetPrivate : public diduda::animation::BaseAnimated
{
public:
    explicit LinkGeneratingWidgetPrivate(LinkGeneratingWidget* q)
        : q(q)
    {
    }

    void animate() override;

    LinkGeneratingWidget* q;
    // Monotonic, so a change of the wall clock neither stalls nor races the wedge.
    QElapsedTimer lastStep;
    int angle = 0;
};

} // namespace ui::widgets
