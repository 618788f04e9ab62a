#pragma once

#include "duzi/base/Reply.h"

#include <QObject>

#include <functional>
#include <memory>

class QWidget;

namespace ui {

class DailyCheckinStreakControllerPrivate;

// Once per signed-in session, asks the service whether today's check-in is still locked and, if
// so, shows the check-in card over the main window.
class DailyCheckinStreakController : public QObject
{
    Q_OBJECT

public:
    // The check-in question; by default the web services' dailyCheckIn.
    using CheckInRequest = std::function<duzi::base::Reply<bool>*()>;

    explicit DailyCheckinStreakController(QWidget* parentWidget, CheckInRequest request = {});
    ~DailyCheckinStreakController() override;

    // True while the card is on screen over the main window.
    bool isCardShown() const;

signals:
    // The card came up over the main window; other hints wait until it is closed.
    void cardShown();
    void cardClosed();

private:
    std::unique_ptr<DailyCheckinStreakControllerPrivate> d;
};

} // namespace ui
