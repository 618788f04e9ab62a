// Feeds arbitrary bytes to every server-event handler of the chat-protocol gateway, the way
// the engine wrapper delivers them. The engine's output is untrusted input.
//
// Input layout: two bytes, big-endian, naming the event type, then the event bytes handed to
// the gateway's listener. A number that is not a handled type picks one of the handled types
// (in ascending order) by its remainder, so every input reaches some handler.

#include "fuzz/GatewayHarness.h"

#include <QCoreApplication>
#include <QString>
#include <QTemporaryDir>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

struct Target
{
    std::unique_ptr<brevont::data::BvlibGateway> gateway;
    brevont::vesk::bvlib::IMessageListener* listener = nullptr;
    std::vector<int> types; // ascending
};

Target& target()
{
    static Target* const instance = [] {
        startGatewayFuzzing("gateway_dispatch_fuzzer");
        auto* t = new Target;
        // Requests the handlers send in reply go nowhere.
        t->gateway = std::make_unique<brevont::data::BvlibGateway>([](const std::string&) {});
        t->listener = gatewayListener(*t->gateway);
        t->types = t->listener->handledTypes();
        std::sort(t->types.begin(), t->types.end());
        if (t->types.empty())
            std::abort();
        return t;
    }();
    return *instance;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Target& t = target();
    if (size < 2)
        return 0;
    const int number = (int(data[0]) << 8) | int(data[1]);
    int type = number;
    if (!std::binary_search(t.types.begin(), t.types.end(), number))
        type = t.types[size_t(number) % t.types.size()];

    // A copy of exactly the event bytes, so reads past the end are caught.
    // An empty event still comes with a valid pointer, as from the wrapper.
    static const unsigned char nothing = 0;
    const std::vector<unsigned char> event(data + 2, data + size);
    t.listener->onMessage(type, event.empty() ? &nothing : event.data(), int(event.size()));

    // What a handler queued (deferred deletes, zero-delay work) runs before the next input.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    return 0;
}
