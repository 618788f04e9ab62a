#pragma once

#include <QObject>

#include <memory>
#include <string>

namespace brevont::vesk::qos {

class QosWrapperPrivate;

// The quality-of-service engine: takes the client's QoS messages and, once started, receives
// control when the process crashes. What the engine reports back is ignored.
// Process-wide; exists between createQosWrapper and destroyQosWrapper.
class QosWrapper : public QObject
{
    Q_OBJECT

public:
    ~QosWrapper() override;

    static QosWrapper* instance();

    // Loads "qos_protobuf.dll", starts the engine and installs the crash hooks. False when
    // already loaded or when the engine cannot start; then no hook is installed.
    bool loadEngine();
    // The same with another library file (tests, tools).
    bool loadEngine(const QString& libraryFile);

    // One serialized QoS message. False, sending nothing, while no engine is loaded.
    bool sendMessage(const std::string& message);

    // The value the engine's done entry point receives at destruction; 1000 until set.
    void setDoneArgument(int value);
    void setDoneTimeout(int milliseconds) { setDoneArgument(milliseconds); }

private:
    QosWrapper();
    friend void createQosWrapper();

    std::unique_ptr<QosWrapperPrivate> d;
};

void createQosWrapper();
void destroyQosWrapper();

// The callback the QoS engine receives; it ignores everything.
void ignoreQosEngineMessage(const unsigned char* data, int size);

} // namespace brevont::vesk::qos
