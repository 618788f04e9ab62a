#pragma once

// Counts the timer events the GUI thread delivers, to any object, while it lives: what a test of
// "one timer for many waiting requests" needs to see, whatever object owns the timer.

#include <QCoreApplication>
#include <QEvent>
#include <QObject>

namespace testsupport {

class TimerEvents : public QObject
{
public:
    TimerEvents() { QCoreApplication::instance()->installEventFilter(this); }
    ~TimerEvents() override { QCoreApplication::instance()->removeEventFilter(this); }

    int count() const { return count_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Timer)
            ++count_;
        return QObject::eventFilter(watched, event);
    }

private:
    int count_ = 0;
};

} // namespace testsupport
