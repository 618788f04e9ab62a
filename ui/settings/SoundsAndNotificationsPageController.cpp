/*
 * Connects the sound and notification page to the settings repository. Ten switches are plain
 * stored booleans, handled by a table that pairs the page's signal and setter with the
 * repository's getter and setter: a click writes through it and reload reads through it. The
 * mention mute takes a separate path, since switching it on first asks for a duration in a dialog
 * and its value is fetched through a reply. The repository is looked up at the time of use, so
 * clicks without one are dropped.
 */
#include "ui/settings/SoundsAndNotificationsPageController.h"

#include "core/Core.h"
#include "core/router/Router.h"
#include "domain/settings/SettingsRepository.h"
#include "duzi/base/Reply.h"
#include "ui/settings/MuteMentionNotifications.h"
#include "ui/settings/LiveNotifications.h"
#include "ui/settings/SoundsAndNotificationsPage.h"

#include <QPointer>

namespace ui::settings {

namespace {

using brevont::domain::SettingsRepository;
using SoundsPageSignal = void (SoundsAndNotificationsPage::*)(bool);
using SoundsPageSetter = void (SoundsAndNotificationsPage::*)(bool);

// One switch described by member pointers, so the same two loops, in the constructor and in
// reload, serve all the rows. A row must name the same setting four times; the compiler cannot
// notice a mix-up because the types are identical.
struct StoredSoundsSwitch
{
    SoundsPageSignal signal;
    SoundsPageSetter show;
    bool (SettingsRepository::*get)() const;
    void (SettingsRepository::*store)(bool);
};

// The order is free, as a row is complete in itself and nothing indexes the table. The mention
// mute is absent because it carries a level, not a boolean.
const StoredSoundsSwitch kStoredSoundsSwitches[] = {
    { &SoundsAndNotificationsPage::showNotificationSliderForComesOnlineChanged,
        &SoundsAndNotificationsPage::setShowNotificationSliderForComesOnline,
        &SettingsRepository::notificationZulComesOnline, &SettingsRepository::setNotificationZulComesOnline },
    { &SoundsAndNotificationsPage::showNotificationSliderForSendImChanged,
        &SoundsAndNotificationsPage::setShowNotificationSliderForSendIm, &SettingsRepository::notificationSendIm,
        &SettingsRepository::setNotificationSendIm },
    { &SoundsAndNotificationsPage::showNotificationSliderForSendFileChanged,
        &SoundsAndNotificationsPage::setShowNotificationSliderForSendFile, &SettingsRepository::notificationSendFile,
        &SettingsRepository::setNotificationSendFile },
    { &SoundsAndNotificationsPage::showNotificationSliderForHighlightedWordUsedChanged,
        &SoundsAndNotificationsPage::setShowNotificationSliderForHighlightedWordUsed,
        &SettingsRepository::notificationHighlightedWordUsed, &SettingsRepository::setNotificationHighlightedWordUsed },
    { &SoundsAndNotificationsPage::soundNotificationForImChanged, &SoundsAndNotificationsPage::setSoundNotificationForIm,
        &SettingsRepository::playSoundIm, &SettingsRepository::setPlaySoundIm },
    { &SoundsAndNotificationsPage::soundNotificationForReceiveImChanged,
        &SoundsAndNotificationsPage::setSoundNotificationForReceiveIm, &SettingsRepository::playSoundReceiveIm,
        &SettingsRepository::setPlaySoundReceiveIm },
    { &SoundsAndNotificationsPage::soundNotificationForZulComesOnlineChanged,
        &SoundsAndNotificationsPage::setSoundNotificationForZulComesOnline, &SettingsRepository::playSoundZulComesOnline,
        &SettingsRepository::setPlaySoundZulComesOnline },
    { &SoundsAndNotificationsPage::soundNotificationForZulGoesOfflineChanged,
        &SoundsAndNotificationsPage::setSoundNotificationForZulGoesOffline, &SettingsRepository::playSoundZulGoesOffline,
        &SettingsRepository::setPlaySoundZulGoesOffline },
    { &SoundsAndNotificationsPage::soundNotificationForHighlightedWordChanged,
        &SoundsAndNotificationsPage::setSoundNotificationForHighlightedWord,
        &SettingsRepository::playSoundHighlightedWord, &SettingsRepository::setPlaySoundHighlightedWord },
    { &SoundsAndNotificationsPage::stopAllSoundsWhenInRoomChanged,
        &SoundsAndNotificationsPage::setStopAllSoundsWhenInRoom, &SettingsRepository::stopAllSoundsWhenInChatRoom,
        &SettingsRepository::setStopAllSoundsWhenInChatRoom },
};

SettingsRepository* soundsSettings()
{
    auto* core = core::Core::instance();
    return core ? core->applicationSettingsRepository() : nullptr;
}

// Without a core or a router this is false, and the level is then sent in minutes unchanged.
bool serverCountsMuteInHours()
{
    auto* core = core::Core::instance();
    return core && core->router() && core->router()->useMinutesInMentionsGlobalNotificationsMute();
}

// Level 0 means not muted. Without a repository the request is dropped silently.
void sendMentionMute(unsigned int level)
{
    if (auto* settings = soundsSettings())
        settings->setMentionsGlobalNotificationsMute(level);
}

} // namespace

// With the flag set, minutes become whole hours by integer division, so 120 is sent as 2. With it
// clear, 120 stays 120. Zero stays zero either way, which keeps its meaning of not muted.
unsigned int mentionMuteLevelToSend(int minutes, bool serverCountsHours)
{
    const auto level = static_cast<unsigned int>(minutes);
    return serverCountsHours && level != 0 ? level / 60u : level;
}

class SoundsAndNotificationsPageControllerPrivate : public QObject
{
public:
    std::unique_ptr<live::NotificationWidgetController> liveNotifications;
    void muteMentionsChanged(bool enabled);

