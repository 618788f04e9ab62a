/*
 * Finds the row under the pointer and sends enter and leave events by hand, only to rows whose
 * hover state disagrees with it.
 */
#include "ui/helpers/RowHover.h"

#include <QApplication>
#include <QCursor>
#include <QEnterEvent>
#include <QEvent>
#include <QWidget>

namespace ui::helpers {

void giveHoverToRowUnderPointer(QWidget* area, const QVector<QWidget*>& rows)
{
    if (!area || !area->isVisible())
        return;
    const QPoint global = QCursor::pos();
    QWidget* pointed = QApplication::widgetAt(global);
    QWidget* under = nullptr;
    // A pop-up covering the rows is what widgetAt() finds, so then no row counts as pointed at and
    // all lose their hover.
    if (pointed && area->isAncestorOf(pointed)) {
        for (QWidget* row : rows) {
            if (row && (row == pointed || row->isAncestorOf(pointed)))
                under = row;
        }
    }
    for (QWidget* row : rows) {
        if (!row || row->underMouse() == (row == under))
            continue;
        // Set before the event is sent, so a handler that asks underMouse() already gets the new
        // answer.
        row->setAttribute(Qt::WA_UnderMouse, row == under);
        if (row == under) {
            const QPoint local = row->mapFromGlobal(global);
            QEnterEvent enter(local, local, global);
            QCoreApplication::sendEvent(row, &enter);
        } else {
            QEvent leave(QEvent::Leave);
            QCoreApplication::sendEvent(row, &leave);
        }
    }
}

} // namespace ui::helpers
