#pragma once

#include "vesk/EngineMessage.h"

#include <QLibrary>

#include <string>

namespace brevont::vesk {

// One engine library with the three entry points every channel has: init with the callback,
// one call per message, done. Used from the GUI thread.
class EngineLibrary
{
public:
    struct EntryPointNames
    {
        const char* init;
        const char* message;
        const char* done;
    };

    using InitFunction = bool (*)(MessageCallback callback);
    using MessageFunction = bool (*)(const unsigned char* data, int size);
    using DoneFunction = void (*)();

    EngineLibrary(const char* channel, EntryPointNames names);
    ~EngineLibrary();

    EngineLibrary(const EngineLibrary&) = delete;
    EngineLibrary& operator=(const EngineLibrary&) = delete;

    // Loads the file, resolves the entry points and starts the engine with the callback.
    // False when already loaded, or when the file, an entry point or init fails; then nothing
    // is ever sent and done is never called.
    bool load(const QString& fileName, MessageCallback callback);

    // False, calling nothing, unless loaded; otherwise the engine's own answer.
    bool send(const std::string& bytes) const;

    // Tells a loaded engine done, then unloads it. Once this returns the engine calls back no
    // more.
    void stop();

    bool isLoaded() const { return loaded_; }

private:
    const char* channel_;
    EntryPointNames names_;
    QLibrary library_;
    InitFunction init_ = nullptr;
    MessageFunction message_ = nullptr;
    DoneFunction done_ = nullptr;
    bool loaded_ = false;
};

} // namespace brevont::vesk
