/*
 * Picks the accessibility interface for a widget by the class name Qt asks about, then confirms
 * the type with qobject_cast before building it. The names are compared as exact,
 * namespace-qualified strings, so renaming or moving a widget class means changing its entry here.
 */
#include "diduda/AccessibleFactory.h"

#include "diduda/AccessibleBaseButton.h"
#include "diduda/AccessibleClickableLabel.h"
#include "diduda/AccessibleComboBox.h"
#include "diduda/AccessibleComboBoxItem.h"
#include "diduda/AccessibleLineEdit.h"
#include "diduda/AccessiblePlainText.h"
#include "diduda/BaseButton.h"
#include "diduda/ClickableLabel.h"
#include "diduda/ComboBox.h"
#include "diduda/ComboBoxItem.h"
#include "diduda/LineEdit.h"
#include "diduda/PlainText.h"

namespace diduda {

QAccessibleInterface* accessibleFactory(const QString& className, QObject* object)
{
    // Leaving early for null and for non-widgets matters because the interfaces below all wrap a
    // QWidget.
    if (!object || !object->isWidgetType())
        return nullptr;
    // The class is checked as well as the name, so a name given for another object is not trusted.
    if (className == QLatin1String("diduda::BaseButton") || className == QLatin1String("diduda::FlatButton")
        || className == QLatin1String("diduda::CheckBox")
        || className == QLatin1String("diduda::RadioButton")) {
        if (auto* button = qobject_cast<BaseButton*>(object))
            return new AccessibleBaseButton(button);
    } else if (className == QLatin1String("diduda::ClickableLabel")) {
        if (auto* label = qobject_cast<ClickableLabel*>(object))
            return new AccessibleClickableLabel(label);
    } else if (className == QLatin1String("diduda::ComboBox")) {
        if (auto* box = qobject_cast<ComboBox*>(object))
            return new AccessibleComboBox(box);
    } else if (className == QLatin1String("diduda::ComboBoxItem")) {
        if (auto* item = qobject_cast<ComboBoxItem*>(object))
            return new AccessibleComboBoxItem(item);
    } else if (className == QLatin1String("diduda::PlainText")) {
        if (auto* text = qobject_cast<PlainText*>(object))
            return new AccessiblePlainText(text);
    } else if (className == QLatin1String("diduda::LineEdit")) {
        if (auto* edit = qobject_cast<LineEdit*>(object))
            return new AccessibleLineEdit(edit);
    }
    // Also reached when the name matched but the cast failed. Null lets Qt go on to the superclass
    // name: a class derived from LineEdit gets null under its own unlisted name, then its
    // interface when Qt asks for diduda::LineEdit.
    return nullptr;
}

} // namespace diduda
