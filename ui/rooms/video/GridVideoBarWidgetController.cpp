/*
 * Builds the header and grid of one room's video bar and turns their clicks into calls on the
 * room's session, the video repository and two interactors. State flows the other way as well:
 * broadcast, language, waiting-list and join signals refresh the webcam button, the left-out count
 * and the admin mode. The private object holds the shared state and is the context of most
 * connections, so those end when it is destroyed. The interactors arrive through setters after
 * construction, and clicks that need a missing one do nothing.
 */
#include "ui/rooms/video/GridVideoBarWidgetController.h"

#include "core/Core.h"
#include "core/qos/QosUnitCollection.h"
#include "core/rooms/IMember.h"
#include "core/rooms/Info.h"
#include "core/rooms/Session.h"
#include "core/video/GridVideoBarModel.h"
#include "core/video/RoomVideoRepository.h"
#include "core/video/RoomVideoViewerSlot.h"
#include "ui/rooms/RoomHost.h"
#include "ui/rooms/RoomInteractor.h"
#include "ui/rooms/video/SelectUserVideoMenu.h"
#include "ui/rooms/webcam/WebcamToggle.h"
#include "ui/video/GridOverflow.h"
#include "ui/video/GridVideoBarHeader.h"
#include "ui/video/GridVideoBarWidget.h"

namespace ui::video {

namespace {

constexpr int kChatRoomSettingsPage = 3;
constexpr int kVideoAndAudioSettingsPage = 4;
constexpr int kVideoOverlayGiftOrigin = 6;

// Looked up at each use, and null while there is no core, so callers check the result before using
// it.
core::video::RoomVideoRepository* gridControllerVideos()
{
    return core::Core::instance() ? core::Core::instance()->roomVideoRepository() : nullptr;
}

} // namespace

class GridVideoBarWidgetControllerPrivate : public QObject
{
public:
    // An id below zero means no unit was added. The core and its collection are checked again here
    // because either may be gone by the time the controller is destroyed.
    ~GridVideoBarWidgetControllerPrivate() override
    {
        if (qosUnitId >= 0 && core::Core::instance() && core::Core::instance()->qosUnitCollection())
            core::Core::instance()->qosUnitCollection()->removeUnit(qosUnitId);
    }

    // Falls back to a default Id when there is no session or the session has no info, so callers
    // can pass the result on without a check of their own.
    core::rooms::Id roomId() const
    {
        const auto info = session ? session->info() : nullptr;
        return info ? info->id() : core::rooms::Id();
    }

    // Reads the whole button state afresh instead of tracking changes, so any signal that might
    // affect it can simply call this again.
    void updateWebcamButton()
    {
        if (!header)
            return;
        const rooms::WebcamButtonState state = rooms::webcamButtonState(roomId());
        header->setWebcamButtonVariant(state.state);
        header->setWebcamButtonEnabled(state.enabled);
        header->setWebcamButtonToolTip(state.toolTip);
    }

    // The cameras that wait for a place, as long as they are on.
    void updateLeftOut()
    {
        if (!header || !session)
            return;
        const QVector<int> waiting = usersWaitingForGridPlace(roomId());
        int count = 0;
        for (int userId : waiting) {
            const auto member = session->member(userId);
            // Adds one only for a user who is still a member and still publishing. With three
            // users waiting, one of whom has left and one of whom has switched the camera off, the
            // count is 1.
            count += member && member->isPublishing();
        }
        header->setLeftOutCount(count);
    }

    void applyAdminMode()
    {
        if (widget && session)
            widget->setRoomAdmin(session->isAdmin());
    }

    void openSettings(int page)
    {
        if (mainInteractor)
            mainInteractor->openSettings(page, true, false);
    }

