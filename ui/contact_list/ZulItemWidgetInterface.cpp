/*
 * The constructor only hands the parent to QWidget; the destructor is defaulted here.
 */
#include "ui/contact_list/ZulItemWidgetInterface.h"

namespace ui::contact_list {

ZulItemWidgetInterface::ZulItemWidgetInterface(QWidget* parent)
    : QWidget(parent)
{
}

ZulItemWidgetInterface::~ZulItemWidgetInterface() = default;

} // namespace ui::contact_list
