#include "ui/rooms/browser/MyRoomsBrowserController.h"

#include "core/Core.h"
#include "core/rooms/Manager.h"
#include "core/rooms/RoomBrowser.h"
#include "core/router/Router.h"
#include "domain/settings/SettingsRepository.h"
#include "ui/helpers/Dpi.h"
#include "ui/rooms/browser/RoomsView.h"
#include "ui/rooms/models/MyRoomsModel.h"
#include "ui/zez/MessageBoxes.h"

#include <QDesktopServices>
#include <QEvent>
#include <QHBoxLayout>
#include <QPointer>
#include <QUrl>

namespace ui::rooms {

namespace {

using Infos = models::MyRoomsModel::Infos;

bool sameMyRoomsInfos(const Infos& a, const Infos& b)
{
    if (a.size() != b.size())
        return false;
    for (int i = 0; i < a.size(); ++i) {
        if (a.at(i) != b.at(i))
            return false;
    }
    return true;
}

} // namespace

class MyRoomsBrowserControllerPrivate : public QObject
{
public:
    // The view may go after this part's members: it must find no filter of ours then.
    ~MyRoomsBrowserControllerPrivate() override
    {
        if (roomsView)
            roomsView->removeEventFilter(this);
    }

    core::rooms::RoomBrowser::InfosReply* requestInfos(const Infos& infos);
    void joinRoom(const core::rooms::Id& roomId);
    void scrollToGroup(int type);
    void clearHistory(int type);
    void connectDirectoryChanges();
    void followChange(Infos (models::MyRoomsModel::*modelList)() const,
        Infos (*directoryList)(core::rooms::RoomBrowser*), void (models::MyRoomsModel::*setter)(const Infos&));
    void followAllChanges();
    bool eventFilter(QObject* watched, QEvent* event) override;

