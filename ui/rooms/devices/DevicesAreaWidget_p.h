/*
 * State of the device list and of its empty-list notice, kept out of the public header. The public
 * constructors fill in the pointers, which start out null. The list's object also serves as
 * context for a timer, so it has to be a QObject.
 */
#pragma once

#include "ui/rooms/devices/DevicesAreaWidget.h"

#include <QObject>

class QVBoxLayout;

namespace diduda {
class ButtonGroup;
class FlatButton;
class PlainText;
class ScrollArea;
} // namespace diduda
namespace ui::widgets {
class PixmapWidget;
}

namespace ui::rooms {

class DevicesAreaWidgetPrivate : public QObject
{
    Q_OBJECT

public:
    explicit DevicesAreaWidgetPrivate(DevicesAreaWidget* q)
        : q(q)
    {
    }

    DevicesAreaWidget* q;
    diduda::PlainText* title = nullptr;
    QVBoxLayout* buttonsLayout = nullptr;
    diduda::ScrollArea* scrollArea = nullptr;
    // A child of this object, unlike the widgets above, which hang in the widget tree.
    diduda::ButtonGroup* buttonGroup = nullptr;
};

class NoDevicesFoundPlaceholderPrivate : public QObject
{
    Q_OBJECT

public:
    explicit NoDevicesFoundPlaceholderPrivate(NoDevicesFoundPlaceholder* q)
        : q(q)
    {
    }

    NoDevicesFoundPlaceholder* q;
    widgets::PixmapWidget* picture = nullptr;
    diduda::PlainText* title = nullptr;
    diduda::PlainText* description = nullptr;
    diduda::FlatButton* settingsButton = nullptr;
};

} // namespace ui::rooms
