#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

class QWidget;

namespace diduda {
class FlatButton;
} // namespace diduda

namespace ui::widgets::web {
class WebView;
} // namespace ui::widgets::web

namespace ui::ads {

class ViewWidget;

class ViewWidgetPrivate : public QObject
{
    Q_OBJECT

public:
    ViewWidgetPrivate(ViewWidget* q, int placement, const QString& name);

    void buildRemoveAdsButton();
    void buildLayout();
    // The web view exists only while a user is signed in.
    void createWebView();
    void destroyWebView();
    // The page reads before the Remove Ads beside it or below it, but its input widget comes with
    // each page the engine draws, later than the button: the Tab order is made again each time.
    void placeRemoveAdsAfterPage(int attempt = 0);
    bool eventFilter(QObject* watched, QEvent* event) override;

    ViewWidget* q = nullptr;
    int placement = 0;
    QString name;
    QUrl url;
    int adSize = 0;
    bool adultAdsAvailable = false;
    QWidget* container = nullptr;
    QPointer<widgets::web::WebView> webView;
    diduda::FlatButton* removeAdsButton = nullptr;
    QWidget* leadingSpacer = nullptr;
    QWidget* trailingSpacer = nullptr;
};

} // namespace ui::ads
