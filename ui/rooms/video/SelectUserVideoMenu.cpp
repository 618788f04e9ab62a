#include "ui/rooms/video/SelectUserVideoMenu.h"

#include "core/Core.h"
#include "core/rooms/IMember.h"
#include "diduda/base/ScreenArea.h"
#include "core/rooms/Info.h"
#include "core/rooms/Manager.h"
#include "core/rooms/Session.h"
#include "core/session/SessionState.h"
#include "core/video/RoomVideoRepository.h"
#include "core/video/RoomVideoViewerSlot.h"
#include "ui/rooms/presenter/SelectMemberMenuWidget.h"

#include <QCoreApplication>
#include <QMap>
#include <QPointer>
#include <QScreen>

namespace ui::rooms {

namespace {

core::rooms::Manager* selectMenuRooms()
{
    return core::Core::instance() ? core::Core::instance()->roomManager() : nullptr;
}

// Centred above the anchor, kept inside the screen at the top and the sides.
void placeSelectMenu(QWidget* menu, const QPoint& anchorGlobal)
{
    if (!menu)
        return;
    menu->move(anchorGlobal.x() - menu->width() / 2, anchorGlobal.y() - menu->height());
    menu->setGeometry(clampGeometryToScreen(menu));
}

void openSelectMenu(SelectUserVideoMenuController* controller, QSharedPointer<core::video::RoomVideoViewerSlot> slot,
    const QPoint& anchorGlobal)
{
    placeSelectMenu(controller->widget(), anchorGlobal);
    QObject::connect(controller, &SelectUserVideoMenuController::userVideoSelected, controller,
        [slot](core::rooms::Id roomId, int uid) {
            if (auto* videos = core::Core::instance() ? core::Core::instance()->roomVideoRepository() : nullptr)
                videos->showUserVideo(slot, roomId, uid);
        });
}

} // namespace

QRect clampGeometryToScreen(QWidget* widget)
{
    const QRect geometry = widget->geometry();
    return diduda::base::movedInside(geometry, diduda::base::availableAreaAt(geometry.center()));
}

class SelectUserVideoMenuControllerPrivate : public QObject
{
public:
    using SessionPtr = QSharedPointer<core::rooms::Session>;

    void dropConnections()
    {
        for (auto& list : sessions) {
            for (const auto& c : list)
                QObject::disconnect(c);
            list.clear();
        }
    }

    SessionPtr senderSession(QObject* sender) const
    {
        auto* session = qobject_cast<core::rooms::Session*>(sender);
        const auto info = session ? session->info() : nullptr;
        auto* rooms = selectMenuRooms();
        return info && rooms ? rooms->findSession(info->id()) : nullptr;
    }

    void watchPublishing(const SessionPtr& session, const QSharedPointer<core::rooms::IMember>& member)
    {
        sessions[session].append(QObject::connect(member.data(), &core::rooms::IMember::publishingChanged, this,
            [this](int uid) { onPublishingChanged(uid); }));
    }

    void fill()
    {
        QVector<QSharedPointer<core::rooms::IMember>> candidates;
        for (auto it = sessions.begin(); it != sessions.end(); ++it) {
            for (const auto& member : it.key()->members()) {
                if (!member)
                    continue;
                if (member->isPublishing() && !member->isViewedNow())
                    candidates.append(member);
                watchPublishing(it.key(), member);
            }
        }
        for (const auto& member : candidates)
            menuWidget->addMember(member);
    }

    void onMembersJoined(QObject* sender, const QVector<qint32>& userIds)
    {
        const SessionPtr session = senderSession(sender);
        if (!session || !menuWidget)
            return;
        for (qint32 uid : userIds) {
            const auto member = session->member(uid);
            if (!member)
                continue;
            if (member->isPublishing())
                menuWidget->addMember(member);
            watchPublishing(session, member);
        }
    }

    void onPublishingChanged(int uid)
    {
        if (!menuWidget)
            return;
        bool added = false;
        for (auto it = sessions.begin(); it != sessions.end(); ++it) {
            const auto member = it.key()->member(uid);
            if (member && member->isPublishing() && !member->isViewedNow()) {
                menuWidget->addMember(member);
                added = true;
            }
        }
        if (!added)
            menuWidget->removeMember(uid);
    }

