#include "ui/web/YoutubeWidgetController.h"

#include "ui/web/WebView.h"

#include "core/Core.h"
#include "core/router/Router.h"
#include "core/web/js/Notifiers.h"
#include "core/web/js/PageBridges.h"
#include "duzi/base/Reply.h"

#include <QDebug>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QSharedPointer>

namespace ui::widgets::web {

QString youtubePageStateName(int state)
{
    static const QStringList names { QStringLiteral("Empty"), QStringLiteral("Loading"), QStringLiteral("Loaded"),
        QStringLiteral("Initialization"), QStringLiteral("Ready") };
    return state >= 0 && state < names.size() ? names.at(state) : QStringLiteral("Unknown");
}

QString singleQuotedScriptText(const QString& text)
{
    QString out;
    out.reserve(text.size() + 8);
    for (const QChar c : text) {
        if (c == QLatin1Char('\\'))
            out += QLatin1String("\\\\");
        else if (c == QLatin1Char('\''))
            out += QLatin1String("\\'");
        else if (c == QLatin1Char('\r'))
            out += QLatin1String("\\r");
        else if (c == QLatin1Char('\n'))
            out += QLatin1String("\\n");
        else
            out += c;
    }
    return out;
}

class YoutubeWidgetControllerPrivate : public QObject
{
public:
    void setPageState(int state);
    void createView();
    void call(const QString& function, const QString& argument);

