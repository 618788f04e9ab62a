#include "ui/calls/CallWidgetController.h"

#include "core/Core.h"
#include "core/im/Manager.h"
#include "core/managers/ZulManager.h"
#include "core/rooms/IMember.h"
#include "core/rooms/Manager.h"
#include "core/rooms/Session.h"
#include "core/session/MyUserInfo.h"
#include "core/session/SessionState.h"
#include "diduda/WindowPlacement.h"
#include "domain/ProfilePictureRepositories.h"
#include "domain/calls/Call.h"
#include "domain/calls/CallRepository.h"
#include "duzi/base/Reply.h"
#include "duzi/display/Colors.h"
#include "duzi/display/Pixmaps.h"
#include "ui/calls/CallWidget.h"
#include "ui/calls/CallWidgetPages.h"
#include "ui/helpers/ApplicationShell.h"
#include "ui/helpers/Dpi.h"
#include "ui/sounds/Sounds.h"
#include "ui/widgets/web/PageView.h"
#include "ui/zez/MessageBoxes.h"

#include <QApplication>
#include <QCoreApplication>
#include <QList>
#include <QPointer>
#include <QTimer>

#include <functional>
#include <optional>

namespace ui::calls {

using brevont::domain::UserId;
using brevont::domain::calls::CallUserInfo;
using brevont::domain::calls::CallRepository;
using brevont::domain::calls::CallState;
using brevont::domain::calls::IncomingCall;
using brevont::domain::calls::OutgoingCall;

namespace {

enum CallSound { IncomingRing = 10, OutgoingRing = 11, CallerHungUp = 12, CallUnanswered = 13 };
constexpr int callRetryDelayMs = 500;
// How long after the answer the call's room may take to come.
constexpr int callRoomWaitMs = 30000;

// A call window opens over the window the user is in (a conversation's own window in multi-window
// mode, where the call was placed), else over the main window, off the other call window.
QWidget* callWindowOwner(const QWidget* window)
{
    QWidget* active = QApplication::activeWindow();
    if (active && active != window && active->isVisible() && !active->isMinimized()
        && !(active->windowFlags() & Qt::WindowStaysOnTopHint))
        return active;
    return ui::helpers::shellMainWindow();
}

void showNewCallWindow(QWidget* window)
{
    diduda::placeOnOwner(window, callWindowOwner(window));
    window->showNormal();
    window->raise();
    window->activateWindow();
}

void bringToFront(QWidget* window)
{
    window->showNormal();
    window->raise();
    window->activateWindow();
}

// Every controller alive, for the shutdown step that closes their windows.
QList<CallWidgetController*>& liveCallWidgetControllers()
{
    static QList<CallWidgetController*> controllers;
    return controllers;
}

} // namespace

class CallWidgetControllerPrivate : public QObject
{
public:
    explicit CallWidgetControllerPrivate(CallWidgetController* q)
        : q(q)
    {
    }

    void showIncomingCall(const std::shared_ptr<IncomingCall>& call);
    void showIncomingCallPage(const std::shared_ptr<IncomingCall>& call);
    void onIncomingCallPageLoaded(IncomingCallWidgetController* page);
    // Plays the incoming call's tones for `state`; true once the call has ended.
    bool incomingCallEndedWithTone(CallState state);
    struct OutgoingCallStep
    {
        bool ended = false;
        std::optional<QString> statusText;
    };
    // Plays the outgoing call's tones for `state` and says what its window or page shows next.
    OutgoingCallStep outgoingCallStepWithTone(CallState state, const OutgoingCall& call);
    // The block confirmation over the incoming window or page, with stays-on-top off meanwhile.
    void blockCallerAbove(QWidget* shown, bool confirmFirst, std::function<void()> closeShown);
    void updateIncomingCallPage(CallState state, IncomingCallWidgetController* page);
    void blockFromIncomingPage();
    void closeIncomingCallPage();
    void showCallWidget(UserId userId);
    void showOutgoingCallPage(UserId userId);
    void onOutgoingCallPageLoaded(UserId userId, OutgoingCallWidgetController* page);
    void updateOutgoingCallPage(CallState state, OutgoingCallWidgetController* page, const OutgoingCall& call);
    void closeOutgoingCallPage();
    void showIncomingCallWindow(const std::shared_ptr<IncomingCall>& call);
    void updateIncomingCallWindow(CallState state, CallWidget* window);
    void blockFromIncomingWindow();
    void closeIncomingCallWindow();
    void showOutgoingCallWindow(UserId userId);
    void updateOutgoingCallWindow(CallState state, CallWidget* window, const OutgoingCall& call);
    void closeOutgoingCallWindow();
    void closeAllCallWidgets();
    void closeAndDeleteCallWindows();
    CallerWidget* createCallerWidget(const CallUserInfo& peer);
    // Leaves the call's line in the conversation with its peer once the call is answered.
    void noteAnswer(brevont::domain::calls::Call* call, bool incoming);
    // Ends the answered call with `peer` when its room ends on this side: the peer leaves it, the
    // user leaves it or the connection goes.
    void followAnsweredCall(UserId peer);

