#pragma once

#include <QVector>

namespace ui::menu_events {

class MenuEvent;

// Carries out menu commands. Listed from construction to destruction, so the list's order is the
// order in which the listeners were made.
class IListener
{
public:
    IListener();
    virtual ~IListener();
    IListener(const IListener&) = delete;
    IListener& operator=(const IListener&) = delete;

    virtual void onMenuEvent(MenuEvent* event) = 0;
};

// The one process-wide list shared by the system menu and the tray menu. A null pointer is ignored;
// a listener is listed once.
void addListener(IListener* listener);
void removeListener(IListener* listener);
QVector<IListener*> listeners();

// Offers the event to the listeners in list order. Stopping at the first acceptor ("first"), or
// else calling every one with the flag cleared ("all"). The walk goes over the list as it was when
// the delivery began; a listener removed meanwhile (destroyed by an earlier one) is skipped.
void deliver(MenuEvent& event, bool stopAtFirstAcceptor);

} // namespace ui::menu_events
