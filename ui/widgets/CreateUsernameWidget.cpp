/*
 * Makes user-name widgets for a parent; the first factory also attaches a watcher, to which the
 * caller gets no pointer.
 */
#include "ui/widgets/CreateUsernameWidget.h"

#include "ui/widgets/UsernameWidget.h"
#include "ui/widgets/UsernameWidgetWatcher.h"

namespace ui::widgets {

UsernameWidget* createUsernameWidget(QWidget* parent)
{
    auto* widget = new UsernameWidget(parent);
    new UsernameWidgetWatcher(widget, parent);
    return widget;
}

UsernameWidget* createPlainUsernameWidget(QWidget* parent)
{
    return new UsernameWidget(parent);
}

} // namespace ui::widgets
