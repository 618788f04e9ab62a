#pragma once

#include <QObject>
#include <QPointer>

#include <vector>

class QEvent;

namespace core::events {

// Process-wide event bus: delivers an event synchronously to every subscriber, in subscription
// order, through QCoreApplication::sendEvent. GUI thread only. Every operation before init() or
// after teardown() throws std::runtime_error("Please initialize Bus").
class Bus
{
public:
    static void init();
    static void teardown();
    static Bus* instance();
    // Whether init() ran and teardown() did not: lets objects that may outlive the bus stay quiet.
    static bool isInitialized();

    static void subscribe(QObject* subscriber);
    static void unsubscribe(QObject* subscriber);
    // Takes ownership of the event and deletes it after the delivery.
    static void send(QEvent* event);

    ~Bus();

private:
    Bus();
    static Bus& checked();

    // A forgotten unsubscribe leaves a null entry, which is skipped rather than crashing.
    std::vector<QPointer<QObject>> subscribers_;
    // One record per delivery in progress (sends may nest); unsubscribe shifts them so each goes
    // on with the remaining subscribers.
    struct Delivery
    {
        size_t next;
        size_t end;
    };
    std::vector<Delivery*> deliveries_;
};

} // namespace core::events