    // Becomes null if the page is deleted elsewhere, for instance by the widget that adopted it;
    // the uses below check for that.
    QPointer<SoundsAndNotificationsPage> page;
};

// Switching off sends level 0 at once. Switching on sends nothing yet: the level goes out when the
// dialog is accepted, and a dismissed dialog undoes the switch.
void SoundsAndNotificationsPageControllerPrivate::muteMentionsChanged(bool enabled)
{
    if (!enabled) {
        sendMentionMute(0);
        return;
    }
    if (!page)
        return;
    auto* dialog = new MuteMentionNotifications();
    connect(dialog, &MuteMentionNotifications::accepted, this,
        [](int level) { sendMentionMute(mentionMuteLevelToSend(level, serverCountsMuteInHours())); });
    dialog->showOver(page)->subscribe(this, [this](duzi::base::Reply<bool>* reply) {
        if (reply->value())
            return;
        // Dismissed: the switch goes back off and the server is told so.
        if (page)
            page->setMuteMentionNotifications(false);
        // Outside the page check on purpose of order: the level is reset even when the page has
        // gone while the dialog was open.
        sendMentionMute(0);
    });
}

SoundsAndNotificationsPageController::SoundsAndNotificationsPageController()
    : d(std::make_unique<SoundsAndNotificationsPageControllerPrivate>())
{
    // Made before the page, whose constructor takes this controller's widget as its last section.
    d->liveNotifications = std::make_unique<live::NotificationWidgetController>();
    d->page = new SoundsAndNotificationsPage(d->liveNotifications->widget());
    for (const StoredSoundsSwitch& row : kStoredSoundsSwitches) {
        // Copies just the member pointer, which is what the lambda needs from the row. The
        // repository is looked up at the click, so one that appears after construction is still
        // used.
        const auto store = row.store;
        connect(d->page, row.signal, d.get(), [store](bool enabled) {
            if (auto* settings = soundsSettings())
                (settings->*store)(enabled);
        });
    }
    SoundsAndNotificationsPageControllerPrivate* p = d.get();
    connect(d->page, &SoundsAndNotificationsPage::muteMentionNotificationsChanged, p,
        [p](bool enabled) { p->muteMentionsChanged(enabled); });
}

SoundsAndNotificationsPageController::~SoundsAndNotificationsPageController()
{
    // The page goes first, taking the embedded live section with it, while the controller of that
    // section is still alive in the private part. If the page was already deleted, the pointer is
    // null and the delete does nothing.
    delete d->page.data();
}

QWidget* SoundsAndNotificationsPageController::page()
{
    return d->page;
}

// Shows the stored values again. The plain switches are set at once; the mute switch follows when
// its reply arrives. Nothing is written back, as the page's setters do not raise its click
// signals.
void SoundsAndNotificationsPageController::reload()
{
    auto* settings = soundsSettings();
    if (!d->page || !settings)
        return;
    for (const StoredSoundsSwitch& row : kStoredSoundsSwitches)
        (d->page->*row.show)((settings->*row.get)());
    // A plain pointer for the lambda. The page is also the subscriber, which ties the subscription
    // to the object the callback uses.
    SoundsAndNotificationsPage* page = d->page;
    settings->mentionsGlobalNotificationsMute()->subscribe(page, [page](duzi::base::Reply<unsigned int>* reply) {
        // No answer keeps what the switch shows.
        if (reply->hasValue())
            page->setMuteMentionNotifications(reply->value() != 0);
    });
}

} // namespace ui::settings
