#pragma once

#include <QObject>
#include <QPointer>
#include <QSharedPointer>
#include <QWidget>

#include <functional>

namespace brevont::domain {
class SettingsRepository;
} // namespace brevont::domain
namespace core::rooms {
class Session;
} // namespace core::rooms

namespace ui::rooms {

class HowToWidgetController;

class HowToWidgetControllerPrivate : public QObject
{
    Q_OBJECT

public:
    void tryShowHowTo(QWidget* roomWidget);
    // The room is what the user looks at: its window active (one window per room) or it is the
    // selected room.
    bool inView(QWidget* roomWidget) const;
    // The room's page is on screen and no other window of the program is in front of it.
    bool roomUncovered(QWidget* roomWidget) const;
    // Asks for the walkthrough's turn; it comes once the room is in view and the user leaves the
    // program alone.
    void waitForTheWayToClear(QWidget* roomWidget);
    void stopWaiting();

    HowToWidgetController* q = nullptr;
    brevont::domain::SettingsRepository* settings = nullptr;
    QSharedPointer<core::rooms::Session> session;
    bool howToPending = false;
    int howToChecksDue = 0;
    int delayMs = 20000;
    std::function<bool()> otherHintOnScreen;
    QPointer<QWidget> waitingRoom;
    // The walkthrough's turn asked for and not come yet; 0 when none.
    int ticket = 0;
    int inputPauseMs = 3000;
};

} // namespace ui::rooms
