/*
 * Holds the state and declares the steps behind YouTubeManager, which owns one instance through a
 * unique_ptr, so code that includes just the public header does not depend on these members.
 * Server records come in as YouTubeVideo values, while the relaying and sending methods take
 * PlaybackState. The controllers, the session and the gateway are held in three different ways, so
 * each has its own lifetime rule.
 */
#pragma once

#include "core/youtube/YouTubeManager.h"

#include "core/youtube/IYoutubePlayerController.h"
#include "core/youtube/IYoutubePlaylistController.h"
#include "core/youtube/PlaybackState.h"
#include "domain/gateway/RoomFeatureRecords.h"

#include <QList>
#include <QPointer>
#include <QStringList>
#include <QTimer>

#include <optional>

namespace core::youtube {

class YouTubeManagerPrivate : public QObject
{
public:
    // Members are initialized in the order of their declaration below, not of these parameters:
    // gateway and timings come last, so no earlier member's initializer may read them.
    YouTubeManagerPrivate(YouTubeManager* q, rooms::Session* session,
        std::shared_ptr<brevont::domain::ServerGateway> gateway, int ownUserId,
        YouTubeManagerTimings timings);
    ~YouTubeManagerPrivate() override;

    bool isControllingAdmin() const;
    void apply(const brevont::domain::YouTubeVideo& v, bool resumed);
    void startFrom(const brevont::domain::YouTubeVideo& v);
    void changeVideo(const brevont::domain::YouTubeVideo& v, bool resumed);
    void update(const brevont::domain::YouTubeVideo& v, bool resumed);
    void restart(const brevont::domain::YouTubeVideo& v, bool resumed);
    void storeResumeCopy(const brevont::domain::YouTubeVideo& v, double position);
    void stopForEmptyVideo(const brevont::domain::YouTubeVideo& v, bool stopped);
    void stopPlayback(int uid, bool stopped);
    void onStateReported(const QString& videoId, const QString& text, double position);
    void relay(const PlaybackState& rec, int reportedState);
    void initializePlayer(const QString& videoId, const QVariant& position, bool paused);
    void sendInitialization(const QString& videoId, const QVariant& position, bool paused);
    void sendOrQueue(const PlaybackState& rec);
    void send(const PlaybackState& rec);
    void requestFeaturedMode(brevont::domain::FeaturedMode mode);
    void onTitle(const QString& title);
    void onDuration(const QString& videoId, double duration);
    void onProgressTick();
    void askPosition();
    void askVolume();
    void store(const brevont::domain::YouTubeVideo& v);
    void applyStored();
    // Returns a copy, not a pointer or an optional, so a missing match can show only in the value
    // itself.
    PendingEcho findEcho(const brevont::domain::YouTubeVideo& v) const;
    void removeEcho(const PendingEcho& echo);
    void addRecentVideo(const PlaybackState& video);
    void addSearchTerm(const QString& term);
    void announceStart(int uid);
    void refreshReadySeen();
    void connectPlaylist(IYoutubePlaylistController* playlist);
    qint64 nowMs() const;

    YouTubeManager* q;
    // Turns null by itself when the controller is destroyed, so test it before each use.
    QPointer<IYoutubePlayerController> player;
    QPointer<IYoutubePlaylistController> playlist;
    // A plain pointer: unlike the controllers above, it does not turn null when the session is
    // destroyed.
    rooms::Session* session;
    int ownUserId;
    PlaybackState current;
    QList<PendingEcho> pendingEchoes;
    bool suppressRelay = false;
    bool modeEnabled = false;
    PlaybackState pendingControl;
    int startedByUid = -1;
    QTimer progressTimer;
    bool playerInitRequested = false;
    bool readySeen = false;
    bool active = false;
    bool stopRequested = false;
    bool resumeAfterReconnect = false;
    int stateBeforeStop = PlayerNone;
    bool muted = false;
    int volumeLevel = -1;
    // Empty is distinct from a default record; the 0 in lastControlStoredAt does not make that
    // distinction.
    std::optional<brevont::domain::YouTubeVideo> lastControl;
    qint64 lastControlStoredAt = 0;
    QList<PlaybackState> recentVideos;
    QStringList searchTerms;
    std::shared_ptr<brevont::domain::ServerGateway> gateway;
    // Its monotonicMs may be null, and calling an empty std::function throws, so test it first.
    YouTubeManagerTimings timings;
};

} // namespace core::youtube
