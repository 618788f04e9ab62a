#pragma once

#include "ui/widgets/web/PageView.h"

#include <QUrl>

#include <memory>

namespace ui::widgets::web {

class WebViewPrivate;

// The web view facade: an engine page from the web engine module, made when the view is made.
// A page loads only while the view is shown; an address given while hidden waits for the show.
// A page whose address carries the own login key leaves nothing on disk (no cached address).
class WebView : public PageView
{
    Q_OBJECT

public:
    // Back-end flags: 1 forces the QtWebEngine back end, 4 the WebView2 one when its runtime is
    // ready (never here), anything else the default. `bridge` is kept for the page bridge; the ad
    // and page views pass null.
    WebView(QWidget* parent, QObject* bridge, int backendFlags, const QString& objectName);
    ~WebView() override;

    void load(const QUrl& url) override;
    void setBackgroundColor(const QColor& color) override;
    // 1: a clicked link or a window the page opens is reported by linkClicked and not followed.
    void setLinkDelegationPolicy(int policy);
    // false keeps keyboard focus out of the page when it navigates.
    void setFocusOnNavigation(bool enabled);
    // The page's address, or the one waiting for the view to be shown.
    QUrl url() const;
    // 3 for QtWebEngine; 0 when the engine module could not be loaded.
    int engineType() const;
    int backendFlags() const;

signals:
    void linkClicked(QUrl url);
    void urlChanged(QUrl url);

protected:
    void showEvent(QShowEvent* event) override;

private:
    friend class WebViewPrivate;
    std::unique_ptr<WebViewPrivate> d;
};

// "QtWebEngine" for 3, "MicrosoftEdge" for 4, "Darwin" for 8, an empty text otherwise.
QString engineTypeName(int engineType);

} // namespace ui::widgets::web
