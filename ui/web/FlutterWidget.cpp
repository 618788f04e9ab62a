/*
 * Hosts a web application page in a widget and exchanges calls with it. FlutterWidgetWebPrivate
 * builds the view, a spinner and the bridge, then loads an address made from the route and the
 * current language. Method calls come in through the bridge and events go out as JavaScript, both
 * only while the view is on the application's origin. FlutterWidgetController creates the widget
 * on demand and relays its signals.
 */
#include "ui/web/FlutterWidget.h"

#include "ui/web/WebView.h"
#include "ui/widgets/FlutterPageRoute.h"

#include "core/Core.h"
#include "core/languages/Languages.h"
#include "core/router/Router.h"
#include "core/utils/EventSpy.h"
#include "core/web/LocalServer.h"
#include "core/web/js/PageBridges.h"
#include "diduda/Spinner.h"

#include <QDebug>
#include <QEvent>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrlQuery>
#include <QVBoxLayout>

namespace ui::widgets {
namespace {

// The local server's web application only: its origin, without path, query or fragment.
bool sameAppOrigin(const QUrl& a, const QUrl& b)
{
    // The port is compared as written in the address: one without a port gives -1, which does not
    // match an explicit 80.
    return a.isValid() && b.isValid() && a.scheme() == b.scheme() && a.host() == b.host()
        && a.port() == b.port();
}

} // namespace

QString flutterEventChannelName(const QString& route)
{
    return QStringLiteral("com.brevont.chat/%1/event").arg(route);
}

QString flutterMethodChannelName(const QString& route)
{
    return QStringLiteral("com.brevont.chat/%1/method").arg(route);
}

// The route goes into the fragment and the language into the query. An address ending in ":%1/"
// with port 8080, route "home" and language "en" ends in ":8080/?languageCode=en#/home". Any query
// or fragment the configured address had is replaced.
QUrl flutterAppUrl(const QString& route, const QString& languageCode)
{
    core::Core* locator = core::Core::instance();
    QString text = locator && locator->router() ? locator->router()->flutterWebUrl() : QString();
    if (text.contains(QLatin1String("%1"))) {
        const auto server = locator ? locator->httpServer() : nullptr;
        text = text.arg(server ? QString::number(server->port()) : QString());
    }
    QUrl url(text, QUrl::TolerantMode);
    url.setFragment(QLatin1Char('/') + route);
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("languageCode"), languageCode);
    url.setQuery(query);
    return url;
}

// Owns the bridge and the page's widgets on behalf of FlutterWidgetWeb. It is destroyed before the
// QWidget base deletes its children, so its destructor can settle the order in which view and
// bridge go.
class FlutterWidgetWebPrivate : public QObject
{
public:
    FlutterWidgetWebPrivate(FlutterWidgetWeb* q, int pageKind)
        : pageKind(pageKind)
        , route(flutterPageRoute(pageKind))
        , q(q)
    {
    }

    ~FlutterWidgetWebPrivate() override
    {
        // The view goes with the widget, before the bridge it publishes.
        delete webView;
        delete bridge;
    }

    void createContent();
    void loadApp();
    // Only the local web application gets events and is heard: the view follows links.
    bool showsApp() const { return webView && sameAppOrigin(webView->url(), appUrl); }

    QPointer<web::WebView> webView;
    QPointer<QWidget> content;
    QPointer<QWidget> spinner;
    // Has no parent, so the destructor above must delete it.
    core::web::js::FlutterBridge* bridge = new core::web::js::FlutterBridge();
    int pageKind = 0;
    QString route;
    // The address last loaded; showsApp compares the view's origin with it.
    QUrl appUrl;
    FlutterWidgetWeb* q = nullptr;
};

