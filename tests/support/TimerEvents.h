#pragma once

// Counts the timer events the GUI thread delivers, to any object, while it lives: what a test of
// "one timer for many waiting requests" needs to see, whatever object owns the timer.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QObject>
#include <QTest>

#include <gtest/gtest.h>

namespace testsupport {

class TimerEvents : public QObject
{
public:
    TimerEvents()
    {
        QCoreApplication::instance()->installEventFilter(this);
        clock_.start();
    }
    ~TimerEvents() override { QCoreApplication::instance()->removeEventFilter(this); }

    int count() const { return count_; }

    // Turns the event loop until four intervals have passed since construction and at least two
    // timer events came, then passes when there were no more than about one an interval: a
    // coarse timer may fire a little early, so half the interval leaves room for that.
    ::testing::AssertionResult aboutOneAnInterval(int intervalMs)
    {
        if (!QTest::qWaitFor([&] { return clock_.elapsed() >= 4 * intervalMs && count_ >= 2; }, 5000))
            return ::testing::AssertionFailure()
                << "only " << count_ << " timer events in " << clock_.elapsed() << " ms";
        const qint64 allowed = clock_.elapsed() / (intervalMs / 2) + 1;
        if (count_ > allowed)
            return ::testing::AssertionFailure() << count_ << " timer events in " << clock_.elapsed()
                                                 << " ms, at most " << allowed << " allowed";
        return ::testing::AssertionSuccess();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Timer)
            ++count_;
        return QObject::eventFilter(watched, event);
    }

private:
    int count_ = 0;
    QElapsedTimer clock_;
};

} // namespace testsupport
