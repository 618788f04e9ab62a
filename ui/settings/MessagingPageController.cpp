#include "ui/settings/MessagingPageController.h"

#include "core/Core.h"
#include "domain/settings/SettingsRepository.h"
#include "ui/settings/MessagingPage.h"

#include <QPointer>

namespace ui::settings {

namespace {

brevont::domain::SettingsRepository* messagingSettings()
{
    auto* core = core::Core::instance();
    return core ? core->applicationSettingsRepository() : nullptr;
}

} // namespace

class MessagingPageControllerPrivate : public QObject
{
public:
    QPointer<MessagingPage> page;
};

MessagingPageController::MessagingPageController()
    : d(std::make_unique<MessagingPageControllerPrivate>())
{
    d->page = new MessagingPage();
    connect(d->page, &MessagingPage::openImInNewWindowByDoubleClickChanged, d.get(), [](bool enabled) {
        if (auto* settings = messagingSettings())
            settings->setDoubleClickToDetachIm(enabled);
    });
    connect(d->page, &MessagingPage::chatlogImageBlurPolicyChanged, d.get(),
        [](brevont::domain::ChatlogImageBlurPolicy policy) {
            if (auto* settings = messagingSettings())
                settings->setChatlogBlurPolicy(static_cast<int>(policy));
        });
}

MessagingPageController::~MessagingPageController()
{
    delete d->page.data();
}

QWidget* MessagingPageController::page()
{
    return d->page;
}

void MessagingPageController::reload()
{
    auto* settings = messagingSettings();
    if (!settings || !d->page)
        return;
    d->page->setOpenImInNewWindowByDoubleClick(settings->doubleClickToDetachIm());
    d->page->setChatlogImageBlurPolicy(
        static_cast<brevont::domain::ChatlogImageBlurPolicy>(settings->chatlogBlurPolicy()));
}

void MessagingPageController::close() {}

void MessagingPageController::activate() {}

void MessagingPageController::deactivate() {}

} // namespace ui::settings
