#pragma once

namespace brevont::domain::analytics {

// Where user actions are reported. Every event is optional for a back end: the defaults report
// nothing.
class Analytics
{
public:
    virtual ~Analytics() = default;

    virtual void homeOpened(int source) { (void)source; }
    virtual void rewardsOpened(int source) { (void)source; }
    virtual void upgradePageOpened(int source) { (void)source; }
};

} // namespace brevont::domain::analytics
