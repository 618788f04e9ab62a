#pragma once

#include "vesk/EngineChannel.h"
#include "vesk/IMessageListener.h"

#include <QMutex>

#include <vector>

namespace brevont::vesk::video {

class IVideoDataListener;
class ZulxvideoWrapper;

class ZulxvideoWrapperPrivate
{
public:
    explicit ZulxvideoWrapperPrivate(ZulxvideoWrapper* q);
    ~ZulxvideoWrapperPrivate();

    EngineChannel<IMessageListener> channel;

    QMutex frameLock;
    std::vector<IVideoDataListener*> frameListeners; // guarded by frameLock
};

} // namespace brevont::vesk::video
