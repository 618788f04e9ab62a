#pragma once

#include <QMetaType>
#include <QString>

#include <optional>

namespace core::web {

// The service's verdict on the name of a new private room; valid unless the service refused it.
struct ValidatePrivateRoomNameResponse
{
    bool valid = true;
    std::optional<QString> errorMessage;
};

} // namespace core::web

Q_DECLARE_METATYPE(core::web::ValidatePrivateRoomNameResponse)
