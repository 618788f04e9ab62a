#pragma once

#include "core/rooms/Id.h"
#include "domain/UserId.h"
#include "ui/sliders/ListenerSources.h"

#include <QMap>
#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>

namespace brevont::domain {
class SettingsRepository;
class UserProfilePictureRepository;
} // namespace brevont::domain
namespace core::rooms {
class IInfo;
class RoomBrowser;
} // namespace core::rooms

namespace ui::sliders {

class Listener;
class Manager;

class ListenerPrivate : public QObject
{
    Q_OBJECT

public:
    ListenerPrivate(Listener* q, std::shared_ptr<Manager> manager);

    Listener* q;
    std::shared_ptr<Manager> manager;
    QMap<int, brevont::domain::UserId> comesOnlineSliders;
    QMap<int, brevont::domain::UserId> giftSliders;
    QMap<int, core::rooms::Id> favouriteRoomSliders;
    QMap<int, core::rooms::Id> wentLiveSliders;
    QMap<int, core::rooms::Id> quickJoinCodeSliders;

    QPointer<core::rooms::RoomBrowser> roomBrowser;
    bool roomBrowserGiven = false;
    RoomPictureSource* roomPictures = nullptr;
    QPointer<UserPictureSource> userPictures;
    // The locator's user picture repository as a picture source, while no source was given.
    std::unique_ptr<UserPictureSource> repositoryPictures;
    std::shared_ptr<brevont::domain::UserProfilePictureRepository> adaptedRepository;
    const brevont::domain::SettingsRepository* settings = nullptr;
    bool settingsGiven = false;
    int pictureWaitMs = 10000;

    core::rooms::RoomBrowser* browser() const;
    const brevont::domain::SettingsRepository* settingsRepository() const;
    QPixmap roomPicture(const core::rooms::Id& room) const;
    UserPictureSource* userPictureSource();
    // Hands `show` the user's picture (null without any source): at once, or once an update of it
    // under way ends, or after the wait at the latest.
    void withUserPicture(
        brevont::domain::UserId user, const QString& nickname, std::function<void(const QPixmap&)> show);

    void showQuickJoinCodeSlider(const core::rooms::Id& room, const QSharedPointer<core::rooms::IInfo>& info);
    void showGiftSlider(const ReceivedGiftPointer& gift);
    void showGiftSliderWithPicture(
        const ReceivedGiftPointer& gift, const QString& message, const QPixmap& picture);
    void showComesOnlineSlider(brevont::domain::UserId user, const QString& nickname, const QPixmap& picture);
    // Removes every slider whose id is a key of the map; leaves the map as it is.
    template <typename Map> void takeDown(const Map& map);
    void onAllNotificationsRemoved();
    void onNotificationEnded(int sliderId, bool activated);
};

} // namespace ui::sliders
