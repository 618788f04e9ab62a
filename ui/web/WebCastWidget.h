#pragma once

// In the sliders' namespace, but built with the web views: a slider that holds one.

#include "core/globals/LinkOpening.h"

#include <QUrl>
#include <QWidget>

#include <memory>

namespace ui::widgets::web {
class WebView;
} // namespace ui::widgets::web

namespace ui::sliders {

class WebCastWidgetPrivate;

// A service page the server pushed, in a small window of its own at the bottom right of the
// screen, above other windows and without taking the focus. The page talks through its own
// bridge; its hyperlinks come out as openHyperlinkRequested, and its close call, or the cross,
// closes the slider (deleted on close).
class WebCastWidget : public QWidget
{
    Q_OBJECT

public:
    WebCastWidget(const QUrl& url, const QSize& preferredSize, QWidget* parent = nullptr);
    ~WebCastWidget() override;

    widgets::web::WebView* webView() const;

    // The slider for the server's request, shown; its hyperlinks open in the browser, or in the
    // slider itself when the page asks for the embedded browser.
    static WebCastWidget* open(const QUrl& url, const QSize& preferredSize);

signals:
    void openHyperlinkRequested(QUrl hyperlink, core::globals::Sson sson, core::globals::Browser browser);

private:
    std::unique_ptr<WebCastWidgetPrivate> d;
};

} // namespace ui::sliders
