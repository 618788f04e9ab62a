#pragma once

#include "core/chatlog/MessageActionStorage.h"

#include <vector>

namespace core::chatlog {

class MessageActionStoragePrivate
{
public:
    struct Entry
    {
        QSharedPointer<messages::Message> message;
        std::function<void()> action;
    };

    explicit MessageActionStoragePrivate(MessageActionStorage* q)
        : q(q)
    {
    }

    template <typename Predicate> void removeIf(Predicate predicate)
    {
        // Taken out first: a closure's captures may do anything when they are destroyed.
        std::vector<Entry> removed;
        std::vector<Entry> kept;
        for (Entry& entry : entries)
            (predicate(entry) ? removed : kept).push_back(std::move(entry));
        entries.swap(kept);
    }

    MessageActionStorage* q;
    std::vector<Entry> entries;
};

} // namespace core::chatlog
