#pragma once

#include "ui/zez/LayeredWidgetKV.h"

#include <memory>

namespace ui::upsell {

class VideoRestrictionsUpsellItemPrivate;
class VideoRestrictionsUpsellWidgetPrivate;

// One locked feature: an icon over a caption on a white card with a soft shadow.
class VideoRestrictionsUpsellItem : public QWidget
{
    Q_OBJECT

public:
    VideoRestrictionsUpsellItem(QWidget* parent, const QString& iconPath);
    ~VideoRestrictionsUpsellItem() override;

    void setText(const QString& text);
    QString text() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::unique_ptr<VideoRestrictionsUpsellItemPrivate> d;
};

// The panel offered after a video action the subscription does not allow: the locked features,
// the user's level as a badge and the way to upgrade. It only reports the answer.
class VideoRestrictionsUpsellWidget : public ui::zez::LayeredWidgetKV
{
    Q_OBJECT

public:
    VideoRestrictionsUpsellWidget();
    ~VideoRestrictionsUpsellWidget() override;

    // Levels 0 to 5 have a badge; any other level is kept and leaves the badge as it was.
    void setSubscriptionLevel(int level);
    int subscriptionLevel() const;
    QString subscriptionBadgeSource() const;
    // Square corners and no close cross while on; applies at the next paint.
    void setMultiWindowMode(bool on);
    bool isMultiWindowMode() const;
    QVector<VideoRestrictionsUpsellItem*> items() const;

signals:
    void upgradeClicked();
    void maybeLaterClicked();
    void crossClicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    friend class VideoRestrictionsUpsellWidgetPrivate;
    VideoRestrictionsUpsellWidgetPrivate* d = nullptr;
};

// The badge file of a subscription level 0 to 5; empty for any other.
QString subscriptionLevelBadgePath(int level);

} // namespace ui::upsell
