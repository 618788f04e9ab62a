/*
 * Sends events straight to an object and checks what the spy on it signals and what the object
 * still gets. Since sendEvent delivers before it returns, the results can be read at once, without
 * an event loop. A recording target covers both modes, a real window covers closing, and the last
 * test covers a spy without a target and one that outlives its target.
 */
#include "core/utils/EventSpy.h"
#include "tests/support/TestNames.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QSignalSpy>
#include <QWidget>
#include <gtest/gtest.h>

using brevont::utils::EventSpy;

namespace {

// Types from QEvent::User upwards are left to applications, so Qt sends neither of these by
// itself.
const QEvent::Type Watched = static_cast<QEvent::Type>(QEvent::User + 700);
const QEvent::Type Other = static_cast<QEvent::Type>(QEvent::User + 701);

// QSignalSpy stores the arguments it sees.
const int eventPtrType = qRegisterMetaType<QEvent*>();

class Target : public QObject
{
public:
    QList<int> seen;
    // Records what gets past the event filters: a filter that swallows an event keeps it from
    // reaching this method.
    bool event(QEvent* e) override
    {
        seen.append(e->type());
        return QObject::event(e);
    }
};

struct EventSpyModeCase
{
    const char* label;
    EventSpy::Mode mode;
    bool targetSeesWatched;
};

void PrintTo(const EventSpyModeCase& c, std::ostream* os)
{
    *os << c.label;
}

class EventSpyModes : public ::testing::TestWithParam<EventSpyModeCase>
{
};

std::vector<EventSpyModeCase> eventSpyModeCases()
{
    return { { "observe", EventSpy::Observe, true }, { "consume", EventSpy::Consume, false } };
}

TEST_P(EventSpyModes, ObserveAndConsume)
{
    const EventSpyModeCase& c = GetParam();
    Target target;
    EventSpy spy(&target, Watched, c.mode);
    QList<int> orderAtSignal;
    // Copies the target's list at the moment of the signal. The watched event is sent first, so
    // the copy is empty unless the target handled that event before the signal.
    QObject::connect(&spy, &EventSpy::received, [&](QEvent*) { orderAtSignal = target.seen; });
    QSignalSpy received(&spy, &EventSpy::received);

    QEvent watched(Watched), other(Other);
    QCoreApplication::sendEvent(&target, &watched);
    QCoreApplication::sendEvent(&target, &other);

    EXPECT_EQ(received.count(), 1);
    EXPECT_TRUE(orderAtSignal.isEmpty()); // receivers run before the target handles it
    EXPECT_EQ(target.seen.contains(Watched), c.targetSeesWatched);
    EXPECT_TRUE(target.seen.contains(Other)); // other types pass whatever the mode
}

INSTANTIATE_TEST_SUITE_P(Modes, EventSpyModes, ::testing::ValuesIn(eventSpyModeCases()),
    testsupport::rowNamedBy(&EventSpyModeCase::label));

TEST(EventSpy, ConsumedAndIgnoredCloseKeepsTheWindowOpen)
{
    QWidget window;
    window.show();
    // A widget closes only if its close event stays accepted. Here the event is already ignored
    // when the signal comes, so close() returns false.
    EventSpy spy(&window, QEvent::Close, EventSpy::Consume, EventSpy::Ignore);
    bool acceptedAtSignal = true;
    QObject::connect(&spy, &EventSpy::received, [&](QEvent* e) { acceptedAtSignal = e->isAccepted(); });
    EXPECT_FALSE(window.close());
    EXPECT_FALSE(acceptedAtSignal);
    EXPECT_TRUE(window.isVisible());
}

TEST(EventSpy, NullOrDestroyedTarget)
{
    {
        // Without a target nothing is watched, so a matching event sent to some other object is
        // not signalled.
        EventSpy spy(nullptr, Watched);
        QSignalSpy received(&spy, &EventSpy::received);
        Target t;
        QEvent e(Watched);
        QCoreApplication::sendEvent(&t, &e);
        EXPECT_EQ(received.count(), 0);
    }
    auto* target = new Target;
    auto* spy = new EventSpy(target, Watched);
    delete target;
    delete spy; // must not touch the destroyed target
    SUCCEED();
}

} // namespace
