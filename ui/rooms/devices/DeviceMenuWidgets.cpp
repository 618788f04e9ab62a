/*
 * Builds two device menus, one for cameras and one for speakers, on shared parts: a list area, a
 * settings button and a placeholder for an empty list. Setting the devices rebuilds the buttons
 * and then shows either the list or the placeholder, so a selection has to be set afterwards.
 * Callers know cameras by name, so each gets its row index as button id, while speakers use their
 * device id directly. Clicks leave as signals, and a language change applies the texts again.
 */
#include "ui/rooms/devices/DeviceMenuWidgets.h"
#include "ui/rooms/devices/DeviceMenuWidgets_p.h"

#include "duzi/display/Pixmaps.h"
#include "ui/helpers/Dpi.h"
#include "ui/rooms/devices/DevicesAreaWidget.h"
#include "ui/rooms/devices/DevicesMenuButton.h"

#include <QCoreApplication>
#include <QEvent>
#include <QVBoxLayout>

namespace ui::rooms {

namespace {

// QT_TRANSLATE_NOOP only marks the strings for translation and leaves them in the source language;
// the lookup happens when they are applied, which lets an open menu follow a language change. The
// entries are positional, so their order must be kept.
const DeviceMenuParts::Texts cameraMenuTexts { QT_TRANSLATE_NOOP("General", "Select a Camera"),
    QT_TRANSLATE_NOOP("General", "Video Settings..."),
    QT_TRANSLATE_NOOP("General", "No video devices found."),
    QT_TRANSLATE_NOOP("General", "To use a camera, please connect a video device."),
    QT_TRANSLATE_NOOP("General", "Video Settings..."),
    ":/resources/images/common/no_camera_devices_menu_icon.svg" };
const DeviceMenuParts::Texts speakerMenuTexts { QT_TRANSLATE_NOOP("General", "Select a Speaker"),
    QT_TRANSLATE_NOOP("General", "Audio Settings..."),
    QT_TRANSLATE_NOOP("General", "No audio devices found."),
    QT_TRANSLATE_NOOP("General", "To hear sound, please connect an audio device."),
    QT_TRANSLATE_NOOP("General", "Audio Settings..."),
    ":/resources/images/common/no_speaker_devices_menu_icon.svg" };

QString deviceMenuText(const char* text)
{
    // The context must match the one in the marks above, or no translation is found.
    return QCoreApplication::translate("General", text);
}

} // namespace

// The widgets start without a parent and get one from the layouts: the list area and button from
// the container's, the container from the menu's.
DeviceMenuParts::DeviceMenuParts(BaseMenuWidget* q, const Texts& menuTexts)
    : q(q)
    , texts(menuTexts)
    , container(new QWidget())
    , devicesArea(new DevicesAreaWidget())
    , settingsButton(createDevicesMenuButton())
{
    settingsButton->setObjectName(QStringLiteral("DeviceMenu_Settings"));
    connect(settingsButton, &diduda::BaseButton::clicked, this, [this] { emit settingsClicked(); });
    auto* layout = new QVBoxLayout(container);
    layout->setContentsMargins(helpers::dpiScaledMargins(QMargins(0, 8, 0, 8)));
    layout->setSpacing(0);
    layout->addWidget(devicesArea);
    layout->addWidget(settingsButton);
    layout->addStretch();
    q->menuLayout()->addWidget(container);
    applyTexts();
}

// Swaps the list and the placeholder. The placeholder is built the first time the list is empty
// and then kept: with 3 devices none is made, with 0 it is created and shown, and back at 1 it is
// hidden again.
void DeviceMenuParts::applyVisibility(bool empty)
{
    container->setVisible(!empty);
    if (empty && !placeholder) {
        placeholder = new NoDevicesFoundPlaceholder();
        placeholder->setPicture(renderSvgPixmap(
            QLatin1String(texts.picture), helpers::dpiScaledSize(QSize(80, 80)), Qt::transparent));
        connect(placeholder, &NoDevicesFoundPlaceholder::settingsButtonClicked, this,
            [this] { emit settingsClicked(); });
        q->menuLayout()->addWidget(placeholder);
        // The placeholder did not exist when the constructor applied the texts, so they are
        // applied again to fill it.
        applyTexts();
    }
    if (placeholder)
        placeholder->setVisible(empty);
    // The two contents differ in size, so the menu is fitted to the one now showing.
    q->adjustSize();
}

void DeviceMenuParts::applyTexts()
{
    devicesArea->setTitle(deviceMenuText(texts.title));
    settingsButton->setText(deviceMenuText(texts.settings));
    // The constructor gets here before there is a placeholder, and a menu whose list was never
    // empty never has one.
    if (placeholder) {
        placeholder->setTitle(deviceMenuText(texts.placeholderTitle));
        placeholder->setDescription(deviceMenuText(texts.placeholderText));
        placeholder->setButtonText(deviceMenuText(texts.placeholderButton));
    }
}

CameraMenuWidgetPrivate::CameraMenuWidgetPrivate(CameraMenuWidget* q)
    : DeviceMenuParts(q, cameraMenuTexts)
{
}

SpeakerMenuWidgetPrivate::SpeakerMenuWidgetPrivate(SpeakerMenuWidget* q)
    : DeviceMenuParts(q, speakerMenuTexts)
{
}

// ---- camera

CameraMenuWidget::CameraMenuWidget(QWidget* parent)
    : BaseMenuWidget(parent)
    , d(std::make_unique<CameraMenuWidgetPrivate>(this))
{
    setObjectName(QStringLiteral("CameraMenu"));
    connect(d->devicesArea, &DevicesAreaWidget::buttonClicked, this, [this](int id) {
        // Turns the button id back into a camera name; an id that is not in the list emits
        // nothing. Returning right after the signal means the loop does not touch the list again
        // if a receiver has just replaced it.
        for (const auto& [index, name] : d->devices) {
            if (index == id) {
                emit deviceSelected(name);
                return;
            }
        }
    });
    connect(d.get(), &DeviceMenuParts::settingsClicked, this, &CameraMenuWidget::videoSettingsClicked);
}

CameraMenuWidget::~CameraMenuWidget() = default;

void CameraMenuWidget::setDevices(const QStringList& names)
{
    d->devicesArea->clearDeviceButtons();
    // Buttons and table are cleared and refilled together so that their ids agree. For the names A
    // and B the ids are 0 and 1, and a click on 1 emits B. Two cameras with the same name get
    // different ids but emit the same name.
    d->devices.clear();
    for (int i = 0; i < names.size(); ++i) {
        d->devicesArea->addDeviceButton(i, names.at(i));
        d->devices.append({ i, names.at(i) });
    }
    d->applyVisibility(names.isEmpty());
}

void CameraMenuWidget::setSelectedDevice(const QString& name)
{
    for (const auto& [index, deviceName] : d->devices) {
        if (deviceName == name) {
            d->devicesArea->checkDeviceButton(index);
            return;
        }
    }
}

DevicesAreaWidget* CameraMenuWidget::devicesArea() const
{
    return d->devicesArea;
}

QWidget* CameraMenuWidget::container() const
{
    return d->container;
}

QWidget* CameraMenuWidget::settingsButton() const
{
    return d->settingsButton;
}

NoDevicesFoundPlaceholder* CameraMenuWidget::placeholder() const
{
    // Null until the menu has been given an empty list.
    return d->placeholder;
}

void CameraMenuWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        d->applyTexts();
    BaseMenuWidget::changeEvent(event);
}

