#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QSharedPointer>
#include <QTimer>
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
    // The user works in the program: a line in the room's window still being written (its field
    // holds text), or a key, a click, the wheel or the pointer used less than the pause ago.
    bool typingIn(const QWidget* roomWidget) const;
    void updateFilter();
    void retrySoon();
    void restartPause();
    // What is left of the pause after the last input; 0 once it has passed.
    int pauseLeft() const;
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
    int inputPauseMs = 3000;
    QElapsedTimer sinceInput;
    // Runs a try once the input has paused.
    QTimer inputPause;
    bool filtering = false;
};

} // namespace ui::rooms
