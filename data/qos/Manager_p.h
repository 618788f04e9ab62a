#pragma once

#include "data/qos/Manager.h"

namespace brevont::data::qos {

class ManagerPrivate
{
public:
    ~ManagerPrivate();

    void restart();

    Manager::Sender send;
    bool ownsWrapper = false;
    int level = 0;
    int userId = 0;
    // The value the engine's done entry point receives.
    int doneArgument = 1000;
};

} // namespace brevont::data::qos
