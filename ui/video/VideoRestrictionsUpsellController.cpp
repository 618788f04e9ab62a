/*
 * Creates the upsell panel on demand and routes its answers: Upgrade goes to onUpgradeClicked, the
 * other two straight to the panel's own reject. A QPointer tracks the panel, so after its deletion
 * the next widget() call builds another, with the service tier and window mode read at that
 * moment. Core and its services are tested for null; a missing one skips its step or leaves a
 * default, such as tier 0.
 */
#include "ui/video/VideoRestrictionsUpsellController.h"

#include "core/Core.h"
#include "core/router/Router.h"
#include "core/session/MyUserInfo.h"
#include "domain/analytics/Analytics.h"
#include "domain/settings/SettingsRepository.h"
#include "ui/url/UrlOpener.h"
#include "ui/video/VideoRestrictionsUpsellWidget.h"

#include <QPointer>

namespace ui::upsell {

namespace {

constexpr int kVideoRestrictionsUpsellSource = 45;

} // namespace

int subscriptionBadgeForServiceTier(int serviceTier)
{
    // Indexed by tier; the result is a level for subscriptionLevelBadgePath. Tier 2 gives 3, the
    // plus badge, and tier 3 gives 2, extreme. A tier outside 0 to 5 gives 0.
    static const int kBadges[] = { 0, 1, 3, 2, 5, 4 };
    return serviceTier >= 0 && serviceTier <= 5 ? kBadges[serviceTier] : 0;
}

class VideoRestrictionsUpsellControllerPrivate : public QObject
{
public:
    void ensureWidget();
    void onUpgradeClicked();

    // Goes null by itself when the panel is deleted, which is what lets ensureWidget and the
    // destructor trust a plain null test.
    QPointer<VideoRestrictionsUpsellWidget> widget;
    VideoRestrictionsUpsellController* q = nullptr;
};

void VideoRestrictionsUpsellControllerPrivate::ensureWidget()
{
    if (widget)
        return;
    widget = new VideoRestrictionsUpsellWidget();
    widget->setAttribute(Qt::WA_DeleteOnClose);
    auto* core = core::Core::instance();
    const int tier = core && core->myUserInfo() ? core->myUserInfo()->serviceTier() : 0;
    widget->setSubscriptionLevel(subscriptionBadgeForServiceTier(tier));
    // With this private object as context, the connection ends when the controller goes, even if
    // the panel is deleted later.
    connect(widget.data(), &VideoRestrictionsUpsellWidget::upgradeClicked, this, [this] { onUpgradeClicked(); });
    connect(widget.data(), &VideoRestrictionsUpsellWidget::maybeLaterClicked, widget.data(), &ui::zez::LayeredWidget::reject);
    connect(widget.data(), &VideoRestrictionsUpsellWidget::crossClicked, widget.data(), &ui::zez::LayeredWidget::reject);
    auto* settings = core ? core->applicationSettingsRepository() : nullptr;
    widget->setMultiWindowMode(settings && settings->multiWindowMode());
}

void VideoRestrictionsUpsellControllerPrivate::onUpgradeClicked()
{
    auto* core = core::Core::instance();
    if (core && core->router())
        url::openUrl(core->router()->upgradeSubscriptionUrl(QStringLiteral("kvvideofeaturesupsell")),
            brevont::domain::LinkOrigin::Program);
    if (widget)
        widget->accept();
    if (core && core->analytics())
        core->analytics()->upgradePageOpened(kVideoRestrictionsUpsellSource);
}

VideoRestrictionsUpsellController::VideoRestrictionsUpsellController(QObject* parent)
    : QObject(parent)
    , d(std::make_unique<VideoRestrictionsUpsellControllerPrivate>())
{
    d->q = this;
}

VideoRestrictionsUpsellController::~VideoRestrictionsUpsellController()
{
    // The panel belongs to this room window: it goes with it.
    if (d->widget)
        d->widget->reject();
}

VideoRestrictionsUpsellWidget* VideoRestrictionsUpsellController::widget()
{
    d->ensureWidget();
    return d->widget;
}

bool VideoRestrictionsUpsellController::isWidgetShown() const
{
    // Tests that a panel exists, not that it is visible: true from the first widget() call until
    // the panel is deleted.
    return !d->widget.isNull();
}

} // namespace ui::upsell
