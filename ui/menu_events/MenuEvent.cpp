/*
 * Carries a command fixed at construction and an accepted flag that deliver() reads and clears.
 */
#include "ui/menu_events/MenuEvent.h"

namespace ui::menu_events {

MenuEvent::MenuEvent(int command)
    : command_(command)
{
}

MenuEvent::~MenuEvent() = default;

int MenuEvent::type() const
{
    return command_;
}

bool MenuEvent::isAccepted() const
{
    return accepted_;
}

void MenuEvent::setAccepted(bool accepted)
{
    accepted_ = accepted;
}

// A plain MenuEvent can carry ChangeStatus too, so type() alone does not prove that a status is
// present.
StatusMenuEvent::StatusMenuEvent(int status)
    : MenuEvent(ChangeStatus)
    , status_(status)
{
}

int StatusMenuEvent::status() const
{
    return status_;
}

} // namespace ui::menu_events