// Called once, from the widget's constructor. Loading comes last, when the bridge is published and
// its signals are connected, so nothing the page reports at its start is missed.
void FlutterWidgetWebPrivate::createContent()
{
    content = new QWidget(q);
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    spinner = new diduda::Spinner(Qt::Horizontal, QColor(QStringLiteral("#949494")), QColor(QStringLiteral("#f2f2f2")), content);
    spinner->setObjectName(QStringLiteral("FlutterWidgetSpinner"));
    layout->addWidget(spinner);
    webView = new web::WebView(content, 0, 12, route);
    layout->addWidget(webView);
    webView->hide();
    // The app starts behind the spinner; the view shows once it has.
    webView->setLoadsWhileHidden(true);
    webView->setBridgeObject(bridge, QStringLiteral("QtBridge"));
    // The language is part of the address, so a plain reload would bring back the old one. The
    // view's own reload is turned off and loadApp builds a new address instead.
    webView->setNoReloadOnLanguageChange(true);
    auto* languageSpy = new brevont::utils::EventSpy(webView, QEvent::LanguageChange, webView);
    connect(languageSpy, &brevont::utils::EventSpy::received, this, [this] { loadApp(); });
    connect(bridge, &core::web::js::FlutterBridge::methodCalled, webView,
        [this](const QString& channel, const QString& method, const QVariantMap& args) {
            qDebug().noquote() << "Web application call:" << channel << method << args.keys();
            if (!showsApp()) {
                qWarning().noquote() << "Web application call from another page dropped:" << method;
                return;
            }
            // Calls on a channel of another route are ignored without a warning.
            if (channel == flutterMethodChannelName(route))
                emit q->methodCalled(method, args);
        });
    // Works once: the first load removes the spinner and cuts its connection, so a later load,
    // such as after a language change, doesn't reach for a deleted spinner.
    connect(bridge, &core::web::js::FlutterBridge::loaded, spinner, [this] {
        spinner->hide();
        spinner->deleteLater();
        bridge->disconnect(spinner);
        webView->show();
    });
    connect(bridge, &core::web::js::FlutterBridge::shown, webView, [this] { emit q->shown(); });
    loadApp();
}

void FlutterWidgetWebPrivate::loadApp()
{
    if (!webView)
        return;
    appUrl = flutterAppUrl(route, core::languageCode(core::currentLanguage()));
    webView->load(appUrl);
}

FlutterWidgetWeb::FlutterWidgetWeb(int pageKind, QWidget* parent)
    : FlutterWidgetBase(parent)
    , d(std::make_unique<FlutterWidgetWebPrivate>(this, pageKind))
{
    // Must come first, since the layout below takes the content it creates.
    d->createContent();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(d->content);
}

FlutterWidgetWeb::~FlutterWidgetWeb() = default;

// Sends nothing when the view is gone or shows another origin; such an event is lost, not kept for
// later.
void FlutterWidgetWeb::sendEvent(const QVariantMap& event)
{
    if (!d->webView)
        return;
    if (!d->showsApp()) {
        qWarning() << "Web application event not sent: the view left the application";
        return;
    }
    QJsonObject object = QJsonObject::fromVariantMap(event);
    // Replaces an entry of the same name in the event, so the channel always follows the route.
    object.insert(QStringLiteral("event_channel_name"), flutterEventChannelName(d->route));
    const QString json = QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
    // QString::arg fills the lowest numbered marker present, so the lone %2 takes the JSON, which
    // stands in the script as an object literal.
    d->webView->runJavaScript(QStringLiteral("base_event_channel(%2);").arg(json));
}

web::WebView* FlutterWidgetWeb::webView() const
{
    return d->webView;
}

QWidget* FlutterWidgetWeb::spinner() const
{
    return d->spinner;
}

core::web::js::FlutterBridge* FlutterWidgetWeb::bridge() const
{
    return d->bridge;
}

FlutterWidgetController::FlutterWidgetController(int pageKind, QObject* parent)
    : QObject(parent)
    , pageKind_(pageKind)
{
}

FlutterWidgetController::~FlutterWidgetController() = default;

// The parent counts only when the widget is created; while it exists, later calls return the same
// one whatever parent they pass.
FlutterWidgetBase* FlutterWidgetController::widget(QWidget* parent)
{
    if (!widget_) {
        auto* created = new FlutterWidgetWeb(pageKind_, parent);
        widget_ = created;
        // Relayed so that users can connect to the controller before there is a widget.
        connect(created, &FlutterWidgetBase::methodCalled, this, &FlutterWidgetController::methodCalled);
        connect(created, &FlutterWidgetBase::shown, this, &FlutterWidgetController::shown);
    }
    return widget_;
}

void FlutterWidgetController::sendEvent(const QVariantMap& event)
{
    // An event sent before the widget is created is dropped.
    if (widget_)
        widget_->sendEvent(event);
}

} // namespace ui::widgets
