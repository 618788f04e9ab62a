#pragma once

#include <QUrl>
#include <QWidget>

#include <memory>

namespace ui::ads {

class ViewWidgetPrivate;

// One advertisement slot: a white area for the ad page with an orange "Remove Ads" button beside
// (Top) or below (Right) it. It registers with the ads manager while shown and takes the page the
// manager gives it.
class ViewWidget : public QWidget
{
    Q_OBJECT

public:
    enum Placement { Top = 0, Right = 1 };

    ViewWidget(int placement, const QString& name, QWidget* parent = nullptr);
    ~ViewWidget() override;

    int adSize() const;
    // Also emits adSizeChanged for the current kind.
    void setAdSize(int kind);
    bool isAdultAdsAvailable() const;
    void setAdultAdsAvailable(bool available);
    QUrl url() const;
    void setUrl(const QUrl& url);

signals:
    void loadFailed();
    void adSizeChanged();
    void activeChanged();
    void removeAdsButtonClicked();
    void advertClicked(QUrl url);
    void adultAdsAvailabilityChanged();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    std::unique_ptr<ViewWidgetPrivate> d;
};

} // namespace ui::ads
