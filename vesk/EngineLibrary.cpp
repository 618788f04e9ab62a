/*
 * Loads an engine library, starts it through its init entry point, hands it messages and shuts it
 * down. The loaded flag is set only after every step of load has succeeded, and send and stop do
 * nothing without it.
 */
#include "vesk/EngineLibrary.h"

#include <QDebug>

#include <limits>

namespace brevont::vesk {

EngineLibrary::EngineLibrary(const char* channel, EntryPointNames names)
    : channel_(channel)
    , names_(names)
{
}

EngineLibrary::~EngineLibrary()
{
    // An engine still running is told done before the library object goes away.
    stop();
}

bool EngineLibrary::load(const QString& fileName, MessageCallback callback)
{
    if (loaded_)
        return false;
    library_.setFileName(fileName);
    if (!library_.load()) {
        // The client runs on without this engine; one line makes a missing file visible.
        qWarning().nospace() << "[" << channel_ << "] engine library not loaded: " << library_.errorString();
        return false;
    }
    init_ = reinterpret_cast<InitFunction>(library_.resolve(names_.init));
    message_ = reinterpret_cast<MessageFunction>(library_.resolve(names_.message));
    done_ = reinterpret_cast<DoneFunction>(library_.resolve(names_.done));
    if (init_ == nullptr || message_ == nullptr || done_ == nullptr) {
        qWarning().nospace() << "[" << channel_ << "] engine library " << fileName << " lacks an entry point";
        return false;
    }
    if (!init_(callback)) {
        qWarning().nospace() << "[" << channel_ << "] engine refused to start";
        return false;
    }
    // Set last, so that after a refused start send returns false and stop does not call done.
    loaded_ = true;
    return true;
}

bool EngineLibrary::send(const std::string& bytes) const
{
    if (!loaded_)
        return false;
    // The entry point takes the size as an int; a longer message would have its size cut in the
    // cast.
    if (bytes.size() > static_cast<size_t>(std::numeric_limits<int>::max()))
        return false;
    return message_(reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
}

void EngineLibrary::stop()
{
    if (!loaded_)
        return;
    // Done is code inside the library, so it must run before the unload, and the pointers are
    // cleared because they lead nowhere afterwards.
    done_();
    library_.unload();
    init_ = nullptr;
    message_ = nullptr;
    done_ = nullptr;
    loaded_ = false;
}

} // namespace brevont::vesk
