#pragma once

#include "core/audio/SessionEnvironment.h"
#include "core/youtube/YouTubeManagerTimings.h"

#include <QString>

#include <functional>
#include <memory>

namespace brevont::domain {
class MediaServerGateway;
} // namespace brevont::domain

namespace core::helpers {
class UserInfoQuery;
} // namespace core::helpers

namespace core::rooms {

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
    // The shared video's progress tick and clock.
    youtube::YouTubeManagerTimings youTubeTimings;

    static SessionServices fromCore();
};

} // namespace core::rooms
