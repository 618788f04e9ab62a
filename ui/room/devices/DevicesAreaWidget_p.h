/*
 * Keeps the pointers to the parts of the device area and of its placeholder for when no devices
 * are found. Each private object gets its public widget at construction.
 */
#pragma once

#include "ui/room/devices/DevicesAreaWidget.h"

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
        : widget(q)
    {
    }

    DevicesAreaWidget* widget;
    // These start null, so code must not use them until the parts have been created and assigned.
    diduda::PlainText* title = nullptr;
    QVBoxLayout* buttonsLayout = nullptr;
    diduda::ScrollArea* scrollArea = nullptr;
    diduda::ButtonGroup* buttonGroup = nullptr;
};

class NoDevicesFoundPlaceholderPrivate : public QObject
{
    Q_OBJECT

public:
    explicit NoDevicesFoundPlaceholderPrivate(NoDevicesFoundPlaceholder* q)
        : widget(q)
    {
    }

    NoDevicesFoundPlaceholder* widget;
    // Null until assigned, like the parts of the area above.
    widgets::PixmapWidget* picture = nullptr;
    diduda::PlainText* title = nullptr;
    diduda::PlainText* description = nullptr;
    diduda::FlatButton* settingsButton = nullptr;
};

} // namespace ui::rooms
