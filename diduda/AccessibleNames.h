#pragma once

#include <QAccessible>
#include <QString>

class QWidget;

namespace diduda {

// The name a reader says for a control: the text a sighted user reads on or beside it, in the
// program's language. In this order: the control's own text (a button's caption, a field's
// placeholder), its tool tip, the label that names it (setAccessibleLabel), the accessible name
// the code gave it, the texts shown inside it. Never the object name: that stays the id tools
// find the control by. Empty when none of them says anything.
QString readableName(const QWidget* control);

// What a reader may add after the name: a description the code gave that is not a copy of the
// accessible name, else the tool tip when the name is not already it.
QString readableDescription(const QWidget* control, const QString& name);

// `label` (a caption above or beside the control) names `control` for a reader, in whatever
// language it shows at the time.
void setAccessibleLabel(QWidget* control, QWidget* label);

// A control that works as something its class does not say (a category of a settings page is a
// page tab, not a toggle button) reports `role` instead of its class's.
void setAccessibleRole(QWidget* control, QAccessible::Role role);
// The role declared for `control` with setAccessibleRole, else `fallback`.
QAccessible::Role declaredRole(const QWidget* control, QAccessible::Role fallback);

// Markup and accelerator marks gone and white space folded: the text as it is read.
QString readableText(const QString& raw);

} // namespace diduda
