#pragma once

#include <QObject>
#include <QString>
#include <QUrl>

class QWidget;

namespace diduda {
class FlatButton;
} // namespace diduda

namespace ui::ads {

class ViewWidget;

class ViewWidgetPrivate : public QObject
{
    Q_OBJECT

public:
    ViewWidgetPrivate(ViewWidget* owner, int placement, const QString& name);

    void buildRemoveAdsButton();
    void buildLayout();

    ViewWidget* owner = nullptr;
    int placement = 0;
    QString name;
    QUrl url;
    int adSize = 0;
    bool adultAdsAvailable = false;
    QWidget* container = nullptr;
    diduda::FlatButton* removeAdsButton = nullptr;
    QWidget* leadingSpacer = nullptr;
    QWidget* trailingSpacer = nullptr;
};

} // namespace ui::ads
