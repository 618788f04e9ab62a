/*
 * Presents one pop-up row to assistive clients as a button. The row's own text serves as both name
 * and value, and a press calls activate() on the row, provided it is enabled.
 */
#include "diduda/AccessibleComboBoxItem.h"

#include "diduda/AccessibleNames.h"
#include "diduda/ComboBoxItem.h"

#include <QDebug>

namespace diduda {

AccessibleComboBoxItem::AccessibleComboBoxItem(QWidget* widget)
    : QAccessibleWidget(widget, QAccessible::Client)
{
}

ComboBoxItem* AccessibleComboBoxItem::item() const
{
    return static_cast<ComboBoxItem*>(widget());
}

QAccessible::Role AccessibleComboBoxItem::role() const
{
    return QAccessible::Button;
}

QString AccessibleComboBoxItem::text(QAccessible::Text kind) const
{
    // The name is cleaned for reading, so "&Open" is read as "Open". A row without text is named
    // by readableName(), which tries the tool tip, the naming label and the other sources in turn.
    if (kind == QAccessible::Name)
        return item()->text().isEmpty() ? readableName(widget()) : readableText(item()->text());
    if (kind == QAccessible::Description)
        return readableDescription(widget(), readableName(widget()));
    // Unlike the name, the value keeps the text unprocessed.
    if (kind == QAccessible::Value && !item()->text().isEmpty())
        return item()->text();
    return QAccessibleWidget::text(kind);
}

QStringList AccessibleComboBoxItem::actionNames() const
{
    QStringList names;
    if (widget()->isEnabled())
        names << pressAction();
    names << QAccessibleWidget::actionNames();
    qDebug() << "actionNames" << names;
    return names;
}

void AccessibleComboBoxItem::doAction(const QString& actionName)
{
    qDebug() << "doAction" << actionName;
    if (!widget()->isEnabled())
        return;
    if (actionName == pressAction())
        item()->activate();
    else
        QAccessibleWidget::doAction(actionName);
}

QStringList AccessibleComboBoxItem::keyBindingsForAction(const QString&) const
{
    return {};
}

} // namespace diduda
