#pragma once

#include "ui/widgets/web/PageView.h"

#include <memory>

namespace ui::widgets {

namespace web {
class WebView;
} // namespace web

class WebViewWithStatesWidgetPrivate;

// A complete host of one page of the service: the page under its loading state with "QtBridge",
// following the page's links, refreshes and conversations; `accept` and `reject` end the page.
class WebViewWithStatesWidget : public web::PageView
{
    Q_OBJECT

public:
    WebViewWithStatesWidget(const QString& objectName, QWidget* parent);
    ~WebViewWithStatesWidget() override;

    void load(const QUrl& url) override;
    void setBackgroundColor(const QColor& color) override;
    QUrl currentUrl() const;
    web::WebView* webView() const;

signals:
    void reject();
    void accept();

private:
    std::unique_ptr<WebViewWithStatesWidgetPrivate> d;
};

} // namespace ui::widgets
