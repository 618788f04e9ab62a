/*
 * Holds the private side of GiftImageWidget: the widget owns it through d, q points back without
 * owning, and get reaches it by way of the friend declaration in the widget's class.
 */
#pragma once

#include "ui/chatlog/GiftImageWidget.h"

#include <QObject>

namespace diduda::animation {
class AnimationPlayer;
}

namespace ui::chatlog {

class ImageLoadingWidget;

class GiftImageWidgetPrivate : public QObject
{
    Q_OBJECT

public:
    GiftImageWidgetPrivate(GiftImageWidget* q, FontScale scale);

    static GiftImageWidgetPrivate* get(GiftImageWidget* widget) { return widget->d.get(); }

    void reload();

    GiftImageWidget* q;
    FontScale fontScale;
    int giftId = 0;
    ImageLoadingWidget* loading = nullptr;
    diduda::animation::AnimationPlayer* player = nullptr;
};

} // namespace ui::chatlog
