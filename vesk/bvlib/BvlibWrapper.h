#pragma once

#include "vesk/IMessageListener.h"

#include <QObject>

#include <memory>
#include <string>

namespace brevont::vesk {
class VeskEvent;
}

namespace brevont::vesk::bvlib {

class BvlibWrapperPrivate;

// The chat-protocol engine: loads its library, passes client requests in, and turns what the
// engine reports into events that reach the listeners on the GUI thread one at a time.
// Process-wide; exists between createBvlibWrapper and destroyBvlibWrapper.
class BvlibWrapper : public QObject
{
    Q_OBJECT

public:
    ~BvlibWrapper() override;

    static BvlibWrapper* instance();

    // Loads "bvlib_protobuf.dll" (found next to the program) and starts the engine. False when
    // already loaded or when the engine cannot start; the channel then stays unusable.
    bool loadEngine();
    // The same with another library file (tests, tools).
    bool loadEngine(const QString& libraryFile);

    // One serialized client request. False, sending nothing, while no engine is loaded.
    bool sendMessage(const std::string& message);

    void addListener(IMessageListener* listener);
    void removeListener(IMessageListener* listener);

    bool event(QEvent* e) override;

signals:
    // Emitted on the engine's thread; the receiver owns the event.
    void serverEventArrived(brevont::vesk::VeskEvent* event);

protected:
    void connectNotify(const QMetaMethod& signal) override;

private:
    BvlibWrapper();
    friend void createBvlibWrapper();
    friend void onBvlibEngineMessage(const unsigned char* data, int size);

    std::unique_ptr<BvlibWrapperPrivate> d;
};

void createBvlibWrapper();
void destroyBvlibWrapper();

// The callback the engine receives; runs on the engine's threads.
void onBvlibEngineMessage(const unsigned char* data, int size);

} // namespace brevont::vesk::bvlib
