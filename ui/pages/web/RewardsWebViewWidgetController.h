#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

namespace ui::widgets {
class FlutterWidgetController;
} // namespace ui::widgets

namespace ui::widgets::web {

class PageView;

// The rewards content of the rewards page: the rewards web page in a web view, or the embedded
// web application where the WebView2 runtime is installed and the configuration enables it
// (never on this platform). At most one of the two is open.
class RewardsWebViewWidgetController : public QObject
{
    Q_OBJECT

public:
    explicit RewardsWebViewWidgetController(QObject* owner);
    ~RewardsWebViewWidgetController() override;

    // The container, a plain widget with an empty margin-less horizontal layout, made on the first call.
    QWidget* container(QWidget* host);
    QWidget* widget(QWidget* host) { return container(host); }
    // Closes both forms, then opens the one the configuration chooses.
    void load();
    // Closes the web view and the web application and deletes them later.
    void closeWidgets();
    // Each opens its form unless it is open or the own-user information is not there yet.
    void showWebPage();
    void showWebApp();
    PageView* webView() const;
    FlutterWidgetController* webAppController() const;

private:
    void open();

    QPointer<QWidget> host_;
    QPointer<QWidget> container_;
    QPointer<PageView> view_;
    QPointer<FlutterWidgetController> webApp_;
    QPointer<QWidget> webAppWidget_;
};

} // namespace ui::widgets::web
