/*
 * Holds the microphone menu's working state: pointers to its parts, null until they are built,
 * plus the chosen form and the no-devices flag.
 */
#pragma once

#include "ui/rooms/devices/MicMenuWidget.h"

#include <QObject>
#include <QPointer>

namespace diduda {
class ButtonGroup;
class CheckBox;
class PlainText;
class Popup;
} // namespace diduda

namespace ui::rooms {

class DevicesAreaWidget;
class DevicesMenuButton;
class NoDevicesFoundPlaceholder;

class MicMenuWidgetPrivate : public QObject
{
    Q_OBJECT

public:
    explicit MicMenuWidgetPrivate(MicMenuWidget* q)
        : q(q)
    {
    }

    void applyVisibility();
    void applyTexts();
    void createPlaceholder();
    void showPaidInfo(const QPoint& globalCenter);
    QString paidText() const;

    MicMenuWidget* q;
    QWidget* container = nullptr;
    QWidget* behaviourSection = nullptr;
    diduda::PlainText* title = nullptr;
    diduda::ButtonGroup* behaviourGroup = nullptr;
    DevicesMenuButton* pushToTalkItem = nullptr;
    DevicesMenuButton* lockItem = nullptr;
    DevicesMenuButton* voiceActivatedItem = nullptr;
    diduda::CheckBox* defaultPreferencesCheckBox = nullptr;
    DevicesAreaWidget* devicesArea = nullptr;
    DevicesMenuButton* audioSettingsButton = nullptr;
    NoDevicesFoundPlaceholder* placeholder = nullptr;
    // A QPointer turns null by itself when the popup is destroyed, so test it before use instead
    // of keeping a copy of the raw pointer.
    QPointer<diduda::Popup> paidInfoPopup;
    MicMenuWidget::MenuMode menuMode = MicMenuWidget::Full;
    // Starts true because a menu just constructed has been given no devices yet.
    bool noDevices = true;
};

} // namespace ui::rooms
