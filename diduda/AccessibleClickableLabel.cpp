/*
 * Presents a clickable label to assistive clients as a push button whose press action emits the
 * label's own clicked signal.
 */
#include "diduda/AccessibleClickableLabel.h"

#include "diduda/AccessibleNames.h"
#include "diduda/ClickableLabel.h"

namespace diduda {

AccessibleClickableLabel::AccessibleClickableLabel(QWidget* widget)
    : QAccessibleWidget(widget, QAccessible::Client)
{
}

QAccessible::Role AccessibleClickableLabel::role() const
{
    return QAccessible::Button;
}

QString AccessibleClickableLabel::text(QAccessible::Text kind) const
{
    if (kind == QAccessible::Name)
        return readableName(widget());
    // The name is passed along so that a tool tip already read as the name is not repeated as the
    // description.
    if (kind == QAccessible::Description)
        return readableDescription(widget(), readableName(widget()));
    return QAccessibleWidget::text(kind);
}

QStringList AccessibleClickableLabel::actionNames() const
{
    QStringList names;
    if (widget()->isEnabled())
        names << pressAction();
    return names + QAccessibleWidget::actionNames();
}

void AccessibleClickableLabel::doAction(const QString& actionName)
{
    if (!widget()->isEnabled())
        return;
    // The signal is emitted directly and no mouse event is sent, so code that reacts to the
    // label's mouse events does not run.
    if (actionName == pressAction())
        emit static_cast<ClickableLabel*>(widget())->clicked();
    else
        QAccessibleWidget::doAction(actionName);
}

QStringList AccessibleClickableLabel::keyBindingsForAction(const QString&) const
{
    return {};
}

} // namespace diduda
