#pragma once

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QPointF>
#include <QWheelEvent>
#include <QWidget>

#include <cstdio>

namespace widgetbench {

// What one turn of the event loop does; deferred deletions too, which processEvents() alone
// leaves to a running event loop.
inline void settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// One wheel step of `angle` eighths of a degree at the middle of `target`.
inline void wheel(QWidget* target, int angle)
{
    const QPointF at(target->width() / 2.0, target->height() / 2.0);
    QWheelEvent event(at, target->mapToGlobal(at.toPoint()), QPoint(), QPoint(0, angle), Qt::NoButton,
        Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(target, &event);
}

// Prints one figure beside its limit; true when it is within.
inline bool report(const char* what, double value, double limit, const char* unit, const char* note = "")
{
    const bool met = value <= limit;
    std::printf(
        "  %-58s %10.3f %-5s limit %10.3f  %s %s\n", what, value, unit, limit, met ? "met" : "MISSED", note);
    return met;
}

} // namespace widgetbench
