#pragma once

#include <QObject>

#include <memory>

namespace brevont::data::qos {

class BvlibLogsSenderPrivate;
class ZulxaudioLogsSenderPrivate;
class ZulxvideoLogsSenderPrivate;

// Each passes the QoS records (type 9001) of one engine channel on to the QoS manager, so all QoS
// data leaves through the QoS engine. Listens from construction to destruction.

// The chat channel: a record that did not parse completely still goes out as read.
class BvlibLogsSender : public QObject
{
public:
    explicit BvlibLogsSender(QObject* parent = nullptr);
    ~BvlibLogsSender() override;

private:
    std::unique_ptr<BvlibLogsSenderPrivate> d;
};

// The audio channel: bytes that do not parse are dropped.
class ZulxaudioLogsSender : public QObject
{
public:
    explicit ZulxaudioLogsSender(QObject* parent = nullptr);
    ~ZulxaudioLogsSender() override;

private:
    std::unique_ptr<ZulxaudioLogsSenderPrivate> d;
};

// The video channel: bytes that do not parse are dropped.
class ZulxvideoLogsSender : public QObject
{
public:
    explicit ZulxvideoLogsSender(QObject* parent = nullptr);
    ~ZulxvideoLogsSender() override;

private:
    std::unique_ptr<ZulxvideoLogsSenderPrivate> d;
};

// What each sender does with one record: parse it and hand it to the locator's QoS manager;
// `keepPartial` passes on what a failed parse read instead of dropping it.
void forwardEngineQosRecord(const unsigned char* data, int size, bool keepPartial);

} // namespace brevont::data::qos
