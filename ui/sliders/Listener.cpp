/*
 * Turns events into sliders in three stages: an entry method checks that a manager and the needed
 * service exist, a lookup fetches room information, an animation or a picture, and a helper shows
 * the slider. The id from the manager is then stored in a map for that kind of slider, with the
 * user or room as value. When a slider ends, its id is dropped from the maps, and a clicked
 * comes-online slider also asks to open the conversation. Lookups may finish much later, so their
 * callbacks hang on the private object and carry copies of what they need.
 */
#include "ui/sliders/Listener.h"
#include "ui/sliders/Listener_p.h"

#include "core/Core.h"
#include "core/events/Bus.h"
#include "core/events/ShowQuickJoinRoomCodeSliderEvent.h"
#include "core/live/Manager.h"
#include "core/managers/ZulManager.h"
#include "core/rooms/IInfo.h"
#include "core/rooms/RoomBrowser.h"
#include "diduda/animation/Animation.h"
#include "domain/ProfilePictureRepositories.h"
#include "domain/settings/SettingsRepository.h"
#include "duzi/display/DisplayScale.h"
#include "duzi/display/Pixmaps.h"
#include "duzi/utils/TextUtils.h"
#include "ui/sliders/Manager.h"

#include <QCoreApplication>
#include <QPointer>
#include <QSet>
#include <QTimer>

#include <memory>

namespace ui::sliders {

namespace {

QSize sliderPictureSize()
{
    return dpiScaledSize(QSize(44, 44));
}

// The user picture repository as the listener's picture source: a picture handed out while its
// download runs is under way until the repository says the download changed or ended it.
class RepositoryUserPictureSource final : public UserPictureSource
{
public:
    // Takes the repository as a shared pointer and keeps it, so the repository lives at least as
    // long as this adapter and its two connections.
    explicit RepositoryUserPictureSource(
        std::shared_ptr<brevont::domain::UserProfilePictureRepository> pictures)
        : repository(std::move(pictures))
    {
        using Repository = brevont::domain::UserProfilePictureRepository;
        connect(
            repository.get(), &Repository::profilePictureChanged, this, [this](brevont::domain::UserId user) {
                // The mark goes before the signal is passed on, so a receiver that calls
                // isUpdating from its handler already gets false.
                loading.remove(user);
                emit profilePictureChanged(user);
            });
        connect(repository.get(), &Repository::profilePictureUpdateAborted, this,
            [this](brevont::domain::UserId user) {
                loading.remove(user);
                emit profilePictureUpdateAborted(user);
            });
    }

    // Refreshes the loading mark on each request as well as returning the picture. A user whose
    // picture comes back with isLoading set is marked, and a later request that comes back
    // finished clears the mark even if no signal came.
    QPixmap profilePicture(brevont::domain::UserId user, const QString& nickname, const QSize& size) override
    {
        const brevont::domain::ProfilePicture picture = repository->profilePicture(user, nickname, size);
        if (picture.isLoading)
            loading.insert(user);
        else
            loading.remove(user);
        return picture.pixmap;
    }

