/*
 * Sets the contract between a web view and the engine that draws its page. Addresses, scripts and
 * settings go down through the virtual calls; loading results, clicked links and address changes
 * come back through the signals. As a back end is itself a QWidget, it can be placed in its view
 * like any other child.
 */
#pragma once

#include <QColor>
#include <QPair>
#include <QString>
#include <QUrl>
#include <QVariant>
#include <QVector>
#include <QWidget>

#include <functional>
#include <memory>

namespace core::web::js {
class BaseBridge;
} // namespace core::web::js

namespace ui::widgets::web {

class IUrl;

// A web view's back end: a child widget of the view that shows the page in one engine.
class IWebViewImpl : public QWidget
{
    Q_OBJECT

public:
    using QWidget::QWidget;
    ~IWebViewImpl() override;

    virtual void setUrlSource(std::shared_ptr<IUrl> source) = 0;
    virtual void load(const QUrl& url) = 0;
    virtual void setHtml(const QString& html) = 0;
    // The result arrives through the callback and not as a return value, so a caller must not
    // count on having it when the call returns.
    virtual void runJavaScriptWithResult(const QString& script, std::function<void(const QVariant&)> callback) = 0;
    virtual void runJavaScript(const QString& script) = 0;
    virtual void reload() = 0;
    virtual void addUserScript(const QVector<QPair<QString, QString>>& entries, const QString& scriptName) = 0;
    virtual void setBridgeObject(core::web::js::BaseBridge* bridge, const QString& name) = 0;
    virtual QUrl url() const = 0;
    virtual void setFocusOnNavigation(bool enabled) = 0;
    virtual void copy() = 0;
    virtual void setBackgroundColor(const QColor& color) = 0;
    virtual void setGrantFeaturePermissions(bool grant) = 0;
    virtual void setLinkPolicy(const int& policy) = 0;
    virtual void setAllowWindowsBeforeLoad(bool allow) = 0;
    // From here on the calls are not pure: a back end that has no use for one can leave it out and
    // inherit the base version.
    virtual void setNoReloadOnLanguageChange(bool on);
    virtual void setHistoryNavigationEnabled(bool enabled);
    virtual void back();
    virtual void showDevTools();
    // Back ends that scale pages by themselves ignore it.
    virtual void setZoomFactor(double factor);

signals:
    void loadComplete();
    void loadFailed();
    void linkClicked(QUrl url);
    void windowCloseRequested();
    void urlChanged(QUrl url);
};

} // namespace ui::widgets::web
