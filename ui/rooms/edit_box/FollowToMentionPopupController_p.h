/*
 * Holds the follow pop-up controller's shared session and guarded pointers that turn null when
 * their widgets die.
 */
#pragma once

#include <QPointer>
#include <QSharedPointer>
#include <QWidget>

namespace core::rooms {
class Session;
} // namespace core::rooms

namespace ui {

class FollowToMentionPopupControllerPrivate
{
public:
    QSharedPointer<core::rooms::Session> session;
    QPointer<QWidget> popup;
    QPointer<QWidget> anchor;
};

} // namespace ui
