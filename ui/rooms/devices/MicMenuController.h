#pragma once

#include "domain/settings/RoomMicButtonMode.h"

#include <QObject>
#include <QPoint>

#include <memory>

namespace core::audio {
class DeviceManager;
}

namespace ui::rooms {

class MicMenuWidget;
class MicMenuControllerPrivate;

// Opens the microphone menu on demand, keeps its device list current and turns its clicks into
// signals or an input-device selection.
class MicMenuController : public QObject
{
    Q_OBJECT

public:
    // Without a manager the menu lists no device. Not owned.
    explicit MicMenuController(core::audio::DeviceManager* devices);
    ~MicMenuController() override;

    // Bottom right corner at the anchor (global).
    void showMenu(const QPoint& anchor);
    void showDevicesMenu(const QPoint& anchor);
    // Top right corner 5 px right of and 3 px above the anchor.
    void showDevicesMenuBelow(const QPoint& anchor);
    // These act on the open menu only.
    void setMicBehaviour(brevont::domain::RoomMicButtonMode mode);
    void setDefaultPreferencesChecked(bool checked);
    void setVoiceActivatedEnabled(bool enabled);

    MicMenuWidget* menu() const;

signals:
    void micBehaviourButtonClicked(brevont::domain::RoomMicButtonMode micButtonMode);
    void defaultPreferencesCheckBoxClicked(bool checked);
    void audioSettingsClicked();

private:
    std::unique_ptr<MicMenuControllerPrivate> d;
};

} // namespace ui::rooms
