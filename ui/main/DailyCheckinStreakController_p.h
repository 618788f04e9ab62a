#pragma once

#include "ui/main/DailyCheckinStreakController.h"
#include "ui/widgets/DailyCheckinStreakWidget.h"

#include <QObject>
#include <QPointer>

namespace ui {

class DailyCheckinStreakControllerPrivate : public QObject
{
public:
    DailyCheckinStreakControllerPrivate(DailyCheckinStreakController* q, QWidget* parentWidget,
        DailyCheckinStreakController::CheckInRequest request);

    void onRouterChanged();
    void onLoggedIn();
    void onLoggedOut();
    void requestCheckIn();
    void showOverlay();

    bool routerReady = false;
    bool shown = false;
    // Shown over the main window and not yet closed.
    bool cardOnScreen = false;
    // Signed in before the user's information brought the login key, which the request carries.
    bool awaitingLoginKey = false;
    QPointer<QWidget> parentWidget;
    QPointer<widgets::DailyCheckinStreakWidget> overlay;
    DailyCheckinStreakController* q;
    DailyCheckinStreakController::CheckInRequest request;
};

} // namespace ui
