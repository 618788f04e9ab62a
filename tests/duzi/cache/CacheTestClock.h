#pragma once

#include "duzi/cache/ExpirationController.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

#include <memory>

namespace cachetest {

// A clock the test moves by hand; copies share the same time.
class FakeClock
{
public:
    duzi::cache::ExpirationController::Clock clock() const
    {
        auto time = time_;
        return [time] { return *time; };
    }
    quint64 now() const { return *time_; }
    void advance(quint64 seconds) { *time_ += seconds; }
    void set(quint64 time) { *time_ = time; }

private:
    std::shared_ptr<quint64> time_ = std::make_shared<quint64>(1700000000);
};

// Moves the clock and returns once a controller check has run at the new time. A marker key, due only
// after the move, sorts after every other key, so all keys due in that check have been announced.
inline void advanceAndCheck(duzi::cache::ExpirationController& controller, FakeClock& clock, quint64 seconds)
{
    ASSERT_GE(seconds, 1u);
    static int serial = 0;
    const QString marker = QStringLiteral("\xFFFF-marker-%1").arg(++serial);
    QSignalSpy spy(&controller, &duzi::cache::ExpirationController::expired);
    controller.add(marker, duzi::cache::ExpirationInfo { clock.now(), 1 });
    clock.advance(seconds);
    for (int i = 0; i < 200; ++i) {
        for (const QList<QVariant>& args : qAsConst(spy)) {
            if (args.at(0).toString() == marker)
                return;
        }
        spy.wait(50);
    }
    FAIL() << "no expiry check ran";
}

// The keys announced so far, markers left out.
inline QStringList announcedKeys(const QSignalSpy& spy)
{
    QStringList keys;
    for (const QList<QVariant>& args : spy) {
        const QString key = args.at(0).toString();
        if (!key.startsWith(QChar(0xFFFF)))
            keys.append(key);
    }
    return keys;
}

} // namespace cachetest