// ---- speaker

SpeakerMenuWidget::SpeakerMenuWidget(QWidget* parent)
    : BaseMenuWidget(parent)
    , d(std::make_unique<SpeakerMenuWidgetPrivate>(this))
{
    setObjectName(QStringLiteral("SpeakerMenu"));
    // The button id already is the device id, so the click is passed on without a table like the
    // camera menu's.
    connect(d->devicesArea, &DevicesAreaWidget::buttonClicked, this, &SpeakerMenuWidget::deviceSelected);
    connect(d.get(), &DeviceMenuParts::settingsClicked, this, &SpeakerMenuWidget::audioSettingsClicked);
}

SpeakerMenuWidget::~SpeakerMenuWidget() = default;

void SpeakerMenuWidget::setDevices(const QVector<QPair<int, QString>>& devices)
{
    d->devicesArea->clearDeviceButtons();
    // Ids are used as button ids as they come, so they need not start at 0 or be consecutive.
    for (const auto& [id, name] : devices)
        d->devicesArea->addDeviceButton(id, name);
    d->applyVisibility(devices.isEmpty());
}

void SpeakerMenuWidget::setSelectedDevice(int id)
{
    d->devicesArea->checkDeviceButton(id);
}

DevicesAreaWidget* SpeakerMenuWidget::devicesArea() const
{
    return d->devicesArea;
}

QWidget* SpeakerMenuWidget::container() const
{
    return d->container;
}

QWidget* SpeakerMenuWidget::settingsButton() const
{
    return d->settingsButton;
}

NoDevicesFoundPlaceholder* SpeakerMenuWidget::placeholder() const
{
    return d->placeholder;
}

void SpeakerMenuWidget::changeEvent(QEvent* event)
{
    // Texts are applied before the base class handles the event, as in the camera menu; device
    // names are not translated and stay as they are.
    if (event->type() == QEvent::LanguageChange)
        d->applyTexts();
    BaseMenuWidget::changeEvent(event);
}

} // namespace ui::rooms
