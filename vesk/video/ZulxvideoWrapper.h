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

namespace brevont::vesk::video {

class IVideoDataListener;
class ZulxvideoWrapperPrivate;

// The video side of the media engine: loads its library, passes video commands in, and turns what
// the engine reports into events that reach the listeners on the GUI thread one at a time. Raw
// frames take a shorter road: they go to the frame listeners on the engine's own thread.
// Process-wide; exists between createZulxvideoWrapper and destroyZulxvideoWrapper.
class ZulxvideoWrapper : public QObject
{
    Q_OBJECT

public:
    ~ZulxvideoWrapper() override;

    static ZulxvideoWrapper* instance();

    // Loads "zulxmedia_protobuf.dll" (found next to the program) and starts the engine. False when
    // already loaded or when the engine cannot start; the channel then stays unusable.
    bool loadEngine();
    // The same with another library file (tests, tools).
    bool loadEngine(const QString& libraryFile);

    // One serialized video command. False, sending nothing, while no engine is loaded.
    bool sendMessage(const std::string& message);
    // Serializes one video command and sends it; false when it cannot be serialized or sent.
    bool send(const google::protobuf::MessageLite& message);

    void addListener(IMessageListener* listener);
    void removeListener(IMessageListener* listener);

    // Frame listeners, called on the engine's thread under the frame lock. Removal waits for a
    // frame being handed out, so once it returns the listener is not called again.
    void addVideoDataListener(IVideoDataListener* listener);
    void removeVideoDataListener(IVideoDataListener* listener);
    void addFrameListener(IVideoDataListener* listener) { addVideoDataListener(listener); }
    void removeFrameListener(IVideoDataListener* listener) { removeVideoDataListener(listener); }

    bool event(QEvent* e) override;

signals:
    // Emitted on the engine's thread; the receiver owns the event.
    void serverEventArrived(brevont::vesk::VeskEvent* event);

protected:
    void connectNotify(const QMetaMethod& signal) override;

private:
    ZulxvideoWrapper();
    friend void createZulxvideoWrapper();
    friend void onVideoEngineMessage(const unsigned char* data, int size);

    std::unique_ptr<ZulxvideoWrapperPrivate> d;
};

void createZulxvideoWrapper();
void destroyZulxvideoWrapper();

// The callback the engine receives; runs on the engine's threads.
void onVideoEngineMessage(const unsigned char* data, int size);

} // namespace brevont::vesk::video
