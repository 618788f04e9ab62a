/*
 * Holds the two animated colours, created with this object as parent, and the picture, which is a
 * child of the button instead.
 */
#pragma once

#include "ui/rooms/microphone/BaseMicButton.h"

#include <QObject>

namespace diduda::animation {
class Color;
}
namespace ui::widgets {
class SvgImage;
}

namespace ui::rooms {

class BaseMicButtonPrivate : public QObject
{
    Q_OBJECT

public:
    explicit BaseMicButtonPrivate(BaseMicButton* q);

    BaseMicButton* q;
    diduda::animation::Color* fillColor;
    diduda::animation::Color* borderColor;
    widgets::SvgImage* icon = nullptr;
};

} // namespace ui::rooms
