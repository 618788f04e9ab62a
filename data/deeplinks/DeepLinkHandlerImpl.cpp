/*
 * Turns deep-link requests into events on the application bus once the session can take them. Most
 * are wrapped in a function and queued by runWhenReady; runPendingActions empties the queue at
 * once if the session is ready, or later when a session or user signal arrives. Creating a private
 * room waits for a server event instead, registration waits for the bootstrap, and sign-in and
 * exit requests do not wait. Sign-out empties the queue and raises the generation number, which
 * tells timers already running that their account is gone.
 */
#include "data/deeplinks/DeepLinkHandlerImpl.h"

#include "core/events/Bus.h"
#include "core/events/MainWindowEvents.h"
#include "core/events/SignInEvents.h"
#include "core/router/BootstrapObserver.h"
#include "core/router/Router.h"
#include "core/session/MyUserInfo.h"
#include "core/session/SessionState.h"
#include "data/deeplinks/ServerEventSpy.h"

#include <QCoreApplication>
#include <QTimer>

namespace brevont::data {

namespace {

// Deep links mark the requests they make with this source.
constexpr int kDeepLinkSource = 7;

// A value outside the two named ones gives "unknown", not an empty string.
// DeepLinkUtilsImpl::registrationLink writes the same three words into its links.
QString registrationBrowserText(domain::RegistrationBrowserType type)
{
    switch (type) {
    case domain::RegistrationBrowserType::Default:
        return QStringLiteral("default");
    case domain::RegistrationBrowserType::Embedded:
        return QStringLiteral("embedded");
    default:
        return QStringLiteral("unknown");
    }
}

void postPlainEvent(QEvent::Type type)
{
    core::events::Bus::send(new QEvent(type));
}

} // namespace

DeepLinkHandlerImpl::DeepLinkHandlerImpl(core::SessionState* session, core::MyUserInfo* myUser, core::Router* router)
    : session_(session)
    , myUser_(myUser)
    , router_(router)
{
    // Readiness needs both sign-in and loaded user information, and either can come last, so both
    // signals try the queue. The queued connections run the try from the event loop, after the
    // code that emitted the signal has returned.
    connect(session_, &core::SessionState::loggedIn, this, [this](bool) { runPendingActions(); }, Qt::QueuedConnection);
    connect(myUser_, &core::MyUserInfo::changed, this, [this] { runPendingActions(); }, Qt::QueuedConnection);
    // What was asked for one account must not run for the next: drop the waiting actions and
    // the delayed ones (their timers check the generation).
    connect(session_, &core::SessionState::loggedOut, this, [this] {
        pendingActions_.clear();
        ++generation_;
    });
}

DeepLinkHandlerImpl::~DeepLinkHandlerImpl() = default;

// The sign-in state is stored now because by the time the action runs the user is signed in either
// way. In a ready session the action runs before this call returns.
void DeepLinkHandlerImpl::runWhenReady(std::function<void()> action)
{
    pendingActions_.push_back({ std::move(action), session_->isLoggedIn() });
    runPendingActions();
}

// Leaves the queue untouched until both conditions hold. An action queued while signed in, but
// before the user information was loaded, runs here without delay. With an empty queue nothing
// happens, so both signals may arrive.
void DeepLinkHandlerImpl::runPendingActions()
{
    if (!session_->isLoggedIn() || !myUser_->isLoaded())
        return;
    // Taken out first: an action may hand in a new link while the batch runs.
    const std::vector<PendingAction> batch = std::exchange(pendingActions_, {});
    for (const PendingAction& pending : batch) {
        if (pending.wasLoggedIn) {
            pending.action();
        } else {
            // Precise: a coarse timer of this length may fire up to 5 % early.
            QTimer::singleShot(kDelayAfterSignInMs, Qt::PreciseTimer, this,
                [this, action = pending.action, generation = generation_] {
                    // An action timed under generation 0 finds 1 here if the user signed out
                    // within the 2000 ms, and is dropped.
                    if (generation == generation_)
                        action();
                });
        }
    }
}

// When signed in, the action runs inside this call, whether or not the user information is loaded.
// When signed out, a spy holds it until the event arrives; it never enters pendingActions_.
void DeepLinkHandlerImpl::runAfterServerEvent(int eventType, std::function<void()> action)
{
    if (session_->isLoggedIn()) {
        action();
        return;
    }
    // Parented to the handler so a spy still waiting goes with it; fires once even when two
    // events arrive before the deferred delete.
    auto* spy = new ServerEventSpy(eventType, this);
    connect(spy, &ServerEventSpy::received, this, [this, spy, action = std::move(action)] {
        if (spy->property("fired").toBool())
            return;
        spy->setProperty("fired", true);
        // The zero timer runs the action from the event loop, after the spy's signal has been
        // delivered. With the handler as context, it does not run once the handler is destroyed.
        QTimer::singleShot(0, this, action);
        spy->deleteLater();
    });
}

void DeepLinkHandlerImpl::openInvitation(const QString& inviteCode)
{
    runWhenReady([inviteCode] { core::events::Bus::send(new core::events::Invitaion(inviteCode)); });
}

void DeepLinkHandlerImpl::joinPrivateRoom(const QString& joinToken)
{
    runWhenReady([joinToken] { core::events::Bus::send(new core::events::JoinPrivateRoomByToken(joinToken)); });
}

void DeepLinkHandlerImpl::openGroup(domain::RoomId room)
{
    runWhenReady([room] { core::events::Bus::send(new core::events::JoinRoom(room, kDeepLinkSource)); });
}

void DeepLinkHandlerImpl::goToMessage(const QString& joinToken, qint64 messageId)
{
    // Both events belong to one action, so the join is sent before the jump to the message, also
    // after a delay.
    runWhenReady([joinToken, messageId] {
        core::events::Bus::send(new core::events::JoinPrivateRoomByToken(joinToken));
        core::events::Bus::send(new core::events::GoToRoomMessage(joinToken, messageId));
    });
}

void DeepLinkHandlerImpl::goToRoomMessage(domain::RoomId room, qint64 messageId)
{
    runWhenReady([room, messageId] {
        core::events::Bus::send(new core::events::JoinRoom(room, kDeepLinkSource));
        core::events::Bus::send(new core::events::GoToRoomMessage(room, messageId));
    });
}

void DeepLinkHandlerImpl::loginWithToken(const QString& token)
{
    // Not queued, since the queue would hold the token until the user had signed in some other
    // way. While a user is signed in, the token is dropped silently.
    if (!session_->isLoggedIn())
        core::events::Bus::send(new core::events::AutologinToken(token));
}

void DeepLinkHandlerImpl::openUser(int uid)
{
    runWhenReady([uid] { core::events::Bus::send(new core::events::OpenImUid(uid)); });
}

void DeepLinkHandlerImpl::openMyRoom()
{
    runWhenReady([] { core::events::Bus::send(new core::events::OpenMyRoom(domain::RoomId(), false)); });
}

void DeepLinkHandlerImpl::appleRedirect(const QUrl& url)
{
    // Sent at once, as is the Facebook one: runWhenReady would hold the redirect until after the
    // sign-in it is part of.
    core::events::Bus::send(new core::events::AppleRedirect(url));
}

void DeepLinkHandlerImpl::facebookRedirect(const QUrl& url)
{
    core::events::Bus::send(new core::events::FacebookRedirect(url));
}

void DeepLinkHandlerImpl::showAllRooms()
{
    runWhenReady([] { postPlainEvent(core::events::types::ShowAllRooms); });
}

void DeepLinkHandlerImpl::createPrivateRoom()
{
    runAfterServerEvent(
        kGroupsIAdminListEvent, [] { core::events::Bus::send(new core::events::CreateRoomRequested(1)); });
}

void DeepLinkHandlerImpl::showDiscover()
{
    runWhenReady([] { postPlainEvent(core::events::types::ShowDiscover); });
}

void DeepLinkHandlerImpl::openUserMiniProfile(quint32 uid)
{
    runWhenReady([uid] { core::events::Bus::send(new core::events::OpenUserMiniProfile(int(uid))); });
}

void DeepLinkHandlerImpl::openProfile(std::optional<quint32> uid)
{
    // Without a uid the event is made without an argument; a uid of 0 still counts as given and is
    // passed on.
    runWhenReady([uid] {
        core::events::Bus::send(
            uid ? new core::events::OpenUserProfile(int(*uid)) : new core::events::OpenUserProfile());
    });
}

void DeepLinkHandlerImpl::editProfile()
{
    runWhenReady([] { core::events::Bus::send(new core::events::EditProfile()); });
}

void DeepLinkHandlerImpl::showHome()
{
    runWhenReady([] { postPlainEvent(core::events::types::ShowHome); });
}

void DeepLinkHandlerImpl::showLeaderboard()
{
    runWhenReady([] { postPlainEvent(core::events::types::ShowLeaderboard); });
}

void DeepLinkHandlerImpl::showZulList()
{
    runWhenReady([] { postPlainEvent(core::events::types::ShowZulList); });
}

void DeepLinkHandlerImpl::showMyRooms()
{
    runWhenReady([] { postPlainEvent(core::events::types::ShowMyRooms); });
}

void DeepLinkHandlerImpl::showPrivacySettings()
{
    runWhenReady([] { core::events::Bus::send(new core::events::OpenSettings(1)); });
}

void DeepLinkHandlerImpl::showPropsDashboard()
{
    runWhenReady([] { postPlainEvent(core::events::types::ShowPropsDashboard); });
}

void DeepLinkHandlerImpl::showRegistration(
    const domain::RegistrationBrowserType& browserType, const QString& actionSource)
{
    // Waits for the bootstrap and not for the session, because registration has to open for a user
    // who is not signed in. Both arguments arrive by reference and are copied, as the function may
    // outlive the caller's own.
    router_->bootstrapObserver()->runWhenBootstrapped([browserType, actionSource] {
        core::events::Bus::send(
            new core::events::ShowRegistrationPage(actionSource, registrationBrowserText(browserType)));
    });
}

void DeepLinkHandlerImpl::showCategory(int category, int subcategory)
{
    runWhenReady([category, subcategory] {
        core::events::Bus::send(new core::events::ShowAllRoomsSubcategory(category, subcategory));
    });
}

void DeepLinkHandlerImpl::showSettings()
{
    runWhenReady([] { core::events::Bus::send(new core::events::OpenSettings(0)); });
}

void DeepLinkHandlerImpl::showStickers()
{
    runWhenReady([] { postPlainEvent(core::events::types::ShowStickerStore); });
}

void DeepLinkHandlerImpl::openGiftStoreForSelfWithGift(int giftId)
{
    // The own id is read when the action runs: the account that signed in.
    runWhenReady([this, giftId] {
        core::events::Bus::send(new core::events::OpenVGiftStore(myUser_->uid(), giftId, kDeepLinkSource));
    });
}

void DeepLinkHandlerImpl::openGiftStoreForSelf()
{
    // The uid is read inside the action; read at the call, it could come from before the sign-in.
    runWhenReady(
        [this] { core::events::Bus::send(new core::events::OpenVGiftStore(myUser_->uid(), kDeepLinkSource)); });
}

void DeepLinkHandlerImpl::openGiftStoreForUserWithGift(int uid, int giftId)
{
    runWhenReady([uid, giftId] {
        core::events::Bus::send(new core::events::OpenVGiftStore(uid, giftId, kDeepLinkSource));
    });
}

void DeepLinkHandlerImpl::openGiftStoreForUser(int uid)
{
    runWhenReady([uid] { core::events::Bus::send(new core::events::OpenVGiftStore(uid, kDeepLinkSource)); });
}

void DeepLinkHandlerImpl::openGiftStoreForRoom(domain::RoomId room)
{
    runWhenReady([room] { core::events::Bus::send(new core::events::OpenVGiftStore(room, kDeepLinkSource)); });
}

void DeepLinkHandlerImpl::openSubscription()
{
    runWhenReady([] { postPlainEvent(core::events::types::ShowSubscriptionOffer); });
}

void DeepLinkHandlerImpl::exitApplication()
{
    QCoreApplication::quit();
}

void DeepLinkHandlerImpl::customTokenLogin(const QUrl& url)
{
    // Unlike loginWithToken, this does not check the session: the event goes out even while a user
    // is signed in.
    core::events::Bus::send(new core::events::CustomToken(url));
}

} // namespace brevont::data
