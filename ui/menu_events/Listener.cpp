/*
 * Keeps the process-wide list of menu listeners and walks it to deliver events. A listener enters
 * the list in its base constructor and leaves it in its base destructor, so the list holds plain
 * pointers without owning them. Delivery works on a copy and checks each entry against the live
 * list before calling it, which lets listeners come and go during the walk. Nothing here locks, so
 * calls must not overlap between threads.
 */
#include "ui/menu_events/Listener.h"

#include "ui/menu_events/MenuEvent.h"

#include <algorithm>
#include <vector>

namespace ui::menu_events {

namespace {

// Each listing gets its own serial, so a listener destroyed during a delivery and a new one made at
// the same address are never taken for each other.
struct ListedMenuListener
{
    IListener* listener;
    quint64 serial;
};

struct MenuListenerList
{
    std::vector<ListedMenuListener> entries;
    quint64 nextSerial = 1;
};

MenuListenerList& menuListenerList()
{
    // Built on first use, so a listener constructed during static initialisation finds it ready,
    // and the list then outlives that static listener.
    static MenuListenerList list;
    return list;
}

// Compares the pointer without dereferencing it, so it can ask about a listener that is already
// destroyed.
bool isStillListed(const ListedMenuListener& entry)
{
    const auto& entries = menuListenerList().entries;
    return std::any_of(entries.begin(), entries.end(), [&entry](const ListedMenuListener& listed) {
        return listed.listener == entry.listener && listed.serial == entry.serial;
    });
}

} // namespace

IListener::IListener()
{
    addListener(this);
}

IListener::~IListener()
{
    removeListener(this);
}

void addListener(IListener* listener)
{
    if (!listener)
        return;
    MenuListenerList& list = menuListenerList();
    const bool listed = std::any_of(list.entries.begin(), list.entries.end(),
        [listener](const ListedMenuListener& entry) { return entry.listener == listener; });
    // A repeated add keeps the old place and serial. Removing and adding again moves the listener
    // to the end with a new serial.
    if (!listed)
        list.entries.push_back({ listener, list.nextSerial++ });
}

void removeListener(IListener* listener)
{
    if (!listener)
        return;
    auto& entries = menuListenerList().entries;
    entries.erase(std::remove_if(entries.begin(), entries.end(),
                      [listener](const ListedMenuListener& entry) { return entry.listener == listener; }),
        entries.end());
}

QVector<IListener*> listeners()
{
    QVector<IListener*> result;
    for (const ListedMenuListener& entry : menuListenerList().entries)
        result << entry.listener;
    return result;
}

void deliver(MenuEvent& event, bool stopAtFirstAcceptor)
{
    // Copied because onMenuEvent() may add or remove listeners, which would invalidate iterators
    // into the live vector. Listeners added during the walk wait for the next event.
    const std::vector<ListedMenuListener> snapshot = menuListenerList().entries;
    for (const ListedMenuListener& entry : snapshot) {
        if (!isStillListed(entry))
            continue;
        entry.listener->onMenuEvent(&event);
        // The flag is not cleared before the first call, so the event should arrive unaccepted.
        if (!event.isAccepted())
            continue;
        if (stopAtFirstAcceptor)
            return;
        // With three listeners of which the second accepts, the third still sees an unaccepted
        // event. The caller therefore cannot learn from the flag afterwards that somebody
        // accepted.
        event.setAccepted(false);
    }
}

} // namespace ui::menu_events
