/*
 * Holds the timers, delays and pointers of the watcher; QPointer is used for the widgets that may
 * be deleted elsewhere.
 */
#pragma once

#include "diduda/Popup.h"
#include "ui/widgets/UsernameWidgetPopup.h"
#include "ui/widgets/UsernameWidgetWatcher.h"

#include <QPoint>
#include <QPointer>
#include <QTimer>

namespace ui::widgets {

class UsernameWidgetWatcherPrivate
{
public:
    static constexpr int showDelayMs = 1000;
    static constexpr int hideDelayMs = 400;

    QPointer<QWidget> anchor;
    // A plain pointer is enough: the watcher is this widget's child.
    UsernameWidget* watched = nullptr;
    QPointer<diduda::Popup> popup;
    QPointer<UsernameWidgetPopup> content;
    QPoint pointerPosition;
    QTimer showTimer;
    QTimer hideTimer;
};

} // namespace ui::widgets
