#pragma once

#include "ui/web/IWebViewImpl.h"

#include <functional>
#include <memory>

namespace ui::widgets::web {

class WebViewImplWinPrivate;

// The WebView2 back end: the page lives in a host window of the class "webview", wrapped into the
// widget tree once the runtime has made its controller. Made only while the environment is ready.
class WebViewImplWin : public IWebViewImpl
{
    Q_OBJECT

public:
    WebViewImplWin(QWidget* parent, int mode);
    ~WebViewImplWin() override;

    void setUrlSource(std::shared_ptr<IUrl> source) override;
    void load(const QUrl& url) override;
    void setHtml(const QString& html) override;
    void runJavaScriptWithResult(const QString& script, std::function<void(const QVariant&)> callback) override;
    void runJavaScript(const QString& script) override;
    void reload() override;
    void addUserScript(const QVector<QPair<QString, QString>>& entries, const QString& scriptName) override;
    void setBridgeObject(core::web::js::BaseBridge* bridge, const QString& name) override;
    QUrl url() const override;
    void setFocusOnNavigation(bool enabled) override;
    void copy() override;
    void setBackgroundColor(const QColor& color) override;
    void setGrantFeaturePermissions(bool grant) override;
    void setLinkPolicy(const int& policy) override;
    void setAllowWindowsBeforeLoad(bool allow) override;
    void setNoReloadOnLanguageChange(bool on) override;
    void back() override;
    void showDevTools() override;

    // 0 idle, 1 loading, 2 loaded, 3 failed.
    int loadState() const;
    // The native host window (a HWND of the window shim), for the tests' scripted runtime.
    void* hostWindow() const;
    // The spinner's state widget in mode 1 once the page is wrapped, else null.
    QWidget* stateWidget() const;
    QWidget* container() const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    friend class WebViewImplWinPrivate;
    WebViewImplWinPrivate* d;
};

// Milliseconds since the epoch for the 500 ms link windows; tests put a clock of their own in
// place (null restores the system's).
void setWebView2ClockForTests(std::function<qint64()> nowMs);
qint64 webView2NowMs();

} // namespace ui::widgets::web
