#pragma once

#include "core/youtube/YouTubeManagerTimings.h"

#include <QObject>
#include <QString>

#include <memory>

namespace brevont::domain {
class ServerGateway;
struct YouTubeVideo;
} // namespace brevont::domain

namespace core::rooms {
class Session;
} // namespace core::rooms

namespace core::youtube {

class IYoutubePlayerController;
class IYoutubePlaylistController;
class YouTubeManagerPrivate;

// The room's shared video on this client: applies the server's control records to the room's
// web player one command at a time, follows what the player reports, relays an admin's own
// actions and playlist commands to the server, and keeps the playlist view current.
class YouTubeManager : public QObject
{
    Q_OBJECT

public:
    // The own user id comes from the signed-in user's information.
    YouTubeManager(rooms::Session* session, std::shared_ptr<brevont::domain::ServerGateway> gateway);
    YouTubeManager(rooms::Session* session, std::shared_ptr<brevont::domain::ServerGateway> gateway,
        int ownUserId, YouTubeManagerTimings timings = {});
    ~YouTubeManager() override;

    // Called by the room session.
    void enableYouTubeMode();
    void disableYouTubeMode();
    void applyControlData(const brevont::domain::YouTubeVideo& video, bool selected);
    void stopPlayer(bool clearVideo);
    void resumeAfterReconnect();
    void onRoomSelected();
    void restorePlayback();
    void onRoomDeselected();
    void setPlayerMuted(bool muted);

    // Called by the user interface.
    void setPlayerController(IYoutubePlayerController* player);
    void setPlaylistController(IYoutubePlaylistController* playlist);
    void showPlaylist();

    // YouTube mode is on in this client.
    bool isModeEnabled() const;

signals:
    void videoStarted(int uid, QString title);
    void videoStopped(int uid, QString title);
    void playerInitialized();
    void playerDeinitialized();

protected:
    void customEvent(QEvent* event) override;

private:
    friend class YouTubeManagerPrivate;
    std::unique_ptr<YouTubeManagerPrivate> d;
};

} // namespace core::youtube
