#pragma once

#include "domain/RoomId.h"

#include <QObject>

#include <memory>

class QWidget;

namespace ui::widgets {

class InviteCodeWidgetControllerPrivate;

// Owns one invite-link box: makes it on demand, asks for the link to show and copies it on the
// box's button. Kind 0: the user's own invitation link; kind 1: the room's link.
class InviteCodeWidgetController : public QObject
{
    Q_OBJECT

public:
    InviteCodeWidgetController(QObject* parent, int kind);
    ~InviteCodeWidgetController() override;

    void setRoomId(const brevont::domain::RoomId& roomId);
    // The box, made under parent when there is none; null for an unknown kind.
    QWidget* widget(QWidget* parent);
    QString link() const;

private:
    std::unique_ptr<InviteCodeWidgetControllerPrivate> d;
};

} // namespace ui::widgets
