/*
 * Delivers each sent event synchronously to the live subscribers of one global bus, in the order
 * they subscribed. Each running send() registers its position in deliveries_, so that handlers may
 * subscribe, unsubscribe or send again during a delivery. init() must come first: apart from
 * isInitialized() and teardown(), the static calls throw without a bus.
 */
#include "core/events/Bus.h"

#include <QCoreApplication>
#include <QEvent>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace core::events {
namespace {
Bus* theBus = nullptr;
} // namespace

Bus::Bus() = default;
Bus::~Bus() = default;

void Bus::init()
{
    if (theBus)
        throw std::runtime_error("Bus is already initialized");
    theBus = new Bus;
}

void Bus::teardown()
{
    delete theBus;
    theBus = nullptr;
}

Bus* Bus::instance()
{
    return &checked();
}

bool Bus::isInitialized()
{
    return theBus != nullptr;
}

Bus& Bus::checked()
{
    if (!theBus)
        throw std::runtime_error("Please initialize Bus");
    return *theBus;
}

void Bus::subscribe(QObject* subscriber)
{
    Bus& bus = checked();
    if (!subscriber)
        return;
    auto& subs = bus.subscribers_;
    // Erasing shifts later entries, which would upset the indexes of a running delivery.
    if (bus.deliveries_.empty()) // entries of subscribers destroyed without unsubscribing
        subs.erase(std::remove(subs.begin(), subs.end(), nullptr), subs.end());
    if (std::find(subs.begin(), subs.end(), subscriber) == subs.end())
        subs.emplace_back(subscriber);
}

void Bus::unsubscribe(QObject* subscriber)
{
    Bus& bus = checked();
    auto& subs = bus.subscribers_;
    auto it = std::find(subs.begin(), subs.end(), subscriber);
    if (it == subs.end())
        return;
    const size_t index = static_cast<size_t>(it - subs.begin());
    subs.erase(it);
    // With next 2 and end 4, removing index 0 gives 1 and 3, so nobody is skipped; removing index
    // 3 only lowers end to 3.
    for (Delivery* d : bus.deliveries_) {
        if (index < d->next)
            --d->next;
        if (index < d->end)
            --d->end;
    }
}

void Bus::send(QEvent* event)
{
    // Takes ownership before checked() can throw, so the event is freed on every path.
    std::unique_ptr<QEvent> owned(event);
    Bus& bus = checked();
    if (!event)
        return;
    // Subscribers added during this delivery are not reached by it.
    Delivery delivery { 0, bus.subscribers_.size() };
    bus.deliveries_.push_back(&delivery);
    struct Pop
    {
        Bus& bus;
        // Nested sends finish before the outer one, so the last entry is this delivery's own.
        ~Pop() { bus.deliveries_.pop_back(); }
    } pop { bus };
    while (delivery.next < delivery.end) {
        // The position advances before the handler runs, so a subscriber that removes itself
        // shifts it back correctly.
        QObject* target = bus.subscribers_[delivery.next++].data();
        if (target)
            QCoreApplication::sendEvent(target, event);
    }
}

} // namespace core::events
