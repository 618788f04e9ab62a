/*
 * Gives the hover handlers empty bodies, so an item without a highlight need not override them.
 */
#include "diduda/menu/IItemMenu.h"

namespace diduda::menu {

IItemMenu::IItemMenu(QObject* parent)
    : QWidgetAction(parent)
{
}

IItemMenu::~IItemMenu() = default;

void IItemMenu::hoverEnter() { }

void IItemMenu::hoverLeave() { }

} // namespace diduda::menu
