#pragma once

#include <QMetaType>
#include <QString>

#include <optional>

namespace core::web {

// The service's verdict on a nickname for a new account.
struct VerifyUserNameResponse
{
    bool available = false;
    // Why the service refused the name (any refusal but code -1).
    std::optional<QString> message;
    // A free nickname the service proposes instead (code -1).
    std::optional<QString> param;
};

} // namespace core::web

Q_DECLARE_METATYPE(core::web::VerifyUserNameResponse)
