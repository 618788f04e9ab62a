/*
 * Creates the microphone menu when it is asked for, fills it from the device manager and routes
 * its clicks outward. The menu pointer clears itself when the menu is destroyed, so the code tests
 * it or calls ensureMenu() first. Manager signals refresh a menu that exists; a new one is filled
 * as it is made. Behaviour, default preferences and voice state aren't stored here, so they must
 * be set again on a new menu.
 */
#include "ui/rooms/devices/MicMenuController.h"
#include "ui/rooms/devices/MicMenuController_p.h"

#include "core/audio/DeviceManager.h"
#include "ui/helpers/Dpi.h"

namespace ui::rooms {

MicMenuWidget* MicMenuControllerPrivate::ensureMenu()
{
    if (menu)
        return menu;
    menu = new MicMenuWidget();
    connect(menu, &MicMenuWidget::micBehaviourButtonClicked, this,
        [this](brevont::domain::RoomMicButtonMode mode) {
            menu->close();
            emit q->micBehaviourButtonClicked(mode);
        });
    // Forwarded without closing, so the menu stays open while the switch is toggled.
    connect(menu, &MicMenuWidget::defaultPreferencesCheckBoxClicked, q,
        &MicMenuController::defaultPreferencesCheckBoxClicked);
    // The menu closes before the choice is passed on; a change signal that follows runs
    // updateSelection(), which copes with a menu that is gone.
    connect(menu, &MicMenuWidget::deviceSelected, this, [this](int id) {
        menu->close();
        if (devices)
            devices->setInputDeviceId(id);
    });
    connect(menu, &MicMenuWidget::audioSettingsClicked, this, [this] {
        menu->close();
        emit q->audioSettingsClicked();
    });
    updateDeviceList();
    return menu;
}

void MicMenuControllerPrivate::updateDeviceList()
{
    if (!menu || !devices)
        return;
    QVector<QPair<int, QString>> entries;
    for (const brevont::domain::AudioDeviceInfo& device : devices->inputDevices())
        entries.append({ device.id, device.friendlyName });
    menu->setDevices(entries);
    // setDevices() replaced the entries and with them the check mark, so the selection has to be
    // set anew.
    updateSelection();
}

void MicMenuControllerPrivate::updateSelection()
{
    if (!menu || !devices)
        return;
    // Without an id from the manager the mark stays as it is.
    if (const std::optional<int> id = devices->inputDeviceId())
        menu->setSelectedDevice(*id);
}

MicMenuController::MicMenuController(core::audio::DeviceManager* devices)
    : d(std::make_unique<MicMenuControllerPrivate>(this))
{
    d->devices = devices;
    if (devices) {
        connect(devices, &core::audio::DeviceManager::inputDeviceListChanged, d.get(),
            &MicMenuControllerPrivate::updateDeviceList);
        connect(devices, &core::audio::DeviceManager::inputDeviceIdChanged, d.get(),
            &MicMenuControllerPrivate::updateSelection);
    }
}

MicMenuController::~MicMenuController()
{
    // The menu has no parent, so destroying the controller alone would not close it.
    if (d->menu)
        d->menu->close();
}

void MicMenuController::showMenu(const QPoint& anchor)
{
    MicMenuWidget* menu = d->ensureMenu();
    // Mode first, since it settles the size, and the move last, since it needs that size: an
    // anchor at (500, 400) and a menu of 260 by 300 put the top left corner at (240, 100).
    menu->setMenuMode(MicMenuWidget::Full);
    menu->show();
    menu->move(anchor - QPoint(menu->width(), menu->height()));
}

void MicMenuController::showDevicesMenu(const QPoint& anchor)
{
    MicMenuWidget* menu = d->ensureMenu();
    menu->setMenuMode(MicMenuWidget::DevicesOnly);
    menu->show();
    menu->move(anchor - QPoint(menu->width(), menu->height()));
}

void MicMenuController::showDevicesMenuBelow(const QPoint& anchor)
{
    MicMenuWidget* menu = d->ensureMenu();
    menu->setMenuMode(MicMenuWidget::DevicesOnly);
    menu->show();
    const QPoint offset = helpers::dpiScaledPoint(QPoint(5, -3));
    // Unscaled, anchor (500, 400) and width 260 give x = 500 + 5 - 260 = 245 and y = 397.
    menu->move(anchor.x() + offset.x() - menu->width(), anchor.y() + offset.y());
}

void MicMenuController::setMicBehaviour(brevont::domain::RoomMicButtonMode mode)
{
    if (d->menu)
        d->menu->setMicBehaviour(mode);
}

void MicMenuController::setDefaultPreferencesChecked(bool checked)
{
    if (d->menu)
        d->menu->setDefaultPreferencesChecked(checked);
}

void MicMenuController::setVoiceActivatedEnabled(bool enabled)
{
    if (d->menu)
        d->menu->setVoiceActivatedEnabled(enabled);
}

MicMenuWidget* MicMenuController::menu() const
{
    return d->menu;
}

} // namespace ui::rooms
