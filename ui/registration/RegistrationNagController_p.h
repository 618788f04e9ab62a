/*
 * Keeps the state behind RegistrationNagController: the timer, the delays from the router, the
 * clock marks and the ids of shown notifications. The public object owns it, and its destruction
 * ends the timer and the connections made with it as receiver.
 */
#pragma once

#include "ui/registration/RegistrationNagController.h"

#include <QObject>
#include <QStringList>
#include <QTimer>
#include <QVector>

#include <optional>

namespace ui {

class RegistrationNagControllerPrivate : public QObject
{
public:
    RegistrationNagControllerPrivate(RegistrationNagController* q, core::Router* router,
        core::SessionState* sessionState, std::shared_ptr<brevont::domain::ApplicationUsersRepository> users,
        std::shared_ptr<ui::sliders::Manager> sliders,
        std::shared_ptr<brevont::domain::DeepLinkUtils> deepLinks,
        RegistrationNagController::Environment environment);

    void start();
    void check();
    void showReminder();
    void onNotificationActivated(int sliderId, bool activated);
    void openRegistration(const QUrl& link);

    RegistrationNagController* q;
    // Ticks from start() until a sign-in; a tick is a chance to show a reminder and not yet a
    // reminder.
    QTimer timer;
    QStringList texts;
    unsigned int counter = 0;
    core::Router* router;
    core::SessionState* sessionState;
    std::shared_ptr<brevont::domain::ApplicationUsersRepository> users;
    std::shared_ptr<ui::sliders::Manager> sliders;
    std::shared_ptr<brevont::domain::DeepLinkUtils> deepLinks;
    RegistrationNagController::Environment environment;
    int checkIntervalMs = 60000;
    // Monotonic milliseconds: the wall clock can jump and fire reminders early or late.
    qint64 createdMs = 0;
    // Empty until the first reminder, which is how check() knows which of the two delays applies.
    std::optional<qint64> lastShownMs;
    // The reminder's turn asked for and not come yet; 0 when none.
    int waitingTicket = 0;
    int delayBeforeFirstSec = 0;
    int delayBetweenLatterSec = 0;
    std::unique_ptr<duzi::base::IdleMonitor> idleMonitor;
    QVector<int> ownSliderIds;
};

} // namespace ui
