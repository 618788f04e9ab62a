#include "vesk/qos/QosWrapper.h"

#include "vesk/ProcessWideInstance.h"
#include "vesk/qos/QosWrapper_p.h"

#include <QDebug>

#include <limits>

namespace brevont::vesk::qos {

namespace {
ProcessWideInstance<QosWrapper> theWrapper;
ProcessWideInstance<QosWrapperPrivate> thePrivate;
}

QosWrapperPrivate::QosWrapperPrivate()
{
    thePrivate.set(this);
}

QosWrapperPrivate::~QosWrapperPrivate()
{
    stop();
    thePrivate.forget(this);
}

void QosWrapperPrivate::stop()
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

QosWrapper::QosWrapper()
    : d(std::make_unique<QosWrapperPrivate>())
{
}

QosWrapper::~QosWrapper()
{
    theWrapper.forget(this);
}

QosWrapper* QosWrapper::instance()
{
    return theWrapper.get();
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
    return d->message(
        reinterpret_cast<const unsigned char*>(message.data()), static_cast<int>(message.size()));
}

void QosWrapper::setDoneArgument(int value)
{
    d->doneArgument = value;
}

void createQosWrapper()
{
    if (theWrapper.get() == nullptr)
        theWrapper.set(new QosWrapper);
}

void destroyQosWrapper()
{
    theWrapper.destroy();
}

void ignoreQosEngineMessage(const unsigned char*, int) { }

} // namespace brevont::vesk::qos
