#pragma once

#include <QColor>
#include <QUrl>
#include <QWidget>

#include <memory>

namespace ui::widgets::web {

// One embedded web page on screen. The web engine lives in a module of its own, loaded with the
// first view, so the interface only ever sees this face of it.
class PageView : public QWidget
{
    Q_OBJECT

public:
    using QWidget::QWidget;
    ~PageView() override;

    virtual void load(const QUrl& url) = 0;
    virtual void setBackgroundColor(const QColor& color) = 0;
    // A page shown only once it has loaded must load while hidden; others wait to be shown.
    virtual void setLoadsWhileHidden(bool) { }

signals:
    void loadComplete();
    void loadFailed();
};

// Makes the page views; the start-up installs the engine's, tests install a fake.
class PageViewFactory
{
public:
    virtual ~PageViewFactory();
    virtual PageView* create(QWidget* parent, const QString& objectName) = 0;
    // Mode 1 lays a loading state over the page until it has loaded; factories without one make
    // the page alone.
    virtual PageView* create(QWidget* parent, const QString& objectName, int mode);
    // A complete host of one service page (its loading state, bridge and requests); it may have
    // the signals accept() and reject() for the end of its page. Without one, a page in mode 1.
    virtual PageView* createHost(QWidget* parent, const QString& objectName);
};

// Until a factory is installed, pages stay empty and their views are never made.
void setPageViewFactory(std::shared_ptr<PageViewFactory> factory);
std::shared_ptr<PageViewFactory> pageViewFactory();
// A new view from the installed factory, or null without one.
PageView* createPageView(QWidget* parent, const QString& objectName, int mode = 0);
PageView* createPageHost(QWidget* parent, const QString& objectName);

// Whether a WebView2 runtime is installed (defined with the web views' WebView2 back end). Linux has
// none, so pages take the web-page road everywhere.
bool isWebView2RuntimeAvailable();

} // namespace ui::widgets::web
