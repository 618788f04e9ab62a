#pragma once

#include <algorithm>
#include <map>
#include <vector>

namespace brevont::vesk {

// Listeners of one engine channel by message type, each type's list in registration order.
// Does not own the listeners. GUI thread only.
template <typename Listener> class ListenerRegistry
{
public:
    // Files the listener under every type it reports, in the order reported; duplicates are
    // kept, so a listener filed twice is called twice.
    void add(Listener* listener)
    {
        if (listener == nullptr)
            return;
        for (int type : listener->handledTypes())
            byType_[type].push_back(listener);
    }

    // Removes every filing of the listener; a type left without listeners disappears.
    void remove(Listener* listener)
    {
        for (auto it = byType_.begin(); it != byType_.end();) {
            auto& list = it->second;
            list.erase(std::remove(list.begin(), list.end(), listener), list.end());
            if (list.empty())
                it = byType_.erase(it);
            else
                ++it;
        }
    }

    bool hasType(int type) const { return byType_.count(type) != 0; }

    // Calls every listener filed under the type, in registration order. Listeners may add or
    // remove listeners meanwhile: the walk goes over a snapshot, and a listener removed during
    // the walk (possibly destroyed) is not called any more.
    void dispatch(int type, const unsigned char* data, int size)
    {
        const auto found = byType_.find(type);
        if (found == byType_.end())
            return;
        const std::vector<Listener*> snapshot = found->second;
        for (Listener* listener : snapshot) {
            if (!isFiled(type, listener))
                continue;
            listener->onMessage(type, data, size);
        }
    }

private:
    bool isFiled(int type, Listener* listener) const
    {
        const auto found = byType_.find(type);
        if (found == byType_.end())
            return false;
        return std::find(found->second.begin(), found->second.end(), listener) != found->second.end();
    }

    std::map<int, std::vector<Listener*>> byType_;
};

} // namespace brevont::vesk
