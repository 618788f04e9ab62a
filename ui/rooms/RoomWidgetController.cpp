#include "ui/rooms/RoomWidgetController.h"

#include "core/Core.h"
#include "core/rooms/IInfo.h"
#include "core/rooms/Info.h"
#include "core/rooms/Session.h"
#include "core/session/MyUserInfo.h"
#include "diduda/AttachDetachController.h"
#include "diduda/DefaultWindowContainer.h"
#include "diduda/WindowGeometryController.h"
#include "domain/settings/SettingsRepository.h"
#include "ui/helpers/Dpi.h"
#include "ui/rooms/RoomWidgetController_p.h"
#include "ui/widgets/CaptionedPage.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QTimer>

namespace ui::rooms {

namespace {

QString productName()
{
    return QStringLiteral("Brevont");
}

} // namespace

void RoomWidgetControllerPrivate::updateCaption()
{
    if (!roomWidget)
        return;
    const auto info = session ? session->info() : nullptr;
    const QString name = info && !info->name().isEmpty() ? info->name() : roomId.toString();
    roomWidget->setCaption(QCoreApplication::translate("General", "Room %1").arg(name));
}

void RoomWidgetControllerPrivate::updateWindowTitle()
{
    if (!docking || !docking->isDetached() || !docking->container())
        return;
    const auto info = session ? session->info() : nullptr;
    const bool joined = session && session->isFullyJoined() && info;
    docking->container()->setWindowTitle(joined ? info->name() : productName());
}

void RoomWidgetControllerPrivate::onDetachedContainerCreated()
{
    QWidget* window = docking->container();
    updateWindowTitle();
    const core::MyUserInfo* me = core::Core::instance() ? core::Core::instance()->myUserInfo() : nullptr;
    const bool basicTier = !me || me->serviceTier() == 0;
    diduda::WindowGeometryController::Defaults defaults;
    defaults.minimumSize = helpers::dpiScaledSize(basicTier ? QSize(865, 600) : QSize(865, 536));
    defaults.size = helpers::dpiScaledSize(basicTier ? QSize(865, 710) : QSize(1050, 682));
    defaults.maximumSize = QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    std::function<void(const QByteArray&)> save;
    if (settings)
        save = [settings = settings](const QByteArray& bytes) { settings->setDetachedRoomGeometry(bytes); };
    auto* geometry = new diduda::WindowGeometryController(
        window, defaults, diduda::WindowGeometryController::Cascade, std::move(save));
    geometry->restoreGeometry(settings ? settings->detachedRoomGeometry() : QByteArray());
    window->installEventFilter(q);
}

RoomWidgetController::RoomWidgetController(QSharedPointer<core::rooms::Session> session,
    std::shared_ptr<gifts::GiftStoreController> giftStore, std::shared_ptr<core::rooms::RoomMicHotkey> hotkey,
    QPointer<MainInteractor> mainInteractor, QObject* parent, brevont::domain::SettingsRepository* settings)
    : QObject(parent)
    , d(std::make_unique<RoomWidgetControllerPrivate>())
{
    d->q = this;
    d->session = std::move(session);
    d->giftStore = std::move(giftStore);
    d->hotkey = std::move(hotkey);
    d->mainInteractor = std::move(mainInteractor);
    if (!settings && core::Core::instance())
        settings = core::Core::instance()->applicationSettingsRepository();
    d->settings = settings;
    if (d->session && d->session->info())
        d->roomId = d->session->info()->id();
    d->roomWidget = new widgets::CaptionedPage(QStringLiteral("RoomWidget"), QString());
    d->roomWidget->setFocusPolicy(Qt::StrongFocus);
    d->docking = new RoomWidgetControllerPrivate::Docking(d->roomWidget, this);
    connect(d->docking, &diduda::BaseAttachDetachController::detachedContainerCreated, this,
        [this] { d->onDetachedContainerCreated(); });
    d->updateCaption();
    if (d->session) {
        connect(d->session.data(), &core::rooms::Session::fullyJoined, this, [this] {
            d->updateCaption();
            d->updateWindowTitle();
        });
        if (const auto info = d->session->info()) {
            connect(info.data(), &core::rooms::IInfo::nameChanged, this, [this] {
                d->updateCaption();
                d->updateWindowTitle();
            });
        }
    }
}

RoomWidgetController::~RoomWidgetController()
{
    // The docking controller deletes the host page and the detached window; the content goes with
    // whichever holds it.
    if (d->docking && d->docking->container())
        d->docking->container()->removeEventFilter(this);
    delete d->docking;
    d->docking = nullptr;
    delete d->roomWidget.data();
}

core::rooms::Id RoomWidgetController::roomId() const
{
    return d->roomId;
}

QWidget* RoomWidgetController::widget() const
{
    return d->docking ? d->docking->widget() : nullptr;
}

QWidget* RoomWidgetController::window() const
{
    return d->roomWidget ? d->roomWidget->window() : nullptr;
}

bool RoomWidgetController::isRoomWidgetVisible() const
{
    QWidget* top = window();
    return d->roomWidget && top && top->isVisible() && d->roomWidget->isVisibleTo(top);
}

bool RoomWidgetController::isDetached() const
{
    return d->docking && d->docking->isDetached();
}

void RoomWidgetController::attach()
{
    if (!d->docking || !d->docking->isDetached())
        return;
    if (QWidget* container = d->docking->container())
        container->removeEventFilter(this);
    d->docking->attach();
}

void RoomWidgetController::detach()
{
    if (!d->docking || d->docking->isDetached())
        return;
    d->docking->detach();
    raiseDetachedWindow();
}

void RoomWidgetController::raiseDetachedWindow()
{
    QWidget* container = d->docking ? d->docking->container() : nullptr;
    if (!container)
        return;
    if (container->isMinimized())
        container->showNormal();
    else
        container->show();
    container->raise();
    if (!container->isActiveWindow())
        container->activateWindow();
}

void RoomWidgetController::focusInput()
{
    if (d->roomWidget && d->roomWidget->isVisible())
        d->roomWidget->setFocus(Qt::OtherFocusReason);
}

void RoomWidgetController::showChatWhenJoined()
{
    if (!d->session || d->session->isFullyJoined()) {
        d->chatShown = true;
        return;
    }
    auto* once = new QObject(this);
    connect(d->session.data(), &core::rooms::Session::fullyJoined, once, [this, once] {
        d->chatShown = true;
        once->deleteLater();
    });
}

bool RoomWidgetController::isChatShown() const
{
    return d->chatShown;
}

bool RoomWidgetController::eventFilter(QObject* watched, QEvent* event)
{
    QWidget* container = d->docking ? d->docking->container() : nullptr;
    if (!container || watched != container)
        return false;
    if (event->type() == QEvent::Close) {
        // Leaving deletes this window; do it once the close event is over.
        QPointer<RoomWidgetController> self(this);
        QTimer::singleShot(0, this, [self] {
            if (self && self->d->session)
                self->d->session->close();
        });
    } else if (event->type() == QEvent::ActivationChange) {
        QTimer::singleShot(0, container, [this, container] {
            if (!container->isActiveWindow() && d->session)
                d->session->setChatVisible(false);
        });
    }
    return false;
}

} // namespace ui::rooms
