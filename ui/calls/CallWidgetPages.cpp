/*
 * Shows a call's peer and status on web-rendered pages, each in a top-level window of its own, and
 * turns the method names a page reports into Qt signals. The controllers store what they are given
 * and send it as one event once the page has shown its first frame. That first frame only emits
 * loaded(), so data set earlier wait for a setter or refreshPage() call after it, or for a reload.
 * The window belongs to the user as much as to the controller: closing it destroys it, and
 * closed() follows from that.
 */
#include "ui/calls/CallWidgetPages.h"

#include "diduda/WindowPlacement.h"
#include "duzi/display/Colors.h"
#include "ui/helpers/ApplicationShell.h"
#include "ui/helpers/Dpi.h"
#include "ui/web/FlutterWidget.h"

#include <QCoreApplication>
#include <QDebug>
#include <QPointer>
#include <QWidget>

#include <functional>

#include <optional>

namespace ui::calls {

using brevont::domain::calls::CallUserInfo;

namespace {

// The page's window: a top-level of the native call window's size.
QWidget* makeCallPageWindow(ui::widgets::FlutterWidgetController* page)
{
    QWidget* window = page->widget(nullptr);
    // Closing has to destroy the window, because connectCallPage() takes its destroyed signal as
    // the end of the call page. Without this a closed window would only be hidden and closed()
    // would not come.
    window->setAttribute(Qt::WA_DeleteOnClose);
    // Changing window flags hides a widget that is already visible, so this comes before show().
    window->setWindowFlag(Qt::WindowStaysOnTopHint, true);
    window->setFixedSize(ui::helpers::dpiScaledSize(QSize(404, 487)));
    window->setWindowTitle(QCoreApplication::translate("General", "BREVONT CALL"));
    diduda::placeOnOwner(window, ui::helpers::shellMainWindow());
    window->show();
    return window;
}

void bringCallPageToFront(QWidget* window)
{
    // The callers pass a QPointer, which is null once the user has closed the window.
    if (!window)
        return;
    // showNormal() brings back a minimised window, raise() puts it above the others and
    // activateWindow() asks for the keyboard focus; none of them does the work of the other two.
    window->showNormal();
    window->raise();
    window->activateWindow();
}

// Nulls the caller's page pointer at the end, so a second call returns at once.
void releaseCallPage(QPointer<ui::widgets::FlutterWidgetController>& page, QWidget* window)
{
    if (!page)
        return;
    if (window) {
        // A window can refuse close() in its close event; deleteLater() removes it even then. When
        // close() has already scheduled the deletion, the second request is harmless.
        window->close();
        window->deleteLater();
    }
    page->deleteLater();
    page = nullptr;
}


// The page's first frame tells `firstShown`; every later one (a reload after a language change)
// tells `reloaded`, so the data come again and the call flow never starts twice. Screen methods
// and the window's end reach `receiver` on a later turn.
void connectCallPage(ui::widgets::FlutterWidgetController* page, QWidget* window, QObject* receiver,
    bool* loaded, std::function<void()> firstShown, std::function<void()> reloaded,
    std::function<void(const QString&)> method, std::function<void()> closed)
{
    QObject::connect(
        page, &ui::widgets::FlutterWidgetController::shown, receiver,
        [loaded, firstShown, reloaded] {
            // The flag lives in the controller's private object, so it outlasts this call and
            // tells the first frame from a reload. The receiver is the connection's context, so
            // nothing runs here once the controller is gone.
            if (*loaded) {
                reloaded();
                return;
            }
            *loaded = true;
            // The flag is already set at this point, because a loaded() handler that calls
            // setPeer() must find the page ready; otherwise its data would be stored and not sent.
            firstShown();
        },
        Qt::QueuedConnection);
    QObject::connect(page, &ui::widgets::FlutterWidgetController::methodCalled, receiver, method, Qt::QueuedConnection);
    // By the time destroyed is emitted the QPointers to the window are cleared, so a closed()
    // handler that asks window() gets null.
    QObject::connect(window, &QObject::destroyed, receiver, closed);
}

} // namespace

// Some fields change their names on the way: iconName becomes flair, crownLevel becomes
// achievementLevel and bigSpenderLevel becomes bigSpenderTier.
CallPeerInfo callPeerInfo(const CallUserInfo& peer)
{
    CallPeerInfo info;
    info.userId = peer.userId;
    info.nickname = peer.nickname;
    info.flair = peer.iconName;
    info.nickColor = peer.nicknameColor;
    info.achievementLevel = peer.crownLevel;
    info.bigSpenderTier = peer.bigSpenderLevel;
    return info;
}

QVariantMap makeIncomingCallEvent(const CallUserInfo& peer)
{
    return incomingCallPeerData(callPeerInfo(peer));
}

QVariantMap makeOutgoingCallEvent(const CallUserInfo& peer, bool userUnavailable, const QString& statusText)
{
    // The card's dark default counts as no colour here: the outgoing screen is dark.
    CallPeerInfo info = callPeerInfo(peer);
    // The invalid QColor stands for "no colour of its own". A different nickname colour passes
    // unchanged, and the incoming event skips this step.
    if (info.nickColor == blackAlpha180())
        info.nickColor = QColor();
    return outgoingCallPeerData(info, userUnavailable, statusText);
}

// State behind the incoming page. The page and the window can be destroyed without the controller,
// so both are kept as QPointers and checked before later use.
class IncomingCallWidgetControllerPrivate : public QObject
{
public:
    explicit IncomingCallWidgetControllerPrivate(IncomingCallWidgetController* q)
        : q(q)
    {
    }

