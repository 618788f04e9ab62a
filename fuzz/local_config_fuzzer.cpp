// Feeds arbitrary bytes, as the developer's local configuration file, to the file's loader and
// through the router's merge, then reads the configuration the way the program does.

#include "core/router/Router.h"
#include "data/config/LocalConfigFileDetector.h"
#include "fuzz/RouterReads.h"

#include <QFile>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    static QCoreApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static QTemporaryDir folder;
    if (!folder.isValid())
        std::abort();
    const QString path = folder.filePath(QStringLiteral("local-config.brevontkv"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
            || file.write(reinterpret_cast<const char*>(data), qint64(size)) != qint64(size))
            std::abort();
    }
    auto local = std::make_shared<brevont::data::LocalConfigFileDetector>(nullptr, path);
    if (local->hasConfig() && !local->configFilePath())
        std::abort();
    core::Router router(local, nullptr, nullptr, nullptr);
    readRouterConfiguration(router);
    QCoreApplication::sendPostedEvents();
    return 0;
}
