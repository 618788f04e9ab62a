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
    rooms.session.makeChatHistoryGateway = [web = services.webServices.get()] {
        return std::make_shared<brevont::data::ChatHistoryGatewayImpl>(web);
    };
    rooms.session.setChatHistoryToken
        = [](brevont::domain::ChatHistoryGateway& history, const QString& token) {
              static_cast<brevont::data::ChatHistoryGatewayImpl&>(history).setToken(token);
          };
    if (services.roomBrowser) {
        if (auto tokens = services.roomBrowser->joinTokenRepository()) {
            rooms.session.joinToken = privateRoomJoinTokens(tokens);
            rooms.session.privateIdForToken = [tokens](const QString& token) {
                return token.isEmpty() ? std::optional<int>() : tokens->privateIdFor(token);
            };
        }
    }
    return rooms;
}

std::function<QString(int)> privateRoomJoinTokens(std::shared_ptr<brevont::domain::RoomJoinTokenRepository> tokens)
{
    return [tokens = std::move(tokens)](int privateId) {
        return tokens ? tokens->tokenFor(privateId).value_or(QString()) : QString();
    };
}
