#pragma once

#include "ui/web/WebEngineModule.h"

#include <QColor>
#include <QPointer>
#include <QUrl>

namespace ui::widgets::web {

class WebView;

class WebViewPrivate : public WebViewBackendListener
{
public:
    explicit WebViewPrivate(WebView* q);

    void loadPendingIfShown();

    void backendLoadFinished(bool ok) override;
    void backendLinkClicked(const QUrl& url) override;
    void backendUrlChanged(const QUrl& url) override;

    WebView* q = nullptr;
    QPointer<QObject> bridge;
    int backendFlags = 0;
    WebViewBackend* backend = nullptr;
    // The address to show, and whether the engine has been given it yet.
    QUrl url;
    bool urlPending = false;
};

} // namespace ui::widgets::web
