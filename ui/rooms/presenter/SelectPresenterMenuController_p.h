/*
 * Keeps what one pick needs: the menu, the session it lists and the connections to that session.
 * The menu deletes itself on closing, hence the QPointer; the session is shared and released after
 * that.
 */
#pragma once

#include "ui/rooms/presenter/SelectPresenterMenuController.h"

#include <QPointer>
#include <QVector>

namespace ui::rooms {

class SelectMemberMenuWidget;

class SelectPresenterMenuControllerPrivate : public QObject
{
    Q_OBJECT

public:
    explicit SelectPresenterMenuControllerPrivate(SelectPresenterMenuController* q)
        : q(q)
    {
    }

    void createMenu();
    void addMembers();
    void onMembersJoined(const QVector<qint32>& userIds);
    void onMenuDestroyed();
    void onSessionEnded();

    SelectPresenterMenuController* q;
    QPointer<SelectMemberMenuWidget> menu;
    QSharedPointer<core::rooms::Session> session;
    // Kept so that these connections can be cut as soon as the menu is gone, ahead of the deferred
    // deletion.
    QVector<QMetaObject::Connection> sessionConnections;
};

} // namespace ui::rooms