    core::rooms::RoomBrowser* roomBrowser = nullptr;
    models::MyRoomsModel* model = nullptr;
    QPointer<QWidget> page;
    QPointer<QHBoxLayout> layout;
    QPointer<RoomsView> roomsView;
    bool directoryConnected = false;
    // A list changed while the page was hidden: taken when it shows again.
    bool changedWhileHidden = false;
    MyRoomsBrowserController* q = nullptr;
};

MyRoomsBrowserController::MyRoomsBrowserController(QObject* parent)
    : QObject(parent)
    , d(std::make_unique<MyRoomsBrowserControllerPrivate>())
{
    d->q = this;
    core::Core* locator = core::Core::instance();
    d->roomBrowser = locator ? locator->roomBrowser() : nullptr;
    d->model = new models::MyRoomsModel(locator ? locator->roomProfilePictureRepository() : nullptr, d.get());
}

MyRoomsBrowserController::~MyRoomsBrowserController() = default;

QWidget* MyRoomsBrowserController::widget(QWidget* parent)
{
    if (d->page)
        return d->page;
    d->page = new QWidget(parent);
    QPalette palette = d->page->palette();
    palette.setColor(QPalette::Window, QColor(QStringLiteral("#f2f2f2")));
    d->page->setPalette(palette);
    d->page->setAutoFillBackground(true);
    d->layout = new QHBoxLayout();
    d->layout->setSpacing(0);
    d->layout->setContentsMargins(helpers::dpiScaledMargins(QMargins(14, 0, 0, 0)));
    d->page->setLayout(d->layout);
    d->roomsView = new RoomsView(d->page);
    d->roomsView->setObjectName(QStringLiteral("MyRoomsView"));
    d->layout->addWidget(d->roomsView);

    RoomsView* view = d->roomsView;
    connect(view, &RoomsView::roomClicked, d.get(), [this](const core::rooms::Id& roomId) { d->joinRoom(roomId); });
    connect(view, &RoomsView::minimizeClosableListClicked, d.get(), [this](MyRoomsGroupType type) {
        d->model->setGroupMinimized(type, true);
        d->scrollToGroup(type);
    });
    connect(view, &RoomsView::maximizeClosableListClicked, d.get(), [this](MyRoomsGroupType type) {
        d->model->setGroupMinimized(type, false);
        d->scrollToGroup(type);
    });
    connect(view, &RoomsView::filterStateChanged, d.get(), [this](MyRoomsGroupType type, FilterState state) {
        d->model->setFilterState(type, state);
        d->scrollToGroup(type);
    });
    connect(view, &RoomsView::clearAllClicked, d.get(), [this](MyRoomsGroupType type) { d->clearHistory(type); });
    connect(view, &RoomsView::createPublicRoomClicked, d.get(), [] {
        core::Core* locator = core::Core::instance();
        if (!locator || !locator->router())
            return;
        // The address may come from the service's settings: only a web page is opened.
        const QUrl url = locator->router()->createMyRoomUrl();
        if (url.scheme() == QLatin1String("https") || url.scheme() == QLatin1String("http"))
            QDesktopServices::openUrl(url);
    });
    connect(view, &RoomsView::createPrivateRoomClicked, this, &MyRoomsBrowserController::createPrivateRoomWizardRequested);
    connect(view, &RoomsView::contextMenuRequested, this, &MyRoomsBrowserController::contextMenuRequested);
    view->setModel(d->model);
    view->setLoading(false);
    return d->page;
}

void MyRoomsBrowserController::reload()
{
    if (!d->roomsView || !d->roomBrowser)
        return;
    d->roomsView->setLoading(true);
    d->roomsView->scrollToTop();
    const Infos all = d->roomBrowser->administeredRooms() + d->roomBrowser->favoriteRooms()
        + d->roomBrowser->recentlyVisitedRooms();
    d->requestInfos(all)->subscribe(d.get(), [this](core::rooms::RoomBrowser::InfosReply*) {
        d->model->setAdministeredRooms(d->roomBrowser->administeredRooms());
        d->model->setFollowedRooms(d->roomBrowser->favoriteRooms());
        d->model->setRecentlyVisitedRooms(d->roomBrowser->recentlyVisitedRooms());
        if (d->roomsView)
            d->roomsView->setLoading(false);
        d->connectDirectoryChanges();
    });
}

models::MyRoomsModel* MyRoomsBrowserController::model() const
{
    return d->model;
}

RoomsView* MyRoomsBrowserController::roomsView() const
{
    return d->roomsView;
}

core::rooms::RoomBrowser::InfosReply* MyRoomsBrowserControllerPrivate::requestInfos(const Infos& infos)
{
    QVector<brevont::domain::RoomId> privateIds;
    QVector<brevont::domain::RoomId> publicIds;
    for (const auto& info : infos) {
        QVector<brevont::domain::RoomId>& ids = info->isPrivate() ? privateIds : publicIds;
        const brevont::domain::RoomId id = info->id();
        if (!ids.contains(id))
            ids.append(id);
    }
    roomBrowser->roomInfos(privateIds);
    return roomBrowser->roomInfos(publicIds);
}

void MyRoomsBrowserControllerPrivate::joinRoom(const core::rooms::Id& roomId)
{
    core::Core* locator = core::Core::instance();
    if (!locator || !locator->roomManager())
        return;
    const auto* settings = locator->applicationSettingsRepository();
    if (roomId.isPrivate() && settings && settings->privateRoomsAlwaysShowVideoPreview())
        locator->roomManager()->joinRoomDeferred(roomId, MyRoomsBrowserController::kJoinSourceMyRooms);
    else
        locator->roomManager()->joinRoom(roomId, MyRoomsBrowserController::kJoinSourceMyRooms);
}

void MyRoomsBrowserControllerPrivate::scrollToGroup(int type)
{
    if (roomsView)
        roomsView->scrollToRow(model->index(model->groupRow(type), 0));
}

void MyRoomsBrowserControllerPrivate::clearHistory(int type)
{
    if (type != RecentlyVisited || !roomsView)
        return;
    zez::confirmClearHistory(roomsView)->subscribe(this, [this](duzi::base::Reply<bool>* reply) {
        if (reply->hasValue() && reply->value() && roomBrowser)
            roomBrowser->clearRecentlyVisited();
    });
}

void MyRoomsBrowserControllerPrivate::connectDirectoryChanges()
{
    if (directoryConnected)
        return;
    directoryConnected = true;
    connect(roomBrowser, &core::rooms::RoomBrowser::administeredChanged, this, [this] {
        followChange(&models::MyRoomsModel::administeredRooms,
            [](core::rooms::RoomBrowser* browser) { return browser->administeredRooms(); },
            &models::MyRoomsModel::setAdministeredRooms);
    });
    connect(roomBrowser, &core::rooms::RoomBrowser::favoritesChanged, this, [this] {
        followChange(&models::MyRoomsModel::followedRooms,
            [](core::rooms::RoomBrowser* browser) { return browser->favoriteRooms(); },
            &models::MyRoomsModel::setFollowedRooms);
    });
    connect(roomBrowser, &core::rooms::RoomBrowser::recentlyVisitedChanged, this, [this] {
        followChange(&models::MyRoomsModel::recentlyVisitedRooms,
            [](core::rooms::RoomBrowser* browser) { return browser->recentlyVisitedRooms(); },
            &models::MyRoomsModel::setRecentlyVisitedRooms);
    });
    if (roomsView)
        roomsView->installEventFilter(this);
}

void MyRoomsBrowserControllerPrivate::followAllChanges()
{
    changedWhileHidden = false;
    followChange(&models::MyRoomsModel::administeredRooms,
        [](core::rooms::RoomBrowser* browser) { return browser->administeredRooms(); },
        &models::MyRoomsModel::setAdministeredRooms);
    followChange(&models::MyRoomsModel::followedRooms,
        [](core::rooms::RoomBrowser* browser) { return browser->favoriteRooms(); },
        &models::MyRoomsModel::setFollowedRooms);
    followChange(&models::MyRoomsModel::recentlyVisitedRooms,
        [](core::rooms::RoomBrowser* browser) { return browser->recentlyVisitedRooms(); },
        &models::MyRoomsModel::setRecentlyVisitedRooms);
}

// The page is shown again without a tab switch (leaving a room shows the browser as it was).
bool MyRoomsBrowserControllerPrivate::eventFilter(QObject* watched, QEvent* event)
{
    // The event first: the view's own destruction sends it events too, when it is no view any more.
    if (event->type() == QEvent::Show && changedWhileHidden && watched == roomsView)
        followAllChanges();
    return QObject::eventFilter(watched, event);
}

// Changes are taken only while the tab is shown; a hidden tab catches up at its next reload.
void MyRoomsBrowserControllerPrivate::followChange(Infos (models::MyRoomsModel::*modelList)() const,
    Infos (*directoryList)(core::rooms::RoomBrowser*), void (models::MyRoomsModel::*setter)(const Infos&))
{
    if (!roomsView)
        return;
    if (!roomsView->isVisible()) {
        changedWhileHidden = true;
        return;
    }
    const Infos listed = directoryList(roomBrowser);
    if (sameMyRoomsInfos((model->*modelList)(), listed))
        return;
    // Each change waits on its own answer, so the later subscriptions must not replace the earlier.
    auto* reply = requestInfos(listed);
    // Plain pointers, not members through a captured this: GCC 12's vptr check around a
    // pointer-to-member call reads a register only the virtual branch sets.
    models::MyRoomsModel* target = model;
    core::rooms::RoomBrowser* browser = roomBrowser;
    QObject::connect(reply, &duzi::base::BaseReply::ready, this,
        [target, browser, directoryList, setter] { (target->*setter)(directoryList(browser)); });
}

} // namespace ui::rooms
