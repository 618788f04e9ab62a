#pragma once

#include <QObject>

#include <memory>

namespace ui::upsell {

class VideoRestrictionsUpsellWidget;
class VideoRestrictionsUpsellControllerPrivate;

// The upsell panel of one room window: made when first asked for, at most one open at a time;
// Upgrade opens the subscription page, Maybe Later and the cross just close it.
class VideoRestrictionsUpsellController : public QObject
{
    Q_OBJECT

public:
    explicit VideoRestrictionsUpsellController(QObject* parent = nullptr);
    ~VideoRestrictionsUpsellController() override;

    // The open panel, made (without a parent, deleted on close) when none is.
    VideoRestrictionsUpsellWidget* widget();
    bool isWidgetShown() const;

private:
    std::unique_ptr<VideoRestrictionsUpsellControllerPrivate> d;
};

// The badge the panel shows for a service tier; the tiers are not in badge order.
int subscriptionBadgeForServiceTier(int serviceTier);

} // namespace ui::upsell
