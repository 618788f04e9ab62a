/*
 * Decides whether a room window has a presenter area and whether that area shows the video or the
 * disconnected placeholder. Session and model signals lead to updateWidget(), which makes or
 * destroys the area, and updateContent(), which picks the visible child; both read the session and
 * the model afresh. The video widget calls back into createOverlay() for the controls over the
 * picture, and those open menus, the gift store and the upgrade page through the two interactors.
 * An interactor may be unset or gone, so it is checked before use.
 */
#include "ui/rooms/presenter/PresenterVideoWidgetController.h"
#include "ui/rooms/presenter/PresenterVideoWidgetController_p.h"

#include "core/rooms/IMember.h"
#include "core/rooms/Session.h"
#include "core/video/PresenterVideoModel.h"
#include "core/video/RoomVideoViewerSlot.h"
#include "core/video/Viewer.h"
#include "ui/helpers/Dpi.h"
#include "ui/rooms/RoomHost.h"
#include "ui/rooms/RoomInteractor.h"
#include "ui/rooms/presenter/PresenterWidgets.h"
#include "ui/rooms/presenter/SelectPresenterMenuController.h"
#include "ui/video/VideoOverlays.h"

#include <QEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QScreen>

namespace ui::rooms {

namespace {

// Gift store origin: the gift button over the presenter's video.
constexpr int kPresenterGiftOrigin = 6;
constexpr int kAreaMinimumHeight = 141;
constexpr double kMaxAspect = 1.3333333333333333;

} // namespace

// The area is wanted when the presenter has left, for the placeholder, or when a video slot
// exists, for the video; a presenter who is in the room without video gets none. Until the member
// list is complete, a presenter not found may only not be listed yet, so the answer is no.
bool PresenterVideoWidgetControllerPrivate::shouldShowWidget() const
{
    if (!session || !session->isFullyJoined() || !session->presenterId() || !session->isMemberListCompleted())
        return false;
    const bool presenterGone = !session->member(*session->presenterId());
    return presenterGone || (model && model->presenterSlot());
}

void PresenterVideoWidgetControllerPrivate::updateWidget()
{
    const bool needed = shouldShowWidget();
    if (needed && !container) {
        auto* area = new QWidget();
        area->setObjectName(QStringLiteral("PresenterWidget"));
        auto* layout = new QHBoxLayout(area);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        area->installEventFilter(this);
        area->setMinimumHeight(helpers::dpiScaledY(kAreaMinimumHeight));
        container = area;
        videoWidget = new PresenterVideoWidget(
            [this](const std::shared_ptr<core::video::Viewer>& viewer) { return createOverlay(viewer); });
        videoWidget->hide();
        layout->addWidget(videoWidget);
        placeholder = new PresenterDisconnectedPlaceholder();
        placeholder->setSelectButtonVisible(session->isAdmin());
        placeholder->hide();
        layout->addWidget(placeholder);
        connect(placeholder, &PresenterDisconnectedPlaceholder::selectPresenterButtonClicked, this, [this] {
            if (placeholder)
                showSelectPresenterMenu(placeholder->selectButtonGlobalRect().center());
        });
        // Both children are in the layout by now, so a listener that calls widget() gets the full
        // area; they stay hidden until updateContent() runs.
        emit q->widgetCreated();
    } else if (!needed && container) {
        container->hide();
        // The children go with the area, and the QPointers to all three read null from here on,
        // which is what updateContent() tests.
        delete container.data();
    }
}

void PresenterVideoWidgetControllerPrivate::updateContent()
{
    if (!container || !videoWidget || !placeholder)
        return;
    // A slot wins over an absent presenter: while it exists the video is shown even if the
    // presenter is no longer a member. With neither case true the children stay as they are.
    if (model && model->presenterSlot()) {
        videoWidget->show();
        placeholder->hide();
    } else if (session->presenterId() && !session->member(*session->presenterId())) {
        placeholder->show();
        videoWidget->hide();
    }
}

void PresenterVideoWidgetControllerPrivate::onFullyJoined()
{
    updateWidget();
    updateContent();
    // A slot that came before the join found no area to show in, so its viewer is handed over now.
    if (model && model->presenterSlot())
        onSlotAdded(model->presenterSlot());
}

void PresenterVideoWidgetControllerPrivate::onSlotAdded(
    const QSharedPointer<core::video::RoomVideoViewerSlot>& slot)
{
    updateWidget();
    if (videoWidget && slot)
        videoWidget->setViewer(slot->viewer());
    updateContent();
}

void PresenterVideoWidgetControllerPrivate::onSlotRemoved()
{
    // Once the model reports no slot, a presenter who has left gets the placeholder here and the
    // area stays; for one still in the room, updateWidget() removes the area at the end.
    updateContent();
    if (videoWidget)
        videoWidget->clearViewer();
    updateWidget();
}

// The overlay is returned without a parent; the video widget that asked for it sets the parent and
// size and shows it. The user id is captured by value, so an overlay's actions keep to the user it
// was made for.
QWidget* PresenterVideoWidgetControllerPrivate::createOverlay(
    const std::shared_ptr<core::video::Viewer>& viewer)
{
    const int userId = viewer ? viewer->userId() : 0;
    const QString presenterName = session->presenterName().value_or(QString());
    QWidget* overlay = nullptr;
    if (viewer && viewer->isBlurred()) {
        video::BlurredVideoOverlayOptions options;
        options.userName = presenterName;
        auto* blurred = new video::BlurredVideoOverlayWidget(options);
        connect(blurred, &video::BlurredVideoOverlayWidget::upgradeButtonClicked, this, [this] {
            if (mainInteractor)
                mainInteractor->openVideoUpgradePage();
        });
        connect(blurred, &video::BlurredVideoOverlayWidget::optionsButtonClicked, this,
            [this, userId, blurred] { showMemberMenu(userId, blurred->menuAnchorGlobal()); });
        overlay = blurred;
    } else {
        video::PresenterVideoOverlayOptions options;
        options.adminMode = session->isAdmin();
        options.presenterName = presenterName;
        auto* presenter = new video::PresenterVideoOverlayWidget(options);
        connect(presenter, &video::PresenterVideoOverlayWidget::giftButtonClicked, this, [this, userId] {
            if (roomInteractor)
                roomInteractor->openGiftStoreForUsers(
                    { userId }, kPresenterGiftOrigin, container ? container->window() : nullptr);
        });
        connect(presenter, &video::PresenterVideoOverlayWidget::selectAnotherPresenterButtonClicked, this,
            [this, presenter] {
                showSelectPresenterMenu(presenter->mapToGlobal(presenter->rect().center()));
            });
        connect(presenter, &video::PresenterVideoOverlayWidget::optionsButtonClicked, this,
            [this, userId, presenter] { showMemberMenu(userId, presenter->menuAnchorGlobal()); });
        overlay = presenter;
    }
    overlay->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(overlay, &QWidget::customContextMenuRequested, this,
        [this, userId, overlay](const QPoint& pos) { showMemberMenu(userId, overlay->mapToGlobal(pos)); });
    return overlay;
}

void PresenterVideoWidgetControllerPrivate::showMemberMenu(int userId, const QPoint& globalPos)
{
    if (!roomInteractor)
        return;
    // The menu may run a nested loop in which this area goes away.
    QPointer<QWidget> parent = container;
    roomInteractor->showMemberContextMenu(userId, globalPos, parent);
}

void PresenterVideoWidgetControllerPrivate::showSelectPresenterMenu(const QPoint& globalPos)
{
    if (!roomInteractor)
        return;
    // One menu at a time: the previous opening's controller goes.
    if (selectMenu)
        selectMenu->deleteLater();
    auto* menu = new SelectPresenterMenuController(session, this);
    selectMenu = menu;
    menu->show();
    QWidget* widget = menu->menu();
    if (!widget)
        return;
    // Centred above the point, then pushed back onto the screen. On a 1920 px wide screen starting
    // at 0, a 200 px menu for x = 1900 starts at 1800, would end at 2000, and is moved to 1720.
    // The + 1 is there because QRect::right() is the last pixel inside. The right edge is checked
    // last, so it wins over the left one if the menu is wider than the screen.
    QPoint topLeft(globalPos.x() - widget->width() / 2, globalPos.y() - widget->height());
    const QScreen* screen = QGuiApplication::screenAt(globalPos);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (screen) {
        const QRect area = screen->availableGeometry();
        if (topLeft.y() < area.top())
            topLeft.setY(area.top());
        if (topLeft.x() < area.left())
            topLeft.setX(area.left());
        if (topLeft.x() + widget->width() > area.right() + 1)
            topLeft.setX(area.right() + 1 - widget->width());
    }
    widget->move(topLeft);
    connect(menu, &SelectPresenterMenuController::memberSelected, this, [this](int userId) {
        if (roomInteractor)
            roomInteractor->setPresenter(userId);
    });
}

bool PresenterVideoWidgetControllerPrivate::eventFilter(QObject* watched, QEvent* event)
{
    // An area 640 px wide may be at most int(640 / kMaxAspect) = 480 px high.
    if (event->type() == QEvent::Resize && watched == container) {
        // A 4:3 frame at most.
        container->setMaximumHeight(int(container->width() / kMaxAspect));
    }
    return false;
}

PresenterVideoWidgetController::PresenterVideoWidgetController(QSharedPointer<core::rooms::Session> session,
    QSharedPointer<core::video::PresenterVideoModel> model, QObject* parent)
    : QObject(parent)
    , d(std::make_unique<PresenterVideoWidgetControllerPrivate>(this))
{
    d->session = std::move(session);
    d->model = std::move(model);
    // Without a session nothing is connected, and widget() stays null.
    if (!d->session)
        return;
    core::rooms::Session* s = d->session.data();
    auto refresh = [this] {
        d->updateWidget();
        d->updateContent();
    };
    // The private object is the context of these connections, so they end when it is destroyed.
    connect(s, &core::rooms::Session::fullyJoined, d.get(), [this] { d->onFullyJoined(); });
    connect(s, &core::rooms::Session::presenterChanged, d.get(), refresh);
    connect(s, &core::rooms::Session::membersJoined, d.get(), [this, refresh](const QVector<qint32>& ids) {
        // With presenter 42, the ids {7, 42} cause a refresh and {7, 9} do not.
        const auto presenter = d->session->presenterId();
        if (d->session->isFullyJoined() && presenter && ids.contains(*presenter))
            refresh();
    });
    connect(s, &core::rooms::Session::memberExited, d.get(),
        [this, refresh](const QSharedPointer<core::rooms::IMember>& member) {
            const auto presenter = d->session->presenterId();
            if (d->session->isFullyJoined() && presenter && member && member->uid() == *presenter)
                refresh();
        });
    connect(s, &core::rooms::Session::memberListCompleted, d.get(), refresh);
    if (d->model) {
        connect(d->model.data(), &core::video::PresenterVideoModel::slotAdded, d.get(),
            [this](const QSharedPointer<core::video::RoomVideoViewerSlot>& slot) { d->onSlotAdded(slot); });
        connect(d->model.data(), &core::video::PresenterVideoModel::slotRemoved, d.get(),
            [this] { d->onSlotRemoved(); });
    }
    // Catches up with a session that has already joined. If this makes the area, widgetCreated
    // fires before the caller can connect to it, so the caller has to ask widget() as well.
    if (s->isFullyJoined())
        d->onFullyJoined();
}

// The body runs before d is destroyed, so the area goes while its event filter and overlay factory
// still exist. If an owning window has already deleted the area, the QPointer is null and the
// delete does nothing.
PresenterVideoWidgetController::~PresenterVideoWidgetController()
{
    // Wherever the room window put it.
    delete d->container.data();
}

QWidget* PresenterVideoWidgetController::widget() const
{
    return d->container;
}

void PresenterVideoWidgetController::setMainInteractor(QPointer<RoomHost> interactor)
{
    d->mainInteractor = std::move(interactor);
}

void PresenterVideoWidgetController::setRoomInteractor(QPointer<RoomInteractor> interactor)
{
    d->roomInteractor = std::move(interactor);
}

} // namespace ui::rooms
