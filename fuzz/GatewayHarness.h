#pragma once

// What every fuzzer of the chat-protocol gateway sets up once, before its first input.

#include "data/gateway/BvlibGateway.h"
#include "vesk/IMessageListener.h"
#include "vesk/ProtobufLog.h"
#include "vesk/bvlib/BvlibWrapper.h"

#include <QCoreApplication>
#include <QString>
#include <QTemporaryDir>

#include <cstdlib>

// Files the handlers write (the server data cache) go to a throw-away home; the handlers' log lines,
// which would only slow millions of inputs down, go nowhere; Qt gets the application object it needs
// for timers, posted events and meta-types, named `name` (a literal); and the engine wrapper is made.
inline void startGatewayFuzzing(const char* name)
{
    static QTemporaryDir home;
    if (!home.isValid())
        std::abort();
    for (const char* variable : { "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_CONFIG_HOME" })
        qputenv(variable, home.path().toUtf8());
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    brevont::vesk::installProtobufLogHandler();
    static int argc = 1;
    static char* argv[] = { const_cast<char*>(name), nullptr };
    new QCoreApplication(argc, argv);
    brevont::vesk::bvlib::createBvlibWrapper();
}

// The gateway's listener, which the engine wrapper hands the server's events to; where the harness no
// longer matches the gateway, the run stops.
inline brevont::vesk::bvlib::IMessageListener* gatewayListener(brevont::data::BvlibGateway& gateway)
{
    auto* listener = dynamic_cast<brevont::vesk::bvlib::IMessageListener*>(
        gateway.findChild<QObject*>(QStringLiteral("BvlibGatewayImpl")));
    if (!listener)
        std::abort();
    return listener;
}
