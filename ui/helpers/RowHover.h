#pragma once

#include <QVector>

class QWidget;

namespace ui::helpers {

// Rows made, moved or kept in place under a pointer that stands still are not told: a row that
// slid away keeps its hover, the row now under the pointer (the one a click reaches) shows none.
// Gives the hover to the row of `rows` under the pointer inside `area`, and takes it from the others.
void giveHoverToRowUnderPointer(QWidget* area, const QVector<QWidget*>& rows);

} // namespace ui::helpers
