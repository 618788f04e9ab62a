#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QTimer>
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
    bool heldBack(const QWidget* roomWidget) const;
    // A line in the room's window still being written: its field holds text, or a key went down
    // there less than the typing pause ago.
    bool typingIn(const QWidget* roomWidget) const;
    // A card lies over the room's window.
    bool cardOverRoom(const QWidget* roomWidget) const;
    // Key presses are watched from the scheduling on, so that the typing before the delay ends
    // counts too.
    void watchKeys(QWidget* roomWidget);
    void updateFilter();
    void retrySoon();
    // The room's page is on screen and no other window of the program is in front of it.
    bool roomUncovered(QWidget* roomWidget) const;
    // Waits for the hints before it to go and for the mouse to be let go, then tries again.
    void waitForTheWayToClear(QWidget* roomWidget);
    void stopWaiting();
    bool eventFilter(QObject* watched, QEvent* event) override;

    HowToWidgetController* q = nullptr;
    brevont::domain::SettingsRepository* settings = nullptr;
    QSharedPointer<core::rooms::Session> session;
    bool howToPending = false;
    int howToChecksDue = 0;
    int delayMs = 20000;
    std::function<bool()> otherHintOnScreen;
    QPointer<QWidget> waitingRoom;
    bool waiting = false;
    bool retryQueued = false;
    QPointer<QWidget> keysRoom;
    QElapsedTimer sinceKey;
    int typingPauseMs = 3000;
    // Runs a try once the typing has paused.
    QTimer typingPause;
    bool filtering = false;
};

} // namespace ui::rooms
