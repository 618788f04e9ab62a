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

    int arrowOffset = 0;
    QPointer<Content> content;
    QPointer<QWidget> parentWidget;
    MutedPopUp* q;
};

} // namespace ui::rooms
