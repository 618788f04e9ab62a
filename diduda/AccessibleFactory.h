#pragma once

#include <QString>

class QAccessibleInterface;
class QObject;

namespace diduda {

// The library's accessibility factory for QAccessible::installFactory: an interface for the
// library's buttons, clickable labels, combo boxes, combo box items and line edits, asked by class
// name (Qt walks the class chain upwards); null for any other class and for non-widgets.
QAccessibleInterface* accessibleFactory(const QString& className, QObject* object);

} // namespace diduda
