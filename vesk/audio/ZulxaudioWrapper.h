#pragma once

#include "vesk/IMessageListener.h"

#include <QObject>

#include <memory>
#include <string>

namespace google::protobuf {
class MessageLite;
}

namespace brevont::vesk {
class VeskEvent;
}

namespace brevont::vesk::audio {

class ZulxaudioWrapperPrivate;

// The audio side of the media engine: loads its library, passes audio commands in, and turns what the
// engine reports into events that reach the listeners on the GUI thread one at a time.
// Process-wide; exists between createZulxaudioWrapper and destroyZulxaudioWrapper.
class ZulxaudioWrapper : public QObject
{
    Q_OBJECT

public:
    ~ZulxaudioWrapper() override;

    static ZulxaudioWrapper* instance();

    // Loads "zulxmedia_protobuf.dll" (found next to the program) and starts the engine. False when
    // already loaded or when the engine cannot start; the channel then stays unusable.
    bool loadEngine();
    // The same with another library file (tests, tools).
    bool loadEngine(const QString& libraryFile);

    // One serialized audio command. False, sending nothing, while no engine is loaded.
    bool sendMessage(const std::string& message);
    // Serializes one audio command and sends it; false when it cannot be serialized or sent.
    bool send(const google::protobuf::MessageLite& message);

    void addListener(IMessageListener* listener);
    void removeListener(IMessageListener* listener);

    bool event(QEvent* e) override;

signals:
    // Emitted on the engine's thread; the receiver owns the event.
    void serverEventArrived(brevont::vesk::VeskEvent* event);

protected:
    void connectNotify(const QMetaMethod& signal) override;

private:
    ZulxaudioWrapper();
    friend void createZulxaudioWrapper();
    friend void onAudioEngineMessage(const unsigned char* data, int size);

    std::unique_ptr<ZulxaudioWrapperPrivate> d;
};

void createZulxaudioWrapper();
void destroyZulxaudioWrapper();

// The callback the engine receives; runs on the engine's threads.
void onAudioEngineMessage(const unsigned char* data, int size);

} // namespace brevont::vesk::audio
