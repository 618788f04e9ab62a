#pragma once

#include "core/Core.h"
#include "core/audio/SessionEnvironment.h"
#include "core/rooms/Id.h"
#include "core/rooms/MicTimerController.h"
#include "core/youtube/YouTubeManagerTimings.h"

#include <QColor>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace brevont::domain {
class ChatHistoryGateway;
class MediaServerGateway;
class RoomAdminConsoleFactory;
} // namespace brevont::domain
namespace brevont::domain::analytics {
class Analytics;
} // namespace brevont::domain::analytics
namespace core {
class BlockedUsers;
} // namespace core

namespace core::helpers {
class UserInfoQuery;
} // namespace core::helpers
namespace core::video {
class VideoViewerManager;
} // namespace core::video
namespace core::web {
class WebServices;
} // namespace core::web

namespace core::rooms {

class Session;
class SystemMessagesFilter;

// What a room session takes from the rest of the program besides its constructor arguments.
// fromCore() reads the service locator; tests fill it with fakes.
struct SessionServices
{
    std::shared_ptr<brevont::domain::MediaServerGateway> mediaGateway;
    audio::SessionEnvironment audio;
    std::function<int()> ownUserId;
    // Looks up senders who are not members; not owned, may be null.
    helpers::UserInfoQuery* userInfoQuery = nullptr;
    // Whether the signed-in user administers the room (the directory knows).
    std::function<bool(int tableId)> isAdministeredRoom;
    // The join token of a private room; empty when none is known.
    std::function<QString(int privateId)> joinToken;
    // The user's choice to join public rooms with the speaker off.
    std::function<bool()> muteSpeakerOnRoomJoin;
    // The user's choice to join private rooms with the microphone closed.
    std::function<bool()> privateRoomsMuteMic;
    // The bootstrap switch for microphone time limits in rooms.
    std::function<bool()> roomMicTimerEnabled;
    // The signed-in user's service tier (0 and 1 are the free tiers).
    std::function<int()> ownServiceTier;
    // Whether the own camera is published into that room.
    std::function<bool(const Id&)> isPublishingVideoInRoom;
    // Remembers a protected room's password in the secret store; an empty one forgets it.
    std::function<void(const Id&, const QString&)> storeRoomPassword;
    // How long a refused password waits before the room asks again.
    int wrongPasswordDelayMs = 3000;
    // The clock of the early camera events' two seconds; tests drive their own.
    MicTimerClock clock = MicTimerClock::system();

    // The most mentions one message turns into markup.
    std::function<int()> maxMentionsPerMessage;
    // The colour of the user's own texts; none when coloured text is off.
    std::function<std::optional<QColor>()> outgoingTextColor;
    // Makes the admin console of a room joined as an admin; may be null (no console).
    std::shared_ptr<brevont::domain::RoomAdminConsoleFactory> adminConsoleFactory;
    // The chat-history service of one room, made once per session; without it the room's chat log
    // shows only what arrives live.
    std::function<std::shared_ptr<brevont::domain::ChatHistoryGateway>()> makeChatHistoryGateway;
    // Hands that service the history token of a join answer.
    std::function<void(brevont::domain::ChatHistoryGateway&, const QString& token)> setChatHistoryToken;
    // The web-service client for the mention search; not owned, may be null.
    web::WebServices* webServices = nullptr;
    // Not owned; null means nobody is blocked.
    BlockedUsers* blockedUsers = nullptr;
    // Which notices the user wants; not owned; null shows them all.
    SystemMessagesFilter* systemMessagesFilter = nullptr;

    // The first of the user's highlight words in a text, else empty.
    std::function<QString(const QString& text)> highlightedWord;
    // How long a gift between two users highlights their messages, in seconds.
    std::function<int()> giftHighlightSeconds;
    // The private room a join token names, when the directory knows the token.
    std::function<std::optional<int>(const QString& joinToken)> privateIdForToken;
    // The webcams being watched, read when the session is made: the members' viewed marks follow
    // it. Not owned; may be unset or give null.
    std::function<video::VideoViewerManager*()> videoViewers;
    // Usage events; may be null (nothing reported).
    std::shared_ptr<brevont::domain::analytics::Analytics> analytics;
    // Sends a followed room's notification level through the room directory; false when it could
    // not be sent.
    std::function<bool(const Id&, int level)> updateNotificationLevel;
    // The shared video's progress tick and clock.
    youtube::YouTubeManagerTimings youTubeTimings;

    static SessionServices fromCore();
    // As fromCore(), with the services given before the locator holds them: start-up makes the
    // room manager among the services it publishes.
    static SessionServices fromServices(const Core::Services& services);
};

} // namespace core::rooms
