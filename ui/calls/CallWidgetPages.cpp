#include "ui/calls/CallWidgetPages.h"

#include "core/Core.h"
#include "core/achvs/Manager.h"
#include "core/gifts/FlairManager.h"
#include "domain/ProfilePictureRepositories.h"
#include "domain/gifts/BigSpenderAssetsRepository.h"
#include "duzi/display/Colors.h"
#include "ui/helpers/Dpi.h"
#include "ui/web/FlutterWidget.h"

#include <QCoreApplication>
#include <QDebug>
#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>
#include <QWidget>

#include <functional>

#include <optional>

namespace ui::calls {

using brevont::domain::calls::CallPeer;

namespace {

QString callPeerAvatarUrl(brevont::domain::UserId userId)
{
    auto* core = core::Core::instance();
    const auto pictures = core ? core->userProfilePictureRepository() : nullptr;
    const auto url = pictures ? pictures->profilePictureUrl(userId) : std::nullopt;
    return url ? url->toString() : QString();
}

QString callPeerFlairUrl(const QString& flair)
{
    auto* core = core::Core::instance();
    auto* flairs = core ? core->flairManager() : nullptr;
    return flairs && !flair.isEmpty() ? flairs->iconUrl(flair).value_or(QString()) : QString();
}

QString callPeerAchievementUrl(int level)
{
    auto* core = core::Core::instance();
    auto* achievements = core ? core->achievementsManager() : nullptr;
    return achievements ? achievements->iconUrl(level).value_or(QString()) : QString();
}

// Empty unless the peer has a royal tier and its decoration is known.
QJsonObject callPeerRoyalData(const CallPeer& peer)
{
    auto* core = core::Core::instance();
    auto* assets = core ? core->bigSpenderAssetsRepository() : nullptr;
    if (peer.bigSpenderTier.value() == 0 || !assets || !assets->isLoaded())
        return {};
    const auto tierAssets = assets->assets(peer.bigSpenderTier);
    return QJsonObject {
        { QStringLiteral("level"), peer.bigSpenderTier.value() },
        { QStringLiteral("name"), peer.nickname },
        { QStringLiteral("start_icon_url"), assets->leftAdornmentImageUrl(peer.bigSpenderTier).value_or(QString()) },
        { QStringLiteral("end_icon_url"), assets->rightAdornmentImageUrl(peer.bigSpenderTier).value_or(QString()) },
        { QStringLiteral("background_colors"),
            QJsonArray::fromStringList(tierAssets ? tierAssets->backgroundColors : QStringList()) },
        { QStringLiteral("border_colors"),
            QJsonArray::fromStringList(tierAssets ? tierAssets->frameColors : QStringList()) },
    };
}

QVariantMap callPeerEvent(const CallPeer& peer, const QString& nickColor)
{
    QVariantMap event {
        { QStringLiteral("avatar_url"), callPeerAvatarUrl(peer.userId) },
        { QStringLiteral("flair_url"), callPeerFlairUrl(peer.flair) },
        { QStringLiteral("achievement_url"), callPeerAchievementUrl(peer.achievement) },
        { QStringLiteral("nickname"), peer.nickname },
        { QStringLiteral("nick_color"), nickColor },
    };
    const QJsonObject royal = callPeerRoyalData(peer);
    if (!royal.isEmpty())
        event.insert(QStringLiteral("royal"), royal.toVariantMap());
    return event;
}

// The page's window: a top-level of the native call window's size.
QWidget* makeCallPageWindow(ui::widgets::FlutterWidgetController* page)
{
    QWidget* window = page->widget(nullptr);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowFlag(Qt::WindowStaysOnTopHint, true);
    window->setFixedSize(ui::helpers::dpiScaledSize(QSize(404, 487)));
    window->setWindowTitle(QCoreApplication::translate("General", "BREVONT CALL"));
    window->show();
    return window;
}

void bringCallPageToFront(QWidget* window)
{
    if (!window)
        return;
    window->showNormal();
    window->raise();
    window->activateWindow();
}

void releaseCallPage(QPointer<ui::widgets::FlutterWidgetController>& page, QWidget* window)
{
    if (!page)
        return;
    if (window) {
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
            if (*loaded) {
                reloaded();
                return;
            }
            *loaded = true;
            firstShown();
        },
        Qt::QueuedConnection);
    QObject::connect(page, &ui::widgets::FlutterWidgetController::methodCalled, receiver, method, Qt::QueuedConnection);
    QObject::connect(window, &QObject::destroyed, receiver, closed);
}

} // namespace

QVariantMap makeIncomingCallEvent(const CallPeer& peer)
{
    return callPeerEvent(peer, peer.nameColor.isValid() ? peer.nameColor.name() : QStringLiteral("#000000"));
}

QVariantMap makeOutgoingCallEvent(const CallPeer& peer, bool userUnavailable, const QString& statusText)
{
    const bool dark = !peer.nameColor.isValid() || peer.nameColor == blackAlpha180();
    QVariantMap event = callPeerEvent(peer, dark ? QStringLiteral("#ffffff") : peer.nameColor.name());
    event.insert(QStringLiteral("is_user_unavailable"), userUnavailable);
    if (!statusText.isEmpty())
        event.insert(QStringLiteral("error_text"), statusText);
    return event;
}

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
    std::optional<CallPeer> peer;
    bool loaded = false;
};

IncomingCallWidgetController::IncomingCallWidgetController(QObject* parent)
    : QObject(parent)
    , d(std::make_unique<IncomingCallWidgetControllerPrivate>(this))
{
    d->page = new ui::widgets::FlutterWidgetController(ui::widgets::IncomingCall, d.get());
    d->window = makeCallPageWindow(d->page);
    connectCallPage(
        d->page, d->window, this, &d->loaded, [this] { emit loaded(); },
        [this] {
            if (d->peer)
                d->sendPeer();
        },
        [this](const QString& method) {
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

void IncomingCallWidgetController::setPeer(const CallPeer& peer)
{
    d->peer = peer;
    if (d->loaded)
        d->sendPeer();
}

void IncomingCallWidgetController::showWindow()
{
    bringCallPageToFront(d->window);
}

void IncomingCallWidgetController::closeWindow()
{
    if (d->window)
        d->window->close();
}

QWidget* IncomingCallWidgetController::window() const
{
    return d->window;
}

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
    std::optional<CallPeer> peer;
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
            if (method == QLatin1String("on_cancel_clicked"))
                emit cancelClicked();
            else if (method == QLatin1String("on_call_again_clicked"))
                emit callAgainClicked();
        },
        [this] { emit closed(); });
}

OutgoingCallWidgetController::~OutgoingCallWidgetController()
{
    if (d->window)
        disconnect(d->window, nullptr, this, nullptr);
    releaseCallPage(d->page, d->window);
}

void OutgoingCallWidgetController::setPeer(const CallPeer& peer)
{
    d->peer = peer;
    refreshPage();
}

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
