#pragma once

#include "diduda/animation/BaseAnimated.h"
#include "ui/widgets/LinkGeneratingWidget.h"

#include <QDateTime>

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
    QDateTime lastStep;
    int angle = 0;
};

} // namespace ui::widgets
