/*
 * Runs two parallel controllers, one for cameras and one for speakers, that create a menu on first
 * use, place it by a given point and carry choices between it and a device manager. Menu signals
 * close the menu and then select a device or pass on the settings request. Manager signals refresh
 * the list or the checked entry, and do nothing while no menu exists. A menu that has been
 * destroyed reads as null, so the next showing builds a new one.
 */
#include "ui/rooms/devices/DeviceMenuControllers.h"
#include "ui/rooms/devices/DeviceMenuControllers_p.h"

#include "core/audio/DeviceManager.h"
#include "core/video/DeviceManager.h"
#include "ui/helpers/Dpi.h"

namespace ui::rooms {

namespace {

void placeAbove(QWidget* menu, const QPoint& anchor)
{
    // Shown first because the move needs the final size. A menu of 200 by 300 at anchor (500, 400)
    // moves to (300, 100), with its bottom right corner at the anchor.
    menu->show();
    menu->move(anchor - QPoint(menu->width(), menu->height()));
}

void placeBelow(QWidget* menu, const QPoint& anchor)
{
    menu->show();
    // At scale 1 a menu 200 wide at anchor (500, 40) moves to (305, 37): its right edge lies 5
    // past the anchor and its top 3 above it.
    const QPoint offset = helpers::dpiScaledPoint(QPoint(5, -3));
    menu->move(anchor.x() + offset.x() - menu->width(), anchor.y() + offset.y());
}

} // namespace

// ---- camera

CameraMenuWidget* CameraMenuControllerPrivate::ensureMenu()
{
    if (menu)
        return menu;
    menu = new CameraMenuWidget();
    connect(menu, &CameraMenuWidget::deviceSelected, this, [this](const QString& name) {
        menu->close();
        if (devices)
            devices->selectCaptureDevice(name);
    });
    connect(menu, &CameraMenuWidget::videoSettingsClicked, this, [this] {
        menu->close();
        emit q->videoSettingsClicked();
    });
    // Device changes were skipped while there was no menu, so a new one has to be filled before it
    // is returned.
    updateDeviceList();
    return menu;
}

void CameraMenuControllerPrivate::updateDeviceList()
{
    if (!menu)
        return;
    menu->setDevices(devices ? devices->captureDevices() : QStringList());
    // Setting the list rebuilds the buttons and loses the check mark, so the selection is applied
    // again afterwards.
    updateSelection();
}

void CameraMenuControllerPrivate::updateSelection()
{
    if (!menu || !devices)
        return;
    const QString selected = devices->selectedCaptureDevice();
    // An empty name means there is nothing to check, and the menu is left as it is.
    if (!selected.isEmpty())
        menu->setSelectedDevice(selected);
}

CameraMenuController::CameraMenuController(core::video::DeviceManager* devices)
    : d(std::make_unique<CameraMenuControllerPrivate>(this))
{
    // Kept as a raw pointer that is used without a lifetime check, so the manager must outlive
    // this controller.
    d->devices = devices;
    if (devices) {
        connect(devices, &core::video::DeviceManager::captureDeviceListChanged, d.get(),
            &CameraMenuControllerPrivate::updateDeviceList);
        connect(devices, &core::video::DeviceManager::selectedCaptureDeviceChanged, d.get(),
            &CameraMenuControllerPrivate::updateSelection);
    }
}

CameraMenuController::~CameraMenuController()
{
    // An open menu would otherwise stay on screen with its handlers gone, since they are tied to
    // d.
    if (d->menu)
        d->menu->close();
}

void CameraMenuController::showDevicesMenu(const QPoint& anchor)
{
    placeAbove(d->ensureMenu(), anchor);
}

void CameraMenuController::showDevicesMenuBelow(const QPoint& anchor)
{
    placeBelow(d->ensureMenu(), anchor);
}

CameraMenuWidget* CameraMenuController::menu() const
{
    // Null until the menu has been shown for the first time.
    return d->menu;
}

// ---- speaker

SpeakerMenuWidget* SpeakerMenuControllerPrivate::ensureMenu()
{
    if (menu)
        return menu;
    menu = new SpeakerMenuWidget();
    connect(menu, &SpeakerMenuWidget::deviceSelected, this, [this](int id) {
        menu->close();
        if (devices)
            devices->setOutputDeviceId(id);
    });
    connect(menu, &SpeakerMenuWidget::audioSettingsClicked, this, [this] {
        menu->close();
        emit q->audioSettingsClicked();
    });
    updateDeviceList();
    return menu;
}

void SpeakerMenuControllerPrivate::updateDeviceList()
{
    if (!menu)
        return;
    // Stays empty without a manager, and the menu is still updated with that empty list.
    QVector<QPair<int, QString>> entries;
    if (devices)
        for (const brevont::domain::AudioDeviceInfo& device : devices->outputDevices())
            entries.append({ device.id, device.friendlyName });
    menu->setDevices(entries);
    updateSelection();
}

void SpeakerMenuControllerPrivate::updateSelection()
{
    if (!menu || !devices)
        return;
    // Tests whether an id is present, not its value, so a device with id 0 gets checked too.
    if (const std::optional<int> id = devices->outputDeviceId())
        menu->setSelectedDevice(*id);
}

SpeakerMenuController::SpeakerMenuController(core::audio::DeviceManager* devices)
    : d(std::make_unique<SpeakerMenuControllerPrivate>(this))
{
    d->devices = devices;
    if (devices) {
        // The receiver is d, so these connections end together with the controller's private
        // object.
        connect(devices, &core::audio::DeviceManager::outputDeviceListChanged, d.get(),
            &SpeakerMenuControllerPrivate::updateDeviceList);
        connect(devices, &core::audio::DeviceManager::outputDeviceIdChanged, d.get(),
            &SpeakerMenuControllerPrivate::updateSelection);
    }
}

SpeakerMenuController::~SpeakerMenuController()
{
    if (d->menu)
        d->menu->close();
}

void SpeakerMenuController::showDevicesMenu(const QPoint& anchor)
{
    placeAbove(d->ensureMenu(), anchor);
}

void SpeakerMenuController::showDevicesMenuBelow(const QPoint& anchor)
{
    placeBelow(d->ensureMenu(), anchor);
}

SpeakerMenuWidget* SpeakerMenuController::menu() const
{
    return d->menu;
}

} // namespace ui::rooms
