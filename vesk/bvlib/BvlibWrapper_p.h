/*
 * Keeps the chat engine's channel out of the public header, reachable only through the wrapper's
 * `d`.
 */
#pragma once

#include "vesk/EngineChannel.h"
#include "vesk/IMessageListener.h"

namespace brevont::vesk::bvlib {

class BvlibWrapper;

class BvlibWrapperPrivate
{
public:
    explicit BvlibWrapperPrivate(BvlibWrapper* q);

    EngineChannel<IMessageListener> channel;
};

} // namespace brevont::vesk::bvlib
