#include "ui/rooms/howto/HowToWidgetController.h"

#include "core/rooms/Session.h"
#include "domain/settings/SettingsRepository.h"
#include "ui/rooms/howto/HowToWidget.h"
#include "ui/rooms/howto/HowToWidgetController_p.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace ui::rooms {

void HowToWidgetControllerPrivate::tryShowHowTo(QWidget* roomWidget)
{
    if (!session || session->isPrivateRoom())
        return;
    if (!settings || settings->roomVideoHowToShowed())
        return;
    const bool inView = settings->multiWindowMode() ? roomWidget && roomWidget->window()->isActiveWindow()
                                                    : session->isSelected();
    if (inView)
        q->showHowTo(roomWidget);
    else
        howToPending = true;
}

HowToWidgetController::HowToWidgetController(
    brevont::domain::SettingsRepository* settings, const QSharedPointer<core::rooms::Session>& session)
    : d(std::make_unique<HowToWidgetControllerPrivate>())
{
    d->q = this;
    d->settings = settings;
    d->session = session;
}

HowToWidgetController::~HowToWidgetController() = default;

void HowToWidgetController::scheduleHowTo(QWidget* roomWidget)
{
    QPointer<QWidget> room = roomWidget;
    ++d->howToChecksDue;
    QTimer::singleShot(d->delayMs, this, [this, room] {
        --d->howToChecksDue;
        if (room)
            d->tryShowHowTo(room);
    });
}

void HowToWidgetController::showPendingHowTo(QWidget* roomWidget)
{
    if (d->howToPending && d->settings && !d->settings->roomVideoHowToShowed() && d->session
        && d->session->isSelected())
        showHowTo(roomWidget);
}

void HowToWidgetController::showHowTo(QWidget* roomWidget)
{
    auto* howTo = new HowToWidget();
    howTo->showOver(roomWidget);
    d->howToPending = false;
    if (d->settings)
        d->settings->setRoomVideoHowToShowed();
}

bool HowToWidgetController::isHowToPending() const
{
    return d->howToPending;
}

bool HowToWidgetController::isHowToScheduled() const
{
    return d->howToChecksDue > 0;
}

void HowToWidgetController::setDelay(int milliseconds)
{
    d->delayMs = milliseconds;
}

} // namespace ui::rooms
