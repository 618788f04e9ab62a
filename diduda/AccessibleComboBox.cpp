/*
 * Presents a ComboBox to assistive clients: its current text is the value, and a press opens the
 * pop-up. Everything reported is read from the live widget, and names and descriptions come from
 * the shared text helpers.
 */
#include "diduda/AccessibleComboBox.h"

#include "diduda/AccessibleNames.h"
#include "diduda/ComboBox.h"

#include <QDebug>

namespace diduda {

AccessibleComboBox::AccessibleComboBox(QWidget* widget)
    : QAccessibleWidget(widget, QAccessible::Client)
{
    // These signatures are plain text that the compiler does not check against ComboBox, so a
    // signal renamed there has to be renamed here too.
    for (const char* signal : { "activated(int)", "currentIndexChanged(int)", "editTextChanged(QString,bool)",
             "returnPressed()", "focusLost()", "clicked()", "popupShowed()" })
        addControllingSignal(QString::fromLatin1(signal));
}

ComboBox* AccessibleComboBox::comboBox() const
{
    return static_cast<ComboBox*>(widget());
}

QAccessible::Role AccessibleComboBox::role() const
{
    return QAccessible::ComboBox;
}

QString AccessibleComboBox::text(QAccessible::Text kind) const
{
    if (kind == QAccessible::Name)
        return readableName(widget());
    if (kind == QAccessible::Description)
        return readableDescription(widget(), readableName(widget()));
    // The value is the current text as it stands, even when empty; it does not fall back to the
    // base class.
    if (kind == QAccessible::Value)
        return comboBox()->currentText();
    return QAccessibleWidget::text(kind);
}

QAccessible::State AccessibleComboBox::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    if (comboBox()->isPopupVisible())
        state.hasPopup = true;
    return state;
}

QStringList AccessibleComboBox::actionNames() const
{
    QStringList names;
    if (widget()->isEnabled())
        names << pressAction() << showMenuAction();
    names << QAccessibleWidget::actionNames();
    qDebug() << "actionNames" << names;
    return names;
}

void AccessibleComboBox::doAction(const QString& actionName)
{
    qDebug() << "doAction" << actionName;
    // Checked again here because a client may act on names it fetched while the box was still
    // enabled.
    if (!widget()->isEnabled())
        return;
    if (actionName == pressAction())
        comboBox()->showPopup();
    else
        QAccessibleWidget::doAction(actionName);
}

QStringList AccessibleComboBox::keyBindingsForAction(const QString&) const
{
    return {};
}

} // namespace diduda
