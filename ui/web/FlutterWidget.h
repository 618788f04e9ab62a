#pragma once

#include <QPointer>
#include <QUrl>
#include <QVariantMap>
#include <QWidget>

#include <memory>

namespace core::web::js {
class FlutterBridge;
} // namespace core::web::js

namespace ui::widgets::web {
class WebView;
} // namespace ui::widgets::web

namespace ui::widgets {

// The screens of the embedded web application; flutterPageRoute names their routes.
enum FlutterPageKind : int
{
    TextColor = 0,
    GiftStore = 1,
    IncomingCall = 2,
    OutgoingCall = 3,
    RewardsPage = 4,
    RoomPassword = 5,
};

// "com.brevont.chat/<route>/event" and ".../method".
QString flutterEventChannelName(const QString& route);
QString flutterMethodChannelName(const QString& route);
// The web application's address for the route in the given language: the configured address on
// the local server, the query "languageCode" and the fragment "/<route>".
QUrl flutterAppUrl(const QString& route, const QString& languageCode);

// One screen of the embedded web application: events go to the page, method calls come back.
class FlutterWidgetBase : public QWidget
{
    Q_OBJECT

public:
    using QWidget::QWidget;

    virtual void sendEvent(const QVariantMap& event) = 0;

signals:
    void methodCalled(const QString& methodName, const QVariantMap& args);
    // The app drew its first frame (after every start).
    void shown();
};

class FlutterWidgetWebPrivate;

// The screen as a web view under a spinner until the app has started.
class FlutterWidgetWeb : public FlutterWidgetBase
{
    Q_OBJECT

public:
    FlutterWidgetWeb(int pageKind, QWidget* parent);
    ~FlutterWidgetWeb() override;

    void sendEvent(const QVariantMap& event) override;
    web::WebView* webView() const;
    QWidget* spinner() const;
    core::web::js::FlutterBridge* bridge() const;

private:
    friend class FlutterWidgetWebPrivate;
    std::unique_ptr<FlutterWidgetWebPrivate> d;
};

// What the screens hold: makes the widget on first use, under the parent given then, and makes a
// new one once that is gone.
class FlutterWidgetController : public QObject
{
    Q_OBJECT

public:
    FlutterWidgetController(int pageKind, QObject* parent);
    ~FlutterWidgetController() override;

    FlutterWidgetBase* widget(QWidget* parent);
    void sendEvent(const QVariantMap& event);

signals:
    void methodCalled(const QString& methodName, const QVariantMap& args);
    void shown();

private:
    QPointer<FlutterWidgetBase> widget_;
    int pageKind_ = 0;
};

} // namespace ui::widgets
