/*
 * Fronts a toast manager that draws its toasts as slider cards, and passes calls on to it by
 * slider id. The toast manager's two endings become one signal with a flag: true for activated,
 * false for dismissed. Everything is taken down when the application is about to quit or the
 * watched session loses its connection or logs out.
 */
#include "ui/sliders/Manager.h"
#include "ui/sliders/Manager_p.h"

#include "core/Core.h"
#include "core/session/SessionState.h"
#include "duzi/toasts/Manager.h"
#include "ui/sliders/CustomSliderWidgetFactory.h"

#include <QCoreApplication>

namespace ui::sliders {

Manager::Manager()
    : d(std::make_unique<ManagerPrivate>())
{
    d->factory = std::make_shared<CustomSliderWidgetFactory>();
    d->toasts = std::make_unique<duzi::toasts::Manager>(
        QStringLiteral("Kelmar.Brevont.KV"), QStringLiteral("Brevont/Brevont.lnk"), d->factory);
    connect(d->toasts.get(), &duzi::toasts::Manager::activated, this,
        [this](int id) { emit notificationActivated(id, true); });
    connect(d->toasts.get(), &duzi::toasts::Manager::dismissed, this,
        [this](int id) { emit notificationActivated(id, false); });
    if (QCoreApplication* app = QCoreApplication::instance())
        connect(app, &QCoreApplication::aboutToQuit, this, &Manager::removeAllNotifications);
    // The locator may not exist yet; watchSession can then be called later.
    if (const core::Core* locator = core::Core::instance())
        watchSession(locator->sessionState());
}

Manager::~Manager() = default;

int Manager::showNotification(
    const QString& title, const QString& text, const QPixmap& picture, const QPixmap& largePicture)
{
    return d->toasts->show(title, text, picture, largePicture);
}

void Manager::removeNotification(int sliderId)
{
    d->toasts->remove(sliderId);
}

bool Manager::updateNotification(int sliderId, const QString& text)
{
    return d->toasts->setMessage(sliderId, text);
}

void Manager::removeAllNotifications()
{
    d->toasts->removeAll();
    // Sent after removeAll has returned, so receivers clean up their own records last.
    emit allNotificationsRemoved();
}

bool Manager::isShown(int sliderId) const
{
    return d->toasts->isShown(sliderId);
}

int Manager::shownCount() const
{
    return d->toasts->shownCount();
}

void Manager::watchSession(const core::SessionState* sessionState)
{
    // Drops the links to the session watched before, so the sliders follow one session at a time.
    // Passing null just ends the watching.
    disconnect(d->lostConnection);
    disconnect(d->loggedOut);
    if (!sessionState)
        return;
    d->lostConnection
        = connect(sessionState, &core::SessionState::connectionLost, this, &Manager::removeAllNotifications);
    d->loggedOut
        = connect(sessionState, &core::SessionState::loggedOut, this, [this] { removeAllNotifications(); });
}

duzi::toasts::Manager* Manager::toasts() const
{
    return d->toasts.get();
}

} // namespace ui::sliders
