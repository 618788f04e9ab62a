#pragma once

#include <QPointer>
#include <QUrl>

#include <memory>

namespace ui::widgets::web {

class ErrorHeader;
class IUrl;
class IWebViewImpl;
class WebView;

class WebViewPrivate
{
public:
    explicit WebViewPrivate(WebView* q);

    void loadPendingIfShown();
    void showErrorHeader();
    void closeErrorHeader();

    WebView* q = nullptr;
    QPointer<ErrorHeader> errorHeader;
    int mode = 0;
    int engineSet = 0;
    int engine = 3;
    IWebViewImpl* backend = nullptr;
    bool loadsWhileHidden = false;
    // What was asked for while the view was hidden: an address, or a source of addresses.
    QUrl pendingUrl;
    std::shared_ptr<IUrl> pendingSource;
    bool pending = false;
};

} // namespace ui::widgets::web
