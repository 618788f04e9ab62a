#pragma once

#include <QMetaType>

namespace brevont::domain {

// How the current user signed in. Any other provider counts as NicknamePassword.
enum class LoginType : int {
    Google = 0,
    Facebook = 1,
    Apple = 2,
    Phone = 3,
    Email = 4,
    NicknamePassword = 5,
};

// Why a sign-in failed. Numbers not listed are free for later reasons.
enum class LoginError : int {
    WrongCredentials = 0,
    InvalidToken = 3,
    // The two-step verification failed.
    TwoFactorFailed = 7,
    // The sign-in kit refused the credential or its token.
    FirebaseFailed = 8,
    // The sign-in kit did not answer in time.
    FirebaseTimeout = 9,
    // The one-time code was refused.
    OtpRejected = 10,
    ServerMessage = 13,
};

// Why the server ended a session (the gateway's values).
enum class LogoutReason : int {
    TwoFactorTimeout = 0,
    ReauthenticationFailed = 1,
    ServerMaintenance = 2,
    ServerDisconnect = 3,
};

enum class AuthFlow : int {
    Registration = 0,
    SignUp = Registration, // the sign-in window's name for the same flow
    Login = 1,
};

// Why a federated sign-in or registration failed. The sign-in UI only tells 0 from the rest.
enum class OtlTokenForFirebaseTokenError : int {
    ServerCode2493 = 0, // the registration answer carried the server's error code 2493
    Failed = 1, // any other federated sign-in or registration failure
};

enum class UserOnlineStatus : int {
    Offline = 0,
    Online = 1,
    Away = 2,
    Busy = 3,
    Invisible = 4,
};

enum class PrivacyLevel : int {
    Open = 0,
    Low = 1,
    Medium = 2,
    High = 3,
};

} // namespace brevont::domain

Q_DECLARE_METATYPE(brevont::domain::LoginType)
Q_DECLARE_METATYPE(brevont::domain::LoginError)
Q_DECLARE_METATYPE(brevont::domain::LogoutReason)
Q_DECLARE_METATYPE(brevont::domain::AuthFlow)
Q_DECLARE_METATYPE(brevont::domain::OtlTokenForFirebaseTokenError)
Q_DECLARE_METATYPE(brevont::domain::UserOnlineStatus)
Q_DECLARE_METATYPE(brevont::domain::PrivacyLevel)
