#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

namespace ui::widgets::web {

class PageView;

// The rewards content of the rewards page: the rewards web page in a web view. The web
// application back end does not exist on this platform, so showWebApp never builds anything.
class RewardsWebViewWidgetController : public QObject
{
    Q_OBJECT

public:
    explicit RewardsWebViewWidgetController(QObject* owner);
    ~RewardsWebViewWidgetController() override;

    // The container, a plain widget with an empty margin-less horizontal layout, made on the first call.
    QWidget* widget(QWidget* parent);
    // Closes the web view (and the web application, were there one) and deletes it later.
    void closeWidgets();
    // Loads the rewards page unless a view exists or the own-user information is not there yet.
    void showWebPage();
    void showWebApp();
    PageView* webView() const;

private:
    QPointer<QWidget> container_;
    QPointer<PageView> view_;
};

} // namespace ui::widgets::web
