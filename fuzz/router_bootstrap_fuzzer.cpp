// Feeds arbitrary bytes, as the bootstrap document the engine downloads, through the gateway's
// bootstrap event into the router, then reads the merged configuration the way the program does.

#include "ServerEvents.pb.h"
#include "core/router/Router.h"
#include "fuzz/RouterReads.h"
#include "fuzz/GatewayHarness.h"

namespace {

struct Bootstrap
{
    std::shared_ptr<brevont::data::BvlibGateway> gateway;
    brevont::vesk::bvlib::IMessageListener* listener = nullptr;
    std::unique_ptr<core::Router> router;
};

Bootstrap& bootstrap()
{
    static Bootstrap* const instance = [] {
        startGatewayFuzzing("router_bootstrap_fuzzer");
        auto* b = new Bootstrap;
        b->gateway = std::make_shared<brevont::data::BvlibGateway>([](const std::string&) {});
        b->listener = gatewayListener(*b->gateway);
        b->router = std::make_unique<core::Router>(nullptr, b->gateway, nullptr, nullptr);
        QCoreApplication::processEvents();
        return b;
    }();
    return *instance;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Bootstrap& b = bootstrap();
    SvrBootstrapData event;
    event.set_type(Svr_BootstrapData);
    event.set_json(std::string(reinterpret_cast<const char*>(data), size));
    event.set_from_cache(false);
    const std::string bytes = event.SerializeAsString();
    b.listener->onMessage(Svr_BootstrapData, reinterpret_cast<const unsigned char*>(bytes.data()), int(bytes.size()));
    QCoreApplication::sendPostedEvents();

    readRouterConfiguration(*b.router);
    return 0;
}
