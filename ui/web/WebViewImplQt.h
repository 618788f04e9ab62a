#pragma once

#include "ui/web/IWebViewImpl.h"
#include "ui/web/WebEngineModule.h"

#include <QPointer>

namespace ui::widgets {
class WebViewLoaderWidget;
} // namespace ui::widgets

namespace ui::widgets::web {

class WebEngineModule;

// The QtWebEngine back end: the module's engine page on screen (mode 1 inside the loading-state
// widget). It reports only the loads it started, once each; the engine stays in the module.
class WebViewImplQt : public IWebViewImpl, private WebViewBackendListener
{
    Q_OBJECT

public:
    WebViewImplQt(QWidget* parent, int mode, WebEngineModule* module);
    ~WebViewImplQt() override;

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
    void setHistoryNavigationEnabled(bool enabled) override;
    void back() override;
    void showDevTools() override;
    // Kept over loads: each finished load sets it again (the display's scale until asked).
    void setZoomFactor(double factor) override;

    // Null when the module made no page view.
    WebViewBackend* engineBackend() const { return backend_; }
    WebViewLoaderWidget* loaderWidget() const { return loader_; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void backendLoadFinished(bool ok) override;
    void backendLinkClicked(const QUrl& url) override;
    void backendUrlChanged(const QUrl& url) override;
    void backendWindowCloseRequested() override;

    int mode_ = 0;
    WebViewBackend* backend_ = nullptr;
    WebViewLoaderWidget* loader_ = nullptr;
    std::shared_ptr<IUrl> urlSource_;
    QUrl url_;
    bool loading_ = false;
    bool noReloadOnLanguageChange_ = false;
    // 0: the display's scale.
    double zoomFactor_ = 0;
    QPointer<core::web::js::BaseBridge> bridge_;
};

} // namespace ui::widgets::web
