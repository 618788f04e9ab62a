/*
 * Keeps one program-wide list of listeners, which they join on construction and leave on
 * destruction, and sends edit commands along it. The list is unlocked, so its callers must share
 * one thread.
 */
#include "diduda/EditEventListener.h"

#include <algorithm>
#include <vector>

namespace diduda {

namespace {

std::vector<EditEventListener*>& editListeners()
{
    // Built on first use, so that listeners constructed during static initialisation find it
    // ready.
    static std::vector<EditEventListener*> listeners;
    return listeners;
}

} // namespace

EditEventListener::EditEventListener()
{
    registerListener(this);
}

EditEventListener::~EditEventListener()
{
    unregisterListener(this);
}

void EditEventListener::registerListener(EditEventListener* listener)
{
    auto& listeners = editListeners();
    // Null and repeated registrations are ignored, so a listener gets each command once.
    if (listener && std::find(listeners.begin(), listeners.end(), listener) == listeners.end())
        listeners.push_back(listener);
}

void EditEventListener::unregisterListener(EditEventListener* listener)
{
    auto& listeners = editListeners();
    const auto it = std::find(listeners.begin(), listeners.end(), listener);
    if (it != listeners.end())
        listeners.erase(it);
}

void EditEventListener::broadcast(const EditCommand& command)
{
    const std::vector<EditEventListener*> snapshot = editListeners();
    for (EditEventListener* listener : snapshot) {
        const auto& current = editListeners();
        // Compares addresses only; a listener destroyed by an earlier one is never dereferenced.
        if (std::find(current.begin(), current.end(), listener) != current.end())
            listener->onEditCommand(command);
    }
}

} // namespace diduda
