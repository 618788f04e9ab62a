/*
 * Holds the controller's state: kind and roomId choose which link createWidget() requests, while
 * the box and the link text arrive later.
 */
#pragma once

#include "ui/widgets/InviteCodeWidget.h"
#include "ui/widgets/InviteCodeWidgetController.h"

#include <QPointer>

namespace ui::widgets {

class InviteCodeWidgetControllerPrivate : public QObject
{
    Q_OBJECT

public:
    InviteCodeWidgetControllerPrivate(int kind, InviteCodeWidgetController* q)
        : kind(kind)
        , q(q)
    {
    }

    void createWidget(QWidget* parent);
    void copyLink();

    int kind;
    brevont::domain::RoomId roomId;
    // Becomes null by itself when the box is deleted.
    QPointer<InviteCodeWidget> inviteCodeWidget;
    QString link;
    InviteCodeWidgetController* q;
};

} // namespace ui::widgets