    // Tells about requests made through this adapter; a user whose picture was not asked for here
    // counts as not updating.
    bool isUpdating(brevont::domain::UserId user) const override { return loading.contains(user); }

private:
    std::shared_ptr<brevont::domain::UserProfilePictureRepository> repository;
    QSet<brevont::domain::UserId> loading;
};

} // namespace

ListenerPrivate::ListenerPrivate(Listener* q, std::shared_ptr<Manager> sliderManager)
    : QObject(nullptr)
    , q(q)
    , manager(std::move(sliderManager))
{
}

core::rooms::RoomBrowser* ListenerPrivate::browser() const
{
    // The flag separates "nothing was set" from "null was set". After setRoomBrowser(nullptr) the
    // answer is null and the locator is not asked. The pointer is a QPointer, so a given browser
    // that has been deleted also reads as null here.
    if (roomBrowserGiven)
        return roomBrowser;
    const core::Core* locator = core::Core::instance();
    return locator ? locator->roomBrowser() : nullptr;
}

const brevont::domain::SettingsRepository* ListenerPrivate::settingsRepository() const
{
    // Works like the room browser's flag: a null that was set on purpose stays null, and callers
    // treat missing settings as "notification on".
    if (settingsGiven)
        return settings;
    const core::Core* locator = core::Core::instance();
    return locator ? locator->applicationSettingsRepository() : nullptr;
}

// A source that was set has the last word: if it returns a null picture, the repository is not
// tried. The null picture is returned without masking, and the slider is then shown without a room
// picture.
QPixmap ListenerPrivate::roomPicture(const core::rooms::Id& room) const
{
    QPixmap picture;
    if (roomPictures) {
        picture = roomPictures->profilePicture(room, sliderPictureSize());
    } else if (const core::Core* locator = core::Core::instance()) {
        // Without a source of its own: the rooms' picture repository.
        if (const auto repository = locator->roomProfilePictureRepository())
            picture = repository->profilePicture(room, sliderPictureSize()).pixmap;
    }
    return picture.isNull() ? picture : squareMaskedPixmap(picture);
}

// Copying the code of a room that still has such a slider replaces that slider. The map is keyed
// by slider id, so the room has to be searched for among the values.
void ListenerPrivate::showQuickJoinCodeSlider(
    const core::rooms::Id& room, const QSharedPointer<core::rooms::IInfo>& info)
{
    for (auto it = quickJoinCodeSliders.begin(); it != quickJoinCodeSliders.end();) {
        if (it.value() == room) {
            manager->removeNotification(it.key());
            it = quickJoinCodeSliders.erase(it);
        } else {
            ++it;
        }
    }
    // Null room information still gives a slider, with an empty title.
    const int id = manager->showNotification(info ? info->name() : QString(),
        QCoreApplication::translate("General", "Quick join code copied to your clipboard"), roomPicture(room),
        QPixmap());
    quickJoinCodeSliders.insert(id, room);
}

// The sender's picture goes left, cut to a circle, and the gift's own picture goes right as the
// large one. The title stays empty because the message already names the sender.
void ListenerPrivate::showGiftSliderWithPicture(
    const ReceivedGiftPointer& gift, const QString& message, const QPixmap& picture)
{
    const int id = manager->showNotification(
        QString(), message, picture.isNull() ? picture : circularPixmap(picture), QPixmap(gift->picture));
    giftSliders.insert(id, gift->senderId);
}

UserPictureSource* ListenerPrivate::userPictureSource()
{
    if (userPictures)
        return userPictures;
    const core::Core* locator = core::Core::instance();
    std::shared_ptr<brevont::domain::UserProfilePictureRepository> repository
        = locator ? locator->userProfilePictureRepository() : nullptr;
    // The adapter is kept between calls because its loading marks must outlast a single request.
    // It is rebuilt when the locator hands out another repository, and dropped when there is none
    // any more; the marks start empty again in both cases.
    if (repository != adaptedRepository) {
        repositoryPictures = repository ? std::make_unique<RepositoryUserPictureSource>(repository) : nullptr;
        adaptedRepository = std::move(repository);
    }
    return repositoryPictures.get();
}

// Calls `show` either before returning or later from a signal or the timer, so callers must not
// count on the slider existing when this returns. What `show` captures has to stay valid for the
// whole wait.
void ListenerPrivate::withUserPicture(
    brevont::domain::UserId user, const QString& nickname, std::function<void(const QPixmap&)> show)
{
    UserPictureSource* pictures = userPictureSource();
    if (!pictures) {
        show(QPixmap());
        return;
    }
    // This request must come before isUpdating: with the repository adapter it is what sets or
    // clears the loading mark, so asking first would give the answer of an earlier request. The
    // picture is also kept as the fallback for an aborted update or a time-out.
    const QPixmap before = pictures->profilePicture(user, nickname, sliderPictureSize());
    if (!pictures->isUpdating(user)) {
        show(before);
        return;
    }
    // Waits for the user's new picture; the first answer for the user shows the slider.
    auto* context = new QObject(this);
    // The flag is shared because the lambda below is copied into three handlers. deleteLater acts
    // only once control is back in the event loop, so a second signal can still arrive before
    // that; the flag keeps it from showing a second slider.
    auto done = std::make_shared<bool>(false);
    auto shownOnce = [show = std::move(show), context, done](const QPixmap& picture) {
        if (*done)
            return;
        *done = true;
        show(picture);
        // Its deletion detaches both steps and the time-out.
        context->deleteLater();
    };
    // The source may be destroyed during the wait. Its signals then stop, and the time-out shows
    // the slider with the earlier picture.
    QPointer<UserPictureSource> source(pictures);
    connect(pictures, &UserPictureSource::profilePictureChanged, context,
        [source, user, nickname, shownOnce](brevont::domain::UserId changed) {
            if (changed != user || !source)
                return;
            // Fetches the picture again, since the signal carries just the user id and `before`
            // dates from ahead of the update.
            shownOnce(source->profilePicture(user, nickname, sliderPictureSize()));
        });
    connect(pictures, &UserPictureSource::profilePictureUpdateAborted, context,
        [user, before, shownOnce](brevont::domain::UserId aborted) {
            if (aborted == user)
                shownOnce(before);
        });
    // A picture that never finishes updating still lets its slider show.
    QTimer::singleShot(pictureWaitMs, context, [before, shownOnce] { shownOnce(before); });
}

// Builds the message first and then waits for the sender's picture. The callback holds the shared
// gift pointer, which keeps the gift alive until the slider is shown.
void ListenerPrivate::showGiftSlider(const ReceivedGiftPointer& gift)
{
    if (!gift)
        return;
    // Both values go into one arg call, which replaces the two markers in a single pass. With
    // chained calls, a nickname reading "A%2B" and a gift "Rose" would give "ARoseB sent you a
    // Rose!".
    const QString message
        = QCoreApplication::translate("Sliders", "%1 sent you a %2!")
              .arg(duzi::utils::displayedText(gift->senderNickname), duzi::utils::displayedText(gift->name));
    withUserPicture(gift->senderId, gift->senderNickname,
        [this, gift, message](const QPixmap& picture) { showGiftSliderWithPicture(gift, message, picture); });
}

void ListenerPrivate::showComesOnlineSlider(
    brevont::domain::UserId user, const QString& nickname, const QPixmap& picture)
{
    const int id
        = manager->showNotification(nickname, QCoreApplication::translate("Sliders", "is now online"),
            picture.isNull() ? picture : circularPixmap(picture), QPixmap());
    comesOnlineSliders.insert(id, user);
}

template <typename Map> void ListenerPrivate::takeDown(const Map& map)
{
    // Keys first: a removal may change the map meanwhile.
    const QList<int> ids = map.keys();
    for (int id : ids)
        manager->removeNotification(id);
}

// The manager signals this after its own removeAll, so the removals here ask once more for ids it
// was just told to drop. Clearing the maps leaves a later ending signal for such an id with
// nothing to find.
void ListenerPrivate::onAllNotificationsRemoved()
{
    takeDown(giftSliders);
    giftSliders.clear();
    takeDown(comesOnlineSliders);
    comesOnlineSliders.clear();
    takeDown(favouriteRoomSliders);
    favouriteRoomSliders.clear();
    takeDown(wentLiveSliders);
    wentLiveSliders.clear();
    takeDown(quickJoinCodeSliders);
    quickJoinCodeSliders.clear();
}

// An id does not tell its kind, so it is tried in all five maps; removing a missing key from a
// QMap does nothing. If id 5 belongs to user 42 in comesOnlineSliders, a click emits
// openImRequested(42), while a dismissal just forgets the id.
void ListenerPrivate::onNotificationEnded(int sliderId, bool activated)
{
    const auto online = comesOnlineSliders.find(sliderId);
    if (online != comesOnlineSliders.end()) {
        // The user is copied out first because erasing invalidates the iterator, and the entry is
        // gone before receivers of the signal run.
        const brevont::domain::UserId user = online.value();
        comesOnlineSliders.erase(online);
        if (activated)
            emit q->openImRequested(user);
    }
    giftSliders.remove(sliderId);
    favouriteRoomSliders.remove(sliderId);
    wentLiveSliders.remove(sliderId);
    quickJoinCodeSliders.remove(sliderId);
}

// A null manager is accepted: nothing is connected, and the entry methods return without showing
// anything. The connections use the private object as context, so they end when it is destroyed.
Listener::Listener(std::shared_ptr<Manager> manager)
    : d(std::make_unique<ListenerPrivate>(this, std::move(manager)))
{
    if (d->manager) {
        connect(d->manager.get(), &Manager::allNotificationsRemoved, d.get(),
            [this] { d->onAllNotificationsRemoved(); });
        connect(d->manager.get(), &Manager::notificationActivated, d.get(),
            [this](int id, bool activated) { d->onNotificationEnded(id, activated); });
    }
    if (core::events::Bus::isInitialized())
        core::events::Bus::subscribe(this);
}

// Leaves the bus while the private part still exists. Destroying that part afterwards also deletes
// the contexts of waiting pictures, which are its children, so no pending slider calls back into a
// destroyed listener.
Listener::~Listener()
{
    if (core::events::Bus::isInitialized())
        core::events::Bus::unsubscribe(this);
}

void Listener::customEvent(QEvent* event)
{
    // The type check is what makes the static_cast valid; events of other types are ignored.
    if (event->type() == core::events::ShowQuickJoinRoomCodeSliderEvent::kType)
        quickJoinCodeCopied(static_cast<core::events::ShowQuickJoinRoomCodeSliderEvent*>(event)->roomId());
}

void Listener::setRoomBrowser(core::rooms::RoomBrowser* browser)
{
    d->roomBrowser = browser;
    d->roomBrowserGiven = true;
}

// Null brings back the locator's repository. The source is held as a plain pointer, so it must
// outlive its use here or be reset first.
void Listener::setRoomPictureSource(RoomPictureSource* source)
{
    d->roomPictures = source;
}

// Null means "use the locator" here, unlike for the room browser and the settings. A source that
// gets deleted has the same effect, because it is held in a QPointer.
void Listener::setUserPictureSource(UserPictureSource* source)
{
    d->userPictures = source;
}

void Listener::setSettingsRepository(const brevont::domain::SettingsRepository* settings)
{
    d->settings = settings;
    d->settingsGiven = true;
}

// Connections add up: calling this again with the same service makes its events arrive once more
// per call.
void Listener::watch(
    core::live::Manager* live, core::rooms::RoomBrowser* rooms, core::managers::ZulManager* zuls)
{
    if (live) {
        connect(live, &core::live::Manager::followingUserWentLive, d.get(),
            [this](int, const QString& nickname, const core::rooms::Id& room, const QString& groupName) {
                followingUserWentLive(nickname, room, groupName);
            });
    }
    if (rooms) {
        connect(rooms, &core::rooms::RoomBrowser::favoriteRoomOpened, d.get(),
            [this](const QSharedPointer<core::rooms::IInfo>& info) {
                // The null picture makes favouriteRoomOpened look up the room's own.
                if (info)
                    favouriteRoomOpened(info->id(), info->name(), QPixmap());
            });
    }
    if (zuls) {
        QPointer<core::managers::ZulManager> manager(zuls);
        connect(zuls, &core::managers::ZulManager::buddyStatusChanged, d.get(),
            [this, manager](int userId, globals::ZulStatus oldStatus, globals::ZulStatus newStatus) {
                // The contacts' starting states at sign-in are no one coming online.
                if (!manager || manager->receivesSignInStates())
                    return;
                // Just the step from Offline to Online counts; any other pair of states shows
                // nothing.
                if (oldStatus != globals::ZulStatus::Offline || newStatus != globals::ZulStatus::Online)
                    return;
                const brevont::domain::SettingsRepository* settings = d->settingsRepository();
                const QSharedPointer<core::IZul> zul = manager->findZul(userId);
                if (!zul || (settings && !settings->notificationZulComesOnline()))
                    return;
                // The picture name of the same state is applied right after this signal.
                const QString nickname = zul->nickname();
                // The nickname is captured by value, so the contact itself is not needed when the
                // call runs. The setting is checked again in zulComesOnline, as this runs on a
                // later turn of the event loop.
                QTimer::singleShot(
                    0, d.get(), [this, userId, nickname] { zulComesOnline(userId, nickname, QPixmap()); });
            });
    }
}

// The slider waits for the room's information; a failed or empty reply shows none.
void Listener::quickJoinCodeCopied(const core::rooms::Id& room)
{
    core::rooms::RoomBrowser* browser = d->browser();
    if (!browser || !d->manager)
        return;
    browser->roomInfos({ room })->subscribe(
        d.get(), [this, room](core::rooms::RoomBrowser::InfosReply* reply) {
            if (!reply->hasValue() || reply->value().isEmpty())
                return;
            d->showQuickJoinCodeSlider(room, reply->value().first());
        });
}

void Listener::followingUserWentLive(
    const QString& nickname, const core::rooms::Id& room, const QString& groupName)
{
    core::rooms::RoomBrowser* browser = d->browser();
    if (!browser || !d->manager)
        return;
    browser->roomInfos({ room })->subscribe(
        d.get(), [this, nickname, groupName](core::rooms::RoomBrowser::InfosReply* reply) {
            if (!reply->hasValue() || reply->value().isEmpty())
                return;
            // The list may hold a null entry. Unlike the quick join slider, this one is then left
            // out.
            const QSharedPointer<core::rooms::IInfo> info = reply->value().first();
            if (!info)
                return;
            const int id = d->manager->showNotification(QCoreApplication::translate("Sliders", "%1 is LIVE")
                                                            .arg(duzi::utils::displayedText(nickname)),
                QCoreApplication::translate("Sliders", "In %1").arg(duzi::utils::displayedText(groupName)),
                d->roomPicture(info->id()), QPixmap());
            d->wentLiveSliders.insert(id, info->id());
        });
}

// The slider appears after the animation reply has come. A failed reply shows no slider, while a
// successful one with a null or empty animation does, using the picture the gift already had.
void Listener::giftReceived(const ReceivedGiftPointer& gift, AnimationReply* animation, const QSize& size)
{
    if (!animation)
        return;
    if (!gift || !d->manager) {
        animation->subscribe(d.get(), [](AnimationReply*) {});
        return;
    }
    animation->subscribe(d.get(), [this, gift, size](AnimationReply* reply) {
        if (!reply->hasValue())
            return;
        const std::shared_ptr<diduda::animation::Animation> frames = reply->value();
        // An animation without frames leaves the gift its own picture; the slider still shows.
        const int count = frames ? frames->frameCount() : 0;
        // Takes the middle frame as a still picture, counting from zero: 9 frames give index 4,
        // and a single frame gives index 0. It is written into the shared gift, so other holders
        // of the pointer see it too.
        if (count > 0)
            gift->picture = frames->frame(count / 2, size);
        d->showGiftSlider(gift);
    });
}

void Listener::zulComesOnline(brevont::domain::UserId user, const QString& nickname, const QPixmap& picture)
{
    const brevont::domain::SettingsRepository* settings = d->settingsRepository();
    // Missing settings count as "on"; just an existing repository with the notification switched
    // off suppresses the slider.
    if (!d->manager || (settings && !settings->notificationZulComesOnline()))
        return;
    if (!picture.isNull()) {
        d->showComesOnlineSlider(user, nickname, picture);
        return;
    }
    d->withUserPicture(user, nickname,
        [this, user, nickname](const QPixmap& shown) { d->showComesOnlineSlider(user, nickname, shown); });
}

void Listener::favouriteRoomOpened(const core::rooms::Id& room, const QString& name, const QPixmap& picture)
{
    if (!d->manager)
        return;
    // roomPicture already returns a masked picture, so the mask is applied here just to a picture
    // that was passed in.
    const int id = d->manager->showNotification(name,
        QCoreApplication::translate("Sliders", "A room you follow is open"),
        picture.isNull() ? d->roomPicture(room) : squareMaskedPixmap(picture), QPixmap());
    d->favouriteRoomSliders.insert(id, room);
}

void Listener::setPictureWaitMs(int ms)
{
    // Applies to waits that start from now on; timers already running keep their old length.
    d->pictureWaitMs = ms;
}

ListenerPrivate* Listener::privatePart() const
{
    return d.get();
}

} // namespace ui::sliders
