/*
 * Builds the bundle of services through which a room session reaches the rest of the program.
 * Pointers from the service table are copied once, when the bundle is made. Most of the function
 * members instead look up the core at each call, so they follow the current user and settings, and
 * give a neutral value when the core or the needed part is missing. fromCore() only picks the
 * service table and leaves the rest to fromServices().
 */
#include "core/rooms/SessionServices.h"

#include "core/Core.h"
#include "core/helpers/WordHighlighter.h"
#include "core/rooms/OwnVideoPublishing.h"
#include "core/rooms/RoomBrowser.h"
#include "core/router/Router.h"
#include "core/session/MyUserInfo.h"
#include "domain/settings/SettingsRepository.h"
#include "duzi/base/Reply.h"

#include <QDebug>

namespace core::rooms {

SessionServices SessionServices::fromCore()
{
    // Without a core an empty service table is used, so a bundle is still built.
    static const Core::Services none;
    Core* core = Core::instance();
    return fromServices(core ? core->services() : none);
}

SessionServices SessionServices::fromServices(const Core::Services& services)
{
    SessionServices s;
    s.mediaGateway = services.mediaGateway;
    // These raw pointers stay owned by the service table's smart pointers, so the services must
    // outlive a session that uses them.
    s.userInfoQuery = services.userInfoQuery.get();
    s.blockedUsers = services.blockedUsers.get();
    s.webServices = services.webServices.get();
    s.systemMessagesFilter = services.roomSystemMessagesFilter.get();
    s.analytics = services.analytics;
    // Captures the manager given here instead of asking the core later, so it also works before
    // the core holds these services.
    s.videoViewers = [viewers = services.videoViewerManager.get()] { return viewers; };
    s.updateNotificationLevel = [](const Id& roomId, int level) {
        Core* c = Core::instance();
        return c && c->roomBrowser() && c->roomBrowser()->updateNotificationLevel(roomId, level);
    };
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
        return c && c->wordHighlighter() ? c->wordHighlighter()->highlight(text).word : QString();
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
    // Without a core or router the limit is 5.
    s.maxMentionsPerMessage = [] {
        Core* c = Core::instance();
        return c && c->router() ? c->router()->maxMentionsPerMessage() : 5;
    };
    // Gives a colour only when the router has coloured text switched on and the settings
    // repository exists.
    s.outgoingTextColor = []() -> std::optional<QColor> {
        Core* c = Core::instance();
        if (!c || !c->router() || !c->router()->coloredTextV1Enabled() || !c->applicationSettingsRepository())
            return std::nullopt;
        return c->applicationSettingsRepository()->myOutgoingTextColor();
    };
    s.roomMicTimerEnabled = [] {
        Core* c = Core::instance();
        return c && c->router() && c->router()->roomMicTimerEnabled();
    };
    // The fallback 0 counts as a free tier, so viewers of the own camera are then not named.
    s.ownServiceTier = [] {
        Core* c = Core::instance();
        return c && c->myUserInfo() ? c->myUserInfo()->serviceTier() : 0;
    };
    // The full name is needed: inside this struct the bare name would find the member being
    // assigned, not the free function.
    s.isPublishingVideoInRoom = [](const Id& roomId) { return core::rooms::isPublishingVideoInRoom(roomId); };
    // Returns before the outcome is known; joinWithPassword() goes on without waiting for it.
    s.storeRoomPassword = [](const Id& roomId, const QString& password) {
        Core* c = Core::instance();
        if (!c || !c->applicationSettingsRepository())
            return;
        auto* reply = c->applicationSettingsRepository()->setProtectedRoomPassword(roomId, password);
        if (!reply)
            return;
        // The outcome only: the password itself never reaches a log line.
        reply->subscribe(reply, [roomId](duzi::base::Reply<brevont::domain::SecretResult>* r) {
            // A failure is only logged. roomId is captured by value because the reply can arrive
            // after the caller's reference has gone.
            if (!r->value().ok())
                qWarning() << "The room password could not be stored, roomId:" << roomId
                           << "status:" << static_cast<int>(r->value().status);
        });
    };
    return s;
}

} // namespace core::rooms
