#pragma once

#include <QSet>
#include <QWebEngineView>

#include <functional>
#include <memory>

namespace ui::widgets {

class WebViewWidgetPrivate;

// The engine's view as the program shows it: no context menu, nothing dropped onto a page, and
// the render widgets the engine puts inside watched, so a press over the page counts as the
// user's and the windows hear when the page took the focus programmatically. The render widget,
// which takes the page's keys, is kept right after the view in the window's Tab order.
class WebViewWidget : public QWebEngineView
{
public:
    explicit WebViewWidget(QWidget* parent);
    ~WebViewWidget() override;

    // Called with 1 for a watched child's focus-in of reason Qt::OtherFocusReason.
    void setFocusUpdateHandler(std::function<void(int)> handler);
    bool isWatched(QObject* child) const;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::unique_ptr<WebViewWidgetPrivate> d;
};

class WebViewWidgetPrivate : public QObject
{
public:
    explicit WebViewWidgetPrivate(WebViewWidget* q)
        : q(q)
    {
    }

    // The render widget the view hands its focus to is made as the page loads, and Qt puts it at the
    // end of the window's Tab order: Tab from the page would go on from there, skipping every stop
    // between the view and the end. It is moved to right after the view.
    void placeInputInTabOrder();

    WebViewWidget* q = nullptr;
    QSet<QObject*> watchedChildren;
    std::function<void(int)> focusUpdate;
};

} // namespace ui::widgets
