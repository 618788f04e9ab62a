#include "data/qos/EngineLogSenders.h"

#include "data/qos/Manager.h"
#include "vesk/audio/ZulxaudioWrapper.h"
#include "vesk/bvlib/BvlibWrapper.h"
#include "vesk/video/ZulxvideoWrapper.h"

#include "QosLogMessage.pb.h"

namespace brevont::data::qos {

namespace {

constexpr int kEngineQosLogType = 9001;

} // namespace

void forwardEngineQosRecord(const unsigned char* data, int size, bool keepPartial)
{
    QosLogMessage message;
    const bool parsed = message.ParseFromArray(data, size);
    if (!parsed && !keepPartial)
        return;
    if (!parsed)
        message.ParsePartialFromArray(data, size);
    log(message);
}

class BvlibLogsSenderPrivate : public brevont::vesk::bvlib::IMessageListener
{
public:
    std::vector<int> handledTypes() override { return { kEngineQosLogType }; }
    void onMessage(int, const unsigned char* data, int size) override { forwardEngineQosRecord(data, size, true); }
};

class ZulxaudioLogsSenderPrivate : public brevont::vesk::audio::IMessageListener
{
public:
    std::vector<int> handledTypes() override { return { kEngineQosLogType }; }
    void onMessage(int, const unsigned char* data, int size) override { forwardEngineQosRecord(data, size, false); }
};

class ZulxvideoLogsSenderPrivate : public brevont::vesk::video::IMessageListener
{
public:
    std::vector<int> handledTypes() override { return { kEngineQosLogType }; }
    void onMessage(int, const unsigned char* data, int size) override { forwardEngineQosRecord(data, size, false); }
};

BvlibLogsSender::BvlibLogsSender(QObject* parent)
    : QObject(parent)
    , d(std::make_unique<BvlibLogsSenderPrivate>())
{
    if (auto* wrapper = brevont::vesk::bvlib::BvlibWrapper::instance())
        wrapper->addListener(d.get());
}

BvlibLogsSender::~BvlibLogsSender()
{
    if (auto* wrapper = brevont::vesk::bvlib::BvlibWrapper::instance())
        wrapper->removeListener(d.get());
}

ZulxaudioLogsSender::ZulxaudioLogsSender(QObject* parent)
    : QObject(parent)
    , d(std::make_unique<ZulxaudioLogsSenderPrivate>())
{
    if (auto* wrapper = brevont::vesk::audio::ZulxaudioWrapper::instance())
        wrapper->addListener(d.get());
}

ZulxaudioLogsSender::~ZulxaudioLogsSender()
{
    if (auto* wrapper = brevont::vesk::audio::ZulxaudioWrapper::instance())
        wrapper->removeListener(d.get());
}

ZulxvideoLogsSender::ZulxvideoLogsSender(QObject* parent)
    : QObject(parent)
    , d(std::make_unique<ZulxvideoLogsSenderPrivate>())
{
    if (auto* wrapper = brevont::vesk::video::ZulxvideoWrapper::instance())
        wrapper->addListener(d.get());
}

ZulxvideoLogsSender::~ZulxvideoLogsSender()
{
    if (auto* wrapper = brevont::vesk::video::ZulxvideoWrapper::instance())
        wrapper->removeListener(d.get());
}

} // namespace brevont::data::qos
