/*
 * Passes each message of one event type from the bvlib wrapper on as the Qt signal `received`,
 * ignoring its contents. The listener is registered for the whole life of the spy; without a
 * wrapper the spy stays silent.
 */
#include "data/deeplinks/ServerEventSpy.h"

#include "vesk/bvlib/BvlibWrapper.h"

namespace brevont::data {

class ServerEventSpyPrivate : public vesk::bvlib::IMessageListener
{
public:
    ServerEventSpyPrivate(ServerEventSpy* spy, int eventType)
        : spy(spy)
        , eventType(eventType)
    {
    }
    virtual ~ServerEventSpyPrivate() = default;

    std::vector<int> handledTypes() override { return { eventType }; }
    void onMessage(int, const unsigned char*, int) override { emit spy->received(); }

    ServerEventSpy* spy;
    int eventType;
};

ServerEventSpy::ServerEventSpy(int eventType, QObject* parent)
    : QObject(parent)
    , d(std::make_unique<ServerEventSpyPrivate>(this, eventType))
{
    if (auto* wrapper = vesk::bvlib::BvlibWrapper::instance())
        wrapper->addListener(d.get());
}

ServerEventSpy::~ServerEventSpy()
{
    // Unregistered before `d` is freed, so the wrapper keeps no pointer to a dead listener.
    if (auto* wrapper = vesk::bvlib::BvlibWrapper::instance())
        wrapper->removeListener(d.get());
}

} // namespace brevont::data
