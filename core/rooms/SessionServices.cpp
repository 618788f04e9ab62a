#include "core/rooms/SessionServices.h"

#include "core/Core.h"
#include "core/helpers/WordHighlighter.h"
#include "core/session/MyUserInfo.h"
#include "domain/settings/SettingsRepository.h"

namespace core::rooms {

SessionServices SessionServices::fromCore()
{
    SessionServices s;
    Core* core = Core::instance();
    if (core) {
        s.mediaGateway = core->mediaGateway();
        s.userInfoQuery = core->userInfoQuery();
        s.blockedUsers = core->blockedUsers();
        s.webServices = core->webServices();
        s.systemMessagesFilter = core->roomSystemMessagesFilter();
    }
    s.audio = audio::SessionEnvironment::fromCore();
    s.ownUserId = [] {
        Core* c = Core::instance();
        return c && c->myUserInfo() ? c->myUserInfo()->uid() : 0;
    };
    // The room directory answers these once it exists; until then no room counts as administered
    // and no private room has a token.
    s.isAdministeredRoom = [](int) { return false; };
    s.joinToken = [](int) { return QString(); };
    // The history service lives in the data layer: start-up supplies makeChatHistoryGateway.
    s.giftHighlightSeconds = [] {
        Core* c = Core::instance();
        return c && c->myUserInfo() ? c->myUserInfo()->giftHighlightSeconds() : 0;
    };
    s.highlightedWord = [](const QString& text) {
        Core* c = Core::instance();
        return c && c->wordHighlighter() ? c->wordHighlighter()->find(text).word : QString();
    };
    // No token lookup until the room directory keeps the join tokens.
    s.privateIdForToken = [](const QString&) { return std::optional<int>(); };
    s.muteSpeakerOnRoomJoin = [] {
        Core* c = Core::instance();
        return c && c->applicationSettingsRepository()
            && c->applicationSettingsRepository()->muteSpeakerOnRoomJoinEnabled();
    };
    s.privateRoomsMuteMic = [] {
        Core* c = Core::instance();
        return c && c->applicationSettingsRepository()
            && c->applicationSettingsRepository()->privateRoomsMuteMic();
    };
    return s;
}

} // namespace core::rooms