    void onMemberLeft(QObject* sender, const QSharedPointer<core::rooms::IMember>& member)
    {
        const SessionPtr session = senderSession(sender);
        if (!session || !member || !menuWidget)
            return;
        const int uid = member->uid();
        for (auto it = sessions.begin(); it != sessions.end(); ++it) {
            if (it.key() == session)
                continue;
            const auto other = it.key()->member(uid);
            if (other && other->isPublishing())
                return;
        }
        menuWidget->removeMember(uid);
    }

    void createMenu()
    {
        menuWidget = new SelectMemberMenuWidget();
        menuWidget->setTitle(QCoreApplication::translate("General", "Select a Video"));
        menuWidget->setEmptyText(QCoreApplication::translate("General", "There are no videos to view at the moment"));
        fill();
        for (auto it = sessions.begin(); it != sessions.end(); ++it) {
            core::rooms::Session* s = it.key().data();
            it.value().append(QObject::connect(s, &core::rooms::Session::membersJoined, this,
                [this, s](QVector<qint32> ids) { onMembersJoined(s, ids); }));
            it.value().append(QObject::connect(s, &core::rooms::Session::memberExited, this,
                [this, s](QSharedPointer<core::rooms::IMember> m) { onMemberLeft(s, m); }));
        }
        QObject::connect(menuWidget.data(), &SelectMemberMenuWidget::memberSelected, q,
            &SelectUserVideoMenuController::userVideoSelected);
        QObject::connect(menuWidget.data(), &QObject::destroyed, this, [this] {
            dropConnections();
            sessions.clear();
            menuWidget = nullptr;
            q->deleteLater();
        });
        if (QObject* opener = q->parent())
            QObject::connect(opener, &QObject::destroyed, menuWidget.data(), &QWidget::close);
    }

    void show(const QVector<SessionPtr>& listed)
    {
        dropConnections();
        sessions.clear();
        for (const auto& s : listed) {
            if (s)
                sessions.insert(s, {});
        }
        if (!menuWidget)
            createMenu();
        menuWidget->show();
    }

    SelectUserVideoMenuController* q = nullptr;
    QPointer<SelectMemberMenuWidget> menuWidget;
    QMap<SessionPtr, QList<QMetaObject::Connection>> sessions;
};

SelectUserVideoMenuController::SelectUserVideoMenuController(QObject* parent)
    : QObject(parent)
    , d(std::make_unique<SelectUserVideoMenuControllerPrivate>())
{
    d->q = this;
    if (auto* state = core::Core::instance() ? core::Core::instance()->sessionState() : nullptr) {
        auto close = [this] {
            if (d->menuWidget)
                d->menuWidget->close();
        };
        connect(state, &core::SessionState::loggedOut, d.get(), close);
        connect(state, &core::SessionState::connectionLost, d.get(), close);
    }
}

SelectUserVideoMenuController::~SelectUserVideoMenuController()
{
    d->dropConnections();
    delete d->menuWidget.data();
}

void SelectUserVideoMenuController::showForRoom(core::rooms::Id roomId)
{
    auto* rooms = selectMenuRooms();
    d->show({ rooms ? rooms->findSession(roomId) : nullptr });
}

void SelectUserVideoMenuController::showForAllRooms()
{
    QVector<SelectUserVideoMenuControllerPrivate::SessionPtr> all;
    if (auto* rooms = selectMenuRooms()) {
        for (const auto& s : rooms->sessions())
            all.append(s);
    }
    d->show(all);
}

QWidget* SelectUserVideoMenuController::widget() const
{
    return d->menuWidget;
}

void showSelectUserVideoMenuForRoom(QSharedPointer<core::video::RoomVideoViewerSlot> slot, core::rooms::Id roomId,
    const QPoint& anchorGlobal, QObject* parent)
{
    auto* rooms = selectMenuRooms();
    const auto session = rooms ? rooms->findSession(roomId) : nullptr;
    const auto info = session ? session->info() : nullptr;
    auto* controller = new SelectUserVideoMenuController(parent);
    controller->showForRoom(info ? info->id() : roomId);
    openSelectMenu(controller, std::move(slot), anchorGlobal);
}

void showSelectUserVideoMenu(
    QSharedPointer<core::video::RoomVideoViewerSlot> slot, const QPoint& anchorGlobal, QObject* parent)
{
    auto* controller = new SelectUserVideoMenuController(parent);
    controller->showForAllRooms();
    openSelectMenu(controller, std::move(slot), anchorGlobal);
}

} // namespace ui::rooms
