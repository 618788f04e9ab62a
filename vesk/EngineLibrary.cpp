#include "vesk/EngineLibrary.h"

#include <QDebug>

#include <limits>

namespace brevont::vesk {

EngineLibrary::EngineLibrary(const char* channel, EntryPointNames names)
    : m_channel(channel)
    , m_names(names)
{
}

EngineLibrary::~EngineLibrary()
{
    stop();
}

bool EngineLibrary::load(const QString& fileName, MessageCallback callback)
{
    if (m_loaded)
        return false;
    m_library.setFileName(fileName);
    if (!m_library.load()) {
        // The client runs on without this engine; one line makes a missing file visible.
        qWarning().nospace() << "[" << m_channel << "] engine library not loaded: " << m_library.errorString();
        return false;
    }
    m_init = reinterpret_cast<InitFunction>(m_library.resolve(m_names.init));
    m_message = reinterpret_cast<MessageFunction>(m_library.resolve(m_names.message));
    m_done = reinterpret_cast<DoneFunction>(m_library.resolve(m_names.done));
    if (m_init == nullptr || m_message == nullptr || m_done == nullptr) {
        qWarning().nospace() << "[" << m_channel << "] engine library " << fileName << " lacks an entry point";
        return false;
    }
    if (!m_init(callback)) {
        qWarning().nospace() << "[" << m_channel << "] engine refused to start";
        return false;
    }
    m_loaded = true;
    return true;
}

bool EngineLibrary::send(const std::string& bytes) const
{
    if (!m_loaded)
        return false;
    if (bytes.size() > static_cast<size_t>(std::numeric_limits<int>::max()))
        return false;
    return m_message(reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
}

void EngineLibrary::stop()
{
    if (!m_loaded)
        return;
    m_done();
    m_library.unload();
    m_init = nullptr;
    m_message = nullptr;
    m_done = nullptr;
    m_loaded = false;
}

} // namespace brevont::vesk
