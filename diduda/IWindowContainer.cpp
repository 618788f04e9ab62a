/*
 * Construction only passes the parent and window flags on to QWidget.
 */
#include "diduda/IWindowContainer.h"

namespace diduda {

IWindowContainer::IWindowContainer(QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, flags)
{
}

IWindowContainer::~IWindowContainer() = default;

} // namespace diduda
