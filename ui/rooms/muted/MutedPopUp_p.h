#pragma once

#include "ui/rooms/muted/MutedPopUp.h"

#include <QPointer>

namespace ui::rooms {

class MutedPopUpPrivate : public QObject
{
    Q_OBJECT

public:
    explicit MutedPopUpPrivate(MutedPopUp* q)
        : q(q)
    {
    }

    // Escape typed in the room's window while the card shows works its Dismiss.
    bool eventFilter(QObject* watched, QEvent* event) override;

    int arrowOffset = 0;
    QPointer<Content> content;
    QPointer<QWidget> parentWidget;
    MutedPopUp* q;
};

} // namespace ui::rooms
