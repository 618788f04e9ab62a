/*
 * Keeps the working state of the status-message pop-up: the popup, a guarded pointer to its
 * content, the hide timer, and an event filter hook for its widgets.
 */
#pragma once

#include "ui/rooms/top_panel/StatusMessageToolTip.h"

#include <QPointer>

class QTimer;

namespace diduda {
class Popup;
}

namespace ui::rooms {

class StatusMessageToolTipPrivate : public QObject
{
    Q_OBJECT

public:
    explicit StatusMessageToolTipPrivate(StatusMessageToolTip* q)
        : q(q)
    {
    }

    bool eventFilter(QObject* watched, QEvent* event) override;

    StatusMessageToolTip* q;
    diduda::Popup* popup = nullptr;
    QPointer<StatusMessageToolTipContent> content;
    QTimer* hideTimer = nullptr;
};

} // namespace ui::rooms
