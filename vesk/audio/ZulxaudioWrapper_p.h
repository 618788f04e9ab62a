/*
 * Holds the audio engine's channel behind the wrapper's `d` pointer, so the public header need not
 * include EngineChannel.
 */
#pragma once

#include "vesk/EngineChannel.h"
#include "vesk/IMessageListener.h"

namespace brevont::vesk::audio {

class ZulxaudioWrapper;

class ZulxaudioWrapperPrivate
{
public:
    explicit ZulxaudioWrapperPrivate(ZulxaudioWrapper* q);

    EngineChannel<IMessageListener> channel;
};

} // namespace brevont::vesk::audio
