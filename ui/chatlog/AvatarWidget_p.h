/*
 * Holds the avatar widget's font scale and applies the side margins that follow from it.
 */
#pragma once

#include "ui/chatlog/FontScale.h"

#include <QObject>

namespace ui::chatlog {

class AvatarWidget;

class AvatarWidgetPrivate : public QObject
{
    Q_OBJECT

public:
    AvatarWidgetPrivate(AvatarWidget* q, FontScale scale);

    void applyMargins();

    AvatarWidget* q;
    FontScale fontScale;
};

} // namespace ui::chatlog
