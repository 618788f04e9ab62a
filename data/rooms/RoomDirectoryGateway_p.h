/*
 * Groups the shared objects that RoomDirectoryGateway keeps behind its d pointer, so that its
 * public header gets by with forward declarations.
 */
#pragma once

#include "data/rooms/RoomDirectoryGateway.h"

class QNetworkAccessManager;

namespace brevont::data {

class RoomDirectoryGatewayPrivate
{
public:
    std::shared_ptr<core::Router> router;
    std::shared_ptr<domain::ServerGateway> serverGateway;
    std::shared_ptr<QNetworkAccessManager> networkAccessManager;
    std::shared_ptr<core::web::WebServices> webServices;
};

} // namespace brevont::data
