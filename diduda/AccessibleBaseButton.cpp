/*
 * Presents a BaseButton to assistive clients. Role, state and action names are worked out from the
 * live button on each call; the controlling signal is picked in the constructor. A press or toggle
 * request ends in a click or a change of checked state on the button itself, and a disabled button
 * ignores requests.
 */
#include "diduda/AccessibleBaseButton.h"

#include "diduda/AccessibleNames.h"
#include "diduda/BaseButton.h"
#include "diduda/ButtonGroup.h"
#include "diduda/RadioButton.h"

#include <QDebug>

namespace diduda {

AccessibleBaseButton::AccessibleBaseButton(QWidget* widget)
    : QAccessibleWidget(widget, QAccessible::Client)
{
    // Chosen once: a button made checkable later keeps reporting clicks.
    addControllingSignal(
        button()->isCheckable() ? QStringLiteral("toggled(bool)") : QStringLiteral("clicked(bool)"));
}

BaseButton* AccessibleBaseButton::button() const
{
    // The cast is unchecked: accessibleFactory has already tested the type with qobject_cast
    // before it builds this interface.
    return static_cast<BaseButton*>(widget());
}

QAccessible::Role AccessibleBaseButton::role() const
{
    const BaseButton* b = button();
    QAccessible::Role role = QAccessible::Button;
    if (qobject_cast<const RadioButton*>(b) || (b->isCheckable() && b->group() && b->group()->exclusive()))
        role = QAccessible::RadioButton;
    else if (b->isCheckable())
        role = QAccessible::CheckBox;
    // A role set with setAccessibleRole wins over the one worked out here. A checkable button
    // declared as a page tab therefore also offers press instead of toggle, since actionNames()
    // asks role().
    return declaredRole(b, role);
}

QString AccessibleBaseButton::text(QAccessible::Text kind) const
{
    if (kind == QAccessible::Name)
        return readableName(widget());
    if (kind == QAccessible::Description)
        return readableDescription(widget(), readableName(widget()));
    return QAccessibleWidget::text(kind);
}

QAccessible::State AccessibleBaseButton::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    const BaseButton* b = button();
    if (b->isCheckable())
        state.checkable = true;
    // Reported apart from checkable, so a client can tell an unchecked box from a plain button.
    if (b->isChecked())
        state.checked = true;
    if (b->state().mode() == base::VisualState::Pressed)
        state.pressed = true;
    return state;
}

QStringList AccessibleBaseButton::actionNames() const
{
    QStringList names;
    if (widget()->isEnabled())
        names << (role() == QAccessible::CheckBox ? toggleAction() : pressAction());
    names << QAccessibleWidget::actionNames();
    qDebug() << "actionNames" << names;
    return names;
}

void AccessibleBaseButton::doAction(const QString& actionName)
{
    qDebug() << "doAction" << actionName;
    if (!widget()->isEnabled())
        return;
    if (actionName == pressAction())
        button()->click();
    else if (actionName == toggleAction())
        button()->setChecked(!button()->isChecked());
    else
        QAccessibleWidget::doAction(actionName);
}

QStringList AccessibleBaseButton::keyBindingsForAction(const QString&) const
{
    return {};
}

} // namespace diduda
