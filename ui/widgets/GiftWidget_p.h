/*
 * Holds GiftWidget's state: the gift last set, the picture made for it and the size type from
 * construction.
 */
#pragma once

#include "ui/widgets/GiftWidget.h"

#include <QPixmap>

namespace ui::widgets {

class GiftWidgetPrivate : public QObject
{
    Q_OBJECT

public:
    GiftWidgetPrivate(GiftWidget* owner, int sizeType)
        : owner(owner)
        , sizeType(sizeType)
    {
    }

    GiftWidget* owner;
    QPixmap picture;
    brevont::domain::Gift gift;
    int sizeType;
};

} // namespace ui::widgets
