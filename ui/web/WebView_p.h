#pragma once

#include "ui/web/WebEngineModule.h"

#include <QColor>
#include <QPointer>
#include <QUrl>

#include <memory>

namespace core::web::js {
class BaseBridge;
} // namespace core::web::js

namespace ui::widgets {
class WebViewLoaderWidget;
} // namespace ui::widgets

namespace ui::widgets::web {

class ErrorHeader;
class IUrl;
class WebView;

class WebViewPrivate : public WebViewBackendListener
{
public:
    explicit WebViewPrivate(WebView* q);

    void loadPendingIfShown();
    void showErrorHeader();
    void closeErrorHeader();

    void backendLoadFinished(bool ok) override;
    void backendLinkClicked(const QUrl& url) override;
    void backendUrlChanged(const QUrl& url) override;
    void backendWindowCloseRequested() override;

    WebView* q = nullptr;
    QPointer<ErrorHeader> errorHeader;
    int mode = 0;
    int engineSet = 0;
    int engine = 3;
    WebViewBackend* backend = nullptr;
    WebViewLoaderWidget* loader = nullptr;
    std::shared_ptr<IUrl> urlSource;
    QPointer<core::web::js::BaseBridge> bridge;
    bool noReloadOnLanguageChange = false;
    bool loadsWhileHidden = false;
    // The address to show, whether the engine has been given it yet, and whether the engine is
    // still loading the address it was given.
    QUrl url;
    bool urlPending = false;
    bool loading = false;
};

} // namespace ui::widgets::web
