/*
 * Passes the parent to QWidget, which then deletes the header with itself; subclasses supply
 * isControlAt.
 */
#include "diduda/WindowContainerHeaderInterface.h"

namespace diduda {

WindowContainerHeaderInterface::WindowContainerHeaderInterface(QWidget* parent)
    : QWidget(parent)
{
}

WindowContainerHeaderInterface::~WindowContainerHeaderInterface() = default;

} // namespace diduda
