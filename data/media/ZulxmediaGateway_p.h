#pragma once

#include "vesk/IMessageListener.h"

#include <QObject>

namespace brevont::data {

class ZulxmediaGateway;

class ZulxmediaGatewayPrivate : public QObject, public vesk::audio::IMessageListener
{
public:
    explicit ZulxmediaGatewayPrivate(ZulxmediaGateway* q);

    std::vector<int> handledTypes() override;
    void onMessage(int type, const unsigned char* data, int size) override;

    ZulxmediaGateway* q;
};

// The video engine's capture-device events.
class ZulxmediaGatewayVideoListener : public vesk::video::IMessageListener
{
public:
    explicit ZulxmediaGatewayVideoListener(ZulxmediaGateway* q)
        : q(q)
    {
    }

    std::vector<int> handledTypes() override;
    void onMessage(int type, const unsigned char* data, int size) override;

    ZulxmediaGateway* q;
};

} // namespace brevont::data