    CallWidgetController* q;
    QPointer<CallWidgetButtons> outgoingButtons;
    QPointer<CallWidget> outgoingWindow;
    QPointer<CallWidgetButtons> incomingButtons;
    QPointer<CallWidget> incomingWindow;
    QPointer<OutgoingCallWidgetController> outgoingPage;
    QPointer<IncomingCallWidgetController> incomingPage;
    std::shared_ptr<CallRepository> callRepository;
    // The calls the pages show, as for the windows.
    std::weak_ptr<IncomingCall> incomingPageCall;
    std::weak_ptr<OutgoingCall> outgoingPageCall;
    std::function<bool()> webRuntimeAvailable = [] { return ui::widgets::web::isWebView2RuntimeAvailable(); };
    // The calls the windows show: a window answers for its own call, never for a newer one.
    std::weak_ptr<IncomingCall> incomingShown;
    // The window whose destruction is being handled: its call's last change must not touch it.
    QObject* dyingWindow = nullptr;
    std::function<duzi::base::Reply<bool>*(QWidget*)> confirmBlock
        = [](QWidget* parent) { return ui::zez::confirmBlockContact(parent); };
};

CallerWidget* CallWidgetControllerPrivate::createCallerWidget(const CallUserInfo& peer)
{
    auto* card = new CallerWidget;
    card->setAchievementLevel(peer.crownLevel);
    card->setFlair(peer.iconName);
    card->setNickname(peer.nickname);
    if (peer.nicknameColor.isValid())
        card->setNicknameColor(peer.nicknameColor);
    auto* core = core::Core::instance();
    const auto pictures = core ? core->userProfilePictureRepository() : nullptr;
    if (!pictures)
        return card;
    QPointer<CallerWidget> guarded(card);
    const auto refresh = [guarded, pictures, peer] {
        if (!guarded)
            return;
        const auto picture
            = pictures->profilePicture(peer.userId, peer.nickname, ui::helpers::dpiScaledSize(QSize(80, 80)));
        if (!picture.pixmap.isNull())
            guarded->setAvatar(circularPixmap(picture.pixmap));
    };
    refresh();
    // Only the peer's own picture concerns the card.
    connect(pictures.get(), &brevont::domain::UserProfilePictureRepository::profilePictureChanged, card,
        [refresh, userId = peer.userId](UserId changed) {
            if (changed == userId)
                refresh();
        });
    return card;
}

void CallWidgetControllerPrivate::noteAnswer(brevont::domain::calls::Call* call, bool incoming)
{
    connect(
        call, &brevont::domain::calls::Call::currentStateChanged, this, [this, call, incoming](CallState state) {
            auto* core = core::Core::instance();
            if (state != CallState::Accepted || !core || !core->imManager())
                return;
            const UserId peer = call->userInfo().userId;
            const UserId own = core->myUserInfo() ? UserId(core->myUserInfo()->uid()) : UserId(0);
            core->imManager()->addAnsweredCallLine(peer, incoming ? peer : own);
            followAnsweredCall(peer);
        });
}

void CallWidgetControllerPrivate::followAnsweredCall(UserId peer)
{
    auto* core = core::Core::instance();
    core::rooms::Manager* rooms = core ? core->roomManager() : nullptr;
    if (!rooms)
        return;
    // Everything that follows this call goes with `watch`, at the first end.
    auto* watch = new QObject(this);
    const QPointer<core::im::Manager> conversations = core->imManager();
    const auto end = [watch, peer, conversations] {
        if (watch->property("ended").toBool())
            return;
        watch->setProperty("ended", true);
        if (conversations)
            conversations->endAnsweredCall(peer);
        watch->deleteLater();
    };
    const auto follow = [watch, peer, end](const QSharedPointer<core::rooms::Session>& session) {
        auto* s = session.data();
        connect(s, &core::rooms::Session::memberExited, watch,
            [peer, end](const QSharedPointer<core::rooms::IMember>& member) {
                if (member && UserId(member->uid()) == peer)
                    end();
            });
        connect(s, &core::rooms::Session::shutdowned, watch, end);
        connect(s, &core::rooms::Session::connectionLost, watch, end);
        connect(s, &QObject::destroyed, watch, end);
    };
    // The service puts both sides in the call's room after the answer: the next call room to come.
    connect(rooms, &core::rooms::Manager::roomJoined, watch, [rooms, follow, watch](const core::rooms::Id& id) {
        if (!id.isTransientPrivate())
            return;
        const QSharedPointer<core::rooms::Session> session = rooms->findSession(id);
        if (!session)
            return;
        disconnect(rooms, &core::rooms::Manager::roomJoined, watch, nullptr);
        watch->setProperty("followed", true);
        follow(session);
    });
    // A room that never comes: the call ended where it began.
    QTimer::singleShot(callRoomWaitMs, watch, [watch, end] {
        if (!watch->property("followed").toBool())
            end();
    });
}

void CallWidgetControllerPrivate::showIncomingCall(const std::shared_ptr<IncomingCall>& call)
{
    if (call)
        noteAnswer(call.get(), true);
    if (webRuntimeAvailable())
        showIncomingCallPage(call);
    else
        showIncomingCallWindow(call);
}

void CallWidgetControllerPrivate::showIncomingCallPage(const std::shared_ptr<IncomingCall>& call)
{
    if (!call)
        return;
    if (incomingPage)
        closeIncomingCallPage();
    auto* page = new IncomingCallWidgetController(this);
    incomingPage = page;
    incomingPageCall = call;
    connect(page, &IncomingCallWidgetController::loaded, this, [this, page] { onIncomingCallPageLoaded(page); });
    connect(page, &IncomingCallWidgetController::acceptClicked, this, [this] {
        if (const auto current = callRepository ? callRepository->incomingCall() : nullptr)
            current->accept();
    });
    connect(page, &IncomingCallWidgetController::rejectClicked, this, [this] { closeIncomingCallPage(); });
    connect(page, &IncomingCallWidgetController::closed, this, [this] { closeIncomingCallPage(); });
    connect(page, &IncomingCallWidgetController::blockClicked, this, [this] { blockFromIncomingPage(); });
    page->showWindow();
}

bool CallWidgetControllerPrivate::incomingCallEndedWithTone(CallState state)
{
    switch (state) {
    case CallState::Down:
    case CallState::Error:
        return false;
    case CallState::Ringing:
        ui::sounds::play(IncomingRing, 1);
        return false;
    case CallState::Canceled:
    case CallState::Timeout:
        ui::sounds::stop(IncomingRing);
        ui::sounds::play(CallerHungUp, 0);
        return true;
    case CallState::Accepted:
    case CallState::Rejected:
        ui::sounds::stop(IncomingRing);
        return true;
    }
    return false;
}

CallWidgetControllerPrivate::OutgoingCallStep CallWidgetControllerPrivate::outgoingCallStepWithTone(
    CallState state, const OutgoingCall& call)
{
    OutgoingCallStep step;
    switch (state) {
    case CallState::Down:
    case CallState::Accepted:
        ui::sounds::stop(OutgoingRing);
        step.ended = true;
        break;
    case CallState::Ringing:
        ui::sounds::play(OutgoingRing, 1);
        break;
    case CallState::Rejected:
    case CallState::Timeout:
        step.statusText = QCoreApplication::translate("General", "%1 is unavailable").arg(call.userInfo().nickname);
        ui::sounds::stop(OutgoingRing);
        ui::sounds::play(CallUnanswered, 0);
        break;
    case CallState::Error:
        step.statusText = call.errorMessage().value_or(QString());
        ui::sounds::stop(OutgoingRing);
        ui::sounds::play(CallUnanswered, 0);
        break;
    case CallState::Canceled:
        break;
    }
    return step;
}

void CallWidgetControllerPrivate::blockCallerAbove(
    QWidget* shown, bool confirmFirst, std::function<void()> closeShown)
{
    QPointer<QWidget> window = shown;
    if (!window)
        return;
    // The box stays reachable above the window while it is open. The native window asks first and
    // then drops its hint; the page's window drops it before it asks.
    const auto dropStaysOnTop = [window] {
        window->setWindowFlag(Qt::WindowStaysOnTopHint, false);
        window->show();
    };
    if (!confirmFirst)
        dropStaysOnTop();
    duzi::base::Reply<bool>* answer = confirmBlock(window);
    if (confirmFirst && window)
        dropStaysOnTop();
    if (!window)
        return;
    if (!answer) {
        window->setWindowFlag(Qt::WindowStaysOnTopHint, true);
        window->show();
        return;
    }
    answer->subscribe(window, [this, window, closeShown](duzi::base::Reply<bool>* reply) {
        if (!window)
            return;
        window->setWindowFlag(Qt::WindowStaysOnTopHint, true);
        window->show();
        if (!reply->hasValue() || !reply->value())
            return;
        const auto current = callRepository ? callRepository->incomingCall() : nullptr;
        if (!current)
            return;
        current->block();
        closeShown();
    });
}

void CallWidgetControllerPrivate::onIncomingCallPageLoaded(IncomingCallWidgetController* page)
{
    const auto call = callRepository ? callRepository->incomingCall() : nullptr;
    if (!call) {
        closeIncomingCallPage();
        return;
    }
    incomingPageCall = call;
    page->setPeer(call->userInfo());
    // Tied to the page: a call whose page is gone no longer moves a later one.
    connect(call.get(), &brevont::domain::calls::Call::currentStateChanged, page,
        [this, page](CallState state) { updateIncomingCallPage(state, page); });
    updateIncomingCallPage(call->currentState(), page);
}

void CallWidgetControllerPrivate::updateIncomingCallPage(CallState state, IncomingCallWidgetController* page)
{
    if (!incomingCallEndedWithTone(state))
        return;
    if (incomingPage == page)
        closeIncomingCallPage();
}

void CallWidgetControllerPrivate::blockFromIncomingPage()
{
    blockCallerAbove(incomingPage ? incomingPage->window() : nullptr, false, [this] { closeIncomingCallPage(); });
}

void CallWidgetControllerPrivate::closeIncomingCallPage()
{
    if (incomingPage) {
        IncomingCallWidgetController* page = incomingPage;
        incomingPage = nullptr;
        disconnect(page, nullptr, this, nullptr);
        page->closeWindow();
        page->deleteLater();
    }
    // Only the page's own call, and only while it rings, has an answer left to send.
    if (const auto own = incomingPageCall.lock(); own && own->currentState() == CallState::Ringing)
        own->reject();
    incomingPageCall.reset();
}

void CallWidgetControllerPrivate::showCallWidget(UserId userId)
{
    if (webRuntimeAvailable())
        showOutgoingCallPage(userId);
    else
        showOutgoingCallWindow(userId);
}

void CallWidgetControllerPrivate::showOutgoingCallPage(UserId userId)
{
    if (!callRepository)
        return;
    if (outgoingPage) {
        const auto current = callRepository->outgoingCall();
        if (!current || current->userInfo().userId != userId) {
            closeOutgoingCallPage();
            QTimer::singleShot(callRetryDelayMs, this, [this, userId] { showOutgoingCallPage(userId); });
            return;
        }
    } else {
        if (incomingPage) {
            const auto incoming = callRepository->incomingCall();
            if (incoming && incoming->userInfo().userId == userId) {
                incomingPage->showWindow();
                return;
            }
        }
        auto* page = new OutgoingCallWidgetController(this);
        outgoingPage = page;
        connect(page, &OutgoingCallWidgetController::loaded, this,
            [this, page, userId] { onOutgoingCallPageLoaded(userId, page); });
        connect(page, &OutgoingCallWidgetController::callAgainClicked, this,
            [this, userId] { showOutgoingCallPage(userId); });
        connect(page, &OutgoingCallWidgetController::cancelClicked, this, [this] { closeOutgoingCallPage(); });
        connect(page, &OutgoingCallWidgetController::closed, this, [this] { closeOutgoingCallPage(); });
        if (auto* core = core::Core::instance(); core && core->zulManager()) {
            connect(core->zulManager(), &core::managers::ZulManager::buddyRemoved, page, [this, userId](int removed) {
                if (UserId(removed) == userId)
                    closeOutgoingCallPage();
            });
        }
    }
    outgoingPage->showWindow();
}

void CallWidgetControllerPrivate::onOutgoingCallPageLoaded(UserId userId, OutgoingCallWidgetController* page)
{
    const auto call = callRepository ? callRepository->makeCall(userId) : nullptr;
    if (!call)
        return;
    noteAnswer(call.get(), false);
    outgoingPageCall = call;
    page->setPeer(call->userInfo());
    OutgoingCall* raw = call.get();
    connect(raw, &brevont::domain::calls::Call::currentStateChanged, page,
        [this, page, raw](CallState state) { updateOutgoingCallPage(state, page, *raw); });
    updateOutgoingCallPage(call->currentState(), page, *call);
}

void CallWidgetControllerPrivate::updateOutgoingCallPage(
    CallState state, OutgoingCallWidgetController* page, const OutgoingCall& call)
{
    const bool current = outgoingPage == page;
    if (current) {
        page->setUserUnavailable(!callRepository || !callRepository->outgoingCall() || state == CallState::Error
            || state == CallState::Rejected || state == CallState::Timeout);
    }
    const OutgoingCallStep step = outgoingCallStepWithTone(state, call);
    if (step.ended && current)
        closeOutgoingCallPage();
    else if (step.statusText && current)
        page->setStatusText(*step.statusText);
}

void CallWidgetControllerPrivate::closeOutgoingCallPage()
{
    if (outgoingPage) {
        OutgoingCallWidgetController* page = outgoingPage;
        outgoingPage = nullptr;
        disconnect(page, nullptr, this, nullptr);
        page->closeWindow();
        page->deleteLater();
    }
    if (const auto own = outgoingPageCall.lock(); own && own->currentState() == CallState::Ringing)
        own->cancel();
    outgoingPageCall.reset();
}

void CallWidgetControllerPrivate::showIncomingCallWindow(const std::shared_ptr<IncomingCall>& call)
{
    if (!call)
        return;
    if (incomingWindow)
        closeIncomingCallWindow();
    auto* buttons = new CallWidgetButtons;
    incomingButtons = buttons;
    buttons->setMode(CallWidgetButtons::Incoming);
    auto* window = new CallWidget(createCallerWidget(call->userInfo()), buttons, true);
    incomingWindow = window;
    incomingShown = call;
    window->setUserName(call->userInfo().nickname);
    showNewCallWindow(window);
    // Tied to the window: a call whose window is gone no longer moves a later one.
    connect(call.get(), &brevont::domain::calls::Call::currentStateChanged, window,
        [this, window](CallState state) { updateIncomingCallWindow(state, window); });
    updateIncomingCallWindow(call->currentState(), window);
    connect(buttons, &CallWidgetButtons::declined, this, [this] { closeIncomingCallWindow(); });
    connect(buttons, &CallWidgetButtons::accepted, this, [this] {
        if (const auto current = callRepository ? callRepository->incomingCall() : nullptr)
            current->accept();
    });
    connect(buttons, &CallWidgetButtons::blocked, this, [this] { blockFromIncomingWindow(); });
    std::weak_ptr<IncomingCall> shown = call;
    connect(window, &QObject::destroyed, this, [this, shown](QObject* gone) {
        const auto own = shown.lock();
        if (!own || own->currentState() != CallState::Ringing)
            return;
        dyingWindow = gone;
        own->reject();
        dyingWindow = nullptr;
    });
}

void CallWidgetControllerPrivate::updateIncomingCallWindow(CallState state, CallWidget* window)
{
    if (!incomingCallEndedWithTone(state))
        return;
    // A window in its own destruction is a plain QObject by now; its guard clears by itself.
    if (window == dyingWindow)
        return;
    // A plain close: the call has ended, nothing is sent.
    if (incomingWindow == window)
        incomingWindow = nullptr;
    window->close();
}

void CallWidgetControllerPrivate::blockFromIncomingWindow()
{
    blockCallerAbove(incomingWindow, true, [this] { closeIncomingCallWindow(); });
}

void CallWidgetControllerPrivate::closeIncomingCallWindow()
{
    if (!incomingWindow)
        return;
    incomingWindow->close();
    incomingWindow = nullptr;
    // Only a call still ringing has an answer left to send.
    if (const auto own = incomingShown.lock(); own && own->currentState() == CallState::Ringing)
        own->reject();
    incomingShown.reset();
}

void CallWidgetControllerPrivate::showOutgoingCallWindow(UserId userId)
{
    if (!callRepository)
        return;
    if (outgoingWindow) {
        const auto current = callRepository->outgoingCall();
        if (current && current->userInfo().userId == userId) {
            bringToFront(outgoingWindow);
            return;
        }
        closeOutgoingCallWindow();
        QTimer::singleShot(callRetryDelayMs, this, [this, userId] { showOutgoingCallWindow(userId); });
        return;
    }
    if (incomingWindow) {
        const auto incoming = callRepository->incomingCall();
        if (incoming && incoming->userInfo().userId == userId) {
            bringToFront(incomingWindow);
            return;
        }
    }
    const auto call = callRepository->makeCall(userId);
    if (!call)
        return;
    noteAnswer(call.get(), false);
    auto* buttons = new CallWidgetButtons;
    outgoingButtons = buttons;
    buttons->setMode(CallWidgetButtons::Outgoing);
    buttons->setBlockVisible(false);
    buttons->setAcceptVisible(false);
    const CallUserInfo peer = call->userInfo();
    auto* card = createCallerWidget(peer);
    // The card's own dark default would vanish on the dark window.
    card->setNicknameColor(!peer.nicknameColor.isValid() || peer.nicknameColor == blackAlpha180()
            ? QColor(Qt::white)
            : peer.nicknameColor);
    auto* window = new CallWidget(card, buttons, false);
    outgoingWindow = window;
    window->setUserName(peer.nickname);
    showNewCallWindow(window);
    OutgoingCall* raw = call.get();
    connect(raw, &brevont::domain::calls::Call::currentStateChanged, window,
        [this, window, raw](CallState state) { updateOutgoingCallWindow(state, window, *raw); });
    updateOutgoingCallWindow(call->currentState(), window, *call);
    if (auto* core = core::Core::instance(); core && core->zulManager()) {
        connect(core->zulManager(), &core::managers::ZulManager::buddyRemoved, window, [this, userId](int removed) {
            if (UserId(removed) == userId)
                closeOutgoingCallWindow();
        });
    }
    connect(buttons, &CallWidgetButtons::declined, this, [this] { closeOutgoingCallWindow(); });
    connect(buttons, &CallWidgetButtons::accepted, this, [this, userId] { showOutgoingCallWindow(userId); });
    std::weak_ptr<OutgoingCall> shown = call;
    connect(window, &QObject::destroyed, this, [this, shown](QObject* gone) {
        const auto own = shown.lock();
        if (!own || own->currentState() != CallState::Ringing)
            return;
        dyingWindow = gone;
        own->cancel();
        dyingWindow = nullptr;
    });
}

void CallWidgetControllerPrivate::updateOutgoingCallWindow(
    CallState state, CallWidget* window, const OutgoingCall& call)
{
    const auto current = callRepository ? callRepository->outgoingCall() : nullptr;
    // A window in its own destruction is a plain QObject by now; its guard clears by itself.
    const bool dying = window == dyingWindow;
    if (!dying && outgoingButtons && outgoingWindow == window) {
        outgoingButtons->setAcceptVisible(!current || current->currentState() == CallState::Error
            || current->currentState() == CallState::Rejected || current->currentState() == CallState::Timeout);
    }
    const OutgoingCallStep step = outgoingCallStepWithTone(state, call);
    if (dying)
        return;
    if (step.ended) {
        if (outgoingWindow == window)
            outgoingWindow = nullptr;
        window->close();
    } else if (step.statusText) {
        window->setStatusText(*step.statusText);
    }
}

void CallWidgetControllerPrivate::closeOutgoingCallWindow()
{
    if (!outgoingWindow)
        return;
    outgoingWindow->close();
    outgoingWindow = nullptr;
    if (const auto current = callRepository ? callRepository->outgoingCall() : nullptr)
        current->cancel();
}

void CallWidgetControllerPrivate::closeAllCallWidgets()
{
    closeOutgoingCallWindow();
    closeIncomingCallWindow();
    closeOutgoingCallPage();
    closeIncomingCallPage();
}

CallWidgetController::CallWidgetController()
    : d(std::make_unique<CallWidgetControllerPrivate>(this))
{
    liveCallWidgetControllers().append(this);
    auto* core = core::Core::instance();
    if (!core)
        return;
    d->callRepository = core->callRepository();
    if (d->callRepository) {
        connect(d->callRepository.get(), &CallRepository::incomingCallInvitationRecieved, d.get(),
            [this](std::shared_ptr<IncomingCall> call) { d->showIncomingCall(call); });
    }
    if (auto* session = core->sessionState()) {
        connect(session, &core::SessionState::connectionLost, this, [this] { d->closeAllCallWidgets(); });
        connect(session, &core::SessionState::aboutToSendLogoutRequestToTheServer, this,
            [this] { d->closeAllCallWidgets(); });
    }
}

CallWidgetController::~CallWidgetController()
{
    // The windows go with the controller, before the services they show.
    liveCallWidgetControllers().removeAll(this);
    d->closeAndDeleteCallWindows();
}

void CallWidgetControllerPrivate::closeAndDeleteCallWindows()
{
    QPointer<CallWidget> incoming = incomingWindow;
    QPointer<CallWidget> outgoing = outgoingWindow;
    closeAllCallWidgets();
    delete incoming;
    delete outgoing;
}

void closeCallWindows()
{
    for (auto* controller : liveCallWidgetControllers())
        controller->d->closeAndDeleteCallWindows();
}

void CallWidgetController::showCallWidget(UserId userId)
{
    d->showCallWidget(userId);
}

QWidget* CallWidgetController::incomingCallWindow() const
{
    return d->incomingWindow;
}

QWidget* CallWidgetController::outgoingCallWindow() const
{
    return d->outgoingWindow;
}

IncomingCallWidgetController* CallWidgetController::incomingCallPage() const
{
    return d->incomingPage;
}

OutgoingCallWidgetController* CallWidgetController::outgoingCallPage() const
{
    return d->outgoingPage;
}

void CallWidgetController::setWebRuntimeAvailable(std::function<bool()> available)
{
    if (available)
        d->webRuntimeAvailable = std::move(available);
}

void CallWidgetController::setBlockConfirmation(std::function<duzi::base::Reply<bool>*(QWidget*)> confirm)
{
    if (confirm)
        d->confirmBlock = std::move(confirm);
}

} // namespace ui::calls
