/*
 * Builds the service bundle the room manager starts with: the defaults drawn from the core
 * services, then the data layer's admin console and chat history, then lookups between private
 * rooms and their join tokens. The lookups hold the token store weakly and ask it at each call.
 */
#include "app/RoomServices.h"

#include "core/rooms/RoomBrowser.h"
#include "data/chathistory/ChatHistoryGatewayImpl.h"
#include "data/rooms/RoomAdminConsoleFactoryImpl.h"
#include "domain/rooms/RoomJoinTokenRepository.h"

core::rooms::ManagerServices startupRoomServices(
    const core::Core::Services& services, std::shared_ptr<brevont::domain::ServerGateway> gateway)
{
    // Not from the locator: it is still empty while start-up makes the room manager.
    core::rooms::ManagerServices rooms = core::rooms::ManagerServices::fromServices(services);
    rooms.session.adminConsoleFactory
        = std::make_shared<brevont::data::RoomAdminConsoleFactoryImpl>(gateway, services.userInfoQuery);
    // Captures a bare pointer, so the web client must outlive each use of this function.
    rooms.session.makeChatHistoryGateway = [web = services.webServices.get()] {
        return std::make_shared<brevont::data::ChatHistoryGatewayImpl>(web);
    };
    // The cast relies on makeChatHistoryGateway above making this same type; change the two
    // together.
    rooms.session.setChatHistoryToken
        = [](brevont::domain::ChatHistoryGateway& history, const QString& token) {
              static_cast<brevont::data::ChatHistoryGatewayImpl&>(history).setToken(token);
          };
    // Without a room browser or its token store, both token functions stay as fromServices() left
    // them.
    if (services.roomBrowser) {
        if (auto tokens = services.roomBrowser->joinTokenRepository()) {
            rooms.session.joinToken = privateRoomJoinTokens(tokens);
            // The room browser owns the store; a session only looks into it while it exists.
            const std::weak_ptr<brevont::domain::RoomJoinTokenRepository> weak = tokens;
            rooms.session.privateIdForToken = [weak](const QString& token) {
                const auto store = weak.lock();
                return token.isEmpty() || !store ? std::optional<int>() : store->privateIdFor(token);
            };
        }
    }
    return rooms;
}

std::function<QString(int)> privateRoomJoinTokens(
    std::weak_ptr<brevont::domain::RoomJoinTokenRepository> tokens)
{
    // Locks at each call, so a token learnt after start-up is found too.
    return [tokens = std::move(tokens)](int privateId) {
        const auto store = tokens.lock();
        return store ? store->tokenFor(privateId).value_or(QString()) : QString();
    };
}
