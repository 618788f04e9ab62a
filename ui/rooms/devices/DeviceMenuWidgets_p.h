/*
 * Private parts of the camera and speaker menus. One QObject base keeps the shared widget pointers
 * and the text set, and two subclasses narrow the constructor to the menu type they belong to; the
 * camera one adds a device list.
 */
#pragma once

#include "ui/rooms/devices/DeviceMenuWidgets.h"

#include <QObject>

namespace ui::rooms {

class DevicesMenuButton;

// What the camera and the speaker menus share: the list, the settings entry, the placeholder.
class DeviceMenuParts : public QObject
{
    Q_OBJECT

public:
    // Holds bare pointers, so a copy shares the strings, which must outlive it; string literals
    // do.
    struct Texts
    {
        const char* title;
        const char* settings;
        const char* placeholderTitle;
        const char* placeholderText;
        const char* placeholderButton;
        const char* picture;
    };

    DeviceMenuParts(BaseMenuWidget* q, const Texts& texts);

    void applyVisibility(bool empty);
    void applyTexts();

    BaseMenuWidget* q;
    Texts texts;
    QWidget* container = nullptr;
    DevicesAreaWidget* devicesArea = nullptr;
    DevicesMenuButton* settingsButton = nullptr;
    NoDevicesFoundPlaceholder* placeholder = nullptr;

signals:
    void settingsClicked();
};

class CameraMenuWidgetPrivate : public DeviceMenuParts
{
    Q_OBJECT

public:
    explicit CameraMenuWidgetPrivate(CameraMenuWidget* q);

    QVector<QPair<int, QString>> devices;
};

class SpeakerMenuWidgetPrivate : public DeviceMenuParts
{
    Q_OBJECT

public:
    explicit SpeakerMenuWidgetPrivate(SpeakerMenuWidget* q);
};

} // namespace ui::rooms
