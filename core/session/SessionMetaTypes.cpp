/*
 * Makes the session's value types known to Qt's meta-object system under their fully qualified
 * names, so a queued signal can copy its arguments and a spy can read them back. SessionState's
 * constructor calls the one function here before it makes its connections; a repeated call finds
 * the same names registered and changes nothing.
 */
#include "core/session/SessionMetaTypes.h"

#include "domain/UserId.h"
#include "domain/session/FirebaseCustomToken.h"
#include "domain/session/LoginPreferences.h"
#include "domain/session/MyRoomInfo.h"
#include "domain/session/MyUserInfoData.h"
#include "domain/session/OptionalText.h"
#include "domain/session/Phone.h"
#include "domain/session/SessionEnums.h"

#include <QPair>
#include <QVector>

#include <optional>

namespace core {

void registerSessionMetaTypes()
{
    using namespace brevont::domain;
    // The string has to spell the type with its namespace, as the signal declarations do, because
    // Qt looks it up by that name. The using directive shortens only the template argument.
    qRegisterMetaType<LoginType>("brevont::domain::LoginType");
    qRegisterMetaType<LoginError>("brevont::domain::LoginError");
    qRegisterMetaType<LogoutReason>("brevont::domain::LogoutReason");
    qRegisterMetaType<AuthFlow>("brevont::domain::AuthFlow");
    qRegisterMetaType<OtlTokenForFirebaseTokenError>("brevont::domain::OtlTokenForFirebaseTokenError");
    qRegisterMetaType<UserOnlineStatus>("brevont::domain::UserOnlineStatus");
    qRegisterMetaType<PrivacyLevel>("brevont::domain::PrivacyLevel");
    qRegisterMetaType<Phone>("brevont::domain::Phone");
    qRegisterMetaType<FirebaseCustomToken>("brevont::domain::FirebaseCustomToken");
    qRegisterMetaType<LoginPreferences>("brevont::domain::LoginPreferences");
    qRegisterMetaType<MyUserInfoData>("brevont::domain::MyUserInfoData");
    qRegisterMetaType<MyRoomInfo>("brevont::domain::MyRoomInfo");
    // To Qt an optional is a type of its own, which the registration of MyRoomInfo does not cover.
    qRegisterMetaType<std::optional<MyRoomInfo>>("std::optional<brevont::domain::MyRoomInfo>");
    qRegisterMetaType<RoomId>("brevont::domain::RoomId");
    qRegisterMetaType<UserId>("brevont::domain::UserId");
    qRegisterMetaType<std::optional<QString>>("std::optional<QString>");
    qRegisterMetaType<QVector<QPair<UserId, QString>>>("QVector<QPair<brevont::domain::UserId,QString>>");
}

} // namespace core
