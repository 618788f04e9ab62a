/*
 * Runs one pick of a presenter: show() creates the menu on first use, fills it from the session
 * and keeps it in step with joins and exits, and the choice is passed on as memberSelected. The
 * controller's life hangs on the menu. Closing the menu deletes it, and onMenuDestroyed() then
 * lets go of the session and schedules the controller's own deletion. Logging out or losing the
 * connection closes the menu and so takes the same path.
 */
#include "ui/rooms/presenter/SelectPresenterMenuController.h"
#include "ui/rooms/presenter/SelectPresenterMenuController_p.h"

#include "core/Core.h"
#include "core/rooms/IMember.h"
#include "core/rooms/Session.h"
#include "core/session/SessionState.h"
#include "ui/rooms/presenter/SelectMemberMenuWidget.h"

#include <QCoreApplication>

namespace ui::rooms {

void SelectPresenterMenuControllerPrivate::createMenu()
{
    menu = new SelectMemberMenuWidget(nullptr);
    menu->setTitle(QCoreApplication::translate("General", "Select a Presenter"));
    menu->setEmptyText(QCoreApplication::translate("General", "There is no one to present at the moment"));
    addMembers();
    core::rooms::Session* room = session.data();
    sessionConnections << connect(room, &core::rooms::Session::membersJoined, this,
        &SelectPresenterMenuControllerPrivate::onMembersJoined);
    sessionConnections << connect(
        room, &core::rooms::Session::memberExited, this, [this](QSharedPointer<core::rooms::IMember> member) {
            if (menu && member)
                menu->removeMember(member->uid());
        });
    connect(menu, &SelectMemberMenuWidget::memberSelected, q,
        [this](core::rooms::Id, int uid) { emit q->memberSelected(uid); });
    connect(menu, &QObject::destroyed, this, &SelectPresenterMenuControllerPrivate::onMenuDestroyed);
    // The menu has no parent widget, so the end of the controller's parent has to close it through
    // a signal. With the menu as receiver, the connection disappears if the menu goes first.
    if (QObject* parent = q->parent()) {
        SelectMemberMenuWidget* open = menu;
        connect(parent, &QObject::destroyed, open, &QWidget::close);
    }
}

void SelectPresenterMenuControllerPrivate::addMembers()
{
    // With presenter 7 and members 5, 7 and 9, the menu gets 5 and 9. If there is no presenter, 0
    // stands in for the id.
    const int presenter = session->presenterId().value_or(0);
    for (const QSharedPointer<core::rooms::IMember>& member : session->members()) {
        if (member && member->uid() != presenter)
            menu->addMember(member);
    }
}

void SelectPresenterMenuControllerPrivate::onMembersJoined(const QVector<qint32>& userIds)
{
    if (!menu || !session)
        return;
    // An id the session has no member for may come back as null, which addMember() ignores, as it
    // does a member already listed.
    for (qint32 uid : userIds)
        menu->addMember(session->member(uid));
}

void SelectPresenterMenuControllerPrivate::onMenuDestroyed()
{
    for (const QMetaObject::Connection& connection : qAsConst(sessionConnections))
        disconnect(connection);
    sessionConnections.clear();
    session.reset();
    menu = nullptr;
    // Deletion is deferred because this slot runs in an object the controller owns.
    q->deleteLater();
}

void SelectPresenterMenuControllerPrivate::onSessionEnded()
{
    // With no menu there is no destroyed signal to wait for, so the controller schedules its own
    // deletion.
    if (menu)
        menu->close();
    else
        q->deleteLater();
}

SelectPresenterMenuController::SelectPresenterMenuController(
    QSharedPointer<core::rooms::Session> session, QObject* parent)
    : QObject(parent)
    , d(std::make_unique<SelectPresenterMenuControllerPrivate>(this))
{
    d->session = std::move(session);
    core::Core* services = core::Core::instance();
    if (core::SessionState* state = services ? services->sessionState() : nullptr) {
        connect(state, &core::SessionState::loggedOut, d.get(),
            &SelectPresenterMenuControllerPrivate::onSessionEnded);
        connect(state, &core::SessionState::connectionLost, d.get(),
            &SelectPresenterMenuControllerPrivate::onSessionEnded);
    }
}

SelectPresenterMenuController::~SelectPresenterMenuController()
{
    // A menu still open must not report into a controller that is gone.
    if (d->menu) {
        disconnect(d->menu, nullptr, d.get(), nullptr);
        d->menu->close();
    }
}

// A second call shows the same menu again. Once the menu is gone the session has been released, so
// a late call does nothing.
void SelectPresenterMenuController::show()
{
    if (!d->session)
        return;
    if (!d->menu)
        d->createMenu();
    d->menu->show();
}

QWidget* SelectPresenterMenuController::menu() const
{
    return d->menu;
}

} // namespace ui::rooms
