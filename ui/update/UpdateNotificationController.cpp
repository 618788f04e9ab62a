/*
 * Decides which of two update banners is visible. Signals from the update checker, the settings
 * and the banners' buttons change two flags, available and multiWindow, and applyVisibility()
 * derives both banners from them. The controller creates the banners, but their layouts may delete
 * them, so they are held as guarded pointers.
 */
#include "ui/update/UpdateNotificationController.h"

#include "core/Core.h"
#include "core/autoupdate/Checker.h"
#include "domain/settings/SettingsRepository.h"
#include "ui/pages/PageServices.h"
#include "ui/update/UpdateNotificationWidget.h"

#include <QPointer>

namespace ui {

// Being a QObject lets it serve as context for the connections, which end when it is destroyed.
class UpdateNotificationControllerPrivate : public QObject
{
public:
    explicit UpdateNotificationControllerPrivate(UpdateNotificationController* q)
        : q(q)
    {
    }

    // At most one banner shows: with available and multiWindow both true, only the multi-window
    // one does. Either banner may already be gone.
    void applyVisibility()
    {
        if (banner)
            banner->setVisible(available && !multiWindow);
        if (multiWindowBanner)
            multiWindowBanner->setVisible(available && multiWindow);
    }

    void onNewVersion()
    {
        available = true;
        applyVisibility();
    }

    // Clears the flag rather than hiding one banner, so a later mode change does not bring the
    // notice back. The next announcement sets it again.
    void onDismissed()
    {
        available = false;
        applyVisibility();
    }

    void onRestart()
    {
        // Looked up at the click instead of being stored, so a missing core or checker makes the
        // button do nothing.
        if (core::Core* locator = core::Core::instance(); locator && locator->autoupdateChecker())
            locator->autoupdateChecker()->restartToInstall();
    }

    void onModeChange()
    {
        auto* settings = pages::pageSettings();
        if (!settings)
            return;
        const bool mode = settings->multiWindowMode();
        // Two signals lead here, and an unchanged mode needs no update.
        if (mode == multiWindow)
            return;
        multiWindow = mode;
        applyVisibility();
    }

    UpdateNotificationController* q;
    QPointer<widgets::UpdateNotificationWidget> banner;
    QPointer<widgets::UpdateNotificationMultiWindowWidget> multiWindowBanner;
    bool available = false;
    bool multiWindow = false;
};

UpdateNotificationController::UpdateNotificationController()
    : d(std::make_unique<UpdateNotificationControllerPrivate>(this))
{
    // Created without a parent and hidden at once, so neither can appear as a window of its own
    // before it is placed.
    d->banner = new widgets::UpdateNotificationWidget();
    d->banner->hide();
    d->multiWindowBanner = new widgets::UpdateNotificationMultiWindowWidget();
    d->multiWindowBanner->hide();

    core::Core* locator = core::Core::instance();
    // Without a checker no announcement is connected, but both banners still exist for the
    // layouts.
    if (core::autoupdate::Checker* checker = locator ? locator->autoupdateChecker() : nullptr) {
        connect(
            checker, &core::autoupdate::Checker::newVersionAvailable, d.get(), [this] { d->onNewVersion(); });
    }
    connect(d->banner, &widgets::UpdateNotificationWidget::closeButtonClicked, d.get(),
        [this] { d->onDismissed(); });
    connect(d->multiWindowBanner, &widgets::UpdateNotificationMultiWindowWidget::closeButtonClicked, d.get(),
        [this] { d->onDismissed(); });
    connect(d->banner, &widgets::UpdateNotificationWidget::restartButtonClicked, d.get(),
        [this] { d->onRestart(); });
    connect(d->multiWindowBanner, &widgets::UpdateNotificationMultiWindowWidget::restartButtonClicked,
        d.get(), [this] { d->onRestart(); });
    if (auto* settings = pages::pageSettings()) {
        connect(settings, &brevont::domain::SettingsRepository::currentUserSpecified, d.get(),
            [this] { d->onModeChange(); });
        connect(settings, &brevont::domain::SettingsRepository::multiWindowModeChanged, d.get(),
            [this] { d->onModeChange(); });
    }
}

// The banners belong to the layouts they were put in.
UpdateNotificationController::~UpdateNotificationController() = default;

widgets::UpdateNotificationWidget* UpdateNotificationController::banner() const
{
    return d->banner;
}

widgets::UpdateNotificationMultiWindowWidget* UpdateNotificationController::multiWindowBanner() const
{
    return d->multiWindowBanner;
}

} // namespace ui
