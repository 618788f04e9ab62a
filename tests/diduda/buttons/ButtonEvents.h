/*
 * Delivers mouse, enter and leave events to a widget through QApplication::sendEvent, which
 * returns once they are handled, so a test can check the result on its next line.
 */
#pragma once

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

namespace testdiduda {

// Input sent straight to a widget, shown or not, with the positions given.
inline void sendMouse(
    QWidget* widget, QEvent::Type type, const QPoint& position, Qt::MouseButton button = Qt::LeftButton)
{
    // Qt lists the buttons held after the event: a left press holds the left button, a release
    // holds none, and a move keeps `button` held.
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease || type == QEvent::MouseMove
        ? Qt::MouseButtons(type == QEvent::MouseMove ? button : Qt::NoButton)
        : Qt::MouseButtons(button);
    QMouseEvent event(type, position, widget->mapToGlobal(position),
        type == QEvent::MouseMove ? Qt::NoButton : button, held, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

inline void sendEnter(QWidget* widget)
{
    QEvent event(QEvent::Enter);
    QApplication::sendEvent(widget, &event);
}

inline void sendLeave(QWidget* widget)
{
    QEvent event(QEvent::Leave);
    QApplication::sendEvent(widget, &event);
}

} // namespace testdiduda