    int pageState = Empty;
    core::rooms::Id room;
    QSharedPointer<core::web::js::YtPlayerBridgeNotifier> notifier;
    QPointer<QWidget> viewParent;
    QPointer<WebView> webView;
    YoutubeWidgetController* owner = nullptr;
};

void YoutubeWidgetControllerPrivate::setPageState(int state)
{
    if (pageState == Ready && state == Ready)
        return;
    qDebug().noquote() << QStringLiteral("YouTube page state changed. Prev state: %1. Curr state: %2")
                              .arg(youtubePageStateName(pageState), youtubePageStateName(state));
    pageState = state;
    if (state == Loaded)
        emit owner->readyToInit();
    else if (state == Ready)
        emit owner->readyToWork();
}

void YoutubeWidgetControllerPrivate::createView()
{
    webView = new WebView(viewParent, 1, 0, QStringLiteral("Youtube player"));
    webView->hide();
    auto* bridge = new core::web::js::YtPlayerBridge(notifier, room, webView);
    webView->addUserScript(
        { { QStringLiteral("QtYtPlayer"), QStringLiteral("QtYtPlayer.pageReady();") } }, QStringLiteral("kvqtscript.js"));
    webView->setBridgeObject(bridge, QStringLiteral("QtYtPlayer"));
    // The page loads behind the room window until the manager places the view.
    webView->setLoadsWhileHidden(true);
    connect(webView, &WebView::loadComplete, this, [this] { setPageState(Loaded); });
    connect(webView, &QObject::destroyed, this, [this] { setPageState(Empty); });
}

void YoutubeWidgetControllerPrivate::call(const QString& function, const QString& argument)
{
    if (webView)
        webView->runJavaScript(QStringLiteral("Player.%1(%2);").arg(function, argument));
}

YoutubeWidgetController::YoutubeWidgetController(QObject* parent, QWidget* viewParent, const core::rooms::Id& room)
    : core::youtube::IYoutubePlayerController(parent)
    , d(std::make_unique<YoutubeWidgetControllerPrivate>())
{
    d->owner = this;
    d->room = room;
    d->viewParent = viewParent;
    d->notifier = QSharedPointer<core::web::js::YtPlayerBridgeNotifier>::create();
    connect(d->notifier.data(), &core::web::js::YtPlayerBridgeNotifier::playerReady, d.get(),
        [this] { d->setPageState(Ready); });
}

YoutubeWidgetController::~YoutubeWidgetController()
{
    // The view stays with its parent; it reports nothing more here.
    if (d->webView)
        d->webView->disconnect(d.get());
}

WebView* YoutubeWidgetController::webView() const
{
    return d->webView;
}

int YoutubeWidgetController::pageState() const
{
    return d->pageState;
}

void YoutubeWidgetController::loadPage()
{
    if (d->pageState != Empty)
        return;
    d->createView();
    d->setPageState(Loading);
    core::Core* locator = core::Core::instance();
    const QUrl url = locator && locator->router() ? locator->router()->youtubePlayerUrl()
                                                  : QUrl(QStringLiteral("qrc:/resources/html/yt_player.html"));
    d->webView->load(QUrl(url.toString()));
}

void YoutubeWidgetController::unloadPage()
{
    if (!d->webView)
        return;
    WebView* view = d->webView;
    d->webView = nullptr;
    view->deleteLater();
}

namespace {

QString playerInitText(const char* type, const QString& videoId, const QVariant& position, const QString& state)
{
    QJsonObject init { { QStringLiteral("type"), QLatin1String(type) } };
    if (!videoId.isEmpty())
        init.insert(QStringLiteral("video_id"), videoId);
    if (position.isValid())
        init.insert(QStringLiteral("position"), position.toDouble());
    if (!state.isEmpty())
        init.insert(QStringLiteral("state"), state);
    return QString::fromUtf8(QJsonDocument(init).toJson(QJsonDocument::Compact));
}

} // namespace

void YoutubeWidgetController::initAsUser(const QString& videoId, const QVariant& position, const QString& state)
{
    if (d->pageState == Initialization)
        return;
    d->setPageState(Initialization);
    d->call(QStringLiteral("init"),
        QLatin1Char('\'') + singleQuotedScriptText(playerInitText("user", videoId, position, state)) + QLatin1Char('\''));
}

void YoutubeWidgetController::initAsAdmin(const QString& videoId, const QVariant& position, const QString& state)
{
    if (d->pageState == Initialization)
        return;
    d->setPageState(Initialization);
    d->call(QStringLiteral("init"),
        QLatin1Char('\'') + singleQuotedScriptText(playerInitText("admin", videoId, position, state)) + QLatin1Char('\''));
}

void YoutubeWidgetController::setVideoId(const QString& videoId)
{
    if (d->pageState == Ready)
        d->call(QStringLiteral("setID"), QLatin1Char('\'') + singleQuotedScriptText(videoId) + QLatin1Char('\''));
}

void YoutubeWidgetController::setState(const QString& state)
{
    if (d->pageState == Ready && !state.isEmpty())
        d->call(QStringLiteral("setState"), QLatin1Char('\'') + singleQuotedScriptText(state) + QLatin1Char('\''));
}

void YoutubeWidgetController::setPosition(const QVariant& seconds)
{
    if (d->pageState == Ready)
        d->call(QStringLiteral("setPosition"), QString::number(seconds.toDouble(), 'g', 6));
}

duzi::base::Reply<QVariant>* YoutubeWidgetController::position()
{
    auto* reply = new duzi::base::Reply<QVariant>();
    if (!d->webView) {
        reply->finishLater();
        return reply;
    }
    QPointer<duzi::base::Reply<QVariant>> guard(reply);
    // A page gone before it answered gives no value, and the reply still ends.
    connect(d->webView, &QObject::destroyed, reply, [guard] {
        if (guard)
            guard->finishLater();
    });
    d->webView->runJavaScript(QStringLiteral("Player.getPosition();"), [guard](const QVariant& result) {
        if (!guard)
            return;
        guard->setValue(result);
        guard->finishLater();
    });
    return reply;
}

void YoutubeWidgetController::setVolume(int level)
{
    if (d->pageState == Ready)
        d->call(QStringLiteral("setVolume"), QString::number(level));
}

void YoutubeWidgetController::setMute(bool muted)
{
    if (d->pageState == Ready)
        d->call(QStringLiteral("setMute"), muted ? QStringLiteral("'1'") : QStringLiteral("'0'"));
}

duzi::base::Reply<QString>* YoutubeWidgetController::volume()
{
    auto* reply = new duzi::base::Reply<QString>();
    if (!d->webView) {
        reply->finishLater();
        return reply;
    }
    QPointer<duzi::base::Reply<QString>> guard(reply);
    // A page gone before it answered gives no value, and the reply still ends.
    connect(d->webView, &QObject::destroyed, reply, [guard] {
        if (guard)
            guard->finishLater();
    });
    d->webView->runJavaScript(QStringLiteral("Player.getVolume();"), [guard](const QVariant& result) {
        if (!guard)
            return;
        if (result.isValid())
            guard->setValue(result.toString());
        guard->finishLater();
    });
    return reply;
}

bool YoutubeWidgetController::isLoaded() const
{
    return d->pageState == Loaded;
}

bool YoutubeWidgetController::isReady() const
{
    return d->pageState == Ready;
}

bool YoutubeWidgetController::isLoading() const
{
    return d->pageState == Loading;
}

bool YoutubeWidgetController::isInitializing() const
{
    return d->pageState == Initialization;
}

} // namespace ui::widgets::web
