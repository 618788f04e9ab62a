// Feeds arbitrary bytes to every server-event handler of the chat-protocol gateway, the way
// the engine wrapper delivers them. The engine's output is untrusted input.
//
// Input layout: two bytes, big-endian, naming the event type, then the event bytes handed to
// the gateway's listener. A number that is not a handled type picks one of the handled types
// (in ascending order) by its remainder, so every input reaches some handler.

#include "data/gateway/BvlibGateway.h"
#include "vesk/IMessageListener.h"
#include "vesk/ProtobufLog.h"
#include "vesk/bvlib/BvlibWrapper.h"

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
        // Files the handlers write (the server data cache) go to a throw-away home.
        static QTemporaryDir home;
        if (!home.isValid())
            std::abort();
        for (const char* variable : { "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_CONFIG_HOME" })
            qputenv(variable, home.path().toUtf8());
        // Millions of inputs: the handlers' log lines would only slow the run down.
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
        brevont::vesk::installProtobufLogHandler();

        // Qt needs an application object for timers, posted events and meta-types.
        static int argc = 1;
        static char name[] = "gateway_dispatch_fuzzer";
        static char* argv[] = { name, nullptr };
        new QCoreApplication(argc, argv);

        brevont::vesk::bvlib::createBvlibWrapper();
        auto* t = new Target;
        // Requests the handlers send in reply go nowhere.
        t->gateway = std::make_unique<brevont::data::BvlibGateway>([](const std::string&) {});
        t->listener = dynamic_cast<brevont::vesk::bvlib::IMessageListener*>(
            t->gateway->findChild<QObject*>(QStringLiteral("BvlibGatewayImpl")));
        if (!t->listener)
            std::abort(); // the harness no longer matches the gateway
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
