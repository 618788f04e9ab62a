// Feeds arbitrary bytes, as the bootstrap document the engine downloads, through the gateway's
// bootstrap event into the router, then reads the merged configuration the way the program does.

#include "ServerEvents.pb.h"
#include "core/router/Router.h"
#include "fuzz/RouterReads.h"
#include "data/gateway/BvlibGateway.h"
#include "vesk/IMessageListener.h"
#include "vesk/ProtobufLog.h"
#include "vesk/bvlib/BvlibWrapper.h"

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
        static QTemporaryDir home;
        if (!home.isValid())
            std::abort();
        for (const char* variable : { "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_CONFIG_HOME" })
            qputenv(variable, home.path().toUtf8());
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
        brevont::vesk::installProtobufLogHandler();
        static int argc = 1;
        static char name[] = "router_bootstrap_fuzzer";
        static char* argv[] = { name, nullptr };
        new QCoreApplication(argc, argv);
        brevont::vesk::bvlib::createBvlibWrapper();
        auto* b = new Bootstrap;
        b->gateway = std::make_shared<brevont::data::BvlibGateway>([](const std::string&) {});
        b->listener = dynamic_cast<brevont::vesk::bvlib::IMessageListener*>(
            b->gateway->findChild<QObject*>(QStringLiteral("BvlibGatewayImpl")));
        if (!b->listener)
            std::abort();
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
