#pragma once

#include "ui/zez/LayeredWidget.h"

#include <QUrl>

namespace ui::widgets {

namespace web {
class PageView;
} // namespace web

// A web page laid over a window on the tinted layer, with a close button beside it.
class WebViewLayeredWidget : public ui::zez::LayeredWidget
{
    Q_OBJECT

public:
    // A non-empty `name` becomes the overlay's object name and, with "_CloseButton", its close
    // button's.
    static void open(const QUrl& url, QWidget* parent, const QString& name = QString());
    static void openUrl(const QUrl& url, QWidget* parent, const QString& name = QString()) { open(url, parent, name); }
    static void showUrl(const QUrl& url, QWidget* parent, const QString& name = QString()) { open(url, parent, name); }

    explicit WebViewLayeredWidget(const QString& name);

    // Loads a web page (http or https with a host); any other address is refused and logged.
    void load(const QUrl& url);

    bool closesOnOutsideClick() const override;
    bool handlesKeys() const override;
    QSize sizeHint() const override;
    web::PageView* view() const { return view_; }

private:
    web::PageView* view_ = nullptr;
};

// True for the addresses a page view may load: http or https with a host.
bool isWebPageAddress(const QUrl& url);

} // namespace ui::widgets