    void sendPeer()
    {
        if (!peer) {
            qWarning().noquote() << "Incoming call widget cannot be updated because the call peer information is missing!";
            return;
        }
        if (page)
            page->sendEvent(makeIncomingCallEvent(*peer));
    }

    IncomingCallWidgetController* q;
    QPointer<ui::widgets::FlutterWidgetController> page;
    QPointer<QWidget> window;
    // Empty until the first setPeer().
    std::optional<CallUserInfo> peer;
    // Becomes true at the first frame and stays so; a later shown signal is therefore a reload.
    bool loaded = false;
};

IncomingCallWidgetController::IncomingCallWidgetController(QObject* parent)
    : QObject(parent)
    , d(std::make_unique<IncomingCallWidgetControllerPrivate>(this))
{
    // The private object is the page's parent, so the page cannot outlive it.
    d->page = new ui::widgets::FlutterWidgetController(ui::widgets::IncomingCall, d.get());
    d->window = makeCallPageWindow(d->page);
    connectCallPage(
        d->page, d->window, this, &d->loaded, [this] { emit loaded(); },
        [this] {
            // A reload before any setPeer() passes quietly; sendPeer() would log a warning for it.
            if (d->peer)
                d->sendPeer();
        },
        [this](const QString& method) {
            // Names other than these three are ignored.
            if (method == QLatin1String("on_accept_clicked"))
                emit acceptClicked();
            else if (method == QLatin1String("on_reject_clicked"))
                emit rejectClicked();
            else if (method == QLatin1String("on_block_clicked"))
                emit blockClicked();
        },
        [this] { emit closed(); });
}

IncomingCallWidgetController::~IncomingCallWidgetController()
{
    // Whoever listens has gone or let go: closing from here tells nobody.
    if (d->window)
        disconnect(d->window, nullptr, this, nullptr);
    releaseCallPage(d->page, d->window);
}

// Before the first frame the peer is only stored, and the first frame does not send it. The owner
// calls this again from loaded() or later to fill the screen.
void IncomingCallWidgetController::setPeer(const CallUserInfo& peer)
{
    d->peer = peer;
    if (d->loaded)
        d->sendPeer();
}

void IncomingCallWidgetController::showWindow()
{
    bringCallPageToFront(d->window);
}

// The close destroys the window, so closed() follows and window() becomes null.
void IncomingCallWidgetController::closeWindow()
{
    if (d->window)
        d->window->close();
}

QWidget* IncomingCallWidgetController::window() const
{
    return d->window;
}

// State behind the outgoing page. Peer, availability and status text are kept together because
// each event carries all three, not just the one that changed.
class OutgoingCallWidgetControllerPrivate : public QObject
{
public:
    explicit OutgoingCallWidgetControllerPrivate(OutgoingCallWidgetController* q)
        : q(q)
    {
    }

    OutgoingCallWidgetController* q;
    QPointer<ui::widgets::FlutterWidgetController> page;
    QPointer<QWidget> window;
    std::optional<CallUserInfo> peer;
    bool userUnavailable = false;
    QString statusText;
    bool loaded = false;
};

OutgoingCallWidgetController::OutgoingCallWidgetController(QObject* parent)
    : QObject(parent)
    , d(std::make_unique<OutgoingCallWidgetControllerPrivate>(this))
{
    d->page = new ui::widgets::FlutterWidgetController(ui::widgets::OutgoingCall, d.get());
    d->window = makeCallPageWindow(d->page);
    connectCallPage(
        d->page, d->window, this, &d->loaded, [this] { emit loaded(); },
        [this] {
            if (d->peer)
                refreshPage();
        },
        [this](const QString& method) {
            // As on the incoming page, an unknown method name does nothing.
            if (method == QLatin1String("on_cancel_clicked"))
                emit cancelClicked();
            else if (method == QLatin1String("on_call_again_clicked"))
                emit callAgainClicked();
        },
        [this] { emit closed(); });
}

OutgoingCallWidgetController::~OutgoingCallWidgetController()
{
    // Cut before the window closes, so that closed() is not emitted by a controller already in its
    // destructor.
    if (d->window)
        disconnect(d->window, nullptr, this, nullptr);
    releaseCallPage(d->page, d->window);
}

void OutgoingCallWidgetController::setPeer(const CallUserInfo& peer)
{
    d->peer = peer;
    refreshPage();
}

// On a loaded page without a peer this keeps the text and logs a warning; the next setPeer() then
// sends both together.
void OutgoingCallWidgetController::setStatusText(const QString& text)
{
    d->statusText = text;
    refreshPage();
}

void OutgoingCallWidgetController::setUserUnavailable(bool unavailable)
{
    d->userUnavailable = unavailable;
    refreshPage();
}

void OutgoingCallWidgetController::refreshPage()
{
    // Tested before the peer, so filling in the values ahead of the first frame logs no warning.
    if (!d->loaded)
        return;
    if (!d->peer) {
        qWarning().noquote() << "Outgoing call widget cannot be updated because the call peer information is missing!";
        return;
    }
    if (d->page)
        d->page->sendEvent(makeOutgoingCallEvent(*d->peer, d->userUnavailable, d->statusText));
}

void OutgoingCallWidgetController::showWindow()
{
    bringCallPageToFront(d->window);
}

void OutgoingCallWidgetController::closeWindow()
{
    if (d->window)
        d->window->close();
}

QWidget* OutgoingCallWidgetController::window() const
{
    return d->window;
}

} // namespace ui::calls
