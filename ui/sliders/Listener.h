#pragma once

#include "ui/sliders/ListenerSources.h"

#include <QObject>

#include <memory>

namespace brevont::domain {
class SettingsRepository;
} // namespace brevont::domain
namespace core::live {
class Manager;
} // namespace core::live
namespace core::managers {
class ZulManager;
} // namespace core::managers
namespace core::rooms {
class RoomBrowser;
} // namespace core::rooms

namespace ui::sliders {

class Manager;
class ListenerPrivate;

// Turns events of the core into sliders, looking up what a slider needs first (a room's
// information, a gift's animation, the sender's picture), and remembers the sliders it showed so
// that it can take them down.
class Listener : public QObject
{
    Q_OBJECT

public:
    explicit Listener(std::shared_ptr<Manager> manager);
    ~Listener() override;

    // The services the lookups go to; by default the locator's room directory, room and user
    // pictures and settings.
    void setRoomBrowser(core::rooms::RoomBrowser* browser);
    void setRoomPictureSource(RoomPictureSource* source);
    void setUserPictureSource(UserPictureSource* source);
    void setSettingsRepository(const brevont::domain::SettingsRepository* settings);

    // From now on a followee going live, a followed room opening and a zul coming online come up as
    // sliders; any may be null.
    void watch(core::live::Manager* live, core::rooms::RoomBrowser* rooms, core::managers::ZulManager* zuls);

    // A quick join code of the room was copied (application event 2013).
    void quickJoinCodeCopied(const core::rooms::Id& room);
    // A followed user went live in a room of a group.
    void followingUserWentLive(
        const QString& nickname, const core::rooms::Id& room, const QString& groupName);
    // A gift to the user arrived; the reply brings its animation, asked at `size` device pixels.
    void giftReceived(const ReceivedGiftPointer& gift, AnimationReply* animation, const QSize& size);
    // A zul came online (shown while that notification is on); a click asks to open the conversation.
    // Without a picture the zul's own is looked up, waiting for it as a gift's sender's.
    void zulComesOnline(brevont::domain::UserId user, const QString& nickname, const QPixmap& picture);
    // A followed room opened.
    void favouriteRoomOpened(const core::rooms::Id& room, const QString& name, const QPixmap& picture);

    // How long a gift or comes-online slider waits for the user's new picture before it shows the
    // one it has.
    void setPictureWaitMs(int ms);

    ListenerPrivate* privatePart() const;

signals:
    void openImRequested(int userId);

protected:
    // The event bus's copied quick join code (2013).
    void customEvent(QEvent* event) override;

private:
    std::unique_ptr<ListenerPrivate> d;
};

} // namespace ui::sliders
