/*
 * Checks the process-wide Bus by what its receivers write down. The fixture subscribes four
 * recording subscribers that share one log, and a test sends an event and compares the log with
 * the expected order of names. The parameterized rows change the subscriptions, or send again,
 * from inside a delivery by means of an action stored in "b", then send a second time to see what
 * lasted. Since the Bus is shared state and a second init throws, init and teardown have to be
 * paired around a test.
 */
#include "core/events/Bus.h"
#include "tests/support/TestNames.h"

#include <QEvent>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>

using core::events::Bus;

namespace {

// Numbers from QEvent::User up are what QObject::event() passes on to customEvent(), the method
// Subscriber overrides.
const QEvent::Type FirstType = static_cast<QEvent::Type>(QEvent::User + 500);
const QEvent::Type NestedType = static_cast<QEvent::Type>(QEvent::User + 501);

class TrackedEvent : public QEvent
{
public:
    TrackedEvent(QEvent::Type t, bool* deleted)
        : QEvent(t)
        , deleted_(deleted)
    {
    }
    ~TrackedEvent() override
    {
        // The flag lives outside the event, so a test can still read it once the event is gone.
        if (deleted_)
            *deleted_ = true;
    }

private:
    bool* deleted_;
};

class Subscriber : public QObject
{
public:
    Subscriber(QString name, QStringList* log)
        : name_(std::move(name))
        , log_(log)
    {
    }
    std::function<void(QEvent*)> action;

protected:
    void customEvent(QEvent* e) override
    {
        // Logged before the action runs, so what a nested send appends comes after the name of the
        // subscriber that started it. The star marks the nested event.
        log_->append(name_ + (e->type() == NestedType ? "*" : ""));
        if (action) {
            // Taken out before the call because a nested send comes back into this method while
            // the action still runs; left in place, it would send again without end.
            auto a = std::move(action); // act once
            a(e);
        }
    }

private:
    QString name_;
    QStringList* log_;
};

class BusTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Bus::init();
        // The order of this list is the subscription order that the expected logs rely on.
        for (QString n : { "a", "b", "c", "d" }) {
            subs[n] = std::make_unique<Subscriber>(n, &log);
            Bus::subscribe(subs[n].get());
        }
    }
    // Runs before the fixture's members are destroyed, so the subscribers outlive the Bus they are
    // subscribed to.
    void TearDown() override { Bus::teardown(); }

public:
    // Public because the row actions are plain lambdas outside the class. A name that is not in
    // the map gives null.
    Subscriber* sub(const QString& n) { return subs[n].get(); }
    QStringList log;
    std::map<QString, std::unique_ptr<Subscriber>> subs;
};

TEST(BusLifecycle, EveryOperationNeedsInit)
{
    QObject o;
    auto expectThrows = [](const std::function<void()>& f) {
        try {
            f();
            ADD_FAILURE() << "no exception";
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "Please initialize Bus");
        }
    };
    expectThrows([&] { Bus::subscribe(&o); });
    expectThrows([&] { Bus::unsubscribe(&o); });
    expectThrows([&] { Bus::send(new QEvent(FirstType)); });
    expectThrows([&] { Bus::instance(); });
    Bus::init();
    // A second init without a teardown throws too; here the message is left open.
    EXPECT_THROW(Bus::init(), std::runtime_error);
    Bus::teardown();
    expectThrows([&] { Bus::subscribe(&o); });
}

struct ReentrantCase
{
    const char* name;
    // What subscriber "b" does when it receives the first event; late is a subscriber not yet subscribed.
    std::function<void(BusTest*, QObject* late)> actionOfB;
    QStringList expectedFirstSend;
    QStringList expectedSecondSend;
};

// GoogleTest finds this by argument type and prints the row's name instead of its raw bytes.
void PrintTo(const ReentrantCase& c, std::ostream* os)
{
    *os << c.name;
}

TEST_F(BusTest, DeliversInSubscriptionOrderOnceEach)
{
    Bus::subscribe(sub("a")); // already there: stays in place
    bool deleted = false;
    Bus::send(new TrackedEvent(FirstType, &deleted));
    EXPECT_EQ(log, (QStringList { "a", "b", "c", "d" }));
    EXPECT_TRUE(deleted);
}

class BusReentrancy : public BusTest, public ::testing::WithParamInterface<ReentrantCase>
{
};

TEST_P(BusReentrancy, SubscriptionChangesDuringDelivery)
{
    const ReentrantCase& c = GetParam();
    Subscriber late("late", &log);
    sub("b")->action = [this, &c, &late](QEvent*) { c.actionOfB(this, &late); };
    Bus::send(new QEvent(FirstType));
    EXPECT_EQ(log, c.expectedFirstSend);
    log.clear();
    // The action was used up in the first send, so this log shows the lasting effect of the change
    // alone.
    Bus::send(new QEvent(FirstType));
    EXPECT_EQ(log, c.expectedSecondSend);
    // The newcomer row alone subscribes this local, but it dies before TearDown, so it is taken
    // out in any case.
    Bus::unsubscribe(&late);
}

INSTANTIATE_TEST_SUITE_P(Actions, BusReentrancy,
    ::testing::Values(
        ReentrantCase { "b removes itself", [](BusTest* t, QObject*) { Bus::unsubscribe(t->sub("b")); },
            { "a", "b", "c", "d" }, { "a", "c", "d" } },
        ReentrantCase { "b removes an earlier one",
            [](BusTest* t, QObject*) { Bus::unsubscribe(t->sub("a")); }, { "a", "b", "c", "d" },
            { "b", "c", "d" } },
        ReentrantCase { "b removes a later one", [](BusTest* t, QObject*) { Bus::unsubscribe(t->sub("c")); },
            { "a", "b", "d" }, { "a", "b", "d" } },
        ReentrantCase { "b removes itself and the next",
            [](BusTest* t, QObject*) {
                Bus::unsubscribe(t->sub("b"));
                // With b and c gone the list is a, d. A loop that merely moved on from index 1 to
                // 2 would end there and miss d.
                Bus::unsubscribe(t->sub("c"));
            },
            { "a", "b", "d" }, { "a", "d" } },
        ReentrantCase { "b subscribes a newcomer", [](BusTest*, QObject* late) { Bus::subscribe(late); },
            { "a", "b", "c", "d" }, { "a", "b", "c", "d", "late" } },
        ReentrantCase { "b sends a nested event",
            [](BusTest*, QObject*) { Bus::send(new QEvent(NestedType)); },
            { "a", "b", "a*", "b*", "c*", "d*", "c", "d" }, { "a", "b", "c", "d" } },
        ReentrantCase { "b is destroyed without unsubscribing",
            [](BusTest* t, QObject*) { t->subs["c"].reset(); }, { "a", "b", "d" }, { "a", "b", "d" } }),
    testsupport::rowNamedBy(&ReentrantCase::name));

TEST_F(BusTest, NestedSendThatUnsubscribesKeepsTheOuterDeliveryOnTrack)
{
    // "c" handles the nested event by removing "a"; the outer delivery is at "b" and must still reach c, d.
    sub("c")->action = [this](QEvent*) { Bus::unsubscribe(sub("a")); };
    sub("b")->action = [](QEvent*) { Bus::send(new QEvent(NestedType)); };
    Bus::send(new QEvent(FirstType));
    // "a" is still logged for both events, because each reached it before "c" removed it.
    EXPECT_EQ(log, (QStringList { "a", "b", "a*", "b*", "c*", "d*", "c", "d" }));
}

} // namespace
