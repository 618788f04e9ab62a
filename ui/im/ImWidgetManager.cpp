#include "ui/im/ImWidgetManager.h"

#include "core/Core.h"
#include "core/im/Manager.h"
#include "core/im/SessionInterface.h"
#include "core/managers/ZulManager.h"
#include "core/session/SessionState.h"
#include "ui/im/ImWidgetController.h"
#include "ui/widgets/CaptionedPage.h"

#include <QCoreApplication>
#include <QHash>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <utility>

namespace ui {

class ImWidgetManagerPrivate
{
public:
    QString nicknameOf(brevont::domain::UserId userId) const
    {
        auto* core = core::Core::instance();
        auto* zuls = core ? core->zulManager() : nullptr;
        const auto zul = zuls ? zuls->findZul(userId) : nullptr;
        return zul ? zul->nickname() : QString();
    }

    // A conversation page for the user, with the signed-in user's session when there is one.
    template <typename Pointer> Pointer makeController(ImWidgetManager* q, brevont::domain::UserId userId)
    {
        auto* core = core::Core::instance();
        auto* ims = core ? core->imManager() : nullptr;
        QSharedPointer<core::im::ImSession> session = ims ? ims->imSession(userId) : nullptr;
        Pointer controller(new im::ImWidgetController(userId, nicknameOf(userId), session, chatlogView));
        QObject::connect(controller.get(), &im::ImWidgetController::callRequested, q, &ImWidgetManager::callRequested);
        return controller;
    }

    void dropAttached()
    {
        if (!attached)
            return;
        if (QWidget* page = attached->widget()) {
            area->removeWidget(page);
            page->deleteLater();
        }
        attached.reset();
    }

    // No conversation of one account may be left on screen for the next one.
    void closeAll(ImWidgetManager* q)
    {
        const bool hadAttached = attached != nullptr;
        dropAttached();
        attachedShown = false;
        const auto windows = std::exchange(detached, {});
        for (const auto& controller : windows) {
            if (QWidget* window = controller->widget()) {
                QObject::disconnect(window, nullptr, q, nullptr);
                window->close();
            }
        }
        if (hadAttached)
            emit q->attachedImClosed();
    }

    QPointer<QStackedWidget> area;
    std::unique_ptr<im::ImWidgetController> attached;
    bool attachedShown = false;
    QHash<brevont::domain::UserId, std::shared_ptr<im::ImWidgetController>> detached;
    QPointer<MainInteractor> interactor;
    std::shared_ptr<gifts::GiftStoreController> giftStore;
    std::shared_ptr<sliders::Manager> notifications;
    std::shared_ptr<ZulContextMenu> contextMenu;
    im::ImChatlogViewFactory chatlogView;
};

ImWidgetManager::ImWidgetManager(TaskbarManager*, std::shared_ptr<gifts::GiftStoreController> giftStore,
    std::shared_ptr<sliders::Manager> notifications, std::shared_ptr<ZulContextMenu> contextMenu)
    : d(std::make_unique<ImWidgetManagerPrivate>())
{
    d->giftStore = std::move(giftStore);
    d->notifications = std::move(notifications);
    d->contextMenu = std::move(contextMenu);
    d->area = new QStackedWidget();
    d->area->setObjectName(QStringLiteral("ImWidgetManager_Area"));
    d->area->addWidget(new widgets::CaptionedPage(
        QStringLiteral("ImWidgetManager_Empty"), QCoreApplication::translate("General", "Conversations")));
    if (auto* locator = core::Core::instance()) {
        if (auto* session = locator->sessionState())
            connect(session, &core::SessionState::loggedOut, this, [this] { d->closeAll(this); });
    }
}

ImWidgetManager::~ImWidgetManager()
{
    d->attached.reset();
    // Each controller deletes its own window; nobody is to be told about it any more.
    const auto detached = std::exchange(d->detached, {});
    for (const auto& controller : detached) {
        if (QWidget* window = controller->widget())
            QObject::disconnect(window, nullptr, this, nullptr);
    }
    // The area belongs to the main widget once placed there.
    if (d->area && !d->area->parent())
        delete d->area;
}

QWidget* ImWidgetManager::widget() const
{
    return d->area;
}

void ImWidgetManager::setMainInteractor(QPointer<MainInteractor> interactor)
{
    d->interactor = std::move(interactor);
}

void ImWidgetManager::setChatlogViewFactory(im::ImChatlogViewFactory factory)
{
    d->chatlogView = std::move(factory);
}

QPointer<MainInteractor> ImWidgetManager::mainInteractor() const
{
    return d->interactor;
}

std::optional<brevont::domain::UserId> ImWidgetManager::attachedPeerUserId() const
{
    if (!d->attached)
        return std::nullopt;
    return d->attached->userId();
}

bool ImWidgetManager::isDetachedIm(brevont::domain::UserId userId) const
{
    return d->detached.contains(userId);
}

void ImWidgetManager::showAttachedIm(brevont::domain::UserId userId)
{
    if (!d->area)
        return;
    if (!d->attached || d->attached->userId() != userId) {
        d->dropAttached();
        d->attached = d->makeController<std::unique_ptr<im::ImWidgetController>>(this, userId);
        d->area->addWidget(d->attached->widget());
    }
    d->area->setCurrentWidget(d->attached->widget());
    d->attachedShown = true;
    emit attachedImOpened(userId);
}

void ImWidgetManager::showDetachedIm(brevont::domain::UserId userId)
{
    if (d->attached && d->attached->userId() == userId) {
        d->dropAttached();
        emit attachedImClosed();
    }
    auto& controller = d->detached[userId];
    if (!controller) {
        controller = d->makeController<std::shared_ptr<im::ImWidgetController>>(this, userId);
        QWidget* window = controller->widget();
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->setWindowTitle(d->nicknameOf(userId));
        window->resize(480, 600);
        QObject::connect(window, &QObject::destroyed, this, [this, userId] { d->detached.remove(userId); });
    }
    QWidget* window = controller->widget();
    window->show();
    window->raise();
    window->activateWindow();
}

im::ImWidgetController* ImWidgetManager::findImController(brevont::domain::UserId userId) const
{
    if (d->attached && d->attached->userId() == userId)
        return d->attached.get();
    const auto controller = d->detached.value(userId);
    return controller.get();
}

void ImWidgetManager::hideAttachedConversation()
{
    d->attachedShown = false;
}

bool ImWidgetManager::isAttachedConversationShown() const
{
    return d->attached && d->attachedShown;
}

} // namespace ui