    GridVideoBarWidgetController* controller = nullptr;
    // The header and the grid are widgets that Qt may delete through a parent, so both are guarded
    // pointers that turn null by themselves.
    QPointer<GridVideoBarHeader> header;
    QPointer<GridVideoBarWidget> widget;
    // Shared ownership keeps the session alive as long as the controller; it may be null.
    QSharedPointer<core::rooms::Session> session;
    QPointer<rooms::RoomHost> mainInteractor;
    QPointer<rooms::RoomInteractor> roomInteractor;
    // Stays -1 until the collection hands out an id.
    int qosUnitId = -1;
};

GridVideoBarWidgetController::GridVideoBarWidgetController(QSharedPointer<core::rooms::Session> session, QObject* parent)
    : QObject(parent)
    , d(std::make_unique<GridVideoBarWidgetControllerPrivate>())
{
    d->controller = this;
    d->session = std::move(session);
    auto* videos = gridControllerVideos();

    d->header = new GridVideoBarHeader();
    d->updateWebcamButton();
    connect(d->header, &GridVideoBarHeader::viewAllButtonClicked, d.get(), [this] {
        // Every camera not shown is asked for again: those still finding no place wait anew.
        forgetWaitingForGridPlace(d->roomId());
        if (auto* v = gridControllerVideos())
            v->viewAllWebcams(d->roomId());
    });
    connect(GridPlaceWaiters::instance(), &GridPlaceWaiters::changed, d.get(),
        [this](const core::rooms::Id& room) {
            // The waiters object is shared between rooms, so changes in other rooms are filtered
            // out here.
            if (room == d->roomId())
                d->updateLeftOut();
        });
    connect(d->header, &GridVideoBarHeader::webcamButtonClicked, d.get(), [this] { rooms::toggleWebcam(d->roomId()); });
    connect(d->header, &GridVideoBarHeader::settingsButtonClicked, d.get(),
        [this] { d->openSettings(kChatRoomSettingsPage); });
    connect(d->header, &GridVideoBarHeader::minimizeButtonClicked, this,
        &GridVideoBarWidgetController::minimizeButtonClicked);
    // The tooltip comes with the button state, so a language change needs the state read again.
    connect(d->header, &GridVideoBarHeader::languageChanged, d.get(), [this] { d->updateWebcamButton(); });
    // The collection takes ownership of the unit; only its id is kept, for removal in the private
    // destructor.
    if (auto* units = core::Core::instance() ? core::Core::instance()->qosUnitCollection() : nullptr)
        d->qosUnitId = units->addUnit(std::make_unique<ui::qos::GridVideoBarHeaderUnit>(d->header));

    // Without a core the model is null, and the grid is still created with it; the model's signal
    // is then left unconnected below.
    const auto model = videos ? videos->gridVideoBarModel(d->roomId()) : nullptr;
    d->widget = new GridVideoBarWidget(model, d->header);
    d->widget->setSelectUserVideoMenu(&rooms::showSelectUserVideoMenuForRoom);
    // A session that has already joined may not signal it again, so the admin mode is applied at
    // once here and also on the later signal.
    if (d->session && d->session->isFullyJoined())
        d->applyAdminMode();
    if (d->session)
        connect(d->session.data(), &core::rooms::Session::fullyJoined, d.get(), [this] { d->applyAdminMode(); });
    if (videos) {
        connect(videos, &core::video::RoomVideoRepository::myBroadcastStarted, d.get(),
            [this] { d->updateWebcamButton(); });
        connect(videos, &core::video::RoomVideoRepository::myBroadcastStopped, d.get(),
            [this] { d->updateWebcamButton(); });
    }

    GridVideoBarWidget* grid = d->widget;
    // The interactor is read at the moment of the click, not when connecting, because it is set
    // only after this constructor has run.
    connect(grid, &GridVideoBarWidget::giftButtonClicked, d.get(), [this](int userId) {
        if (d->roomInteractor)
            d->roomInteractor->openGiftStoreForUsers({ userId }, kVideoOverlayGiftOrigin, d->widget);
    });
    connect(grid, &GridVideoBarWidget::sendMessageButtonClicked, d.get(), [this](int userId) {
        if (d->mainInteractor)
            d->mainInteractor->openIm(userId);
    });
    connect(grid, &GridVideoBarWidget::restrictButtonClicked, d.get(), [this](int userId) {
        if (d->roomInteractor)
            d->roomInteractor->restrictMember(userId);
    });
    connect(grid, &GridVideoBarWidget::unrestrictButtonClicked, d.get(), [this](int userId) {
        if (d->roomInteractor)
            d->roomInteractor->unrestrictMember(userId);
    });
    connect(grid, &GridVideoBarWidget::bounceButtonClicked, d.get(), [this](int userId) {
        if (d->roomInteractor)
            d->roomInteractor->bounceMember(userId, QString());
    });
    connect(grid, &GridVideoBarWidget::myBroadcastSettingsButtonClicked, d.get(),
        [this] { d->openSettings(kVideoAndAudioSettingsPage); });
    connect(grid, &GridVideoBarWidget::contextMenuRequested, d.get(),
        [this](QSharedPointer<core::video::RoomVideoViewerSlot> slot, brevont::domain::UserId userId, QPoint point,
            QObject* context) {
            // The context may be an object that is no widget; the cast then gives null and the
            // menu is anchored to the grid instead. A negative user id opens no menu.
            auto* anchor = qobject_cast<QWidget*>(context);
            if (d->roomInteractor && userId >= 0)
                d->roomInteractor->showVideoContextMenu(
                    slot, userId, point, anchor ? anchor : d->widget.data(), context);
        });
    connect(grid, &GridVideoBarWidget::upgradeButtonOnPlaceholderWidgetClicked, d.get(), [this] {
        if (d->mainInteractor)
            d->mainInteractor->openVideoUpgradePage();
    });
    // A blurred video has its own offer, so the service can tell which of the two sold the upgrade.
    connect(grid, &GridVideoBarWidget::upgradeButtonOnBlurredVideoClicked, d.get(), [this] {
        if (d->mainInteractor)
            d->mainInteractor->openBlurredVideoUpgradePage();
    });
    connect(grid, &GridVideoBarWidget::restrictedActionPrevented, this,
        &GridVideoBarWidgetController::restrictedActionPrevented);
    if (model) {
        // Passed on before the viewers are added, so listeners can act ahead of the new video.
        connect(model.data(), &core::video::GridVideoBarModel::videoViewersAboutToBeAdded, this,
            &GridVideoBarWidgetController::newVideoAboutToBeOpened);
    }
}

// The controller owns both widgets. If a parent has already deleted one, or deleting the grid
// takes the header with it, the guarded pointer is null and the delete does nothing. The private
// object outlives this body, so its pointers are still valid here.
GridVideoBarWidgetController::~GridVideoBarWidgetController()
{
    delete d->widget.data();
    delete d->header.data();
}

// Ownership stays with the controller; the result is null once the grid has been deleted
// elsewhere.
QWidget* GridVideoBarWidgetController::widget() const
{
    return d->widget;
}

int GridVideoBarWidgetController::preferredWidth() const
{
    return d->widget ? d->widget->preferredWidth() : 0;
}

// Only a guarded reference is kept: if the host is destroyed first, the click handlers find null
// and skip their work.
void GridVideoBarWidgetController::setMainInteractor(QPointer<ui::rooms::RoomHost> mainInteractor)
{
    d->mainInteractor = std::move(mainInteractor);
}

void GridVideoBarWidgetController::setRoomInteractor(QPointer<ui::rooms::RoomInteractor> roomInteractor)
{
    d->roomInteractor = std::move(roomInteractor);
}

} // namespace ui::video
