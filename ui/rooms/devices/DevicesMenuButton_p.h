/*
 * Keeps the badge pointer of a menu row and acts as event filter on that badge.
 */
#pragma once

#include "ui/rooms/devices/DevicesMenuButton.h"

#include <QObject>

namespace ui::rooms {

class DevicesMenuButtonPrivate : public QObject
{
    Q_OBJECT

public:
    explicit DevicesMenuButtonPrivate(DevicesMenuButton* q)
        : q(q)
    {
    }

    void placeBadge();
    bool eventFilter(QObject* watched, QEvent* event) override;

    DevicesMenuButton* q;
    // Child of the button, created late; null until then.
    QWidget* badge = nullptr;
};

} // namespace ui::rooms
