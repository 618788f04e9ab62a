#include "vesk/qos/QosWrapper.h"

#include "vesk/EngineMessage.h"
#include "vesk/qos/CrashHooks.h"

#include <QDebug>
#include <QLibrary>

#include <atomic>
#include <limits>

namespace brevont::vesk::qos {

namespace {
std::atomic<QosWrapper*> theWrapper { nullptr };
std::atomic<QosWrapperPrivate*> thePrivate { nullptr };
constexpr int defaultDoneArgument = 1000;
}

class QosWrapperPrivate
{
public:
    using InitFunction = bool (*)(MessageCallback callback);
    using MessageFunction = bool (*)(const unsigned char* data, int size);
    using DoneFunction = void (*)(int argument);

    QosWrapperPrivate() { thePrivate.store(this, std::memory_order_release); }
    ~QosWrapperPrivate()
    {
        stop();
        QosWrapperPrivate* self = this;
        thePrivate.compare_exchange_strong(self, nullptr);
    }

    void stop()
    {
        if (!loaded)
            return;
        // From here on a crash is passed on without a dump: the engine is going away.
        setCrashDumpFunction(nullptr);
        done(doneArgument);
        library.unload();
        init = nullptr;
        message = nullptr;
        done = nullptr;
        dump = nullptr;
        loaded = false;
    }

    QLibrary library;
    InitFunction init = nullptr;
    DoneFunction done = nullptr;
    MessageFunction message = nullptr;
    CrashDumpFunction dump = nullptr;
    bool loaded = false;
    int doneArgument = defaultDoneArgument;
};

QosWrapper::QosWrapper()
    : d(std::make_unique<QosWrapperPrivate>())
{
}

QosWrapper::~QosWrapper()
{
    QosWrapper* self = this;
    theWrapper.compare_exchange_strong(self, nullptr);
}

QosWrapper* QosWrapper::instance()
{
    return theWrapper.load(std::memory_order_acquire);
}

bool QosWrapper::loadEngine()
{
    return loadEngine(QStringLiteral("qos_protobuf.dll"));
}

bool QosWrapper::loadEngine(const QString& libraryFile)
{
    if (d->loaded)
        return false;
    d->library.setFileName(libraryFile);
    if (!d->library.load()) {
        qWarning() << "[QosWrapper] engine library not loaded:" << d->library.errorString();
        return false;
    }
    d->init = reinterpret_cast<QosWrapperPrivate::InitFunction>(d->library.resolve("qos_pb_init"));
    d->done = reinterpret_cast<QosWrapperPrivate::DoneFunction>(d->library.resolve("qos_pb_done"));
    d->message = reinterpret_cast<QosWrapperPrivate::MessageFunction>(d->library.resolve("qos_pb_message"));
    d->dump = reinterpret_cast<CrashDumpFunction>(d->library.resolve("qos_dump"));
    if (d->init == nullptr || d->done == nullptr || d->message == nullptr) {
        qWarning() << "[QosWrapper] engine library" << libraryFile << "lacks an entry point";
        return false;
    }
    if (!d->init(&ignoreQosEngineMessage)) {
        qWarning() << "[QosWrapper] engine refused to start";
        return false;
    }
    // A missing dump entry point leaves hooks that only pass the crash on.
    setCrashDumpFunction(d->dump);
    installCrashHooks();
    d->loaded = true;
    return true;
}

bool QosWrapper::sendMessage(const std::string& message)
{
    if (!d->loaded)
        return false;
    if (message.size() > static_cast<size_t>(std::numeric_limits<int>::max()))
        return false;
    return d->message(reinterpret_cast<const unsigned char*>(message.data()), static_cast<int>(message.size()));
}

void QosWrapper::setDoneArgument(int value)
{
    d->doneArgument = value;
}

void createQosWrapper()
{
    if (theWrapper.load() != nullptr)
        return;
    theWrapper.store(new QosWrapper, std::memory_order_release);
}

void destroyQosWrapper()
{
    delete theWrapper.load(std::memory_order_acquire);
    theWrapper.store(nullptr, std::memory_order_release);
}

void ignoreQosEngineMessage(const unsigned char*, int)
{
}

} // namespace brevont::vesk::qos
