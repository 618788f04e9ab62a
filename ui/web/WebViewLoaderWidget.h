#pragma once

#include <QWidget>

#include <memory>

namespace ui::helpers {
class ILoadNotifier;
} // namespace ui::helpers

namespace ui::widgets {

class StateWidget;
class WebViewLoaderWidgetPrivate;

// An engine view under a three-dot spinner ("#949494" on "#f2f2f2") while its page loads. The
// engine's view comes from the engine module, so it is handed in rather than made here.
class WebViewLoaderWidget : public QWidget
{
    Q_OBJECT

public:
    WebViewLoaderWidget(QWidget* webView, QWidget* parent);
    ~WebViewLoaderWidget() override;

    void notifyLoading();
    void notifyLoaded();
    void notifyError();
    QWidget* webView() const;
    QWidget* spinner() const;
    StateWidget* stateWidget() const;

signals:
    // Asks the owner to load the page again; nothing here emits it.
    void refreshClicked();

private:
    std::unique_ptr<WebViewLoaderWidgetPrivate> d;
};

} // namespace ui::widgets
