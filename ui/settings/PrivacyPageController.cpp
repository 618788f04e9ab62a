/*
 * Connects the privacy page to the user's own information and the live manager. A chosen level
 * starts a timer that each further choice restarts, and the timeout sends what the page then
 * shows. The going-live switch is passed on at once, and the manager's changes flow back to the
 * page. Either core object may be null, and its part is then skipped.
 */
#include "ui/settings/PrivacyPageController.h"

#include "core/Core.h"
#include "core/live/Manager.h"
#include "core/session/MyUserInfo.h"
#include "ui/settings/BlockedUsersList.h"
#include "ui/settings/PrivacyPage.h"

#include <QPointer>
#include <QTimer>

namespace ui::settings {

namespace {

core::MyUserInfo* privacyMyUser()
{
    auto* core = core::Core::instance();
    return core ? core->myUserInfo() : nullptr;
}

core::live::Manager* privacyLiveManager()
{
    auto* core = core::Core::instance();
    return core ? core->liveManager() : nullptr;
}

} // namespace

class PrivacyPageControllerPrivate : public QObject
{
public:
    void sendLevel();

    QPointer<PrivacyPage> page;
    QTimer delay;
    std::unique_ptr<BlockedUsersListController> blocked;
    // A level chosen before the own information arrived: sent once it does.
    bool waitingForMyInfo = false;
};

// Reads the level at the moment of sending, so the last of several quick choices counts: changes
// at 0 s and 1 s give one send at 2.5 s.
void PrivacyPageControllerPrivate::sendLevel()
{
    core::MyUserInfo* me = privacyMyUser();
    if (!page || !me)
        return;
    if (!me->isLoaded()) {
        waitingForMyInfo = true;
        return;
    }
    waitingForMyInfo = false;
    me->setPrivacyLevel(page->privacyLevel());
}

PrivacyPageController::PrivacyPageController()
    : d(std::make_unique<PrivacyPageControllerPrivate>())
{
    d->blocked = std::make_unique<BlockedUsersListController>();
    d->delay.setInterval(1500);
    d->delay.setSingleShot(true);
    PrivacyPageControllerPrivate* p = d.get();
    connect(&d->delay, &QTimer::timeout, p, [p] { p->sendLevel(); });
    d->page = new PrivacyPage(d->blocked->listWidget());
    connect(d->page, &PrivacyPage::privacyLevelChanged, p, [p] { p->delay.start(); });
    connect(d->page, &PrivacyPage::notifyMyZulsAboutGoingLiveChanged, p, [](bool enabled) {
        if (auto* live = privacyLiveManager())
            live->setSendNotificationsSwitch(enabled);
    });
    if (auto* live = privacyLiveManager())
        connect(live, &core::live::Manager::sendNotificationsSwitchChanged, d->page.data(),
            &PrivacyPage::setNotifyMyZulsAboutGoingLive);
    if (core::MyUserInfo* me = privacyMyUser()) {
        connect(me, &core::MyUserInfo::loaded, p, [p] {
            // Restarts the delay instead of sending directly, so a further choice made just then
            // is included.
            if (p->waitingForMyInfo)
                p->delay.start();
        });
    }
}

PrivacyPageController::~PrivacyPageController()
{
    // If the page was already deleted elsewhere, the QPointer is null and delete does nothing.
    delete d->page.data();
}

QWidget* PrivacyPageController::page()
{
    return d->page;
}

void PrivacyPageController::reload()
{
    if (!d->page)
        return;
    // The page's setter is silent, so filling it in doesn't start the timer.
    if (core::MyUserInfo* me = privacyMyUser())
        d->page->setPrivacyLevel(me->privacyLevel());
    if (auto* live = privacyLiveManager())
        d->page->setNotifyMyZulsAboutGoingLive(live->sendNotificationsSwitch());
}

} // namespace ui::settings
