#pragma once

#include "domain/settings/RoomMicButtonMode.h"
#include "ui/rooms/menus/BaseMenuWidget.h"

#include <QPair>
#include <QVector>

#include <memory>

namespace ui::rooms {

class MicMenuWidgetPrivate;

// The microphone menu: the three microphone behaviours, the default-preference switch, the input
// devices and the audio settings entry; or, in its devices-only form, the devices or a placeholder.
class MicMenuWidget : public BaseMenuWidget
{
    Q_OBJECT

public:
    enum MenuMode { Full = 0, DevicesOnly = 1 };

    explicit MicMenuWidget(QWidget* parent = nullptr);
    ~MicMenuWidget() override;

    void setDevices(const QVector<QPair<int, QString>>& devices);
    void setSelectedDevice(int id);
    void setMenuMode(MenuMode mode);
    void setMicBehaviour(brevont::domain::RoomMicButtonMode mode);
    void setDefaultPreferencesChecked(bool checked);
    void setVoiceActivatedEnabled(bool enabled);

    // Parts, for the controller and for tests.
    QWidget* behaviourSection() const;
    QWidget* behaviourItem(int mode) const;
    QWidget* defaultPreferencesCheckBox() const;
    class DevicesAreaWidget* devicesArea() const;
    QWidget* audioSettingsButton() const;
    class NoDevicesFoundPlaceholder* placeholder() const;
    QWidget* paidInfoPopupFrame() const;
    QString paidInfoText() const;

signals:
    void micBehaviourButtonClicked(brevont::domain::RoomMicButtonMode micButtonMode);
    void defaultPreferencesCheckBoxClicked(bool checked);
    void deviceSelected(int deviceId);
    void audioSettingsClicked();

protected:
    void changeEvent(QEvent* event) override;

private:
    std::unique_ptr<MicMenuWidgetPrivate> d;
};

} // namespace ui::rooms
